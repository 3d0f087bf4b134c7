// The font database: built once at start-up from the patterns of the string resources, and
// the mapping of a font of a standard family through it.
#include "native/font/font_db.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "core/memory/live.h"
#include "core/memory/module_context.h"
#include "native/font/font_match.h"
#include "native/font/server_fonts.h"
#include "native/font/xfont.h"
#include "native/font/xlfd.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/registry.h"
#include "zeb/res.h"

namespace {

using zeb::FontDb;
using zeb::FontDbRow;

constexpr long kPlain = FONT_STYLE_PLAIN;
constexpr long kBold = FONT_STYLE_BOLD;
constexpr long kItalic = FONT_STYLE_ITALIC;
constexpr long kBoldItalic = FONT_STYLE_BOLD | FONT_STYLE_ITALIC;
constexpr long kStyleMask = kBoldItalic;

constexpr int kListMax = 100;
constexpr long kPatternsSize = 1025;  // the longest resource text, and its end
constexpr int kStylesPerFamily = 4;

// The rows of the database: each standard family in each of four styles, with the string
// resource that holds its patterns.
struct RowKey {
    const char* family;
    long style;
    long resource_id;
};

constexpr RowKey kRows[zeb::kFontDbRowCount] = {
    {"system", kPlain, 30410},     {"system", kBold, 30411},
    {"system", kItalic, 30412},    {"system", kBoldItalic, 30413},
    {"courier", kPlain, 30414},    {"courier", kBold, 30415},
    {"courier", kItalic, 30416},   {"courier", kBoldItalic, 30417},
    {"times", kPlain, 30418},      {"times", kBold, 30419},
    {"times", kItalic, 30420},     {"times", kBoldItalic, 30421},
    {"helvetica", kPlain, 30422},  {"helvetica", kBold, 30423},
    {"helvetica", kItalic, 30424}, {"helvetica", kBoldItalic, 30425},
};

void init_font_db(FontDb& db)
{
    db = FontDb{};
    for (int i = 0; i < zeb::kFontDbRowCount; ++i) {
        db.rows[i].family = kRows[i].family;
        db.rows[i].style = kRows[i].style;
        db.rows[i].resource_id = kRows[i].resource_id;
    }
}

constinit zeb::ModuleContext<FontDb, init_font_db> font_db_context;

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca != cb && std::tolower(ca) != std::tolower(cb))
            return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A pattern in a buffer of its own, for the server's C interface.
struct Pattern {
    char text[zeb::xlfd::kNameBuffer] = "";

    bool assign(std::string_view pattern)
    {
        if (pattern.empty() || pattern.size() > zeb::xlfd::kMaxName)
            return false;
        std::memcpy(text, pattern.data(), pattern.size());
        text[pattern.size()] = '\0';
        return true;
    }
};

// The first pattern that the server lists fonts for, with those fonts.
struct Found {
    Pattern pattern;
    zeb::ServerFonts fonts;

    bool try_pattern(const Pattern& candidate)
    {
        if (!fonts.list(candidate.text, kListMax))
            return false;
        pattern = candidate;
        return true;
    }
};

// The patterns of a row, in order, until the server lists fonts for one; then the first
// pattern open in its foundry fields; then a search of the server for the row's family and
// style, open in its size fields.
bool find_fonts(const FontDbRow& row, std::string_view patterns, Found& found)
{
    Pattern first;
    bool have_first = false;
    for (std::size_t at = 0; at <= patterns.size();) {
        const std::size_t comma = std::min(patterns.find(',', at), patterns.size());
        Pattern pattern;
        if (pattern.assign(trimmed(patterns.substr(at, comma - at)))) {
            if (!have_first) {
                first = pattern;
                have_first = true;
            }
            if (found.try_pattern(pattern))
                return true;
        }
        at = comma + 1;
    }

    if (!have_first)
        return false;
    Pattern open;
    if (zeb::xlfd::wildcard_fields(first.text, zeb::xlfd::kFoundryFields, open.text) &&
        found.try_pattern(open))
        return true;

    FONT probe = zebv_font_create();
    if (probe == nullptr)
        return false;
    zebv_font_set_family(probe, row.family);
    zebv_font_set_style(probe, row.style);
    bool listed = false;
    const zeb_native_font* n = zeb::native_font(probe);
    // A family that the server lacks leaves the row absent: the system font that stands in
    // for it elsewhere needs a window and the database being built.
    if (zeb::font_fabricate_map(probe, false) && n != nullptr &&
        zeb::xlfd::wildcard_fields(n->name, zeb::xlfd::kSizeFields, open.text))
        listed = found.try_pattern(open);
    zebv_font_destroy(probe);
    return listed;
}

