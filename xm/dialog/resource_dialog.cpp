// Dialogs of the application's UID file: made once, wrapped in a window record, shown, and
// kept for their next use once they are closed.
#include <Mrm/MrmPublic.h>
#include <X11/IntrinsicP.h>
#include <Xm/MessageB.h>
#include <Xm/SelectioB.h>
#include <Xm/ToggleB.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "native/event/main_loop.h"
#include "native/event/queue.h"
#include "native/screen/screen.h"
#include "native/xt/arguments.h"
#include "xm/app/startup.h"
#include "xm/dialog/dialog_resources.h"
#include "xm/dialog/modal.h"
#include "xm/input/mouse.h"
#include "xm/resource/uid.h"
#include "xm/window/create.h"
#include "xm/window/task_window.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/dlg.h"
#include "zeb/memory.h"
#include "zeb/registry.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;

constexpr int kDialogResource = 2;  // the kind of "ZEB_DLG_n" among the UID names
constexpr int kCreateNotify = 16;   // X's CreateNotify: a reused dialog starts afresh
constexpr long kDialogFlags = DLG_FLAG_DISABLED | DLG_FLAG_INVISIBLE;
constexpr MSG_ID kHeapAllocationFailed = 0x01510001;

bool is_live(const WindowRecord* w)
{
    return zeb::live::contains(w, zeb::live::Kind::window);
}

bool is_valid_window(WINDOW win)
{
    return is_live(zeb::record(win)) && zeb::record(win)->head.magic == WINDOW_MAGIC &&
           zebv_vobj_is_valid(win) != FALSE;
}

// A dialog of the UID file that waits, closed, for its next use on the creation screen.
WindowRecord* hidden_dialog(long resource_id)
{
    for (WindowRecord* w = zeb::xm_list_dialog; w != nullptr; w = w->next) {
        if (w->part.dialog.hidden_for_reuse != 0 && w->part.dialog.resource_mark == resource_id &&
            w->screen == zeb::zeb_current_creation_screen_handle)
            return w;
    }
    return nullptr;
}

// Check boxes and radio buttons come back unchecked, lists empty; edit fields keep their text.
void reset_controls(WindowRecord& w)
{
    for (WindowRecord* c = w.control_list; c != nullptr; c = c->next) {
        switch (c->type) {
            case WC_CHECKBOX:
            case WC_RADIOBUTTON:
                if (c->main_widget != nullptr && XmIsToggleButton(c->main_widget))
                    XmToggleButtonSetState(c->main_widget, False, False);
                break;
            case WC_LBOX:
            case WC_LISTBUTTON:
            case WC_LISTEDIT:
                zebk_list_clear(zeb::handle(c));
                break;
            default:
                break;
        }
    }
}

// Closing freed the side block and the control font and left both NULL; the dialog gets a new
// side block as every window has one. False, after a fatal message, when memory fails.
bool reuse(WindowRecord& w)
{
    if (w.side_block == nullptr) {
        w.side_block = zebv_mem_zalloc(sizeof(zeb::SideBlock));
        if (w.side_block == nullptr) {
            ZEB_REPORT(nullptr, SEV_FATAL, kHeapAllocationFailed);
            return false;
        }
    }
    w.being_destroyed = 0;
    w.part.dialog.hidden_for_reuse = 0;
    w.head.magic = WINDOW_MAGIC;
    zebv_any_list_add(zeb::handle(&w));
    w.last_structure_event = kCreateNotify;
    zeb::xt::Args<2> position;
    position.set(zeb::xt::x, w.outer_rect.left).set(zeb::xt::y, w.outer_rect.top);
    XtSetValues(w.main_widget, position.list(), position.count());
    reset_controls(w);
    return true;
}

// Fetches the dialog's widget tree, whose creation callback makes its record.
WindowRecord* fetch(long resource_id, Widget parent)
{
    const char* name = zeb::zebxi_res_rid_str(static_cast<int>(resource_id), kDialogResource);
    Widget board = nullptr;
    MrmType widget_class = 0;
    const zeb::SensitiveParent sensitive(parent);
    if (zeb_hier == nullptr || MrmFetchWidget(zeb_hier, const_cast<String>(name), parent, &board,
                                              &widget_class) != MrmSUCCESS) {
        ZEB_REPORT(nullptr, SEV_FATAL, 0x0034A014);
        ZEB_REPORT(nullptr, SEV_FATAL, 0x0034A019);
        return nullptr;
    }
    XtRealizeWidget(XtParent(board));
    auto* win = static_cast<WINDOW>(zeb::xt::get(board, zeb::xt::user_data));
    ZEB_REQUIRE(is_valid_window(win), 0x0034A01E, nullptr);
    return zeb::record(win);
}

