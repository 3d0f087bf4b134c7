/* System attributes: the numbered, application-wide settings and hooks, and the few
   attributes that are read from a window. */
#ifndef ZEB_ATTR_H
#define ZEB_ATTR_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Attribute ids, grouped by the hundreds. A value that names a text or a function is its
   address, which the toolkit keeps: the text or function must outlive its use. */

#define ATTR_BACK_COLOR 100    /* background of the task window as 0xRRGGBB; read on demand */
#define ATTR_COLOR_DISPLAY 101 /* 1 when the screen is deeper than one plane */
#define ATTR_102 102           /* 1, for applications */
#define ATTR_103 103           /* the largest long, for applications */
#define ATTR_APP_CONFIG 104    /* address of the toolkit's copy of the start-up configuration */
#define ATTR_DISPLAY_CLASS 105 /* 0 monochrome ... 5 true colour */

/* Sizes of the standard controls in pixels, measured on first read after start-up and kept;
   read before it, the fallback in brackets. */
#define ATTR_PUSHBUTTON_HEIGHT 200  /* height of a push button (20) */
#define ATTR_CHECKBOX_HEIGHT 201    /* height of a check box (18) */
#define ATTR_EDIT_HEIGHT 202        /* height of a one-line edit field (30) */
#define ATTR_HSCROLL_HEIGHT 203     /* height of a horizontal scroll bar (18) */
#define ATTR_VSCROLL_WIDTH 204      /* width of a vertical scroll bar (18) */
#define ATTR_RADIOBUTTON_HEIGHT 205 /* height of a radio button (18) */
#define ATTR_TEXT_HEIGHT 206        /* height of a static text (16) */
#define ATTR_207 207                /* 16, for applications */
#define ATTR_208 208                /* 16, for applications */

#define ATTR_SCREEN_WINDOW 300 /* WINDOW: owner of the application-wide extension objects */
#define ATTR_TASK_WINDOW 301   /* WINDOW: the task window */

#define ATTR_SCREEN_HEIGHT 400 /* height of the screen in pixels */
#define ATTR_SCREEN_WIDTH 401  /* width of the screen in pixels */
#define ATTR_SCREEN_HRES 402   /* horizontal pixels per inch */
#define ATTR_SCREEN_VRES 403   /* vertical pixels per inch */
#define ATTR_PRINT_PAGE_HEIGHT \
    404 /* 3150, the default printable height in dots, for applications */
#define ATTR_PRINT_PAGE_WIDTH                                                                  \
    405                         /* 2400, the default printable width in dots, for applications \
                                 */
#define ATTR_PRINT_HRES 406     /* 300 printer dots per inch, horizontally */
#define ATTR_PRINT_VRES 407     /* 300 printer dots per inch, vertically */
#define ATTR_WM_TOP_INSET 408   /* title bar height plus resize frame width (507 + 500) */
#define ATTR_WM_TOP_INSET_2 409 /* the same as 408 */

/* The window manager's decorations in pixels, as last measured when a top-level window was
   placed. */
#define ATTR_WM_FRAME_WIDTH 500     /* resize frame, left and right (10) */
#define ATTR_WM_FRAME_HEIGHT 501    /* the same frame, top and bottom */
#define ATTR_WM_BORDER_WIDTH 502    /* border inside the frame (5) */
#define ATTR_WM_BORDER_HEIGHT 503   /* the same border */
#define ATTR_WM_BORDER_WIDTH_2 504  /* the same border */
#define ATTR_WM_BORDER_HEIGHT_2 505 /* the same border */
#define ATTR_MENU_HEIGHT 506        /* height of the task window's menu bar */
#define ATTR_WM_TITLE_HEIGHT 507    /* height of the title bar (18) */

#define ATTR_WIN_DRAW_GC 601 /* per window: the drawing graphics context */
#define ATTR_WIN_XWINDOW 602 /* per window: the X window of its client area */
#define ATTR_NAV_ACTIVE 603  /* 1 while keyboard navigation objects exist */

#define ATTR_DEBUG_FILENAME 700       /* char*: the debug file; NULL restores the default */
#define ATTR_MEM_FULL_HOOK 701        /* BOOLEAN hook(unsigned long size): nonzero retries once */
#define ATTR_KEY_HOOK 702             /* application key hook; NULL restores the toolkit's own */
#define ATTR_XEVENT_HOOK 703          /* hook(XEvent*) seen before every X event; 0 discards it */
#define ATTR_NO_UPDATE_STATE 704      /* nonzero: messages are not held during updates */
#define ATTR_FATAL_EXIT_HOOK 705      /* called before a fatal message ends the application */
#define ATTR_ERROR_HANDLER 706        /* the application's handler of the base error frame */
#define ATTR_707 707                  /* answered by the outside interface library */
#define ATTR_DEFAULT_PALETTE_TYPE 708 /* type of the default palette */
#define ATTR_ERRTXT_FILENAME 709      /* char*: the message text file */
#define ATTR_EVENT_HOOK 710           /* called before a window's extension objects */
#define ATTR_EVENT_HOOK_DATA 711      /* first argument of that hook */
#define ATTR_COLLATE_HOOK 712         /* string collation */
#define ATTR_MULTIBYTE 713            /* nonzero: multibyte text; set before start-up */
#define ATTR_UID_FILENAME 714         /* char*: the UID file; set before start-up */
#define ATTR_CTL_COLORS 715           /* COLOR_PAIR*: application-wide control colours */
#define ATTR_TITLE_STRING_ID 716      /* string resource of the application title */
#define ATTR_TEXT2_STRING_ID 717      /* string resource of the task window title */
#define ATTR_TX_MODE 718              /* text edit mode */
#define ATTR_CTL_FONT_RID 719         /* font resource of the default control font */
#define ATTR_720 720                  /* for applications */

