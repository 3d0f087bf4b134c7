// Text in the form uil reads: quoted literals within its line limit.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace respack {

// uil reads at most 132 characters a line and a literal of at most 65,500 characters.
constexpr std::size_t kMaxLine = 132;
constexpr std::size_t kMaxLiteral = 64000;
// Characters of a literal between quotes on one line; the rest of the line holds the indent,
// the joining '&' and the quotes.
constexpr std::size_t kPieceWidth = 96;

// The length of the text once escaped for a literal.
std::size_t uil_literal_length(std::string_view bytes);

// Writes the bytes as one literal: quoted pieces joined by '&' on continuation lines that start
// with indent. column is where the literal starts on the current line; the first piece is cut
// short enough for the line to end within the limit, with room for the two characters that
// close the statement. Printable ASCII stands as it is; every other byte is written as its
// decimal escape, so that uil passes it through unchanged.
void write_literal(std::ostream& out, std::string_view bytes, std::size_t column,
                   std::string_view indent);

// Two hexadecimal digits a byte, upper case.
std::string to_hex(std::string_view bytes);

}  // namespace respack
