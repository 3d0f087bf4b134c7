// The scroll values of a text edit, suspending its drawing, and resetting or clearing it.
//
// Each function that may call the application answers whether the edit still lives; once it
// does not, nothing of it may be touched.
#pragma once

#include <cstdint>

#include "textedit/model/control_block.h"

namespace zeb::tx {

// Store one scroll value and, when it changed and the edit is not suspended, tell the scroll
// callback of that value alone.
bool set_nlines(txcb& cb, long line_total);
// The top line; number is its line number counted from the start of the text.
bool set_v_origin(txcb& cb, std::uint16_t par, std::uint16_t line, long number);
bool set_h_origin(txcb& cb, std::int32_t origin);

// Tells the scroll callback of the flagged values, the others passed as 0xFFFF or -1. Nothing
// without a callback or while suspended.
bool zebvi_tm_do_scroll_callback(txcb& cb, bool first_line, bool line_total, bool origin);

// The lines whose ascent and descent fit in the view, at least 1.
long zebvi_tm_view_lines(const txcb& cb);
// The largest horizontal origin: the wrap margin past the view for a wrapped edit.
std::int32_t max_h_origin(const txcb& cb);
// Moves the text right by pixels (left when negative) within the origin's limits; answers
// the pixels moved. The view scrolls its contents by the answer.
std::int32_t zebvi_tm_shift_h_origin(txcb& cb, std::int32_t pixels);
// Moves the top line up toward the start of the text by lines (down when negative), no
// further than the first or the last line; answers the lines moved.
long zebvi_tm_shift_v_origin(txcb& cb, long lines);

// Drawing stops, and the caret is hidden, until the resume, which repaints the edit whole,
// tells the scroll callback of all three values and shows the caret scrolled into view.
void zebvi_tm_suspend(txcb& cb);
bool zebvi_tm_resume(txcb& cb);

// Puts the selection and the view at the start and lays every paragraph out afresh. Drawing
// is suspended meanwhile; with resume, or when the edit was not suspended before, it resumes.
bool zebvi_tm_reset(txcb& cb, bool resume);
// Frees the text; with reset the edit is left empty and reset without resuming.
bool zebvi_tm_destroy(txcb& cb, bool reset);
// Empties the edit; TRUE. The scroll callback it calls may destroy the edit: ask the host.
BOOLEAN zebvi_tm_clear(txcb& cb);

}  // namespace zeb::tx
