/*
 * Shows a topic window's bookmarks in a modal dialog and turns the user's choice into a
 * RenderRequest. helpg_goto_bookmark keeps the context and the request on its stack and passes the
 * context to hlp_goto_eh as application data. The handler fills the list on creation; later a
 * chosen bookmark or a mapped help command is written into the request and the dialog destroyed.
 */
#include "help/viewer/dialogs/bookmarks.h"

#include <zeb/app.h>
#include <zeb/ctl.h>
#include <zeb/dlg.h>
#include <zeb/slist.h>
#include <zeb/vobj.h>
#include <zeb/win.h>
#include <zeb/window.h>

#include "help/runtime/list.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/window/topic_window.h"

namespace zeb::help {
namespace {

constexpr int kBookmarkList = 29570;
constexpr int kGoButton = 29571;
constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;
constexpr int kEscape = 27;

// Looked up at each use instead of being kept, so a window whose state is gone, or that is not a
// topic window, gives null.
HelpList bookmarks_of(const DialogContext& dc)
{
    PerWindow* pw = helpg_get_perwindow(dc.info, dc.window);
    return pw != nullptr && pw->kind == kTopicWindow ? pw->bookmarks : nullptr;
}

void fill(WINDOW box, HelpList bookmarks)
{
    zebk_list_clear(box);
    if (bookmarks == nullptr || element_count(bookmarks) == 0)
        return;
    SLIST titles = zebv_slist_create();
    if (titles == nullptr)
        return;
    // Going backwards and inserting at position 0 leaves the titles in list order. go() depends on
    // that order, since it finds the bookmark by counting to the selected row.
    for (HelpListNode* e = end_element(bookmarks)->prev; e != bookmarks->next; e = e->prev)
        zebv_slist_add_at_pos(titles, 0, e->name, e->value);
    zebk_list_suspend(box);
    zebk_list_add(box, -1, reinterpret_cast<const char*>(titles));
    zebk_list_resume(box);
    zebv_slist_destroy(titles);
}

// Closes the dialog with the bookmark selected in the list; beeps without one.
void go(WINDOW dialog, DialogContext& dc, WINDOW box)
{
    const int selected = zebk_list_get_sel_index(box);
    HelpList bookmarks = bookmarks_of(dc);
    // The row is checked against the current count because the bookmarks are fetched anew and may
    // differ from those the box was filled with.
    if (selected < 0 || bookmarks == nullptr || selected >= element_count(bookmarks))
        return zebk_scr_beep();
    HelpListNode* e = first_element(bookmarks);
    for (int i = 0; i < selected; ++i)
        e = e->next;
    *dc.request = RenderRequest{kRenderTopic, dc.window, e->value};
    zebk_vobj_destroy(dialog);
}

// True when the event closed the dialog.
bool handle(WINDOW dialog, DialogContext& dc, WINDOW box, const EVENT& event)
{
    switch (event.type) {
        case E_CREATE:
            fill(box, bookmarks_of(dc));
            zebk_vobj_set_visible(dialog, TRUE);
            return false;
        case E_CLOSE:
            zebk_vobj_destroy(dialog);
            return true;
        case E_CHAR:
            // Both tests are needed: 27 counts as Escape only when it is a character and not a
            // virtual key code.
            if (event.v.chr.ch != kEscape || event.v.chr.virtual_key != FALSE)
                return false;
            zebk_vobj_destroy(dialog);
            return true;
        case E_CONTROL:
            break;
        default:
            return false;
    }
    const int id = event.v.ctl.id;
    if (id == kOkButton || id == kCancelButton) {
        zebk_vobj_destroy(dialog);
        return true;
    }
    if (id == kGoButton ||
        (id == kBookmarkList && event.v.ctl.ctl.ctl_data.lbox.dbl_click != FALSE)) {
        go(dialog, dc, box);
        // After a mere beep the dialog is still live and the code still kRenderNothing, so this
        // gives false and the handler goes on.
        return !is_window(dialog) || dc.request->code != kRenderNothing;
    }
    // A button of the dialog may stand for a command of the help menu.
    RenderRequest mapped{kRenderNothing, dc.window, 0};
    // The list's own events are no commands and stay out. Mapping into a local leaves the shared
    // request untouched when the id maps to nothing.
    if (id != kBookmarkList &&
        helpi_map_tag_to_disp(dc.info, dc.window, static_cast<short>(id), &mapped) != 0) {
        *dc.request = mapped;
        zebk_vobj_destroy(dialog);
        return true;
    }
    return false;
}

}  // namespace

long hlp_goto_eh(WINDOW dialog, EVENT* event)
{
    DialogContext* dc = dialog_context(dialog);
    if (dc == nullptr || event == nullptr)
        return 0;
    WINDOW box = zebk_win_get_ctl(dialog, kBookmarkList);
    if (box == nullptr)
        return 0;
    // Once the dialog is closed or being destroyed its controls may be gone, so neither the box
    // nor the button may be used below.
    if (handle(dialog, *dc, box, *event) || event->type == E_DESTROY)
        return 0;
    // The go button is usable only while a bookmark is selected.
    if (WINDOW go_button = zebk_win_get_ctl(dialog, kGoButton); go_button != nullptr)
        zebk_vobj_set_enabled(go_button, zebk_list_get_sel_index(box) >= 0 ? TRUE : FALSE);
    return 0;
}

bool helpg_goto_bookmark(HelpInfo* info, WINDOW window, RenderRequest* request)
{
    // Starts as no choice, so cancelling leaves the caller's request as it was while the function
    // still returns true.
    RenderRequest choice{kRenderNothing, window, 0};
    DialogContext dc{info, window, &choice};
    if (zebk_dlg_create_res(W_MODAL, kBookmarksDialogResource, -1, hlp_goto_eh, &dc) == nullptr)
        return false;
    if (request != nullptr && choice.code != kRenderNothing)
        *request = choice;
    return true;
}

}  // namespace zeb::help
