// The text edit operations on small ids: one lock of the control block around each model, view
// or controller operation, the caret hidden around changes, the window's context given back.
#include "textedit/interface/small_ids.h"

#include <algorithm>

#include "core/error/report.h"
#include "textedit/controller/controller.h"
#include "textedit/model/layout.h"
#include "textedit/model/messages.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "textedit/model/scrolling.h"
#include "textedit/model/text_view.h"
#include "textedit/view/caret.h"
#include "textedit/view/draw_context.h"
#include "textedit/view/geometry.h"
#include "textedit/view/painting.h"
#include "textedit/view/scrolling.h"
#include "zeb/dwin.h"
#include "zeb/font.h"
#include "zeb/win.h"

namespace zeb::tx {
namespace {

// Attribute bits whose change needs the text laid out afresh, and those that only change what
// the Edit menu offers.
constexpr std::uint16_t kRelayoutAttributes =
    TXATTR_READ_ONLY | TXATTR_WRAP | TXATTR_BORDER | TXATTR_ONE_PARAGRAPH;
constexpr std::uint16_t kMenuAttributes =
    TXATTR_NO_COPY | TXATTR_NO_CUT | TXATTR_NO_PASTE | TXATTR_NO_MENU_UPDATE | TXATTR_CLEAR_ALWAYS;
// No 16-bit count exceeds this value, so the comparisons with >= treat it as beyond the last
// paragraph or line. The model receives it as the place for a title's paragraph.
constexpr std::uint16_t kAfterLast = 0xFFFF;
constexpr int kFontCopyAll = 63;

// The window gets its own drawing tools, font and clip back when the operation ends.
class RestoredContext {
public:
    RestoredContext() = default;
    // Operations declare this object before their lock. Destructors run in reverse order, so the
    // edit is unlocked first and the context restored last, on early returns too.
    ~RestoredContext() { zebvi_tv_restore_win_ctx(); }
    // A copy would restore the context a second time when it is destroyed.
    RestoredContext(const RestoredContext&) = delete;
    RestoredContext& operator=(const RestoredContext&) = delete;
};

// Whether the slot still holds the block: an operation that called the application may have
// lost the edit. The block is compared, never read.
bool still_there(unsigned long id, const txcb* cb)
{
    // The same block with a lock count of zero does not pass either: the caller's lock is gone
    // then, and unlocking again would upset the count.
    const TxSlot* s = slot(id);
    return s != nullptr && s->block == cb && s->lock_count > 0;
}

// One lock of an edit for the length of an operation. An id that does not lock is the
// internal error, unless the controller has reported it already.
class LockedEdit {
public:
    // Takes the lock at once, so each user must test the object before dereferencing it. The
    // report is limited to a slot that exists but holds no block; other failures add none here.
    explicit LockedEdit(unsigned long id) : id_(id), cb_(zebvi_tc_lock_txcb(id))
    {
        const TxSlot* s = slot(id);
        if (cb_ == nullptr && s != nullptr && s->block == nullptr)
            ZEB_REPORT(nullptr, SEV_FATAL, kInternalError);
    }
    ~LockedEdit()
    {
        // The unlock is skipped when the operation lost the edit, as the id may by then belong to
        // a different block. An unlock that fails on a block still held is an internal error.
        if (cb_ != nullptr && still_there(id_, cb_) && zebvi_tc_unlock_txcb(id_) == FALSE)
            ZEB_REPORT(nullptr, SEV_FATAL, kInternalError);
    }
    LockedEdit(const LockedEdit&) = delete;
    LockedEdit& operator=(const LockedEdit&) = delete;

