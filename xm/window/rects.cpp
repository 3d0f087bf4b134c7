// The client and outer rectangles of windows, dialogs and controls, and the widget that
// carries a control's position.
#include <X11/Intrinsic.h>
#include <X11/Xlib.h>
#include <Xm/Form.h>
#include <Xm/Xm.h>

#include "core/error/report.h"
#include "native/pixmap/pixmap.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "print/driver.h"
#include "xm/app/startup.h"
#include "xm/window/utilities.h"
#include "zeb/attr.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;

// A default push button's form carries the default ring on every side.
constexpr short kDefaultRing = 6;

// Position and size as Xt keeps them; client_rect and outer_rect turn such values into the edges
// of a RECT.
struct Box {
    short x;
    short y;
    short width;
    short height;
};

Box widget_box(Widget widget)
{
    return {zeb::xt::get(widget, zeb::xt::x), zeb::xt::get(widget, zeb::xt::y),
            static_cast<short>(zeb::xt::get(widget, zeb::xt::width)),
            static_cast<short>(zeb::xt::get(widget, zeb::xt::height))};
}

short widget_height(Widget widget)
{
    return widget != nullptr ? static_cast<short>(zeb::xt::get(widget, zeb::xt::height)) : 0;
}

bool is_combo(const WindowRecord& w)
{
    return zeb::kind_proper(w) == WK_CONTROL && (w.type == WC_LISTBUTTON || w.type == WC_LISTEDIT);
}

// The pop-up list of a drop-down list or combo box counts as part of it.
short popup_height(const WindowRecord& w)
{
    Widget list = w.part.control.popup_list;
    return is_combo(w) && list != nullptr ? widget_height(XtParent(list)) : 0;
}

// The toolkit remembers the sizes of its pixmaps.
void pixmap_rect(const WindowRecord& w, RECT& rect)
{
    int width = 0;
    int height = 0;
    rect = {};
    // RECT lists top, left, bottom, right, so height comes before width: a pixmap 40 wide and 20
    // high gives {0, 0, 20, 40}. An unknown or missing pixmap leaves the rectangle empty.
    if (w.pixmap != 0 && zeb::drawable_size(w.pixmap, width, height))
        rect = {0, 0, static_cast<short>(height), static_cast<short>(width)};
}

// The result starts at 0, 0, so bottom and right are the height and width; print windows get
// theirs from the driver. A window without a client widget yields an empty rectangle.
void client_rect(const WindowRecord& w, RECT& rect)
{
    const long kind = zeb::kind_proper(w);
    if (kind == WK_PRINT) {
        zeb::zebvi_pr_get_client_rect(w.part.print, &rect);
        return;
    }
    if (kind == WK_PIXMAP) {
        pixmap_rect(w, rect);
        return;
    }
    rect = {};
    if (kind == WK_SCREEN || kind == WK_TASK) {
        rect.bottom = static_cast<short>(zebk_vobj_get_attr(nullptr, ATTR_SCREEN_HEIGHT));
        rect.right = static_cast<short>(zebk_vobj_get_attr(nullptr, ATTR_SCREEN_WIDTH));
        return;
    }
    Widget client = w.client_widget;
    // A list box is measured two levels above its list widget, the same widget that
    // measured_widget picks for the outer rectangle.
    if (kind == WK_CONTROL && w.type == WC_LBOX && client != nullptr)
        client = XtParent(XtParent(client));
    if (client == nullptr)
        return;
    // A combo box with a field 25 high and a pop-up list 100 high reports 125.
    rect.bottom = static_cast<short>(widget_height(client) + popup_height(w));
    rect.right = static_cast<short>(zeb::xt::get(client, zeb::xt::width));
}

// The widget whose geometry the outer rectangle is.
Widget measured_widget(const WindowRecord& w)
{
    switch (zeb::kind_proper(w)) {
        case WK_TOPLEVEL:
            return w.outer_widget;
        case WK_DIALOG:
            // A managed dialog is measured by its outer widget, which lets a shell's window
            // manager frame count. One that is not managed has only its own widget's geometry to
            // go by.
            return w.main_widget != nullptr && XtIsManaged(w.main_widget) ? w.outer_widget
                                                                          : w.main_widget;
        case WK_CONTROL:
            switch (w.type) {
                case WC_PUSHBUTTON:
                case WC_RADIOBUTTON:
                case WC_CHECKBOX:
                case WC_TEXT:
                case WC_ICON:
                    // These controls sit inside a parent widget, and that parent's geometry is the
                    // one reported.
                    return XtParent(w.main_widget);
                case WC_LBOX:
                    return XtParent(XtParent(w.main_widget));
                default:
                    return w.main_widget;
            }
        default:
            return w.main_widget;
    }
}

