// The three lists of the font selection dialog: families, styles and sizes gathered from the
// server's fonts or the printer's, an X font name pattern kept in step with the choices, and
// the narrowing that leaves only the entries that still exist with the choices made.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include <X11/Xlib.h>
#include <Xm/Xm.h>

#include "core/memory/allocator.h"

namespace zeb::fontsel {

// Bits of font records and entries. An entry carries the bits of every record that made it.
constexpr unsigned kSelected = 0x01;
constexpr unsigned kNotByFamily = 0x02;
constexpr unsigned kNotByStyle = 0x04;
constexpr unsigned kNotBySize = 0x08;
constexpr unsigned kExclusions = kNotByFamily | kNotByStyle | kNotBySize;
constexpr unsigned kPrinterFont = 0x0010;
constexpr unsigned kStandardSize = 0x0020;
constexpr unsigned kXFont = 0x0040;
constexpr unsigned kProportional = 0x0100;
constexpr unsigned kFixedWidth = 0x0200;
constexpr unsigned kScalable = 0x0400;
constexpr unsigned kDpi75 = 0x0800;
constexpr unsigned kDpi100 = 0x1000;
constexpr unsigned kOwnsName = 0x2000;
// A scalable X font serves both resolutions; a bitmap font's size entry is allowed by every
// check box, and so is a printer entry.
constexpr unsigned kScalableFont = kScalable | kDpi75 | kDpi100 | kXFont;
constexpr unsigned kBitmapSize = 0x1FE0;
constexpr unsigned kPrinterRecord = kOwnsName | kScalable | kPrinterFont;
constexpr unsigned kPrinterEntry = kScalable | kPrinterFont;
constexpr unsigned kInitialSwitches = 0x1FE0;

constexpr int kFieldCount = 14;
// The pattern, an entry's text and a list's text buffer hold at most one less than this.
constexpr std::size_t kPatternSize = 300;
constexpr std::size_t kTextSize = 300;
// The most names one question to the server may answer.
constexpr int kMaxFonts = 32767;

enum ListId { kFamilies = 0, kStyles = 1, kSizes = 2 };
constexpr int kListCount = 3;

// The bit that a choice in the list sets in the entries it excludes.
constexpr unsigned exclusion_bit(int list)
{
    return kNotByFamily << list;
}

// Turns a font record's name into the text of its entry in one list; the text is cut to fit.
using Formatter = void (*)(std::string_view name, std::span<char> text);

void format_family_x(std::string_view name, std::span<char> text);
void format_style_x(std::string_view name, std::span<char> text);
void format_size_x(std::string_view name, std::span<char> text);
void format_family_ps(std::string_view name, std::span<char> text);
void format_style_ps(std::string_view name, std::span<char> text);
// A size as its entry shows it: value / 10 with one decimal.
void format_size_value(long value, std::span<char> text);

// One font: an X font name, or a line of the printer's font directory cut at its first blank.
struct FontRecord {
    String name;
    unsigned bits;
};

struct Entry {
    String text;
    unsigned flags = 0;
    int font = -1;   // the index of the record that made it; -1 for a standard size
    long value = 0;  // size entries: points x 10
    bool sensitive = true;
    Widget toggle = nullptr;
};

struct EntryList {
    Vector<Entry> entries;  // sorted: texts by collation, sizes by value
    Formatter format = nullptr;
    std::array<char, kTextSize> buffer{};  // a text of the last acceptable choice
    Widget form = nullptr;                 // the scrolling list, NULL while it is not built
    Widget rows = nullptr;
    Widget scrolled = nullptr;
    bool selected = false;
};

enum class ResultMode { none = 0, screen = 1, printer = 2 };

// The widgets of the dialog that the lists' logic changes.
struct DialogWidgets {
    Widget name_field = nullptr;
    Widget sample = nullptr;
    Widget accept = nullptr;
    Widget check_row = nullptr;
    std::array<Widget, 4> checks{};
    Widget dialog = nullptr;
    Widget inner = nullptr;
};

// The whole state of the dialog; one per process while the dialog exists.
struct FontFields {
    std::array<String, kFieldCount> fields;  // the pattern, field by field
    std::array<char, kPatternSize> pattern{};
    Vector<FontRecord> fonts;
    XFontStruct* sample_font = nullptr;
    XmFontList sample_list = nullptr;
    XmFontList initial_sample_list = nullptr;  // the label's own, given back before freeing
    std::array<EntryList, kListCount> lists;
    DialogWidgets widgets;
    int first_list = kFamilies;
    unsigned switches = kInitialSwitches;
    ResultMode mode = ResultMode::none;
    bool wait_cursor = false;
};

// The fields of the pattern that each list's choice sets.
std::span<const int> list_fields(int list);

// Sets every field of the pattern to "*", or those of one list, and rebuilds it.
void wildcard_pattern(FontFields& f);
void wildcard_list_fields(FontFields& f, int list);
// Copies the list's fields of the X font name into the pattern, and rebuilds it.
void copy_list_fields(FontFields& f, int list, std::string_view name);
// Sets one field and rebuilds the pattern; a text too long for the pattern stays out of it.
void set_field(FontFields& f, int field, std::string_view text);
// The pattern with the fields that only bitmap fonts fill left open, which scalable fonts
// also match.
void open_pattern(const FontFields& f, std::span<char, kPatternSize> out);

// The entry of that text (or, for sizes, value), inserted in order when the list lacks it;
// it takes the bits. NULL when memory fails. Inserting may move the list's entries.
Entry* add_text(EntryList& list, std::string_view text, int font, unsigned bits);
Entry* add_size(EntryList& list, long value, int font, unsigned bits);
// The sizes 4.0 to 100.0 in steps of 1.0.
void add_standard_sizes(EntryList& list);

// Frees the fonts, the entries and the sample font, and wildcards the pattern. The sample label
// gets its own font list back first, since it may still show the sample font.
void free_fonts(FontFields& f);
// Fills the three lists from the server's fonts.
void load_x_fonts(FontFields& f);
// Fills the three lists from the printer's font directory; false when there is none.
bool load_printer_fonts(FontFields& f);

// The selected entry of a list, or NULL.
Entry* selected_entry(EntryList& list);

// Narrowing of the X lists from the fonts that match the pattern: each entry of the list gets
// the bit when no such font makes it, and loses it when one does.
void match_family_or_style_x(FontFields& f, int list, unsigned bit);
void match_size(FontFields& f, unsigned bit);
// Narrowing of the printer lists from the entry chosen in one list to the other list.
void match_family_or_style_ps(FontFields& f, const Entry& chosen, int list, int other,
                              unsigned bit);

// Whether an entry may be chosen with the switches of the check boxes.
bool allowed(const Entry& entry, unsigned switches);
// Gives the toggles of the list the sensitivity of their entries; a selected entry that can
// no longer be chosen is switched off.
void set_sensitivity(FontFields& f, int list);
// Switches off the list's selected entry and forgets the choice.
void reset_selected(FontFields& f, int list);

// Choosing and unchoosing an entry of an X list: the pattern, the narrowing of the other
// lists and the sample follow.
void choose_x(FontFields& f, int list, int index);
void unchoose_x(FontFields& f, int list, int index);

// Shows the name in the font name field and loads it as the sample font when a family or a
// style is chosen; the Accept button tells whether that worked.
void set_accept_x(FontFields& f, const char* name);
// Composes the printer font name of the choices, shows it and allows Accept.
void set_accept_ps(FontFields& f);

// Shows the busy cursor over the dialog and every window, or takes it away.
void wait_cursor(FontFields& f, bool on);

}  // namespace zeb::fontsel
