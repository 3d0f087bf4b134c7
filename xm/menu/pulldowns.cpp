// A menu level brought up to date with a tree level in place: widgets whose tag and kind
// still match in order are kept and only their changed resources set, so that a menu bar
// that is handed the same tree again is left as it is.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <X11/IntrinsicP.h>
#include <Xm/CascadeBG.h>
#include <Xm/MainW.h>
#include <Xm/PushBG.h>
#include <Xm/RowColumn.h>
#include <Xm/SeparatoG.h>
#include <Xm/ToggleBG.h>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "native/menu/item_widgets.h"
#include "native/menu/menubar.h"
#include "xm/menu/menus.h"
#include "zeb/menu.h"

namespace {

using zeb::ItemKind;

constexpr std::size_t kMaxItems = 512;

struct UpdateState {
    // New items are inserted directly after this child; NULL appends.
    Widget insert_after;
};

constinit zeb::ModuleContext<UpdateState> update_state;

Cardinal insert_after_widget(Widget child)
{
    const CompositeWidget parent = reinterpret_cast<CompositeWidget>(XtParent(child));
    const Cardinal count = parent->composite.num_children;
    Widget after = update_state->insert_after;
    for (Cardinal i = 0; after != nullptr && i < count; ++i) {
        if (parent->composite.children[i] == after)
            return i + 1;
    }
    return count;
}

// The row column's insertPosition procedure, replaced while a level is updated.
class InsertionOrder {
public:
    explicit InsertionOrder(Widget menu)
        : menu_(menu), saved_(zeb::xt::get(menu, zeb::xt::insert_position))
    {
        zeb::xt::set(menu, zeb::xt::insert_position, &insert_after_widget);
    }
    ~InsertionOrder()
    {
        zeb::xt::set(menu_, zeb::xt::insert_position, saved_);
        update_state->insert_after = nullptr;
    }
    InsertionOrder(const InsertionOrder&) = delete;
    InsertionOrder& operator=(const InsertionOrder&) = delete;

private:
    Widget menu_;
    XtOrderProc saved_;
};

ItemKind kind_of(const MENU_ITEM& item)
{
    if (item.submenu != nullptr)
        return ItemKind::cascade;
    if ((item.flags & MENU_ITEM_CHECKABLE) != 0)
        return ItemKind::toggle;
    if ((item.flags & MENU_ITEM_SEPARATOR) != 0)
        return ItemKind::separator;
    return ItemKind::push;
}

// An item is of one kind only, and a level holds at most kMaxItems items.
std::size_t checked_level_size(const MENU_ITEM* level)
{
    std::size_t count = 0;
    for (const MENU_ITEM* item = level; item->tag != 0; ++item) {
        ZEB_REQUIRE(count < kMaxItems, 0x0034B487, count);
        const int kinds = (item->submenu != nullptr ? 1 : 0) +
                          ((item->flags & MENU_ITEM_CHECKABLE) != 0 ? 1 : 0) +
                          ((item->flags & MENU_ITEM_SEPARATOR) != 0 ? 1 : 0);
        ZEB_REQUIRE(kinds <= 1, 0x0034B482, count);
        ++count;
    }
    return count;
}

struct Children {
    WidgetList list;
    Cardinal count;
};

Children children_of(Widget menu)
{
    const CompositeWidget composite = reinterpret_cast<CompositeWidget>(menu);
    return {composite->composite.children, composite->composite.num_children};
}

bool being_destroyed(Widget widget)
{
    return widget->core.being_destroyed != False;
}

// Destroys a pull-down with the pull-downs of the cascades in it.
void destroy_submenu(Widget submenu)
{
    const Children children = children_of(submenu);
    for (Cardinal i = 0; i < children.count; ++i) {
        Widget child = children.list[i];
        if (being_destroyed(child) || zeb::item_kind(child) != ItemKind::cascade)
            continue;
        if (Widget inner = zeb::xt::get(child, zeb::xt::sub_menu_id)) {
            destroy_submenu(inner);
            zeb::xt::set(child, zeb::xt::sub_menu_id, nullptr);
        }
    }
    XtDestroyWidget(submenu);
}

// The first item of the level with the tag that has a sub-menu.
std::size_t cascade_item(const MENU_ITEM* level, std::size_t count, short tag)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (level[i].tag == tag)
            return level[i].submenu != nullptr ? i : count;
    }
    return count;
}

// What the widget of one item is to show.
struct ItemValues {
    zeb::CompoundString label;
    zeb::CompoundString accel_text;
    zeb::String accelerator;
    bool has_accelerator = false;
    KeySym mnemonic = 0;
    Boolean sensitive = False;
    Widget submenu = nullptr;
    unsigned char state = XmUNSET;
};