void take_fonts(FontDbRow& row, const Found& found)
{
    const std::size_t length = std::strlen(found.pattern.text);
    row.pattern = static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(length + 1)));
    ZEB_REQUIRE(row.pattern != nullptr, 0x0034A105);
    std::memcpy(row.pattern, found.pattern.text, length + 1);

    const auto names = found.fonts.names();
    row.sizes = static_cast<int*>(
        zebv_mem_alloc(static_cast<unsigned long>((names.size() + 1) * sizeof(int))));
    ZEB_REQUIRE(row.sizes != nullptr, 0x0034A10A);
    std::size_t count = 0;
    for (const char* name : names) {
        const long tenths = zeb::xlfd::number(zeb::xlfd::field(name, zeb::xlfd::kPointSizeField));
        if (tenths < 0 || tenths % 10 != 0)
            continue;
        row.sizes[count++] = static_cast<int>(tenths / 10);
        if (tenths == 0)
            row.scalable = TRUE;
    }
    row.sizes[count] = -1;
}

// Whether the row's pattern is one of the patterns of the text itself, which the server
// listed fonts for: then another row with the same text finds the same fonts.
bool listed_itself(const FontDbRow& row, std::string_view patterns)
{
    for (std::size_t at = 0; row.pattern != nullptr && at <= patterns.size();) {
        const std::size_t comma = std::min(patterns.find(',', at), patterns.size());
        Pattern pattern;
        if (pattern.assign(trimmed(patterns.substr(at, comma - at))) &&
            std::strcmp(pattern.text, row.pattern) == 0)
            return true;
        at = comma + 1;
    }
    return false;
}

void copy_row(FontDbRow& row, const FontDbRow& source)
{
    const std::size_t length = std::strlen(source.pattern);
    row.pattern = static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(length + 1)));
    ZEB_REQUIRE(row.pattern != nullptr, 0x0034A105);
    std::memcpy(row.pattern, source.pattern, length + 1);
    std::size_t count = 0;
    while (source.sizes[count] >= 0)
        ++count;
    const unsigned long bytes = static_cast<unsigned long>((count + 1) * sizeof(int));
    row.sizes = static_cast<int*>(zebv_mem_alloc(bytes));
    ZEB_REQUIRE(row.sizes != nullptr, 0x0034A10A);
    std::memcpy(row.sizes, source.sizes, bytes);
    row.scalable = source.scalable;
}

void free_row(FontDbRow& row)
{
    zebv_mem_free(row.pattern);
    zebv_mem_free(row.sizes);
    row.pattern = nullptr;
    row.sizes = nullptr;
    row.scalable = FALSE;
}

