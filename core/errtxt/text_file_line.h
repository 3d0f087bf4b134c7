// One line of the message text file: a message id and its text between double quotes,
//     0x01510001 "Out of memory\tfor the heap"
// where a backslash gives a newline ("\n"), a tab ("\t") or the next character itself.
#pragma once

#include <optional>

#include "core/error/message_text.h"
#include "zeb/types.h"

namespace zeb {

// The number at the start of the line, read as "%li" reads it: blanks, a sign, and decimal,
// octal with a leading 0 or hexadecimal with 0x. None when the line starts otherwise.
std::optional<MSG_ID> text_line_id(const char* line);

// The decoded text of the line. It ends at the closing quote, a newline, the end of the line or
// a character that does not decode; a line without a quote has an empty text.
void text_line_text(const char* line, TextBuilder& out);

}  // namespace zeb
