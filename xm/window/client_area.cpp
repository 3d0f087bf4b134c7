// The client area of top-level and child windows: the drawing area the application draws
// in, the label that holds the keyboard focus for it, and its scroll bars.
#include <Mrm/MrmPublic.h>
#include <X11/Intrinsic.h>
#include <Xm/DrawingA.h>
#include <Xm/LabelG.h>
#include <Xm/ScrollBar.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "native/xt/arguments.h"
#include "xm/app/startup.h"
#include "xm/control/callbacks.h"
#include "xm/input/mouse.h"
#include "xm/window/create.h"
#include "zeb/event.h"

namespace {

// Builds a window's drawing area and its focus label, fetches the scroll bars that the window's
// flags ask for, and turns the bars' Motif callbacks into E_HSCROLL and E_VSCROLL events. The main
// widget, the client size and the flags must be in the record before zebxi_create_clientarea runs,
// and the hierarchy must be open if bars are wanted. The new widgets are kept in the record, which
// the scroll callback later uses to tell the bars apart. A bar that is destroyed removes itself
// from there.
constexpr MSG_ID kNotTheWindowsScrollBar = 0x01570001;

void forget_scroll_bar(Widget widget, XtPointer client_data, XtPointer)
{
    // The window may be gone by the time Xt destroys the bar, so the handle is checked before its
    // record is read.
    WINDOW win = static_cast<WINDOW>(client_data);
    if (!zeb::live::contains(win, zeb::live::Kind::window))
        return;
    zeb::WindowPart& part = zeb::record(win)->part.window;
    // Compared first, so that a field that holds another bar by now is left alone.
    if (part.hscroll == widget)
        part.hscroll = nullptr;
    if (part.vscroll == widget)
        part.vscroll = nullptr;
}

// The bar becomes a child of the main widget, not of the drawing area. Mrm returns it unmanaged,
// and it is not managed here.
Widget fetch_scroll_bar(WINDOW win, const char* name)
{
    Widget bar = nullptr;
    MrmType type = 0;
    const Cardinal fetched = MrmFetchWidget(zeb_hier, const_cast<String>(name),
                                            zeb::record(win)->main_widget, &bar, &type);
    if (fetched != MrmSUCCESS)
        return nullptr;
    // Without this callback the record would keep a pointer to a widget that Xt has freed.
    zeb::xt::add_callback(bar, "destroyCallback", forget_scroll_bar, win);
    return bar;
}

// The scroll bars of UID files call back here with the window they belong to.
void register_scroll_names(WINDOW win)
{
    // Mrm keeps registered names for all hierarchies, and a new value replaces the old one. The
    // tag must therefore be registered for this window before its bars are fetched, or they would
    // call back with the window registered last.
    MrmRegisterArg names[] = {
        {const_cast<String>("zeb_scroll_cb"),
         reinterpret_cast<XtPointer>(&zeb::zebxi_win_scroll_cb)},
        {const_cast<String>("zeb_scroll_tag"), win},
    };
    MrmRegisterNames(names, XtNumber(names));
}

struct ScrollReason {
    int reason;
    SCROLL_TYPE what;
};

// A jump to the top or bottom counts as a thumb move, so that the event carries the bar's new
// value.
constexpr ScrollReason kScrollReasons[] = {
    {XmCR_INCREMENT, SCROLL_LINE_DOWN},      {XmCR_DECREMENT, SCROLL_LINE_UP},
    {XmCR_PAGE_INCREMENT, SCROLL_PAGE_DOWN}, {XmCR_PAGE_DECREMENT, SCROLL_PAGE_UP},
    {XmCR_VALUE_CHANGED, SCROLL_THUMB},      {XmCR_TO_TOP, SCROLL_THUMB},
    {XmCR_TO_BOTTOM, SCROLL_THUMB},          {XmCR_DRAG, SCROLL_THUMB_TRACK},
};

// A reason missing from the table gives SCROLL_NONE, and the event is still sent.
SCROLL_TYPE scroll_type(int reason)
{
    for (const ScrollReason& entry : kScrollReasons) {
        if (entry.reason == reason)
            return entry.what;
    }
    return SCROLL_NONE;
}

}  // namespace

