// Showing and hiding windows, dialogs and controls.
#include <X11/Intrinsic.h>
#include <Xm/Xm.h>

#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "xm/app/startup.h"
#include "xm/window/utilities.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;

bool is_top(const WindowRecord& w)
{
    return w.type == W_TASK || w.type == W_SCREEN;
}

// Whether every window above this one, up to the task or screen window, is shown.
bool ancestors_visible(const WindowRecord& w)
{
    for (WINDOW up = w.head.parent; zeb::zebxi_any_is_valid(up);
         up = zeb::record(up)->head.parent) {
        const WindowRecord& a = *zeb::record(up);
        if (is_top(a))
            return true;
        if (a.visible == 0)
            return false;
    }
    return true;
}

// The window manager counts each top-level window with a menu bar while it is shown.
void count_menu_bar(const WindowRecord& w, bool shown)
{
    if (zeb::kind_proper(w) == WK_TOPLEVEL && w.part.window.menubar != nullptr &&
        (w.visible != 0) != shown)
        zeb::zebx_app_modify_menu_cnt(shown ? 1 : -1);
}

void set_dialog_visible(WINDOW win, WindowRecord& w, bool visible)
{
    Widget main = w.main_widget;
    if (!visible && XtIsManaged(main)) {
        XtUnmanageChild(main);
        zeb::zebx_win_peek_xevent(win, UnmapNotify);
        w.mapped = 0;
    } else if (visible && !XtIsManaged(main)) {
        zeb::zebxi_patch_wm_wait(main, TRUE);
        XtManageChild(main);
        zeb::zebxi_patch_wm_wait(main, FALSE);
        if (ancestors_visible(w)) {
            zeb::zebx_win_peek_xevent(win, MapNotify);
            w.mapped = 1;
        }
    }
    w.visible = visible ? 1 : 0;
}

// The widgets whose X windows show the window: the shell of task and top-level windows;
// the main widget and the widget that carries a control, and a list box's scrolled window.
struct Shown {
    Widget widgets[3];
    int count;
};

Shown shown_widgets(WINDOW win, const WindowRecord& w)
{
    Shown shown{};
    const long kind = zeb::kind_proper(w);
    if (kind == WK_TASK || kind == WK_TOPLEVEL) {
        shown.widgets[shown.count++] = w.outer_widget;
        return shown;
    }
    shown.widgets[shown.count++] = w.main_widget;
    if (kind == WK_CONTROL) {
        if (w.type == WC_LBOX && w.main_widget != nullptr)
            shown.widgets[shown.count++] = XtParent(w.main_widget);
        Widget top = zeb::zebxi_ctl_get_top_widget(win);
        if (top != nullptr && top != w.main_widget && top != shown.widgets[shown.count - 1])
            shown.widgets[shown.count++] = top;
    }
    return shown;
}

void map_all(const Shown& shown, bool map)
{
    for (int i = 0; i < shown.count; ++i) {
        Widget widget = shown.widgets[i];
        if (widget == nullptr || !XtIsRealized(widget))
            continue;
        if (map)
            XtMapWidget(widget);
        else
            XtUnmapWidget(widget);
    }
}

// A control in a dialog takes part in keyboard traversal only while it is shown.
void follow_traversal(const WindowRecord& ctl, bool visible)
{
    if (!zeb::zebxi_any_is_valid(ctl.head.parent) ||
        zeb::kind_proper(*zeb::record(ctl.head.parent)) != WK_DIALOG)
        return;
    zeb::xt::set(ctl.main_widget, zeb::xt::traversal_on, visible ? True : False);
    if (ctl.type == WC_EDIT)
        zeb::xt::set(ctl.main_widget, zeb::xt::editable, visible ? True : False);
}

void map_when_managed(Widget widget)
{
    if (widget != nullptr)
        zeb::xt::set(widget, zeb::xt::mapped_when_managed, True);
}

// A control created hidden is mapped again whenever it is managed from now on.
void keep_control_mapped(const WindowRecord& ctl)
{
    switch (ctl.type) {
        case WC_HSCROLL:
        case WC_VSCROLL:
        case WC_EDIT:
        case WC_LISTBUTTON:
        case WC_LISTEDIT:
            map_when_managed(ctl.main_widget);
            break;
        case WC_PUSHBUTTON:
        case WC_RADIOBUTTON:
        case WC_CHECKBOX:
            map_when_managed(XtParent(ctl.main_widget));
            break;
        case WC_LBOX:
            map_when_managed(XtParent(XtParent(ctl.main_widget)));
            map_when_managed(ctl.main_widget);
            break;
        default:
            break;
    }
}

void hide(WINDOW win, WindowRecord& w, const Shown& shown)
{
    map_all(shown, false);
    const bool task = zeb::kind_proper(w) == WK_TASK;
    if (task) {
        w.mapped = 0;
        return;
    }
    if (w.mapped != 0 && w.visible != 0) {
        zeb::zebx_win_peek_xevent(win, UnmapNotify);
        w.mapped = 0;
    }
}

void show(WINDOW win, WindowRecord& w, const Shown& shown)
{
    map_all(shown, true);
    const long kind = zeb::kind_proper(w);
    if (kind == WK_TASK) {
        w.mapped = 1;
        return;
    }
    if (w.visible == 0 && w.mapped == 0 && ancestors_visible(w)) {
        zeb::zebx_win_peek_xevent(win, MapNotify);
        w.mapped = 1;
    }
    if (kind == WK_CONTROL)
        keep_control_mapped(w);
}

}  // namespace

extern "C" {

ZEB_API void zebk_vobj_set_visible(WINDOW win, BOOLEAN visible)
{
    if (!zeb::zebxi_any_is_valid(win))
        return;
    WindowRecord& w = *zeb::record(win);
    const bool on = visible != FALSE;
    w.last_structure_event = 0;
    const long kind = zeb::kind_proper(w);
    if (kind == WK_DIALOG) {
        set_dialog_visible(win, w, on);
        return;
    }
    if (kind == WK_CONTROL)
        follow_traversal(w, on);
    const Shown shown = shown_widgets(win, w);
    if (on)
        show(win, w, shown);
    else
        hide(win, w, shown);
    count_menu_bar(w, on);
    w.visible = on ? 1 : 0;
}

}  // extern "C"
