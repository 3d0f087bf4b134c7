#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/support/errors.h"
#include "tests/support/scratch_dir.h"
#include "zeb/fsys.h"

namespace {

// Binds a socket at the name, relative to the current directory.
void make_socket(const char* name)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, name, sizeof address.sun_path - 1);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(fd);
}

TEST(FileStatus, KindsAgreeWithStat)
{
    const zeb::test::ScratchDir scratch;
    scratch.file("regular", "12345");
    scratch.dir("sub");
    scratch.link("sub", "dir_link");
    scratch.link("missing", "dangling");
    make_socket("socket");
    ASSERT_EQ(mkfifo("fifo", 0644), 0);
    std::vector<std::string> names = {"regular", "sub",  "dir_link", "dangling",
                                      "socket",  "fifo", "missing"};
    // Sockets and block devices have the bit 0x4000 in their mode without being directories.
    // Block devices can be made only where the system lets us.
    if (mknod("block", S_IFBLK | 0600, makedev(7, 0)) == 0)
        names.push_back("block");

    for (const std::string& name : names) {
        struct stat st {};
        const bool exists = stat(name.c_str(), &st) == 0;
        EXPECT_EQ(zebk_fsys_file_exists(name.c_str()), exists ? TRUE : FALSE) << name;
        EXPECT_EQ(zebk_fsys_file_isdir(name.c_str()), exists && S_ISDIR(st.st_mode) ? TRUE : FALSE)
            << name;
        EXPECT_EQ(zebk_fsys_file_size(name.c_str()), exists ? st.st_size : 0) << name;
        EXPECT_EQ(zebk_fsys_file_nlinks(name.c_str()), exists ? static_cast<long>(st.st_nlink) : 0)
            << name;
    }
    struct stat dangling {};
    EXPECT_EQ(lstat("dangling", &dangling), 0);
    EXPECT_EQ(zebk_fsys_file_isdir("socket"), FALSE);
    EXPECT_EQ(zebk_fsys_file_isdir("dir_link"), TRUE);
    EXPECT_EQ(zebk_fsys_file_size("regular"), 5);
    EXPECT_EQ(zebk_fsys_file_exists(nullptr), FALSE);
}

TEST(FileStatus, TimesAndLinks)
{
    const zeb::test::ScratchDir scratch;
    scratch.file("f");
    const timespec times[2] = {{1000000, 0}, {2000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, "f", times, 0), 0);
    ASSERT_EQ(link("f", "g"), 0);
    struct stat st {};
    ASSERT_EQ(stat("f", &st), 0);
    EXPECT_EQ(zebk_fsys_file_atime("f"), 1000000);
    EXPECT_EQ(zebk_fsys_file_mtime("f"), 2000000);
    EXPECT_EQ(zebk_fsys_file_ctime("f"), st.st_ctime);
    EXPECT_EQ(zebk_fsys_file_nlinks("g"), 2);
    for (auto query : {zebk_fsys_file_atime, zebk_fsys_file_mtime, zebk_fsys_file_ctime,
                       zebk_fsys_file_size, zebk_fsys_file_nlinks})
        EXPECT_EQ(query("missing"), 0);
}

// Who may do what is read from the mode bits alone. Each row gives the owner and the group of
// the file and which of owner, group and others have the bit (as octal digits of 0 and 1); it
// is checked for reading, writing and executing in turn.
struct Access {
    bool own_file;
    bool own_group;
    mode_t who;
    bool allowed;
};

constexpr Access kAccess[] = {
    {true, true, 0100, true},     // the owner's bit
    {true, true, 0011, true},     // an owner without it falls through to the group's
    {true, true, 0001, true},     // and to the others'
    {true, true, 0000, false},    // no bit at all
    {true, false, 0010, false},   // the group's bit of a group that is not ours
    {false, true, 0010, true},    // the group's bit
    {false, true, 0101, true},    // the others' bit
    {false, true, 0100, false},   // someone else's owner bit
    {false, false, 0110, false},  // the bits of an owner and a group not ours
    {false, false, 0001, true},   // the others' bit for a stranger
};

TEST(FileStatus, AccessFollowsTheModeBits)
{
    const zeb::test::ScratchDir scratch;
    scratch.file("f");
    const uid_t other_user = geteuid() + 4242;
    const gid_t other_group = getegid() + 4242;
    using Query = BOOLEAN (*)(const char*);
    const struct {
        Query query;
        mode_t bit;
    } kinds[] = {
        {zebk_fsys_file_isread, 4}, {zebk_fsys_file_iswrite, 2}, {zebk_fsys_file_isexe, 1}};

    for (const Access& row : kAccess) {
        if (chown("f", row.own_file ? geteuid() : other_user,
                  row.own_group ? getegid() : other_group) != 0)
            GTEST_SKIP() << "giving files away needs privileges";
        for (const auto& kind : kinds) {
            ASSERT_EQ(chmod("f", row.who * kind.bit), 0);
            for (const auto& probe : kinds) {
                const bool expected = probe.bit == kind.bit && row.allowed;
                EXPECT_EQ(probe.query("f"), expected ? TRUE : FALSE)
                    << "mode 0" << std::oct << row.who * kind.bit << " own file " << row.own_file
                    << " own group " << row.own_group << " probe " << probe.bit;
            }
        }
    }
    EXPECT_EQ(zebk_fsys_file_isread("missing"), FALSE);
}

TEST(FileStatus, ReadableByOwnerThroughGroupAndOthers)
{
    const zeb::test::ScratchDir scratch;
    scratch.file("f");
    ASSERT_EQ(chmod("f", 0044), 0);
    EXPECT_EQ(zebk_fsys_file_isread("f"), TRUE);
    ASSERT_EQ(chmod("f", 0000), 0);
    EXPECT_EQ(zebk_fsys_file_isread("f"), FALSE);
}

TEST(FileStatus, FileTypeCodesAreAnInvalidAttribute)
{
    FILE_SPEC file{};
    char type[8] = "";
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebk_fsys_get_mac_file_type(&file, type), -1);
    EXPECT_EQ(zebk_fsys_set_mac_file_type(&file, "TEXT"), -1);
    ASSERT_EQ(errors.seen().size(), 2u);
    for (const zeb::test::Seen& seen : errors.seen()) {
        EXPECT_EQ(seen.id, 0x0122000B);
        EXPECT_EQ(seen.severity, SEV_WARNING);
    }
}

}  // namespace
