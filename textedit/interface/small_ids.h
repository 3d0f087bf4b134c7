// The text edit operations on small ids, the slot indexes of the control list.
//
// Each operation locks the edit for its length, hides the caret around a change of the text
// and leaves the window with its own drawing tools, font and clip, whatever the edit drew.
// An id that does not lock is fatal (0x01740001); the operation then gives its failure value.
#pragma once

#include <cstdint>

#include "zeb/event.h"
#include "zeb/export.h"
#include "zeb/tx.h"
#include "zeb/types.h"
#include "zeb/windef.h"

namespace zeb::tx {

// Exported for the toolkit's other libraries; C linkage, C++ names.
extern "C" {

// Paragraphs.
ZEB_API BOOLEAN zebvo_tx_add_par(unsigned long id, std::uint16_t par, const char* text);
ZEB_API BOOLEAN zebvo_tx_append(unsigned long id, std::uint16_t par, const char* text);
ZEB_API BOOLEAN zebvo_tx_clear(unsigned long id);
ZEB_API BOOLEAN zebvo_tx_rem_par(unsigned long id, std::uint16_t par);
ZEB_API BOOLEAN zebvo_tx_set_par(unsigned long id, std::uint16_t par, const char* text);
ZEB_API char* zebvo_tx_get_line(unsigned long id, std::uint16_t par, int mode, std::uint16_t line,
                                long* length);
ZEB_API long zebvo_tx_get_num_chars(unsigned long id, std::uint16_t par, std::uint16_t line);
ZEB_API std::uint16_t zebvo_tx_get_num_lines(unsigned long id);
ZEB_API std::uint16_t zebvo_tx_get_num_par_lines(unsigned long id, std::uint16_t par);
ZEB_API std::uint16_t zebvo_tx_get_num_pars(unsigned long id);

// Creation: the new id, or 0. The definition's title becomes the first paragraph.
ZEB_API unsigned long zebvo_tx_create(WINDOW win, const RECT* rect, std::uint16_t attributes,
                                      FONT font, int margin, std::uint16_t limit);
ZEB_API unsigned long zebvo_tx_create_def(win_def* def, WINDOW win, void* app_data);
ZEB_API BOOLEAN zebvo_tx_destroy(unsigned long id);
// FALSE for 0 and for ids without an edit, without a report.
ZEB_API BOOLEAN zebvo_tx_is_valid(unsigned long id);

// Finding edits. get_next_tx gives the next live id after the given one that draws into the
// window (null: any window); get_tx the lowest with the control id in the window, where a null
// window is fatal (0x01220002).
ZEB_API unsigned long zebvo_tx_get_active();
ZEB_API void zebvo_tx_set_active(unsigned long id);
ZEB_API unsigned long zebvo_tx_get_next_tx(unsigned long id, WINDOW win);
ZEB_API unsigned long zebvo_tx_get_tx(WINDOW win, long control_id);
ZEB_API WINDOW zebvo_tx_get_win(unsigned long id);
ZEB_API BOOLEAN zebvo_tx_process_event(WINDOW win, EVENT* event);

// Selection and scrolling.
ZEB_API void zebvo_tx_set_sel(unsigned long id, std::uint16_t par1, std::uint16_t line1,
                              std::uint16_t char1, std::uint16_t par2, std::uint16_t line2,
                              std::uint16_t char2);
ZEB_API void zebvo_tx_get_sel(unsigned long id, std::uint16_t* par1, std::uint16_t* line1,
                              std::uint16_t* char1, std::uint16_t* par2, std::uint16_t* line2,
                              std::uint16_t* char2);
ZEB_API void zebvo_tx_get_origin(unsigned long id, std::uint16_t* par, std::uint16_t* line,
                                 std::uint16_t* lines_above, long* origin);
ZEB_API void zebvo_tx_scroll_hor(unsigned long id, long pixels);
// Positive lines bring earlier text into view.
ZEB_API void zebvo_tx_scroll_vert(unsigned long id, long lines);
ZEB_API void zebvo_tx_set_scroll_callback(unsigned long id, TX_SCROLL_CALLBACK callback);
ZEB_API BOOLEAN zebvo_tx_is_scroll_update();
ZEB_API void zebvo_tx_suspend(unsigned long id);
ZEB_API void zebvo_tx_resume(unsigned long id);
// Lays the text out afresh and repaints it, the selection and the view at the start.
ZEB_API void zebvo_tx_reset(unsigned long id);

// Properties.
ZEB_API std::uint16_t zebvo_tx_get_attr(unsigned long id);
ZEB_API void zebvo_tx_set_attr(unsigned long id, std::uint16_t attributes);
// 0 for an id that does not lock, without a report.
ZEB_API std::int32_t zebvo_tx_get_cid(unsigned long id);
ZEB_API long zebvo_tx_get_data(unsigned long id);
ZEB_API void zebvo_tx_set_data(unsigned long id, long data);
ZEB_API std::uint16_t zebvo_tx_get_limit(unsigned long id);
ZEB_API void zebvo_tx_set_limit(unsigned long id, std::uint16_t limit);
ZEB_API std::uint16_t zebvo_tx_get_margin(unsigned long id);
ZEB_API void zebvo_tx_set_margin(unsigned long id, int margin);
ZEB_API long zebvo_tx_get_tabstop(unsigned long id);
ZEB_API void zebvo_tx_set_tabstop(unsigned long id, long tab_stop);
// A new font object that the caller destroys; null when the id does not lock.
ZEB_API FONT zebvo_tx_get_font(unsigned long id);
ZEB_API void zebvo_tx_set_font(unsigned long id, FONT font);
// The out pointer, filled; null when the id does not lock.
ZEB_API RECT* zebvo_tx_get_rect(unsigned long id, RECT* rect);
ZEB_API RECT* zebvo_tx_get_view(unsigned long id, RECT* rect);
// Null: the current outer rectangle. Neither rewraps nor repaints.
ZEB_API void zebvo_tx_move(unsigned long id, const RECT* rect);
// The colours become explicit: colour changes of the window no longer reach the edit.
ZEB_API void zebvo_tx_set_colors(unsigned long id, COLOR text, COLOR frame, COLOR background);

}  // extern "C"

}  // namespace zeb::tx
