/* Text edits: multi-line edit objects in windows.

   A process attaches its text edits in one of two ways, chosen by attribute 718
   (ATTR_TX_MODE) before the first edit is made:
   - window mode (0, the default): each edit is a child window of its own, whose type reads
     WC_TEXTEDIT; the TXEDIT handle is that WINDOW. Its events come by themselves, and its
     parent hears of changes and focus through E_CONTROL.
   - direct-id mode (nonzero): an edit is a small id, 1 or more, drawn straight into the
     application's window; the application passes that window's events to
     zebv_tx_process_event, and no E_CONTROL is sent.

   Positions are (paragraph, line in the paragraph, character in the line), each from 0. As a
   paragraph index, 0xFFFF (-1) means after the last; as a character, 0xFFFF means the end. An
   invalid handle is fatal (0x01740001, "Internal Text Edit error"); the function then returns
   its failure value: FALSE, 0 or NULL. */
#ifndef ZEB_TX_H
#define ZEB_TX_H

#include "zeb/event.h"
#include "zeb/types.h"
#include "zeb/windef.h"

ZEB_BEGIN_DECLS

/* The attribute word of a text edit. */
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

/* Colour components of a text edit in colour sets and colour lists. */
#define TX_COLOR_TEXT 2L
#define TX_COLOR_BACKGROUND 4L
#define TX_COLOR_FRAME 32L

/* Told of scrolling: the number of the top line, the line total and the horizontal origin in
   pixels. A value that did not change is 0xFFFF (the lines) or -1 (the origin). Line numbers
   and totals stop at 65534. The callback may destroy the edit. */
typedef void (*TX_SCROLL_CALLBACK)(TXEDIT tx, unsigned short first_line, unsigned short line_total,
                                   long origin);

/* Class names of the extension objects of window mode: that of each edit's child window and
   that of the windows whose Edit menu drives their focused edit. */
extern ZEB_API const char* const tx_class_name;
extern ZEB_API const char* const tx_parent_class;

/* Creation and destruction */

/* Creates an edit in the window on the rectangle (pixels) with the attribute word, a copy of
   the font (NULL: the window's), the wrap margin (0: the view width; negative as 0) and the
   character limit per paragraph (0: none). It becomes its window's active edit. NULL when it
   cannot be made, after a report. */
ZEB_API TXEDIT zebv_tx_create(WINDOW win, const RECT* rect, long attributes, FONT font, int margin,
                              int limit);
/* Creates the edit of a definition entry (type WC_TEXTEDIT) in the window with the
   application data; a non-empty title becomes its first paragraph. NULL when it cannot be
   made. */
ZEB_API TXEDIT zebv_tx_create_def(win_def* def, WINDOW win, void* app_data);
/* Destroys the edit and its text; in window mode its child window too. FALSE when it could
   not be destroyed. */
ZEB_API BOOLEAN zebv_tx_destroy(TXEDIT tx);
/* Whether the handle names a live edit. In window mode any window may be asked. */
ZEB_API BOOLEAN zebv_tx_is_valid(TXEDIT tx);

/* Finding edits */

/* The edit with the focus, or NULL. */
ZEB_API TXEDIT zebv_tx_get_active(void);
/* Gives the edit the focus. */
ZEB_API void zebv_tx_set_active(TXEDIT tx);
/* The edit with the control id in the window, or NULL. */
ZEB_API TXEDIT zebv_tx_get_tx(WINDOW win, long control_id);
/* The next edit after the given one (NULL: from the first) that belongs to the window (NULL:
   any), or NULL. In window mode the window is the edits' parent. */
ZEB_API TXEDIT zebv_tx_get_next_tx(TXEDIT tx, WINDOW win);
/* The window the edit belongs to: the application's window it draws into, or in window mode
   the parent of its child window. */
ZEB_API WINDOW zebv_tx_get_win(TXEDIT tx);
/* Passes an event of the application's window to its edits (direct-id mode); TRUE when an edit
   consumed it. Always FALSE in window mode, where events come by themselves. */
ZEB_API BOOLEAN zebv_tx_process_event(WINDOW win, EVENT* event);

/* Paragraphs */

/* Inserts a paragraph of the text before the index (0xFFFF appends). FALSE, with the text
   unchanged, when the edit holds its one or its 65534 paragraphs, the text is longer than
   65534 bytes or memory fails. */
ZEB_API BOOLEAN zebv_tx_add_par(TXEDIT tx, unsigned short par, const char* text);
/* Appends the text to the paragraph (the last when beyond it); FALSE when the edit is empty
   or the text finds no room. */
ZEB_API BOOLEAN zebv_tx_append(TXEDIT tx, unsigned short par, const char* text);
/* Replaces the paragraph's text; the old text stays when the new finds no room. FALSE also
   for an index beyond the last paragraph. */
ZEB_API BOOLEAN zebv_tx_set_par(TXEDIT tx, unsigned short par, const char* text);
/* Removes the paragraph; an index at or beyond the count is reported (0x01260002), FALSE. */
ZEB_API BOOLEAN zebv_tx_rem_par(TXEDIT tx, unsigned short par);
/* Removes all the text. */
ZEB_API BOOLEAN zebv_tx_clear(TXEDIT tx);
/* Reads line text in three calls: mode 0 holds the paragraph, mode 1 gives a pointer to the
   line's text (not terminated at the line's end) and its length in bytes, mode 2 lets the
   paragraph go. The pointer lasts until mode 2. NULL for modes 0 and 2 and after a report. */
ZEB_API char* zebv_tx_get_line(TXEDIT tx, unsigned short par, int mode, unsigned short line,
                               long* length);
