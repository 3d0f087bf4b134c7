/*
 * Runs a queue of test steps from Xt timers, so that they go on while a modal call holds up the
 * test that queued them. run_steps loads the one shared script and arms a timer, tick tries one
 * step and arms the next timer, and steps_done tells once the modal call is back whether the queue
 * ran out. The other functions find a window by its title and turn a point in it into root
 * coordinates, where the observer's connection can click or read a pixel.
 */
#include "tests/xm/dialog/choosers/modal_script.h"

#include <gtest/gtest.h>

#include <string_view>

#include <X11/Intrinsic.h>

#include "core/window/record.h"
#include "tests/support/gui/xserver.h"
#include "xm/app/startup.h"
#include "xm/window/widget_query.h"
#include "zeb/slist.h"
#include "zeb/win.h"

namespace zeb::test {

namespace {

constexpr unsigned long kTick = 60;
constexpr int kPatience = 90;  // ticks a step may wait

struct Script {
    std::vector<Step> steps;
    std::size_t next = 0;
    int waited = 0;
};

Script& script()
{
    static Script s;
    return s;
}

void tick(XtPointer, XtIntervalId*)
{
    Script& s = script();
    if (s.next >= s.steps.size())
        return;
    // A true answer skips the count, so the expectation fails only at the 91st false one, after 90
    // waits of 60 ms or about 5.4 seconds. Moving on then keeps one stuck step from holding up
    // those that close the dialog.
    if (s.steps[s.next]() || ++s.waited > kPatience) {
        EXPECT_LE(s.waited, kPatience) << "step " << s.next << " waited in vain";
        ++s.next;
        s.waited = 0;
    }
    // An Xt timeout fires once, so it is armed anew for each try, and not after the last step.
    if (s.next < s.steps.size())
        XtAppAddTimeOut(zeb_context, kTick, &tick, nullptr);
}

}  // namespace

void run_steps(std::vector<Step> steps)
{
    Script& s = script();
    s.steps = std::move(steps);
    s.next = 0;
    s.waited = 0;
    XtAppAddTimeOut(zeb_context, kTick, &tick, nullptr);
}

bool steps_done()
{
    return script().next >= script().steps.size();
}

WINDOW window_titled(const char* title)
{
    SLIST list = zebk_scr_list_wins();
    WINDOW found = nullptr;
    for (SLIST_ELT* e = zebv_slist_get_first(list); e != nullptr && found == nullptr;
         e = zebv_slist_get_next(list, e)) {
        long data = 0;
        const char* text = zebv_slist_get(list, e, &data);
        const std::string_view shown = text != nullptr ? text : "";
        const std::string_view wanted = title;
        // The length is compared first because the sizes are unsigned: a text shorter than the
        // title would wrap the subtraction.
        if (shown.size() >= wanted.size() && shown.substr(shown.size() - wanted.size()) == wanted)
            found = reinterpret_cast<WINDOW>(data);
    }
    zebv_slist_destroy(list);
    return found;
}

ScreenPoint on_screen(WINDOW win, int x, int y)
{
    const WindowRecord& w = *record(win);
    WidgetRef widget = w.client_widget != nullptr ? w.client_widget : w.main_widget;
    const Window window = widget_window(widget);
    XWindowAttributes attributes{};
    XGetWindowAttributes(zeb_display, window, &attributes);
    if (x < 0)
        x = attributes.width / 2;
    if (y < 0)
        y = attributes.height / 2;
    int rx = 0;
    int ry = 0;
    Window child = 0;
    XTranslateCoordinates(zeb_display, window, DefaultRootWindow(zeb_display), x, y, &rx, &ry,
                          &child);
    return {rx, ry};
}

void click_at(Display* observer, ScreenPoint point)
{
    move_pointer(observer, 0, point.x, point.y);
    click(observer, Button1);
}

unsigned long color_at(Display* observer, ScreenPoint point)
{
    // The observer is a second connection, so the toolkit's queued drawing must have reached the
    // server before the pixel is read.
    XSync(zeb_display, False);
    return pixel_at(observer, DefaultRootWindow(observer), point.x, point.y);
}

}  // namespace zeb::test
