// The font menus of a menu bar: family, style and size items whose check marks show the
// window's menu font.
#include <algorithm>
#include <array>
#include <span>

#include "core/error/report.h"
#include "native/font/xfont.h"
#include "native/menu/item_widgets.h"
#include "native/menu/menubar.h"
#include "native/window/helpers.h"
#include "zeb/font.h"
#include "zeb/menu.h"
#include "zeb/str.h"

namespace {

// Marks a menu font whose bar has no font menus.
constexpr long kNoFontMenuSize = -2;
constexpr long kInitialSize = 12;

struct FamilyTag {
    const char* family;
    short tag;
};

// Families by tag; "fixed" shows as the system family. The first four name their tag's
// family when an item is chosen.
constexpr std::array kFamilyTags{
    FamilyTag{"helvetica", MENU_TAG_FONT_HELVETICA}, FamilyTag{"times", MENU_TAG_FONT_TIMES},
    FamilyTag{"system", MENU_TAG_FONT_SYSTEM},       FamilyTag{"courier", MENU_TAG_FONT_COURIER},
    FamilyTag{"fixed", MENU_TAG_FONT_SYSTEM},
};
constexpr std::size_t kChosenFamilies = 4;

struct SizeTag {
    long size;
    short tag;
};

constexpr std::array kSizeTags{
    SizeTag{8, MENU_TAG_SIZE_8},   SizeTag{10, MENU_TAG_SIZE_10}, SizeTag{12, MENU_TAG_SIZE_12},
    SizeTag{14, MENU_TAG_SIZE_14}, SizeTag{18, MENU_TAG_SIZE_18}, SizeTag{24, MENU_TAG_SIZE_24},
};

// The order in which checked family items decide the initial family.
constexpr std::array kFamilyOrder{MENU_TAG_FONT_SYSTEM, MENU_TAG_FONT_HELVETICA,
                                  MENU_TAG_FONT_TIMES, MENU_TAG_FONT_COURIER, MENU_TAG_FONT_DIALOG};

constexpr std::array kStyleTags{MENU_TAG_STYLE_PLAIN, MENU_TAG_STYLE_BOLD, MENU_TAG_STYLE_ITALIC};

// The tag of the font's family item, or 0 for a family outside the table or none at all. Callers
// take 0 to mean that only the font dialog item can stand for the font.
short family_tag(FONT font)
{
    const char* family = zebv_font_get_family(font);
    if (family == nullptr)
        return 0;
    for (const FamilyTag& f : kFamilyTags) {
        if (zebv_str_compare_ignoring_case(family, f.family) == 0)
            return f.tag;
    }
    return 0;
}

// The point sizes the font is offered in, up to the ending -1; empty when none are known.
std::span<const int> point_sizes(FONT font)
{
    const int* sizes = zeb::zebki_font_get_point_sizes(font);
    if (sizes == nullptr)
        return {};
    std::size_t count = 0;
    while (sizes[count] != -1)
        ++count;
    return {sizes, count};
}

bool offers(std::span<const int> sizes, long size)
{
    for (int s : sizes) {
        if (s == size)
            return true;
    }
    return false;
}

// An entry of 0 in the size list means that the font can be had in any size.
bool scalable(std::span<const int> sizes)
{
    return offers(sizes, 0);
}

// The tag of the size item to mark, or 0 when there is none. Size 12 offered in 10 and 12 gives
// MENU_TAG_SIZE_12; size 11 gives 0 even for a scalable font, as no item has that size.
short size_tag(FONT font)
{
    const long size = zebv_font_get_size(font);
    const std::span<const int> sizes = point_sizes(font);
    if (!offers(sizes, size) && !scalable(sizes))
        return 0;
    for (const SizeTag& s : kSizeTags) {
        if (s.size == size)
            return s.tag;
    }
    return 0;
}

// The font menu items of one bar, by tag; absent items are passed over.
class FontItems {
public:
    explicit FontItems(const zeb::MenuTable* table) : table_(table) {}

