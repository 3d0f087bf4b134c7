// Listing the current directory into a sorted string list.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>

#include <dirent.h>
#include <sys/stat.h>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "zeb/fsys.h"
#include "zeb/str.h"

namespace {

constexpr MSG_ID kOutOfMemory = 0x00510000;
constexpr MSG_ID kBadSize = 0x01260001;
constexpr MSG_ID kFailedToAccessFile = 0x01540001;
constexpr MSG_ID kFailedToAccessDirectory = 0x01540002;

constexpr std::size_t kTypeMax = 5;
constexpr std::string_view kDirectoryType{FILE_TYPE_DIR};

struct ListDestroy {
    void operator()(SLIST list) const noexcept { zebv_slist_destroy(list); }
};
using ListPtr = std::unique_ptr<SLIST_HEADER, ListDestroy>;

struct DirClose {
    void operator()(DIR* dir) const noexcept { closedir(dir); }
};
using DirPtr = std::unique_ptr<DIR, DirClose>;

// Which entries a listing keeps.
struct Filter {
    std::string_view pattern;  // empty: every name
    bool directories;          // directories are kept; other files only when not dirs_only
    bool dirs_only;

    bool keeps(bool is_dir) const { return is_dir ? directories : !(directories && dirs_only); }
};

enum class Entry { keep, skip, fail };

struct Name {
    zeb::String text;
    std::size_t found;  // place in directory order
};

Entry examine(const char* name, const Filter& filter)
{
    if (!filter.pattern.empty() && zebv_str_match(name, filter.pattern.data(), TRUE) == FALSE)
        return Entry::skip;
    struct stat st {};
    int result = 0;
    do {
        result = stat(name, &st);
    } while (result != 0 && errno == EINTR);
    if (result != 0)
        return errno == ENOENT || errno == ELOOP ? Entry::skip : Entry::fail;
    return filter.keeps(S_ISDIR(st.st_mode)) ? Entry::keep : Entry::skip;
}

// The names that the filter keeps, in directory order; false after reporting a failure.
bool collect(const Filter& filter, zeb::Vector<Name>& names)
{
    const DirPtr dir{opendir(".")};
    if (!dir) {
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAccessDirectory);
        return false;
    }
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(dir.get());
        if (entry == nullptr)
            break;
        switch (examine(entry->d_name, filter)) {
            case Entry::skip:
                continue;
            case Entry::fail:
                ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAccessFile);
                return false;
            case Entry::keep:
                break;
        }
        if (!zeb::try_grow([&] { names.push_back({zeb::String(entry->d_name), names.size()}); })) {
            ZEB_REPORT(nullptr, SEV_ERROR, kOutOfMemory);
            return false;
        }
    }
    if (errno != 0) {
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAccessDirectory);
        return false;
    }
    return true;
}

// Sorts once in the collation that sorted insertion uses. Sorted insertion puts a name before
// its equals met earlier, so among equals the later in directory order comes first.
void sort_names(zeb::Vector<Name>& names)
{
    std::sort(names.begin(), names.end(), [](const Name& a, const Name& b) {
        const int order = zebv_str_collate(a.text.c_str(), b.text.c_str());
        return order != 0 ? order < 0 : a.found > b.found;
    });
}

}  // namespace

extern "C" {

ZEB_API SLIST zebk_fsys_list_files(const char* type, const char* pattern, BOOLEAN directories)
{
    const std::string_view kind =
        type != nullptr ? std::string_view(type, strnlen(type, kTypeMax + 1)) : std::string_view();
    if (kind.size() > kTypeMax) {
        ZEB_REPORT(nullptr, SEV_ERROR, kBadSize);
        return nullptr;
    }
    const Filter filter{pattern != nullptr ? std::string_view(pattern) : std::string_view(),
                        directories != FALSE, kind == kDirectoryType};

    ListPtr list{zebv_slist_create()};
    if (!list) {
        ZEB_REPORT(nullptr, SEV_ERROR, kOutOfMemory);
        return nullptr;
    }
    if (filter.dirs_only && !filter.directories)
        return list.release();

    zeb::Vector<Name> names;
    if (!collect(filter, names))
        return nullptr;
    sort_names(names);
    // Adding at the front costs nothing with a singly linked list, so the last name goes first.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (zebv_slist_add_at_pos(list.get(), 0, name->text.c_str(), 0) == FALSE)
            return nullptr;
    }
    return list.release();
}

}  // extern "C"
