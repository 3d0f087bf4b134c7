// The gallery's controls section in a running application: every kind of control is made from
// the gallery's resources, and what the user does with mouse and keyboard shows in its last
// line, with nothing written to standard error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include <X11/Intrinsic.h>
#include <X11/keysym.h>

#include "controls.h"
#include "core/window/record.h"
#include "native/xt/arguments.h"
#include "tests/support/gui/app_process.h"
#include "tests/support/gui/xserver.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace {

using zeb::WindowRecord;
using zeb::test::report_line;

// The child's side.
WINDOW panel = nullptr;
// The text last reported. Comparing with it turns the steady polling into one line for each
// change.
std::string shown;

std::string title_of(WINDOW ctl)
{
    char buffer[256]{};
    return zebk_vobj_get_title(ctl, buffer, sizeof buffer) != nullptr ? buffer : "";
}

// The order matters: XtWindow gives a window to ask about only once the widget is realized.
// IsViewable also requires that all ancestors are mapped, so it means more than being mapped
// itself.
bool viewable(Widget widget)
{
    XWindowAttributes attributes{};
    return widget != nullptr && XtIsRealized(widget) &&
           XGetWindowAttributes(zeb_display, XtWindow(widget), &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

// An Xt timeout fires once, so the function sets the next one itself. Texts that come and go
// between two polls, 30 milliseconds apart, are not reported; the test waits for each text before
// it acts again.
void report_last_event(XtPointer, XtIntervalId*)
{
    const std::string text = title_of(zebk_win_get_ctl(panel, kLastEvent));
    if (text != shown) {
        shown = text;
        report_line("shows " + text);
    }
    XtAppAddTimeOut(zeb_context, 30, report_last_event, nullptr);
}

// Where the test clicks a control: dx pixels from its left edge, half-way down.
void report_spot(const char* name, int id, int dx)
{
    Widget widget = zeb::record(zebk_win_get_ctl(panel, id))->main_widget;
    const int x = dx >= 0 ? dx : zeb::xt::get(widget, zeb::xt::width) / 2;
    Position root_x = 0;
    Position root_y = 0;
    XtTranslateCoords(widget, static_cast<Position>(x),
                      static_cast<Position>(zeb::xt::get(widget, zeb::xt::height) / 2), &root_x,
                      &root_y);
    report_line(std::string(name) + " " + std::to_string(root_x) + " " + std::to_string(root_y));
}

// Polls until all visible controls can be seen, since clicks would miss them before. One that is
// not yet viewable gives up the round, and the next starts over with an empty set. The set drops
// repeated kinds and sorts them, which makes the line comparable with a fixed text.
void report_ready(XtPointer, XtIntervalId*)
{
    std::set<int> kinds;
    for (const WindowRecord* c = zeb::record(panel)->control_list; c != nullptr; c = c->next) {
        if (c->visible != 0 && !viewable(c->main_widget)) {
            XtAppAddTimeOut(zeb_context, 30, report_ready, nullptr);
            return;
        }
        kinds.insert(c->type);
    }
    std::string line = "kinds";
    for (int kind : kinds)
        line += " " + std::to_string(kind);
    report_line(line);
    report_spot("push", kPushButton, -1);
    report_spot("check", kCheckBox, 8);
    report_spot("green", kGreen, 8);
    report_spot("edit", kEdit, -1);
    report_spot("password", kPassword, -1);
    // Comes after the kinds and the spots, so once the test has seen it, the lines it looks up
    // have been written.
    report_line("ready");
    XtAppAddTimeOut(zeb_context, 30, report_last_event, nullptr);
}

long quiet_handler(WINDOW, EVENT*)
{
    return 0;
}

// Waits for the creation of the task window itself, then makes the gallery window and the section
// in it. The reports start from a timeout, which lets this handler return and the event loop run
// while the controls appear.
long task_handler(WINDOW win, EVENT* event)
{
    if (event->type == E_CREATE && win == xm_task_win) {
        const RECT where{40, 40, 600, 940};
        const WINDOW gallery = zebk_win_create(W_DOC, &where, "gallery", 0, win,
                                               WIN_FLAG_NO_MENUBAR, 0, quiet_handler, nullptr);
        panel = controls_section(gallery);
        if (panel == nullptr)
            report_line("no panel");
        else
            XtAppAddTimeOut(zeb_context, 30, report_ready, nullptr);
    }
    return 0;
}

// Runs in the child process. The resource file is named before the application is created, because
// the section's resources are needed as soon as the task window's handler runs.
void run_section()
{
    zebk_vobj_set_attr(nullptr, ATTR_UID_FILENAME, reinterpret_cast<long>(GALLERY_UID_FILE));
    static char program[] = "gallery";
    static char* argv[] = {program, nullptr};
    static const APP_CONFIG config{1, 0, "gallery", nullptr, "zeb gallery"};
    zebk_app_create(1, argv, nullptr, task_handler, &config);
}

// The test's side.
struct Spot {
    int x = -1;
    int y = -1;
};

// The space after the name keeps a longer name with the same beginning from matching. The line
// "check 40 60" gives x = 40 and y = 60. If a name occurs more than once the last line counts, and
// without any line both stay at -1.
Spot spot_of(zeb::test::AppProcess& app, const std::string& name)
{
    Spot spot;
    for (const std::string& line : app.lines()) {
        if (line.rfind(name + " ", 0) == 0)
            std::sscanf(line.c_str() + name.size(), "%d %d", &spot.x, &spot.y);
    }
    return spot;
}

TEST(GalleryControls, EveryKindIsMadeAndTheLastLineTellsWhatTheUserDid)
{
    zeb::test::ServerOptions options;
    options.screens = {zeb::test::ScreenSpec{1024, 768, 24}};
    // Declared before the application so that the display exists when the child starts and, as
    // locals are destroyed in reverse order, outlasts it.
    zeb::test::XServer server(options);
    zeb::test::AppProcess app(run_section);
    ASSERT_TRUE(app.expect("ready")) << app.errors();
    EXPECT_TRUE(app.expect("shows Use the controls: what they report shows here."));
    const std::string every_kind = "kinds 12 13 14 15 16 17 18 19 20 21 22 24";
    EXPECT_NE(std::find(app.lines().begin(), app.lines().end(), every_kind), app.lines().end());

    Display* x = server.display();
    const auto click = [&](const char* name) {
        const Spot at = spot_of(app, name);
        zeb::test::move_pointer(x, 0, at.x, at.y);
        zeb::test::click(x, 1);
    };
    // The click moves the focus to the field, End puts the cursor behind the text wherever the
    // click left it, and the x then lands last: "plain text" becomes "plain textx".
    const auto type_at_end = [&](const char* name) {
        click(name);
        zeb::test::type_key(x, XK_End);
        zeb::test::type_key(x, XK_x);
    };

    // The toggles change only because the section checks them.
    click("check");
    EXPECT_TRUE(app.expect("shows Check box: checked")) << app.errors();
    click("check");
    EXPECT_TRUE(app.expect("shows Check box: unchecked"));
    click("green");
    EXPECT_TRUE(app.expect("shows Radio button: Green chosen"));
    click("push");
    EXPECT_TRUE(app.expect("shows Push button: pressed"));
    type_at_end("edit");
    EXPECT_TRUE(app.expect("shows Edit: \"plain textx\""));
    type_at_end("password");
    EXPECT_TRUE(app.expect("shows Password edit: \"secretx\""));
    // Checked last, so that it covers the creation of the controls and all the clicks and keys
    // before it.
    EXPECT_EQ(app.errors(), "");
}

}  // namespace
