// What the X font name a font is mapped to says about it, and rewriting the style or size
// inside a native descriptor.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include <strings.h>

#include "core/font/font.h"
#include "core/memory/allocator.h"
#include "core/memory/live.h"
#include "core/window/record.h"
#include "native/font/server_fonts.h"
#include "native/font/xfont.h"
#include "native/font/xlfd.h"
#include "print/fonts.h"
#include "zeb/font.h"
#include "zeb/idmap.h"
#include "zeb/memory.h"

namespace {

constexpr int kListMax = 100;
constexpr int kFamilyField = 1;
constexpr int kWeightField = 2;
constexpr int kSlantField = 3;

// A descriptor's platform name stands where a name has the empty text before its first '-',
// so its fields have the same numbers with '/' for '-'.
constexpr char kDescSeparator = '/';
// The largest point size written into a name.
constexpr long kLargestSize = 99999;

bool is_print(FONT font)
{
    const zeb::FontRecord* f = zeb::live_font(font);
    if (f == nullptr)
        return false;
    const zeb::WindowRecord* w = zeb::record(f->window);
    return zeb::live::contains(w, zeb::live::Kind::window) && w->head.magic == WINDOW_MAGIC &&
           zeb::kind_proper(*w) == WK_PRINT;
}

// The view points into the font's own name and holds only until that name changes. It is empty for
// a dead font, an unmapped one or a name with too few fields.
std::string_view name_field(FONT font, int n)
{
    const zeb_native_font* native = zeb::native_font(font);
    return native != nullptr ? zeb::xlfd::field(native->name, n) : std::string_view{};
}

bool slanted(std::string_view slant)
{
    return slant == "o" || slant == "i";
}

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    // The sizes must match first: strncasecmp reads up to a.size() characters of both, and neither
    // view need be terminated.
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// A new descriptor in a buffer of the old one's length plus 10, written by fill; NULL when it
// does not fit or memory fails.
template <typename Fill>
char* rewritten(const char* desc, Fill fill)
{
    if (desc == nullptr)
        return nullptr;
    // Ten spare bytes cover both callers: a size adds at most the six digits of 999990, a style at
    // most the seven letters of "medium" and "r" when both old fields are empty, and one byte is
    // the terminator.
    const std::size_t size = std::strlen(desc) + 10;
    zeb::MemPtr<char> out(static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(size))));
    if (out == nullptr || !fill(std::string_view(desc), std::span<char>(out.get(), size)))
        return nullptr;
    return out.release();
}

}  // namespace

