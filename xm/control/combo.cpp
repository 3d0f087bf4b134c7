// Drop-down lists and combo boxes: a click on the arrow opens the list for a choice; an arrow
// held for 200 ms opens it at once, and the item under the pointer at the release is chosen.
#include "xm/control/combo.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <X11/IntrinsicP.h>
#include <X11/ShellP.h>
#include <Xm/List.h>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "xm/app/startup.h"
#include "xm/control/callbacks.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;
namespace xt = zeb::xt;

// A press released sooner than this reaches zebxi_arrowbtn_cb with drag_mode still 0, so the list
// opens for a click instead of a drag.
constexpr unsigned long kHoldForDrag = 200;  // ms
// The wait follows each refused attempt, the last included, so a list that never gets the keyboard
// holds up its caller for about 4 × 1 s = 4 s.
constexpr int kGrabAttempts = 4;
constexpr auto kGrabRetry = std::chrono::seconds(1);
constexpr unsigned int kRightPointerGlyph = 94;

struct ComboState {
    Cursor pointer;
};

constinit zeb::ModuleContext<ComboState> state;

// The handle is checked before its record is touched. The test proves a control, not a combo type,
// so callers still check the widgets they use.
WindowRecord* combo_of(XtPointer ctl, MSG_ID id)
{
    if (zeb::zebxi_any_is_valid(ctl) == FALSE ||
        zeb::kind_proper(*zeb::record(static_cast<WINDOW>(ctl))) != WK_CONTROL) {
        ZEB_REPORT(nullptr, SEV_FATAL, id);
        return nullptr;
    }
    return zeb::record(static_cast<WINDOW>(ctl));
}

// Reads Xt's private shell record, which is why ShellP.h is needed. The cast is unchecked: pass a
// shell widget or NULL, which counts as closed.
bool popped_up(Widget shell)
{
    return shell != nullptr && reinterpret_cast<ShellWidget>(shell)->shell.popped_up != False;
}

void remove_timer(WindowRecord& w)
{
    // Zero means that no timer is pending.
    if (w.part.control.repeat_timer != 0)
        XtRemoveTimeOut(w.part.control.repeat_timer);
    w.part.control.repeat_timer = 0;
}

