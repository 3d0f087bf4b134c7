/* Text edits beneath zeb/tx.h, for the toolkit's other libraries: an edit by its small id, the
   slot index of the list of edits (1 or more; 0 is none), drawn straight into a window, and
   an edit as a child window of its own.

   Each small-id operation locks the edit for its length, hides the caret around a change of
   the text and leaves the window with its own drawing tools, font and clip, whatever the edit
   drew. An id that does not lock is fatal (0x01740001); the operation then gives its failure
   value. */
#ifndef ZEB_TXID_H
#define ZEB_TXID_H

#include "zeb/event.h"
#include "zeb/tx.h"
#include "zeb/types.h"
#include "zeb/windef.h"

ZEB_BEGIN_DECLS

/* The record of a child-window edit; the toolkit owns it. */
struct zeb_tx_child_edit;

/* Paragraphs. */
ZEB_API BOOLEAN zebvo_tx_add_par(unsigned long id, uint16_t par, const char* text);
ZEB_API BOOLEAN zebvo_tx_append(unsigned long id, uint16_t par, const char* text);
ZEB_API BOOLEAN zebvo_tx_clear(unsigned long id);
ZEB_API BOOLEAN zebvo_tx_rem_par(unsigned long id, uint16_t par);
ZEB_API BOOLEAN zebvo_tx_set_par(unsigned long id, uint16_t par, const char* text);
ZEB_API char* zebvo_tx_get_line(unsigned long id, uint16_t par, int mode, uint16_t line,
                                long* length);
ZEB_API long zebvo_tx_get_num_chars(unsigned long id, uint16_t par, uint16_t line);
ZEB_API uint16_t zebvo_tx_get_num_lines(unsigned long id);
ZEB_API uint16_t zebvo_tx_get_num_par_lines(unsigned long id, uint16_t par);
ZEB_API uint16_t zebvo_tx_get_num_pars(unsigned long id);

/* Creation: the new id, or 0. The definition's title becomes the first paragraph. */
ZEB_API unsigned long zebvo_tx_create(WINDOW win, const RECT* rect, uint16_t attributes, FONT font,
                                      int margin, uint16_t limit);
ZEB_API unsigned long zebvo_tx_create_def(win_def* def, WINDOW win, void* app_data);
ZEB_API BOOLEAN zebvo_tx_destroy(unsigned long id);
/* FALSE for 0 and for ids without an edit, without a report. */
ZEB_API BOOLEAN zebvo_tx_is_valid(unsigned long id);

/* Finding edits. get_next_tx gives the next live id after the given one that draws into the
   window (null: any window); get_tx the lowest with the control id in the window, where a null
   window is fatal (0x01220002). */
ZEB_API unsigned long zebvo_tx_get_active(void);
ZEB_API void zebvo_tx_set_active(unsigned long id);
ZEB_API unsigned long zebvo_tx_get_next_tx(unsigned long id, WINDOW win);
ZEB_API unsigned long zebvo_tx_get_tx(WINDOW win, long control_id);
ZEB_API WINDOW zebvo_tx_get_win(unsigned long id);
ZEB_API BOOLEAN zebvo_tx_process_event(WINDOW win, EVENT* event);

/* Selection and scrolling. */
ZEB_API void zebvo_tx_set_sel(unsigned long id, uint16_t par1, uint16_t line1, uint16_t char1,
                              uint16_t par2, uint16_t line2, uint16_t char2);
ZEB_API void zebvo_tx_get_sel(unsigned long id, uint16_t* par1, uint16_t* line1, uint16_t* char1,
                              uint16_t* par2, uint16_t* line2, uint16_t* char2);
ZEB_API void zebvo_tx_get_origin(unsigned long id, uint16_t* par, uint16_t* line,
                                 uint16_t* lines_above, long* origin);
