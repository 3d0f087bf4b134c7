// Measuring lines and laying paragraphs out in them.
#pragma once

#include <cstdint>

#include "textedit/model/control_block.h"

namespace zeb::tx {

// The pixel after count characters of text (no further than its NUL), counted from the start
// pixel, with tabs going to the next tab stop.
std::int32_t zebvi_tm_get_line_width(const txcb& cb, const char* text, long count,
                                     std::int32_t start);
// Pixels from one tab stop to the next; 1 when the tab stop is 0 or less.
long tab_distance(const txcb& cb);
// The width wrapped lines may take.
std::uint16_t wrap_width(const txcb& cb);
// The average character width of the edit's font, at least 1. Called whenever the edit gets a
// font, it also forgets the widths measured in the one before.
std::int32_t measure_average_width(const txcb& cb);

// Fills the position's pixel from its line and character.
void zebvi_tm_set_cpos(const txcb& cb, TextPos& pos);
// Moves the position to the character boundary of its line nearest to its pixel (a tie goes
// left, the largest pixel to the line's end); returns the character.
std::uint64_t zebvi_tm_set_cnum(const txcb& cb, TextPos& pos);

// Lays the paragraph out again from just before line hint, where the text changed from byte
// change on, and tells the view what moved. FALSE after reporting when the line table cannot
// grow; the paragraph then keeps the lines laid out so far, its last line holding the rest.
bool wrap_par(txcb& cb, std::uint16_t par, std::uint16_t hint, unsigned long change);

}  // namespace zeb::tx
