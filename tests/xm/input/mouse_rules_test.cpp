// The rules of mouse input that need no display: buttons, double clicks and input masks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <X11/X.h>

#include "tests/support/errors.h"
#include "tests/support/window_records.h"
#include "xm/app/startup.h"
#include "xm/input/double_click.h"
#include "xm/input/mouse.h"
#include "zeb/event.h"

namespace {

using zeb::Click;
using zeb::ClickState;

// The rows take in every button from 1 to 5 and then sample numbers past them. 6, 8 and 255 all
// have to give zeb::kUnknownButton, so a higher button is not folded onto a known one.
TEST(MouseRules, XButtonsMapToToolkitButtons)
{
    const struct {
        unsigned int x_button;
        short expected;
    } cases[] = {{1, MOUSE_BUTTON_LEFT},     {2, MOUSE_BUTTON_MIDDLE},     {3, MOUSE_BUTTON_RIGHT},
                 {4, MOUSE_BUTTON_WHEEL_UP}, {5, MOUSE_BUTTON_WHEEL_DOWN}, {6, zeb::kUnknownButton},
                 {8, zeb::kUnknownButton},   {255, zeb::kUnknownButton}};
    for (const auto& c : cases)
        EXPECT_EQ(zeb::toolkit_button(c.x_button), c.expected) << c.x_button;
}

// One press or release in a scripted sequence. The defaults let a row leave out what does not
// matter to it. Since the fields are filled in order, a row that wants another window must spell
// out the button first: {true, 100, 0, 0, 1, 200} is button 1 in window 200.
struct Step {
    bool press;
    unsigned long time;
    int x;
    int y;
    unsigned int button = 1;
    unsigned long window = 100;
};

// Runs the steps with a 500 ms interval: D for a new click, 2 for a double click, U for a
// release.
std::string outcomes(const std::vector<Step>& steps, unsigned long trap_window = 0)
{
    // A single state is carried through all the steps, because each answer depends on the presses
    // and releases before it. It is new for every call, so one case cannot influence the next.
    ClickState state;
    std::string seen;
    for (const Step& s : steps) {
        const Click click{s.time, s.x, s.y, s.button, s.window};
        if (!s.press) {
            zeb::note_release(state, click, trap_window);
            seen += 'U';
        } else {
            seen += zeb::press_is_double(state, click, 500, trap_window) ? '2' : 'D';
        }
    }
    return seen;
}

TEST(MouseRules, DoubleClicksNeedTimePlaceButtonAndWindow)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string expected;
        // 0 stands for no trapping window. Of the cases, one sets it, to 200.
        unsigned long trap_window = 0;
    };
    // The interval runs from press to press: with presses at 1000 and 1500 the gap is exactly 500
    // and still counts, while 1501 is too late, although the release at 1100 is just 401 ms before
    // it. A shift of 3 pixels on both axes passes, and 6 on either axis fails. In the wrapping
    // case the server's 32-bit clock goes from 0xFFFFFF00 to 0x50, which is 0x150 or 336 ms, so
    // the difference has to be taken modulo 2^32.
    const Case cases[] = {
        {"QuickAndNear",
         {{true, 0, 10, 10}, {false, 80, 10, 10}, {true, 300, 13, 7}, {false, 380, 13, 7}},
         "DU2U"},
        {"SixPixelsAway", {{true, 0, 10, 10}, {false, 80, 10, 10}, {true, 300, 16, 10}}, "DUD"},
        {"SixPixelsDown", {{true, 0, 10, 10}, {false, 80, 10, 10}, {true, 300, 10, 4}}, "DUD"},
        {"ThirdPressStartsAnew",
         {{true, 0, 10, 10},
          {false, 50, 10, 10},
          {true, 100, 10, 10},
          {false, 150, 10, 10},
          {true, 200, 10, 10}},
         "DU2UD"},
        {"AtTheInterval", {{true, 1000, 0, 0}, {false, 1100, 0, 0}, {true, 1500, 0, 0}}, "DU2"},
        {"PastTheInterval", {{true, 1000, 0, 0}, {false, 1100, 0, 0}, {true, 1501, 0, 0}}, "DUD"},
        {"OtherButton", {{true, 0, 0, 0}, {false, 50, 0, 0}, {true, 100, 0, 0, 3}}, "DUD"},
        {"OtherWindow", {{true, 0, 0, 0}, {false, 50, 0, 0}, {true, 100, 0, 0, 1, 200}}, "DUD"},
        {"TrappingWindowCountsAsTheFirst",
         {{true, 0, 0, 0}, {false, 50, 0, 0, 1, 200}, {true, 100, 0, 0, 1, 200}},
         "DU2",
         200},
        {"ReleaseElsewhereEndsTheClick",
         {{true, 0, 0, 0}, {false, 50, 0, 0, 1, 200}, {true, 100, 0, 0}},
         "DUD"},
        {"PressWithoutRelease", {{true, 0, 0, 0}, {true, 100, 0, 0}}, "DD"},
        {"ServerTimeWraps",
         {{true, 0xFFFFFF00, 0, 0}, {false, 0xFFFFFF80, 0, 0}, {true, 0x50, 0, 0}},
         "DU2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outcomes(c.steps, c.trap_window), c.expected) << c.name;
}

TEST(MouseRules, InputMaskFollowsTheEventMaskOnlyWhenAsked)
{
    // These four events together switch on all the input that the mask can take away, so selecting
    // by this mask gives the same result as not selecting by mask at all.
    const long all = EVENT_MASK_BIT(E_MOUSE_DOWN) | EVENT_MASK_BIT(E_MOUSE_UP) |
                     EVENT_MASK_BIT(E_MOUSE_MOVE) | EVENT_MASK_BIT(E_CHAR);
    // 0xFFFF73 is 0xFFFF7F without ButtonPressMask (4) and ButtonReleaseMask (8). The rows start
    // from it and add or remove what the event mask decides: E_MOUSE_DOWN brings back the press
    // bit alone, while E_MOUSE_MOVE with E_CHAR keeps the motion and key bits but neither button
    // bit.
    const struct {
        long event_mask;
        bool by_mask;
        long expected;
    } cases[] = {
        {0, false, 0xFFFF7F},
        {all, true, 0xFFFF7F},
        {0, true,
         0xFFFF73 & ~(PointerMotionMask | ButtonMotionMask | KeyPressMask | KeyReleaseMask)},
        {EVENT_MASK_BIT(E_MOUSE_DOWN), true,
         (0xFFFF73 | ButtonPressMask) &
             ~(PointerMotionMask | ButtonMotionMask | KeyPressMask | KeyReleaseMask)},
        {EVENT_MASK_BIT(E_MOUSE_MOVE) | EVENT_MASK_BIT(E_CHAR), true, 0xFFFF73},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zeb::x_input_mask(c.event_mask, c.by_mask), c.expected)
            << std::hex << c.event_mask << " " << c.by_mask;
}

}  // namespace

