// What the text model keeps for the whole process: the wrap's copy of the old line starts, the
// paragraph that line reading holds and the clipboard the edits use.
#pragma once

#include <cstdint>

#include "textedit/model/control_block.h"

namespace zeb::tx {

class Clipboard;

struct ModelGlobals {
    // Room for the most lines a paragraph can have, made once, so that no wrap has to grow
    // it halfway through a change.
    std::uint64_t* old_starts;
    const Paragraph* held;  // by zebvi_tm_get_line
    Clipboard* clipboard;   // null: the toolkit's
};

ModelGlobals& model_globals();

// The wrap's table of kMaxStarts entries; null after reporting when it cannot be made.
std::uint64_t* old_starts_table();

}  // namespace zeb::tx
