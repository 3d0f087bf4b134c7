// The text of a Motif compound string.
#pragma once

union __XmStringRec;  // Motif's XmString

namespace zeb {

// The text of the string's first segment: copied into buffer (whole characters within size
// bytes, terminated) and buffer returned, or, for a NULL buffer, a new text that the caller
// frees with zebv_mem_free. NULL for a NULL string, one Motif cannot read, or when memory
// fails.
char* zebxi_xmstring_get_string(__XmStringRec* string, char* buffer, int size);

}  // namespace zeb