    explicit operator bool() const { return cb_ != nullptr; }
    txcb& operator*() const { return *cb_; }
    // Looks at the slot again on every call, unlike the bool test, which only says that the lock
    // succeeded at the start. Use it after anything that may have called the application.
    bool alive() const { return cb_ != nullptr && still_there(id_, cb_); }

private:
    unsigned long id_;
    txcb* cb_;
};

// Runs a reading or setting operation on the locked edit; failure when it does not lock.
template <typename Result, typename Op>
Result on_edit(unsigned long id, Result failure, Op op)
{
    RestoredContext restored;
    LockedEdit edit(id);
    if (!edit)
        return failure;
    return op(*edit);
}

// The form for operations without a result. If the edit does not lock, the operation is skipped
// and the caller learns nothing of it.
template <typename Op>
void on_edit(unsigned long id, Op op)
{
    RestoredContext restored;
    LockedEdit edit(id);
    if (edit)
        op(*edit);
}

// Runs an operation that changes the text with the caret hidden; the caret comes back without
// scrolling, unless the edit went meanwhile.
template <typename Result, typename Op>
Result changing_edit(unsigned long id, Result failure, Op op)
{
    RestoredContext restored;
    LockedEdit edit(id);
    if (!edit)
        return failure;
    // The caret is taken away while the block still describes the place where it was drawn;
    // afterwards the text under it may have moved.
    zebvi_tv_hide_caret(*edit);
    // The result is held so that the caret can return before the function does. The block may be
    // gone by now, hence the alive test before it is touched again.
    const Result result = op(*edit);
    if (edit.alive())
        zebvi_tv_show_caret(*edit, false);
    return result;
}

// The edit whose slot the id names, for a look without a lock; null for a free slot.
const txcb* peek(unsigned long id)
{
    // A slot counts as taken once it has a window. Its block may still be null, so that result
    // needs the same test as a free slot. Nothing keeps the pointer valid, so it must be used at
    // once.
    const TxSlot* s = slot(id);
    return s != nullptr && s->window != nullptr ? s->block : nullptr;
}

std::uint16_t last_line(const txcb& cb, std::uint16_t par)
{
    // A paragraph with no lines gives 0, because subtracting one would wrap to 65535.
    const std::uint16_t lines = par_lines(cb, par);
    return lines == 0 ? 0 : static_cast<std::uint16_t>(lines - 1);
}

// A selection end moved into the text: a paragraph or line beyond the last becomes the end of
// the last, and the character stops at its line's end.
TextPos clamped_end(const txcb& cb, std::uint16_t par, std::uint16_t line, std::uint64_t ch)
{
    // The subtraction needs at least one paragraph, which the caller ensures. Paragraph 9 of a
    // text with 3 becomes paragraph 2, and the line is set past the end so that the next test
    // resolves it to the last line.
    if (par >= cb.par_count) {
        par = static_cast<std::uint16_t>(cb.par_count - 1);
        line = kAfterLast;
        ch = kEnd;
    }
    if (line >= par_lines(cb, par)) {
        line = last_line(cb, par);
        ch = kEnd;
    }
    TextPos pos{par, line, 0, 0};
    // A negative length is raised to 0 before the cast, as it would otherwise become a huge
    // unsigned limit and let any character position through.
    pos.character = std::min<std::uint64_t>(
        ch, static_cast<std::uint64_t>(std::max(0L, zebvi_tm_get_line_nchars(cb, par, line))));
    // Runs last, on a paragraph, line and character that are already inside the text.
    zebvi_tm_set_cpos(cb, pos);
    return pos;
}

// The start of the line before the position's, or the position on the text's first line.
TextPos line_above(const txcb& cb, const TextPos& pos)
{
    TextPos above{pos.par, pos.line, 0, 0};
    if (pos.line > 0)
        --above.line;
    else if (pos.par > 0)
        above = TextPos{static_cast<std::uint16_t>(pos.par - 1),
                        last_line(cb, static_cast<std::uint16_t>(pos.par - 1)), 0, 0};
    else
        return pos;
    return above;
}

void show_position(txcb& cb, const TextPos& pos)
{
    // An edit without a text view has nothing to scroll, so the request is dropped.
    if (cb.text_view != nullptr)
        cb.text_view->show_position(cb, pos);
}

// Clamps instead of wrapping: -3 is stored as 0 and 70000 as 65535.
std::uint16_t stored_margin(int margin)
{
    return static_cast<std::uint16_t>(std::clamp(margin, 0, 0xFFFF));
}

// Each output is optional, and a value too large for 16 bits is given as 65535 instead of its low
// half.
void set_out(std::uint16_t* out, std::uint64_t value)
{
    if (out != nullptr)
        *out = static_cast<std::uint16_t>(std::min<std::uint64_t>(value, 0xFFFF));
}

}  // namespace

// The exports keep C linkage in the namespace; zeb/txid.h declares them.
extern "C" {

// Runs through changing_edit, as do the other operations that alter paragraphs, so the caret stays
// hidden while the model works. FALSE stands for an edit that did not lock as well as for a
// refusal by the model.
ZEB_API BOOLEAN zebvo_tx_add_par(unsigned long id, std::uint16_t par, const char* text)
{
    return changing_edit(id, BOOLEAN{FALSE},
                         [&](txcb& cb) { return zebvi_tm_add_par(cb, par, text); });
}

ZEB_API BOOLEAN zebvo_tx_append(unsigned long id, std::uint16_t par, const char* text)
{
    return changing_edit(id, BOOLEAN{FALSE},
                         [&](txcb& cb) { return zebvi_tm_append(cb, par, text); });
}

ZEB_API BOOLEAN zebvo_tx_clear(unsigned long id)
{
    return changing_edit(id, BOOLEAN{FALSE}, [](txcb& cb) { return zebvi_tm_clear(cb); });
}

ZEB_API BOOLEAN zebvo_tx_rem_par(unsigned long id, std::uint16_t par)
{
    return changing_edit(id, BOOLEAN{FALSE}, [&](txcb& cb) { return zebvi_tm_del_par(cb, par); });
}

ZEB_API BOOLEAN zebvo_tx_set_par(unsigned long id, std::uint16_t par, const char* text)
{
    return changing_edit(id, BOOLEAN{FALSE},
                         [&](txcb& cb) { return zebvi_tm_chg_par(cb, par, text); });
}

ZEB_API char* zebvo_tx_get_line(unsigned long id, std::uint16_t par, int mode, std::uint16_t line,
                                long* length)
{
    // Reading leaves the display alone, so the caret is not hidden. Null is also the result when
    // the edit does not lock.
    return on_edit(id, static_cast<char*>(nullptr),
                   [&](txcb& cb) { return zebvi_tm_get_line(cb, par, mode, line, length); });
}

ZEB_API long zebvo_tx_get_num_chars(unsigned long id, std::uint16_t par, std::uint16_t line)
{
    return on_edit(id, 0L, [&](txcb& cb) { return zebvi_tm_get_line_nchars(cb, par, line); });
}

ZEB_API std::uint16_t zebvo_tx_get_num_lines(unsigned long id)
{
    return on_edit(id, std::uint16_t{0}, [](txcb& cb) { return handed_out_lines(cb.line_total); });
}

ZEB_API std::uint16_t zebvo_tx_get_num_par_lines(unsigned long id, std::uint16_t par)
{
    return on_edit(id, std::uint16_t{0},
                   [&](txcb& cb) { return zebvi_tm_get_par_nlines(cb, par); });
}

ZEB_API std::uint16_t zebvo_tx_get_num_pars(unsigned long id)
{
    return on_edit(id, std::uint16_t{0}, [](txcb& cb) { return cb.par_count; });
}

ZEB_API unsigned long zebvo_tx_create(WINDOW win, const RECT* rect, std::uint16_t attributes,
                                      FONT font, int margin, std::uint16_t limit)
{
    RestoredContext restored;
    if (rect == nullptr)
        return zebvi_tc_create(win, nullptr, attributes, font, margin, limit, 0, 0);
    // Creation gets the address of a local copy, so the caller's rectangle is not read again once
    // the work has begun. The two zeros are the control id and the application data.
    const RECT place = *rect;
    return zebvi_tc_create(win, &place, attributes, font, margin, limit, 0, 0);
}

ZEB_API unsigned long zebvo_tx_create_def(win_def* def, WINDOW win, void* app_data)
{
    RestoredContext restored;
    ZEB_REQUIRE(def != nullptr, 0x01740001, 0);
    // Converted in place on a copy, which leaves the caller's definition in its own units.
    RECT place = def->rect;
    zebk_rect_to_pixels(&place, def->units);
    const unsigned long id = zebvi_tc_create(
        win, &place, static_cast<std::uint16_t>(def->u.tx.attributes), def->u.tx.font,
        def->u.tx.margin, static_cast<std::uint16_t>(def->u.tx.limit), def->u.tx.id,
        reinterpret_cast<long>(app_data));
    // The paragraph's result is not looked at: the edit exists, and its id is returned even when
    // the title could not be added.
    if (id != 0 && def->title != nullptr && def->title[0] != '\0')
        zebvo_tx_add_par(id, kAfterLast, def->title);
    return id;
}

ZEB_API BOOLEAN zebvo_tx_destroy(unsigned long id)
{
    RestoredContext restored;
    {
        // The inner block ends the lock before the edit is destroyed. The scroll callback is
        // cleared under the lock, so that destruction cannot call the application through it.
        LockedEdit edit(id);
        if (!edit)
            return FALSE;
        (*edit).scroll_callback = nullptr;
    }
    return zebvi_tc_destroy(id);
}

ZEB_API BOOLEAN zebvo_tx_is_valid(unsigned long id)
{
    RestoredContext restored;
    // Asks the controller without a LockedEdit, so testing a stale id does not raise that class's
    // report. Id 0 is refused before the call.
    return id != 0 && zebvi_tc_is_valid(id) != FALSE ? TRUE : FALSE;
}

ZEB_API unsigned long zebvo_tx_get_active()
{
    const WINDOW focus = zebk_scr_get_focus_vobj();
    // With no window in focus the controller is not asked, and the answer is 0.
    return focus != nullptr ? zebvi_tc_get_active(focus) : 0;
}

ZEB_API void zebvo_tx_set_active(unsigned long id)
{
    RestoredContext restored;
    zebvi_tc_set_active(id);
}

ZEB_API unsigned long zebvo_tx_get_next_tx(unsigned long id, WINDOW win)
{
    RestoredContext restored;
    // Ids start at 1 and include slot_count itself. After id 2 with 5 slots, ids 3, 4 and 5 are
    // tried; slots without a window or a block are passed over. Starting from 0 covers them all.
    for (unsigned long next = id + 1; next <= slot_count(); ++next) {
        const TxSlot* s = slot(next);
        if (s != nullptr && s->window != nullptr && s->block != nullptr &&
            (win == nullptr || s->window == win))
            return next;
    }
    return 0;
}

ZEB_API unsigned long zebvo_tx_get_tx(WINDOW win, long control_id)
{
    RestoredContext restored;
    ZEB_REQUIRE(win != nullptr, 0x01220002, 0);
    for (unsigned long id = 1; id <= slot_count(); ++id) {
        // A non-null result also proves that the slot exists, which the dereference in the next
        // test depends on. If several edits of the window share a control id, the lowest small id
        // wins.
        const txcb* cb = peek(id);
        if (cb != nullptr && slot(id)->window == win && cb->control_id == control_id)
            return id;
    }
    return 0;
}

ZEB_API WINDOW zebvo_tx_get_win(unsigned long id)
{
    return on_edit(id, WINDOW{nullptr}, [](txcb& cb) { return cb.window; });
}

ZEB_API BOOLEAN zebvo_tx_process_event(WINDOW win, EVENT* event)
{
    RestoredContext restored;
    return zebvi_tc_process_event(win, event);
}

ZEB_API void zebvo_tx_set_sel(unsigned long id, std::uint16_t par1, std::uint16_t line1,
                              std::uint16_t char1, std::uint16_t par2, std::uint16_t line2,
                              std::uint16_t char2)
{
    on_edit(id, [&](txcb& cb) {
        // clamped_end subtracts one from the paragraph count, so an empty text has to be turned
        // away here.
        if (cb.par_count == 0)
            return;
        const TextPos a = clamped_end(cb, par1, line1, char1);
        const TextPos c = clamped_end(cb, par2, line2, char2);
        // The caret goes before its position changes, so that it is removed from the place where
        // it was drawn.
        zebvi_tv_hide_caret(cb);
        cb.anchor = a;
        cb.caret = c;
        zebvi_tv_set_hilite(cb, true);
        if (c.par != cb.first_par || c.line != cb.first_line)
            show_position(cb, line_above(cb, c));
        else if (lines_from_top(cb, a.par, a.line, zebvi_tm_view_lines(cb)) !=
                 zebvi_tm_view_lines(cb) - 1)
            show_position(cb, a);
        // Passing true lets the view scroll to the caret, unlike changing_edit, which brings it
        // back where it is.
        zebvi_tv_show_caret(cb, true);
    });
}

ZEB_API void zebvo_tx_get_sel(unsigned long id, std::uint16_t* par1, std::uint16_t* line1,
                              std::uint16_t* char1, std::uint16_t* par2, std::uint16_t* line2,
                              std::uint16_t* char2)
{
    on_edit(id, [&](txcb& cb) {
        // Both ends are brought inside the present text, as it may have changed since they were
        // set.
        TextPos first = clamp_position(cb, cb.anchor);
        TextPos second = clamp_position(cb, cb.caret);
        // A selection made backwards has its caret before its anchor; ordering the local copies
        // makes the first three outputs the start.
        zebvi_tv_fix_order(first, second);
        set_out(par1, first.par);
        set_out(line1, first.line);
        set_out(char1, first.character);
        set_out(par2, second.par);
        set_out(line2, second.line);
        set_out(char2, second.character);
    });
}

ZEB_API void zebvo_tx_get_origin(unsigned long id, std::uint16_t* par, std::uint16_t* line,
                                 std::uint16_t* lines_above, long* origin)
{
    on_edit(id, [&](txcb& cb) {
        set_out(par, cb.first_par);
        set_out(line, cb.first_line);
        // The outputs are filled independently, so a caller may pass null for those it does not
        // want. The horizontal origin is a long and is given unclamped.
        if (lines_above != nullptr)
            *lines_above = handed_out_lines(top_line_number(cb));
        if (origin != nullptr)
            *origin = cb.h_origin;
    });
}

ZEB_API void zebvo_tx_scroll_hor(unsigned long id, long pixels)
{
    on_edit(id, [&](txcb& cb) { zebvi_tv_scroll(cb, pixels, 0); });
}

ZEB_API void zebvo_tx_scroll_vert(unsigned long id, long lines)
{
    // The view scrolls in pixels, so 3 lines of height 16 become 48; a negative count scrolls the
    // other way.
    on_edit(id, [&](txcb& cb) { zebvi_tv_scroll(cb, 0, lines * cb.line_height); });
}

ZEB_API void zebvo_tx_set_scroll_callback(unsigned long id, TX_SCROLL_CALLBACK callback)
{
    on_edit(id, [&](txcb& cb) { cb.scroll_callback = callback; });
}

ZEB_API BOOLEAN zebvo_tx_is_scroll_update()
{
    return is_scroll_update() ? TRUE : FALSE;
}

ZEB_API void zebvo_tx_suspend(unsigned long id)
{
    on_edit(id, [](txcb& cb) { zebvi_tm_suspend(cb); });
}

ZEB_API void zebvo_tx_resume(unsigned long id)
{
    on_edit(id, [](txcb& cb) { zebvi_tm_resume(cb); });
}

ZEB_API void zebvo_tx_reset(unsigned long id)
{
    on_edit(id, [](txcb& cb) { zebvi_tm_reset(cb, true); });
}

ZEB_API std::uint16_t zebvo_tx_get_attr(unsigned long id)
{
    return on_edit(id, std::uint16_t{0}, [](txcb& cb) { return cb.attributes; });
}

ZEB_API void zebvo_tx_set_attr(unsigned long id, std::uint16_t attributes)
{
    on_edit(id, [&](txcb& cb) {
        // The exclusive or leaves just the bits that differ, so setting the same attributes again
        // does no work beyond the store.
        const auto changed = static_cast<std::uint16_t>(cb.attributes ^ attributes);
        // Stored first, because the steps below work from the control block and must find the new
        // bits.
        cb.attributes = attributes;
        // The outer rectangle stays the same, but moving the edit onto it makes the controller
        // place the inside again with or without a border. This precedes the layout, which depends
        // on that space.
        if ((changed & TXATTR_BORDER) != 0)
            zebvi_tc_move(cb, cb.outer);
        // A relayout bit takes precedence: the menu is refreshed directly only when none of those
        // bits changed.
        if ((changed & kRelayoutAttributes) != 0)
            zebvi_tm_reset(cb, true);
        else if ((changed & kMenuAttributes) != 0)
            zebvi_tc_set_edit_menu(cb.window, &cb, true);
    });
}

ZEB_API std::int32_t zebvo_tx_get_cid(unsigned long id)
{
    // Tested before locking, so an id that is 0 or no longer valid gives 0 without LockedEdit's
    // report.
    if (id == 0 || zebvi_tc_is_valid(id) == FALSE)
        return 0;
    return on_edit(id, std::int32_t{0}, [](txcb& cb) { return cb.control_id; });
}

ZEB_API long zebvo_tx_get_data(unsigned long id)
{
    return on_edit(id, 0L, [](txcb& cb) { return cb.app_data; });
}

ZEB_API void zebvo_tx_set_data(unsigned long id, long data)
{
    on_edit(id, [&](txcb& cb) { cb.app_data = data; });
}

ZEB_API std::uint16_t zebvo_tx_get_limit(unsigned long id)
{
    return on_edit(id, std::uint16_t{0}, [](txcb& cb) { return cb.char_limit; });
}

ZEB_API void zebvo_tx_set_limit(unsigned long id, std::uint16_t limit)
{
    on_edit(id, [&](txcb& cb) { cb.char_limit = limit; });
}

ZEB_API std::uint16_t zebvo_tx_get_margin(unsigned long id)
{
    return on_edit(id, std::uint16_t{0}, [](txcb& cb) { return cb.wrap_margin; });
}

ZEB_API void zebvo_tx_set_margin(unsigned long id, int margin)
{
    on_edit(id, [&](txcb& cb) {
        cb.wrap_margin = stored_margin(margin);
        // The margin affects where lines break, so the text is laid out again at once.
        zebvi_tm_reset(cb, true);
    });
}

ZEB_API long zebvo_tx_get_tabstop(unsigned long id)
{
    return on_edit(id, 0L, [](txcb& cb) { return cb.tab_stop; });
}

ZEB_API void zebvo_tx_set_tabstop(unsigned long id, long tab_stop)
{
    on_edit(id, [&](txcb& cb) {
        cb.tab_stop = tab_stop;
        zebvi_tm_reset(cb, true);
    });
}

ZEB_API FONT zebvo_tx_get_font(unsigned long id)
{
    return on_edit(id, FONT{nullptr}, [](txcb& cb) {
        FONT copy = zebv_font_create();
        // The caller gets a font object of its own. If the edit has none, the newly created font
        // is returned as it is; null means that creation failed or the edit did not lock.
        if (copy != nullptr && cb.font != nullptr)
            zebv_font_copy(copy, cb.font, kFontCopyAll);
        return copy;
    });
}

ZEB_API void zebvo_tx_set_font(unsigned long id, FONT font)
{
    on_edit(id, [&](txcb& cb) {
        // A zero result ends the operation with placement and layout untouched. Otherwise the edit
        // is placed again in its old outer rectangle before the text is laid out within it.
        if (zebvi_tc_set_font(cb, font) == 0)
            return;
        zebvi_tc_move(cb, cb.outer);
        zebvi_tm_reset(cb, true);
    });
}

ZEB_API RECT* zebvo_tx_get_rect(unsigned long id, RECT* rect)
{
    return on_edit(id, static_cast<RECT*>(nullptr), [&](txcb& cb) {
        if (rect != nullptr)
            *rect = cb.outer;
        // A null rect comes back as null, so the caller cannot tell it from an edit that did not
        // lock.
        return rect;
    });
}

ZEB_API RECT* zebvo_tx_get_view(unsigned long id, RECT* rect)
{
    return on_edit(id, static_cast<RECT*>(nullptr), [&](txcb& cb) {
        // The rectangle is relative to the window in the control block; in window mode
        // zebv_tx_get_view shifts it to the parent.
        if (rect != nullptr)
            *rect = cb.view;
        return rect;
    });
}

ZEB_API void zebvo_tx_move(unsigned long id, const RECT* rect)
{
    // A null rect moves the edit onto its present outer rectangle, which places it again without
    // changing its position.
    on_edit(id, [&](txcb& cb) { zebvi_tc_move(cb, rect != nullptr ? *rect : cb.outer); });
}

ZEB_API void zebvo_tx_set_colors(unsigned long id, COLOR text, COLOR frame, COLOR background)
{
    on_edit(id, [&](txcb& cb) {
        cb.text_color = text;
        cb.frame_color = frame;
        cb.background_color = background;
        // Records that these colours were set by a call, along with the three values themselves.
        cb.colors_explicit = 1;
        // A copy is widened by one pixel, so that the frame's surroundings are repainted while the
        // stored rectangle stays exact.
        RECT around = cb.outer;
        zebvi_tc_inflate_rect(around, 1);
        zebk_dwin_invalidate_rect(cb.window, &around);
        // The caret is shown again without scrolling, since new colours do not move the text.
        zebvi_tv_show_caret(cb, false);
    });
}

}  // extern "C"

}  // namespace zeb::tx
