// The about box: a dialog of the application's UID file whose help button asks for the
// application's help once the box has closed.
#include <Xm/MessageB.h>

#include "xm/app/startup.h"
#include "xm/dialog/modal.h"
#include "zeb/dlg.h"
#include "zeb/dm.h"
#include "zeb/win.h"

namespace {

constexpr long kAboutEvents = EVENT_MASK_BIT(E_CREATE) | EVENT_MASK_BIT(E_CLOSE) |
                              EVENT_MASK_BIT(E_CONTROL) | EVENT_MASK_BIT(E_HELP);
constexpr int kHelpButton = 1;

// Runs the box through its events. The flag it writes belongs to zebk_dm_post_about_box and
// arrives through app_data.
long about_handler(WINDOW win, EVENT* event)
{
    auto* help_requested = static_cast<bool*>(zeb::record(win)->head.app_data);
    switch (event->type) {
        case E_CREATE: {
            Widget box = zeb::record(win)->main_widget;
            // The message box's built-in help button is removed, and the geometry is set before
            // the box becomes visible.
            if (XmIsMessageBox(box))
                XtUnmanageChild(XmMessageBoxGetChild(box, XmDIALOG_HELP_BUTTON));
            zeb::zebxi_set_geometry(box);
            zebk_vobj_set_visible(win, TRUE);
            break;
        }
        // A press on any button closes the box; only the one with ID 1 sets the flag first.
        case E_CONTROL:
            if (event->v.ctl.id == kHelpButton)
                *help_requested = true;
            zebk_vobj_destroy(win);
            break;
        case E_CLOSE:
            zebk_vobj_destroy(win);
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace

extern "C" {

ZEB_API void zebk_dm_post_about_box(void)
{
    // Lives on this stack frame, so the box must be gone before the function returns; the modal
    // call sees to that. Help is then requested from here and not from inside the handler.
    bool help_requested = false;
    const long resource_id = _GS.about_id != 0 ? _GS.about_id : RES_ID_ABOUT_BOX;
    zebk_dlg_create_res(W_MODAL, resource_id, kAboutEvents, &about_handler, &help_requested);
    if (help_requested)
        zebv_dm_send_help(HELP_TOPIC_DEFAULT);
}

}  // extern "C"
