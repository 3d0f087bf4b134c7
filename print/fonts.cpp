// Printer fonts: PostScript names, descriptors, the document's font list and text metrics.
#include "print/fonts.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "print/afm.h"
#include "print/document.h"
#include "xm/app/startup.h"
#include "zeb/filespec.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/str.h"

namespace {

constexpr std::string_view kPlatform = "POS01";
constexpr std::size_t kNameSize = 256;
// Entries added when the font list is full.
constexpr short kListGrowth = 25;
// Stands in for a width, ascender or descender when a font has no metrics: half the font size, in
// thousandths.
constexpr long kNoMetrics = 500;

// The family names an application may ask for and the PostScript names they lead to. The order of
// names must match style_index. A final dash marks a plain font without a style word and is
// removed by cut_final_dash.
struct FamilyNames {
    const char* families[2];
    const char* names[4];  // plain, bold, italic, bold italic
};

constexpr std::array<FamilyNames, 3> kFamilies{{
    {{"courier", "fixed"}, {"Courier-", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"}},
    {{"helvetica", nullptr},
     {"Helvetica-", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"}},
    {{"times", "system"}, {"Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"}},
}};

// Families accepted without a look into the AFM directory, provided the style is empty or in the
// next list.
constexpr std::array<std::string_view, 4> kStandardFamilies{"Times", "Times-Roman", "Courier",
                                                            "Helvetica"};
constexpr std::array<std::string_view, 5> kStandardStyles{"Bold", "Italic", "Oblique", "Roman",
                                                          "Normal"};

// Bold counts 1 and italic 2, so both together pick names[3]; other style bits are ignored.
int style_index(long style)
{
    return ((style & FONT_STYLE_BOLD) != 0 ? 1 : 0) + ((style & FONT_STYLE_ITALIC) != 0 ? 2 : 0);
}

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view item)
{
    for (const std::string_view entry : list) {
        if (entry == item)
            return true;
    }
    return false;
}

// The fields of a descriptor, split at "/"; false when it is not a printer descriptor.
struct Descriptor {
    std::string_view family;
    std::string_view style;
    std::string_view size;
};

// "POS01/Times/Bold/12" gives family "Times", style "Bold" and size "12". Missing fields come out
// empty and anything after a fourth slash is ignored. The views point into text, which must
// outlive d.
bool split_descriptor(const char* text, Descriptor& d)
{
    if (text == nullptr)
        return false;
    std::string_view fields[4];
    std::string_view rest = text;
    for (std::string_view& field : fields) {
        const std::size_t slash = rest.find('/');
        field = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        // Keeps each field below the size of the name buffers used with it.
        if (field.size() >= kNameSize)
            return false;
    }
    if (fields[0] != kPlatform)
        return false;
    d = {fields[1], fields[2], fields[3]};
    return true;
}

// Family and style as one PostScript name; false when it does not fit.
bool join_name(const Descriptor& d, std::span<char, kNameSize> name)
{
    // "Normal" only fills the style's place in a descriptor and is not part of the font's name:
    // "Helvetica" with "Normal" gives "Helvetica", "Times" with "Bold" gives "Times-Bold".
    const bool styled = !d.style.empty() && d.style != "Normal";
    const std::size_t total = d.family.size() + (styled ? 1 + d.style.size() : 0);
    // The total counts the dash but not the terminator, so a total equal to the buffer size is
    // already too long.
    if (total >= name.size())
        return false;
    std::memcpy(name.data(), d.family.data(), d.family.size());
    std::size_t at = d.family.size();
    if (styled) {
        name[at++] = '-';
        std::memcpy(name.data() + at, d.style.data(), d.style.size());
        at += d.style.size();
    }
    name[at] = '\0';
    return true;
}

void cut_final_dash(char* name)
{
    const std::size_t length = std::strlen(name);
    if (length > 0 && name[length - 1] == '-')
        name[length - 1] = '\0';
}

zeb::PrintWindow* checked(zeb::PrintWindow* p)
{
    return zeb::live_print_window(p);
}

// The number of bytes that length characters take: a negative length means the whole text, and
// without multibyte support a character is a byte. strnlen stops at the terminator when length is
// too large.
long char_bytes(const char* text, long length)
{
    if (length < 0)
        return static_cast<long>(std::strlen(text));
    if (zeb_mb_aware != FALSE)
        return zebv_str_get_n_char_size(text, length);
    const long whole = static_cast<long>(strnlen(text, static_cast<std::size_t>(length)));
    return whole < length ? whole : length;
}

// The current font must be a valid entry, which the callers check. The list is read again after
// load_afm, which may fill in the metrics. The result is NULL when they could not be read, and
// callers then use kNoMetrics.
const zeb::FontMetrics* current_metrics(zeb::PrintWindow& pw)
{
    const char* name = pw.fonts[pw.current_font].name;
    zeb::load_afm(pw, name);
    return pw.fonts[pw.current_font].metrics;
}

}  // namespace

namespace zeb {

void zebvi_pr_get_font_name(char* name, long size, const char* family, long style)
{
    if (size <= 0)
        return;
    // An empty name is how the caller learns that the family is unknown.
    name[0] = '\0';
    if (family == nullptr)
        return;
    for (const FamilyNames& f : kFamilies) {
        for (const char* known : f.families) {
            // Case does not matter, so "Fixed" in bold gives "Courier-Bold".
            if (known != nullptr && zebv_str_compare_ignoring_case(family, known) == 0) {
                zebv_str_copy_n_size(name, f.names[style_index(style)], size);
                return;
            }
        }
    }
}

// Turns a PostScript name into a descriptor that split_descriptor can read: "Times-Bold" at size
// 12 becomes "POS01/Times/Bold/12". Returns NULL when memory runs out; otherwise the caller frees
// the string.
char* zebvi_pr_font_name_cvt(const char* name, long size)
{
    String text;
    if (!try_grow([&] {
            text = kPlatform;
            text += '/';
            for (const char* p = name; *p != '\0'; ++p)
                text += *p == '-' ? '/' : *p;
            // "Roman" belongs to the family here, so its dash is put back: "Times-Roman" becomes
            // "POS01/Times-Roman/Normal/12", from which join_name makes "Times-Roman" again.
            for (std::size_t at = text.find("/Roman"); at != String::npos;
                 at = text.find("/Roman", at + 1))
                text[at] = '-';
            // Only the family is left after the platform: the plain style has a name of its own.
            std::size_t slashes = 0;
            for (const char c : text)
                slashes += c == '/' ? 1 : 0;
            if (slashes < 2)
                text += "/Normal";
            char number[24];
            std::snprintf(number, sizeof number, "/%ld", size);
            text += number;
        }))
        return nullptr;
    return zebv_str_duplicate(text.c_str());
}

BOOLEAN zebvi_pr_font_has_valid_native_desc(FONT font)
{
    Descriptor d;
    if (!split_descriptor(zebv_font_get_native_desc(font, FALSE), d))
        return FALSE;
    // BoldItalic and BoldOblique are not in the style list, so even standard families need a
    // directory entry for them.
    if (contains(kStandardFamilies, d.family) &&
        (d.style.empty() || contains(kStandardStyles, d.style)))
        return TRUE;
    char name[kNameSize];
    return join_name(d, name) && afm_dir_lists(name) ? TRUE : FALSE;
}

const char* zebvi_pr_font_get_plat_name()
{
    // Must stay equal to kPlatform, against which split_descriptor checks the first field.
    return "POS01";
}

// Finds the name or appends it, and returns its index, or -1 when the list cannot grow. Entries
// are not moved within the list, so an index stays good, but a pointer to an entry may not survive
// the next call.
short add_font(PrintWindow& pw, const char* name)
{
    for (short i = 0; i < pw.fonts_used; ++i) {
        if (std::strcmp(pw.fonts[i].name, name) == 0)
            return i;
    }
    if (pw.fonts_used == pw.font_capacity) {
        // Keeps the capacity within a short: growing by 25 it stops at 32750.
        if (pw.font_capacity > 0x7FFF - kListGrowth)
            return -1;
        const auto capacity = static_cast<short>(pw.font_capacity + kListGrowth);
        void* grown =
            zebv_mem_realloc(pw.fonts, sizeof(FontEntry) * static_cast<unsigned>(capacity));
        // On failure the old list is still valid and still owned by the record, so pw.fonts
        // changes only after this test.
        if (grown == nullptr)
            return -1;
        pw.fonts = static_cast<FontEntry*>(grown);
        pw.font_capacity = capacity;
    }
    // The name is copied before the entry counts as used, so a failure leaves the list as it was.
    char* copy = zebv_str_duplicate(name);
    if (copy == nullptr)
        return -1;
    pw.fonts[pw.fonts_used] = FontEntry{copy, nullptr};
    return pw.fonts_used++;
}

// Reads the metrics once and keeps them in the font's entry. The name joins the document's font
// list even if no AFM file is found, and a failed load is tried again on the next call.
bool load_afm(PrintWindow& pw, const char* name)
{
    const short index = add_font(pw, name);
    if (index < 0)
        return false;
    if (pw.fonts[index].metrics != nullptr)
        return true;
    char file_name[kFontLineSize];
    // Without a directory entry the file is looked for under the font's own name, such as
    // "Times-Bold.AFM".
    if (!afm_file_of(name, std::span<char>(file_name))) {
        const int length = std::snprintf(file_name, sizeof file_name, "%s.AFM", name);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof file_name)
            return false;
    }
    FILE* file = zebvi_fpath_open(file_name);
    if (file == nullptr)
        return false;
    auto* metrics = static_cast<FontMetrics*>(zebv_mem_zalloc(sizeof(FontMetrics)));
    if (metrics != nullptr)
        read_afm(file, *metrics);
    std::fclose(file);
    pw.fonts[index].metrics = metrics;
    return metrics != nullptr;
}

void write_current_font(PrintWindow& pw)
{
    // Nothing is written before the prologue or without a current font. Otherwise the line reads
    // like "12 /Times-Bold f".
    if (!writes(pw) || pw.current_font < 0 || pw.current_font >= pw.fonts_used)
        return;
    put(pw, "%ld /%s f\n", zebv_font_get_size(pw.font), pw.fonts[pw.current_font].name);
}

// Settles the PostScript name from the font's native descriptor if that is valid, else from family
// and style, and in the second case stores the new descriptor in the caller's font. Then the
// record takes over the font's attributes, and the name becomes the current entry.
BOOLEAN zebvi_pr_set_font(PrintWindow* p, FONT font)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr, 0x34E6A0, FALSE);
    if (zebv_font_is_valid(font) == FALSE)
        return FALSE;
    char name[kNameSize] = "";
    Descriptor d;
    // The work is done in the condition: when all three calls succeed, join_name has already
    // filled name and the branch has nothing left to do.
    if (zebvi_pr_font_has_valid_native_desc(font) != FALSE &&
        split_descriptor(zebv_font_get_native_desc(font, FALSE), d) && join_name(d, name)) {
    } else {
        const long style = zebv_font_get_style(font);
        zebvi_pr_get_font_name(name, sizeof name, zebv_font_get_family(font), style);
        // A family that is in no list prints as Courier in the same style.
        if (name[0] == '\0')
            zebvi_pr_get_font_name(name, sizeof name, "courier", style);
        // Must come before the conversion: "Courier-" would turn into "POS01/Courier/", whose
        // second slash keeps "/Normal" from being added.
        cut_final_dash(name);
        char* desc = zebvi_pr_font_name_cvt(name, zebv_font_get_size(font));
        if (desc != nullptr)
            zebv_font_set_native_desc(font, desc);
        zebv_mem_free(desc);
    }
    // Skipped when the record's own font is passed in. The window is left out so that the print
    // font keeps the one it was created with.
    if (font != pw->font)
        zebv_font_copy(pw->font, font, FONT_COPY_ALL & ~FONT_COPY_WINDOW);
    const short entry = add_font(*pw, name);
    pw->current_font = entry;
    write_current_font(*pw);
    return TRUE;
}

FONT zebvi_pr_get_font(PrintWindow* p, BOOLEAN copy)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr, 0x34E6A4, nullptr);
    // This font still belongs to the record, which destroys it on closing; a copy belongs to the
    // caller.
    if (copy == FALSE)
        return pw->font;
    FONT duplicate = zebv_font_create();
    if (duplicate != nullptr)
        zebv_font_copy(duplicate, pw->font, FONT_COPY_ALL);
    return duplicate;
}

