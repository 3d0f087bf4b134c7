/*
 * Starts the toolkit in the test process and stands in for its main loop. The constructor sets the
 * environment and attributes first, then starts Xt and Mrm, and last hands the context, top widget
 * and hierarchy to the Motif layer. From then on events are handled only while a test calls
 * pump_until, which works on the global display and context.
 */
#include "tests/xm/support/running_toolkit.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <Mrm/MrmPublic.h>
#include <X11/Intrinsic.h>

#include "tests/support/gui/x_complaints.h"
#include "zeb/attr.h"

namespace zeb::test {
namespace {

long task_handler(WINDOW, EVENT*)
{
    return 0;
}

}  // namespace

RunningToolkit::RunningToolkit(const ToolkitOptions& options) : server_(options.server)
{
    const std::string display = server_.name() + options.display_suffix;
    // Must precede zebxm_app_init: the argument list names no display, so Xt takes it from the
    // environment. A server ":5" with the suffix ".1" gives ":5.1".
    setenv("DISPLAY", display.c_str(), 1);
    const char* uid = options.uid_file != nullptr ? options.uid_file : ZEB_TEST_UID_FILE;
    zebk_vobj_set_attr(nullptr, ATTR_UID_FILENAME, reinterpret_cast<long>(uid));
    if (options.multi_screen)
        zebk_vobj_set_attr(nullptr, ATTR_MULTI_SCREEN, 1);

    static char program[] = "/usr/bin/zebtest";
    static char* argv[] = {program, nullptr};
    int argc = 1;
    XtAppContext context = nullptr;
    Widget top = nullptr;
    MrmHierarchy hierarchy = nullptr;
    if (zebxm_app_init("Zebtest", &argc, argv, &context, &top, &hierarchy) == FALSE)
        throw std::runtime_error("the toolkit did not start");
    zebxi_register_uid_names();
    fail_on_x_complaints(context);
    const APP_CONFIG config{1, 0, "Zebtest", nullptr, "Test Tasks"};
    const AppConfigCopy copy = copy_configuration(config, argv[0], nullptr, task_handler);
    Display* x = XtDisplay(top);
    zebxi_initialize(context, x, top, hierarchy, DefaultDepth(x, DefaultScreen(x)),
                     DefaultScreen(x), copy);
}

bool pump_until(const std::function<bool()>& condition, std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        // What the toolkit asked for reaches the server before anyone looks.
        XSync(zeb_display, False);
        while (XtAppPending(zeb_context) != 0)
            XtAppProcessEvent(zeb_context, XtIMAll);
        if (condition())
            return true;
        // Checked after the condition, so even a deadline of zero handles the pending events and
        // tests the condition once.
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string run_tool(const std::string& command)
{
    // The pipe is closed by pclose on every return; unique_ptr skips the deleter when popen gave
    // null.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (pipe == nullptr)
        return {};
    std::string output;
    std::array<char, 256> chunk{};
    // Each read takes at most 255 characters, so a longer line arrives in pieces that are joined
    // here.
    while (fgets(chunk.data(), static_cast<int>(chunk.size()), pipe.get()) != nullptr)
        output += chunk.data();
    return output;
}

}  // namespace zeb::test
