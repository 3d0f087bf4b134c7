/* Keyboard navigation among the controls and child windows of a window: an extension object
   on the window that moves the focus with Tab and Shift+Tab through its tab stops, with the
   arrow keys within groups of radio buttons, and presses the default button on Enter and the
   cancel button on Esc. The default button is control 1 of the window, the cancel button
   control 2, when they are push buttons. A child window with controls of its own carries a
   navigation of its own, linked to its parent's, or a small hook that passes Tab, Enter and
   Esc up to the parent's navigation. Navigation is for ordinary windows; dialogs traverse
   by themselves. */
#ifndef ZEB_NAV_H
#define ZEB_NAV_H

#include "zeb/qel.h"
#include "zeb/slist.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* The class names of the navigation object, "NavClassName", and of the child hook,
   "NavChildWin". */
extern ZEB_API const char* const nav_class_name;
extern ZEB_API const char* const nav_child_win_class_name;

/* Messages of the navigation class, sent with zebv_qel_dispatch_msg. Other codes do
   nothing and answer 1. */
#define NAV_MSG_ADD_WIN 1       /* data: NAV_ADD_WIN; 1 when added, 0 otherwise */
#define NAV_MSG_REM_WIN 2       /* data: the window; 1 when removed, 0 when it has no item */
#define NAV_MSG_TAB_NEXT 3      /* Tab; 1 */
#define NAV_MSG_TAB_PREV 4      /* Shift+Tab; 1 */
#define NAV_MSG_DEFAULT_FOCUS 7 /* data: NAV_DEFAULT_FOCUS; the default border follows it; 1 */
#define NAV_MSG_FOCUS_FIRST 8   /* focus the first usable tab stop; 1 */
#define NAV_MSG_FOCUS_LAST 9    /* focus the last usable tab stop; 1 */
#define NAV_MSG_SET_PARENT 10   /* data: the parent navigation object, or NULL; 1 */
#define NAV_MSG_ENTER 11        /* Enter passed up from a child window; 1 */
#define NAV_MSG_ESCAPE 12       /* Esc passed up from a child window; 1 */

/* Where NAV_MSG_ADD_WIN puts a window among the items. */
#define NAV_ADD_FIRST 0
#define NAV_ADD_LAST 1
#define NAV_ADD_BEFORE 2 /* before the reference window's item */
#define NAV_ADD_AFTER 3  /* after the reference window's item */

/* The data of NAV_MSG_ADD_WIN. */
typedef struct NAV_ADD_WIN {
    WINDOW win;       /* the window to add */
    WINDOW reference; /* the item that NAV_ADD_BEFORE and NAV_ADD_AFTER place it by */
    int how;          /* NAV_ADD_ */
} NAV_ADD_WIN;

/* The data of NAV_MSG_DEFAULT_FOCUS. */
typedef struct NAV_DEFAULT_FOCUS {
    WINDOW ctl;     /* the control that took the focus */
    BOOLEAN follow; /* nonzero: the default border moves to it, or back to the default button */
} NAV_DEFAULT_FOCUS;

/* Creates the navigation object of the window with the windows of the list (as their data)
   as its items, in order; the list stays the caller's. Items are controls, text edits and
   child windows without a border or plain; those that cannot take the focus are passed
   over. Control 1 of the window, when a push button, takes the focus. NULL after 0x01640001
   when the window has a navigation already, and after 0x01520001 when the object cannot be
   made, as when a window of the list cannot be an item (0x01230001 first). */
ZEB_API QEL zebv_nav_create(WINDOW win, SLIST wins);
/* Destroys a navigation object; NULL is ignored. A child window gets its link to the
   parent's navigation back. */
ZEB_API void zebv_nav_destroy(QEL nav);
/* Adds the window as an item (NAV_ADD_ for how); FALSE when it cannot be added, after
   0x01230001 for a window of a type that cannot be an item. */
ZEB_API BOOLEAN zebv_nav_add_win(QEL nav, WINDOW win, WINDOW reference, int how);
/* Removes the window's item; FALSE when it has none. */
ZEB_API BOOLEAN zebv_nav_rem_win(QEL nav, WINDOW win);
/* A new list, owned by the caller, with one entry per item, the last item first: an empty
   text and the window as data. NULL for an object that is not a navigation object, or when
   memory fails. */
ZEB_API SLIST zebv_nav_list_wins(QEL nav);
/* Whether the object is a live navigation object; any pointer may be asked. */
ZEB_API BOOLEAN zebv_nav_is_valid(QEL object);

ZEB_END_DECLS

#endif
