// Reading the lines of the message text file.
#include "core/errtxt/text_file_line.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace zeb {

std::optional<MSG_ID> text_line_id(const char* line)
{
    char* end = nullptr;
    const long value = std::strtol(line, &end, 0);
    if (end == line)
        return std::nullopt;
    return static_cast<MSG_ID>(value);
}

namespace {

// The length of the character at the front of the text, or 0 at its end or where it does not
// decode.
std::size_t character_length(std::string_view text, std::mbstate_t& state)
{
    if (text.empty() || text.front() == '\0')
        return 0;
    const std::size_t length = std::mbrlen(text.data(), text.size(), &state);
    if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2)) {
        state = std::mbstate_t{};
        return 0;
    }
    return length;
}

}  // namespace

void text_line_text(const char* line, TextBuilder& out)
{
    const char* quote = std::strchr(line, '"');
    if (quote == nullptr)
        return;
    std::string_view rest(quote + 1);
    std::mbstate_t state{};
    while (!out.cut()) {
        const std::size_t length = character_length(rest, state);
        if (length == 0)
            return;
        const std::string_view character = rest.substr(0, length);
        rest.remove_prefix(length);
        if (character == "\"" || character == "\n")
            return;
        if (character != "\\") {
            out.add(character);
            continue;
        }
        // A backslash at the end of the line, or before its newline, stands for itself.
        if (rest.empty() || rest.front() == '\n') {
            out.add('\\');
            return;
        }
        const std::size_t next = character_length(rest, state);
        if (next == 0) {
            out.add(' ');
            rest.remove_prefix(1);
            continue;
        }
        const std::string_view escaped = rest.substr(0, next);
        rest.remove_prefix(next);
        if (escaped == "n")
            out.add('\n');
        else if (escaped == "t")
            out.add('\t');
        else
            out.add(escaped);
    }
}

}  // namespace zeb
