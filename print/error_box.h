// Telling the user why a document could not be opened.
#pragma once

namespace zeb {

// Posts the error box with the text, which is shown as it stands.
void post_print_error(const char* text);

}  // namespace zeb
