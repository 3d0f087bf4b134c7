// Building message texts in fixed buffers: every copy is bounded, cut at a whole character of
// the locale's multibyte encoding, and terminated.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

namespace zeb {

// The length of the longest start of the text that fits in limit bytes and ends on a whole
// character. A byte that does not decode counts as a character of its own.
std::size_t whole_prefix(std::string_view text, std::size_t limit);

// The text of a C string that may be NULL (then empty).
inline std::string_view text_of(const char* text)
{
    return text != nullptr ? std::string_view(text) : std::string_view();
}

// Appends texts to a caller's buffer, which always holds a terminated text of whole
// characters. A text that does not fit is cut, and nothing is appended after it.
class TextBuilder {
public:
    // The buffer must have room for at least the terminating zero.
    explicit TextBuilder(std::span<char> buffer);

    TextBuilder& add(std::string_view text);
    TextBuilder& add(char c) { return add(std::string_view(&c, 1)); }
    TextBuilder& add_number(long value);

    std::string_view view() const { return {buffer_.data(), length_}; }
    const char* c_str() const { return buffer_.data(); }
    bool cut() const { return cut_; }

private:
    std::span<char> buffer_;
    std::size_t length_ = 0;
    bool cut_ = false;
};

// Copies a text into a buffer through a TextBuilder; returns the buffer.
char* copy_text(std::span<char> buffer, std::string_view text);

// Fills the "%s" conversions of a message layout with the given texts, in order. Layouts come
// from the message text file, so only "%%" and as many "s" conversions as there are texts are
// honoured (with their flag "-", width and precision); every other conversion is written as it
// stands.
void fill_layout(TextBuilder& out, std::string_view layout,
                 std::initializer_list<std::string_view> texts);

}  // namespace zeb
