// Words of the text: where they break, and selecting by whole words.
#pragma once

#include "textedit/model/control_block.h"

namespace zeb::tx {

// At or past the end of its line, or before a space or a tab.
bool pos_between_words(const txcb& cb, const TextPos& pos);
// The position moved to the start of the word before it, across line and paragraph ends.
void word_left(const txcb& cb, TextPos& pos);
// The position moved to the start of the next word, or to the end of the text.
void word_right(const txcb& cb, TextPos& pos);

// Anchor and caret become the position, then the selection extends over the word there: a
// click inside a word selects it, a click on the blanks before a word selects through it.
void zebvi_tm_select_word(txcb& cb, const TextPos& pos);
// Extends the selection to the whole words around the position, the first word after it on
// its line. With word set, a word after the start of the selection extends it from that start.
void zebvi_tm_extend_by_word(txcb& cb, const TextPos& pos, bool word);

}  // namespace zeb::tx