namespace {

// What the handler was last given. The test reads both after each send, so seen_by has to be
// cleared before a send whose receiver matters.
EVENT seen{};
WINDOW seen_by = nullptr;

long remember(WINDOW win, EVENT* event)
{
    // The event is copied by value, so the test can still look at it once the send has returned.
    seen = *event;
    seen_by = win;
    return 0;
}

WINDOW listening(long kind, int type, WINDOW parent, short enabled)
{
    WINDOW win = zeb::test::make_window(kind, type, parent);
    zeb::WindowRecord& w = *zeb::record(win);
    w.handler = remember;
    w.event_mask = EVENT_MASK_BIT(E_MOUSE_DOWN);
    w.enabled = enabled;
    return win;
}

TEST(MouseRules, ADisabledWindowPassesItsClickToTheFirstEnabledAncestor)
{
    zeb::test::ErrorCapture errors;
    zeb_initialized = TRUE;
    const WINDOW task = listening(WK_TASK, W_TASK, nullptr, 1);
    const WINDOW dialog = listening(WK_DIALOG, W_MODELESS, task, 1);
    const WINDOW child = listening(WK_CHILD, W_NO_BORDER, dialog, 0);
    // The corner is added to the point when the click moves up to the dialog. POINT is v, h, so v
    // becomes 5 + 10 = 15 and h becomes 6 + 20 = 26.
    zeb::record(child)->outer_rect = RECT{10, 20, 60, 120};
    const WINDOW top = listening(WK_TOPLEVEL, W_DOC, task, 0);

    EVENT click{};
    click.type = E_MOUSE_DOWN;
    click.v.mouse.where = POINT{5, 6};
    zeb::zebxi_send_mouse_event(child, &click);
    EXPECT_EQ(seen_by, dialog);
    EXPECT_EQ(seen.v.mouse.where.v, 15);
    EXPECT_EQ(seen.v.mouse.where.h, 26);

    // Without this the dialog from the first click would still be recorded, and a click that
    // reached nobody would look like one sent to the wrong window.
    seen_by = nullptr;
    zeb::zebxi_send_mouse_event(top, &click);
    EXPECT_EQ(seen_by, task);

    // With no enabled ancestor the click goes nowhere.
    zeb::record(task)->enabled = 0;
    seen_by = nullptr;
    zeb::zebxi_send_mouse_event(top, &click);
    EXPECT_EQ(seen_by, nullptr);
    // The flag is global and outlives this test, so it is put back for the tests that run after it
    // in the same process.
    zeb_initialized = FALSE;
}

}  // namespace
