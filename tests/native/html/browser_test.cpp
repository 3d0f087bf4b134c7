// The web browser as a program named by the environment, here a script that writes down its
// arguments.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <sys/stat.h>

#include "tests/support/scratch_dir.h"
#include "zeb/html.h"

namespace {

using namespace std::chrono_literals;

std::string contents(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The script writes to a side file and renames it, so that what the test sees is whole.
void install_browser(const zeb::test::ScratchDir& scratch)
{
    scratch.file("browser",
                 "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"[$a]\"; done; } "
                 "> \"$0.part\" && mv \"$0.part\" \"$0.out\"\n");
    ASSERT_EQ(::chmod(scratch.at("browser").c_str(), 0755), 0);
    ASSERT_EQ(::setenv("ZEB_URL_BROWSER", scratch.at("browser").c_str(), 1), 0);
}

std::string wait_for_output(const std::string& path, std::chrono::milliseconds deadline = 8000ms)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    struct stat status {};
    while (::stat(path.c_str(), &status) != 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(10ms);
    return contents(path);
}

TEST(Browser, GetsTheAddressAsItsOneArgument)
{
    const zeb::test::ScratchDir scratch;
    install_browser(scratch);
    EXPECT_EQ(zebk_scr_launch_browser("http://example.invalid/a b?x=1&y='2'"), TRUE);
    EXPECT_EQ(wait_for_output(scratch.at("browser.out")),
              "1\n[http://example.invalid/a b?x=1&y='2']\n");
}

TEST(Browser, RefusesAnAddressThatLooksLikeAnOption)
{
    const zeb::test::ScratchDir scratch;
    install_browser(scratch);
    EXPECT_EQ(zebk_scr_launch_browser("-remote"), FALSE);
    EXPECT_EQ(zebk_scr_launch_browser(nullptr), FALSE);
    // A request after the refused ones is the first the script sees.
    EXPECT_EQ(zebk_scr_launch_browser("mailto:a@b"), TRUE);
    EXPECT_EQ(wait_for_output(scratch.at("browser.out")), "1\n[mailto:a@b]\n");
}

TEST(Browser, AMissingBrowserStillCounts)
{
    const zeb::test::ScratchDir scratch;
    ASSERT_EQ(::setenv("ZEB_URL_BROWSER", scratch.at("no-such-browser").c_str(), 1), 0);
    ASSERT_EQ(::setenv("PATH", scratch.path().c_str(), 1), 0);
    EXPECT_EQ(zebk_scr_launch_browser("http://example.invalid/"), TRUE);
}

}  // namespace
