// The gallery, built unchanged against libzebhelpipc, starts with that library, and its help
// key reaches the viewer program, which shows the gallery's manual.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <X11/keysym.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/help/ipc/shown_windows.h"
#include "tests/support/gui/xserver.h"
#include "tests/support/scratch_dir.h"

namespace {

using namespace std::chrono_literals;

std::string read_all(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The gallery in its build directory, with the viewer on PATH and its steps logged.
class Gallery {
public:
    explicit Gallery(const std::string& log)
    {
        pid_ = fork();
        if (pid_ == 0) {
            const std::string path = std::string(ZEB_TEST_DOCSHOW_DIR) + ":/usr/bin:/bin";
            setenv("PATH", path.c_str(), 1);
            setenv("DOCSHOW_LOG", log.c_str(), 1);
            if (chdir(ZEB_TEST_GALLERY_DIR) == 0)
                execl("./gallery-ipc", "gallery-ipc", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Gallery()
    {
        // The viewer it started outlives it; it goes first, by its own id.
        const std::string children = read_all("/proc/" + std::to_string(pid_) + "/task/" +
                                              std::to_string(pid_) + "/children");
        std::istringstream ids(children);
        for (pid_t child = 0; ids >> child;)
            kill(child, SIGKILL);
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

TEST(GalleryOnViewerProcessHelp, ItsHelpKeyShowsATopicInTheViewer)
{
    zeb::test::XServer server;
    zeb::test::ScratchDir scratch;
    const std::string log = scratch.at("docshow.log");
    const Gallery gallery{log};
    Display* x = server.display();
    ASSERT_TRUE(zeb::test::on_screen(x, "gallery-ipc - zeb gallery"));
    const std::string mapped = read_all("/proc/" + std::to_string(gallery.pid()) + "/maps");
    EXPECT_NE(mapped.find("libzebhelpipc.so"), std::string::npos);

    // The gallery window's own topic, once the window manager has given it the focus.
    const std::string shown = "show 32001";
    const bool reached = zeb::test::wait_for([&] {
        zeb::test::type_key(x, XK_F1);
        return zeb::test::wait_for([&] { return read_all(log).find(shown) != std::string::npos; },
                                   1000ms);
    });
    ASSERT_TRUE(reached) << read_all(log);
    EXPECT_EQ(read_all(log).rfind("start ", 0), 0u) << "the gallery started the viewer";
    EXPECT_TRUE(zeb::test::wait_for([&] {
        return read_all(log).find("\nlisten ") != std::string::npos;
    })) << "and gave it an id";
    EXPECT_TRUE(zeb::test::on_screen(x, "The gallery window"));
}

}  // namespace
