// Moving and sizing windows, dialogs and controls to a rectangle.
#include <cctype>
#include <cstring>

#include <X11/Intrinsic.h>
#include <Xm/Text.h>
#include <Xm/Xm.h>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "native/html/html.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "xm/app/startup.h"
#include "xm/control/create.h"
#include "xm/window/utilities.h"
#include "zeb/app.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;

// doesPlaceWinFlag: bit 0 once the server's vendor was examined, bit 1 when the window
// manager puts the frame, not the client, where a window is asked to go.
constexpr int kPlacementKnown = 0x1;
constexpr int kPlacesFrame = 0x2;
// A vendor string is cut to 303 characters plus its terminator, so only names within that length
// are matched.
constexpr std::size_t kVendorBuffer = 304;
// Servers whose window managers place the client.
constexpr const char* kClientPlacingVendors[] = {"silicon graphics", "decwindows",
                                                 "network computing devices"};

// The flag starts with no bits set. The first visible window moved under Motif's window manager
// has it filled in by zebxi_getPlacementInfo, and later moves in the same module context reuse it.
struct Placement {
    int doesPlaceWinFlag;
};

constinit zeb::ModuleContext<Placement> placement;

// The part of a drop-down list or combo box beside its text field.
constexpr short kArrowWidth = 23;

struct Target {
    short x;
    short y;
    short width;
    short height;
};

// Turns edges into a corner and a size: left 10, top 20, right 110, bottom 70 become x 10, y 20,
// width 100, height 50.
Target target_of(const RECT& r)
{
    return {r.left, r.top, static_cast<short>(r.right - r.left),
            static_cast<short>(r.bottom - r.top)};
}

// Hidden windows, and displays without Motif's window manager, answer false before the vendor is
// looked at, so the known bit may stay clear after a call.
bool frame_is_placed(const WindowRecord& w)
{
    if (XmIsMotifWMRunning(w.outer_widget) == False || w.visible == 0)
        return false;
    if ((placement->doesPlaceWinFlag & kPlacementKnown) == 0)
        zeb::zebxi_getPlacementInfo(w.outer_widget);
    return (placement->doesPlaceWinFlag & kPlacesFrame) != 0;
}

// Where the window manager puts the frame, the client lands inside it: move by the frame.
void correct_for_frame(WINDOW win, const WindowRecord& w, short& x, short& y)
{
    if (!frame_is_placed(w))
        return;
    // The caller may just have resized the shell. The events that follow are handled first, so
    // that the frame and the shell's own position are read after the change.
    zebk_app_process_pending_events();
    RECT outer{};
    zebk_vobj_get_outer_rect(win, &outer);
    // With the frame's left edge at 95 and the shell's x at 100, the difference is -5: a requested
    // x of 200 becomes 195, and the client inside the frame lands at 200.
    x = static_cast<short>(x + outer.left - zeb::xt::get(w.outer_widget, zeb::xt::x));
    y = static_cast<short>(y + outer.top - zeb::xt::get(w.outer_widget, zeb::xt::y));
}

// The target describes the client area, while only the shell can be placed. The shell is sized
// once, measured again, and then gets its corrected size together with its position.
void move_top_level(WINDOW win, WindowRecord& w, const Target& t)
{
    Widget shell = w.outer_widget;
    Widget client = w.client_widget;
    const auto width_of = [](Widget widget) { return zeb::xt::get(widget, zeb::xt::width); };
    const auto height_of = [](Widget widget) { return zeb::xt::get(widget, zeb::xt::height); };

    zeb::xt::Args<> size;
    // What the shell has beyond its client is kept: with a shell 300 high, a client 270 high and a
    // wanted height of 400, the shell is asked for 430.
    size.set(zeb::xt::width, static_cast<Dimension>(t.width + (width_of(shell) - width_of(client))))
        .set(zeb::xt::height,
             static_cast<Dimension>(t.height + (height_of(shell) - height_of(client))));
    XtSetValues(shell, size.list(), size.count());
    // A menu bar may wrap at the new width: correct by what the client still lacks.
    const int shell_width = width_of(shell) + (t.width - width_of(client));
    // If the menu bar then grows from 30 to 60, the client has 370 of the 430. The missing 30 is
    // added and the shell becomes 460 high.
    const int shell_height = height_of(shell) + (t.height - height_of(client));

    // The client's offset is taken off, so that the client's corner, not the shell's, arrives at
    // the target.
    short x = static_cast<short>(t.x - zeb::xt::get(client, zeb::xt::x));
    short y = static_cast<short>(t.y - zeb::xt::get(client, zeb::xt::y));
    correct_for_frame(win, w, x, y);
    zeb::xt::Args<> args;
    args.set(zeb::xt::x, x)
        .set(zeb::xt::y, y)
        .set(zeb::xt::width, static_cast<Dimension>(shell_width))
        .set(zeb::xt::height, static_cast<Dimension>(shell_height));
    XtSetValues(shell, args.list(), args.count());
}