void outer_rect(const WindowRecord& w, RECT& rect)
{
    const long kind = zeb::kind_proper(w);
    if (kind == WK_PRINT || kind == WK_PIXMAP || kind == WK_SCREEN || kind == WK_TASK) {
        client_rect(w, rect);
        return;
    }
    rect = {};
    Widget widget = measured_widget(w);
    if (widget == nullptr)
        return;
    Box box{};
    // Only shells need the search for a window manager frame; other widgets report their geometry
    // within their parent.
    if (XtIsShell(widget))
        zeb::zebx_shell_get_outer_rect(widget, &box.x, &box.y, &box.width, &box.height);
    else
        box = widget_box(widget);
    // The ring is not counted as part of the button: a form at 10, 10 of 100 by 40 is reported as
    // 88 by 28 at 16, 16.
    if (kind == WK_CONTROL && w.type == WC_PUSHBUTTON &&
        zeb::xt::get(w.main_widget, zeb::xt::show_as_default) != 0) {
        box.x = static_cast<short>(box.x + kDefaultRing);
        box.y = static_cast<short>(box.y + kDefaultRing);
        box.width = static_cast<short>(box.width - 2 * kDefaultRing);
        box.height = static_cast<short>(box.height - 2 * kDefaultRing);
    }
    box.height = static_cast<short>(box.height + popup_height(w));
    const short border =
        kind == WK_CHILD ? static_cast<short>(zeb::xt::get(widget, zeb::xt::border_width)) : 0;
    // A child at x 50, 200 wide with a border of 1, runs from 49 to 251.
    rect = {static_cast<short>(box.y - border), static_cast<short>(box.x - border),
            static_cast<short>(box.y + border + box.height),
            static_cast<short>(box.x + border + box.width)};
}

}  // namespace

namespace zeb {

// Returns FALSE and leaves the outputs alone when the widget is not a shell. Otherwise it returns
// TRUE, even if the frame could not be queried, and the outputs then hold the shell's own
// geometry, stored before the server is asked.
BOOLEAN zebx_shell_get_outer_rect(WidgetRef shell, short* x, short* y, short* width, short* height)
{
    if (shell == nullptr || !XtIsShell(shell))
        return FALSE;
    const Box own = widget_box(shell);
    *x = own.x;
    *y = own.y;
    *width = own.width;
    *height = own.height;
    if (!XtIsRealized(shell))
        return TRUE;

    // The window manager's frame is the shell's ancestor just below the root.
    Display* display = XtDisplay(shell);
    // Climbs from the shell's window until the parent is the root. If window 5 lies in 4 and 4
    // lies in the root, the loop stops with 4 as the frame; without a frame it stops at the shell
    // itself.
    Window frame = XtWindow(shell);
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, frame, &root, &parent, &children, &count) == 0)
            return TRUE;
        // Xlib allocates the child list on every query, so it is freed in each round, before the
        // loop can end.
        if (children != nullptr)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        frame = parent;
    }
    Window root = 0;
    int fx = 0;
    int fy = 0;
    unsigned int fw = 0;
    unsigned int fh = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (XGetGeometry(display, frame, &root, &fx, &fy, &fw, &fh, &border, &depth) != 0) {
        *x = static_cast<short>(fx);
        *y = static_cast<short>(fy);
        *width = static_cast<short>(fw);
        *height = static_cast<short>(fh);
    }
    return TRUE;
}

// Finds the widget that move_control unmanages, places and manages again, so that a control moves
// together with its wrapper.
WidgetRef zebxi_ctl_get_top_widget(WINDOW ctl)
{
    const WindowRecord& w = *record(ctl);
    Widget top = w.main_widget;
    if (top == nullptr)
        return nullptr;
    // The list's scrolled window has to move, not the list inside it.
    if (w.type == WC_LBOX && (w.head.kind & WK_TEXTEDIT) == 0)
        top = XtParent(top);
    // A form with a single child is taken as the control's own wrapper. With two or more children
    // it holds other widgets as well, and moving it would move them too.
    Widget parent = XtParent(top);
    if (parent != nullptr && XmIsForm(parent) && xt::get(parent, xt::num_children) < 2)
        return parent;
    return top;
}

}  // namespace zeb

extern "C" {

ZEB_API void zebk_vobj_get_client_rect(WINDOW win, RECT* rect)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(win), 0x0034965A);
    ZEB_REQUIRE(rect != nullptr, 0x00349664);
    client_rect(*zeb::record(win), *rect);
}

ZEB_API void zebk_vobj_get_outer_rect(WINDOW win, RECT* rect)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(win), 0x00349669);
    ZEB_REQUIRE(rect != nullptr, 0x00349673);
    outer_rect(*zeb::record(win), *rect);
}

}  // extern "C"
