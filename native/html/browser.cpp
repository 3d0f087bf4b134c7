// Handing an address to the web browser, a program outside the toolkit.
#include <cerrno>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "zeb/html.h"

namespace {

constexpr const char* kBrowsers[] = {"netscape", "mozilla"};

// Runs in the grandchild: the first browser that starts takes the process over.
[[noreturn]] void run_browser(const char* chosen, const char* address)
{
    if (chosen != nullptr && chosen[0] != '\0')
        ::execlp(chosen, chosen, address, static_cast<char*>(nullptr));
    for (const char* browser : kBrowsers)
        ::execlp(browser, browser, address, static_cast<char*>(nullptr));
    ::_exit(0);
}

}  // namespace

extern "C" {

ZEB_API BOOLEAN zebk_scr_launch_browser(const char* address)
{
    // A browser would take such an address for an option.
    if (address == nullptr || address[0] == '-')
        return FALSE;
    const char* chosen = std::getenv("ZEB_URL_BROWSER");
    // The child leaves at once and its own child, the browser, is adopted by init, so that
    // neither waits on us nor becomes a zombie.
    const pid_t child = ::fork();
    if (child < 0)
        return FALSE;
    if (child == 0) {
        const pid_t browser = ::fork();
        if (browser == 0)
            run_browser(chosen, address);
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return TRUE;
}

}  // extern "C"