// A scroll bar the window lacks counts as 0, so move_child can add both bars without testing for
// them.
short bar_extent(Widget bar, bool width)
{
    if (bar == nullptr)
        return 0;
    return static_cast<short>(width ? zeb::xt::get(bar, zeb::xt::width)
                                    : zeb::xt::get(bar, zeb::xt::height));
}

// Asks the parent's geometry manager instead of setting the resources. The answer is not looked
// at: when the parent refuses or offers a compromise, the widget keeps its old geometry. For an
// unmanaged widget Xt applies the request without asking the parent, which move_child relies on.
void request_geometry(Widget widget, const Target& t)
{
    XtWidgetGeometry request{};
    request.request_mode = CWX | CWY | CWWidth | CWHeight;
    request.x = t.x;
    request.y = t.y;
    request.width = static_cast<Dimension>(t.width);
    request.height = static_cast<Dimension>(t.height);
    XtWidgetGeometry reply{};
    XtMakeGeometryRequest(widget, &request, &reply);
}

bool fits_in_parent(const WindowRecord& w, const Target& t)
{
    // Anything left of or above the parent's origin is outside, whatever the parent's size.
    if (t.x < 0 || t.y < 0)
        return false;
    const WindowRecord* parent = zeb::record(w.head.parent);
    // The handle is checked before the parent record is read, so this order must stay. Without a
    // parent area to compare with, the child counts as fitting.
    if (!zeb::zebxi_any_is_valid(w.head.parent) || parent->client_widget == nullptr)
        return true;
    // Touching the far edge still fits: x 60 with width 40 is inside a parent 100 wide.
    return t.x + t.width <= zeb::xt::get(parent->client_widget, zeb::xt::width) &&
           t.y + t.height <= zeb::xt::get(parent->client_widget, zeb::xt::height);
}

// The target is the client area. The scrolled widget around it is placed first, grown by the
// scroll bars and moved back by the client's offset and border, then the client gets its exact
// size.
void move_child(WindowRecord& w, const Target& t)
{
    Widget scrolled = w.main_widget;
    const short border = w.type == W_PLAIN && (w.head.kind & WK_TEXTEDIT) == 0 ? 1 : 0;
    // For a target x of 50, a client offset of 0 and a border of 1, the frame starts at 49. A
    // width of 200 beside a vertical bar 15 wide makes the frame 215 wide.
    const Target frame{static_cast<short>(t.x - zeb::xt::get(w.client_widget, zeb::xt::x) - border),
                       static_cast<short>(t.y - zeb::xt::get(w.client_widget, zeb::xt::y) - border),
                       static_cast<short>(t.width + bar_extent(w.part.window.vscroll, true)),
                       static_cast<short>(t.height + bar_extent(w.part.window.hscroll, false))};
    // The parent's drawing area refuses to let a child reach out of it; an unmanaged
    // widget takes any geometry.
    const bool outside = !fits_in_parent(w, frame);
    if (outside)
        XtUnmanageChild(scrolled);
    request_geometry(scrolled, frame);
    // This has to come before the widget is managed again, or managing it would map a window that
    // should stay hidden.
    if (w.visible == 0)
        zeb::xt::set(scrolled, zeb::xt::mapped_when_managed, False);
    if (outside)
        XtManageChild(scrolled);
    zeb::xt::Args<> size;
    size.set(zeb::xt::height, static_cast<Dimension>(t.height))
        .set(zeb::xt::width, static_cast<Dimension>(t.width));
    XtSetValues(w.client_widget, size.list(), size.count());
}

