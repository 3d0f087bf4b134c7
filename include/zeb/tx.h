/* Text edits: multi-line edit objects in windows. */
#ifndef ZEB_TX_H
#define ZEB_TX_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Text storage: the attribute word of a text edit. */
#define TXATTR_READ_ONLY 0x0001      /* the user cannot change the text */
#define TXATTR_WRAP 0x0002           /* paragraphs are word-wrapped, else one line each */
#define TXATTR_AUTO_VSCROLL 0x0004   /* scrolls vertically to keep the caret in view */
#define TXATTR_AUTO_HSCROLL 0x0008   /* likewise horizontally */
#define TXATTR_BORDER 0x0010         /* a frame, with the view inset by 4 pixels */
#define TXATTR_ONE_PARAGRAPH 0x0080  /* at most one paragraph */
#define TXATTR_NO_COPY 0x0100        /* Copy refused */
#define TXATTR_NO_CUT 0x0200         /* Cut refused */
#define TXATTR_NO_PASTE 0x0400       /* Paste refused */
#define TXATTR_NO_MENU_UPDATE 0x0800 /* the Edit menu is never changed */
#define TXATTR_CLEAR_ALWAYS 0x1000   /* Clear is enabled without a selection */
#define TXATTR_OVERTYPE 0x2000       /* typing replaces the character after the caret */
#define TXATTR_DISABLED 0x4000       /* window mode: the child window is disabled */
#define TXATTR_INVISIBLE 0x8000      /* window mode: the child window is hidden */

/* The text edit with the control id in the window, or NULL. */
ZEB_API TXEDIT zebv_tx_get_tx(WINDOW win, long control_id);
/* The edit's attribute word, with 0x8000 added while its window is hidden and 0x4000 while
   it is disabled. */
ZEB_API long zebv_tx_get_attr(TXEDIT tx);
/* Destroys the edit; in window mode its child window, whose E_DESTROY frees the edit. */
ZEB_API BOOLEAN zebv_tx_destroy(TXEDIT tx);
/* Moves the edit to the rectangle; in window mode its child window, redrawing the frame. */
ZEB_API void zebv_tx_move(TXEDIT tx, const RECT* rect);

ZEB_END_DECLS

#endif
