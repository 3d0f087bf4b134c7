// The events a window wants, and the X input selected for it.
#include <X11/Xlib.h>

#include "core/error/report.h"
#include "xm/input/mouse.h"
#include "xm/input/records.h"
#include "zeb/attr.h"
#include "zeb/win.h"

namespace zeb {

namespace {

// Keeps the event mask of a window in its record and, when the window's widget is realized, turns
// the mask into an X input selection. The setter hands the mask and the answer of
// ATTR_SELECT_BY_MASK to x_input_mask; the getter reads the record alone and does not ask X.
constexpr long kAllInput = 0xFFFFFF & ~PointerMotionHintMask;
constexpr long kMotionInput = PointerMotionMask | ButtonMotionMask;
constexpr long kKeyInput = KeyPressMask | KeyReleaseMask;

bool wants(long event_mask, int type)
{
    return (event_mask & EVENT_MASK_BIT(type)) != 0;
}

}  // namespace

long x_input_mask(long event_mask, bool by_mask)
{
    if (!by_mask)
        return kAllInput;
    // Button bits start cleared and are added back, motion and key bits start set and are taken
    // away. A mask of E_MOUSE_DOWN alone ends with ButtonPressMask set and ButtonReleaseMask,
    // kMotionInput and kKeyInput cleared.
    long input = kAllInput & ~(ButtonPressMask | ButtonReleaseMask);
    if (wants(event_mask, E_MOUSE_DOWN))
        input |= ButtonPressMask;
    if (wants(event_mask, E_MOUSE_UP))
        input |= ButtonReleaseMask;
    if (!wants(event_mask, E_MOUSE_MOVE))
        input &= ~kMotionInput;
    if (!wants(event_mask, E_CHAR))
        input &= ~kKeyInput;
    return input;
}

}  // namespace zeb

extern "C" {

ZEB_API void zebk_win_set_event_mask(WINDOW win, long mask)
{
    using namespace zeb;
    ZEB_REQUIRE(is_valid_window(win), 0x0034851B);
    ZEB_REQUIRE(has_kind(win, kEventKinds), 0x00348520);
    WindowRecord& w = *record(win);
    const Widget input = has_kind(win, WK_TASK) ? w.main_widget : w.client_widget;
    // An unrealized widget has no X window to select on, so then the mask only goes into the
    // record.
    if (input != nullptr && XtIsRealized(input)) {
        const bool by_mask = zebk_vobj_get_attr(nullptr, ATTR_SELECT_BY_MASK) != 0;
        // XSelectInput replaces this client's whole earlier selection on the X window, so input
        // left out of the mask stops arriving.
        XSelectInput(XtDisplay(input), XtWindow(input), x_input_mask(mask, by_mask));
    }
    w.event_mask = mask;
}

ZEB_API long zebk_win_get_event_mask(WINDOW win)
{
    using namespace zeb;
    ZEB_REQUIRE(is_valid_window(win), 0x00348525, 0);
    ZEB_REQUIRE(has_kind(win, kEventKinds), 0x0034852A, 0);
    return record(win)->event_mask;
}

}  // extern "C"
