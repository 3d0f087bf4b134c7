/* Dialogs of the application's UID file. */
#ifndef ZEB_DLG_H
#define ZEB_DLG_H

#include "zeb/event.h"
#include "zeb/types.h"
#include "zeb/windef.h"
#include "zeb/window.h"

ZEB_BEGIN_DECLS

/* Shows the dialog "ZEB_DLG_n" of the UID file, of type W_MODAL or W_MODELESS, with the
   handler and the application data; the handler's events follow the mask. A dialog that was
   closed is shown again, the same widgets, unless attribute 13007 sends dialogs to another
   window. A modal dialog returns only when it has been closed. The dialog, owned by
   the toolkit; NULL, after a fatal message, for a wrong type, a NULL handler or a dialog that
   the UID file lacks. */
ZEB_API WINDOW zebk_dlg_create_res(int type, long resource_id, long event_mask,
                                   EVENT_HANDLER handler, void* app_data);

/* Shows a dialog built from the definition array: its first entry, of type W_MODAL or
   W_MODELESS with a rectangle of positive size, is the dialog, the following ones up to the
   entry of type 0 its controls (no text edits). The dialog goes under the window of attribute
   13007 when that is valid, else under the hidden dialog parent. A modal dialog returns when
   it has been closed, and is destroyed then: the handle returned is no longer valid. The
   dialog, owned by the toolkit; NULL, after a fatal message, for a wrong entry or a NULL
   handler. */
ZEB_API WINDOW zebk_dlg_create_def(win_def* defs, long event_mask, EVENT_HANDLER handler,
                                   void* app_data);

ZEB_END_DECLS

#endif
