// The control list: creating, destroying and locking text edits by id.
#include "textedit/controller/control_list.h"

#include <algorithm>
#include <new>

#include "core/error/frame.h"
#include "core/error/report.h"
#include "core/memory/live.h"
#include "core/memory/module_context.h"
#include "core/window/record.h"
#include "textedit/model/messages.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "textedit/model/scrolling.h"
#include "textedit/view/caret.h"
#include "textedit/view/draw_context.h"
#include "textedit/view/edit_view.h"
#include "zeb/attr.h"
#include "zeb/dwin.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/win.h"

namespace zeb::tx {
namespace {

constexpr int kBorderInset = 4;
constexpr int kTabStop = 8;

// Control colour components an edit takes from its owner.
constexpr long kTextComponent = 2;
constexpr long kBackgroundComponent = 4;
constexpr long kFrameComponent = 32;

void free_block(txcb* cb);

// Edits still alive at exit go with the list. Their windows may be gone already, so nothing
// is drawn or asked of them: the text, the font and the block are freed.
void term_controller(ControllerGlobals& g)
{
    for (TxSlot& s : g.slots) {
        if (s.block == nullptr)
            continue;
        free_text(*s.block);
        free_block(s.block);
    }
    g.slots = Vector<TxSlot>();
}

constinit ModuleContext<ControllerGlobals, nullptr, term_controller> globals;

void take_control_colors(txcb& cb)
{
    COLOR_PAIR* pairs = zebk_win_get_ctl_colors(cb.owner);
    for (const COLOR_PAIR* p = pairs; p != nullptr && p->component != 0; ++p) {
        if (p->component == kTextComponent)
            cb.text_color = p->color;
        else if (p->component == kBackgroundComponent)
            cb.background_color = p->color;
        else if (p->component == kFrameComponent)
            cb.frame_color = p->color;
    }
    zebv_mem_free(pairs);
}

// A new control block for the window, not yet in the list; null after reporting.
txcb* new_block(WINDOW win, std::uint16_t attributes, std::uint16_t limit, std::int32_t control_id,
                long app_data)
{
    void* memory = zebv_mem_zalloc(sizeof(txcb));
    if (memory == nullptr) {
        ZEB_REPORT(win, SEV_ERROR, kNoGlobalMemory);
        return nullptr;
    }
    auto* cb = new (memory) txcb{};
    cb->font = zebv_font_create();
    if (cb->font == nullptr || !live::add(cb, live::Kind::txedit)) {
        if (cb->font == nullptr)
            ZEB_REPORT(win, SEV_ERROR, kNoGlobalMemory);
        zebv_font_destroy(cb->font);
        zebv_mem_free(cb);
        return nullptr;
    }
    cb->magic = kControlMagic;
    cb->window = win;
    cb->owner = direct_id_mode() ? win : record(win)->head.parent;
    cb->attributes = attributes;
    cb->char_limit = limit;
    cb->control_id = control_id;
    cb->app_data = app_data;
    cb->view.bottom = 1;
    cb->view.right = 1;
    cb->tab_stop = kTabStop;
    cb->text_color = COLOR_BLACK;
    cb->background_color = COLOR_WHITE;
    cb->frame_color = COLOR_BLACK;
    cb->text_view = &edit_view();
    cb->host = &controller_host();
    take_control_colors(*cb);
    return cb;
}

void free_block(txcb* cb)
{
    zebv_font_destroy(cb->font);
    cb->magic = 0;
    live::remove(cb);
    zebv_mem_free(cb);
}

// The first free slot, the list grown by one when none is; 0 when it cannot grow.
unsigned long free_slot(WINDOW win)
{
    Vector<TxSlot>& slots = controller().slots;
    for (unsigned long id = 1; id < slots.size(); ++id) {
        if (slots[id].window == nullptr)
            return id;
    }
    const bool grown = try_grow([&] { slots.resize(std::max<std::size_t>(slots.size() + 1, 2)); });
    if (!grown) {
        ZEB_REPORT(win, SEV_ERROR, kNoGlobalMemory);
        return 0;
    }
    return slots.size() - 1;
}

// Tells the scroll callback what changed while the edit was locked, outside every lock.
void call_pending_scroll(txcb& cb, std::uint8_t pending)
{
    const bool top = (pending & kPendingTopLine) != 0;
    const bool total = (pending & kPendingLineTotal) != 0;
    const bool origin = (pending & kPendingOrigin) != 0;
    const ScrollCallback callback = cb.scroll_callback;
    if (callback == nullptr)
        return;
    const TXEDIT handle = public_handle(cb);
    const unsigned short first = top ? handed_out_lines(top_line_number(cb)) : 0xFFFF;
    const unsigned short lines = total ? handed_out_lines(cb.line_total) : 0xFFFF;
    const long h = origin ? cb.h_origin : -1L;
    const WINDOW owner = cb.owner;
    zebvi_tv_restore_win_ctx();
    const ErrorFrame frame(owner);
    callback(handle, first, lines, h);
}

}  // namespace

ControllerGlobals& controller()
{
    return globals.get();
}

TxSlot* slot_at(unsigned long id)
{
    Vector<TxSlot>& slots = controller().slots;
    return id == 0 || id >= slots.size() ? nullptr : &slots[id];
}

bool direct_id_mode()
{
    ControllerGlobals& g = controller();
    if (!g.mode_read) {
        g.direct_ids = zebk_vobj_get_attr(nullptr, ATTR_TX_MODE) != 0;
        g.mode_read = true;
    }
    return g.direct_ids;
}

TXEDIT public_handle(const txcb& cb)
{
    if (direct_id_mode())
        return reinterpret_cast<TXEDIT>(cb.id);
    return reinterpret_cast<TXEDIT>(cb.window);
}

unsigned long slot_count()
{
    const std::size_t size = controller().slots.size();
    return size == 0 ? 0 : size - 1;
}

const TxSlot* slot(unsigned long id)
{
    return slot_at(id);
}

bool still_held(unsigned long id, const txcb* cb)
{
    const TxSlot* s = slot_at(id);
    return s != nullptr && s->block == cb && s->locked == cb && s->lock_count > 0;
}

txcb* zebvi_tc_lock_txcb(unsigned long id)
{
    TxSlot* s = slot_at(id);
    ZEB_REQUIRE(s != nullptr, 0x01740001, nullptr);
    if (s->locked != nullptr) {
        ZEB_REQUIRE(s->locked->magic == kControlMagic, 0x01740001, nullptr);
        ++s->lock_count;
        return s->locked;
    }
    if (s->block == nullptr)
        return nullptr;
    ZEB_REQUIRE(s->block->magic == kControlMagic, 0x01740001, nullptr);
    s->locked = s->block;
    s->lock_count = 1;
    return s->locked;
}

BOOLEAN zebvi_tc_unlock_txcb(unsigned long id)
{
    TxSlot* s = slot_at(id);
    ZEB_REQUIRE(s != nullptr && s->block != nullptr, 0x01740001, FALSE);
    ZEB_REQUIRE(s->block->magic == kControlMagic && s->lock_count > 0, 0x01740001, FALSE);
    if (--s->lock_count > 0)
        return TRUE;
    s->locked = nullptr;
    txcb& cb = *s->block;
    const std::uint8_t pending = s->pending_scroll;
    s->pending_scroll = 0;
    // Cut, Copy and Clear follow the selection of the active edit.
    if ((s->flags & kSlotActive) != 0 && s->menu_selected != has_selection(cb)) {
        s->menu_selected = has_selection(cb);
        zebvi_tc_set_edit_menu(cb.window, &cb, false);
    }
    if (pending != 0)
        call_pending_scroll(cb, pending);
    return TRUE;
}

BOOLEAN zebvi_tc_is_valid(unsigned long id)
{
    const TxSlot* s = slot_at(id);
    return s != nullptr && s->block != nullptr ? TRUE : FALSE;
}

void zebvi_tc_inflate_rect(RECT& rect, int n)
{
    rect.top = static_cast<short>(rect.top - n);
    rect.left = static_cast<short>(rect.left - n);
    rect.bottom = static_cast<short>(rect.bottom + n);
    rect.right = static_cast<short>(rect.right + n);
}

void zebvi_tc_chg_view(txcb& cb, const RECT& view)
{
    cb.view = view;
    if (TxSlot* s = slot_at(cb.id); s != nullptr && s->block == &cb)
        s->outer = cb.outer;
}

void zebvi_tc_move(txcb& cb, const RECT& rect)
{
    cb.outer = rect;
    RECT view = rect;
    if ((cb.attributes & TXATTR_BORDER) != 0)
        zebvi_tc_inflate_rect(view, -kBorderInset);
    zebvi_tc_chg_view(cb, view);
    if (zebvi_tc_is_active(cb))
        zebvi_tv_show_caret(cb, false);
}

unsigned long zebvi_tc_create(WINDOW win, const RECT* rect, std::uint16_t attributes, FONT font,
                              int margin, std::uint16_t limit, std::int32_t control_id,
                              long app_data)
{
    ZEB_REQUIRE(win != nullptr && rect != nullptr, 0x01740001, 0);
    txcb* cb = new_block(win, attributes, limit, control_id, app_data);
    if (cb == nullptr)
        return 0;
    // The id is still 0: the font is measured in the edit's own font all the same.
    zebvi_tc_set_font(*cb, font);
    if (controller().list_locks != 0) {
        free_block(cb);
        ZEB_REPORT(nullptr, SEV_FATAL, kInternalError);
        return 0;
    }
    const unsigned long id = free_slot(win);
    if (id == 0) {
        free_block(cb);
        return 0;
    }
    TxSlot& s = controller().slots[id];
    s = TxSlot{};
    s.window = win;
    s.block = cb;
    cb->id = id;

    zebvi_tc_lock_txcb(id);
    zebvi_tc_move(*cb, *rect);
    cb->wrap_margin = static_cast<std::uint16_t>(std::clamp(margin, 0, 0xFFFF));
    RECT around = *rect;
    zebvi_tc_inflate_rect(around, 1);
    zebk_dwin_invalidate_rect(win, &around);
    mark_txcb_active(win, id, false);
    zebvi_tv_show_caret(*cb, false);
    zebvi_tc_unlock_txcb(id);
    zebvi_tc_set_edit_menu(win, nullptr, true);
    return id;
}

void forget_edit(const txcb& cb)
{
    if (controller().tracking_id == cb.id)
        end_tracking();
    if (is_active_edit(cb))
        set_active_edit(nullptr);
    // The context applied may be this edit's, by its id, which the next edit may reuse.
    zebvi_tv_restore_win_ctx();
}

BOOLEAN zebvi_tc_destroy(unsigned long id)
{
    ZEB_REQUIRE(slot_at(id) != nullptr, 0x01740002, FALSE);
    txcb* cb = zebvi_tc_lock_txcb(id);
    if (cb == nullptr)
        return FALSE;
    // Nobody is told of scroll values of an edit that goes.
    cb->scroll_callback = nullptr;
    if (zebvi_tm_clear(*cb) == FALSE || !still_held(id, cb)) {
        if (still_held(id, cb))
            zebvi_tc_unlock_txcb(id);
        return FALSE;
    }
    zebvi_tv_hide_caret(*cb);
    RECT around = cb->outer;
    zebvi_tc_inflate_rect(around, 1);
    zebk_dwin_invalidate_rect(cb->window, &around);
    cb->attributes |= TXATTR_NO_PASTE;
    zebvi_tc_set_edit_menu(cb->window, cb, true);
    forget_edit(*cb);
    slot_of(id) = TxSlot{};
    free_block(cb);
    return TRUE;
}

void destroy_window_edits(WINDOW win)
{
    for (unsigned long id = 1; id <= slot_count(); ++id) {
        const TxSlot& s = slot_of(id);
        if (s.window != win || s.block == nullptr)
            continue;
        txcb* cb = s.block;
        forget_edit(*cb);
        zebvi_tm_destroy(*cb, false);
        slot_of(id) = TxSlot{};
        free_block(cb);
    }
}

}  // namespace zeb::tx