/* The characters on the line; 0 without the paragraph. */
ZEB_API long zebv_tx_get_num_chars(TXEDIT tx, unsigned short par, unsigned short line);
/* The number of paragraphs, of lines of all of them, and of lines of one. */
ZEB_API unsigned short zebv_tx_get_num_pars(TXEDIT tx);
ZEB_API unsigned short zebv_tx_get_num_lines(TXEDIT tx);
ZEB_API unsigned short zebv_tx_get_num_par_lines(TXEDIT tx, unsigned short par);

/* Selection and scrolling */

/* Selects from the first end to the second, each clamped into the text (0xFFFF on every
   field: the end of the text), and scrolls the selection into view. */
ZEB_API void zebv_tx_set_sel(TXEDIT tx, unsigned short par1, unsigned short line1,
                             unsigned short char1, unsigned short par2, unsigned short line2,
                             unsigned short char2);
/* The selection's ends in text order; NULL out pointers are skipped. */
ZEB_API void zebv_tx_get_sel(TXEDIT tx, unsigned short* par1, unsigned short* line1,
                             unsigned short* char1, unsigned short* par2, unsigned short* line2,
                             unsigned short* char2);
/* The top line (its paragraph, its line, and the lines above it) and the horizontal origin;
   NULL out pointers are skipped. */
ZEB_API void zebv_tx_get_origin(TXEDIT tx, unsigned short* par, unsigned short* line,
                                unsigned short* lines_above, long* origin);
/* Scrolls the text by pixels horizontally (positive shows text further left) or by lines
   vertically (positive brings earlier text into view). */
ZEB_API void zebv_tx_scroll_hor(TXEDIT tx, long pixels);
ZEB_API void zebv_tx_scroll_vert(TXEDIT tx, long lines);
/* Installs the scroll callback; NULL removes it. */
ZEB_API void zebv_tx_set_scroll_callback(TXEDIT tx, TX_SCROLL_CALLBACK callback);
/* Whether the repaints under way come from scrolling an edit. Always FALSE in window mode. */
ZEB_API BOOLEAN zebv_tx_is_scroll_update(void);

/* Drawing stops until the resume, which repaints the edit whole and tells the scroll
   callback of everything. */
ZEB_API void zebv_tx_suspend(TXEDIT tx);
ZEB_API void zebv_tx_resume(TXEDIT tx);
/* Lays the text out afresh with the selection and the view at the start, and repaints. */
ZEB_API void zebv_tx_reset(TXEDIT tx);

/* Properties */

/* The edit's attribute word, with 0x8000 added while its window is hidden and 0x4000 while
   it is disabled. */
ZEB_API long zebv_tx_get_attr(TXEDIT tx);
/* Sets the attribute word. A change of read-only, wrap, border or one-paragraph lays the text
   out afresh; existing paragraphs are not merged. */
ZEB_API void zebv_tx_set_attr(TXEDIT tx, long attributes);
/* The control id given at creation; 0 for an invalid edit, without a report. */
ZEB_API long zebv_tx_get_cid(TXEDIT tx);
/* The application data. */
ZEB_API void* zebv_tx_get_data(TXEDIT tx);
ZEB_API void zebv_tx_set_data(TXEDIT tx, void* data);
/* The character limit per paragraph; setting it does not cut existing text. */
ZEB_API long zebv_tx_get_limit(TXEDIT tx);
ZEB_API void zebv_tx_set_limit(TXEDIT tx, int limit);
/* The wrap margin in pixels; a negative one is stored as 0. Setting it lays the text out. */
ZEB_API long zebv_tx_get_margin(TXEDIT tx);
ZEB_API void zebv_tx_set_margin(TXEDIT tx, int margin);
/* The tab stop in average character widths, stored as given (0 or less: tabs of 1 pixel).
   Setting it lays the text out. */
ZEB_API long zebv_tx_get_tabstop(TXEDIT tx);
ZEB_API void zebv_tx_set_tabstop(TXEDIT tx, long tab_stop);
/* A new font object with the edit's font; the caller destroys it. NULL when there is none. */
ZEB_API FONT zebv_tx_get_font(TXEDIT tx);
/* Gives the edit a copy of the font and lays the text out; NULL gives it its window's
   control font (window mode) or the window's font. */
ZEB_API void zebv_tx_set_font(TXEDIT tx, FONT font);
/* Gives the font to every edit of the window that has none of its own; NULL: the default
   control font. */
ZEB_API void zebv_tx_win_set_font(WINDOW win, FONT font);
/* The rectangle the edit occupies, in its window's coordinates (window mode: the parent's);
   the out pointer, or NULL. */
ZEB_API RECT* zebv_tx_get_rect(TXEDIT tx, RECT* rect);
/* The rectangle text is drawn in, in the same coordinates; the out pointer, or NULL. */
ZEB_API RECT* zebv_tx_get_view(TXEDIT tx, RECT* rect);
/* Moves the edit to the rectangle (NULL: where it is) without laying the text out. */
ZEB_API void zebv_tx_move(TXEDIT tx, const RECT* rect);

/* Colours */

/* Sets the edit's colours; they then stay through colour changes of its window. */
ZEB_API void zebv_tx_set_colors(TXEDIT tx, COLOR text, COLOR frame, COLOR background);
/* With a text edit window, changes its colour set by the list (removing the components with
   remove) and refreshes its edit; with another window, refreshes the colours of the edits it
   owns. */
ZEB_API void zebv_tx_reset_colors(WINDOW win, const COLOR_PAIR* colors, BOOLEAN remove);
/* A new colour list of the default colours, ended by component 0; the caller frees it with
   zebv_mem_free. NULL when memory fails. */
ZEB_API COLOR_PAIR* zebv_tx_get_native_colors(void);

ZEB_END_DECLS

#endif