namespace zeb {

void zebxi_create_clientarea(WINDOW win)
{
    WindowRecord& w = *record(win);
    const bool child = kind_proper(w) == WK_CHILD;
    xt::Args<7> area_args;
    area_args.set(xt::user_data, win).set(xt::margin_width, 0).set(xt::margin_height, 0);
    // Xt refuses to realize a widget of no size; Motif sizes an empty one itself.
    if (w.client_width > 0)
        area_args.set(xt::width, w.client_width);
    if (w.client_height > 0)
        area_args.set(xt::height, w.client_height);
    // Keeps the drawing area of a child from being resized to fit its contents; other windows keep
    // Motif's default policy.
    if (child)
        area_args.set(xt::resize_policy, XmRESIZE_NONE);
    w.client_widget = XmCreateDrawingArea(w.main_widget, const_cast<String>("client"),
                                          area_args.list(), area_args.count());

    xt::Args<7> label_args;
    if (w.client_width > 0)
        label_args.set(xt::width, w.client_width);
    if (w.client_height > 0)
        label_args.set(xt::height, w.client_height);
    // The label has to accept traversal to hold the focus for the drawing area, and the zero
    // thickness keeps it from drawing a highlight there.
    label_args.set(xt::mapped_when_managed, False)
        .set(xt::traversal_on, True)
        .set(xt::highlight_thickness, 0)
        .set(xt::highlight_on_enter, False);
    w.part.window.focus_label = XmCreateLabelGadget(w.client_widget, const_cast<String>(""),
                                                    label_args.list(), label_args.count());
    XtManageChild(w.part.window.focus_label);

    const long flags = w.head.flags;
    // Once is enough for both bars, since they share the callback and the tag.
    if ((flags & (WIN_FLAG_HSCROLL | WIN_FLAG_VSCROLL)) != 0)
        register_scroll_names(win);
    if ((flags & WIN_FLAG_HSCROLL) != 0) {
        w.part.window.hscroll = fetch_scroll_bar(win, "zeb_horiz_bar");
        ZEB_REQUIRE(w.part.window.hscroll != nullptr, 0x00349448);
    }
    if ((flags & WIN_FLAG_VSCROLL) != 0) {
        w.part.window.vscroll = fetch_scroll_bar(win, "zeb_vertical_bar");
        ZEB_REQUIRE(w.part.window.vscroll != nullptr, 0x0034944D);
    }
    zebxi_set_event_handlers(win);
}

void zebxi_win_scroll_cb(Widget widget, XtPointer tag, XtPointer call_data)
{
    WINDOW win = static_cast<WINDOW>(tag);
    // Liveness is tested first because reading the magic already goes through the record.
    ZEB_REQUIRE(live::contains(win, live::Kind::window) && record(win)->head.magic == WINDOW_MAGIC,
                0x003494CA);
    WindowRecord& w = *record(win);
    ZEB_REQUIRE((kind_proper(w) & (WK_TOPLEVEL | WK_CHILD)) != 0, 0x003494CF);
    EVENT event{};
    // Both bars use this one callback, so the widget alone tells the direction.
    if (widget == w.part.window.hscroll) {
        event.type = E_HSCROLL;
    } else if (widget == w.part.window.vscroll) {
        event.type = E_VSCROLL;
    } else {
        ZEB_REPORT(win, SEV_ERROR, kNotTheWindowsScrollBar);
        return;
    }
    const auto* scroll = static_cast<const XmScrollBarCallbackStruct*>(call_data);
    event.v.scroll.what = scroll_type(scroll->reason);
    // Just the thumb types carry a position: XmCR_DRAG at value 40 becomes SCROLL_THUMB_TRACK with
    // pos 40, while XmCR_INCREMENT becomes SCROLL_LINE_DOWN and leaves pos alone.
    if (event.v.scroll.what == SCROLL_THUMB || event.v.scroll.what == SCROLL_THUMB_TRACK)
        event.v.scroll.pos = static_cast<short>(scroll->value);
    zebxi_send_scrollbar_event(widget, win, &event);
}

}  // namespace zeb
