// The body buffer of a help window: a topic's markup with its pictures made pixmaps.
#pragma once

#include <span>
#include <string_view>

#include "help/viewer/records.h"

namespace zeb::help {

// Where the bytes of a body come from. Bytes read from the help file are never trusted to
// hold a picture record; a window's own body, handed back by the viewer, does hold them.
enum class BodySource { kFile, kWindow };

// Appends the body to the window's buffer, growing it as needed, up to its end code or its
// end, whichever comes first; the buffer then ends with the end code. Each picture in file
// form becomes a picture record with a pixmap on the window's image list; a record from the
// window's own body is copied as it stands. Returns the buffer, or NULL after a report when a
// picture cannot be read or drawn or memory fails, leaving the window an empty body.
char* helpi_realloc_body(PerWindow* pw, std::string_view body, BodySource source);

// Writes the end code and a NUL at the first NUL of the text, stepping over pictures; the
// text must have room for the extra byte; false when it has none.
bool helpi_terminate_body(std::span<char> body);

}  // namespace zeb::help
