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

/* Main loop */

/* Processes every pending timer, input and X event, queued toolkit events first, and returns
   when nothing is pending. */
ZEB_API void zebk_app_process_pending_events(void);
/* Rings the display's bell. */
ZEB_API void zebk_scr_beep(void);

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

/* Starts the toolkit: opens the display and the application's UID file, creates the task
   window, whose handler receives the application data as the window's data, and runs the
   event loop. It never returns; the process ends when the task window is destroyed. Every
   failure on the way is a fatal message. Calling it again from inside the loop is fatal. */
ZEB_API void zebk_app_create(int argc, char** argv, void* app_data, EVENT_HANDLER task_handler,
                             const APP_CONFIG* config);

/* The application's icons and cursors. An icon is {height, width, bitmap}; a cursor adds its
   hot spot; bitmaps are XBM data, rows padded to whole bytes, least significant bit leftmost.
   The mask of cursor n is the cursor entry n + 1000, when there is one. */
typedef struct XRES_ICON {
    int height;
    int width;
    const unsigned char* bits;
} XRES_ICON;

/* A cursor: an icon's bitmap with the hot spot, the pixel that points. */
typedef struct XRES_CURSOR {
    int height;
    int width;
    int hot_x;
    int hot_y;
    const unsigned char* bits;
} XRES_CURSOR;

/* One entry of the table: name "ICON" (value an XRES_ICON) or "CURSOR" (an XRES_CURSOR). The
   table ends with an entry whose name is NULL or empty. */
typedef struct XRES_ENTRY {
    const char* name;
    int id;
    void* value;
} XRES_ENTRY;

/* The application's table of icons and cursors, asked for once at start-up; the table and
   what it points to must live as long as the process. An application supplies its table by
   defining a function of this name; the toolkit's own answers NULL, which means no table. */
ZEB_API XRES_ENTRY* zeb_xres_create_table(void);
/* Fill the value records of an application that builds its table. */
ZEB_API void zeb_xres_build_icon(XRES_ICON* icon, int height, int width, const unsigned char* bits);
ZEB_API void zeb_xres_build_cursor(XRES_CURSOR* cursor, int height, int width, int hot_x, int hot_y,
                                   const unsigned char* bits);

/* The application shell of the current screen, an Xt Widget, for an application that mixes Xt
   calls with the toolkit's; NULL before start-up. Owned by the toolkit. */
extern ZEB_API struct _WidgetRec* zeb_top;

ZEB_END_DECLS

#endif
