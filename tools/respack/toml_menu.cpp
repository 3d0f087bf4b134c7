// Menus: a list of items, in which a list right after an item is that item's submenu and "-"
// is a separator.
#include "tools/respack/keys.h"
#include "tools/respack/toml_resources.h"

namespace respack {
namespace {

constexpr std::string_view kSeparator = "-";

// "~" marks the mnemonic in a title and "~~" stands for a tilde. The stored title keeps
// neither; the mnemonic travels as a key of its own.
bool split_mnemonic(Fields& f, const toml::node& at, MenuItem& item)
{
    // title refers to item.title, so the result is built apart and replaces it only on success.
    // "~Save ~~1" gives the title "Save ~1" and the mnemonic 'S'.
    std::string plain;
    const std::string& title = item.title;
    for (std::size_t i = 0; i < title.size(); ++i) {
        if (title[i] != '~') {
            plain += title[i];
            continue;
        }
        if (i + 1 < title.size() && title[i + 1] == '~') {
            plain += '~';
            ++i;
            continue;
        }
        // A '~' at the end of the title leaves next at 0, which the range test refuses along with
        // blanks, control characters and the bytes of non-ASCII UTF-8.
        const unsigned char next = i + 1 < title.size() ? title[i + 1] : 0;
        if (next <= ' ' || next >= 0x7F) {
            f.error(at, "'~' must mark a printable ASCII character (write '~~' for a tilde)");
            return false;
        }
        if (item.mnemonic != 0) {
            f.error(at, "a title marks one mnemonic at most");
            return false;
        }
        // i is not advanced past the marked character, so the next round copies it into plain as
        // ordinary text.
        item.mnemonic = next;
    }
    item.title = std::move(plain);
    return true;
}

bool read_items(Fields& owner, const toml::array& list, std::vector<MenuItem>& items);

// Reads one item table, carrying on after a fault so that one run reports as much as it can. Rules
// that depend on a submenu are left to check_kind, as the submenu may still follow the item in the
// list.
bool read_item(Fields& f, MenuItem& item)
{
    item.origin = f.origin();
    item.separator = f.boolean("separator").value_or(false);
    const std::optional<std::int64_t> tag = f.integer("tag", 1, 32767);
    item.tag = static_cast<std::uint16_t>(tag.value_or(0));
    // A tag is required except on a separator that has no such key; a separator with tag = 0 is
    // out of range and still fails.
    bool good = tag.has_value() || (item.separator && !f.has("tag"));
    if (!f.has("tag") && !item.separator)
        f.error("a menu item needs a 'tag' (1 to 32767)");
    item.disabled = f.boolean("disabled").value_or(false);
    item.checkable = f.boolean("checkable").value_or(false);
    item.checked = f.boolean("checked").value_or(false);
    item.data = f.data("data");
    if (const std::optional<std::string> title = f.text("title")) {
        item.title = *title;
        good = split_mnemonic(f, *f.node("title"), item) && good;
        if (item.separator) {
            f.error(*f.node("title"), "a separator has no title");
            good = false;
        }
    }
    // This must follow the title, since a mnemonic marked there with '~' is recognized by
    // item.mnemonic being set already.
    if (const std::optional<std::string> mnemonic = f.text("mnemonic")) {
        const bool one = mnemonic->size() == 1 && (*mnemonic)[0] > ' ' && (*mnemonic)[0] < 0x7F;
        if (!one || item.mnemonic != 0) {
            f.error(*f.node("mnemonic"), item.mnemonic != 0
                                             ? "the title marks a mnemonic already"
                                             : "'mnemonic' must be one printable ASCII character");
            good = false;
        } else {
            item.mnemonic = static_cast<unsigned char>((*mnemonic)[0]);
        }
    }
    if (const std::optional<std::string> accel = f.text("accel")) {
        std::string reason;
        if (const std::optional<Key> key = parse_key(*accel, reason)) {
            item.key = *key;
            item.has_key = true;
        } else {
            f.error(*f.node("accel"), reason);
            good = false;
        }
    }
    if (const toml::node* sub = f.node("items")) {
        if (const toml::array* list = sub->as_array()) {
            item.cascade = true;
            good = read_items(f, *list, item.submenu) && good;
        } else {
            f.error(*sub, "'items' must be a list");
            good = false;
        }
    }
    if (item.checked && !item.checkable) {
        f.error("a checked item must be checkable");
        good = false;
    }
    return good;
}

// An item's kind is one of submenu, checkable and separator, or none of them.
bool check_kind(Fields& f, const MenuItem& item)
{
    // Each flag counts 1: a separator with a submenu adds up to 2 and is refused, while a plain
    // item gives 0.
    const int kinds = int{item.cascade} + int{item.checkable} + int{item.separator};
    if (kinds > 1) {
        f.diagnostics().error(item.origin,
                              "an item is at most one of submenu, checkable and separator");
        return false;
    }
    if (item.has_key && (item.cascade || item.separator)) {
        f.diagnostics().error(item.origin, "only plain and checkable items take an 'accel'");
        return false;
    }
    return true;
}

// Reads one menu level into items, which the callers pass in empty. In [A, [B, C], "-"] the item A
// leaves open true, the inner list becomes A's submenu and closes it, and "-" keeps it closed, so
// a second list after either is an error.
bool read_items(Fields& owner, const toml::array& list, std::vector<MenuItem>& items)
{
    bool good = true;
    bool open = false;  // the last item may still take the list that follows as its submenu
    for (const toml::node& element : list) {
        if (const toml::table* table = element.as_table()) {
            Fields f(*table, "a menu item", owner.file(), owner.diagnostics());
            MenuItem item;
            good = read_item(f, item) && good;
            f.finish();
            open = !item.cascade && !item.separator;
            // A faulty item is kept too, so that a submenu list after it finds its owner and
            // brings no second error.
            items.push_back(std::move(item));
        } else if (const toml::array* submenu = element.as_array()) {
            if (!open) {
                owner.error(element, "a submenu list must follow the item it belongs to");
                good = false;
                continue;
            }
            // The reference stays valid through the recursion, which appends to parent.submenu and
            // not to items.
            MenuItem& parent = items.back();
            parent.cascade = true;
            open = false;
            good = read_items(owner, *submenu, parent.submenu) && good;
        } else if (const toml::value<std::string>* text = element.as_string();
                   text != nullptr && text->get() == kSeparator) {
            MenuItem item;
            item.separator = true;
            item.origin = owner.origin(element);
            items.push_back(std::move(item));
            open = false;
        } else {
            owner.error(element, "a menu holds items { ... }, submenu lists [ ... ] and \"-\"");
            good = false;
        }
    }
    // Runs once the whole level is read, because a list that follows an item may have turned it
    // into a submenu after read_item returned.
    for (const MenuItem& item : items)
        good = check_kind(owner, item) && good;
    return good;
}

}  // namespace

// 'bar' counts as true when absent. The list may be empty, but a missing 'items' and one of
// another type get the same error. finish() is left to the caller.
std::optional<Menu> read_menu(std::uint16_t id, Fields& f)
{
    Menu menu{id, f.boolean("bar").value_or(true), {}, f.origin()};
    const toml::node* n = f.node("items");
    const toml::array* list = n != nullptr ? n->as_array() : nullptr;
    if (list == nullptr) {
        f.error("a menu needs 'items', a list");
        return std::nullopt;
    }
    if (!read_items(f, *list, menu.items))
        return std::nullopt;
    return menu;
}

}  // namespace respack
