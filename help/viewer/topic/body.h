// The body buffer of a help window and the list of its layout elements.
#pragma once

#include "help/viewer/records.h"

namespace zeb::help {

// Frees the body and its images and the layout elements, and starts an empty body of 65536
// bytes; the new buffer, or NULL when memory fails.
char* helpi_new_topic(HelpInfo* info, PerWindow* pw);
// Copies a body into the window's buffer, pictures converted to pixmaps; the buffer, or NULL
// on failure (reported).
char* helpi_realloc_body(PerWindow* pw, const char* body);

}  // namespace zeb::help
