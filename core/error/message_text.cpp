// Bounded, character-aware building of message texts.
#include "core/error/message_text.h"

#include <algorithm>
#include <charconv>
#include <cwchar>

namespace zeb {

std::size_t whole_prefix(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    std::mbstate_t state{};
    std::size_t length = 0;
    while (length < text.size()) {
        std::size_t step = std::mbrlen(text.data() + length, text.size() - length, &state);
        if (step == static_cast<std::size_t>(-1) || step == static_cast<std::size_t>(-2)) {
            step = 1;
            state = std::mbstate_t{};
        } else if (step == 0) {
            step = 1;
        }
        if (step > limit - length)
            break;
        length += step;
    }
    return length;
}

TextBuilder::TextBuilder(std::span<char> buffer) : buffer_(buffer)
{
    buffer_[0] = '\0';
}

TextBuilder& TextBuilder::add(std::string_view text)
{
    if (cut_)
        return *this;
    const std::size_t room = buffer_.size() - 1 - length_;
    const std::size_t taken = whole_prefix(text, room);
    std::copy_n(text.data(), taken, buffer_.data() + length_);
    length_ += taken;
    buffer_[length_] = '\0';
    cut_ = taken < text.size();
    return *this;
}

TextBuilder& TextBuilder::add_number(long value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return add(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

char* copy_text(std::span<char> buffer, std::string_view text)
{
    TextBuilder(buffer).add(text);
    return buffer.data();
}

namespace {

struct Conversion {
    std::size_t length = 0;  // of the whole conversion, "%" included
    char letter = '\0';      // '\0' when the layout ends inside it
    bool left = false;
    std::size_t width = 0;
    bool has_precision = false;
    std::size_t precision = 0;
};

// Widths beyond this are written as they stand: no message box has room for them.
constexpr std::size_t kMaxWidth = 4096;

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t read_number(std::string_view text, std::size_t& at)
{
    std::size_t value = 0;
    while (at < text.size() && is_digit(text[at])) {
        value = std::min(value * 10 + static_cast<std::size_t>(text[at] - '0'), kMaxWidth + 1);
        ++at;
    }
    return value;
}

// Reads the conversion that starts with the "%" at the front of text.
Conversion read_conversion(std::string_view text)
{
    Conversion c;
    std::size_t at = 1;
    for (; at < text.size(); ++at) {
        const char flag = text[at];
        if (flag == '-')
            c.left = true;
        else if (flag != '+' && flag != ' ' && flag != '#' && flag != '0')
            break;
    }
    c.width = read_number(text, at);
    if (at < text.size() && text[at] == '.') {
        ++at;
        c.has_precision = true;
        c.precision = read_number(text, at);
    }
    if (at < text.size())
        c.letter = text[at++];
    c.length = at;
    return c;
}

void add_padded(TextBuilder& out, std::string_view text, const Conversion& c)
{
    if (c.has_precision)
        text = text.substr(0, whole_prefix(text, c.precision));
    const std::size_t padding = c.width > text.size() ? c.width - text.size() : 0;
    if (c.left)
        out.add(text);
    for (std::size_t i = 0; i < padding && !out.cut(); ++i)
        out.add(' ');
    if (!c.left)
        out.add(text);
}

}  // namespace

void fill_layout(TextBuilder& out, std::string_view layout,
                 std::initializer_list<std::string_view> texts)
{
    const std::string_view* next = texts.begin();
    while (!layout.empty() && !out.cut()) {
        const std::size_t percent = layout.find('%');
        out.add(layout.substr(0, percent));
        if (percent == std::string_view::npos)
            return;
        layout.remove_prefix(percent);
        const Conversion c = read_conversion(layout);
        if (c.length == 2 && c.letter == '%') {
            out.add('%');
        } else if (c.letter == 's' && next != texts.end() && c.width <= kMaxWidth &&
                   c.precision <= kMaxWidth) {
            add_padded(out, *next++, c);
        } else {
            out.add(layout.substr(0, c.length));
        }
        layout.remove_prefix(c.length);
    }
}

}  // namespace zeb
