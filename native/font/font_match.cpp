// Mapping a font to an X font name: its own descriptor, the font database, or the closest of
// the fonts the server lists for its family.
#include "native/font/font_match.h"

#include <algorithm>
#include <cstdio>

#include "core/memory/allocator.h"
#include "core/memory/live.h"
#include "core/window/record.h"
#include "native/font/font_db.h"
#include "native/font/server_fonts.h"
#include "native/font/xfont.h"
#include "native/font/xlfd.h"
#include "print/fonts.h"
#include "zeb/font.h"

namespace {

constexpr int kListMax = 100;
constexpr char kScratchFamily[] = "system";

constexpr int kWeightField = 2;
constexpr int kSlantField = 3;
constexpr int kRegistryField = 12;

bool contains(std::string_view field, std::string_view part)
{
    return field.find(part) != std::string_view::npos;
}

// The registry field is compared over its own length, as the server's names give it.
bool iso8859(std::string_view registry)
{
    constexpr std::string_view kIso8859 = "iso8859";
    return registry.size() <= kIso8859.size() && kIso8859.starts_with(registry);
}

const zeb::WindowRecord* print_window(WINDOW win)
{
    const zeb::WindowRecord* w = zeb::record(win);
    if (!zeb::live::contains(w, zeb::live::Kind::window) || w->head.magic != WINDOW_MAGIC ||
        zeb::kind_proper(*w) != WK_PRINT)
        return nullptr;
    return w;
}

// Gives the font a descriptor made from an X font name and marks it found.
bool take_name(FONT font, const char* name)
{
    zeb::MemPtr<char> desc(zebk_font_XLFD_cvt(name));
    if (desc == nullptr)
        return false;
    zebv_font_set_native_desc(font, desc.get());
    return zeb::mark_found(font);
}

// The descriptor of the "system" font of the database, for a family the server lacks.
bool take_scratch(FONT font)
{
    zeb::FontDb& db = zeb::font_db();
    if (db.scratch == nullptr) {
        db.scratch = zebv_font_create();
        if (db.scratch == nullptr)
            return false;
        zebv_font_set_family(db.scratch, kScratchFamily);
    }
    // The window the scratch font was made for may be gone; the font's own is alive.
    zebv_font_set_win(db.scratch, zebv_font_get_win(font));
    if (!zeb::font_database_map(db.scratch))
        return false;
    const char* desc = zebv_font_get_native_desc(db.scratch, FALSE);
    if (desc == nullptr)
        return false;
    zebv_font_set_native_desc(font, desc);
    return zeb::mark_found(font);
}

}  // namespace

namespace zeb {

int score_font_name(std::string_view name, bool bold, bool italic, long size)
{
    const std::string_view weight = xlfd::field(name, kWeightField);
    int score = (bold ? contains(weight, "bold") : contains(weight, "medium")) ? 300 : 200;

    const std::string_view slant = xlfd::field(name, kSlantField);
    if (italic) {
        if (contains(slant, "o"))
            score += 100;
        if (contains(slant, "i"))
            score += 100;
    } else if (contains(slant, "r")) {
        score += 100;
    }

    const long points = std::max(xlfd::number(xlfd::field(name, xlfd::kPointSizeField)), 0L) / 10;
    if (points == 0 || points == size)
        score += 100;
    else if (size > 0)
        score += static_cast<int>(100 * std::min(points, size) / std::max(points, size));

    if (!iso8859(xlfd::field(name, kRegistryField)))
        score -= 150;
    return score;
}

bool font_fabricate_map(FONT font, bool system)
{
    const FontRecord* f = live_font(font);
    if (f == nullptr)
        return false;
    const char* family = zebv_font_get_family(font);
    char pattern[xlfd::kNameBuffer];
    const int length = std::snprintf(pattern, sizeof pattern, "-*-%s-*-*-*-*-*-*-*-*-*-*-*-*",
                                     family != nullptr ? family : "");
    ServerFonts fonts;
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof pattern ||
        !fonts.list(pattern, kListMax))
        return system && take_scratch(font);

    const bool bold = (f->style & FONT_STYLE_BOLD) != 0;
    const bool italic = (f->style & FONT_STYLE_ITALIC) != 0;
    const char* best = nullptr;
    int best_score = 0;
    for (const char* name : fonts.names()) {
        const int score = score_font_name(name, bold, italic, f->size);
        if (best == nullptr || score > best_score) {
            best = name;
            best_score = score;
        }
        if (score >= kPerfectScore)
            break;
    }

    const long tenths = xlfd::number(xlfd::field(best, xlfd::kPointSizeField));
    if (tenths != 0)
        return take_name(font, best);
    char sized[xlfd::kNameBuffer];
    return xlfd::sized_name(best, f->size, sized) && take_name(font, sized);
}

}  // namespace zeb

extern "C" {

ZEB_API BOOLEAN zebk_font_map_using_default(FONT font)
{
    const zeb::FontRecord* f = zeb::live_font(font);
    if (f == nullptr)
        return FALSE;
    if (const zeb::WindowRecord* w = print_window(f->window))
        return zeb::zebvi_pr_set_font(w->part.print, font);
    if (zebk_font_has_valid_native_desc(font) != FALSE)
        return TRUE;
    return zeb::font_database_map(font) || zeb::font_fabricate_map(font) ? TRUE : FALSE;
}

}  // extern "C"
