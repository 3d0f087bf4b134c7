/* Window types, kinds and creation flags, and the part of the window record that callers read. */
#ifndef ZEB_WINDOW_H
#define ZEB_WINDOW_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Window types (W_) and control types (WC_). */
typedef enum WIN_TYPE {
    W_NONE = 0,
    W_DOC = 1,
    W_PLAIN = 2,
    W_DBL = 3,
    W_PRINT = 4,
    W_TASK = 5,
    W_SCREEN = 6,
    W_NO_BORDER = 7,
    W_PIXMAP = 8,
    W_MODAL_DOC = 9,
    W_MODAL = 10,
    W_MODELESS = 11,
    WC_PUSHBUTTON = 12,
    WC_RADIOBUTTON = 13,
    WC_CHECKBOX = 14,
    WC_HSCROLL = 15,
    WC_VSCROLL = 16,
    WC_EDIT = 17,
    WC_TEXT = 18,
    WC_LBOX = 19,
    WC_LISTBUTTON = 20,
    WC_LISTEDIT = 21,
    WC_GROUPBOX = 22,
    WC_TEXTEDIT = 23,
    WC_ICON = 24,
    WC_NOTEBOOK = 25,
    WC_HTML = 26
} WIN_TYPE;

/* Window kinds: the kind proper and three marks added after creation. */
#define WK_TASK 0x1L
#define WK_TOPLEVEL 0x8L
#define WK_CHILD 0x10L
#define WK_PRINT 0x20L
#define WK_DIALOG 0x40L
#define WK_CONTROL 0x80L
#define WK_SCREEN 0x100L
#define WK_PIXMAP 0x400L
#define WK_TEXTEDIT 0x2000L
#define WK_NOTEBOOK_FACE 0x4000L
#define WK_TREEVIEW 0x8000L
#define WK_MARKS (WK_TEXTEDIT | WK_NOTEBOOK_FACE | WK_TREEVIEW)

/* Window creation flags (64-bit). */
#define WIN_FLAG_RESIZE 0x1L
#define WIN_FLAG_CLOSE 0x2L
#define WIN_FLAG_HSCROLL 0x4L
#define WIN_FLAG_VSCROLL 0x8L
#define WIN_FLAG_INVISIBLE 0x10L
#define WIN_FLAG_DISABLED 0x20L
#define WIN_FLAG_ICONIZABLE 0x80L
#define WIN_FLAG_ICONIZED 0x100L
#define WIN_FLAG_NO_MENUBAR 0x800L
#define WIN_FLAG_PLACE 0x2000L
#define WIN_FLAG_NO_MODAL_LOOP 0x8000L

/* Control creation flags (64-bit). */
#define CTL_FLAG_DISABLED 0x1L
#define CTL_FLAG_CHECKED 0x4L
#define CTL_FLAG_DEFAULT 0x8L
#define CTL_FLAG_INVISIBLE 0x10L
#define CTL_FLAG_GROUP 0x20L
#define CTL_FLAG_DISPLAY_ONLY 0x200L
#define CTL_FLAG_EXTENDED 0x400L
#define CTL_FLAG_LEFT 0x2000L
#define CTL_FLAG_CENTER 0x4000L
#define CTL_FLAG_RIGHT 0x8000L
#define CTL_FLAG_PASSWORD 0x10000L

/* Dialog creation flags. */
#define DLG_FLAG_DISABLED 0x1L
#define DLG_FLAG_INVISIBLE 0x2L

/* A window record is valid while its first word holds this value. */
#define WINDOW_MAGIC 0x1855FL

/* The leading fields of every window record. The outside interface library reads and writes
   the application data itself, after testing the magic. */
typedef struct WINDOW_HEAD {
    long magic;
    long kind;
    long flags;
    WINDOW parent;
    void* app_data;
} WINDOW_HEAD;

ZEB_STATIC_ASSERT(sizeof(WINDOW_HEAD) == 40, "window record head");

ZEB_END_DECLS

#endif