extern "C" {

ZEB_API const char* zebk_font_get_family_mapped(FONT font)
{
    if (is_print(font))
        return zeb::zebvi_pr_get_family_mapped(font);
    const std::string_view family = name_field(font, kFamilyField);
    char text[zeb::xlfd::kNameBuffer];
    const std::size_t length = std::min(family.size(), sizeof text - 1);
    if (length > 0)
        std::memcpy(text, family.data(), length);
    text[length] = '\0';
    // text is local and goes with this call, so the string handed out is the id map's.
    const char* lasting = zebv_idmap_name(zebv_idmap_id(text));
    return lasting != nullptr ? lasting : "";
}

ZEB_API int zebk_font_get_size_mapped(FONT font)
{
    if (is_print(font))
        return static_cast<int>(zeb::zebvi_pr_get_size_mapped(font));
    // The field holds tenths of a point: "120" gives 12, and so does "125". "*", "0" and a missing
    // field give 0, which zebk_font_is_mapped takes as an open size.
    const long tenths = zeb::xlfd::number(name_field(font, zeb::xlfd::kPointSizeField));
    return tenths > 0 ? static_cast<int>(tenths / 10) : 0;
}

ZEB_API long zebk_font_get_style_mapped(FONT font)
{
    if (is_print(font))
        return zeb::zebvi_pr_get_style_mapped(font);
    const std::string_view weight = name_field(font, kWeightField);
    const std::string_view slant = name_field(font, kSlantField);
    // Both fields must be "*" for any style. With one left open the other still decides: "*" and
    // "i" give italic only. "demibold" counts as bold, because it contains "bold".
    if (weight == "*" && slant == "*")
        return FONT_STYLE_ANY;
    long style = FONT_STYLE_PLAIN;
    if (weight.find("bold") != std::string_view::npos)
        style |= FONT_STYLE_BOLD;
    if (slanted(slant))
        style |= FONT_STYLE_ITALIC;
    return style;
}

// More than a query: when the family, style or size of the name is open, the font is remapped to
// the first name the server lists for it. An open name without a match still counts as mapped and
// stays as it is.
ZEB_API BOOLEAN zebk_font_is_mapped(FONT font)
{
    if (is_print(font))
        return TRUE;
    zeb::FontRecord* f = zeb::live_font(font);
    if (f == nullptr || f->native->name[0] == '\0')
        return FALSE;
    const bool open = equal_ignoring_case(zebk_font_get_family_mapped(font), "*") ||
                      (zebk_font_get_style_mapped(font) & FONT_STYLE_ANY) != 0 ||
                      zebk_font_get_size_mapped(font) == 0;
    if (!open)
        return TRUE;
    // A name left open stands for the first font the server has of it.
    zeb::ServerFonts fonts(f->native->name, kListMax);
    if (fonts.empty())
        return TRUE;
    zeb::MemPtr<char> desc(zebk_font_XLFD_cvt(fonts.names()[0]));
    if (desc != nullptr) {
        // The server's own name for the font mapping chose is still mapping's choice.
        const unsigned char derived = f->derived;
        zebv_font_set_native_desc(font, desc.get());
        f->derived = derived;
        // zebk_font_set_native_desc clears verified, so the mark has to come after the new
        // descriptor is set.
        zeb::mark_found(font);
    }
    return TRUE;
}

ZEB_API BOOLEAN zebk_font_is_print(FONT font)
{
    return is_print(font) ? TRUE : FALSE;
}

// Servers list a scalable font under point size 0, so asking for the name with that size tells
// whether there is one.
ZEB_API BOOLEAN zebk_font_is_scalable(FONT font)
{
    const zeb_native_font* native = zeb::native_font(font);
    if (native == nullptr || native->name[0] == '\0')
        return FALSE;
    char any_size[256];
    if (!zeb::xlfd::replace_field(native->name, zeb::xlfd::kPointSizeField, "0", any_size))
        return FALSE;
    return zeb::ServerFonts(any_size, kListMax).empty() ? FALSE : TRUE;
}

ZEB_API char* zebk_font_update_wildcard_style(long style, const char* desc)
{
    return rewritten(desc, [style](std::string_view old, std::span<char> out) {
        zeb::MemPtr<char> weight(
            static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(out.size()))));
        const char* bold = (style & FONT_STYLE_BOLD) != 0 ? "*bold" : "medium";
        const char* slant = (style & FONT_STYLE_ITALIC) != 0 ? "i" : "r";
        return weight != nullptr &&
               zeb::xlfd::replace_field(old, kWeightField, bold,
                                        std::span<char>(weight.get(), out.size()),
                                        kDescSeparator) &&
               zeb::xlfd::replace_field(weight.get(), kSlantField, slant, out, kDescSeparator);
    });
}

ZEB_API char* zebk_font_update_wildcard_size(long size, const char* desc)
{
    return rewritten(desc, [size](std::string_view old, std::span<char> out) {
        char digits[24];
        // Clamping before the multiplication keeps it from overflowing and holds the result to six
        // digits: 12 gives 120, -3 gives 0 and 200000 gives 999990.
        const long tenths = std::clamp(size, 0L, kLargestSize) * 10;
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, tenths);
        return error == std::errc{} &&
               zeb::xlfd::replace_field(
                   old, zeb::xlfd::kPointSizeField,
                   std::string_view(digits, static_cast<std::size_t>(end - digits)), out,
                   kDescSeparator);
    });
}

}  // extern "C"
