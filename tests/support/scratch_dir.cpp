/*
 * Builds a private directory with mkdtemp, enters it, and turns refused file system calls into
 * test failures instead of exceptions. The destructor leaves the directory before it deletes the
 * tree, so a relative path means something only while the object lives.
 */
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zeb::test {

ScratchDir::ScratchDir()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/zeb-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "mkdtemp " << pattern;
    // Symbolic links in the temporary folder are resolved, so path_ compares equal to what getcwd
    // reports after the chdir.
    char resolved[PATH_MAX];
    path_ = realpath(pattern.c_str(), resolved) != nullptr ? resolved : pattern;
    EXPECT_EQ(chdir(path_.c_str()), 0);
}

ScratchDir::~ScratchDir()
{
    // Tests may have removed the directory they stood in, or made parts of it unreadable.
    if (chdir("/") != 0)
        std::perror("chdir");
    // FTW_DEPTH hands over a directory after its contents, so rmdir finds it empty; FTW_PHYS makes
    // links themselves go, not their targets.
    nftw(
        path_.c_str(),
        [](const char* name, const struct stat*, int flag, FTW*) {
            if (flag == FTW_DP)
                rmdir(name);
            else
                unlink(name);
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}

std::string ScratchDir::at(std::string_view name) const
{
    return path_ + "/" + std::string(name);
}

void ScratchDir::file(std::string_view name, std::string_view contents) const
{
    std::ofstream out(at(name), std::ios::binary);
    out << contents;
    EXPECT_TRUE(out.good()) << "writing " << name;
}

void ScratchDir::dir(std::string_view name) const
{
    EXPECT_EQ(mkdir(at(name).c_str(), 0755), 0) << "mkdir " << name;
}

void ScratchDir::link(std::string_view target, std::string_view name) const
{
    EXPECT_EQ(symlink(std::string(target).c_str(), at(name).c_str()), 0) << "symlink " << name;
}

std::string ScratchDir::dir_of_length(std::size_t length) const
{
    std::string dir = path_;
    EXPECT_GT(length, dir.size() + 1);
    while (dir.size() < length) {
        const std::size_t remaining = length - dir.size();
        // Taking 100 leaves at least 101 characters, so the last name is never empty: with 250
        // remaining, "/" and 100 leave 149, which "/" and 148 fill.
        const std::size_t component = remaining - 1 <= 200 ? remaining - 1 : 100;
        dir += "/" + std::string(component, 'd');
        // Calls with different lengths share their first directories, so an existing one is
        // accepted.
        if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
            ADD_FAILURE() << "mkdir " << dir;
    }
    return dir;
}

}  // namespace zeb::test