ItemValues values_of(const MENU_ITEM& item, Widget pulldown)
{
    ItemValues v;
    v.label = zeb::CompoundString(item.text != nullptr ? item.text : "");
    v.accel_text = zeb::CompoundString(item.accel_text);
    v.has_accelerator = item.key_translation != nullptr;
    v.accelerator = zeb::accelerator_translation(item.key_translation);
    v.mnemonic = static_cast<KeySym>(static_cast<unsigned short>(item.mnemonic));
    v.sensitive = (item.flags & MENU_ITEM_ENABLED) != 0 ? True : False;
    v.submenu = pulldown;
    v.state = (item.flags & MENU_ITEM_CHECKED) != 0 ? XmSET : XmUNSET;
    return v;
}

::String accelerator_arg(ItemValues& v)
{
    return v.has_accelerator ? v.accelerator.data() : nullptr;
}

bool same_text(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    return std::strcmp(a, b) == 0;
}

// Sets on a kept widget only what differs from what it shows.
void refresh(Widget widget, ItemKind kind, ItemValues& v)
{
    zeb::xt::Args<7> args;
    if (kind != ItemKind::separator) {
        const zeb::CompoundString label =
            zeb::CompoundString::adopt(zeb::xt::get(widget, zeb::xt::label_string));
        if (!zeb::same_compound_string(label.get(), v.label.get()))
            args.set(zeb::xt::label_string, v.label.get());
        const zeb::CompoundString shown =
            zeb::CompoundString::adopt(zeb::xt::get(widget, zeb::xt::accelerator_text));
        if (!zeb::same_compound_string(shown.get(), v.accel_text.get()))
            args.set(zeb::xt::accelerator_text, v.accel_text.get());
        if (!same_text(zeb::Accelerator(widget).get(), accelerator_arg(v)))
            args.set(zeb::xt::accelerator, accelerator_arg(v));
        if (zeb::xt::get(widget, zeb::xt::mnemonic) != v.mnemonic)
            args.set(zeb::xt::mnemonic, v.mnemonic);
        if (zeb::xt::get(widget, zeb::xt::sensitive) != v.sensitive)
            args.set(zeb::xt::sensitive, v.sensitive);
    }
    if (kind == ItemKind::cascade && zeb::xt::get(widget, zeb::xt::sub_menu_id) != v.submenu)
        args.set(zeb::xt::sub_menu_id, v.submenu);
    if (kind == ItemKind::toggle && zeb::xt::get(widget, zeb::xt::toggle_state) != v.state)
        args.set(zeb::xt::toggle_state, v.state);
    if (args.count() > 0)
        XtSetValues(widget, args.list(), args.count());
}

using GadgetCreator = Widget (*)(Widget, ::String, ArgList, Cardinal);

constexpr GadgetCreator creator_of(ItemKind kind)
{
    switch (kind) {
        case ItemKind::cascade:
            return XmCreateCascadeButtonGadget;
        case ItemKind::toggle:
            return XmCreateToggleButtonGadget;
        case ItemKind::separator:
            return XmCreateSeparatorGadget;
        default:
            return XmCreatePushButtonGadget;
    }
}

Widget create_item(Widget menu, const MENU_ITEM& item, ItemKind kind, ItemValues& v)
{
    zeb::xt::Args<8> args;
    if (kind != ItemKind::separator) {
        args.set(zeb::xt::label_string, v.label.get())
            .set(zeb::xt::accelerator_text, v.accel_text.get())
            .set(zeb::xt::mnemonic, v.mnemonic)
            .set(zeb::xt::accelerator, accelerator_arg(v))
            .set(zeb::xt::sensitive, v.sensitive);
    }
    if (kind == ItemKind::cascade)
        args.set(zeb::xt::sub_menu_id, v.submenu);
    if (kind == ItemKind::toggle)
        args.set(zeb::xt::toggle_state, v.state);
    args.set(zeb::xt::user_data, reinterpret_cast<XtPointer>(static_cast<std::intptr_t>(item.tag)));
    char name[16];
    std::snprintf(name, sizeof name, "item_%d", item.tag);
    Widget widget = creator_of(kind)(menu, name, args.list(), args.count());
    ZEB_REQUIRE(widget != nullptr, 0x0034B491, nullptr);
    switch (kind) {
        case ItemKind::toggle:
            zeb::xt::add_callback(widget, "valueChangedCallback", zeb::zebki_menu_select_cb,
                                  nullptr);
            zeb::xt::add_callback(widget, "helpCallback", zeb::zebki_menu_help_cb, nullptr);
            break;
        case ItemKind::push:
            zeb::xt::add_callback(widget, "activateCallback", zeb::zebki_menu_select_cb, nullptr);
            zeb::xt::add_callback(widget, "helpCallback", zeb::zebki_menu_help_cb, nullptr);
            break;
        case ItemKind::cascade:
            zeb::xt::add_callback(widget, "helpCallback", zeb::zebki_menu_help_cb, nullptr);
            if (item.tag == MENU_TAG_HELP_MENU)
                zeb::xt::set(menu, zeb::xt::menu_help_widget, widget);
            break;
        default:
            break;
    }
    return widget;
}

