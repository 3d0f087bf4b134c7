// X pixmaps, version 3: the declaration, the values, the colours chosen for the display's
// class, the pixel rows and the extensions, read into an indexed image.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/error/report.h"
#include "core/image/image.h"
#include "core/image/readers.h"
#include "core/image/text_chars.h"
#include "zeb/attr.h"
#include "zeb/color.h"
#include "zeb/errmsg.h"
#include "zeb/image.h"

namespace {

using namespace zeb::image_text;

// Reads one stream strictly forwards: XpmText hands out a string at a time, and each scanner takes
// up where the one before it stopped, so their order is the file's order. The values string sets
// the limits for everything after it and has to pass its checks before an image or a code table is
// made. The colour strings fill both the image's colour table and PixelCodes, which the pixel rows
// then use to turn codes into indexes. Strings are views into a single line buffer, so each must
// be used up or copied before the next is requested.
constexpr MSG_ID kBadDeclaration = 0x01590002;
constexpr MSG_ID kBadValues = 0x01590003;
constexpr MSG_ID kTooManyCharacters = 0x01590004;
constexpr MSG_ID kImageNotCreated = 0x0152000D;
constexpr MSG_ID kBadColors = 0x01590005;
constexpr MSG_ID kBadPixels = 0x01590006;
constexpr MSG_ID kBadExtensions = 0x01590007;

constexpr long kLineSize = 1024;
// Sides are cast to short for the image calls, so this is the largest value that survives.
constexpr long kMaxSide = 32767;
// Pixels are stored as one byte each, so indexes have to stay within 0 to 255; this also sizes the
// entry table of PixelCodes.
constexpr long kMaxColors = 256;
// Sizes the code array of a PixelCodes entry; a longer code must be refused before a PixelCodes is
// built.
constexpr long kMaxCodeLength = 10;
// Hex digits per channel beyond this are refused rather than rounded.
constexpr std::size_t kMaxHexPerChannel = 8;

// The strings of the file, a line at a time: each request reads a new line, and comments and
// lines that hold nothing else are passed over.
class XpmText {
public:
    explicit XpmText(iostr* stream) : stream_(stream) { line_[0] = '\0'; }

    // The content of the next line that has any: in quoted mode the text between its double
    // quotes, in plain mode the rest of the line.
    bool get_string(bool quoted, std::string_view& text)
    {
        // The view handed out points into line_ and is overwritten by the next call.
        bool at_line_start = false;
        const char* p = content(at_line_start);
        if (p == nullptr)
            return false;
        if (!quoted) {
            text = p;
            return true;
        }
        // An opening quote is stepped over. Without one, a line whose content starts in its first
        // column is handed out whole; content further in runs up to the next quote.
        if (*p == '"')
            ++p;
        else if (at_line_start) {
            text = line_;
            return true;
        }
        // A string has to close on the line it opens on; there is no joining of lines. Whatever
        // follows the closing quote, such as a comma, is dropped.
        const char* close = std::strchr(p, '"');
        if (close == nullptr)
            return false;
        text = std::string_view(p, static_cast<std::size_t>(close - p));
        return true;
    }
    // Where in its line a text handed out by get_string begins.
    std::size_t column_of(std::string_view text) const
    {
        // Valid only for a view from the latest get_string, since it measures the distance from
        // the start of line_.
        return static_cast<std::size_t>(text.data() - line_);
    }

private:
    bool read_line() { return stream_->get_string(stream_, kLineSize, line_) >= 0; }

    // Returns the first content of a freshly read line, or NULL when the input ends, even inside a
    // comment. at_line_start becomes true only when nothing at all, blank or comment, came before
    // the content.
    const char* content(bool& at_line_start)
    {
        if (!read_line())
            return nullptr;
        const char* p = line_;
        for (;;) {
            while (is_blank(*p))
                ++p;
            if (*p == '\0') {
                if (!read_line())
                    return nullptr;
                p = line_;
                continue;
            }
            if (p[0] != '/' || p[1] != '*') {
                at_line_start = p == line_;
                return p;
            }
            const char* close = std::strstr(p + 2, "*/");
            while (close == nullptr) {
                // A comment may span lines: each new line replaces the buffer, and scanning
                // resumes behind the closing mark in whichever line holds it.
                if (!read_line())
                    return nullptr;
                close = std::strstr(line_, "*/");
            }
            p = close + 2;
            // A comment that ends its line leaves the content to the next line; text right
            // after one is content as it stands.
            const char* rest = p;
            while (is_blank(*rest))
                ++rest;
            if (*rest == '\0') {
                // Leaves p on the terminator, so the next turn of the loop reads a new line.
                p = rest;
                continue;
            }
            at_line_start = false;
            return p;
        }
    }

