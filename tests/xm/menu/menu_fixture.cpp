/*
 * Turns nested Item data into zero-terminated MENU_ITEM arrays, creates a document window with
 * such a menu, and turns trees and Motif widgets back into text that a test can compare. Control
 * passes from make_tree to window_with_menu, whose handler, recording_handler, appends to the list
 * behind heard_events. That list is shared by the whole process and nothing here empties it, so a
 * test that counts events depends on what was recorded before.
 */
#include "tests/xm/menu/menu_fixture.h"

#include <cstring>
#include <stdexcept>

#include <X11/IntrinsicP.h>
#include <Xm/Xm.h>

#include "native/event/compound_string.h"
#include "native/menu/item_widgets.h"
#include "xm/window/task_window.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/str.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace zeb::test {
namespace {

constexpr long kEveryEvent = -1;

char* copy(const char* text)
{
    return text != nullptr ? zebv_str_duplicate(text) : nullptr;
}

void fill(MENU_ITEM* level, const std::vector<Item>& items)
{
    // The array needs one slot more than items has entries; the slot after the last stays zero and
    // ends the level.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& from = items[i];
        MENU_ITEM& to = level[i];
        to.tag = from.tag;
        to.text = copy(from.text);
        to.flags = from.flags;
        to.key_translation = copy(from.key);
        to.accel_text = copy(from.accel_text);
        to.mnemonic = from.mnemonic;
        // An empty list gives a null submenu, so a leaf never gets a zero-length level. For a
        // cascade, release passes the new level to the item, and it then belongs to the parent's
        // tree.
        to.submenu = from.submenu.empty() ? nullptr : make_tree(from.submenu).release();
    }
}

void describe_level(const MENU_ITEM* level, std::string& out)
{
    // Tag 0 ends a level, so an item given tag 0 would hide itself and the items after it.
    for (const MENU_ITEM* item = level; item->tag != 0; ++item) {
        if (item != level)
            out += "; ";
        out += std::to_string(item->tag);
        if (item->text != nullptr)
            out += std::string(" '") + item->text + "'";
        out += ' ';
        out += (item->flags & MENU_ITEM_ENABLED) != 0 ? 'e' : '-';
        out += (item->flags & MENU_ITEM_CHECKED) != 0 ? 'c' : '-';
        out += (item->flags & MENU_ITEM_CHECKABLE) != 0 ? 'k' : '-';
        out += (item->flags & MENU_ITEM_SEPARATOR) != 0 ? 's' : '-';
        // An enabled item with tag 101, text New and mnemonic N comes out as "101 'New' e--- m=N".
        if (item->mnemonic != 0)
            out += std::string(" m=") + static_cast<char>(item->mnemonic);
        if (item->key_translation != nullptr)
            out += std::string(" key=") + item->key_translation;
        if (item->accel_text != nullptr)
            out += std::string(" shown=") + item->accel_text;
        if (item->submenu != nullptr) {
            out += " [";
            describe_level(item->submenu, out);
            out += "]";
        }
    }
}

}  // namespace

TreePtr make_tree(const std::vector<Item>& items)
{
    auto* level = static_cast<MENU_ITEM*>(zebv_mem_zalloc((items.size() + 1) * sizeof(MENU_ITEM)));
    if (level == nullptr)
        throw std::runtime_error("no memory for a menu tree");
    fill(level, items);
    return TreePtr(level);
}

std::string describe(const MENU_ITEM* tree)
{
    if (tree == nullptr)
        return "(none)";
    std::string out;
    describe_level(tree, out);
    return out;
}

std::vector<Heard>& heard_events()
{
    // One list lives for the whole process; callers get a reference, so they can clear it as well
    // as read it.
    static std::vector<Heard> events;
    return events;
}

long recording_handler(WINDOW, EVENT* event)
{
    Heard seen{event->type, 0, 0, 0, {}, 0, 0};
    if (event->type == E_COMMAND) {
        seen.tag = event->v.cmd.tag;
        seen.shift = event->v.cmd.shift;
        seen.control = event->v.cmd.control;
    } else if (event->type == E_HELP) {
        seen.tag = event->v.help.tag;
    } else if (event->type == E_FONT) {
        const char* family = zebv_font_get_family(event->v.font.font);
        seen.family = family != nullptr ? family : "";
        seen.size = zebv_font_get_size(event->v.font.font);
        seen.style = zebv_font_get_style(event->v.font.font);
    } else {
        // Other event types return before the push, so the size of the list counts commands, help
        // and font events alone.
        return 0;
    }
    heard_events().push_back(seen);
    return 0;
}

WINDOW window_with_menu(MENU_ITEM* tree, long flags)
{
    win_def defs[2]{};
    defs[0].type = W_DOC;
    defs[0].rect = RECT{40, 40, 240, 340};
    defs[0].title = const_cast<char*>("Menus");
    defs[0].u.win.menu = tree;
    defs[0].u.win.flags = flags;
    WINDOW win = zebk_win_create_def(defs, xm_task_win, kEveryEvent, recording_handler, nullptr);
    if (win != nullptr)
        zebk_win_set_event_mask(win, kEveryEvent);
    return win;
}

std::string managed_names(Widget menu)
{
    const CompositeWidget composite = reinterpret_cast<CompositeWidget>(menu);
    std::string names;
    for (Cardinal i = 0; i < composite->composite.num_children; ++i) {
        Widget child = composite->composite.children[i];
        // Hidden children are left out here, while child_named finds them too.
        if (!XtIsManaged(child))
            continue;
        if (!names.empty())
            names += ' ';
        names += XtName(child);
    }
    return names;
}

Widget child_named(Widget menu, const char* name)
{
    const CompositeWidget composite = reinterpret_cast<CompositeWidget>(menu);
    for (Cardinal i = 0; i < composite->composite.num_children; ++i) {
        Widget child = composite->composite.children[i];
        // Xt destroys in two phases, so a dying widget can still be in the child list beside a new
        // one of the same name.
        if (std::strcmp(XtName(child), name) == 0 && !child->core.being_destroyed)
            return child;
    }
    return nullptr;
}

Widget pulldown_of(Widget menu, const char* cascade)
{
    Widget button = child_named(menu, cascade);
    return button != nullptr ? xt::get(button, xt::sub_menu_id) : nullptr;
}

std::string label_of(Widget button)
{
    // Motif returns a copy of the label string that the caller must free, hence the adopting
    // wrapper.
    const CompoundString label = CompoundString::adopt(xt::get(button, xt::label_string));
    char text[256] = "";
    zebxi_xmstring_get_string(label.get(), text, sizeof text);
    return text;
}

}  // namespace zeb::test
