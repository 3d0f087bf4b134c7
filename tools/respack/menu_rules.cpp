/*
 * Checks the menus of a merged description and completes them in place. Accelerator tables are
 * checked first; then each menu has its level sizes and bar rules checked, its separators tagged
 * and its keys gathered into one table shared by all menus. The helpers walk submenus by recursion
 * and report faults to the diagnostics without stopping the pass, so one run can show several. The
 * menu bar that the caller requires is looked up last.
 */
#include "tools/respack/menu_rules.h"

#include <algorithm>
#include <array>
#include <set>

#include "tools/respack/keys.h"

namespace respack {
namespace {

constexpr std::size_t kMaxLevelItems = 512;
// tag_separators starts its search here and counts down.
constexpr std::uint16_t kLastApplicationTag = 31999;
constexpr std::uint16_t kFontMenuTag = 32065;
constexpr std::array<std::uint16_t, 3> kStyleTags{32366, 32367, 32368};

std::string at(const Origin& o)
{
    return o.file + ":" + std::to_string(o.line);
}

// Adds the tags of all levels below items. Tag 0 marks a separator still waiting for its tag and
// is left out.
void collect_tags(const std::vector<MenuItem>& items, std::set<std::uint16_t>& tags)
{
    for (const MenuItem& item : items) {
        if (item.tag != 0)
            tags.insert(item.tag);
        collect_tags(item.submenu, tags);
    }
}

// Counts each level by itself, not the menu as a whole. A level of 513 items is reported at index
// 512, the first item too many.
void check_levels(const Menu& menu, const std::vector<MenuItem>& items, Diagnostics& d)
{
    if (items.size() > kMaxLevelItems)
        d.error(items[kMaxLevelItems].origin,
                "menu " + std::to_string(menu.id) + ": a level holds at most 512 items");
    for (const MenuItem& item : items)
        check_levels(menu, item.submenu, d);
}

// The toolkit builds a bar's top level of plain items and cascades only.
void check_bar(const Menu& menu, Diagnostics& d)
{
    // Looks at the top level alone; separators and checkable items are accepted further down.
    for (const MenuItem& item : menu.items) {
        if (item.separator || item.checkable || item.checked)
            d.error(item.origin, "menu bar " + std::to_string(menu.id) +
                                     " holds only plain items and submenus on top; "
                                     "set bar = false for a menu that is only popped up");
    }
    // The font menus set their check marks through the style items, which must all be there.
    std::set<std::uint16_t> tags;
    // Taken from all depths, so the font menu and the style items may sit in different submenus of
    // the bar. Each missing style gets its own message.
    collect_tags(menu.items, tags);
    if (tags.contains(kFontMenuTag)) {
        for (const std::uint16_t style : kStyleTags) {
            if (!tags.contains(style))
                d.error(menu.origin, "menu bar " + std::to_string(menu.id) +
                                         " has the font menu 32065 but no style item " +
                                         std::to_string(style));
        }
    }
}

// A separator needs a tag, since tag 0 ends a level; it gets the highest application tag that
// no item of its menu uses.
void tag_separators(const Menu& menu, std::vector<MenuItem>& items, std::set<std::uint16_t>& used,
                    Diagnostics& d)
{
    // In a menu whose items use 31999 but not the tags just below it, the first separator gets
    // 31998 and the next 31997. A separator that already has a tag keeps it.
    for (MenuItem& item : items) {
        if (item.separator && item.tag == 0) {
            std::uint16_t tag = kLastApplicationTag;
            // The test for 0 ends the search when all tags from 31999 down are taken; without it
            // the unsigned tag would wrap round to 65535.
            while (tag > 0 && used.contains(tag))
                --tag;
            if (tag == 0) {
                d.error(item.origin,
                        "menu " + std::to_string(menu.id) + " has no tag left for a separator");
                return;
            }
            item.tag = tag;
            // The set is shared by all levels of the menu, so recording the tag here keeps a
            // separator in a submenu from getting it again.
            used.insert(tag);
        }
        tag_separators(menu, item.submenu, used, d);
    }
}

// Compares each entry with those before it and reports the later one. A tag that stands three
// times gives three messages, two of them for the third entry. Two tags sharing one key are not
// reported.
void check_table(const AcceleratorTable& table, Diagnostics& d)
{
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (table.entries[j].tag == table.entries[i].tag)
                d.error(table.entries[i].origin,
                        "accelerator table " + std::to_string(table.id) + " has tag " +
                            std::to_string(table.entries[i].tag) + " already (" +
                            at(table.entries[j].origin) + ")");
        }
    }
}

// Adds the keys of a submenu before the key of the item that opens it. One tag may appear in
// several menus with the same key and still makes a single entry; if tag 5 has Ctrl+S first and
// Ctrl+D later, the later item is reported and the table keeps Ctrl+S.
void gather_keys(const std::vector<MenuItem>& items, AcceleratorTable& table, Diagnostics& d)
{
    for (const MenuItem& item : items) {
        gather_keys(item.submenu, table, d);
        if (!item.has_key)
            continue;
        const auto same = std::find_if(table.entries.begin(), table.entries.end(),
                                       [&](const Accelerator& a) { return a.tag == item.tag; });
        if (same == table.entries.end()) {
            table.entries.push_back({item.tag, item.key, item.origin});
        } else if (same->key.code != item.key.code || same->key.modifiers != item.key.modifiers) {
            d.error(item.origin, "tag " + std::to_string(item.tag) + " has the key " +
                                     accelerator_text(same->key) + " already (" + at(same->origin) +
                                     ")");
        }
    }
}

}  // namespace

void settle_menus(Description& description, std::optional<std::uint16_t> required_bar,
                  const Origin& requirement, Diagnostics& d)
{
    // Done before any keys are gathered, so it judges just the entries the descriptions wrote.
    // gather_keys then adds a tag only when the table lacks it.
    for (const AcceleratorTable& table : description.accelerators)
        check_table(table, d);

    auto table = std::find_if(description.accelerators.begin(), description.accelerators.end(),
                              [](const AcceleratorTable& t) { return t.id == kMenuAccelerators; });
    AcceleratorTable gathered{kMenuAccelerators, {}, {}};
    // Refers to the description's own table 9001 if there is one, else to the local one. No table
    // is added to the description while the loop runs, so the reference stays valid.
    AcceleratorTable& keys = table != description.accelerators.end() ? *table : gathered;

    for (Menu& menu : description.menus) {
        check_levels(menu, menu.items, d);
        if (menu.bar)
            check_bar(menu, d);
        // Starts empty for each menu: separator tags differ within a menu but may recur in
        // another.
        std::set<std::uint16_t> used;
        // All written tags must be known before the first separator is served, or it could take
        // one that an item further down uses.
        collect_tags(menu.items, used);
        tag_separators(menu, menu.items, used, d);
        gather_keys(menu.items, keys, d);
    }
    // A new table is added only if some item has a key. It takes the place of the first such item
    // as its origin, read before the table is moved away.
    if (&keys == &gathered && !gathered.entries.empty()) {
        gathered.origin = gathered.entries.front().origin;
        description.accelerators.push_back(std::move(gathered));
    }

    if (required_bar) {
        const auto bar = std::find_if(description.menus.begin(), description.menus.end(),
                                      [&](const Menu& m) { return m.id == *required_bar; });
        // A menu with this id that is only popped up (bar = false) counts as missing too.
        if (bar == description.menus.end() || !bar->bar)
            d.error(requirement, "the task window's menu bar " + std::to_string(*required_bar) +
                                     " is not defined");
    }
}

}  // namespace respack
