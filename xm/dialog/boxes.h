// The message boxes: note, warning and error boxes of the UID file, and the fatal, message
// and ask boxes built in code.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <span>

#include "zeb/printf.h"

namespace zeb {

// What a note, warning, error or ask box shows at most, in bytes.
constexpr std::size_t kBoxTextLimit = 256;
// A buffer for a box text and its terminator, and room for the formatter to cut into.
constexpr std::size_t kBoxFormatBuffer = 512;

// The text of a note, warning, error or ask box: the format as it stands when attribute 13008
// is set, else the formatted text. A text of more than kBoxTextLimit bytes is refused with a
// fatal message: false, and out is empty.
bool zebxi_format_msg(std::span<char, kBoxFormatBuffer> out, const char* format, va_list arguments)
    ZEB_PRINTF_FORMAT(2, 0);

// Shows the text as it stands, cut to kBoxTextLimit bytes at a whole character, in the note,
// warning or error box of that resource id; for the toolkit's own messages, which are never
// refused for their length.
void zebxi_show_box_text(long resource_id, const char* text);

enum class AlertKind { message, fatal };

// Shows the formatted text in the fatal box of start-up, as the fatal box or as the message
// box, and returns when it has been dismissed. Before start-up, and when one of the two is
// already up, the process ends with status 1.
void zebxi_alert_no_rid(AlertKind kind, const char* format, va_list arguments)
    ZEB_PRINTF_FORMAT(2, 0);

}  // namespace zeb
