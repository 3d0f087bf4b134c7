// The families, styles and sizes that the server offers: the four families of the font
// database answer from it, every other family from the server's font list.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

#include "native/font/font_db.h"
#include "native/font/server_fonts.h"
#include "native/font/xlfd.h"
#include "print/fonts.h"
#include "zeb/font.h"
#include "zeb/memory.h"

namespace {

using zeb::FontDbRow;

// Answers queries for font families, styles and sizes by filling arrays that the caller sized and
// returning how many entries were written. A query with a print record goes straight to the print
// side; without one it is answered for the display. There, style and size queries first ask the
// database for the family's plain row, and an index of -1 sends them to the server, whose font
// names are split into fields and merged without duplicates. The family query always lists the
// server's fonts. The database rows are only read here, so they must have been built before.
constexpr int kListMax = 2000;
// Fields count from 0 at the foundry, so the family is field 1.
constexpr int kWeightField = 2;
constexpr int kSlantField = 3;
constexpr long kSmallestScaled = 1;
constexpr long kLargestScaled = 128;
constexpr char kAnyFont[] = "-*-*-*-*-*-*-*-*-*-*-*-*-*-*";

// The entries filled so far of an array that the caller sized.
template <typename T>
class Filling {
public:
    // A null array or a max of 0 or less becomes an empty span. Such a list is full from the
    // start, so the loops below stop at once and the count stays 0.
    Filling(T* entries, int max)
        : entries_(entries != nullptr && max > 0 ? entries : nullptr,
                   entries != nullptr && max > 0 ? static_cast<std::size_t>(max) : 0)
    {
    }

    bool full() const { return count_ == entries_.size(); }
    int count() const { return static_cast<int>(count_); }
    bool holds(const T& value) const
    {
        // The search ends at count_, because the caller's entries beyond it may be uninitialized.
        return std::find(entries_.begin(), entries_.begin() + count_, value) !=
               entries_.begin() + count_;
    }
    void add(const T& value)
    {
        if (!full())
            entries_[count_++] = value;
    }
    void add_new(const T& value)
    {
        if (!holds(value))
            add(value);
    }
    // A scalable font takes any size from 1 to 128; that range is the whole answer.
    int scalable(BOOLEAN* flag)
    {
        // Sizes gathered before the scalable font turned up are dropped: 10, 12 and then a 0 give
        // 1 and 128, count 2. With room for one entry only the 1 is stored.
        count_ = 0;
        add(kSmallestScaled);
        add(kLargestScaled);
        if (flag != nullptr)
            *flag = TRUE;
        return count();
    }

private:
    std::span<T> entries_;
    std::size_t count_ = 0;
};

// The server's fonts of a family, at one size or (size 0) at any.
bool list_family(zeb::ServerFonts& fonts, const char* family, long size)
{
    if (family == nullptr)
        return false;
    char pattern[256];
    // The point size field is in tenths, so size 12 asks for 120. A size outside 1 to 99999 leaves
    // the field open, like size 0.
    const int length =
        size > 0 && size < 100000
            ? std::snprintf(pattern, sizeof pattern, "-*-%s-*-*-*-*-*-%ld-*-*-*-*-*-*", family,
                            size * 10)
            : std::snprintf(pattern, sizeof pattern, "-*-%s-*-*-*-*-*-*-*-*-*-*-*-*", family);
    // A family too long for a name is one the server cannot have.
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof pattern)
        return false;
    return fonts.list(pattern, kListMax);
}

long style_of(std::string_view name)
{
    // The weight must equal "bold" exactly, so "demibold" counts as plain, and a slant other than
    // "o" or "i" counts as upright.
    long style = FONT_STYLE_PLAIN;
    if (zeb::xlfd::field(name, kWeightField) == "bold")
        style |= FONT_STYLE_BOLD;
    const std::string_view slant = zeb::xlfd::field(name, kSlantField);
    if (slant == "o" || slant == "i")
        style |= FONT_STYLE_ITALIC;
    return style;
}

const FontDbRow& db_row(int index)
{
    return zeb::font_db().rows[index];
}

bool has_row(int plain, long style)
{
    // A family's four rows lie in the order plain, bold, italic, bold italic, so the style bits
    // serve as the offset: with the plain row at 12, bold italic is row 15.
    return db_row(plain + static_cast<int>(style)).pattern != nullptr;
}

