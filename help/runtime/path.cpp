/*
 * Builds paths and looks for files by trying candidates with stat. The searches build on each
 * other: helpu_envvar_to_file hands the variable's value to helpu_findfile_from_path, which tries
 * one directory at a time through helpu_file_in_dir, and that joins with helpu_make_path. A hit
 * points into the shared found_path buffer, so a caller that needs it beyond the next search must
 * copy it. build_filename checks no lengths itself; helpu_make_path does so before calling it.
 */
#include "help/runtime/path.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include <sys/stat.h>

#include "core/memory/module_context.h"
#include "zeb/str.h"

namespace {

using zeb::help::kPathSize;

// Directory and name together, with the '/' between them and the NUL, fit a path buffer.
constexpr size_t kJoinLimit = 252;

struct FoundPath {
    char path[kPathSize];
};

constinit zeb::ModuleContext<FoundPath> found_path;

// stat also succeeds for a directory, so a hit need not be a regular file.
bool exists(const char* path)
{
    struct stat status {};
    return ::stat(path, &status) == 0;
}

bool is_separator(char c)
{
    return c == '/' || c == ':' || c == '\\';
}

// Appends text to out; the caller has made out large enough.
char* append(char* end, std::string_view text)
{
    std::memcpy(end, text.data(), text.size());
    end[text.size()] = '\0';
    return end + text.size();
}

}  // namespace

extern "C" {

void build_filename(char* out, const char* directory, const char* name, const char* extension,
                    const char* version)
{
    char* end = out;
    *end = '\0';
    if (directory != nullptr && *directory != '\0') {
        end = append(end, directory);
        // Reading end[-1] is valid because a nonempty directory has just been appended.
        if (end[-1] != '/')
            end = append(end, "/");
    }
    // One leading '/' is dropped even without a directory: "/a.hlp" alone becomes "a.hlp".
    if (name != nullptr)
        end = append(end, name[0] == '/' ? name + 1 : name);
    if (extension != nullptr && *extension != '\0') {
        if (*extension != '.')
            end = append(end, ".");
        end = append(end, extension);
    }
    if (version != nullptr && *version != '\0') {
        if (*version != ';')
            end = append(end, ";");
        append(end, version);
    }
}

char* helpu_make_path(char* out, const char* directory, const char* name)
{
    const size_t directory_length = directory != nullptr ? std::strlen(directory) : 0;
    const size_t name_length = name != nullptr ? std::strlen(name) : 0;
    // At the limit, 252 characters with the '/' and the NUL take 254 of the 256 bytes.
    if (directory_length + name_length > kJoinLimit)
        return nullptr;
    build_filename(out, directory, name, nullptr, nullptr);
    return out;
}

char* helpu_file_in_dir(const char* directory, const char* name)
{
    // This test covers the strcpy below, which bypasses the limit in helpu_make_path: a name of
    // 255 characters and its NUL just fill the buffer.
    if (name == nullptr || std::strlen(name) >= kPathSize)
        return nullptr;
    char* path = found_path->path;
    if (directory == nullptr || *directory == '\0')
        std::strcpy(path, name);
    else if (helpu_make_path(path, directory, name) == nullptr)
        return nullptr;
    // The path was built in the shared buffer before this test, so an earlier result is lost even
    // when the file does not exist.
    return exists(path) ? path : nullptr;
}

char* helpu_findfile_from_path(const char* list, const char* name)
{
    if (list == nullptr || name == nullptr)
        return nullptr;
    const char* rest = list;
    long length = 0;
    while (*rest != '\0') {
        const char* token = zebv_str_find_token(rest, ":;", &length);
        if (token == nullptr || length <= 0)
            break;
        // A directory too long to join with any name cannot hold the file.
        if (static_cast<size_t>(length) <= kJoinLimit) {
            char directory[kPathSize];
            std::memcpy(directory, token, static_cast<size_t>(length));
            directory[length] = '\0';
            if (char* hit = helpu_file_in_dir(directory, name); hit != nullptr)
                return hit;
        }
        // Moves to the end of the token, where the separator or the NUL stands; the next
        // zebv_str_find_token call has to step over the separator.
        rest = token + length;
    }
    return nullptr;
}

char* helpu_envvar_to_file(const char* variable, const char* name)
{
    if (variable == nullptr)
        return nullptr;
    if (*variable == '\0')
        return helpu_file_in_dir("", name);
    const char* value = std::getenv(variable);
    return value != nullptr ? helpu_findfile_from_path(value, name) : nullptr;
}

char* helpu_change_extension(char* path, char* out, const char* extension)
{
    if (path == nullptr)
        return nullptr;
    const std::string_view whole(path);
    if (whole.size() >= kPathSize)
        return nullptr;

    // A separator as the second of two characters makes the whole a name ("a:" is no drive).
    size_t name_start = 0;
    if (!(whole.size() == 2 && is_separator(whole[1]))) {
        for (size_t i = whole.size(); i > 0; --i) {
            if (is_separator(whole[i - 1])) {
                name_start = i;
                break;
            }
        }
    }
    const std::string_view directory = whole.substr(0, name_start);
    std::string_view name = whole.substr(name_start);
    // Only the last component is searched, so the dot in "docs.v1/guide" is not taken for an
    // extension. In "guide.tar.gz" only ".gz" goes.
    if (const size_t dot = name.rfind('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);

    // A null or empty extension strips the old one: "a/b.hlp" becomes "a/b". Both "idx" and ".idx"
    // give "a/b.idx".
    std::string_view suffix = extension != nullptr ? extension : "";
    const bool needs_dot = !suffix.empty() && suffix[0] != '.';
    // The sum leaves out the NUL, so 255 is the largest that passes.
    if (directory.size() + name.size() + (needs_dot ? 1 : 0) + suffix.size() >= kPathSize)
        return nullptr;

    // Built aside first: out may be the path itself. The directory keeps its own separator,
    // so nothing is added after a ':' or '\'.
    char built[kPathSize];
    char* end = append(built, directory);
    end = append(end, name);
    if (needs_dot)
        end = append(end, ".");
    append(end, suffix);
    char* result = out != nullptr ? out : path;
    std::strcpy(result, built);
    return result;
}

}  // extern "C"