// Another client may hold the keyboard for a moment; after a few refusals the list does
// without it.
void grab_keyboard(Widget list)
{
    for (int attempt = 0; attempt < kGrabAttempts; ++attempt) {
        if (XtGrabKeyboard(list, True, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess)
            return;
        std::this_thread::sleep_for(kGrabRetry);
    }
}

Cursor pointer_cursor(Display* display)
{
    // None marks a cursor not made yet; the first opening creates it and later ones reuse it.
    Cursor& cursor = state->pointer;
    if (cursor == None)
        cursor = XCreateFontCursor(display, kRightPointerGlyph);
    return cursor;
}

struct RootPlace {
    Position x;
    Position y;
};

RootPlace root_place(Widget widget)
{
    Position x = 0;
    Position y = 0;
    XtTranslateCoords(widget, 0, 0, &x, &y);
    return {x, y};
}

// Below the field, cut off by the bottom of the parent's client area; above it when the list
// would reach the screen's bottom and fits there.
RootPlace popup_place(const WindowRecord& w, Widget field, Widget shell)
{
    const RootPlace top = root_place(field);
    int below = top.y + xt::get(field, xt::height);
    const WindowRecord* parent = zeb::record(w.head.parent);
    if (parent != nullptr && parent->client_widget != nullptr) {
        const RootPlace client = root_place(parent->client_widget);
        below = std::min(below, client.y + xt::get(parent->client_widget, xt::height));
    }
    const int height = xt::get(shell, xt::height);
    const int screen_height = HeightOfScreen(XtScreen(field));
    int y = below;
    // With a screen 800 high, a field at y 700 and 30 high puts a 200-high list at 730. 730 + 200
    // = 930 passes 800 and 200 < 700, so it opens at 700 - 200 = 500. A 750-high list does not fit
    // above and stays at 730.
    if (below + height >= screen_height && height < top.y)
        y = top.y - height;
    return {top.x, static_cast<Position>(y)};
}

void open_list(WINDOW ctl, WindowRecord& w)
{
    // A click may open the list while the hold timer still runs; left alone, the timer would then
    // switch the open list to drag mode.
    remove_timer(w);
    Widget list = w.part.control.popup_list;
    Widget shell = w.part.control.popup_shell;
    Widget field = w.part.control.text_field;
    if (list == nullptr || shell == nullptr || field == nullptr || popped_up(shell))
        return;
    // The same list serves both ways of choosing, so the policy is set at each opening, from the
    // drag_mode the caller has left in the record.
    xt::set(list, xt::selection_policy,
            w.part.control.drag_mode != 0 ? XmBROWSE_SELECT : XmSINGLE_SELECT);
    XmListSetHorizPos(list, 0);

    const RootPlace place = popup_place(w, field, shell);
    xt::Args<2> args;
    args.set(xt::x, place.x).set(xt::y, place.y);
    XtSetValues(shell, args.list(), args.count());
    XtPopupSpringLoaded(shell);
    Display* display = XtDisplay(shell);
    // The grab needs the shell's window, so it comes after the popup. Presses outside the program
    // are then reported to the shell, where zebxi_popup_eh can close the list.
    XGrabPointer(display, XtWindow(shell), True,
                 ButtonPressMask | ButtonReleaseMask | EnterWindowMask | LeaveWindowMask,
                 GrabModeAsync, GrabModeAsync, None, pointer_cursor(display), CurrentTime);
    // An outside press left over from an earlier opening would make the first release close the
    // list.
    w.part.control.press_outside = 0;
    grab_keyboard(list);
    if (w.type == WC_LISTEDIT)
        zebk_scr_set_focus_vobj(ctl);
}

void ComboTimeout(XtPointer ctl, XtIntervalId*)
{
    WindowRecord* w = combo_of(ctl, 0x0034C729);
    if (w == nullptr)
        return;
    // Xt has already dropped a timeout that fired, so its id must not reach XtRemoveTimeOut.
    // drag_mode is set before open_list, which reads it.
    w->part.control.repeat_timer = 0;
    w->part.control.drag_mode = 1;
    w->part.control.selection_begun = 0;
    open_list(static_cast<WINDOW>(ctl), *w);
}

// Whether the widget is the pop-up's frame or lies inside it.
bool inside_frame(Widget widget, Widget shell)
{
    // Climbs to the ancestor directly below the shell. The shell itself, a NULL widget and a shell
    // nested directly in it all count as outside.
    for (Widget w = widget; w != nullptr; w = XtParent(w)) {
        if (XtParent(w) == shell)
            return !XtIsShell(w);
    }
    return false;
}

// The widget must be realized, since the event carries its window. Root coordinates and the
// modifier state stay zero unless the caller fills them in.
XEvent synthetic_button(Widget widget, int type, int x, int y)
{
    XEvent event{};
    event.xbutton.type = type;
    event.xbutton.display = XtDisplay(widget);
    event.xbutton.window = XtWindow(widget);
    event.xbutton.time = XtLastTimestampProcessed(XtDisplay(widget));
    event.xbutton.x = x;
    event.xbutton.y = y;
    event.xbutton.button = Button1;
    event.xbutton.same_screen = True;
    return event;
}

}  // namespace

