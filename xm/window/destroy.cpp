// Destroying a window with everything it owns: its dialogs, child windows and controls
// first, then E_DESTROY to the window itself, then its timers and pixmaps, its resources and
// its widgets. Destroying the task window ends the process.
#include "xm/window/destroy.h"

#include <X11/Intrinsic.h>
#include <X11/Xutil.h>
#include <Xm/Xm.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "native/event/queue.h"
#include "native/pixmap/pixmap.h"
#include "native/timer/timer.h"
#include "native/window/helpers.h"
#include "print/driver.h"
#include "xm/app/startup.h"
#include "xm/control/combo.h"
#include "xm/input/mouse.h"
#include "xm/window/create.h"
#include "xm/window/task_window.h"
#include "xm/window/teardown.h"
#include "xm/window/utilities.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/palette.h"
#include "zeb/registry.h"
#include "zeb/win.h"

namespace zeb {
namespace {

constexpr MSG_ID kInvalidWindow = 0x01220002;
constexpr MSG_ID kWrongWindowKind = 0x01230001;

constexpr long kDestroyableKinds =
    WK_TASK | WK_TOPLEVEL | WK_CHILD | WK_PRINT | WK_DIALOG | WK_CONTROL | WK_PIXMAP;

// The windows whose destruction is under way, innermost first. A window on this stack is
// left alone by a destruction started from inside its own: from its children's E_DESTROY
// handlers, or from its own before the being-destroyed flag is set.
struct InProgress {
    const WindowRecord* w;
    const InProgress* outer;
};

const InProgress* in_progress = nullptr;

class InProgressMark {
public:
    explicit InProgressMark(const WindowRecord* w) : node_{w, in_progress} { in_progress = &node_; }
    ~InProgressMark() { in_progress = node_.outer; }
    InProgressMark(const InProgressMark&) = delete;
    InProgressMark& operator=(const InProgressMark&) = delete;

private:
    InProgress node_;
};

bool marked(const WindowRecord* w)
{
    for (const InProgress* p = in_progress; p != nullptr; p = p->outer) {
        if (p->w == w)
            return true;
    }
    return false;
}

bool is_text_edit(const WindowRecord& w)
{
    return (w.head.kind & WK_TEXTEDIT) != 0;
}

// A window that a loop over owned windows may still destroy.
bool destroyable(const WindowRecord* w)
{
    return w->head.magic == WINDOW_MAGIC && w->being_destroyed == 0 && !marked(w);
}

// Destroys, one after another, the members of a list that the predicate picks. The list is
// searched again from its head every time: any destruction may take others of its members
// with it. Members already destroyed have left the list or are marked, so each pass finds a
// new one and the first ones are found at once. No record is freed before the outermost
// destruction ends, so the one just destroyed can still be asked whether it went.
template <typename Pick>
void destroy_each(WindowRecord* const& head, Pick pick)
{
    for (;;) {
        WindowRecord* found = head;
        while (found != nullptr && !(destroyable(found) && pick(*found)))
            found = found->next;
        if (found == nullptr)
            return;
        zebk_vobj_destroy(handle(found));
        if (destroyable(found))
            return;  // refused: it would be found again and again
    }
}

bool any(const WindowRecord&)
{
    return true;
}

// The dialogs and child windows whose parent the window is, and its controls. A dialog from
// the application's resources keeps its controls for reuse.
void destroy_owned_by(WindowRecord& w, bool with_controls)
{
    const WINDOW self = handle(&w);
    auto owned = [self](const WindowRecord& other) { return other.head.parent == self; };
    destroy_each(xm_list_dialog, owned);
    destroy_each(w.child_list, owned);
    if (with_controls)
        destroy_each(w.control_list, any);
}

void destroy_dependants(WindowRecord& w)
{
    switch (kind_proper(w)) {
        case WK_TASK:
            destroy_each(xm_list_topwin, any);
            destroy_each(xm_list_dialog, any);
            break;
        case WK_TOPLEVEL:
        case WK_CHILD:
            destroy_owned_by(w, true);
            break;
        case WK_DIALOG:
            destroy_owned_by(w, w.part.dialog.resource_mark == 0);
            break;
        default:
            break;
    }
}

void release_palette(WindowRecord& w)
{
    auto* side = static_cast<SideBlock*>(w.side_block);
    if (side != nullptr && side->palette != nullptr)
        zebv_palet_set_referenced(side->palette, FALSE);
    zebv_mem_free(w.side_block);
    w.side_block = nullptr;
}

// The pairs of the window's or control's own colours belong to its record.
void release_colors(WindowRecord& w)
{
    zebv_mem_free(w.colors.pairs);
    w.colors.pairs = nullptr;
    w.colors.present = 0;
    w.colors.count = 0;
    w.colors.capacity = 0;
}

void destroy_fonts(WindowRecord& w)
{
    zebv_font_destroy(w.window_font);
    zebv_font_destroy(w.menu_or_child_font);
    zebv_font_destroy(w.control_font);
    w.window_font = nullptr;
    w.menu_or_child_font = nullptr;
    w.control_font = nullptr;
}

void destroy_regions(WindowRecord& w)
{
    if (w.expose_clip != nullptr)
        XDestroyRegion(w.expose_clip);
    if (w.user_clip != nullptr)
        XDestroyRegion(w.user_clip);
    w.expose_clip = nullptr;
    w.user_clip = nullptr;
}

void destroy_print_window(WindowRecord& w)
{
    // A print window whose document never opened has nothing to end.
    if (w.part.print != nullptr)
        zebvi_pr_close_print_window(w.part.print);
    w.part.print = nullptr;
    zebv_mem_free(w.side_block);
    w.side_block = nullptr;
    w.head.magic = 0;
    live::remove(&w);
    free_record_later(&w);
}

// Windows may be made inside a pixmap; they go before it, as a window's children do.
void destroy_pixmap_window(WindowRecord& w)
{
    const WINDOW self = handle(&w);
    destroy_owned_by(w, true);
    zebki_win_destroy_timers(self);
    release_palette(w);
    zebki_pmap_destroy(self);
    zebxi_unlink_window(self);
}

void destroy_control(WindowRecord& w)
{
    zebv_font_destroy(w.control_font);
    w.control_font = nullptr;
    // Controls get a side block like every window.
    release_palette(w);
    release_colors(w);
    if (w.part.control.font_list != nullptr)
        XmFontListFree(static_cast<XmFontList>(w.part.control.font_list));
    w.part.control.font_list = nullptr;
    const WINDOW self = handle(&w);
    Widget top = zebxi_ctl_get_top_widget(self);
    Widget popup = nullptr;
    if (!is_text_edit(w) && (w.type == WC_LISTBUTTON || w.type == WC_LISTEDIT)) {
        zebxi_combo_forget(self);
        popup = w.part.control.popup_shell;
    }
    zebxi_unlink_window(self);
    destroy_widget_later(popup);
    destroy_widget_later(top);
}

// Takes a top-level window, child window or dialog out of its list. Answers the widget that
// goes with it, NULL when its widgets stay (a dialog kept for reuse or still in its modal
// loop).
Widget leave_list(WindowRecord& w)
{
    const WINDOW self = handle(&w);
    switch (kind_proper(w)) {
        case WK_TOPLEVEL: {
            if (w.part.window.menubar != nullptr && w.visible != 0)
                zebx_app_modify_menu_cnt(-1);
            Widget shell = w.outer_widget;
            zebxi_unlink_window(self);
            destroy_regions(w);
            w.part.window.hscroll = nullptr;
            w.part.window.vscroll = nullptr;
            w.part.window.menubar = nullptr;
            return shell;
        }
        case WK_CHILD:
            zebxi_unlink_window(self);
            destroy_regions(w);
            return w.main_widget;
        case WK_DIALOG: {
            if (w.part.dialog.resource_mark != 0) {
                if (w.type == W_MODELESS)
                    w.part.dialog.hidden_for_reuse = 1;
                w.mapped = 0;
                if (w.main_widget != nullptr)
                    XtUnmanageChild(w.main_widget);
                return nullptr;
            }
            zebxi_unlink_window(self);
            w.client_widget = nullptr;
            w.main_widget = nullptr;
            if (w.type == W_MODELESS)
                return w.outer_widget;
            // The modal loop sees the unmapping, ends and destroys the shell itself.
            w.last_structure_event = UnmapNotify;
            return nullptr;
        }
        default:
            return nullptr;
    }
}

void end_task_window(WindowRecord& w)
{
    if (w.part.window.menubar != nullptr)
        XtDestroyWidget(w.part.window.menubar);
    zebxi_close_app();
}

void destroy_window(WindowRecord& w)
{
    const WINDOW self = handle(&w);
    destroy_dependants(w);

    zebki_remove_queued_events(self);
    w.being_destroyed = 1;
    if (kind_proper(w) != WK_TASK && w.client_widget != nullptr)
        XtUnmanageChild(w.client_widget);

    EVENT event{};
    event.type = E_DESTROY;
    zebk_win_dispatch_event(self, &event);
    // Nothing is freed before the outermost destruction ends; still, a handler that went
    // behind the toolkit's back must not make this one read freed memory.
    if (!live::contains(&w, live::Kind::window))
        return;

    zebki_win_destroy_timers(self);
    zebxi_mouse_window_destroyed(self);
    destroy_each(xm_list_pixmap, [self](const WindowRecord& p) { return p.head.parent == self; });

    // Handlers of E_DESTROY may still have used these.
    release_palette(w);
    release_colors(w);
    destroy_fonts(w);

    if (kind_proper(w) == WK_TASK) {
        end_task_window(w);
        return;
    }
    destroy_widget_later(leave_list(w));
}

}  // namespace
}  // namespace zeb

extern "C" {

ZEB_API void zebk_vobj_destroy(WINDOW win)
{
    using namespace zeb;
    if (zeb_initialized == FALSE)
        zebxi_close_app();
    if (!zebxi_any_is_valid(win)) {
        ZEB_REPORT(win, SEV_WARNING, kInvalidWindow);
        return;
    }
    WindowRecord& w = *record(win);
    if ((kind_proper(w) & kDestroyableKinds) == 0) {
        ZEB_REPORT(win, SEV_WARNING, kWrongWindowKind);
        return;
    }
    if (w.being_destroyed != 0 || marked(&w))
        return;

    zebv_any_list_remove(win);
    const InProgressMark mark(&w);
    const TeardownScope teardown;
    switch (kind_proper(w)) {
        case WK_PRINT:
            destroy_print_window(w);
            break;
        case WK_PIXMAP:
            destroy_pixmap_window(w);
            break;
        case WK_CONTROL:
            destroy_control(w);
            break;
        default:
            destroy_window(w);
            break;
    }
}

}  // extern "C"
