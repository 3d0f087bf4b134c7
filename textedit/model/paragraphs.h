// The paragraphs of a text edit: creating, removing, reading and replacing them.
#pragma once

#include <cstdint>
#include <string_view>

#include "textedit/model/control_block.h"

namespace zeb::tx {

// The paragraph's block, the index clamped to the last paragraph; null when there is none.
Paragraph* find_par(const txcb& cb, std::uint16_t par);
// The line count of an existing paragraph.
std::uint16_t par_lines(const txcb& cb, std::uint16_t par);

// Where line k of a paragraph of the given line count starts and ends. Lines beyond the table
// start at the paragraph's end, and so does a start that a change in progress left beyond it.
unsigned long line_start(const Paragraph& p, std::uint16_t lines, long k);
unsigned long line_end(const Paragraph& p, std::uint16_t lines, long k);

// Characters the paragraph may still take under the character limit; 0xFFFF without one.
long check_limit(const txcb& cb, const Paragraph& p);
// Makes room for a text of needed bytes; FALSE after reporting, with the paragraph unchanged.
bool str_alloc(Paragraph& p, unsigned long needed);
// Makes room for an entry at index lines of the line-start table; FALSE after reporting.
bool grow_starts(Paragraph& p, std::uint16_t lines);
// Gives a paragraph a new line count, keeping the line total and the top line's number.
void set_par_lines(txcb& cb, std::uint16_t par, std::uint16_t lines);

// Creates a paragraph of the text at the index (the count or more appends) and lays it out.
// FALSE, with the text as it was, when the edit holds its one paragraph or its most, when
// the text is longer than 65534 bytes, or when memory fails.
bool add_par(txcb& cb, std::uint16_t index, std::string_view text);
// Removes a paragraph; anchor and caret stay where they are. FALSE after 0x01260002 for an
// index at or beyond the count.
bool delete_par(txcb& cb, std::uint16_t par);
// Frees every paragraph and the table, and forgets them.
void free_text(txcb& cb);

BOOLEAN zebvi_tm_add_par(txcb& cb, std::uint16_t index, const char* text);
// Takes the drawn highlight away first when there is a selection.
BOOLEAN zebvi_tm_del_par(txcb& cb, std::uint16_t par);
// Reads line text: mode 0 holds the paragraph, mode 1 gives its line's text and byte length,
// mode 2 lets it go. One paragraph is held at a time.
char* zebvi_tm_get_line(txcb& cb, std::uint16_t par, int mode, std::uint16_t line, long* length);
std::uint16_t zebvi_tm_get_par_nlines(const txcb& cb, std::uint16_t par);
// Characters on a line; 0 without the paragraph; the line clamped to the last.
long zebvi_tm_get_line_nchars(const txcb& cb, std::uint16_t par, std::uint16_t line);
// Replaces a paragraph's text; the old text stays when the new one finds no room.
BOOLEAN zebvi_tm_chg_par(txcb& cb, std::uint16_t par, const char* text);
// Appends text to a paragraph, the index clamped to the last.
BOOLEAN zebvi_tm_append(txcb& cb, std::uint16_t par, const char* text);

}  // namespace zeb::tx
