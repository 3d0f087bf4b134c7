/*
 * Turns the font table of a help file into created, mapped and measured toolkit fonts.
 * helpv_map_fonts makes a hidden window and passes each table entry to helpg_get_font_info, which
 * hands a native specification to the toolkit as it is and reads a portable one with
 * parse_font_spec. The measured sizes stay in the FontEntry, where the drawing and scrolling code
 * reads them.
 */
#include "help/viewer/draw/fonts.h"

#include <cstring>
#include <string_view>

#include <zeb/app.h>
#include <zeb/attr.h>
#include <zeb/dwin.h>
#include <zeb/font.h>
#include <zeb/str.h>
#include <zeb/win.h>
#include <zeb/window.h>

namespace zeb::help {
namespace {

struct FamilyName {
    const char* word;
    const char* family;
};

constexpr FamilyName kFamilies[] = {
    {"FIXED", "fixed"}, {"SYSTEM", "system"},   {"HELVETICA", "helvetica"},
    {"TIMES", "times"}, {"COURIER", "courier"},
};

struct StyleName {
    const char* word;
    long style;
};

constexpr StyleName kStyles[] = {
    {"BOLD", FONT_STYLE_BOLD},           {"ITALIC", FONT_STYLE_ITALIC},
    {"UNDERLINE", FONT_STYLE_UNDERLINE}, {"OUTLINE", FONT_STYLE_OUTLINE},
    {"SHADOW", FONT_STYLE_SHADOW},       {"BLINK", FONT_STYLE_BLINK},
    {"STRIKEOUT", FONT_STYLE_STRIKEOUT}, {"INVERSE", FONT_STYLE_INVERSE},
};

constexpr long kDefaultSize = 12;
constexpr const char* kDefaultFamily = "fixed";
constexpr int kDefaultFontCode = '0';
constexpr std::size_t kWordMax = 64;

// The field of a comma-separated specification that starts at `at`, without blanks around
// it, copied into `word` (cut to its size); `at` moves past the comma.
bool next_field(const char*& at, char (&word)[kWordMax])
{
    // A null position means that the last field has been taken; an empty field between two commas
    // still counts and gives an empty word.
    if (at == nullptr)
        return false;
    const char* comma = std::strchr(at, ',');
    std::string_view field = comma != nullptr ? std::string_view(at, comma - at) : at;
    at = comma != nullptr ? comma + 1 : nullptr;
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t'))
        field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t'))
        field.remove_suffix(1);
    const std::size_t length = std::min(field.size(), kWordMax - 1);
    field.copy(word, length);
    word[length] = '\0';
    return true;
}

long fmap_eh(WINDOW, EVENT*)
{
    return 0;
}

}  // namespace

FontSpec parse_font_spec(const char* spec)
{
    FontSpec result{kDefaultFamily, kDefaultSize, 0};
    const char* at = spec;
    char word[kWordMax];
    if (!next_field(at, word))
        return result;
    // An empty or unknown word matches nothing and leaves the default family. "Helvetica, 14,
    // bold, italic" gives helvetica, size 14 and the bold and italic bits.
    for (const FamilyName& name : kFamilies) {
        if (zebv_str_compare_ignoring_case(word, name.word) == 0)
            result.family = name.family;
    }
    if (!next_field(at, word))
        return result;
    const long size = zebv_str_parse_long(word, nullptr, 10);
    if (size > 0)
        result.size = size;
    // Styles add up until a word is unknown: "bold,wide,italic" gives bold alone, since the loop
    // ends at the second word.
    while (next_field(at, word)) {
        const StyleName* found = nullptr;
        for (const StyleName& name : kStyles) {
            if (zebv_str_compare_ignoring_case(word, name.word) == 0)
                found = &name;
        }
        if (found == nullptr)
            break;
        result.style |= found->style;
    }
    return result;
}

bool is_native_font_spec(WINDOW window, const char* spec)
{
    const char* slash = std::strchr(spec, '/');
    const char* platform = zebk_font_get_plat_name(window);
    if (slash == nullptr || platform == nullptr)
        return false;
    // The first comparison also accepts a mere beginning of the platform name, so the lengths must
    // match too.
    return zebv_str_compare_n_size_ignoring_case(spec, platform, slash - spec) == 0 &&
           static_cast<long>(std::strlen(platform)) == slash - spec;
}

void helpgi_set_font(HelpInfo*, WINDOW window, const FontEntry* entry)
{
    if (entry != nullptr && entry->font != nullptr)
        zebv_dwin_set_font(window, entry->font);
}

void helpg_get_font_info(HelpInfo* info, WINDOW window, const char* spec, FontEntry* entry)
{
    FONT font = zebv_font_create();
    // Stored before the null test, so a failed creation leaves a null font in the entry, which
    // helpgi_set_font ignores; the metrics are then not written.
    entry->font = font;
    entry->native = 0;
    if (font == nullptr)
        return;
    if (spec != nullptr && *spec != '\0' && is_native_font_spec(window, spec)) {
        zebv_font_set_native_desc(font, spec);
        entry->native = 1;
    } else {
        const FontSpec parsed = spec != nullptr && *spec != '\0'
                                    ? parse_font_spec(spec)
                                    : FontSpec{kDefaultFamily, kDefaultSize, 0};
        zebv_font_set_family(font, parsed.family);
        zebv_font_set_size(font, parsed.size);
        zebv_font_set_style(font, parsed.style);
    }
    // Mapping comes before measuring, because the metrics are those of the font as mapped on this
    // window. An ascent of 11, a descent of 3 and a leading of 1 give height 15.
    zebv_font_map(font, window);
    zebk_font_get_metrics(font, &entry->leading, &entry->ascent, &entry->descent);
    entry->height = entry->ascent + entry->descent + entry->leading;
    // The font outlives the window, which helpv_map_fonts destroys after its loop, so the tie
    // between them is cut here.
    zebv_font_set_win(font, nullptr);

    if (entry->code == kDefaultFontCode) {
        // Tabs of the help file are four wide letters of its default font.
        helpgi_set_font(info, window, entry);
        info->tab_width = zebk_dwin_get_text_width(window, "WWWW", -1);
    }
}

void helpv_map_fonts(HelpInfo* info)
{
    if (info->fonts_mapped != 0 || info->fonts == nullptr)
        return;
    const bool placed = zebk_vobj_get_attr(nullptr, ATTR_PLACE_AT_POSITION) != 0;
    if (!placed)
        zebv_vobj_set_attr(nullptr, ATTR_PLACE_AT_POSITION, 1);
    const RECT rect{10000, 10000, 10005, 10005};
    auto* task = reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_TASK_WINDOW));
    WINDOW window = zebk_win_create(W_PLAIN, &rect, "", 0, task,
                                    WIN_FLAG_INVISIBLE | WIN_FLAG_NO_MENUBAR, -1, fmap_eh, nullptr);
    // Put back before the window is tested, so a failed creation does not leave the global
    // attribute changed; one that was already set stays set.
    if (!placed)
        zebv_vobj_set_attr(nullptr, ATTR_PLACE_AT_POSITION, 0);
    // The mapped flag is still 0 here, so a later call tries again.
    if (window == nullptr)
        return;

    for (int i = 0; i < info->font_count; ++i) {
        FontEntry& entry = info->fonts[i];
        // The last table entry gets the default font, whatever its own specification says.
        const bool last = i == info->font_count - 1;
        helpg_get_font_info(info, window, last ? nullptr : entry.spec, &entry);
    }
    info->fonts_mapped = 1;
    zebk_vobj_destroy(window);
}

}  // namespace zeb::help
