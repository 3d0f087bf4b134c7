// Positions in the text: stepping, ordering, distances and byte offsets.
#pragma once

#include <cstdint>

#include "textedit/model/control_block.h"

namespace zeb::tx {

// One character forward or back across line and paragraph ends; FALSE at the end or the
// start of the text, the position unchanged. The pixel is left to the caller.
bool pos_increment(const txcb& cb, TextPos& pos);
bool pos_decrement(const txcb& cb, TextPos& pos);

// Lines from the first place to the second, negative when the second comes first. A
// paragraph at the count names the place after the last line.
long zebvi_tm_lines_between(const txcb& cb, std::uint16_t par1, std::uint16_t line1,
                            std::uint16_t par2, std::uint16_t line2);
// Rows from the top line to the place, stepping from the top: the cost grows with the
// distance, and the walk gives up past limit rows either way, answering limit + 1 or
// -(limit + 1).
long lines_from_top(const txcb& cb, std::uint16_t par, std::uint16_t line, long limit);
// The number of the top line counted from the start of the text.
inline long top_line_number(const txcb& cb)
{
    return cb.top_number;
}
// A line number or total as the 16-bit interface hands it out.
inline unsigned short handed_out_lines(long lines)
{
    return static_cast<unsigned short>(lines < 0                    ? 0
                                       : lines > kMaxHandedOutLines ? kMaxHandedOutLines
                                                                    : lines);
}

// 1 when a comes after b, -1 when before, 0 when equal; pixels take no part.
int zebvi_tm_compare_pos(const TextPos& a, const TextPos& b);
// The position moved into the text: paragraph, line and character no further than the last.
// Removing lines leaves anchor, caret and highlight where they were; this is how they are read.
TextPos clamp_position(const txcb& cb, const TextPos& pos);
// The byte offset of the position's character in its paragraph, no further than its line's
// end. The position must name an existing paragraph.
unsigned long byte_offset(const txcb& cb, const TextPos& pos);
// Sets line, character and pixel of the position from a byte offset in its paragraph.
bool set_position(const txcb& cb, std::uint16_t par, unsigned long offset, TextPos& pos);

}  // namespace zeb::tx
