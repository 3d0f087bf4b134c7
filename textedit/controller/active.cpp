// The active edit of each window, selection by the controller and the Edit menu.
#include "core/error/report.h"
#include "core/window/alive.h"
#include "textedit/controller/control_list.h"
#include "textedit/model/positions.h"
#include "textedit/view/caret.h"
#include "textedit/view/draw_context.h"
#include "textedit/view/geometry.h"
#include "textedit/view/painting.h"
#include "zeb/cb.h"
#include "zeb/menu.h"
#include "zeb/win.h"

namespace zeb::tx {
namespace {

constexpr short kCutTag = 32042;
constexpr short kCopyTag = 32043;
constexpr short kPasteTag = 32044;
constexpr short kClearTag = 32045;

bool is_frame_of_windows(WINDOW win)
{
    const int type = record(win)->type;
    return type == W_TASK || type == W_SCREEN;
}

// The window whose menu bar serves the edit: its owner, or the owner's ancestor just below
// the task or the screen window.
WINDOW menu_window(WINDOW owner)
{
    WINDOW win = owner;
    while (is_live_window(win)) {
        const WINDOW parent = record(win)->head.parent;
        if (parent == nullptr || !is_live_window(parent) || is_frame_of_windows(parent))
            return win;
        win = parent;
    }
    return nullptr;
}

BOOLEAN as_boolean(bool b)
{
    return b ? TRUE : FALSE;
}

}  // namespace

bool has_selection(const txcb& cb)
{
    return cb.pars != nullptr && cb.par_count > 0 && zebvi_tm_compare_pos(cb.anchor, cb.caret) != 0;
}

unsigned long zebvi_tc_get_active(WINDOW win)
{
    ZEB_REQUIRE(win != nullptr, 0x01740001, 0);
    for (unsigned long id = 1; id <= slot_count(); ++id) {
        const TxSlot* s = &slot_of(id);
        if (s->window == win && (s->flags & kSlotActive) != 0)
            return id;
    }
    return 0;
}

bool zebvi_tc_is_active(const txcb& cb)
{
    const TxSlot* s = slot_at(cb.id);
    return s != nullptr && s->block == &cb && (s->flags & kSlotActive) != 0;
}

void mark_txcb_active(WINDOW win, unsigned long id, bool from_mouse)
{
    TxSlot* chosen = slot_at(id);
    ZEB_REQUIRE(chosen != nullptr, 0x01740001);
    if (chosen->window != win || (chosen->flags & kSlotActive) == 0) {
        for (unsigned long k = 1; k <= slot_count(); ++k) {
            TxSlot* s = &slot_of(k);
            const bool was = (s->flags & kSlotActive) != 0;
            const bool now = k == id;
            if (s->window != win || s->block == nullptr || was == now)
                continue;
            txcb* cb = zebvi_tc_lock_txcb(k);
            if (cb == nullptr)
                continue;
            if (now && from_mouse) {
                cb->state |= TXSTATE_HIDDEN_SEL;
            } else if ((cb->state & TXSTATE_HIDDEN_SEL) != 0) {
                cb->state &= static_cast<std::uint16_t>(~TXSTATE_HIDDEN_SEL);
            } else {
                zebvi_tv_set_hilite(*cb, now);
            }
            if (!now) {
                zebvi_tv_hide_caret(*cb);
                if (is_active_edit(*cb))
                    set_active_edit(nullptr);
            }
            s = &slot_of(k);
            s->flags =
                static_cast<std::uint8_t>(now ? s->flags | kSlotActive : s->flags & ~kSlotActive);
            zebvi_tc_unlock_txcb(k);
        }
    }
    if (const TxSlot* s = slot_at(id); s != nullptr && s->block != nullptr)
        set_active_edit(s->block);
    zebvi_tc_set_edit_menu(win, nullptr, true);
}

void zebvi_tc_set_active(unsigned long id)
{
    txcb* cb = zebvi_tc_lock_txcb(id);
    ZEB_REQUIRE(cb != nullptr, 0x01740001);
    const WINDOW win = cb->window;
    zebk_win_set_caret_visible(win, FALSE);
    zebk_scr_set_focus_vobj(win);
    mark_txcb_active(win, id, false);
    zebvi_tv_show_caret(*cb, false);
    ZEB_REQUIRE(zebvi_tc_unlock_txcb(id) != FALSE, 0x01740001);
}

void zebvi_tc_extend_selection(txcb& cb, const TextPos& pos, bool move_anchor)
{
    if (cb.pars == nullptr || cb.par_count == 0)
        return;
    cb.state &= static_cast<std::uint16_t>(~TXSTATE_HIDDEN_SEL);
    if (move_anchor) {
        TextPos first = cb.anchor;
        TextPos last = cb.caret;
        zebvi_tv_fix_order(first, last);
        cb.anchor = zebvi_tm_compare_pos(pos, first) < 0 ? last : first;
    }
    cb.caret = pos;
    zebvi_tv_set_hilite(cb, true);
}

void zebvi_tc_set_edit_menu(WINDOW win, txcb* edit, bool paste)
{
    unsigned long locked = 0;
    if (edit == nullptr) {
        if (win == nullptr)
            return;
        locked = zebvi_tc_get_active(win);
        if (locked == 0)
            return;
        edit = zebvi_tc_lock_txcb(locked);
        ZEB_REQUIRE(edit != nullptr, 0x01740001);
    }
    const txcb& cb = *edit;
    const WINDOW menus = menu_window(cb.owner);
    // A window without a menu bar has no Edit menu to keep up to date.
    if ((cb.attributes & TXATTR_NO_MENU_UPDATE) == 0 && menus != nullptr &&
        zebk_win_has_menu(menus) != FALSE) {
        const bool read_only = (cb.attributes & TXATTR_READ_ONLY) != 0;
        const bool selected = has_selection(cb);
        if (paste)
            zebk_menu_set_item_enabled(
                menus, kPasteTag,
                as_boolean(!read_only && (cb.attributes & TXATTR_NO_PASTE) == 0 &&
                           zebk_cb_has_format(CB_TEXT, nullptr) != FALSE));
        zebk_menu_set_item_enabled(menus, kCopyTag,
                                   as_boolean(selected && (cb.attributes & TXATTR_NO_COPY) == 0));
        zebk_menu_set_item_enabled(
            menus, kCutTag,
            as_boolean(!read_only && selected && (cb.attributes & TXATTR_NO_CUT) == 0));
        zebk_menu_set_item_enabled(
            menus, kClearTag,
            as_boolean(!read_only && (selected || (cb.attributes & TXATTR_CLEAR_ALWAYS) != 0)));
    }
    if (locked != 0)
        ZEB_REQUIRE(zebvi_tc_unlock_txcb(locked) != FALSE, 0x01740001);
}

}  // namespace zeb::tx
