// The gallery, built unchanged against libzebhelpipc, starts and shows its window.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/gui/xserver.h"

namespace {

TEST(GalleryOnViewerProcessHelp, StartsWithTheLibraryLoaded)
{
    zeb::test::XServer server;
    const pid_t gallery = fork();
    ASSERT_GE(gallery, 0);
    if (gallery == 0) {
        if (chdir(ZEB_TEST_GALLERY_DIR) == 0)
            execl("./gallery-ipc", "gallery-ipc", static_cast<char*>(nullptr));
        _exit(127);
    }
    const bool shown = zeb::test::wait_for(
        [&] { return !zeb::test::windows_named(server.display(), "zeb gallery").empty(); });
    std::ifstream maps("/proc/" + std::to_string(gallery) + "/maps");
    std::stringstream mapped;
    mapped << maps.rdbuf();
    kill(gallery, SIGKILL);
    int status = 0;
    waitpid(gallery, &status, 0);

    EXPECT_TRUE(shown);
    EXPECT_NE(mapped.str().find("libzebhelpipc.so"), std::string::npos);
}

}  // namespace
