// The primitive changes of the text: insert, delete within a paragraph, split, delete the
// selection.
#pragma once

#include <cstdint>
#include <string_view>

#include "textedit/model/control_block.h"

namespace zeb::tx {

// Inserts text, as many bytes as the view holds, at the position (character kEnd: the
// paragraph's end) and moves the position after it. The character limit cuts the text to the
// whole characters left. FALSE, with the text as it was, when the paragraph is full, has no
// room or cannot be laid out.
bool insert_str(txcb& cb, std::string_view text, TextPos& pos);
// Deletes from (first line, first character) up to (last line, last character); a last line
// of 0xFFFF is the paragraph's end. Anchor and caret go to the place of the deletion.
bool delete_in_par(txcb& cb, std::uint16_t par, std::uint16_t first_line, std::uint64_t first_char,
                   std::uint16_t last_line, std::uint64_t last_char);
// Splits the paragraph at the position; the anchor goes to the start of the second part.
bool do_char_return(txcb& cb, const TextPos& pos);
// Deletes the selection, which may span paragraphs; anchor and caret go to its start. TRUE
// also when nothing is selected.
bool delete_selection(txcb& cb);

}  // namespace zeb::tx
