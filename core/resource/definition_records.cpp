// Window, dialog and menu definitions as the toolkit hands them out, and their freeing.
#include <cstdint>

#include "core/error/report.h"
#include "core/resource/accelerators.h"
#include "core/resource/conversions.h"
#include "zeb/font.h"
#include "zeb/furl.h"
#include "zeb/memory.h"
#include "zeb/menu.h"
#include "zeb/res.h"
#include "zeb/str.h"

namespace {

constexpr MSG_ID kInvalidFont = 0x01220003;

// A text edit's font field holds a font resource id until it is resolved; no font lives at
// so low an address.
constexpr std::uintptr_t kLastFontId = 0xFFFF;

// Null counts as an id too, so freeing passes over a text edit without a font as well as one whose
// id was not resolved.
bool is_font_id(FONT font)
{
    return reinterpret_cast<std::uintptr_t>(font) <= kLastFontId;
}

int font_id(FONT font)
{
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(font));
}

// Null means no font and is passed over quietly; a handle that fails the validity check is
// reported and left alone.
void destroy_font(FONT font)
{
    if (font == nullptr)
        return;
    if (zebv_font_is_valid(font) == FALSE) {
        ZEB_REPORT(font, SEV_ERROR, kInvalidFont);
        return;
    }
    zebv_font_destroy(font);
}

// The controls that carry a font of their own.
constexpr bool control_has_font(int type)
{
    // Leaves out the scroll bars (15, 16) and the icon (24). The text edit (23) keeps its font in
    // another member and is handled apart.
    return type == 12 || type == 13 || type == 14 || (type >= 17 && type <= 22);
}

// Only a row with all three fields 0 ends the table. If a tag occurs twice, the first row wins.
const ACCEL_ENTRY* accelerator_of(const ACCEL_ENTRY* accels, short tag)
{
    for (const ACCEL_ENTRY* a = accels; a->tag != 0 || a->key != 0 || a->modifiers != 0; ++a) {
        if (a->tag == tag)
            return a;
    }
    return nullptr;
}

// Gives every item of the tree that has an accelerator its two texts; false when memory fails.
bool add_accelerator_texts(MENU_ITEM* menu, const ACCEL_ENTRY* accels)
{
    for (MENU_ITEM* item = menu; item->tag != 0; ++item) {
        const ACCEL_ENTRY* accel = accelerator_of(accels, item->tag);
        char text[64];
        char translation[64];
        // A key without a name is no failure: the item just stays without texts.
        if (accel != nullptr && zeb::res::accelerator_texts(*accel, text, translation)) {
            item->accel_text = zebv_str_duplicate(text);
            item->key_translation = zebv_str_duplicate(translation);
            // One of the two may have been allocated; the caller then gives up the whole tree.
            if (item->accel_text == nullptr || item->key_translation == nullptr)
                return false;
        }
        if (item->submenu != nullptr && !add_accelerator_texts(item->submenu, accels))
            return false;
    }
    return true;
}

}  // namespace

extern "C" {

ZEB_API win_def* zebv_res_get_win_def(int id)
{
    win_def* defs = furl_get_window(id);
    if (defs == nullptr)
        return nullptr;
    for (win_def* d = defs; d->type != 0; ++d) {
        if (d->type == zeb::furl::kTextEditType) {
            // The field changes from id to font here, so this pass may run only once on an array.
            // Id 0 becomes null.
            const int font = font_id(d->u.tx.font);
            d->u.tx.font = font != 0 ? zebv_res_get_font(font) : nullptr;
        }
    }
    return defs;
}

ZEB_API win_def* zebv_res_get_dlg_def(int id)
{
    return furl_get_dialog(id);
}

ZEB_API void zebv_res_free_win_def(win_def* defs)
{
    if (defs == nullptr)
        return;
    for (win_def* d = defs; d->type != 0; ++d) {
        zebv_mem_free(d->colors);
        zebv_mem_free(d->title);
        if (zeb::furl::is_window_type(d->type)) {
            zebv_res_free_menu_tree(d->u.win.menu);
            destroy_font(d->u.win.font);
        } else if (zeb::furl::is_dialog_type(d->type)) {
            destroy_font(d->u.dlg.font);
        } else if (d->type == zeb::furl::kTextEditType) {
            // An array straight from furl_get_window still holds ids here, which must not reach
            // destroy_font.
            if (!is_font_id(d->u.tx.font))
                destroy_font(d->u.tx.font);
        } else if (control_has_font(d->type)) {
            destroy_font(d->u.ctl.font);
        }
    }
    zebv_mem_free(defs);
}

ZEB_API MENU_ITEM* zebv_res_get_menu(int id)
{
    MENU_ITEM* menu = furl_get_menu(id);
    if (menu == nullptr)
        return nullptr;
    ACCEL_ENTRY* accels = furl_get_accels(RES_ID_ACCELERATORS);
    // Without an accelerator table the menu is still returned, only without the texts. The items
    // hold duplicates, so the table can be freed below.
    if (accels != nullptr && !add_accelerator_texts(menu, accels)) {
        zebv_res_free_menu_tree(menu);
        menu = nullptr;
    }
    zebv_mem_free(accels);
    return menu;
}

// The menu's id is ignored: one table serves all menus, and each call decodes a new copy of it.
ZEB_API ACCEL_ENTRY* zebv_res_get_menu_accels(int)
{
    return furl_get_accels(RES_ID_ACCELERATORS);
}

ZEB_API void zebv_res_free_menu_tree(MENU_ITEM* tree)
{
    if (tree == nullptr)
        return;
    for (MENU_ITEM* item = tree; item->tag != 0; ++item) {
        zebv_mem_free(item->text);
        // This call has to leave submenu in place, since the next line reads it.
        zebk_res_free_menu_item(item);
        zebv_res_free_menu_tree(item->submenu);
    }
    zebv_mem_free(tree);
}

}  // extern "C"