long zebvi_pr_get_text_width(PrintWindow* p, const char* text, long length)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr && pw->current_font >= 0 && pw->current_font < pw->fonts_used,
                0x34E6A2, 0);
    if (text == nullptr)
        return 0;
    const FontMetrics* metrics = current_metrics(*pw);
    const long bytes = char_bytes(text, length);
    std::int64_t units = 0;
    // The cast keeps bytes from 0x80 up at 128 to 255, inside the table, where a signed char could
    // be negative. Widths are added per byte, not per character.
    for (long i = 0; i < bytes; ++i)
        units +=
            metrics != nullptr ? metrics->widths[static_cast<unsigned char>(text[i])] : kNoMetrics;
    const std::int64_t size = zebv_font_get_size(pw->font);
    // 72000 is 72 points an inch times the thousandths of the metrics. Two bytes without metrics
    // are 1000 units: at 12 points and 300 dots an inch, 12 * 300 * 1000 / 72000 = 50 dots. The
    // 64-bit product leaves room for long texts.
    return static_cast<long>(size * pw->print_record->resolution * units / 72000);
}

BOOLEAN zebvi_pr_get_font_metrics(PrintWindow* p, int* leading, int* ascent, int* descent)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr && pw->current_font >= 0 && pw->current_font < pw->fonts_used,
                0x34E6A1, FALSE);
    const FontMetrics* metrics = current_metrics(*pw);
    // Size times resolution, shared by the three results: 12 points at 300 dots an inch give 3600,
    // and an ascender of 500 then gives 3600 * 500 / 72000 = 25 dots.
    const std::int64_t scale =
        static_cast<std::int64_t>(zebv_font_get_size(pw->font)) * pw->print_record->resolution;
    const std::int64_t up = metrics != nullptr ? metrics->ascender : kNoMetrics;
    const std::int64_t down = metrics != nullptr ? metrics->descender : kNoMetrics;
    // A fifth of the font size in dots, 3600 / 360 = 10 in that example, but at least one dot for
    // tiny fonts.
    if (leading != nullptr)
        *leading = static_cast<int>(scale / 360 > 0 ? scale / 360 : 1);
    if (ascent != nullptr)
        *ascent = static_cast<int>(scale * up / 72000);
    if (descent != nullptr)
        *descent = static_cast<int>(scale * down / 72000);
    return TRUE;
}

PRINT_REC* zebvi_pr_get_print_rec(PrintWindow* p)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr, 0x34E6A5, nullptr);
    return pw->print_record;
}

}  // namespace zeb