// The first child after the previous widget (all children when there is none) that can show
// the item: alive, no composite, the item's tag and kind.
Widget matching_child(Widget menu, Widget previous, short tag, ItemKind kind)
{
    const Children children = children_of(menu);
    Cardinal i = 0;
    if (previous != nullptr) {
        while (i < children.count && children.list[i] != previous)
            ++i;
        ++i;
    }
    for (; i < children.count; ++i) {
        Widget child = children.list[i];
        if (!being_destroyed(child) && !XtIsComposite(child) &&
            zeb::menu_widget_get_tag(child) == tag && zeb::item_kind(child) == kind)
            return child;
    }
    return nullptr;
}

// Keeps the first child of a bar in a main window on screen while the others are redone,
// so that the bar does not collapse and the window does not jump.
bool holds_first_child(Widget menu)
{
    return XmIsMainWindow(XtParent(menu)) && children_of(menu).count > 0;
}

void unmanage_children(Widget menu, bool keep_first)
{
    const Children children = children_of(menu);
    const Cardinal first = keep_first ? 1 : 0;
    if (children.count > first)
        XtUnmanageChildren(children.list + first, children.count - first);
}

// Drops every item widget that the update did not place, the last one first.
void destroy_unplaced(Widget menu)
{
    for (Cardinal i = children_of(menu).count; i > 0; --i) {
        Widget child = children_of(menu).list[i - 1];
        if (!XtIsComposite(child) && !XtIsManaged(child) && !being_destroyed(child))
            XtDestroyWidget(child);
    }
}

}  // namespace

namespace zeb {

void zebxi_update_pulldowns(Widget menu, MENU_ITEM* level)
{
    const bool keep_first = holds_first_child(menu);
    Widget first = keep_first ? children_of(menu).list[0] : nullptr;
    unmanage_children(menu, keep_first);

    const std::size_t count = checked_level_size(level);
    std::array<Widget, kMaxItems> pulldowns{};

    // Sub-menus of cascades whose tag stays go to the item; the others are destroyed.
    {
        const Children children = children_of(menu);
        for (Cardinal i = 0; i < children.count; ++i) {
            Widget child = children.list[i];
            if (item_kind(child) != ItemKind::cascade)
                continue;
            Widget submenu = xt::get(child, xt::sub_menu_id);
            if (submenu == nullptr)
                continue;
            const std::size_t item = cascade_item(level, count, menu_widget_get_tag(child));
            if (item < count && pulldowns[item] == nullptr) {
                pulldowns[item] = submenu;
                continue;
            }
            destroy_submenu(submenu);
            xt::set(child, xt::sub_menu_id, nullptr);
        }
    }

    for (std::size_t i = 0; i < count; ++i) {
        if (level[i].submenu == nullptr)
            continue;
        if (pulldowns[i] == nullptr) {
            char name[16];
            std::snprintf(name, sizeof name, "menu_%d", level[i].tag);
            pulldowns[i] = XmCreatePulldownMenu(menu, name, nullptr, 0);
            ZEB_REQUIRE(pulldowns[i] != nullptr, 0x0034B48C);
        }
        zebxi_update_pulldowns(pulldowns[i], level[i].submenu);
    }

    std::array<Widget, kMaxItems> placed{};
    {
        const InsertionOrder order(menu);
        Widget previous = nullptr;
        for (std::size_t i = 0; i < count; ++i) {
            const ItemKind kind = kind_of(level[i]);
            ItemValues values = values_of(level[i], pulldowns[i]);
            Widget widget = matching_child(menu, previous, level[i].tag, kind);
            if (widget != nullptr) {
                refresh(widget, kind, values);
            } else {
                update_state->insert_after = previous;
                widget = create_item(menu, level[i], kind, values);
                if (widget == nullptr)
                    return;
            }
            placed[i] = widget;
            previous = widget;
        }
    }

    XtManageChildren(placed.data(), static_cast<Cardinal>(count));
    if (first != nullptr &&
        std::find(placed.begin(), placed.begin() + count, first) == placed.begin() + count)
        XtUnmanageChild(first);
    destroy_unplaced(menu);
}

}  // namespace zeb