int plain_row(std::span<const FontDbRow> rows, const char* family)
{
    if (family == nullptr)
        return -1;
    for (std::size_t i = 0; i + kStylesPerFamily <= rows.size(); i += kStylesPerFamily) {
        if (equal_ignoring_case(rows[i].family, family))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

namespace zeb {

FontDb& font_db()
{
    return font_db_context.get();
}

int select_row(std::span<const FontDbRow> rows, const char* family, long style)
{
    const int plain = plain_row(rows, family);
    if (plain < 0)
        return -1;
    // The styles to try, best first; the plain row always ends the list.
    static constexpr long kFallbacks[][kStylesPerFamily] = {
        {kPlain}, {kBold, kPlain}, {kItalic, kPlain}, {kBoldItalic, kItalic, kBold, kPlain}};
    for (const long fallback : kFallbacks[style & kStyleMask]) {
        const int row = plain + static_cast<int>(fallback);
        if (rows[static_cast<std::size_t>(row)].pattern != nullptr)
            return row;
        if (fallback == kPlain)
            break;
    }
    return -1;
}

int font_get_database_index(const char* family)
{
    return plain_row(font_db().rows, family);
}

long choose_size(const FontDbRow& row, long wanted)
{
    if (row.scalable != FALSE)
        return wanted;
    long below = -1;
    long smallest = -1;
    for (const int* size = row.sizes; size != nullptr && *size >= 0; ++size) {
        if (*size <= wanted && *size > below)
            below = *size;
        if (*size > 0 && (smallest < 0 || *size < smallest))
            smallest = *size;
    }
    return below >= 0 ? below : smallest;
}

bool font_database_map(FONT font)
{
    const FontRecord* f = live_font(font);
    ZEB_REQUIRE(f != nullptr, 0x0034A10F, false);
    ZEB_REQUIRE(zebv_vobj_is_valid(f->window) != FALSE, 0x0034A114, false);

    const FontDb& db = font_db();
    const int index = select_row(db.rows, zebv_font_get_family(font), f->style);
    if (index < 0)
        return false;
    const FontDbRow& row = db.rows[index];
    const long size = choose_size(row, f->size);
    ZEB_REQUIRE(size >= 0, 0x0034A119, false);

    char name[xlfd::kNameBuffer];
    if (!xlfd::sized_name(row.pattern, size, name))
        return false;
    MemPtr<char> desc(zebk_font_XLFD_cvt(name));
    if (desc == nullptr)
        return false;
    zebv_font_set_native_desc(font, desc.get());
    return mark_found(font);
}

bool build_row(FontDbRow& row, std::string_view patterns)
{
    free_row(row);
    Found found;
    if (!find_fonts(row, patterns, found))
        return false;
    take_fonts(row, found);
    return row.pattern != nullptr;
}

void zebki_font_init()
{
    FontDb& db = font_db();
    // Families often share patterns, such as a system font that is Helvetica: the server is
    // asked once for each.
    char texts[kFontDbRowCount][kPatternsSize];
    for (int i = 0; i < kFontDbRowCount; ++i) {
        FontDbRow& row = db.rows[i];
        free_row(row);
        // The patterns are the application's to give; a row it leaves out is absent.
        char* patterns = texts[i];
        patterns[0] = '\0';
        const long length = zebvi_res_find_str(row.resource_id, patterns, kPatternsSize - 1);
        if (length <= 0)
            continue;
        patterns[std::min(length, kPatternsSize - 1)] = '\0';
        const FontDbRow* same = nullptr;
        for (int j = 0; j < i && same == nullptr; ++j) {
            if (std::strcmp(texts[j], patterns) == 0 && listed_itself(db.rows[j], texts[j]))
                same = &db.rows[j];
        }
        if (same != nullptr)
            copy_row(row, *same);
        else
            build_row(row, patterns);
    }
}

void zebki_font_free()
{
    FontDb& db = font_db();
    for (FontDbRow& row : db.rows)
        free_row(row);
    zebv_font_destroy(db.scratch);
    db.scratch = nullptr;
}

const int* zebki_font_get_point_sizes(FONT font)
{
    const FontDb& db = font_db();
    const int index = select_row(db.rows, zebv_font_get_family(font), zebv_font_get_style(font));
    return index >= 0 ? db.rows[index].sizes : nullptr;
}

long zebki_font_get_styles(FONT font)
{
    const FontDb& db = font_db();
    const int plain = plain_row(db.rows, zebv_font_get_family(font));
    if (plain < 0)
        return 0;
    long styles = 0;
    if (db.rows[plain + kBold].pattern != nullptr)
        styles |= FONT_STYLE_BOLD;
    if (db.rows[plain + kItalic].pattern != nullptr)
        styles |= FONT_STYLE_ITALIC;
    return styles;
}

}  // namespace zeb
