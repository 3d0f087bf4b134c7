/*
 * Edits a fixed, always terminated buffer in place, by character positions that the zebv_str
 * functions turn into byte offsets. Lengths in bytes are cut back to whole characters, so a
 * multibyte character is kept entire or dropped.
 */
#include "xm/control/text_buffer.h"

#include <algorithm>
#include <cstring>

#include "zeb/str.h"

namespace {

constexpr long kLongestCharacter = 16;

long byte_length(const char* text)
{
    return static_cast<long>(std::strlen(text));
}

}  // namespace

namespace zeb {

void EditText::assign(const char* text)
{
    text_[0] = '\0';
    if (text == nullptr)
        return;
    long bytes = 0;
    zebv_str_get_n_char_count(text, std::min(byte_length(text), kCapacity - 1), &bytes);
    std::memcpy(text_, text, static_cast<std::size_t>(bytes));
    text_[bytes] = '\0';
}

long EditText::replace(long start, long end, const char* text, long length, long last_insert)
{
    if (text == nullptr || length < 0)
        length = 0;
    // Tested against the position as given, since the clamping below would hide that it was too
    // large. Replacing a range is not subject to this limit.
    if (start >= end && length > 0 && start > last_insert)
        return -1;
    // Positions past the text are where it ends: a long paste may have been cut short.
    const long count = zebv_str_get_char_count(text_);
    start = std::clamp(start, 0L, count);
    end = std::clamp(end, start, count);
    const long from = zebv_str_get_n_char_size(text_, start);
    const long to = zebv_str_get_n_char_size(text_, end);
    const long size = byte_length(text_);
    // Closes the gap, terminator included. For "abcdef" with 1 to 3 replaced by "XY" this leaves
    // "adef"; the second move opens two bytes after the "a", giving "aXYdef" and a result of 2.
    std::memmove(text_ + from, text_ + to, static_cast<std::size_t>(size - to + 1));

    // A terminated copy of the new text, long enough that it is cut at a whole character.
    char incoming[kCapacity + kLongestCharacter]{};
    const long copied = std::min(length, static_cast<long>(sizeof incoming) - 1);
    if (copied > 0)
        std::memcpy(incoming, text, static_cast<std::size_t>(copied));
    const long room = kCapacity - 1 - (size - (to - from));
    long bytes = 0;
    const long kept = zebv_str_get_n_char_count(incoming, std::min(copied, room), &bytes);
    const long tail = byte_length(text_ + from);
    std::memmove(text_ + from + bytes, text_ + from, static_cast<std::size_t>(tail + 1));
    std::memcpy(text_ + from, incoming, static_cast<std::size_t>(bytes));
    return kept;
}

void EditText::copy_to(char* buffer) const
{
    std::memcpy(buffer, text_, static_cast<std::size_t>(byte_length(text_) + 1));
}

}  // namespace zeb