    Widget find(short tag) const
    {
        return table_ != nullptr ? zeb::zebki_menu_table_find(*table_, tag) : nullptr;
    }
    bool checked(short tag) const
    {
        Widget item = find(tag);
        // Any state other than XmUNSET counts as checked, while an absent item counts as
        // unchecked.
        return item != nullptr && zeb::xt::get(item, zeb::xt::toggle_state) != XmUNSET;
    }
    void check(short tag, bool on) const
    {
        if (Widget item = find(tag))
            zeb::xt::set(item, zeb::xt::toggle_state, on ? XmSET : XmUNSET);
    }
    void enable(short tag, bool on) const
    {
        if (Widget item = find(tag))
            zeb::xt::set(item, zeb::xt::sensitive, on ? True : False);
    }

private:
    const zeb::MenuTable* table_;
};

// Takes away the marks that mark() set, so it has to be given the font that the items show now.
// The branches mirror those of mark(): a font outside the family table had only the dialog item
// checked. Sensitivity is left as it is.
void clear_marks(const FontItems& items, FONT shown)
{
    const short family = family_tag(shown);
    if (family == 0) {
        items.check(MENU_TAG_FONT_DIALOG, false);
        return;
    }
    for (short tag : kStyleTags)
        items.check(tag, false);
    if (const short size = size_tag(shown))
        items.check(size, false);
    items.check(family, false);
}

// Enables the items that the font can be switched to and checks those that describe it. Apart from
// greying items it only adds marks, so clear_marks() must have removed the previous font's marks
// first, or two families could appear checked together.
void mark(const FontItems& items, FONT font)
{
    const short family = family_tag(font);
    if (family == 0) {
        // The style menu is greyed as a whole; the size items keep the sensitivity they had.
        items.enable(MENU_TAG_STYLE_MENU, false);
        items.check(MENU_TAG_FONT_DIALOG, true);
        return;
    }
    items.enable(MENU_TAG_STYLE_MENU, true);
    const long offered = zeb::zebki_font_get_styles(font);
    items.enable(MENU_TAG_STYLE_BOLD, (offered & FONT_STYLE_BOLD) != 0);
    items.enable(MENU_TAG_STYLE_ITALIC, (offered & FONT_STYLE_ITALIC) != 0);
    const long style = zebv_font_get_style(font);
    if ((style & FONT_STYLE_BOLD) != 0 && (offered & FONT_STYLE_BOLD) != 0)
        items.check(MENU_TAG_STYLE_BOLD, true);
    // Plain goes by the font's own style, not by what is offered: a bold font whose family offers
    // no bold gets no style mark at all.
    if ((style & (FONT_STYLE_BOLD | FONT_STYLE_ITALIC)) == 0)
        items.check(MENU_TAG_STYLE_PLAIN, true);
    if ((style & FONT_STYLE_ITALIC) != 0 && (offered & FONT_STYLE_ITALIC) != 0)
        items.check(MENU_TAG_STYLE_ITALIC, true);

    const std::span<const int> sizes = point_sizes(font);
    // Each size item is set both ways, so sizes greyed for the previous font come back when this
    // one has them.
    for (const SizeTag& s : kSizeTags)
        items.enable(s.tag, scalable(sizes) || offers(sizes, s.size));
    if (const short size = size_tag(font))
        items.check(size, true);
    items.check(family, true);
}

}  // namespace