void move_dialog(WINDOW win, WindowRecord& w, const Target& t)
{
    // With default positioning on, Motif centres the dialog over its parent when it is managed and
    // the position asked for here would be lost.
    zeb::xt::set(w.main_widget, zeb::xt::default_position, False);
    // The frame correction changes x and y, so it works on a copy; width and height pass through
    // unchanged.
    Target where = t;
    correct_for_frame(win, w, where.x, where.y);
    request_geometry(w.main_widget, where);
}

// Sizes the widgets inside a control; its position is left to move_control. For the list types the
// redraw covers are destroyed before the list is resized.
void size_control(WINDOW ctl, WindowRecord& w, const Target& t)
{
    switch (w.type) {
        case WC_LBOX:
            zeb::zebxi_list_move(ctl);
            zeb::zebxi_config_xmlist(w.main_widget, t.height, t.width);
            break;
        case WC_LISTBUTTON:
        case WC_LISTEDIT:
            zeb::zebxi_list_move(ctl);
            // The pop-up list takes the full width, while the field and arrow share it: a width of
            // 123 puts the arrow at x 100 beside a field 100 wide. The list call takes height
            // before width, the group box call below the reverse.
            if (w.part.control.popup_list != nullptr)
                zeb::zebxi_config_xmlist(w.part.control.popup_list, t.height, t.width);
            if (w.part.control.arrow_button != nullptr)
                zeb::xt::set(w.part.control.arrow_button, zeb::xt::x,
                             static_cast<Position>(t.width - kArrowWidth));
            if (w.part.control.text_field != nullptr)
                zeb::xt::set(w.part.control.text_field, zeb::xt::width,
                             static_cast<Dimension>(t.width - kArrowWidth));
            break;
        case WC_GROUPBOX:
            zeb::zebxi_config_grpbox(ctl, t.width, t.height);
            break;
        default: {
            zeb::xt::Args<> size;
            size.set(zeb::xt::width, static_cast<Dimension>(t.width))
                .set(zeb::xt::height, static_cast<Dimension>(t.height));
            XtSetValues(w.main_widget, size.list(), size.count());
            break;
        }
    }
}

// Motif repaints some controls properly only after a change that touches their layout.
void refresh_control(WINDOW ctl, const WindowRecord& w)
{
    switch (w.type) {
        case WC_PUSHBUTTON:
        case WC_RADIOBUTTON:
        case WC_CHECKBOX: {
            // Setting a resource to the value it already has changes nothing, so the alignment
            // goes to a different value and back. Centred text passes through the left alignment,
            // other text through the centred one.
            const unsigned char alignment = zeb::xt::get(w.main_widget, zeb::xt::alignment);
            const auto other = static_cast<unsigned char>(
                alignment == XmALIGNMENT_CENTER ? XmALIGNMENT_BEGINNING : XmALIGNMENT_CENTER);
            zeb::xt::set(w.main_widget, zeb::xt::alignment, other);
            zeb::xt::set(w.main_widget, zeb::xt::alignment, alignment);
            break;
        }
        case WC_HSCROLL:
        case WC_VSCROLL:
            // The arrows end up shown whatever the setting was before.
            zeb::xt::set(w.main_widget, zeb::xt::show_arrows, False);
            zeb::xt::set(w.main_widget, zeb::xt::show_arrows, True);
            break;
        case WC_LISTBUTTON:
        case WC_LISTEDIT:
            if (w.part.control.text_field != nullptr) {
                // Puts the cursor and the first visible character back at the start of the field,
                // so the text shows from its beginning at the new width.
                XmTextSetInsertionPosition(w.part.control.text_field, 0);
                XmTextSetTopCharacter(w.part.control.text_field, 0);
            }
            break;
        case WC_HTML:
            zeb::zebxi_html_redisplay(ctl);
            break;
        default:
            break;
    }
}

void move_control(WINDOW ctl, WindowRecord& w, const Target& t)
{
    // These fields follow the size asked for, not the one the widgets end up with.
    w.part.control.created_width = t.width;
    w.part.control.created_height = t.height;
    Widget top = zeb::zebxi_ctl_get_top_widget(ctl);
    // The control is unmanaged while its parts change, so the parent deals with the finished size
    // and position once, when it is managed again.
    XtUnmanageChild(top);
    size_control(ctl, w, t);
    zeb::xt::Args<> position;
    position.set(zeb::xt::x, t.x).set(zeb::xt::y, t.y);
    if (w.visible == 0)
        position.set(zeb::xt::mapped_when_managed, False);
    XtSetValues(top, position.list(), position.count());
    XtManageChild(top);

    // Xt calls above can run other code, so the handle must still name a control before the record
    // is used for the refresh.
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(ctl), 0x003495E2);
    ZEB_REQUIRE(zeb::kind_proper(*zeb::record(ctl)) == WK_CONTROL, 0x003495E7);
    refresh_control(ctl, w);
}

