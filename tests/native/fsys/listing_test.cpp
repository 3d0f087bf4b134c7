/*
 * Checks directory listing against a scratch directory that holds files, directories, a socket,
 * good links, a dangling link and two links that loop. The fixture builds these entries, the tests
 * ask for lists by type, pattern and a flag that admits directories, and texts turns a returned
 * list into strings and destroys it. by_stat works out the expected names separately from readdir
 * and stat, as a second check beside the literal lists. The failure tests then upset one thing at
 * a time: the type's length, an entry, the descriptors or the memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/support/errors.h"
#include "tests/support/scratch_dir.h"
#include "zeb/fsys.h"
#include "zeb/memory.h"

namespace {

constexpr MSG_ID kOutOfMemory = 0x00510000;
constexpr MSG_ID kBadSize = 0x01260001;
constexpr MSG_ID kFailedToAccessFile = 0x01540001;
constexpr MSG_ID kFailedToAccessDirectory = 0x01540002;

using Names = std::vector<std::string>;

// Takes the list and gives its texts in order.
Names texts(SLIST list)
{
    // The texts are copied into strings, so they stay valid after the list is destroyed.
    Names names;
    for (SLIST_ELT* e = zebv_slist_get_first(list); e != nullptr; e = zebv_slist_get_next(list, e))
        names.emplace_back(zebv_slist_get(list, e, nullptr));
    zebv_slist_destroy(list);
    return names;
}

void make_socket(const char* name)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, name, sizeof address.sun_path - 1);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The name that bind created stays in the directory after the descriptor is closed.
    close(fd);
}

// One of everything a directory may hold.
class Listing : public testing::Test {
protected:
    void SetUp() override
    {
        scratch_.file("regular.c");
        scratch_.file("B.c");
        scratch_.file("a.h");
        scratch_.dir("sub");
        // A directory whose name matches *.c shows that pattern and kind are tested separately.
        scratch_.dir("dir.c");
        scratch_.link("sub", "to_sub");
        scratch_.link("regular.c", "to_regular");
        scratch_.link("missing", "dangling");
        scratch_.link("loop_b", "loop_a");
        scratch_.link("loop_a", "loop_b");
        make_socket("socket");
    }

    // What stat says the directory holds, sorted as the list must be.
    static Names by_stat(bool want_dirs, bool want_files)
    {
        Names names;
        DIR* dir = opendir(".");
        while (const dirent* entry = readdir(dir)) {
            struct stat st {};
            // Dangling and looping links fail here; lstat proves that the entry exists, and it is
            // left out of both kinds.
            if (stat(entry->d_name, &st) != 0) {
                EXPECT_EQ(lstat(entry->d_name, &st), 0) << "lstat sees what stat misses";
                continue;
            }
            if (S_ISDIR(st.st_mode) ? want_dirs : want_files)
                names.emplace_back(entry->d_name);
        }
        closedir(dir);
        // Order follows the locale's collation; the literal lists in the tests, with B.c before
        // a.h, fit the C locale, where capitals sort first.
        std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            return std::strcoll(a.c_str(), b.c_str()) < 0;
        });
        return names;
    }

    zeb::test::ScratchDir scratch_;
};

TEST_F(Listing, FilesDirectoriesOrBothAsStatTellsThem)
{
    zeb::test::ErrorCapture errors;
    const Names files = texts(zebk_fsys_list_files("", nullptr, FALSE));
    EXPECT_EQ(files, (Names{"B.c", "a.h", "regular.c", "socket", "to_regular"}));
    EXPECT_EQ(files, by_stat(false, true));

    const Names dirs = texts(zebk_fsys_list_files(FILE_TYPE_DIR, "", TRUE));
    EXPECT_EQ(dirs, (Names{".", "..", "dir.c", "sub", "to_sub"}));
    EXPECT_EQ(dirs, by_stat(true, false));

    const Names both = texts(zebk_fsys_list_files("TEXT", nullptr, TRUE));
    EXPECT_EQ(both, by_stat(true, true));
    EXPECT_EQ(both.size(), files.size() + dirs.size());

    // Asking for directories alone while the flag shuts them out gives an empty list, not an
    // error.
    EXPECT_TRUE(texts(zebk_fsys_list_files(FILE_TYPE_DIR, nullptr, FALSE)).empty());
    EXPECT_TRUE(errors.seen().empty());
}

TEST_F(Listing, PatternIsMatchedCaseSensitively)
{
    EXPECT_EQ(texts(zebk_fsys_list_files("", "*.c", FALSE)), (Names{"B.c", "regular.c"}));
    EXPECT_EQ(texts(zebk_fsys_list_files("", "*.C", FALSE)), Names{});
    EXPECT_EQ(texts(zebk_fsys_list_files(FILE_TYPE_DIR, "*.c", TRUE)), Names{"dir.c"});
    // The dot entries are candidates here but too short for a pattern of three characters.
    EXPECT_EQ(texts(zebk_fsys_list_files("", "?.?", TRUE)), (Names{"B.c", "a.h"}));
    // The type picks no extension.
    EXPECT_EQ(texts(zebk_fsys_list_files("h", "*.c", FALSE)), (Names{"B.c", "regular.c"}));
}

TEST_F(Listing, ManyNamesComeOutSorted)
{
    ASSERT_EQ(mkdir("many", 0755), 0);
    ASSERT_EQ(chdir("many"), 0);
    Names expected;
    for (int i = 0; i < 500; ++i) {
        // 7919 and 1000 have no common factor, so the 500 names are distinct but scrambled: 0,
        // 919, 838, 757 and so on. They sort as text, not by value.
        const std::string name = std::to_string((i * 7919) % 1000);
        scratch_.file("many/" + name);
        expected.push_back(name);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(texts(zebk_fsys_list_files(nullptr, nullptr, FALSE)), expected);
}

TEST_F(Listing, FailuresAreReported)
{
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebk_fsys_list_files("LONGER", nullptr, FALSE), nullptr);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kBadSize});
    errors.clear();
    // Five characters are accepted where six are not; the error check after the next listing also
    // shows that this call reported nothing.
    SLIST five = zebk_fsys_list_files("FIVE5", nullptr, FALSE);
    EXPECT_NE(five, nullptr);
    zebv_slist_destroy(five);

    // An entry that stat cannot examine for a reason other than vanishing or looping.
    scratch_.link("regular.c/inside", "not_a_dir");
    // One entry that cannot be examined fails the whole listing, so no partial list comes back.
    EXPECT_EQ(zebk_fsys_list_files("", nullptr, FALSE), nullptr);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kFailedToAccessFile});
    errors.clear();
    // Filtered out by the pattern, it is never examined.
    EXPECT_EQ(texts(zebk_fsys_list_files("", "*.h", FALSE)), Names{"a.h"});

    // No descriptor is left to open the directory with.
    const int lowest_free = dup(0);
    // dup gives the lowest unused number, say 3 with 0 to 2 open; a soft limit of 3 then allows
    // only 0 to 2, so opening the directory fails.
    ASSERT_GE(lowest_free, 0);
    close(lowest_free);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    // The hard limit keeps its value, so the soft one can be raised again right after the call.
    const rlimit scarce{static_cast<rlim_t>(lowest_free), limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &scarce), 0);
    EXPECT_EQ(zebk_fsys_list_files("", nullptr, FALSE), nullptr);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kFailedToAccessDirectory});
}

void* no_memory(unsigned long)
{
    return nullptr;
}
void* no_memory_again(void*, unsigned long)
{
    return nullptr;
}

TEST_F(Listing, WithoutMemoryNothingIsListed)
{
    const ZEB_MEM_FUNCTIONS failing{no_memory, std::free, no_memory_again, no_memory};
    // Installed after SetUp, so the directory is already filled when allocation starts to fail.
    zebv_mem_set_functions(&failing);
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebk_fsys_list_files("", nullptr, FALSE), nullptr);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kOutOfMemory});
}

}  // namespace
