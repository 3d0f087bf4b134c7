// X bitmaps: the width and height defines and the array of bytes, read into an indexed image
// of black (set bits) and white.
#include <cstring>

#include "core/error/report.h"
#include "core/image/image.h"
#include "core/image/readers.h"
#include "core/image/text_chars.h"
#include "zeb/errmsg.h"
#include "zeb/image.h"

namespace {

using namespace zeb::image_text;

constexpr MSG_ID kNoTerminator = 0x01590001;

constexpr long kLineSize = 1024;
constexpr long kMaxSide = 32767;

// The text of a stream, a line at a time, with blanks skipped across line ends.
class XbmText {
public:
    explicit XbmText(iostr* stream) : stream_(stream) { line_[0] = '\0'; }

    char peek() const { return line_[at_]; }
    void advance()
    {
        if (line_[at_] != '\0')
            ++at_;
    }
    // The first character that is not a blank, reading on as needed; 0 at the end of the input.
    char skip_whitespace()
    {
        for (;;) {
            while (is_blank(line_[at_]))
                ++at_;
            if (line_[at_] != '\0')
                return line_[at_];
            if (!next_line())
                return '\0';
        }
    }

private:
    bool next_line()
    {
        at_ = 0;
        if (ended_ || stream_->get_string(stream_, kLineSize, line_) < 0) {
            ended_ = true;
            line_[0] = '\0';
            return false;
        }
        return true;
    }

    iostr* stream_;
    char line_[kLineSize]{};
    std::size_t at_ = 0;
    bool ended_ = false;
};

// "#define name number"; the name is not looked at. A number too large for an image reads as
// one more than the largest side.
bool parse_xbm_define(XbmText& text, long& value)
{
    if (text.skip_whitespace() != '#')
        return false;
    text.advance();
    text.skip_whitespace();
    for (const char* word = "define"; *word != '\0'; ++word) {
        if (text.peek() != *word)
            return false;
        text.advance();
    }
    if (text.peek() != '\0' && !is_blank(text.peek()))
        return false;
    if (text.skip_whitespace() == '\0')
        return false;
    while (text.peek() != '\0' && !is_blank(text.peek()))
        text.advance();
    if (!is_digit(text.skip_whitespace()))
        return false;
    value = 0;
    while (is_digit(text.peek())) {
        if (value <= kMaxSide)
            value = value * 10 + (text.peek() - '0');
        text.advance();
    }
    if (value > kMaxSide)
        value = kMaxSide + 1;
    return true;
}

bool parse_xbm_begin_decl(XbmText& text)
{
    for (;;) {
        const char c = text.skip_whitespace();
        if (c == '\0')
            return false;
        text.advance();
        if (c == '{')
            return true;
    }
}

// Width, height, the hot spot that may follow, and the opening brace of the array.
bool parse_xbm_head(XbmText& text, long& width, long& height)
{
    if (!parse_xbm_define(text, width) || !parse_xbm_define(text, height))
        return false;
    long hot_spot = 0;
    if (parse_xbm_define(text, hot_spot))
        parse_xbm_define(text, hot_spot);
    return parse_xbm_begin_decl(text);
}

// "0x" and hex digits, after an optional comma; only the low eight bits count.
bool parse_xbm_value(XbmText& text, unsigned& value)
{
    char c = text.skip_whitespace();
    if (c == ',') {
        text.advance();
        c = text.skip_whitespace();
    }
    if (c != '0')
        return false;
    text.advance();
    if (text.peek() != 'x' && text.peek() != 'X')
        return false;
    text.advance();
    if (hex_value(text.peek()) < 0)
        return false;
    value = 0;
    for (int digit = hex_value(text.peek()); digit >= 0; digit = hex_value(text.peek())) {
        value = ((value << 4) | static_cast<unsigned>(digit)) & 0xFFU;
        text.advance();
    }
    return true;
}

bool read_xbm_pixels(XbmText& text, IMAGE image, long width, long height)
{
    const long values_per_row = (width + 7) / 8;
    for (long y = 0; y < height; ++y) {
        unsigned char* row = zebv_image_get_scanline(image, static_cast<short>(y));
        for (long v = 0; v < values_per_row; ++v) {
            unsigned value = 0;
            if (!parse_xbm_value(text, value))
                return false;
            for (long k = 0; k < 8 && 8 * v + k < width; ++k)
                row[8 * v + k] = (value >> k) & 1U ? 0 : 1;
        }
    }
    return true;
}

}  // namespace

extern "C" {

BOOLEAN zebvi_image_is_xbm(iostr* stream)
{
    if (stream == nullptr || stream->get_string == nullptr)
        return FALSE;
    XbmText text(stream);
    long width = 0;
    long height = 0;
    return parse_xbm_head(text, width, height) ? TRUE : FALSE;
}

ZEB_API IMAGE zebv_image_read_xbm(iostr* stream)
{
    if (stream == nullptr || stream->get_string == nullptr)
        return nullptr;
    XbmText text(stream);
    long width = 0;
    long height = 0;
    if (!parse_xbm_head(text, width, height) || width > kMaxSide || height > kMaxSide)
        return nullptr;
    IMAGE image = zebv_image_create(IMAGE_FORMAT_INDEXED, static_cast<short>(width),
                                    static_cast<short>(height));
    if (image == nullptr)
        return nullptr;
    zebv_image_set_clut(image, 0, COLOR_BLACK);
    zebv_image_set_clut(image, 1, COLOR_WHITE);
    if (!read_xbm_pixels(text, image, width, height)) {
        zebv_image_destroy(image);
        return nullptr;
    }
    if (text.skip_whitespace() != '}')
        ZEB_REPORT(nullptr, SEV_WARNING, kNoTerminator);
    return image;
}

}  // extern "C"