#define ATTR_FONT_MAPPER 800     /* font mapping hook */
#define ATTR_FONT_SEL_HOOK 801   /* font selection hook */
#define ATTR_FONT_CACHE_SIZE 802 /* fonts kept loaded; values below 1 give 24 */

#define ATTR_PRINT_FILENAME 13000    /* char*: PostScript output file; the text is not copied */
#define ATTR_DISPLAY 13001           /* Display* */
#define ATTR_WIN_WIDGET 13002        /* per window: the client widget, the top shell for the task */
#define ATTR_SELECT_BY_MASK 13003    /* X input selection follows the event mask */
#define ATTR_PLACE_AT_POSITION 13004 /* windows are placed where they are asked to be */
#define ATTR_FOCUS_WAIT_MAPPED 13005 /* focus changes wait until the shell is viewable */
#define ATTR_SHOW_TASK_WINDOW 13006  /* show the task window when no window has a menu bar */
#define ATTR_DIALOG_PARENT 13007     /* parent of dialogs and message boxes */
#define ATTR_MSG_NO_FORMAT 13008     /* message box texts are shown as they are */
#define ATTR_XOR_COLOR 13009         /* per window: XOR colour of top-level, child, pixmap */
#define ATTR_CB_MODE 13010           /* clipboard mode */
#define ATTR_CB_CHECK_TEXT 13011     /* clipboard text format check */
#define ATTR_PRINT_COMMAND 13012     /* char*: print command, its one "%s" the file name */
#define ATTR_EXPOSE_MODE 13013       /* exposure consolidation mode */
#define ATTR_13014 13014             /* for applications */
#define ATTR_CTL_KEY_EVENTS 13018    /* controls receive key events */
#define ATTR_MODAL_MENUS 13019       /* modal dialogs disable only other windows' menu bars */
#define ATTR_MULTI_SCREEN 13020      /* one set of windows per X screen; set before start-up */
#define ATTR_SCREEN_COUNT 13021      /* screens in use */
#define ATTR_SCREEN_HANDLES 13022    /* int*: the screen handles 1 to n */
#define ATTR_CREATION_SCREEN 13023   /* handle of the screen on which windows are created */
#define ATTR_WIN_SCREEN 13024        /* per window: its screen handle; 1 for NULL */

/* What a row allows. */
typedef enum ATTR_FLAG {
    ATTR_FLAG_SETTABLE = 0x01,   /* zebk_vobj_set_attr may write it */
    ATTR_FLAG_READABLE = 0x02,   /* every row */
    ATTR_FLAG_EARLY = 0x04,      /* usable before start-up has filled the table */
    ATTR_FLAG_PER_WINDOW = 0x08, /* computed from a valid window */
    ATTR_FLAG_INDIRECT = 0x10,   /* the value is the address of the variable that holds it */
    ATTR_FLAG_SPECIAL = 0x20,    /* writing it does more than store the value */
    ATTR_FLAG_COMPUTED = 0x40,   /* computed on every read */
    ATTR_FLAG_PER_SCREEN = 0x80  /* each screen has its own copy in multi-screen mode */
} ATTR_FLAG;

/* One row of the attribute table. */
typedef struct ATTR {
    int id;     /* ATTR_ id */
    long value; /* the value, or for an ATTR_FLAG_INDIRECT row the variable's address */
    int flags;  /* ATTR_FLAG bits */
} ATTR;

ZEB_STATIC_ASSERT(sizeof(ATTR) == 24, "ATTR row layout");

/* The table, sorted by id. Read it through the functions below: rows computed on demand or
   held elsewhere do not show their value here. */
#define ATTR_TABLE_SIZE 84
extern ZEB_API ATTR attr_tbl[ATTR_TABLE_SIZE];

/* Reads an attribute, on NULL for application-wide rows and on a window for per-window rows.
   An unknown id, a row read before start-up that needs it, or a per-window row on an invalid
   window is a fatal message, and the result is then 0. */
ZEB_API long zebk_vobj_get_attr(WINDOW win, long id);
/* Writes an attribute; the result carries no meaning for callers. Texts and functions are
   kept by address, not copied. Writing a read-only row, or before start-up a row that needs
   it, is a fatal message and changes nothing. */
ZEB_API long zebk_vobj_set_attr(WINDOW win, long id, long value);

/* The attribute table, owned by the toolkit. */
ZEB_API ATTR* zebx_attr_get_table(void);
/* The number of rows of the table, ATTR_TABLE_SIZE. */
ZEB_API int zebx_attr_get_table_size(void);
/* The current screen's copies of the per-screen attribute rows; NULL for the default screen
   and in single-screen mode. Owned by the toolkit. */
extern ZEB_API ATTR* zeb_multi_head_attributes;

ZEB_END_DECLS

#endif