namespace zeb {

// Tries the tag as a family, then as a size, then as a style, and changes the caller's font in
// place. Whether the font really comes in the new size or style is not checked here.
bool zebki_menu_apply_font_tag(FONT font, short tag)
{
    for (std::size_t i = 0; i < kChosenFamilies; ++i) {
        if (kFamilyTags[i].tag == tag) {
            zebv_font_set_family(font, kFamilyTags[i].family);
            return true;
        }
    }
    for (const SizeTag& s : kSizeTags) {
        if (s.tag == tag) {
            zebv_font_set_size(font, s.size);
            return true;
        }
    }
    const long style = zebv_font_get_style(font);
    switch (tag) {
        case MENU_TAG_STYLE_PLAIN:
            zebv_font_set_style(font, FONT_STYLE_PLAIN);
            return true;
        case MENU_TAG_STYLE_BOLD:
            // The exclusive or switches one bit and keeps the other: bold chosen on a bold italic
            // font leaves italic, and chosen again restores both. Plain drops both.
            zebv_font_set_style(font, style ^ FONT_STYLE_BOLD);
            return true;
        case MENU_TAG_STYLE_ITALIC:
            zebv_font_set_style(font, style ^ FONT_STYLE_ITALIC);
            return true;
        default:
            return false;
    }
}

void zebki_menu_font_init(WINDOW win, Widget menubar)
{
    const FontItems items(zebki_menu_table(menubar));
    FONT font = zebv_font_create();
    if (font == nullptr)
        return;
    // The defaults hold for whatever the checked items do not decide: system family, 12 points,
    // plain.
    zebv_font_set_family(font, "system");
    zebv_font_set_size(font, kInitialSize);
    zebv_font_set_style(font, FONT_STYLE_PLAIN);
    if (items.find(MENU_TAG_FONT_MENU) == nullptr) {
        // This is a marker, not a real size; zebk_menu_set_font_sel requires that the window's
        // menu font does not carry it.
        zebv_font_set_size(font, kNoFontMenuSize);
    } else {
        // The first checked family in kFamilyOrder wins, so with Times and Courier both checked
        // the font is Times. The dialog item has no entry in kFamilyTags, which is why the search
        // may end without a match.
        for (short tag : kFamilyOrder) {
            if (items.checked(tag)) {
                const auto* const chosen =
                    std::find_if(kFamilyTags.begin(), kFamilyTags.end(),
                                 [tag](const FamilyTag& f) { return f.tag == tag; });
                zebv_font_set_family(font, chosen != kFamilyTags.end() ? chosen->family : "");
                break;
            }
        }
        // With several sizes checked the smallest wins, as the table is in ascending order.
        for (const SizeTag& s : kSizeTags) {
            if (items.checked(s.tag)) {
                zebv_font_set_size(font, s.size);
                break;
            }
        }
        // A bar with a font menu must have all three style items. If one is missing the fault is
        // reported and no style is read from the items.
        const bool styles_present = items.find(MENU_TAG_STYLE_PLAIN) != nullptr &&
                                    items.find(MENU_TAG_STYLE_BOLD) != nullptr &&
                                    items.find(MENU_TAG_STYLE_ITALIC) != nullptr;
        if (!styles_present) {
            ZEB_REPORT(nullptr, SEV_FATAL, 0x0034B450);
        } else if (!items.checked(MENU_TAG_STYLE_PLAIN)) {
            long style = FONT_STYLE_PLAIN;
            if (items.checked(MENU_TAG_STYLE_BOLD))
                style |= FONT_STYLE_BOLD;
            if (items.checked(MENU_TAG_STYLE_ITALIC))
                style |= FONT_STYLE_ITALIC;
            zebv_font_set_style(font, style);
        }
    }
    zebx_win_set_menu_font(win, font);
    zebv_font_destroy(font);
}

}  // namespace zeb

extern "C" {

// With copy TRUE the font is a new one that the caller has to destroy.
ZEB_API FONT zebk_menu_get_font_sel(WINDOW win, BOOLEAN copy)
{
    if (zeb::zebki_menu_window(win) == nullptr)
        return nullptr;
    return zeb::zebx_win_get_menu_font(win, copy);
}

// Moves the marks from the window's present menu font to the new one. The new font is stored last,
// because the old one is the only record of which marks to clear. A null font just clears the
// marks and is stored as the menu font.
ZEB_API void zebk_menu_set_font_sel(WINDOW win, FONT font)
{
    zeb::WindowRecord* w = zeb::zebki_menu_window(win);
    if (w == nullptr)
        return;
    Widget menubar = w->part.window.menubar;
    ZEB_REQUIRE(menubar != nullptr, 0x0034B446);
    FONT shown = zeb::zebx_win_get_menu_font(win, FALSE);
    if (shown == nullptr && font == nullptr)
        return;
    const FontItems items(zeb::zebki_menu_table(menubar));
    if (shown != nullptr) {
        ZEB_REQUIRE(zebv_font_get_size(shown) != kNoFontMenuSize, 0x0034B44B);
        clear_marks(items, shown);
    }
    if (font != nullptr)
        mark(items, font);
    zeb::zebx_win_set_menu_font(win, font);
}

}  // extern "C"
