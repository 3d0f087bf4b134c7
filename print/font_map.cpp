// The printer's font lists and the family, style and size that a printer descriptor names.
#include <cstring>
#include <string_view>

#include "core/error/report.h"
#include "print/afm.h"
#include "print/fonts.h"
#include "zeb/font.h"
#include "zeb/idmap.h"
#include "zeb/memory.h"
#include "zeb/str.h"

namespace {

constexpr MSG_ID kUnknownStyle = 0x01570001;
// The two ends of the range that family_sizes reports for scalable fonts.
constexpr long kSmallest = 1;
constexpr long kLargest = 10000000;

struct StyleName {
    std::string_view name;
    long bits;
};

// Order matters: zebvi_pr_get_style_mapped takes the first name that begins with the token, so
// "Bold" must stand before the longer names starting with it.
constexpr StyleName kStyles[] = {{"Bold", FONT_STYLE_BOLD},
                                 {"BoldOblique", FONT_STYLE_BOLD | FONT_STYLE_ITALIC},
                                 {"BoldItalic", FONT_STYLE_BOLD | FONT_STYLE_ITALIC},
                                 {"Oblique", FONT_STYLE_ITALIC},
                                 {"Italic", FONT_STYLE_ITALIC},
                                 {"Normal", FONT_STYLE_PLAIN}};

// One field of the font's native descriptor. The view is not terminated at its end, so callers
// that need a C string copy it first.
std::string_view token(FONT font, int index)
{
    int length = 0;
    const char* text = zebv_font_get_native_token(font, index, &length);
    if (text == nullptr || length <= 0)
        return {};
    return {text, static_cast<std::size_t>(length)};
}

// Searches the whole line, so "BoldItalic" sets both bits and a line with none of the words gives
// 0.
long style_bits_of_line(std::string_view line)
{
    long bits = 0;
    if (line.find("Bold") != std::string_view::npos)
        bits |= FONT_STYLE_BOLD;
    if (line.find("Oblique") != std::string_view::npos ||
        line.find("Italic") != std::string_view::npos)
        bits |= FONT_STYLE_ITALIC;
    return bits;
}

// Collects the distinct styles among the directory lines that begin with the family name, compared
// with case. Returns how many it stored, at most max.
int family_styles(const char* family, long* styles, int max)
{
    if (family == nullptr || styles == nullptr)
        return 0;
    const std::string_view wanted = family;
    int count = 0;
    zeb::each_afm_dir_line([&](std::string_view line) {
        // Returning false ends the walk through the directory; true goes on to the next line.
        if (count >= max)
            return false;
        if (line.substr(0, wanted.size()) != wanted)
            return true;
        const long bits = style_bits_of_line(line);
        // Lines with the same bits, such as one for "Oblique" and one for "Italic", count once.
        for (int i = 0; i < count; ++i) {
            if (styles[i] == bits)
                return true;
        }
        styles[count++] = bits;
        return true;
    });
    return count;
}

// Reports the smallest and the largest size instead of a list, as the fonts scale freely. With max
// at 1 only the smallest is stored; without a sizes array the result is 0, yet scalable is still
// set.
int family_sizes(long* sizes, BOOLEAN* scalable, int max)
{
    if (scalable != nullptr)
        *scalable = TRUE;
    const long all[] = {kSmallest, kLargest};
    int count = 0;
    for (const long size : all) {
        if (sizes == nullptr || count >= max)
            break;
        sizes[count++] = size;
    }
    return count;
}

}  // namespace

namespace zeb {

const char* zebvi_pr_get_family_mapped(FONT font)
{
    const std::string_view family = token(font, 1);
    char name[256];
    if (family.empty() || family.size() >= sizeof name)
        return nullptr;
    std::memcpy(name, family.data(), family.size());
    name[family.size()] = '\0';
    // The lookup by id yields a name to return that is not the local buffer, which ends with this
    // call.
    return zebv_idmap_name(zebv_idmap_id(name));
}

long zebvi_pr_get_style_mapped(FONT font)
{
    const std::string_view style = token(font, 2);
    if (style.empty())
        return FONT_STYLE_PLAIN;
    for (const StyleName& s : kStyles) {
        // The token may be shortened: "BoldI" passes over "Bold" and "BoldOblique" and settles on
        // "BoldItalic".
        if (style.size() <= s.name.size() && s.name.substr(0, style.size()) == style)
            return s.bits;
    }
    ZEB_REPORT(font, SEV_ERROR, kUnknownStyle);
    return FONT_STYLE_PLAIN;
}

long zebvi_pr_get_size_mapped(FONT font)
{
    const std::string_view size = token(font, 3);
    char digits[24];
    // Leaves room for the terminator, so up to 23 characters are parsed; a missing or longer field
    // counts as size 0.
    if (size.empty() || size.size() >= sizeof digits)
        return 0;
    std::memcpy(digits, size.data(), size.size());
    digits[size.size()] = '\0';
    return zebv_str_parse_long(digits, nullptr, 10);
}

int zebvi_pr_fmap_get_families(PRINT_REC*, char** names, int max)
{
    if (names == nullptr)
        return 0;
    int count = 0;
    each_afm_dir_line([&](std::string_view line) {
        if (count >= max)
            return false;
        // The family ends at the first blank, tab or dash: "Times-Roman" gives "Times". A line
        // without any of them is taken whole.
        const std::string_view family = line.substr(0, line.find_first_of(" \t-"));
        for (int i = 0; i < count; ++i) {
            if (family == names[i])
                return true;
        }
        // The caller receives these copies and has to free them. When memory runs out the walk
        // ends, and the count covers the names stored so far.
        auto* copy = static_cast<char*>(zebv_mem_alloc(family.size() + 1));
        if (copy == nullptr)
            return false;
        std::memcpy(copy, family.data(), family.size());
        copy[family.size()] = '\0';
        names[count++] = copy;
        return true;
    });
    return count;
}

int zebvi_pr_fmap_get_family_styles(PRINT_REC*, const char* family, long* styles, int max)
{
    return family_styles(family, styles, max);
}

// The size is ignored, since a scalable font has the same styles at any size.
int zebvi_pr_fmap_get_familysize_styles(PRINT_REC*, const char* family, long, long* styles, int max)
{
    return family_styles(family, styles, max);
}

int zebvi_pr_fmap_get_family_sizes(PRINT_REC*, const char*, long* sizes, BOOLEAN* scalable, int max)
{
    return family_sizes(sizes, scalable, max);
}

int zebvi_pr_fmap_get_familystyle_sizes(PRINT_REC*, const char*, long, long* sizes,
                                        BOOLEAN* scalable, int max)
{
    return family_sizes(sizes, scalable, max);
}

}  // namespace zeb
