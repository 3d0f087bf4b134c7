/*
 * Fills the family, style and size lists of a font dialog from the X server's fonts or from
 * printer font lines, and narrows them as entries are chosen. Loading keeps a record per accepted
 * font and merges equal texts into sorted entries that refer to a record by index. Choosing an X
 * entry writes its fields into a name pattern, asks the server what still matches, and puts an
 * exclusion bit on entries of other lists that no match makes. The bits are only flags, so
 * set_sensitivity must run afterwards before the toggles show them. Printer fonts are matched from
 * the records alone.
 */
#include "xm/dialog/font/font_lists.h"

#include <algorithm>
#include <cstdio>

#include <X11/Xlib.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>

#include "core/error/message_text.h"
#include "native/cursor/cursor.h"
#include "native/font/server_fonts.h"
#include "native/font/xlfd.h"
#include "native/xt/arguments.h"
#include "print/afm.h"
#include "xm/app/startup.h"
#include "xm/window/destroy.h"
#include "zeb/str.h"

namespace zeb::fontsel {
namespace {

constexpr char kAllFonts[] = "-*-*-*-*-*-*-*-*-*-*-*-*-*-*";
// Field numbers count from 0 after the leading dash of an X font name. A family entry stands for
// family, foundry, registry and encoding together, so choosing one fixes all four in the pattern.
constexpr int kFamilyFields[] = {1, 0, 12, 13};
constexpr int kStyleFields[] = {2, 3, 4, 5};
constexpr int kSizeFields[] = {xlfd::kPointSizeField};
// What a bitmap font fills and a scalable one leaves at 0.
constexpr int kOpenFields[] = {6, 7, 8, 9, 11};
constexpr int kPixelSizeField = 6;
constexpr int kResolutionField = 8;
constexpr int kSpacingField = 10;
constexpr long kSmallestSize = 40;
// In tenths of a point, as in the point size field of an X font name: 40, 50 and so on to 1000
// makes 97 sizes, from 4 to 100 points.
constexpr long kStandardFirst = 40;
constexpr long kStandardLast = 1000;
constexpr long kStandardStep = 10;
constexpr char kSampleTag[] = "charset1";
// The fields of a chosen font that the text buffers keep.
constexpr int kBufferFields[] = {1, 3, xlfd::kPointSizeField};

bool is_scalable(std::string_view name)
{
    return xlfd::field(name, kPixelSizeField) == "0";
}

// Any spacing other than "p" counts as fixed width, so "m" and "c" fall together. A horizontal
// resolution other than 75 or 100 sets neither resolution bit.
unsigned x_font_bits(std::string_view name)
{
    unsigned bits = kXFont;
    bits |= xlfd::field(name, kSpacingField) == "p" ? kProportional : kFixedWidth;
    const std::string_view resolution = xlfd::field(name, kResolutionField);
    if (resolution == "75")
        bits |= kDpi75;
    else if (resolution == "100")
        bits |= kDpi100;
    if (is_scalable(name))
        bits |= kScalableFont;
    return bits;
}

// Must follow every change to the fields, because the server queries read the joined text and not
// the fields. store_field keeps the fields short enough to fit.
void rebuild_pattern(FontFields& f)
{
    TextBuilder pattern(f.pattern);
    for (const String& field : f.fields)
        pattern.add('-').add(field);
}

// Counts one dash per field, so fourteen fields of "*" come to 28. The terminating null is not
// included.
std::size_t pattern_length(const FontFields& f)
{
    std::size_t length = 0;
    for (const String& field : f.fields)
        length += field.size() + 1;
    return length;
}

// The field's text, or "*" when the pattern would not have room for it.
void store_field(FontFields& f, int n, std::string_view text)
{
    String& field = f.fields[static_cast<std::size_t>(n)];
    // The dash of this field stays in the count, so others plus the new text is the whole pattern
    // length. Equality is refused as well, which leaves a byte for the terminating null.
    const std::size_t others = pattern_length(f) - field.size();
    if (others + text.size() >= kPatternSize)
        text = "*";
    // If memory runs out for the text, the field falls back to the much shorter "*", which widens
    // the match instead of keeping a stale value.
    try_grow([&] { field.assign(text); }) || try_grow([&] { field.assign("*"); });
}

// Asks the server for the fonts of the pattern, else for those of the open pattern.
bool list_matching(const FontFields& f, ServerFonts& found)
{
    // An exact size such as 120 may be in no listed name. The second query puts "*" in the size
    // and resolution fields, so that a font of the same family and style can still be found.
    if (found.list(f.pattern.data(), kMaxFonts))
        return true;
    char open[kPatternSize];
    open_pattern(f, open);
    return found.list(open, kMaxFonts);
}

// The texts that the fonts make with a formatter, sorted for lookup.
class TextSet {
public:
    TextSet(std::span<char* const> names, Formatter format)
    {
        // Running out of memory leaves a partial set, in which a missing text proves nothing.
        // Callers check complete() before they exclude entries on the strength of contains().
        complete_ = try_grow([&] {
            texts_.reserve(names.size());
            char text[kTextSize];
            for (const char* name : names) {
                format(name, std::span<char>(text));
                texts_.emplace_back(text);
            }
        });
        // Plain string order, which binary_search in contains() relies on. It is separate from the
        // collation order of the entry lists.
        std::sort(texts_.begin(), texts_.end());
    }
    bool complete() const { return complete_; }
    bool contains(const String& text) const
    {
        return std::binary_search(texts_.begin(), texts_.end(), text);
    }

private:
    Vector<String> texts_;
    bool complete_ = false;
};

void set_bit(Entry& entry, unsigned bit, bool on)
{
    entry.flags = on ? entry.flags | bit : entry.flags & ~bit;
}

// The last argument of XmToggleButtonSetState suppresses the value changed callbacks, so switching
// off from code does not come back as a user action. The list's own selected mark is left to the
// caller.
void switch_off(Entry& entry)
{
    if (entry.toggle != nullptr)
        XmToggleButtonSetState(entry.toggle, False, False);
    entry.flags &= ~kSelected;
}

void narrow(FontFields& f, int list, unsigned bit)
{
    if (list == kSizes)
        match_size(f, bit);
    else
        match_family_or_style_x(f, list, bit);
}

// The two lists besides one, in list order.
std::array<int, 2> others_of(int list)
{
    if (list == kFamilies)
        return {kStyles, kSizes};
    if (list == kStyles)
        return {kFamilies, kSizes};
    return {kFamilies, kStyles};
}

// The pointer returned is good only until the next insertion into the same list, which may move
// the entries. Null means that memory ran out.
Entry* insert_at(EntryList& list, Vector<Entry>::iterator at, Entry entry)
{
    Entry* inserted = nullptr;
    try_grow([&] { inserted = &*list.entries.insert(at, std::move(entry)); });
    return inserted;
}

}  // namespace

std::span<const int> list_fields(int list)
{
    if (list == kFamilies)
        return kFamilyFields;
    if (list == kStyles)
        return kStyleFields;
    return kSizeFields;
}

void wildcard_pattern(FontFields& f)
{
    for (String& field : f.fields)
        try_grow([&] { field.assign("*"); });
    rebuild_pattern(f);
}

void wildcard_list_fields(FontFields& f, int list)
{
    for (const int n : list_fields(list))
        store_field(f, n, "*");
    rebuild_pattern(f);
}

// Each field is measured against what the others hold at that moment, so with little room left a
// long one can turn into "*" while the rest are copied.
void copy_list_fields(FontFields& f, int list, std::string_view name)
{
    for (const int n : list_fields(list))
        store_field(f, n, xlfd::field(name, n));
    rebuild_pattern(f);
}

void set_field(FontFields& f, int field, std::string_view text)
{
    store_field(f, field, text);
    rebuild_pattern(f);
}

// Leaves f.pattern alone and writes a looser copy: a family field "courier" is kept, while a point
// size field "120" becomes "*".
void open_pattern(const FontFields& f, std::span<char, kPatternSize> out)
{
    TextBuilder pattern(out);
    for (int n = 0; n < kFieldCount; ++n) {
        const bool open =
            std::find(std::begin(kOpenFields), std::end(kOpenFields), n) != std::end(kOpenFields);
        pattern.add('-').add(open ? std::string_view("*")
                                  : std::string_view(f.fields[static_cast<std::size_t>(n)]));
    }
}

// Keeps the list sorted by zebv_str_collate, which the binary search depends on. A text already
// present gains the new flag bits but keeps the font index of the first font that made it, and
// choose_x later copies its fields from that font. Returns null when memory runs out.
Entry* add_text(EntryList& list, std::string_view text, int font, unsigned bits)
{
    String key;
    if (!try_grow([&] { key.assign(text); }))
        return nullptr;
    const auto at = std::lower_bound(list.entries.begin(), list.entries.end(), key,
                                     [](const Entry& e, const String& k) {
                                         return zebv_str_collate(e.text.c_str(), k.c_str()) < 0;
                                     });
    if (at != list.entries.end() && zebv_str_collate(at->text.c_str(), key.c_str()) == 0) {
        at->flags |= bits;
        return &*at;
    }
    Entry entry;
    entry.text = std::move(key);
    entry.flags = bits;
    entry.font = font;
    return insert_at(list, at, std::move(entry));
}

// Sorted by number and not by text, so 90 comes before 100. A size already present only gains
// flags, keeping its font index and text.
Entry* add_size(EntryList& list, long value, int font, unsigned bits)
{
    const auto at = std::lower_bound(list.entries.begin(), list.entries.end(), value,
                                     [](const Entry& e, long v) { return e.value < v; });
    if (at != list.entries.end() && at->value == value) {
        at->flags |= bits;
        return &*at;
    }
    char text[kTextSize];
    format_size_value(value, text);
    Entry entry;
    if (!try_grow([&] { entry.text.assign(text); }))
        return nullptr;
    entry.flags = bits;
    entry.font = font;
    entry.value = value;
    return insert_at(list, at, std::move(entry));
}

void add_standard_sizes(EntryList& list)
{
    // The index -1 says that no record stands behind the size. Where a bitmap font has already
    // supplied, say, 120, that entry stays and just gains kStandardSize.
    for (long value = kStandardFirst; value <= kStandardLast; value += kStandardStep)
        add_size(list, value, -1, kStandardSize);
}

void free_fonts(FontFields& f)
{
    // The sample widget goes back to its initial font list before the list and font it draws with
    // are freed.
    if (f.widgets.sample != nullptr && f.initial_sample_list != nullptr)
        xt::set(f.widgets.sample, xt::font_list, f.initial_sample_list);
    if (f.sample_list != nullptr)
        XmFontListFree(f.sample_list);
    // XmFontListFree releases the list but not the X font inside it, so the font is freed
    // separately, and after the list that refers to it.
    if (f.sample_font != nullptr && zeb_display != nullptr)
        XFreeFont(zeb_display, f.sample_font);
    f.sample_list = nullptr;
    f.sample_font = nullptr;
    f.fonts.clear();
    for (EntryList& list : f.lists)
        list.entries.clear();
    wildcard_pattern(f);
}

void load_x_fonts(FontFields& f)
{
    free_fonts(f);
    ServerFonts server(kAllFonts, kMaxFonts);
    const char* vendor = zeb_display != nullptr ? ServerVendor(zeb_display) : nullptr;
    // On servers with this vendor text, scalable fonts are recorded but get no family or style
    // entries. They still count for scalable_seen, so the standard sizes are added.
    const bool scalable_without_entries =
        vendor != nullptr && std::string_view(vendor).find("NeWS") != std::string_view::npos;
    bool scalable_seen = false;
    if (!try_grow([&] { f.fonts.reserve(server.names().size()); }))
        return;
    for (const char* listed : server.names()) {
        const std::string_view name(listed);
        // A name too long for an X font name buffer is not one the toolkit can use.
        if (name.size() > xlfd::kMaxName || std::count(name.begin(), name.end(), '-') != 14)
            continue;
        const unsigned bits = x_font_bits(name);
        // Taken before the push, so it is the index the new record will have. Entries store
        // indexes because pointers would not survive growth of the vector.
        const int index = static_cast<int>(f.fonts.size());
        if (!try_grow([&] { f.fonts.push_back({String(name), bits}); }))
            break;
        const bool scalable = (bits & kScalable) != 0;
        scalable_seen = scalable_seen || scalable;
        if (scalable && scalable_without_entries)
            continue;
        char text[kTextSize];
        format_family_x(name, text);
        add_text(f.lists[kFamilies], text, index, bits);
        format_style_x(name, text);
        add_text(f.lists[kStyles], text, index, bits);
        const long size = xlfd::number(xlfd::field(name, xlfd::kPointSizeField));
        // Scalable fonts hold 0 as their point size and are served by the standard sizes instead.
        // Bitmap sizes below 40, that is 4 points, are left out.
        if (!scalable && size >= kSmallestSize)
            add_size(f.lists[kSizes], size, index, bits | kBitmapSize);
    }
    if (scalable_seen)
        add_standard_sizes(f.lists[kSizes]);
}

bool load_printer_fonts(FontFields& f)
{
    free_fonts(f);
    const bool found = each_afm_dir_line([&](std::string_view line) {
        // The font name is the first word: "Courier-Bold cob.afm" gives "Courier-Bold". Without
        // white space find_first_of gives npos, and substr then takes the whole line.
        const std::string_view name = line.substr(0, line.find_first_of(" \t\r\n\v\f"));
        const int index = static_cast<int>(f.fonts.size());
        if (!try_grow([&] { f.fonts.push_back({String(name), kPrinterRecord}); }))
            return false;
        char text[kTextSize];
        format_family_ps(name, text);
        add_text(f.lists[kFamilies], text, index, kPrinterEntry);
        format_style_ps(name, text);
        add_text(f.lists[kStyles], text, index, kPrinterEntry);
        return true;
    });
    // Printer fonts carry no sizes of their own here, so the standard ones are added even when no
    // font line was found.
    add_standard_sizes(f.lists[kSizes]);
    return found;
}

Entry* selected_entry(EntryList& list)
{
    for (Entry& entry : list.entries) {
        if ((entry.flags & kSelected) != 0)
            return &entry;
    }
    return nullptr;
}

// Sets the bit on entries that no font matching the current pattern makes, and clears it on the
// others, so the pattern must be up to date first. Entries without kXFont are excluded, and so is
// everything when the server finds nothing. If memory runs out the bits stay as they were.
void match_family_or_style_x(FontFields& f, int list, unsigned bit)
{
    EntryList& entries = f.lists[static_cast<std::size_t>(list)];
    ServerFonts found;
    const bool any = list_matching(f, found);
    const TextSet texts(found.names(), entries.format);
    if (!texts.complete())
        return;
    for (Entry& entry : entries.entries)
        set_bit(entry, bit, (entry.flags & kXFont) == 0 || !any || !texts.contains(entry.text));
}

void match_size(FontFields& f, unsigned bit)
{
    EntryList& sizes = f.lists[kSizes];
    ServerFonts found;
    list_matching(f, found);
    const auto names = found.names();
    // One scalable match can be drawn at any size, so no size is excluded.
    if (std::any_of(names.begin(), names.end(), [](const char* n) { return is_scalable(n); })) {
        for (Entry& entry : sizes.entries)
            set_bit(entry, bit, false);
        return;
    }
    // The lookup compares texts, so format_size_x has to write a size exactly as format_size_value
    // did when the entry was made.
    const TextSet texts(names, &format_size_x);
    if (!texts.complete())
        return;
    for (Entry& entry : sizes.entries)
        set_bit(entry, bit, !texts.contains(entry.text));
}

// Works in two passes without the server. First each record whose text for the chosen list differs
// from the chosen entry gets the bit; then an entry of the other list keeps clear of it only if
// some record without the bit makes its text. With Courier chosen, a style that only Times fonts
// have is excluded.
void match_family_or_style_ps(FontFields& f, const Entry& chosen, int list, int other, unsigned bit)
{
    const Formatter format = f.lists[static_cast<std::size_t>(list)].format;
    char text[kTextSize];
    for (FontRecord& font : f.fonts) {
        format(font.name, std::span<char>(text));
        font.bits = chosen.text == text ? font.bits & ~bit : font.bits | bit;
    }
    EntryList& others = f.lists[static_cast<std::size_t>(other)];
    for (Entry& entry : others.entries) {
        const bool made = std::any_of(f.fonts.begin(), f.fonts.end(), [&](const FontRecord& r) {
            if ((r.bits & bit) != 0)
                return false;
            others.format(r.name, std::span<char>(text));
            return entry.text == text;
        });
        set_bit(entry, bit, !made);
    }
}

// One exclusion bit from any list is enough to refuse an entry. Otherwise it needs at least one
// bit in common with the switches, so an entry merged from fixed and proportional fonts passes for
// either, and with no switch on nothing passes.
bool allowed(const Entry& entry, unsigned switches)
{
    return (entry.flags & kExclusions) == 0 && (entry.flags & switches) != 0;
}

void set_sensitivity(FontFields& f, int list)
{
    EntryList& entries = f.lists[static_cast<std::size_t>(list)];
    for (Entry& entry : entries.entries) {
        const bool sensitive = allowed(entry, f.switches);
        // entry.sensitive remembers what the widget was last told, so only real changes reach the
        // toolkit.
        if (sensitive == entry.sensitive)
            continue;
        entry.sensitive = sensitive;
        if (entry.toggle != nullptr)
            XtSetSensitive(entry.toggle, sensitive ? True : False);
        // An entry that can no longer be picked must not remain the selection, so both its flag
        // and the list's mark are cleared.
        if (!sensitive && (entry.flags & kSelected) != 0) {
            switch_off(entry);
            entries.selected = false;
        }
    }
}

void reset_selected(FontFields& f, int list)
{
    EntryList& entries = f.lists[static_cast<std::size_t>(list)];
    for (Entry& entry : entries.entries) {
        if ((entry.flags & kSelected) != 0)
            switch_off(entry);
    }
    entries.selected = false;
}

void choose_x(FontFields& f, int list, int index)
{
    EntryList& entries = f.lists[static_cast<std::size_t>(list)];
    // A list has at most one selection. The old one is undone through unchoose_x, which also lifts
    // the exclusions it caused, before the new one is recorded.
    for (int i = 0; i < static_cast<int>(entries.entries.size()); ++i) {
        Entry& other = entries.entries[static_cast<std::size_t>(i)];
        if (i != index && (other.flags & kSelected) != 0) {
            switch_off(other);
            unchoose_x(f, list, i);
        }
    }
    Entry& entry = entries.entries[static_cast<std::size_t>(index)];
    entries.selected = true;
    entry.flags |= kSelected;
    f.mode = ResultMode::none;
    const auto others = others_of(list);
    // A new choice in the list that was chosen first starts over: the other lists lose their
    // exclusions, selections and pattern fields. Otherwise a new family would be matched together
    // with a style picked for the old one.
    if (f.first_list == list) {
        for (const int other : others) {
            for (Entry& e : f.lists[static_cast<std::size_t>(other)].entries)
                e.flags &= ~kExclusions;
            reset_selected(f, other);
            wildcard_list_fields(f, other);
        }
    }
    // A size is written from its value, since a standard size has no record to copy from: the
    // entry for 120 puts "120" in the point size field.
    if (list == kSizes) {
        char value[24];
        std::snprintf(value, sizeof value, "%ld", entry.value);
        set_field(f, xlfd::kPointSizeField, value);
    } else if (entry.font >= 0) {
        copy_list_fields(f, list, f.fonts[static_cast<std::size_t>(entry.font)].name);
    }
    // Only lists without a selection are narrowed, and only now that the pattern holds the new
    // choice. Family first narrows styles and sizes; a style after that narrows sizes alone, with
    // both choices in the pattern. When both others are chosen there is nothing left to narrow.
    const bool first_chosen = f.lists[static_cast<std::size_t>(others[0])].selected;
    const bool second_chosen = f.lists[static_cast<std::size_t>(others[1])].selected;
    const unsigned bit = exclusion_bit(list);
    if (!first_chosen && !second_chosen) {
        f.first_list = list;
        narrow(f, others[0], bit);
        narrow(f, others[1], bit);
    } else if (first_chosen && !second_chosen) {
        narrow(f, others[1], bit);
    } else if (!first_chosen && second_chosen) {
        narrow(f, others[0], bit);
    }
    set_accept_x(f, f.pattern.data());
}

// Removes just the exclusion bit owned by this list, so entries also ruled out by another list
// stay excluded. The toggle widget is not touched; choose_x switches it off before calling here.
void unchoose_x(FontFields& f, int list, int index)
{
    f.mode = ResultMode::none;
    wildcard_list_fields(f, list);
    const unsigned bit = exclusion_bit(list);
    for (EntryList& entries : f.lists) {
        for (Entry& entry : entries.entries)
            entry.flags &= ~bit;
    }
    EntryList& entries = f.lists[static_cast<std::size_t>(list)];
    entries.entries[static_cast<std::size_t>(index)].flags &= ~kSelected;
    entries.selected = false;
    set_accept_x(f, f.pattern.data());
}

// Shows the name in every case, but loads a font only once a family or a style is chosen. Before
// that it returns with the mode at screen and leaves the sample and the accept button as they
// were.
void set_accept_x(FontFields& f, const char* name)
{
    if (f.widgets.name_field != nullptr)
        XmTextFieldSetString(f.widgets.name_field, const_cast<char*>(name));
    f.mode = ResultMode::screen;
    if (!f.lists[kFamilies].selected && !f.lists[kStyles].selected)
        return;
    XFontStruct* font = zeb_display != nullptr ? XLoadQueryFont(zeb_display, name) : nullptr;
    XmFontList list =
        font != nullptr ? XmFontListCreate(font, const_cast<char*>(kSampleTag)) : nullptr;
    // A name that cannot be loaded must not be accepted: the mode goes to none and the button is
    // disabled, while the previous sample stays in place and owned by f.
    if (list == nullptr) {
        if (font != nullptr)
            XFreeFont(zeb_display, font);
        f.mode = ResultMode::none;
        if (f.widgets.accept != nullptr)
            XtSetSensitive(f.widgets.accept, False);
        return;
    }
    if (f.widgets.accept != nullptr)
        XtSetSensitive(f.widgets.accept, True);
    // The widget gets the new list before the old list and font are freed, so it is never left
    // with a freed one.
    if (f.widgets.sample != nullptr)
        xt::set(f.widgets.sample, xt::font_list, list);
    if (f.sample_list != nullptr)
        XmFontListFree(f.sample_list);
    if (f.sample_font != nullptr)
        XFreeFont(zeb_display, f.sample_font);
    f.sample_font = font;
    f.sample_list = list;
    const bool all_chosen =
        f.lists[kFamilies].selected && f.lists[kStyles].selected && f.lists[kSizes].selected;
    // The buffers are filled only when all three lists have a choice and are emptied otherwise.
    // kBufferFields runs parallel to f.lists, so the two must keep the same order.
    for (std::size_t i = 0; i < f.lists.size(); ++i)
        copy_text(f.lists[i].buffer, all_chosen ? xlfd::field(name, kBufferFields[i]) : "");
}

// Joins the selected texts into a printer font name, "Courier" and "Bold" giving "Courier-Bold". A
// style of "-" adds nothing, which leaves "Courier". The size goes to its own buffer and not into
// the name, and no sample font is loaded.
void set_accept_ps(FontFields& f)
{
    f.mode = ResultMode::printer;
    char name[kPatternSize];
    TextBuilder composed(name);
    if (const Entry* family = selected_entry(f.lists[kFamilies]))
        composed.add(family->text);
    if (const Entry* style = selected_entry(f.lists[kStyles]);
        style != nullptr && style->text != "-")
        composed.add('-').add(style->text);
    const Entry* size = selected_entry(f.lists[kSizes]);
    copy_text(f.lists[kSizes].buffer, size != nullptr ? std::string_view(size->text) : "");
    // For printer fonts f.pattern holds this composed name and not a field pattern. The text field
    // is rewritten only when the name really changes.
    if (composed.view() != f.pattern.data()) {
        copy_text(f.pattern, composed.view());
        if (f.widgets.name_field != nullptr)
            XmTextFieldSetString(f.widgets.name_field, f.pattern.data());
    }
    if (f.widgets.accept != nullptr)
        XtSetSensitive(f.widgets.accept, True);
}

void wait_cursor(FontFields& f, bool on)
{
    // The state is a flag and not a count: repeated calls with the same value do nothing, and a
    // single call with false ends the wait however often it was turned on.
    if (on == f.wait_cursor)
        return;
    f.wait_cursor = on;
    Widget dialog = f.widgets.dialog;
    // A widget has no X window before it is realized, so the dialog's cursor is changed only then.
    // The wait cursor setting for the rest is switched either way.
    const bool shown = dialog != nullptr && XtIsRealized(dialog);
    if (on) {
        if (shown)
            zebki_cursor_install(XtWindow(dialog), kWaitCursor);
        zebxi_set_wait_cursors(TRUE);
    } else {
        if (shown)
            XUndefineCursor(XtDisplay(dialog), XtWindow(dialog));
        zebxi_set_wait_cursors(FALSE);
    }
}

}  // namespace zeb::fontsel
