// The current directory, its canonical form, and the saved and start-up directories.
#include <array>
#include <climits>
#include <cstdio>
#include <cstring>
#include <span>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "core/memory/module_context.h"
#include "zeb/fsys.h"

namespace {

struct DirInfo {
    char* saved;    // FILE_SPEC_DIR_SIZE bytes, or NULL when nothing is saved
    char* startup;  // FILE_SPEC_DIR_SIZE bytes, or NULL until recorded
};

void term_dir_info(DirInfo& info)
{
    zebv_mem_free(std::exchange(info.saved, nullptr));
    zebv_mem_free(std::exchange(info.startup, nullptr));
}

constinit zeb::ModuleContext<DirInfo, nullptr, term_dir_info> dir_info;

constexpr MSG_ID kOutOfMemory = 0x00510000;
constexpr MSG_ID kFailedToAccessDirectory = 0x01540002;

// A copy of the current directory in toolkit memory, or NULL after reporting why not.
zeb::MemPtr<char> current_dir_copy()
{
    zeb::MemPtr<char> dir{static_cast<char*>(zebv_mem_alloc(FILE_SPEC_DIR_SIZE))};
    if (!dir) {
        ZEB_REPORT(nullptr, SEV_ERROR, kOutOfMemory);
        return nullptr;
    }
    if (getcwd(dir.get(), FILE_SPEC_DIR_SIZE) == nullptr) {
        std::perror("getcwd");
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAccessDirectory);
        return nullptr;
    }
    return dir;
}

bool enter(const char* dir)
{
    if (chdir(dir) == 0)
        return true;
    ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAccessDirectory);
    return false;
}

// The canonical path of a directory, found by entering it. The way back is held open, so
// that it works whatever the length of the current directory's path and even when that path
// is no longer valid.
bool canonical_dir(const char* dir, std::span<char> out)
{
    const int here = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (here < 0)
        return false;
    bool found = zebk_fsys_set_dir(dir) != FALSE && getcwd(out.data(), out.size()) != nullptr;
    if (fchdir(here) != 0)
        found = false;
    close(here);
    return found;
}

}  // namespace

extern "C" {

ZEB_API void zebk_fsys_get_default_dir(char* dir)
{
    if (dir != nullptr)
        std::memcpy(dir, ".", 2);
}

ZEB_API BOOLEAN zebk_fsys_get_dir(char* dir)
{
    return dir != nullptr && getcwd(dir, FILE_SPEC_DIR_SIZE) != nullptr ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebk_fsys_set_dir(const char* dir)
{
    if (dir == nullptr)
        return FALSE;
    return *dir == '\0' || chdir(dir) == 0 ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebk_fsys_convert_dir_to_str(const char* dir, char* text, long size)
{
    if (dir == nullptr || text == nullptr || size <= 0)
        return FALSE;
    std::array<char, PATH_MAX> path{};
    if (!canonical_dir(dir, path))
        return FALSE;
    const std::size_t length = std::strlen(path.data());
    if (length >= static_cast<unsigned long>(size))
        return FALSE;
    std::memcpy(text, path.data(), length + 1);
    return TRUE;
}

ZEB_API BOOLEAN zebk_fsys_convert_str_to_dir(const char* text, char* dir)
{
    return zebk_fsys_convert_dir_to_str(text, dir, FILE_SPEC_DIR_SIZE);
}

ZEB_API BOOLEAN zebk_fsys_save_dir(void)
{
    zeb::MemPtr<char> dir = current_dir_copy();
    if (!dir)
        return FALSE;
    DirInfo& info = dir_info.get();
    zebv_mem_free(info.saved);
    info.saved = dir.release();
    return TRUE;
}

ZEB_API BOOLEAN zebk_fsys_restore_dir(void)
{
    DirInfo& info = dir_info.get();
    ZEB_REQUIRE(info.saved != nullptr, 0x00348A50, FALSE);
    const zeb::MemPtr<char> saved{std::exchange(info.saved, nullptr)};
    return enter(saved.get()) ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebk_fsys_set_dir_startup(void)
{
    DirInfo& info = dir_info.get();
    if (info.startup == nullptr) {
        info.startup = current_dir_copy().release();
        return info.startup != nullptr ? TRUE : FALSE;
    }
    return enter(info.startup) ? TRUE : FALSE;
}

}  // extern "C"
