// A menu bar read back into a menu tree, and what an item owns beyond its text.
#include <cstring>
#include <utility>

#include <X11/IntrinsicP.h>

#include "core/error/report.h"
#include "native/event/compound_string.h"
#include "native/menu/item_widgets.h"
#include "native/menu/menubar.h"
#include "zeb/memory.h"
#include "zeb/menu.h"
#include "zeb/res.h"

namespace {

// Walks the live Motif widgets of a window's menu bar and builds a matching tree of MENU_ITEM
// arrays. read_level makes one zeroed array for each menu, read_item fills one element of it, and
// a cascade sends read_item back into read_level for its submenu. A failure at any depth makes
// every level above it fail too, and each LevelOwner frees its part on the way out, so the caller
// gets a complete tree or NULL.
constexpr MSG_ID kInternalDataCorrupted = 0x01570001;
constexpr KeySym kLastCharacterCode = 0xFFFF;

// A tree level being read, freed with all it holds unless it is released. Its items are
// counted rather than ended, for an item may carry tag 0.
class LevelOwner {
public:
    // The array must be zeroed and count must be the number of live children: the destructor walks
    // all of them, also those not yet read, whose pointers are then still null.
    LevelOwner(MENU_ITEM* level, Cardinal count) : level_(level), count_(count) {}
    ~LevelOwner()
    {
        if (level_ == nullptr)
            return;
        // The item whose reading failed lies within the count, so its half-filled strings go too.
        // zebk_res_free_menu_item covers only the two accelerator strings, hence the separate
        // calls for text and submenu.
        for (Cardinal i = 0; i < count_; ++i) {
            zebv_mem_free(level_[i].text);
            zebk_res_free_menu_item(&level_[i]);
            zebv_res_free_menu_tree(level_[i].submenu);
        }
        zebv_mem_free(level_);
    }
    LevelOwner(const LevelOwner&) = delete;
    LevelOwner& operator=(const LevelOwner&) = delete;

    // Leaves a null level behind, which turns the destructor into a no-op.
    MENU_ITEM* release() { return std::exchange(level_, nullptr); }

private:
    MENU_ITEM* level_;
    Cardinal count_;
};

char* copy_text(const char* text)
{
    const std::size_t length = std::strlen(text);
    auto* copy = static_cast<char*>(zebv_mem_alloc(length + 1));
    if (copy != nullptr)
        std::memcpy(copy, text, length + 1);
    return copy;
}

// The text of a compound string that Motif handed out, in toolkit memory (NULL for no
// string); false when memory fails.
bool compound_text(XmString fetched, char*& text)
{
    const zeb::CompoundString owned = zeb::CompoundString::adopt(fetched);
    text = nullptr;
    if (fetched == nullptr)
        return true;
    text = zeb::zebxi_xmstring_get_string(owned.get(), nullptr, 0);
    // An empty label is not a failure: it becomes an allocated "", so that a null text with a true
    // result means only that there was no string.
    if (text == nullptr && XmStringEmpty(fetched) != False)
        text = copy_text("");
    return text != nullptr;
}

// Label, mnemonic, sensitivity and accelerator of a button.
bool read_button(Widget child, MENU_ITEM& item)
{
    // A button without a mnemonic holds a keysym that is no character code.
    const KeySym mnemonic = zeb::xt::get(child, zeb::xt::mnemonic);
    // The keysym 0x46 is kept as it is, while 0xFFFFFF lies above the limit and gives 0.
    item.mnemonic = mnemonic <= kLastCharacterCode ? static_cast<short>(mnemonic) : 0;
    if (zeb::xt::get(child, zeb::xt::sensitive) != False)
        item.flags |= MENU_ITEM_ENABLED;
    // A label of another type, such as a pixmap, leaves text null and still counts as read.
    if (zeb::xt::get(child, zeb::xt::label_type) == XmSTRING &&
        !compound_text(zeb::xt::get(child, zeb::xt::label_string), item.text))
        return false;
    const zeb::Accelerator accelerator(child);
    if (accelerator.get() != nullptr && accelerator.get()[0] != '\0' &&
        (item.key_translation = copy_text(accelerator.get())) == nullptr)
        return false;
    return compound_text(zeb::xt::get(child, zeb::xt::accelerator_text), item.accel_text);
}

MENU_ITEM* read_level(Widget menu);

bool read_item(Widget child, MENU_ITEM& item)
{
    item.tag = zeb::menu_widget_get_tag(child);
    const zeb::ItemKind kind = zeb::item_kind(child);
    if (kind == zeb::ItemKind::other)
        return false;
    // A separator has no label or mnemonic to read, so it gets only its tag and its flag.
    if (kind != zeb::ItemKind::separator && !read_button(child, item))
        return false;
    switch (kind) {
        case zeb::ItemKind::toggle:
            item.flags |= MENU_ITEM_CHECKABLE;
            // Anything but XmUNSET counts as checked, the indeterminate state included.
            if (zeb::xt::get(child, zeb::xt::toggle_state) != XmUNSET)
                item.flags |= MENU_ITEM_CHECKED;
            return true;
        case zeb::ItemKind::separator:
            item.flags |= MENU_ITEM_SEPARATOR;
            return true;
        case zeb::ItemKind::cascade: {
            Widget sub = zeb::xt::get(child, zeb::xt::sub_menu_id);
            if (sub == nullptr) {
                ZEB_REPORT(child, SEV_ERROR, kInternalDataCorrupted);
                return false;
            }
            item.submenu = read_level(sub);
            return item.submenu != nullptr;
        }
        default:
            return true;
    }
}

MENU_ITEM* read_level(Widget menu)
{
    ZEB_REQUIRE(XtIsComposite(menu), 0x0034B441, nullptr);
    const CompositeWidget composite = reinterpret_cast<CompositeWidget>(menu);
    const Cardinal children = composite->composite.num_children;
    // Xt keeps a child in the list for a while after its destruction has begun, so the live ones
    // are counted first and the dying ones skipped in both loops.
    Cardinal alive = 0;
    for (Cardinal i = 0; i < children; ++i) {
        if (composite->composite.children[i]->core.being_destroyed == False)
            ++alive;
    }
    // The extra element stays zeroed behind the last item: three live children give four elements.
    // An empty menu still gives a non-null array, which keeps NULL free to mean failure.
    auto* level = static_cast<MENU_ITEM*>(
        zebv_mem_zalloc(static_cast<unsigned long>(alive + 1) * sizeof(MENU_ITEM)));
    if (level == nullptr)
        return nullptr;
    LevelOwner owner(level, alive);
    Cardinal next = 0;
    for (Cardinal i = 0; i < children && next < alive; ++i) {
        Widget child = composite->composite.children[i];
        if (child->core.being_destroyed != False)
            continue;
        if (!read_item(child, level[next++]))
            return nullptr;
    }
    return owner.release();
}

}  // namespace

extern "C" {

ZEB_API MENU_ITEM* zebk_menu_get_tree(WINDOW win)
{
    zeb::WindowRecord* w = zeb::zebki_menu_window(win);
    if (w == nullptr || w->part.window.menubar == nullptr)
        return nullptr;
    return read_level(w->part.window.menubar);
}

// Frees neither the item itself nor its text or submenu. The pointers are cleared so that a second
// call on the same item does not free the strings twice.
ZEB_API void zebk_res_free_menu_item(MENU_ITEM* item)
{
    if (item == nullptr)
        return;
    zebv_mem_free(item->key_translation);
    zebv_mem_free(item->accel_text);
    item->key_translation = nullptr;
    item->accel_text = nullptr;
}

}  // extern "C"
