// The Edit commands of a text edit: Copy, Cut and Paste through the toolkit's clipboard.
#pragma once

#include "textedit/model/control_block.h"

namespace zeb::tx {

// The clipboard as the edit uses it. By default the toolkit's own (zebk_cb_*); a test may
// put another in its place.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool open(bool for_writing) = 0;
    virtual void close() = 0;
    virtual void* alloc_data(long length) = 0;
    virtual bool put_text(long length) = 0;
    virtual void free_data() = 0;
    // The text on the clipboard and its length; null when there is none. No terminator.
    virtual const char* get_text(long& length) = 0;
};

// The clipboard that the edits use; null puts the toolkit's back.
void use_clipboard(Clipboard* chosen);

// Puts the selected text on the clipboard, paragraphs joined by "\n". FALSE when nothing was
// put: under TXATTR_NO_COPY, without a selection, or when the clipboard refuses.
bool zebvi_tm_copy(txcb& cb);
// Copies the selection and deletes it; the text stays when the copy fails, unless the edit
// copies nothing anyway (TXATTR_NO_COPY).
void zebvi_tm_cut(txcb& cb);
// Replaces the selection with the clipboard's text, split into paragraphs at its line ends
// (or joined, in a one-paragraph edit). A refusal of the storage ends the paste with what has
// gone in so far; a line the character limit refuses is left out.
void zebvi_tm_paste(txcb& cb);

}  // namespace zeb::tx
