// The search list for support files: the directories of "ZEBPATH" and then of "PATH".
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "zeb/filespec.h"
#include "zeb/str.h"

namespace {

constexpr std::size_t kListSize = 2048;
constexpr std::size_t kPathMax = 263;  // directory and name together
constexpr MSG_ID kTooManyCharacters = 0x01590009;

struct PathInfo {
    char list[kListSize];  // directories separated by ":"
    std::size_t length;
    const char* next;  // where the next directory is looked for; NULL before the first start
};

constinit zeb::ModuleContext<PathInfo> path_info;

static_assert(ZEB_PATH_ENTRY_SIZE == kListSize + 1, "a whole list and a \"/\" fit an entry");

// Appends to the list, which stays below its size: a text that would make it reach the size is
// fatal and left out.
bool append(PathInfo& path, std::string_view text)
{
    if (text.size() >= kListSize - path.length) {
        ZEB_REPORT(nullptr, SEV_FATAL, kTooManyCharacters);
        return false;
    }
    std::copy_n(text.data(), text.size(), path.list + path.length);
    path.length += text.size();
    path.list[path.length] = '\0';
    return true;
}

}  // namespace

const char* zebvi_pathstart(void)
{
    PathInfo& path = path_info.get();
    path.list[0] = '\0';
    path.length = 0;
    path.next = path.list;
    if (const char* own = std::getenv("ZEBPATH"))
        append(path, own);
    if (append(path, ":")) {
        if (const char* system = std::getenv("PATH"))
            append(path, system);
    }
    return path.list;
}

BOOLEAN zebvi_pathnext(char* buffer)
{
    PathInfo& path = path_info.get();
    if (buffer == nullptr || path.next == nullptr)
        return FALSE;
    long length = 0;
    const char* token = zebv_str_find_token(path.next, ":", &length);
    if (token == nullptr || length <= 0)
        return FALSE;
    const std::string_view dir(token, static_cast<std::size_t>(length));
    path.next = token + length;
    std::memcpy(buffer, dir.data(), dir.size());
    std::size_t end = dir.size();
    if (dir.back() != '/')
        buffer[end++] = '/';
    buffer[end] = '\0';
    return TRUE;
}

FILE* zebvi_fpath_open(const char* name)
{
    if (name == nullptr || *name == '\0')
        return nullptr;
    if (FILE* file = std::fopen(name, "rb"))
        return file;
    const std::string_view file_name(name);
    zebvi_pathstart();
    char dir[ZEB_PATH_ENTRY_SIZE];
    while (zebvi_pathnext(dir) != FALSE) {
        const std::size_t dir_length = std::strlen(dir);
        if (dir_length + file_name.size() > kPathMax)
            continue;
        char candidate[kPathMax + 1];
        std::memcpy(candidate, dir, dir_length);
        std::memcpy(candidate + dir_length, file_name.data(), file_name.size());
        candidate[dir_length + file_name.size()] = '\0';
        if (FILE* file = std::fopen(candidate, "rb"))
            return file;
    }
    return nullptr;
}
