// Attributes of the file that a file specification names.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/error/message_text.h"
#include "core/error/report.h"
#include "core/errtxt/current_dir.h"
#include "core/memory/module_context.h"
#include "zeb/errtxt.h"
#include "zeb/fsys.h"

namespace {

constexpr MSG_ID kNullPointer = 0x0121000C;
constexpr MSG_ID kInvalidAttribute = 0x0122000B;
constexpr MSG_ID kFailedToFindFile = 0x01530001;

// The full path built from a specification, or a directory as text.
struct FsysPath {
    char path[260];
};

constinit zeb::ModuleContext<FsysPath> fsyspath;

using PathQuestion = long (*)(const char* path);

template <BOOLEAN (*Ask)(const char*)>
long as_long(const char* path)
{
    return Ask(path);
}

// The questions asked through the path, by code from 1 on.
constexpr PathQuestion kPathQuestions[] = {
    as_long<zebk_fsys_file_exists>,
    as_long<zebk_fsys_file_isread>,
    as_long<zebk_fsys_file_iswrite>,
    as_long<zebk_fsys_file_isexe>,
    as_long<zebk_fsys_file_isdir>,
    zebk_fsys_file_nlinks,
    zebk_fsys_file_size,
    zebk_fsys_file_atime,
    zebk_fsys_file_mtime,
    zebk_fsys_file_ctime,
};

long address(const void* text)
{
    return static_cast<long>(reinterpret_cast<std::intptr_t>(text));
}

// A specification comes from outside: each of its fields is read only up to its own end.
std::string_view field(const char* text, std::size_t size)
{
    return {text, strnlen(text, size)};
}

}  // namespace

extern "C" {

ZEB_API long zebv_fsys_get_file_attr(const FILE_SPEC* spec, long what)
{
    if (spec == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNullPointer);
        return -1;
    }
    char* const path = fsyspath->path;
    if (what >= FSYS_ATTR_EXISTS && what <= FSYS_ATTR_CHANGE_TIME) {
        FILE_SPEC bounded{};
        zeb::copy_text(bounded.directory, field(spec->directory, sizeof spec->directory));
        zeb::copy_text(bounded.name, field(spec->name, sizeof spec->name));
        if (zebk_fsys_file_makepath(&bounded, path) == FALSE)
            return -1;
        return kPathQuestions[what - FSYS_ATTR_EXISTS](path);
    }
    switch (what) {
        case FSYS_ATTR_CREATOR:
            return address(spec->creator);
        case FSYS_ATTR_DIR_TEXT: {
            char directory[sizeof spec->directory];
            zeb::copy_text(directory, field(spec->directory, sizeof spec->directory));
            if (zebk_fsys_convert_dir_to_str(directory, path, 256) == FALSE)
                return -1;
            return address(path);
        }
        case FSYS_ATTR_NAME:
            return address(spec->name);
        case FSYS_ATTR_TYPE:
            return address(spec->type);
        default:
            ZEB_REPORT(nullptr, SEV_WARNING, kInvalidAttribute);
            return -1;
    }
}

ZEB_API BOOLEAN zebv_fsys_set_file_attr(FILE_SPEC* spec, long what, const char* text)
{
    if (spec == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNullPointer);
        return FALSE;
    }
    char* target = nullptr;
    if (what == FSYS_ATTR_TYPE) {
        target = spec->type;
    } else if (what == FSYS_ATTR_CREATOR) {
        target = spec->creator;
    } else {
        ZEB_REPORT(nullptr, SEV_WARNING, kInvalidAttribute);
        return FALSE;
    }
    if (text == nullptr)
        return FALSE;
    // Types and creators are four-character codes.
    zeb::copy_text(std::span<char>(target, 5), text);
    return TRUE;
}

ZEB_API int zebv_fsys_rem_file(const FILE_SPEC* spec)
{
    if (spec == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNullPointer);
        return 1;
    }
    char directory[sizeof spec->directory];
    char name[sizeof spec->name];
    zeb::copy_text(directory, field(spec->directory, sizeof spec->directory));
    zeb::copy_text(name, field(spec->name, sizeof spec->name));

    const zeb::ReturnToDirectory back;
    if (!back.remembered() || zebk_fsys_set_dir(directory) == FALSE) {
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToFindFile);
        return 1;
    }
    const int result = std::remove(name);
    if (result != 0)
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToFindFile);
    return result;
}

}  // extern "C"