ZEB_API void zebvo_tx_scroll_hor(unsigned long id, long pixels);
/* Positive lines bring earlier text into view. */
ZEB_API void zebvo_tx_scroll_vert(unsigned long id, long lines);
ZEB_API void zebvo_tx_set_scroll_callback(unsigned long id, TX_SCROLL_CALLBACK callback);
ZEB_API BOOLEAN zebvo_tx_is_scroll_update(void);
ZEB_API void zebvo_tx_suspend(unsigned long id);
ZEB_API void zebvo_tx_resume(unsigned long id);
/* Lays the text out afresh and repaints it, the selection and the view at the start. */
ZEB_API void zebvo_tx_reset(unsigned long id);

/* Properties. */
ZEB_API uint16_t zebvo_tx_get_attr(unsigned long id);
ZEB_API void zebvo_tx_set_attr(unsigned long id, uint16_t attributes);
/* 0 for an id that does not lock, without a report. */
ZEB_API int32_t zebvo_tx_get_cid(unsigned long id);
ZEB_API long zebvo_tx_get_data(unsigned long id);
ZEB_API void zebvo_tx_set_data(unsigned long id, long data);
ZEB_API uint16_t zebvo_tx_get_limit(unsigned long id);
ZEB_API void zebvo_tx_set_limit(unsigned long id, uint16_t limit);
ZEB_API uint16_t zebvo_tx_get_margin(unsigned long id);
ZEB_API void zebvo_tx_set_margin(unsigned long id, int margin);
ZEB_API long zebvo_tx_get_tabstop(unsigned long id);
ZEB_API void zebvo_tx_set_tabstop(unsigned long id, long tab_stop);
/* A new font object that the caller destroys; null when the id does not lock. */
ZEB_API FONT zebvo_tx_get_font(unsigned long id);
ZEB_API void zebvo_tx_set_font(unsigned long id, FONT font);
/* The out pointer, filled; null when the id does not lock. */
ZEB_API RECT* zebvo_tx_get_rect(unsigned long id, RECT* rect);
ZEB_API RECT* zebvo_tx_get_view(unsigned long id, RECT* rect);
/* Null: the current outer rectangle. Neither rewraps nor repaints. */
ZEB_API void zebvo_tx_move(unsigned long id, const RECT* rect);
/* The colours become explicit: colour changes of the window no longer reach the edit. */
ZEB_API void zebvo_tx_set_colors(unsigned long id, COLOR text, COLOR frame, COLOR background);

/* Creates the child window in the parent and the edit in its client area, with the attributes,
   a copy of the font (null: the parent's control font), margin, limit, control id and the
   child window's application data. Null, with nothing left behind, when any part fails. */
ZEB_API WINDOW zebvn_tx_create(WINDOW parent, const RECT* rect, uint16_t attributes, FONT font,
                               int margin, uint16_t limit, int32_t control_id, void* app_data);
/* Destroys the child window, which frees the edit and its record. TRUE. */
ZEB_API BOOLEAN zebvn_tx_destroy(WINDOW child);

/* The record of a child-window edit, or null for any other window. */
ZEB_API struct zeb_tx_child_edit* zebvn_tx_get_info(WINDOW child);
/* The small id of a child-window edit, or 0. */
ZEB_API unsigned long zebvn_tx_get_old_id(WINDOW child);
/* The first child-window edit of the parent with the control id, or null. */
ZEB_API WINDOW zebvn_tx_get_tx(WINDOW parent, long control_id);

/* Tells the parent with E_CONTROL: (0, 0) the text changed, (1, 1) the edit gained the focus,
   (1, 0) it lost it. The parent's result; the parent may destroy the edit. */
ZEB_API long zebvn_tx_send_e_control(WINDOW child, short kind, short flag);

/* Gives the child its own copy of the font, or without one the parent's control font. */
ZEB_API void zebvn_tx_set_font(WINDOW child, FONT font);
/* Gives the font (null: the default control font) to the parent's edits without their own. */
ZEB_API void zebvn_tx_win_set_font(WINDOW parent, FONT font);
/* The edits drawing into the window, or owned by it, take their colours anew and repaint. */
ZEB_API void zebvn_tx_reset_colors(WINDOW win);
ZEB_API void zebvn_tx_reset_win_colors(WINDOW win);

ZEB_END_DECLS

#endif