int styles_of(const char* family, long size, long* styles, int max)
{
    Filling<long> out(styles, max);
    const int plain = zeb::font_get_database_index(family);
    if (plain >= 0) {
        // The database offers its rows whatever the size.
        const bool bold = has_row(plain, FONT_STYLE_BOLD);
        const bool italic = has_row(plain, FONT_STYLE_ITALIC);
        out.add(FONT_STYLE_PLAIN);
        if (bold)
            out.add(FONT_STYLE_BOLD);
        if (italic)
            out.add(FONT_STYLE_ITALIC);
        // Bold italic is offered on the strength of the other two rows, not its own; select_row
        // falls back to italic when that row is absent.
        if (bold && italic)
            out.add(FONT_STYLE_BOLD | FONT_STYLE_ITALIC);
        return out.count();
    }
    zeb::ServerFonts fonts;
    if (!list_family(fonts, family, size))
        return 0;
    for (const char* name : fonts.names()) {
        if (out.full())
            break;
        // Many names share a style, differing in size or character set, so each style is added
        // once, in the order the server first lists it.
        out.add_new(style_of(name));
    }
    return out.count();
}

int sizes_of(const char* family, bool any_style, long style, long* sizes, BOOLEAN* scalable,
             int max)
{
    // Cleared before any return, so the caller's flag is defined even when the answer is 0 sizes.
    if (scalable != nullptr)
        *scalable = FALSE;
    Filling<long> out(sizes, max);
    const int plain = zeb::font_get_database_index(family);
    if (plain >= 0) {
        // Any style means the plain row here, while for a server family it takes in the names of
        // all styles.
        const int index = zeb::select_row(zeb::font_db().rows, family, any_style ? 0 : style);
        if (index < 0 || db_row(index).sizes == nullptr)
            return 0;
        for (const int* size = db_row(index).sizes; *size >= 0 && !out.full(); ++size) {
            if (*size == 0)
                return out.scalable(scalable);
            out.add_new(*size);
        }
        return out.count();
    }
    zeb::ServerFonts fonts;
    if (!list_family(fonts, family, 0))
        return 0;
    for (const char* name : fonts.names()) {
        if (out.full())
            break;
        if (!any_style && style_of(name) != (style & (FONT_STYLE_BOLD | FONT_STYLE_ITALIC)))
            continue;
        const long tenths = zeb::xlfd::number(zeb::xlfd::field(name, zeb::xlfd::kPointSizeField));
        if (tenths == 0)
            return out.scalable(scalable);
        // Tenths are cut to whole points, so 100 and 105 both give 10, entered once. A negative
        // number is skipped.
        if (tenths > 0)
            out.add_new(tenths / 10);
    }
    return out.count();
}

}  // namespace

extern "C" {

ZEB_API int zebk_fmap_get_families(PRINT_REC* print_record, char** names, int max)
{
    if (print_record != nullptr)
        return zeb::zebvi_pr_fmap_get_families(print_record, names, max);
    Filling<char*> out(names, max);
    zeb::ServerFonts fonts(kAnyFont, kListMax);
    for (const char* name : fonts.names()) {
        if (out.full())
            break;
        const std::string_view family = zeb::xlfd::field(name, 1);
        // Compares the text, since holds would compare the pointers of separate copies. The
        // comparison is case-sensitive.
        const bool known = std::any_of(names, names + out.count(),
                                       [family](const char* seen) { return family == seen; });
        if (known)
            continue;
        // The family is a view into a longer font name, without a terminator of its own, so it is
        // copied. The copies pass to the caller, who must free them; if an allocation fails, those
        // already stored are still counted and returned.
        auto* copy =
            static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(family.size() + 1)));
        if (copy == nullptr)
            break;
        std::memcpy(copy, family.data(), family.size());
        copy[family.size()] = '\0';
        out.add(copy);
    }
    return out.count();
}

ZEB_API int zebk_fmap_get_family_styles(PRINT_REC* print_record, const char* family, long* styles,
                                        int max)
{
    if (print_record != nullptr)
        return zeb::zebvi_pr_fmap_get_family_styles(print_record, family, styles, max);
    return styles_of(family, 0, styles, max);
}

ZEB_API int zebk_fmap_get_familysize_styles(PRINT_REC* print_record, const char* family, long size,
                                            long* styles, int max)
{
    if (print_record != nullptr)
        return zeb::zebvi_pr_fmap_get_familysize_styles(print_record, family, size, styles, max);
    return styles_of(family, size, styles, max);
}

ZEB_API int zebk_fmap_get_family_sizes(PRINT_REC* print_record, const char* family, long* sizes,
                                       BOOLEAN* scalable, int max)
{
    if (print_record != nullptr)
        return zeb::zebvi_pr_fmap_get_family_sizes(print_record, family, sizes, scalable, max);
    return sizes_of(family, true, 0, sizes, scalable, max);
}

ZEB_API int zebk_fmap_get_familystyle_sizes(PRINT_REC* print_record, const char* family, long style,
                                            long* sizes, BOOLEAN* scalable, int max)
{
    if (print_record != nullptr)
        return zeb::zebvi_pr_fmap_get_familystyle_sizes(print_record, family, style, sizes,
                                                        scalable, max);
    // With the FONT_STYLE_ANY bit set, the other style bits are ignored.
    return sizes_of(family, (style & FONT_STYLE_ANY) != 0, style, sizes, scalable, max);
}

}  // extern "C"
