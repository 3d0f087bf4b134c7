// The menu table of a menu bar: every managed item by its tag, for the operations that name
// an item by tag.
#include <algorithm>

#include <X11/IntrinsicP.h>

#include "core/error/ids.h"
#include "core/error/report.h"
#include "native/menu/item_widgets.h"
#include "native/menu/menubar.h"
#include "zeb/memory.h"

namespace {

using zeb::MenuEntry;
using zeb::MenuTable;

// The capacity goes 0, 32, 48, 64 and so on.
constexpr std::uint32_t kFirstCapacity = 32;
constexpr std::uint32_t kGrowth = 16;

bool add_entry(MenuTable& table, short tag, Widget widget)
{
    if (table.count == table.capacity) {
        const std::uint32_t capacity =
            table.capacity == 0 ? kFirstCapacity : table.capacity + kGrowth;
        void* grown = zebv_mem_realloc(table.entries, capacity * sizeof(MenuEntry));
        if (grown == nullptr)
            return false;
        // Pointer and capacity change only after the memory is there, so a failure leaves the
        // table describing the entries it already has.
        table.entries = static_cast<MenuEntry*>(grown);
        table.capacity = capacity;
    }
    table.entries[table.count++] = MenuEntry{tag, widget};
    return true;
}

// A pull-down is a row column whose parent is a menu shell.
bool is_pulldown(Widget menu)
{
    return XtParent(menu) != nullptr && XtIsShell(XtParent(menu));
}

// Walks the menus depth first. Cascade buttons get an entry as well as the items below them, so a
// whole menu can be found by tag. The first failed allocation ends the entire walk, and the
// entries gathered until then stay in the table.
bool collect(WINDOW win, Widget menu, MenuTable& table)
{
    if (!XtIsComposite(menu))
        return true;
    const CompositeWidget composite = reinterpret_cast<CompositeWidget>(menu);
    for (Cardinal i = 0; i < composite->composite.num_children; ++i) {
        Widget child = composite->composite.children[i];
        // Skipping an unmanaged cascade button also leaves out everything in its submenu.
        if (!XtIsManaged(child))
            continue;
        if (!add_entry(table, zeb::menu_widget_get_tag(child), child))
            return false;
        if (zeb::item_kind(child) != zeb::ItemKind::cascade)
            continue;
        Widget sub = zeb::xt::get(child, zeb::xt::sub_menu_id);
        if (sub == nullptr)
            continue;
        // zebki_menu_item_window reads the window from here for the items of a pull-down.
        if (is_pulldown(sub))
            zeb::xt::set(sub, zeb::xt::user_data, win);
        if (!collect(win, sub, table))
            return false;
    }
    return true;
}

}  // namespace

namespace zeb {

MenuTable* zebki_menu_table(Widget menubar)
{
    return static_cast<MenuTable*>(xt::get(menubar, xt::user_data));
}

Widget zebki_menu_table_find(const MenuTable& table, short tag)
{
    const MenuEntry* begin = table.entries;
    const MenuEntry* end = begin + table.count;
    // The search needs the entries sorted by tag. With tags 1, 3, 3, 7, looking for 3 stops at the
    // first 3, while looking for 5 stops at 7 and fails the equality test below.
    const MenuEntry* found =
        std::lower_bound(begin, end, tag, [](const MenuEntry& e, short t) { return e.tag < t; });
    return found != end && found->tag == tag ? found->widget : nullptr;
}

void zebki_menu_table_create(WINDOW win, Widget menubar)
{
    // Zeroed memory is an empty table: the count and capacity of 0 make the first add_entry
    // allocate.
    auto* table = static_cast<MenuTable*>(zebv_mem_zalloc(sizeof(MenuTable)));
    if (table == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, errid::kHeapAllocationFailed);
        return;
    }
    if (!collect(win, menubar, *table))
        ZEB_REPORT(nullptr, SEV_ERROR, errid::kHeapAllocationFailed);
    // Sorting also follows a failed collection, so that the items that did find room can still be
    // looked up.
    std::sort(table->entries, table->entries + table->count,
              [](const MenuEntry& a, const MenuEntry& b) { return a.tag < b.tag; });
    xt::set(menubar, xt::user_data, table);
}

void zebki_menu_table_destroy(Widget menubar)
{
    MenuTable* table = zebki_menu_table(menubar);
    if (table == nullptr)
        return;
    // With the userData cleared, a second call finds no table and returns, so nothing is freed
    // twice.
    xt::set(menubar, xt::user_data, nullptr);
    zebv_mem_free(table->entries);
    zebv_mem_free(table);
}

void zebki_menu_destroy_cb(Widget menubar, XtPointer, XtPointer)
{
    zebki_menu_table_destroy(menubar);
}

}  // namespace zeb