namespace zeb {

void ComboArrowArmCB(Widget, XtPointer ctl, XtPointer call_data)
{
    WindowRecord* w = combo_of(ctl, 0x0034C72E);
    if (w == nullptr)
        return;
    w->part.control.drag_mode = 0;
    w->part.control.selection_begun = 0;
    const auto* arm = static_cast<const XmAnyCallbackStruct*>(call_data);
    // Arming from the keyboard starts no timer, as there is no button to hold.
    if (arm == nullptr || arm->event == nullptr || arm->event->type != ButtonPress)
        return;
    // The record keeps one timer id, so the old timer goes before the new id overwrites it.
    remove_timer(*w);
    w->part.control.repeat_timer = XtAppAddTimeOut(zeb_context, kHoldForDrag, ComboTimeout, ctl);
}

void zebxi_arrowbtn_cb(Widget, XtPointer ctl, XtPointer)
{
    WindowRecord* w = combo_of(ctl, 0x0034C733);
    if (w != nullptr)
        open_list(static_cast<WINDOW>(ctl), *w);
}

void ComboListCrossingEH(Widget list, XtPointer ctl, XEvent* event, Boolean*)
{
    WindowRecord* w = combo_of(ctl, 0x0034C738);
    if (w == nullptr || event == nullptr || w->part.control.drag_mode == 0 ||
        (event->xcrossing.state & Button1Mask) == 0)
        return;
    // One drag begins one selection, however often the pointer leaves and comes back.
    if (event->type != EnterNotify || w->part.control.selection_begun != 0)
        return;
    // The drag began on the arrow: the list begins its selection where the pointer enters.
    const int margin = xt::get(list, xt::margin_height) + xt::get(list, xt::highlight_thickness) +
                       xt::get(list, xt::shadow_thickness) + 2;
    const int height = xt::get(list, xt::height);
    // The pointer enters at the edge, where there is no item. With a height of 100 and a margin of
    // 6, y is held to 6..94: an entry at 0 becomes 6, one at 99 becomes 94.
    const int y = std::max(margin, std::min(event->xcrossing.y, height - margin));
    XEvent press = synthetic_button(list, ButtonPress, event->xcrossing.x, y);
    press.xbutton.x_root = event->xcrossing.x_root;
    press.xbutton.y_root = event->xcrossing.y_root;
    press.xbutton.state = event->xcrossing.state;
    XtCallActionProc(list, const_cast<char*>("ListBeginSelect"), &press, nullptr, 0);
    w->part.control.selection_begun = 1;
}

void ComboGrabKeyboardEH(Widget, XtPointer ctl, XEvent* event, Boolean*)
{
    WindowRecord* w = combo_of(ctl, 0x0034C73D);
    if (w == nullptr || event == nullptr || event->type != FocusOut)
        return;
    if (w->part.control.popup_list != nullptr)
        grab_keyboard(w->part.control.popup_list);
}

void zebxi_popup_eh(Widget shell, XtPointer ctl, XEvent* event, Boolean*)
{
    WindowRecord* w = combo_of(ctl, 0x0034C742);
    if (w == nullptr || event == nullptr)
        return;
    Widget pressed = XtWindowToWidget(event->xbutton.display, event->xbutton.window);
    if (event->type == ButtonPress) {
        // A press only notes where it fell; the list stays up until the release.
        w->part.control.press_outside = inside_frame(pressed, shell) ? 0 : 1;
        return;
    }
    if (event->type != ButtonRelease)
        return;
    if (w->part.control.press_outside != 0) {
        zebxi_combo_popdown(static_cast<WINDOW>(ctl));
        return;
    }
    // In click mode the release is left to the list, whose callback zebxi_lbox_cb closes it
    // through choose_item.
    if (w->part.control.drag_mode == 0)
        return;
    if (pressed != nullptr && pressed == w->part.control.arrow_button) {
        // Let go where it was pressed: the list stays open for a choice by click.
        xt::set(w->part.control.popup_list, xt::selection_policy, XmSINGLE_SELECT);
        w->part.control.drag_mode = 0;
        w->part.control.selection_begun = 0;
        return;
    }
    zebxi_combo_popdown(static_cast<WINDOW>(ctl));
}

void zebxi_combo_popdown(WINDOW ctl)
{
    WindowRecord* w = combo_of(ctl, 0x0034C747);
    if (w == nullptr)
        return;
    Widget shell = w->part.control.popup_shell;
    if (shell == nullptr)
        return;
    Display* display = XtDisplay(shell);
    XtPopdown(shell);
    XUngrabPointer(display, CurrentTime);
    if (w->part.control.popup_list != nullptr)
        XtUngrabKeyboard(w->part.control.popup_list, CurrentTime);
    Widget arrow = w->part.control.arrow_button;
    // The button was let go away from the arrow, so the arrow is disarmed by hand or it would stay
    // pressed. This must precede the clearing of drag_mode.
    if (w->part.control.drag_mode != 0 && arrow != nullptr && XtIsRealized(arrow)) {
        XEvent release = synthetic_button(arrow, ButtonRelease, 0, 0);
        XtCallActionProc(arrow, const_cast<char*>("Disarm"), &release, nullptr, 0);
    }
    w->part.control.drag_mode = 0;
    w->part.control.selection_begun = 0;
}

void zebxi_popup_help_cb(Widget, XtPointer ctl, XtPointer call_data)
{
    WindowRecord* w = combo_of(ctl, 0x0034C74C);
    if (w == nullptr)
        return;
    zebxi_combo_popdown(static_cast<WINDOW>(ctl));
    // Closing the list can run other callbacks, so the handle is checked again before w is used.
    if (zebxi_any_is_valid(ctl) == FALSE)
        return;
    Widget rc = w->main_widget;
    if (rc != nullptr && XtHasCallbacks(rc, XmNhelpCallback) == XtCallbackHasSome)
        XtCallCallbacks(rc, XmNhelpCallback, call_data);
}

// The handle must still be valid, as its record is used unchecked. Dropping the timer keeps
// ComboTimeout from running for a control that is gone, and closing an open list gives back its
// grabs.
void zebxi_combo_forget(WINDOW ctl)
{
    WindowRecord& w = *record(ctl);
    remove_timer(w);
    if (popped_up(w.part.control.popup_shell))
        zebxi_combo_popdown(ctl);
}

}  // namespace zeb
