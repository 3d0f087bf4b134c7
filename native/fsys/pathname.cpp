// Path names: splitting, joining, and the full path of a file specification.
#include "native/fsys/pathname.h"

#include <algorithm>
#include <cstring>

#include "zeb/fsys.h"

namespace zeb::fsys {

PathParts split_pathname(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || path == "/")
        return {{}, path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

void copy_cut(std::span<char> field, std::string_view text)
{
    if (field.empty())
        return;
    const std::size_t length = std::min(text.size(), field.size() - 1);
    std::copy_n(text.data(), length, field.data());
    field[length] = '\0';
}

}  // namespace zeb::fsys

namespace {

// Writes a part of a path name and terminates it; the caller's buffer holds the part.
void put(char* out, std::string_view part)
{
    if (out == nullptr)
        return;
    std::copy_n(part.data(), part.size(), out);
    out[part.size()] = '\0';
}

std::string_view text_of(const char* text)
{
    return text != nullptr ? std::string_view(text) : std::string_view();
}

// Joins path name parts into a caller's buffer that is known to hold them all.
class PathWriter {
public:
    explicit PathWriter(char* out) : end_(out) { *end_ = '\0'; }

    void append(std::string_view text)
    {
        end_ = std::copy_n(text.data(), text.size(), end_);
        *end_ = '\0';
    }

    // A part and the separator that follows it, unless the part ends with it already.
    void append_before(std::string_view part, char separator)
    {
        if (part.empty())
            return;
        append(part);
        if (part.back() != separator)
            append({&separator, 1});
    }

    // A separator and the part that follows it, unless the part begins with it already.
    void append_after(char separator, std::string_view part)
    {
        if (part.empty())
            return;
        if (part.front() != separator)
            append({&separator, 1});
        append(part);
    }

private:
    char* end_;
};

constexpr std::size_t kMakepathDirMax = 255;
constexpr std::size_t kMakepathPartsMax = 253;

}  // namespace

extern "C" {

ZEB_API BOOLEAN zebk_fsys_parse_pathname(const char* path, char* volume, char* directory,
                                         char* name, char* extension, char* version)
{
    const zeb::fsys::PathParts parts = zeb::fsys::split_pathname(text_of(path));
    put(volume, {});
    put(directory, parts.directory);
    put(name, parts.name);
    put(extension, {});
    put(version, {});
    return path != nullptr ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebk_fsys_build_pathname(char* out, const char* volume, const char* directory,
                                         const char* name, const char* extension,
                                         const char* version)
{
    if (out == nullptr)
        return FALSE;
    PathWriter path(out);
    path.append_before(text_of(volume), ':');
    path.append_before(text_of(directory), '/');
    std::string_view file = text_of(name);
    if (file.starts_with('/'))
        file.remove_prefix(1);
    path.append(file);
    path.append_after('.', text_of(extension));
    path.append_after(';', text_of(version));
    return TRUE;
}

ZEB_API BOOLEAN zebk_fsys_file_makepath(const FILE_SPEC* file, char* path)
{
    if (file == nullptr || path == nullptr)
        return FALSE;
    char given[FILE_SPEC_DIR_SIZE];
    zeb::fsys::copy_cut(given, {file->directory, strnlen(file->directory, sizeof given)});
    char dir[kMakepathDirMax + 1];
    if (zebk_fsys_convert_dir_to_str(given, dir, sizeof dir) == FALSE)
        return FALSE;
    const std::string_view directory(dir);
    const std::string_view name(file->name, strnlen(file->name, sizeof file->name));
    if (directory.size() + name.size() > kMakepathPartsMax)
        return FALSE;
    // The root already ends in the separator.
    PathWriter writer(path);
    writer.append_before(directory, '/');
    writer.append(name);
    return TRUE;
}

}  // extern "C"
