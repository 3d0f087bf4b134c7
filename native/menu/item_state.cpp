// Check marks, sensitivity and labels of menu bar items, found by their tags.
#include <cstring>

#include <Xm/MainW.h>

#include "core/error/ids.h"
#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "native/menu/item_widgets.h"
#include "native/menu/menubar.h"
#include "native/window/helpers.h"
#include "xm/menu/menus.h"
#include "zeb/menu.h"
#include "zeb/str.h"

namespace {

using zeb::WindowRecord;

// The item with the tag on the window's bar. A missing application item is a fault of the
// caller; a reserved item may be left out of a bar, and is then passed over.
Widget item_by_tag(WINDOW win, short tag)
{
    WindowRecord* w = zeb::zebki_menu_window(win);
    if (w == nullptr)
        return nullptr;
    Widget menubar = w->part.window.menubar;
    ZEB_REQUIRE(menubar != nullptr && XtIsWidget(menubar), 0x0034B414, nullptr);
    const zeb::MenuTable* table = zeb::zebki_menu_table(menubar);
    ZEB_REQUIRE(table != nullptr, 0x0034B419, nullptr);
    Widget item = zeb::zebki_menu_table_find(*table, tag);
    ZEB_REQUIRE(item != nullptr || tag >= MENU_TAG_RESERVED, 0x0034B41E, nullptr);
    return item;
}

void set_enabled(WINDOW win, short tag, BOOLEAN enabled)
{
    if (Widget item = item_by_tag(win, tag))
        zeb::xt::set(item, zeb::xt::sensitive, enabled != FALSE ? True : False);
}

// The mnemonic a title marks: the marked character when it is one byte, 0 when the mark
// ends the text; nothing for a multibyte character.
bool marked_mnemonic(const char* label, int position, KeySym& mnemonic)
{
    const std::size_t length = std::strlen(label);
    if (position < 0 || static_cast<std::size_t>(position) > length)
        return false;
    if (static_cast<std::size_t>(position) == length) {
        mnemonic = 0;
        return true;
    }
    if (zebv_str_get_n_char_size(label + position, 1) != 1)
        return false;
    mnemonic = static_cast<unsigned char>(label[position]);
    return true;
}

}  // namespace

namespace zeb {

WindowRecord* zebki_menu_window(WINDOW win)
{
    ZEB_REQUIRE(zebxi_any_is_valid(win), 0x0034B40A, nullptr);
    WindowRecord& w = *record(win);
    ZEB_REQUIRE(kind_proper(w) == WK_TASK || kind_proper(w) == WK_TOPLEVEL, 0x0034B40F, nullptr);
    return &w;
}

WINDOW zebki_menu_item_window(Widget item)
{
    Widget menu = XtParent(item);
    // Items on the bar itself find the window in the main window that holds the bar.
    Widget holder = XmIsMainWindow(XtParent(menu)) ? XtParent(menu) : menu;
    auto* win = static_cast<WINDOW>(xt::get(holder, xt::user_data));
    ZEB_REQUIRE(zebxi_any_is_valid(win), 0x0034B405, nullptr);
    return win;
}

}  // namespace zeb

extern "C" {

ZEB_API void zebk_menu_set_item_checked(WINDOW win, short tag, BOOLEAN checked)
{
    ZEB_REQUIRE(tag >= 1 && tag < MENU_TAG_RESERVED, 0x0034B423);
    if (Widget item = item_by_tag(win, tag))
        zeb::xt::set(item, zeb::xt::toggle_state, checked != FALSE ? XmSET : XmUNSET);
}

ZEB_API void zebk_menu_set_item_enabled(WINDOW win, short tag, BOOLEAN enabled)
{
    ZEB_REQUIRE(tag >= 1, 0x0034B428);
    if (tag == MENU_TAG_FONT_MENUS) {
        set_enabled(win, MENU_TAG_FONT_MENU, enabled);
        set_enabled(win, MENU_TAG_STYLE_MENU, enabled);
        return;
    }
    set_enabled(win, tag, enabled);
}

ZEB_API void zebk_menu_set_item_title(WINDOW win, short tag, const char* title)
{
    ZEB_REQUIRE(tag >= 1, 0x0034B42D);
    ZEB_REQUIRE(title != nullptr, 0x0034B432);
    Widget item = item_by_tag(win, tag);
    if (item == nullptr)
        return;
    zeb::Vector<char> label;
    if (!zeb::try_grow([&] { label.resize(std::strlen(title) + 1); })) {
        ZEB_REPORT(nullptr, SEV_ERROR, zeb::errid::kHeapAllocationFailed);
        return;
    }
    int position = -1;
    if (zebv_str_get_mnemonic(title, &position, label.data(), static_cast<long>(label.size())) ==
        nullptr)
        return;
    KeySym mnemonic = 0;
    if (marked_mnemonic(label.data(), position, mnemonic))
        zeb::xt::set(item, zeb::xt::mnemonic, mnemonic);
    const zeb::CompoundString text(label.data());
    zeb::xt::set(item, zeb::xt::label_string, text.get());
}

ZEB_API void zebk_menu_set_tree(WINDOW win, MENU_ITEM* tree)
{
    zeb::WindowRecord* w = zeb::zebki_menu_window(win);
    if (w == nullptr)
        return;
    ZEB_REQUIRE(w->part.window.menubar != nullptr, 0x0034B437);
    ZEB_REQUIRE(tree != nullptr, 0x0034B43C);
    zeb::zebxi_menu_show_tree(win, tree);
}

ZEB_API void zebk_menu_update(WINDOW) {}

}  // extern "C"