bool title_is_empty(Widget board)
{
    XmString title = zeb::xt::get(board, zeb::xt::dialog_title);
    const bool empty = XmStringEmpty(title) != False;
    XmStringFree(title);
    return empty;
}

bool is_motif_box(Widget board)
{
    return XmIsMessageBox(board) || XmIsSelectionBox(board);
}

// Managing the board again at the same x would not move it; a changed x makes Motif apply
// the position.
void manage_at_its_place(Widget board)
{
    const Position x = board->core.x;
    board->core.x = static_cast<Position>(x + 1);
    XtManageChild(board);
    zeb::xt::set(board, zeb::xt::x, x);
}

void focus_default_button(Widget board)
{
    Widget button = zeb::xt::get(board, zeb::xt::default_button);
    if (button == nullptr)
        return;
    XmProcessTraversal(button, XmTRAVERSE_CURRENT);
    XmProcessTraversal(button, XmTRAVERSE_CURRENT);
}

// A dialog that is gone ends the round as well.
BOOLEAN modal_unmapped(void* dialog)
{
    auto* win = static_cast<WINDOW>(dialog);
    return !is_live(zeb::record(win)) || zeb::zebxi_Modal_unMapped(win) != FALSE ? TRUE : FALSE;
}

// Runs the dialog's events until it is destroyed; an unmapped dialog that is not destroyed
// keeps its loop.
void run_modal_loop(WindowRecord& w)
{
    while (is_live(&w) && w.being_destroyed == 0) {
        zeb::zebxi_wait_for_next_event();
        zeb::zebxi_process_events_until_pred(&modal_unmapped, zeb::handle(&w));
        if (is_live(&w))
            w.last_structure_event = 0;
    }
}

// A dialog of the UID file stays hidden for its next use; its record is invalid meanwhile.
// Any other goes with its shell, whose destruction frees the record.
void close_modal(WindowRecord& w)
{
    if (!is_live(&w))
        return;
    if (w.part.dialog.resource_mark != 0) {
        w.part.dialog.hidden_for_reuse = 1;
        w.head.magic = 0;
    } else {
        XtDestroyWidget(w.outer_widget);
    }
}

}  // namespace