// The task window is accepted here although zebk_vobj_move does nothing for it; this way moving it
// is not reported as an error.
bool movable_kind(long kind)
{
    return kind == WK_TASK || kind == WK_TOPLEVEL || kind == WK_CHILD || kind == WK_DIALOG ||
           kind == WK_CONTROL;
}

// The cover frames of suspended redraws are kept in the user data of these widgets.
void destroy_cover(Widget widget)
{
    if (widget == nullptr)
        return;
    auto* cover = static_cast<Widget>(zeb::xt::get(widget, zeb::xt::user_data));
    if (cover == nullptr)
        return;
    XtDestroyWidget(cover);
    // The pointer is cleared so that a later call finds no cover and does not destroy the same
    // widget twice.
    zeb::xt::set(widget, zeb::xt::user_data, nullptr);
}

}  // namespace

namespace zeb {

// Without a vendor string only the known bit is set, which means the client is placed. Otherwise
// frame placement is assumed unless one of the listed names occurs anywhere in the string, in
// upper or lower case.
void zebxi_getPlacementInfo(WidgetRef shell)
{
    const char* vendor = shell != nullptr ? ServerVendor(XtDisplay(shell)) : nullptr;
    int value = kPlacementKnown;
    if (vendor != nullptr) {
        char lower[kVendorBuffer];
        std::size_t n = 0;
        for (; vendor[n] != '\0' && n + 1 < kVendorBuffer; ++n)
            lower[n] = static_cast<char>(std::tolower(static_cast<unsigned char>(vendor[n])));
        lower[n] = '\0';
        value = kPlacementKnown | kPlacesFrame;
        for (const char* name : kClientPlacingVendors) {
            if (std::strstr(lower, name) != nullptr)
                value = kPlacementKnown;
        }
    }
    // Bits are only added here, so a placement flag once set is not taken back by a later call.
    placement->doesPlaceWinFlag |= value;
}

void zebxi_list_move(WINDOW ctl)
{
    const WindowRecord& w = *record(ctl);
    Widget list = w.type == WC_LBOX ? w.main_widget : w.part.control.popup_list;
    if (list == nullptr)
        return;
    // The list's parent is its scrolled window. Covers can hang on that window and on both of its
    // scroll bars, so all three are cleared.
    Widget scrolled = XtParent(list);
    destroy_cover(scrolled);
    destroy_cover(xt::get(scrolled, xt::horizontal_scroll_bar));
    destroy_cover(xt::get(scrolled, xt::vertical_scroll_bar));
}

}  // namespace zeb

extern "C" {

ZEB_API void zebk_vobj_move(WINDOW win, const RECT* rect)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(win), 0x003495CE);
    WindowRecord& w = *zeb::record(win);
    ZEB_REQUIRE(movable_kind(zeb::kind_proper(w)), 0x003495D0);
    ZEB_REQUIRE(rect != nullptr, 0x003495D3);
    // An empty rectangle is reported; when the report returns, the move goes on as asked.
    if (rect->top >= rect->bottom || rect->left >= rect->right)
        ZEB_REPORT(nullptr, SEV_FATAL, 0x003495D8);
    // The report can run code that destroys the window, so the handle is checked again before the
    // record is used.
    if (!zeb::zebxi_any_is_valid(win))
        return;
    const Target target = target_of(*rect);
    switch (zeb::kind_proper(w)) {
        case WK_TASK:
            break;
        case WK_TOPLEVEL:
            move_top_level(win, w, target);
            break;
        case WK_CHILD:
            move_child(w, target);
            break;
        case WK_DIALOG:
            move_dialog(win, w, target);
            break;
        case WK_CONTROL:
            move_control(win, w, target);
            break;
        default:
            ZEB_REPORT(nullptr, SEV_FATAL, 0x003495DD);
            break;
    }
}

}  // extern "C"
