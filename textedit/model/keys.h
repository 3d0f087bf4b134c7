// The navigation keys of a text edit: moving the caret and extending the selection.
#pragma once

#include "textedit/model/control_block.h"

namespace zeb::tx {

// Virtual keys of E_CHAR that the edit knows.
constexpr int VKEY_UP = 301;
constexpr int VKEY_DOWN = 302;
constexpr int VKEY_RIGHT = 303;
constexpr int VKEY_LEFT = 304;
constexpr int VKEY_PAGE_UP = 305;
constexpr int VKEY_PAGE_DOWN = 306;
constexpr int VKEY_HOME = 307;
constexpr int VKEY_END = 308;
constexpr int VKEY_TEXT_START = 309;
constexpr int VKEY_TEXT_END = 310;
constexpr int VKEY_WORD_LEFT = 313;
constexpr int VKEY_WORD_RIGHT = 314;
constexpr int VKEY_CLEAR = 317;
constexpr int VKEY_KEYPAD_0 = 318;
constexpr int VKEY_KEYPAD_9 = 327;
constexpr int VKEY_KEYPAD_MULTIPLY = 372;
constexpr int VKEY_KEYPAD_DECIMAL = 376;
constexpr int VKEY_KEYPAD_LEFT = 378;
constexpr int VKEY_KEYPAD_RIGHT = 379;
constexpr int VKEY_KEYPAD_UP = 380;
constexpr int VKEY_KEYPAD_DOWN = 381;
constexpr int VKEY_DELETE = 127;

// Whether the key is one that directional_key moves by.
bool is_directional(int key);
// Moves the caret by the key, or with extend the caret end of the selection, and scrolls the
// new place into view. Nothing without paragraphs.
void directional_key(txcb& cb, int key, bool extend);
// The caret goes to the position and the highlight follows; with move_anchor the anchor first
// goes to the end of the selection farthest from it. Nothing without paragraphs.
void extend_selection(txcb& cb, const TextPos& pos, bool move_anchor);

}  // namespace zeb::tx