namespace zeb {

void zebxi_create_dlg_cb(WidgetRef board, void* tag, void*)
{
    const unsigned char style = xt::get(board, xt::dialog_style);
    const int type = style == XmDIALOG_MODELESS ? W_MODELESS : W_MODAL;
    WINDOW win = zebxi_new_empty_window(type, xm_screen_win);
    ZEB_REQUIRE(win != nullptr, 0x0034A028);
    WindowRecord& w = *record(win);
    w.outer_widget = XtParent(board);
    w.main_widget = board;
    w.client_widget = board;
    // The UID file gives the dialog's flags as the board's user data, by value.
    const auto flags = reinterpret_cast<long>(xt::get(board, xt::user_data));
    w.head.flags = flags & kDialogFlags;
    const Position x = xt::get(board, xt::x);
    const Position y = xt::get(board, xt::y);
    const Dimension width = xt::get(board, xt::width);
    const Dimension height = xt::get(board, xt::height);
    w.outer_rect = {.top = y,
                    .left = x,
                    .bottom = static_cast<short>(y + height),
                    .right = static_cast<short>(x + width)};
    w.client_y = 0;
    w.client_x = 0;
    w.client_height = static_cast<short>(height);
    w.client_width = static_cast<short>(width);
    w.part.dialog.resource_mark = tag != nullptr ? *static_cast<const int*>(tag) : 0;
    xt::set(board, xt::user_data, static_cast<XtPointer>(win));
    zebxi_set_event_handlers(win);
}

void zebxi_motif_dlg_button_cb(WidgetRef box, void* tag, void*)
{
    auto* dialog = static_cast<WINDOW>(xt::get(box, xt::user_data));
    if (!is_valid_window(dialog))
        return;
    EVENT event{};
    event.type = E_CONTROL;
    event.v.ctl.id = tag != nullptr ? static_cast<short>(*static_cast<const int*>(tag)) : 0;
    event.v.ctl.ctl.ctl_type = WC_PUSHBUTTON;
    event.v.ctl.ctl.ctl_win = dialog;
    zebk_win_dispatch_event(dialog, &event);
}

void zebxi_set_geometry(WidgetRef board)
{
    if (XtParent(XtParent(board)) != xm_dlg_parent || xt::get(board, xt::default_position) == False)
        return;
    // Before start-up has made the task window, Motif places the dialog.
    if (!is_valid_window(xm_task_win))
        return;
    RECT task{};
    zebk_vobj_get_outer_rect(xm_task_win, &task);
    const int width = xt::get(board, xt::width);
    const int height = xt::get(board, xt::height);
    xt::Args<3> args;
    args.set(xt::default_position, False)
        .set(xt::x, task.left + (task.right - task.left - width) / 2)
        .set(xt::y, task.top + (task.bottom - task.top - height) / 2);
    XtSetValues(board, args.list(), args.count());
}

WINDOW zebxi_manage_dialog(WINDOW dialog, long event_mask)
{
    WindowRecord& w = *record(dialog);
    Widget board = w.main_widget;
    const bool modal = w.type == W_MODAL;
    const bool from_resource = w.part.dialog.resource_mark != 0;
    const bool manage = (w.head.flags & DLG_FLAG_INVISIBLE) == 0;
    if ((w.head.flags & DLG_FLAG_DISABLED) != 0) {
        w.enabled = 0;
        XtSetSensitive(w.client_widget, False);
    } else {
        w.enabled = 1;
    }
    w.visible = manage ? 1 : 0;
    if (title_is_empty(board))
        zebxi_chg_cs_res(board, xt::dialog_title.name, " ");
    const bool default_position = xt::get(board, xt::default_position) != False;
    if (default_position && w.head.parent == xm_screen_win && !is_motif_box(board))
        zebxi_set_geometry(board);
    if (manage) {
        manage_at_its_place(board);
        focus_default_button(board);
    }
    const bool pushed = modal && zebxi_dlg_modal_initialize(w.outer_widget);
    XFlush(XtDisplay(board));
    zebxi_send_initial_events(dialog, event_mask);
    if (modal) {
        run_modal_loop(w);
        close_modal(w);
        if (pushed)
            zebxi_dlg_modal_terminate();
    }
    // The next use is centred again. The board outlives a dialog of the UID file.
    if (from_resource && default_position && is_live(&w))
        xt::set(board, xt::default_position, True);
    return dialog;
}

}  // namespace zeb

extern "C" {

ZEB_API WINDOW zebk_dlg_create_res(int type, long resource_id, long event_mask,
                                   EVENT_HANDLER handler, void* app_data)
{
    ZEB_REQUIRE(type == W_MODAL || type == W_MODELESS, 0x0034A00A, nullptr);
    ZEB_REQUIRE(handler != nullptr, 0x0034A00F, nullptr);
    Widget parent = zeb::zebxi_dlg_get_parent_widget();
    const bool default_parent = parent == xm_dlg_parent;
    WindowRecord* w = default_parent ? hidden_dialog(resource_id) : nullptr;
    if (w != nullptr) {
        if (!reuse(*w))
            return nullptr;
    } else {
        w = fetch(resource_id, parent);
        if (w == nullptr)
            return nullptr;
        if (!default_parent) {
            w->head.parent =
                reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_DIALOG_PARENT));
            w->part.dialog.resource_mark = 0;
            zeb::xt::set(w->main_widget, zeb::xt::default_position, True);
        }
    }
    ZEB_REQUIRE(w->type == type, 0x0034A023, nullptr);
    zeb::xt::set(w->main_widget, zeb::xt::dialog_style,
                 type == W_MODAL ? XmDIALOG_FULL_APPLICATION_MODAL : XmDIALOG_MODELESS);
    w->handler = handler;
    w->head.app_data = app_data;
    return zeb::zebxi_manage_dialog(zeb::handle(w), event_mask);
}

}  // extern "C"
