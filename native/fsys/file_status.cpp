// What stat tells about a file: existence, kind, access by mode bits, size, times, links.
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "core/error/report.h"
#include "zeb/fsys.h"

namespace {

constexpr MSG_ID kInvalidAttribute = 0x0122000B;

std::optional<struct stat> status(const char* path)
{
    struct stat st {};
    if (path == nullptr || stat(path, &st) != 0)
        return std::nullopt;
    return st;
}

// The mode bits that grant one kind of access to the owner, the group and the others.
struct AccessBits {
    mode_t owner;
    mode_t group;
    mode_t others;
};

constexpr AccessBits kRead{S_IRUSR, S_IRGRP, S_IROTH};
constexpr AccessBits kWrite{S_IWUSR, S_IWGRP, S_IWOTH};
constexpr AccessBits kExecute{S_IXUSR, S_IXGRP, S_IXOTH};

// Decided by the bits alone, as the application sees them: an owner whose own bit is clear
// may still be granted by the group's or the others' bit.
BOOLEAN allows(const char* path, const AccessBits& bits)
{
    const auto st = status(path);
    if (!st)
        return FALSE;
    if (st->st_uid == geteuid() && (st->st_mode & bits.owner) != 0)
        return TRUE;
    if (st->st_gid == getegid() && (st->st_mode & bits.group) != 0)
        return TRUE;
    return (st->st_mode & bits.others) != 0 ? TRUE : FALSE;
}

template <typename Field>
long status_value(const char* path, Field field)
{
    const auto st = status(path);
    return st ? static_cast<long>(field(*st)) : 0;
}

}  // namespace

extern "C" {

ZEB_API BOOLEAN zebk_fsys_file_exists(const char* path)
{
    return status(path) ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebk_fsys_file_isdir(const char* path)
{
    const auto st = status(path);
    return st && S_ISDIR(st->st_mode) ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebk_fsys_file_isread(const char* path)
{
    return allows(path, kRead);
}

ZEB_API BOOLEAN zebk_fsys_file_iswrite(const char* path)
{
    return allows(path, kWrite);
}

ZEB_API BOOLEAN zebk_fsys_file_isexe(const char* path)
{
    return allows(path, kExecute);
}

ZEB_API long zebk_fsys_file_size(const char* path)
{
    return status_value(path, [](const struct stat& st) { return st.st_size; });
}

ZEB_API long zebk_fsys_file_atime(const char* path)
{
    return status_value(path, [](const struct stat& st) { return st.st_atime; });
}

ZEB_API long zebk_fsys_file_mtime(const char* path)
{
    return status_value(path, [](const struct stat& st) { return st.st_mtime; });
}

ZEB_API long zebk_fsys_file_ctime(const char* path)
{
    return status_value(path, [](const struct stat& st) { return st.st_ctime; });
}

ZEB_API long zebk_fsys_file_nlinks(const char* path)
{
    return status_value(path, [](const struct stat& st) { return st.st_nlink; });
}

ZEB_API long zebk_fsys_get_mac_file_type(const FILE_SPEC*, char*)
{
    ZEB_REPORT(nullptr, SEV_WARNING, kInvalidAttribute);
    return -1;
}

ZEB_API long zebk_fsys_set_mac_file_type(const FILE_SPEC*, const char*)
{
    ZEB_REPORT(nullptr, SEV_WARNING, kInvalidAttribute);
    return -1;
}

}  // extern "C"