    iostr* stream_;
    char line_[kLineSize]{};
};

// Words and numbers of one string.
class Words {
public:
    // Keeps a view, not a copy: the text must outlive this object and the words taken from it.
    explicit Words(std::string_view text) : text_(text) {}

    void skip_blanks()
    {
        while (at_ < text_.size() && is_blank(text_[at_]))
            ++at_;
    }
    // A decimal number; one too large for an image reads as kMaxSide + 1.
    bool number(long& value)
    {
        // A failed call moves past blanks only, so the same word can still be read by word().
        skip_blanks();
        if (at_ == text_.size() || !is_digit(text_[at_]))
            return false;
        value = 0;
        for (; at_ < text_.size() && is_digit(text_[at_]); ++at_) {
            // Growth stops once the limit is passed, which prevents overflow, yet the remaining
            // digits are still consumed. "1000000" stops growing at 100000 and is returned as
            // 32768.
            if (value <= kMaxSide)
                value = value * 10 + (text_[at_] - '0');
        }
        value = std::min(value, kMaxSide + 1);
        return true;
    }
    bool word(std::string_view& found)
    {
        skip_blanks();
        const std::size_t start = at_;
        while (at_ < text_.size() && !is_blank(text_[at_]))
            ++at_;
        found = text_.substr(start, at_ - start);
        return !found.empty();
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The values string as read; the numbers are not yet checked against any limit.
struct XpmValues {
    long width = 0;
    long height = 0;
    long ncolors = 0;
    long chars_per_pixel = 0;
    bool extensions = false;
};

bool scan_xpm_decl(XpmText& text)
{
    std::string_view line;
    // Lines are passed over until one ends in an opening brace, trailing blanks aside. A brace in
    // the buffer's very first column does not count: "static char *a[] = {" matches, a line of
    // just "{" does not.
    while (text.get_string(false, line)) {
        const std::size_t last = line.find_last_not_of(" \t\n");
        if (last != std::string_view::npos && line[last] == '{' && text.column_of(line) + last > 0)
            return true;
    }
    return false;
}

bool scan_xpm_values(XpmText& text, XpmValues& values)
{
    std::string_view line;
    if (!text.get_string(true, line))
        return false;
    Words words(line);
    if (!words.number(values.width) || !words.number(values.height) ||
        !words.number(values.ncolors) || !words.number(values.chars_per_pixel))
        return false;
    // The hot spot is optional and its numbers are discarded. In "16 16 4 1 XPMEXT" the fifth
    // number fails without consuming the word, so the extension mark is still found; "16 16 4 1 8
    // 8 XPMEXT" works as well.
    long hot_spot = 0;
    if (words.number(hot_spot))
        words.number(hot_spot);
    std::string_view word;
    values.extensions = words.word(word) && word == "XPMEXT";
    return true;
}

bool sizes_fit(const XpmValues& values)
{
    // Numbers cut off at kMaxSide + 1 fail here. A code needs at least one character because
    // PixelCodes reads the first one unconditionally; the upper limit on its length is tested by
    // the caller, which reports it under its own message.
    return values.width <= kMaxSide && values.height <= kMaxSide && values.ncolors <= kMaxColors &&
           values.chars_per_pixel >= 1;
}

// Pixel codes to colour indexes; of equal codes the first wins.
class PixelCodes {
public:
    explicit PixelCodes(long length) : length_(static_cast<std::size_t>(length))
    {
        // 0 is a valid colour index, so an unused slot is marked with -1.
        single_.fill(-1);
    }

    // One-character codes go straight into a 256-entry table; longer ones are appended for
    // sorting. The code must have length_ characters, and at most kMaxColors codes may be added.
    void add(std::string_view code, int index)
    {
        if (length_ == 1) {
            // The cast keeps characters above 127 from becoming negative subscripts.
            int& slot = single_[static_cast<unsigned char>(code[0])];
            if (slot < 0)
                slot = index;
            return;
        }
        Entry& entry = entries_[count_++];
        // Copied because the view dies with the next line read.
        std::memcpy(entry.code.data(), code.data(), length_);
        entry.index = index;
    }
    // Must run after the last add and before the first find, whose binary search relies on the
    // order.
    void seal()
    {
        std::sort(entries_.begin(), entries_.begin() + count_,
                  [this](const Entry& a, const Entry& b) {
                      const int order = compare(a.code.data(), b.code.data());
                      // std::sort does not keep equal elements in order, so the index breaks ties;
                      // the lower bound then lands on the code defined first.
                      return order != 0 ? order < 0 : a.index < b.index;
                  });
    }
    // The index of the code, or -1.
    int find(const char* code) const
    {
        if (length_ == 1)
            return single_[static_cast<unsigned char>(code[0])];
        const Entry* end = entries_.begin() + count_;
        const Entry* found = std::lower_bound(
            entries_.begin(), end, code,
            [this](const Entry& e, const char* key) { return compare(e.code.data(), key) < 0; });
        return found != end && compare(found->code.data(), code) == 0 ? found->index : -1;
    }

private:
    struct Entry {
        std::array<char, kMaxCodeLength> code;
        int index;
    };
    // Stored codes carry no terminator, so exactly length_ bytes are compared.
    int compare(const char* a, const char* b) const { return std::memcmp(a, b, length_); }

    std::size_t length_;
    std::array<int, 256> single_{};
    std::array<Entry, kMaxColors> entries_{};
    std::size_t count_ = 0;
};

// The keys of a colour definition in the order that the display's class prefers them.
std::string_view const* preferred_keys(long display_class, std::size_t& count)
{
    static constexpr std::string_view kMono[] = {"m"};
    static constexpr std::string_view kGrey4[] = {"g4", "g", "m"};
    static constexpr std::string_view kGrey[] = {"g", "m"};
    static constexpr std::string_view kColor[] = {"c", "g4", "g", "m"};
    // Any class other than 0, 1 and 2 takes the colour list.
    switch (display_class) {
        case 0:
            count = std::size(kMono);
            return kMono;
        case 1:
            count = std::size(kGrey4);
            return kGrey4;
        case 2:
            count = std::size(kGrey);
            return kGrey;
        default:
            count = std::size(kColor);
            return kColor;
    }
}

// "#" and 3n hex digits, n per channel, or a colour name.
bool resolve_color(std::string_view value, COLOR& color)
{
    // The value must not be empty; parse_color passes on only words it has found.
    if (value[0] == '%')
        return false;
    if (value[0] == '#') {
        const std::string_view digits = value.substr(1);
        const std::size_t n = digits.size() / 3;
        // No digits at all would make the maximum below 0 and the scaling a division by it.
        if (digits.empty() || digits.size() % 3 != 0 || n > kMaxHexPerChannel)
            return false;
        // Each channel is scaled from its own full range to 0..255. "#F80" has n = 1 and a maximum
        // of 15: F gives 255, 8 gives 136 and 0 gives 0, so the colour is 0xFF8800. With n = 3,
        // 800 is 2048 of 4095 and rounds to 128.
        const double max = static_cast<double>((1ULL << (4 * n)) - 1);
        COLOR rgb = 0;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            unsigned long long level = 0;
            for (const char c : digits.substr(channel * n, n)) {
                const int digit = hex_value(c);
                if (digit < 0)
                    return false;
                level = level << 4 | static_cast<unsigned>(digit);
            }
            const auto byte =
                static_cast<COLOR>(std::lround(static_cast<double>(level) / max * 255));
            rgb = rgb << 8 | byte;
        }
        color = rgb;
        return true;
    }
    char name[128];
    // The view is not terminated, so the name is copied; one place is kept for the terminator,
    // which limits names to 127 characters.
    if (value.size() >= sizeof name)
        return false;
    value.copy(name, value.size());
    name[value.size()] = '\0';
    short red = 0;
    short green = 0;
    short blue = 0;
    if (zebv_find_named_color(name, &red, &green, &blue) == FALSE)
        return false;
    color = static_cast<COLOR>((red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF));
    return true;
}

// One colour string: its code, then pairs of key and value.
bool parse_color(std::string_view line, long code_length, long display_class, COLOR& color)
{
    // Guarantees a complete code, which read_colors later cuts from the same line, and keeps
    // substr within range.
    if (static_cast<long>(line.size()) < code_length)
        return false;
    static constexpr std::string_view kKeys[] = {"c", "g4", "g", "m", "s"};
    std::string_view values[std::size(kKeys)] = {};
    // The code is cut off by length, not as a word, because it may itself contain blanks.
    Words words(line.substr(static_cast<std::size_t>(code_length)));
    bool any = false;
    std::string_view key;
    while (words.word(key)) {
        const auto* known = std::find(std::begin(kKeys), std::end(kKeys), key);
        std::string_view value;
        // Keys and values are single words that must come in pairs; an unknown key or a key
        // without a value refuses the whole string.
        if (known == std::end(kKeys) || !words.word(value))
            return false;
        std::string_view& slot = values[known - std::begin(kKeys)];
        // Of a repeated key the first value counts. word() never succeeds with an empty word, so
        // an empty slot means the key is absent.
        if (slot.empty())
            slot = value;
        any = true;
    }
    if (!any)
        return false;
    std::size_t count = 0;
    const std::string_view* order = preferred_keys(display_class, count);
    // Takes the first preferred key that is present. For class 1, "c red g gray m white" has no
    // g4, so gray is chosen. The choice is final: if that value does not resolve, no other key is
    // tried. "s" is accepted above but is in no preference list.
    for (std::size_t i = 0; i < count; ++i) {
        const auto* at = std::find(std::begin(kKeys), std::end(kKeys), order[i]);
        const std::string_view value = values[at - std::begin(kKeys)];
        if (!value.empty())
            return resolve_color(value, color);
    }
    return false;
}

bool read_colors(XpmText& text, IMAGE image, const XpmValues& values, PixelCodes& codes)
{
    const long display_class = zebk_vobj_get_attr(nullptr, ATTR_DISPLAY_CLASS);
    for (long i = 0; i < values.ncolors; ++i) {
        std::string_view line;
        COLOR color = 0;
        if (!text.get_string(true, line) ||
            !parse_color(line, values.chars_per_pixel, display_class, color))
            return false;
        // The index is the position among the colour strings. A repeated code still fills its own
        // colour table entry, but no pixel refers to it.
        codes.add(line.substr(0, static_cast<std::size_t>(values.chars_per_pixel)),
                  static_cast<int>(i));
        zebv_image_set_clut(image, static_cast<int>(i), color);
    }
    codes.seal();
    return true;
}

bool read_pixels(XpmText& text, IMAGE image, const XpmValues& values, const PixelCodes& codes)
{
    const auto length = static_cast<std::size_t>(values.chars_per_pixel);
    for (long y = 0; y < values.height; ++y) {
        // A row must be exactly width times length characters: 3 pixels with 2-character codes
        // need 6, and pixel 1 starts at character 2.
        std::string_view line;
        if (!text.get_string(true, line) ||
            line.size() != static_cast<std::size_t>(values.width) * length)
            return false;
        unsigned char* row = zebv_image_get_scanline(image, static_cast<short>(y));
        for (long x = 0; x < values.width; ++x) {
            const int index = codes.find(line.data() + static_cast<std::size_t>(x) * length);
            // A code without a definition fails the read. An image with no colours therefore fails
            // at its first pixel.
            if (index < 0)
                return false;
            // Fits a byte because sizes_fit allows no more than 256 colours.
            row[x] = static_cast<unsigned char>(index);
        }
    }
    return true;
}

bool read_extensions(XpmText& text)
{
    std::string_view line;
    // The contents of extensions are skipped; only the end mark matters. If the input ends before
    // it, the caller discards the image although its pixels are complete.
    while (text.get_string(true, line)) {
        if (line == "XPMENDEXT")
            return true;
    }
    return false;
}

// The common way out once reading has begun: it releases a partly filled image, reports the error
// and gives the caller NULL to return. image is NULL when the failure comes before one was made.
IMAGE fail(IMAGE image, MSG_ID id)
{
    zebv_image_destroy(image);
    ZEB_REPORT(nullptr, SEV_ERROR, id);
    return nullptr;
}

}  // namespace

extern "C" {

BOOLEAN zebvi_image_is_xpm(iostr* stream)
{
    if (stream == nullptr || stream->get_string == nullptr)
        return FALSE;
    XpmText text(stream);
    XpmValues values;
    // Judges by the declaration and the values string alone, without testing limits, so a stream
    // accepted here can still be refused by zebv_image_read_xpm. The lines read are consumed from
    // the stream.
    return scan_xpm_decl(text) && scan_xpm_values(text, values) ? TRUE : FALSE;
}

ZEB_API IMAGE zebv_image_read_xpm(iostr* stream)
{
    if (stream == nullptr || stream->get_string == nullptr)
        return nullptr;
    XpmText text(stream);
    if (!scan_xpm_decl(text))
        return fail(nullptr, kBadDeclaration);
    XpmValues values;
    if (!scan_xpm_values(text, values))
        return fail(nullptr, kBadValues);
    // Has to precede the building of PixelCodes, whose entries hold kMaxCodeLength characters.
    if (values.chars_per_pixel > kMaxCodeLength)
        return fail(nullptr, kTooManyCharacters);
    if (!sizes_fit(values))
        return fail(nullptr, kBadValues);
    IMAGE image = zebv_image_create(IMAGE_FORMAT_INDEXED, static_cast<short>(values.width),
                                    static_cast<short>(values.height));
    if (image == nullptr)
        return fail(nullptr, kImageNotCreated);
    // Sets the number of colours before read_colors fills the entries.
    zebv_image_set_ncolors(image, static_cast<int>(values.ncolors));

    PixelCodes codes(values.chars_per_pixel);
    if (!read_colors(text, image, values, codes))
        return fail(image, kBadColors);
    if (!read_pixels(text, image, values, codes))
        return fail(image, kBadPixels);
    // Extensions are looked for only when the values string announced them; otherwise reading
    // stops after the last pixel row.
    if (values.extensions && !read_extensions(text))
        return fail(image, kBadExtensions);
    return image;
}

}  // extern "C"
