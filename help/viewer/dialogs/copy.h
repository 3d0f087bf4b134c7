// The copy window of a topic window, with the topic's text in a text edit, and copying text
// to the clipboard.
#pragma once

#include <cstddef>
#include <string_view>

#include <zeb/event.h>
#include <zeb/types.h>

#include "help/viewer/records.h"

namespace zeb::help {

constexpr long kCopyWindowResource = 29505;

// The copy window's state, zero-allocated while the window exists.
struct CopyRecord {
    long size;  // the body's used length plus its NUL when the window was filled
    TXEDIT tx;
    int lines;
    int visible_lines;
    int top_line;
    HelpInfo* info;
};

// Opens the copy window of the topic window, or brings it forward when it is open with the
// window's present line-break setting; with another setting it is built again.
void helpg_open_copy_window(HelpInfo* info, PerWindow* pw);
// Destroys the copy window of the topic window, if it has one.
void helpg_close_copy_window(HelpInfo* info, PerWindow* pw);
// Puts the whole topic's plain text on the clipboard, with a newline at each line end when
// line_breaks is set. Failures are shown in message boxes.
void helpg_copy_topic(HelpInfo* info, PerWindow* pw, bool line_breaks);

// The copy window's handler; its application data is the topic window's state.
long hlp_copy_eh(WINDOW win, EVENT* event);
// Keeps the copy window's scroll bar at the text edit's top line and line count.
void helpgi_copy_scroll_cb(TXEDIT tx, unsigned short top_line, unsigned short line_count,
                           long origin);

// The selection of the text edit, line by line with a newline after each line, in a new
// block that the caller frees with helpu_free; *length counts the NUL. NULL without a
// selection or when memory fails.
char* selected_text(TXEDIT tx, long* length);

// Fills the empty text edit with the text: each newline starts a paragraph, and paragraphs
// are appended in pieces of at most kCopyPiece bytes, cut between whole characters.
constexpr long kCopyPiece = 496;
void fill_text_edit(TXEDIT tx, const char* text);
// The bytes of the longest start of the text within the limit that ends between two
// characters of the locale; never 0 for a non-empty text.
std::size_t copy_piece_size(std::string_view text, std::size_t limit);

}  // namespace zeb::help
