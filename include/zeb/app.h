/* Application state of the portable layer, the default drawing tools and helpers over view
   objects; start-up of the application. */
#ifndef ZEB_APP_H
#define ZEB_APP_H

#include "zeb/tools.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* TRUE enters an E_UPDATE dispatch, FALSE leaves it; dispatches nest. */
ZEB_API void zebv_app_set_update(BOOLEAN entering);
/* Whether an E_UPDATE dispatch is running. */
ZEB_API BOOLEAN zebv_app_is_update_in_progress(void);
/* Whether messages are held: an E_UPDATE dispatch is running and attribute 704 is 0. */
ZEB_API BOOLEAN zebv_app_proc_update(void);
/* Destroys the task window, which ends the application. */
ZEB_API void zebv_app_destroy(void);
/* Fills the caller's tools with the defaults and returns them; NULL is returned as it is. */
ZEB_API CTOOLS* zebv_app_get_default_ctools(CTOOLS* tools);

/* Whether the window is a top window: the task or the screen window, or a document, plain,
   double-bordered or modal document window whose parent is one of them. */
ZEB_API BOOLEAN zebv_vobj_is_topwin(WINDOW win);
/* The palette the window draws with: its native palette, else that of the nearest top window
   or pixmap above it that has one, or the default palette at a print window; NULL when none.
   The palette stays the toolkit's. */
ZEB_API PALETTE zebv_vobj_get_palet(WINDOW win);
/* Sets an attribute; the font mapper (800) first empties the font cache. */
ZEB_API long zebv_vobj_set_attr(WINDOW win, long id, long value);
/* Calls the window's format handler with the data and the two positions it may change, inside
   an error frame for the window. Its result (a text, NULL or -1); NULL without a handler. */
ZEB_API long zebv_vobj_call_format_handler(WINDOW win, void* data, long* first, long* second);
/* Sets the title, first offering it to the window's format handler, whose text replaces it. */
ZEB_API void zebv_vobj_set_title(WINDOW win, const char* title);
/* The top window that holds the keyboard focus; NULL when there is none or it is a dialog. */
ZEB_API WINDOW zebv_scr_get_focus_topwin(void);
/* Starts a web browser on the address; FALSE for NULL or when it cannot be started. */
ZEB_API BOOLEAN zebv_scr_launch_browser(const char* address);

/* Start-up */

/* What the application tells the toolkit at start-up; read only during zebk_app_create. */
typedef struct APP_CONFIG {
    short menubar_id;       /* resource id of the task window's menu bar */
    short about_id;         /* resource id of the about box; 0 for the standard one (9050) */
    const char* app_name;   /* X class, UID file base name and shell name; not NULL or empty */
    const char* base_name;  /* the application title of window titles; NULL: the program's
                               file name */
    const char* task_title; /* title of the task window */
} APP_CONFIG;

ZEB_STATIC_ASSERT(sizeof(APP_CONFIG) == 32, "APP_CONFIG layout");

ZEB_END_DECLS

#endif
