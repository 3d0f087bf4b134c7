// Window, dialog, menu and accelerator resources decoded into the toolkit's definition records.
#include <cstdint>

#include "core/resource/conversions.h"
#include "core/resource/fields.h"
#include "zeb/furl.h"
#include "zeb/rect.h"
#include "zeb/res.h"

namespace {

using zeb::furl::Outcome;
using zeb::furl::ResourceBytes;

// Keeps the low 16 bits and reads them as signed, so a stored 65535 becomes -1.
short as_short(long value)
{
    return static_cast<short>(static_cast<std::uint16_t>(value));
}

// Takes over the title from the decoded fields, so the caller must not free them afterwards. Which
// member of the union is filled depends on the type, and zebv_res_free_win_def chooses by the same
// tests.
void fill(win_def& def, const zeb::furl::EntryFields& f, const zeb::furl::TailFields& tail,
          int type)
{
    def = win_def{};
    def.type = type;
    const short x = as_short(f.x);
    const short y = as_short(f.y);
    // The data gives a size while the rectangle takes its far corner: x 10 with width 100 gives a
    // right edge of 110.
    zebv_rect_set(&def.rect, x, y, as_short(x + as_short(f.width)),
                  as_short(y + as_short(f.height)));
    def.title = f.title;
    def.units = zeb::furl::units_of(f.units);
    const auto file_flags = static_cast<unsigned short>(f.flags);
    if (zeb::furl::is_window_type(type)) {
        // The same field of the data is a menu bar's id for a window and an icon's id for an icon.
        def.u.win.menubar_id = as_short(f.extra_id);
        def.u.win.flags = furl_flag_convert(file_flags, zeb::furl::kWindowBits);
    } else if (zeb::furl::is_dialog_type(type)) {
        def.u.dlg.flags = furl_flag_convert(file_flags, zeb::furl::kDialogBits);
    } else if (type == zeb::furl::kTextEditType) {
        def.u.tx.attributes = as_short(furl_flag_convert(
            static_cast<unsigned short>(tail.attributes), zeb::furl::kTextEditBits));
        // An id until zebv_res_get_win_def puts the font it names in its place.
        def.u.tx.font = reinterpret_cast<FONT>(static_cast<std::uintptr_t>(f.font_id));
        def.u.tx.margin = as_short(tail.margin);
        def.u.tx.limit = as_short(tail.limit);
        def.u.tx.id = as_short(f.id);
    } else {
        def.u.ctl.id = as_short(f.id);
        // The long form is needed because bit 0x8000 of the data becomes 0x10000, which 16 bits
        // cannot hold.
        def.u.ctl.flags = static_cast<long>(
            furl_flag_convert_long(static_cast<unsigned long>(f.flags), zeb::furl::kControlBits));
        if (type == zeb::furl::kIconType)
            def.u.ctl.icon_id = as_short(f.extra_id);
    }
}

// Decodes one entry and writes def only on success. After a failure def is still zeroed and so
// ends the array at that place, which lets the caller free the entries before it.
Outcome decode_entry(ResourceBytes& in, win_def& def)
{
    zeb::furl::EntryFields f{};
    zeb::furl::TailFields tail{};
    Outcome outcome = zeb::furl::decode(in, zeb::furl::kEntryLayout, &f);
    // Only a text edit is followed by a tail in the data. Reading one after another kind, or
    // leaving this one unread, would put the next entry out of step.
    if (outcome == Outcome::done && f.kind == zeb::furl::kTextEditKind)
        outcome = zeb::furl::decode(in, zeb::furl::kTailLayout, &tail);
    // Type 0 ends an array, so an entry without a type cannot stand in one.
    const int type = zeb::furl::kind_type(f.kind);
    if (outcome == Outcome::done && type == 0)
        outcome = Outcome::corrupt;
    if (outcome != Outcome::done) {
        // The title has not passed to def yet, so nobody else would free it.
        zeb::furl::free_texts(zeb::furl::kEntryLayout, &f);
        return outcome;
    }
    fill(def, f, tail, type);
    return Outcome::done;
}

// Windows and dialogs share this layout; type only selects the resource. The result is one array
// ended by an entry of type 0, and the caller frees it with zebv_res_free_win_def.
win_def* definitions(int type, int id)
{
    zeb::furl::IndexEntry entry{};
    if (!zeb::furl::find(type, id, entry)) {
        ZEB_REPORT(nullptr, SEV_ERROR, zeb::furl::kNotFound);
        return nullptr;
    }
    ResourceBytes in(entry);
    std::uint16_t count = 0;
    // The count comes from the data, so it is held against the bytes left before it sizes an
    // allocation: with room for 3 minimal entries, a count of 4 is corrupt.
    if (!zeb::furl::read_word(in, count) || count > in.remaining() / zeb::furl::kEntryMinimum) {
        zeb::furl::report(Outcome::corrupt);
        return nullptr;
    }
    // The extra zeroed element is the terminator, so a count of 0 still gives a valid, empty
    // array.
    auto* defs = static_cast<win_def*>(zebv_mem_zalloc((count + 1UL) * sizeof(win_def)));
    if (defs == nullptr) {
        zeb::furl::report(Outcome::no_memory);
        return nullptr;
    }
    for (std::uint16_t i = 0; i < count; ++i) {
        const Outcome outcome = decode_entry(in, defs[i]);
        if (outcome != Outcome::done) {
            zebv_res_free_win_def(defs);
            zeb::furl::report(outcome);
            return nullptr;
        }
    }
    return defs;
}

// Reads one menu level and calls itself for submenus, whose data follows directly after their item
// in the same stream. menu is set only once the whole level has succeeded; until then it stays
// null, so a parent freeing its items finds no half-built submenu.
Outcome decode_menu(ResourceBytes& in, int depth, MENU_ITEM*& menu)
{
    menu = nullptr;
    std::uint16_t count = 0;
    // The depth limit bounds the recursion, which the data would otherwise control.
    if (depth > zeb::furl::kMaxMenuDepth || !zeb::furl::read_word(in, count) ||
        count > in.remaining() / zeb::furl::kItemMinimum)
        return Outcome::corrupt;
    auto* items = static_cast<MENU_ITEM*>(zebv_mem_zalloc((count + 1UL) * sizeof(MENU_ITEM)));
    if (items == nullptr)
        return Outcome::no_memory;
    for (std::uint16_t i = 0; i < count; ++i) {
        zeb::furl::ItemFields f{};
        Outcome outcome = zeb::furl::decode(in, zeb::furl::kItemLayout, &f);
        // Tag 0 ends a menu, so an item cannot have it.
        if (outcome == Outcome::done && f.tag == 0)
            outcome = Outcome::corrupt;
        if (outcome != Outcome::done) {
            // The failed item's text is not in the array yet and is freed apart; the tree call
            // covers the items before it and stops at this one's zero tag.
            zeb::furl::free_texts(zeb::furl::kItemLayout, &f);
            zebv_res_free_menu_tree(items);
            return outcome;
        }
        MENU_ITEM& item = items[i];
        item.tag = as_short(f.tag);
        item.text = f.title;
        item.mnemonic = as_short(f.key);
        item.flags = static_cast<unsigned char>(furl_flag_convert(f.flags, zeb::furl::kItemBits));
        if ((f.flags & zeb::furl::kItemHasSubmenu) != 0) {
            outcome = decode_menu(in, depth + 1, item.submenu);
            if (outcome != Outcome::done) {
                // This item already has its tag and text, so the tree call frees it along with the
                // earlier ones.
                zebv_res_free_menu_tree(items);
                return outcome;
            }
        }
    }
    menu = items;
    return Outcome::done;
}

}  // namespace

