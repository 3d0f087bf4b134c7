// Putting the viewer's texts on the clipboard, and its error boxes.
#pragma once

#include "help/core/help_info.h"

namespace zeb::help {

// Strings of the clipboard's failures.
constexpr long kCannotOpenClipboard = 31336;
constexpr long kCannotAllocateClipboard = 31338;
constexpr long kCannotPutClipboard = 31340;

// Puts the text, up to its NUL and at most length bytes, on the clipboard as text and frees
// it with helpu_free whatever happens. A failure is shown in an error box.
void helpgi_docopy(HelpInfo* info, char* text, long length);

// Shows an error box with the formatted text.
void hlp_post_error(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zeb::help
