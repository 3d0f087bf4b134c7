/*
 * Starts Xt and Mrm by hand on a server without a window manager and publishes the connection in
 * zeb_display. The destructor undoes this in reverse order and clears the globals, so that the
 * next test in the process starts from null.
 */
#include "tests/xm/resource/motif_display.h"

#include <stdexcept>

#include <Mrm/MrmPublic.h>

#include "xm/app/startup.h"
#include "zeb/res.h"

namespace zeb::test {

namespace {

ServerOptions without_window_manager()
{
    ServerOptions options;
    options.window_manager = false;
    return options;
}

}  // namespace

MotifDisplay::MotifDisplay() : server_(without_window_manager())
{
    XtToolkitInitialize();
    context_ = XtCreateApplicationContext();
    char name[] = "resources";
    char* argv[] = {name, nullptr};
    int argc = 1;
    zeb_display =
        XtOpenDisplay(context_, server_.name().c_str(), name, "Resources", nullptr, 0, &argc, argv);
    if (zeb_display == nullptr)
        throw std::runtime_error("no display");
    MrmInitialize();
}

MotifDisplay::~MotifDisplay()
{
    // The constructor opens no hierarchy, so this is still null when a test never got as far as
    // open_primary.
    if (zeb_hier != nullptr)
        MrmCloseHierarchy(zeb_hier);
    zeb_hier = nullptr;
    XtCloseDisplay(zeb_display);
    zeb_display = nullptr;
    XtDestroyApplicationContext(context_);
}

std::string uid_path(const char* name)
{
    return std::string(ZEB_TEST_UID_DIR) + "/" + name + ".uid";
}

bool open_primary(const char* name)
{
    // Handle 1 is requested only after the file was registered.
    return zebk_res_init(uid_path(name).c_str()) != FALSE && zebk_res_use_res(1) == 1;
}

}  // namespace zeb::test