extern "C" {

ZEB_API win_def* furl_get_window(int id)
{
    return definitions(FURL_TYPE_WINDOW, id);
}

ZEB_API win_def* furl_get_dialog(int id)
{
    return definitions(FURL_TYPE_DIALOG, id);
}

// Unlike a missing window or dialog, a missing menu is not reported here. After a failed decode
// the outcome is reported and null is returned.
ZEB_API MENU_ITEM* furl_get_menu(int id)
{
    zeb::furl::IndexEntry entry{};
    if (!zeb::furl::find(FURL_TYPE_MENU, id, entry))
        return nullptr;
    ResourceBytes in(entry);
    MENU_ITEM* menu = nullptr;
    zeb::furl::report(decode_menu(in, 0, menu));
    return menu;
}

ZEB_API ACCEL_ENTRY* furl_get_accels(int id)
{
    zeb::furl::IndexEntry entry{};
    if (!zeb::furl::find(FURL_TYPE_ACCELERATORS, id, entry))
        return nullptr;
    ResourceBytes in(entry);
    std::uint16_t count = 0;
    if (!zeb::furl::read_word(in, count) || count > in.remaining() / zeb::furl::kAccelSize) {
        zeb::furl::report(Outcome::corrupt);
        return nullptr;
    }
    // The zeroed last row is the end mark that accelerator_of looks for.
    auto* accels = static_cast<ACCEL_ENTRY*>(zebv_mem_zalloc((count + 1UL) * sizeof(ACCEL_ENTRY)));
    if (accels == nullptr) {
        zeb::furl::report(Outcome::no_memory);
        return nullptr;
    }
    for (std::uint16_t i = 0; i < count; ++i) {
        zeb::furl::AccelFields f{};
        const Outcome outcome = zeb::furl::decode(in, zeb::furl::kAccelLayout, &f);
        if (outcome != Outcome::done) {
            zebv_mem_free(accels);
            zeb::furl::report(outcome);
            return nullptr;
        }
        accels[i] = {as_short(f.tag), as_short(f.key),
                     as_short(furl_flag_convert(f.modifiers, zeb::furl::kModifierBits))};
    }
    return accels;
}

// Collects the bit of each row whose file bit is set, or clear if the row is inverted. With
// kItemBits, 0x4 gives enabled and checked, while 0x1 gives neither. Bits without a row are
// dropped, a row with file bit 0 ends the table, and a null table gives 0.
ZEB_API unsigned short furl_flag_convert(unsigned short bits, const FURL_CVT* table)
{
    unsigned short result = 0;
    for (const FURL_CVT* row = table; row != nullptr && row->file_bit != 0; ++row) {
        if (((bits & row->file_bit) != 0) != (row->inverted != FALSE))
            result = static_cast<unsigned short>(result | row->bit);
    }
    return result;
}

ZEB_API unsigned long furl_flag_convert_long(unsigned long bits, const FURL_CVT_LONG* table)
{
    unsigned long result = 0;
    for (const FURL_CVT_LONG* row = table; row != nullptr && row->file_bit != 0; ++row) {
        if (((bits & row->file_bit) != 0) != (row->inverted != FALSE))
            result |= row->bit;
    }
    return result;
}

}  // extern "C"
