// Splitting the paths held in file specifications and strings.
#include "zeb/filespec.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

#include "core/error/report.h"
#include "core/memory/module_context.h"

namespace {

struct FilenameInfo {
    char filename[256];  // the result of Sget_filename
};

constinit zeb::ModuleContext<FilenameInfo> filename_info;

// A field's text ends at its terminator; a field without one is read up to its last byte.
std::string_view field_text(std::span<const char> field)
{
    return {field.data(), strnlen(field.data(), field.size() - 1)};
}

// Stores text in a field, cut to the limit and to what the field holds with its terminator.
// The text may lie in the field itself.
void store(std::span<char> field, std::string_view text, std::size_t limit = SIZE_MAX)
{
    const std::size_t length = std::min({text.size(), limit, field.size() - 1});
    if (length != 0)
        std::memmove(field.data(), text.data(), length);
    field[length] = '\0';
}

// The extension of a name without its dot; empty when the name has no dot.
std::string_view extension(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

constexpr std::size_t kRepairTypeMax = 5;

}  // namespace

extern "C" {

ZEB_API void Sfilepieces(FILE_SPEC* file)
{
    if (file == nullptr)
        return;
    const std::string_view path = field_text(file->name);
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        store(file->directory, ".");
    } else {
        store(file->directory, slash == 0 ? std::string_view("/") : path.substr(0, slash));
        store(file->name, path.substr(slash + 1));
    }
    store(file->type, extension(field_text(file->name)));
}

ZEB_API void Srepair_file_spec(FILE_SPEC* file)
{
    if (file == nullptr)
        return;
    const std::string_view path = field_text(file->name);
    const std::size_t slash = path.rfind('/');
    if (slash == 0) {
        store(file->directory, "/");
    } else if (slash != std::string_view::npos) {
        store(file->directory, path.substr(0, slash));
        store(file->name, path.substr(slash + 1));
    }
    store(file->type, extension(field_text(file->name)), kRepairTypeMax);
}

ZEB_API const char* Sget_filename(const char* path)
{
    char* const filename = filename_info->filename;
    filename[0] = '\0';
    const std::string_view text = path != nullptr ? std::string_view(path) : std::string_view();
    const std::size_t slash = text.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? text : text.substr(slash + 1);
    ZEB_REQUIRE(name.size() < sizeof filename_info->filename, 0x003488BD, filename);
    store(filename_info->filename, name);
    return filename;
}

ZEB_API void Sremove_end_of_path(char* path)
{
    if (path == nullptr)
        return;
    char* const slash = std::strrchr(path, '/');
    if (slash != nullptr && slash != path)
        *slash = '\0';
    else
        path[0] = '\0';
}

}  // extern "C"
