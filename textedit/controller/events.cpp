// The events a window passes to its text edits: focus, repaints, the mouse, keys and the Edit
// commands.
#include "core/window/alive.h"
#include "textedit/controller/control_list.h"
#include "textedit/model/clipboard.h"
#include "textedit/model/keys.h"
#include "textedit/model/typing.h"
#include "textedit/model/words.h"
#include "textedit/view/caret.h"
#include "textedit/view/draw_context.h"
#include "textedit/view/edit_view.h"
#include "textedit/view/geometry.h"
#include "textedit/view/painting.h"
#include "textedit/view/scrolling.h"
#include "zeb/win.h"

namespace zeb::tx {
namespace {

// Routes each window event to the edit it concerns and says whether an edit consumed it. Repaints
// go to the edits near the damaged area, presses to the edit under the point, and focus changes
// and keys to the window's active edit. A press stores the edit's id in the shared tracking state;
// moves and the release find the edit through that id rather than through the point. Handlers lock
// the edit with a scope object and, after calls that may run application code, check that it still
// exists before touching it again.
constexpr short kCutTag = 32042;
constexpr short kCopyTag = 32043;
constexpr short kPasteTag = 32044;
// The four tags run without a gap from Cut to Clear, and on_command relies on that when it rejects
// other tags with one range test.
constexpr short kClearTag = 32045;

// The top and left edges belong to the rectangle, the bottom and right ones do not: with left 10
// and right 20, h from 10 to 19 is inside.
bool contains(const RECT& r, POINT p)
{
    return p.v >= r.top && p.v < r.bottom && p.h >= r.left && p.h < r.right;
}

// Strict comparisons mean that rectangles sharing only an edge do not meet, and neither does one
// of them when it is empty and lies on the other's border.
bool meets(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Locks the edit for the length of a scope; the unlock is left out when the edit went
// meanwhile, since its slot then holds no lock of ours.
class Held {
public:
    explicit Held(unsigned long id) : id_(id), cb_(zebvi_tc_lock_txcb(id)) {}
    ~Held()
    {
        // A call made during the scope may have destroyed the edit or reused its slot; unlocking
        // by id alone would then hit a free slot or another edit's lock.
        if (cb_ != nullptr && still_held(id_, cb_))
            zebvi_tc_unlock_txcb(id_);
    }
    // A copy would end the same lock twice.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    // Null when the slot is free, so callers test it before use. It can dangle after a call into
    // the application, which is what alive() is for.
    txcb* get() const { return cb_; }
    // Whether the edit is still there after a call into the application.
    bool alive() const { return cb_ != nullptr && still_held(id_, cb_); }

private:
    unsigned long id_;
    txcb* cb_;
};

// Uses TXSTATE_HIDDEN_SEL to remember that the focus loss was already drawn, so a second loss in a
// row changes nothing. A window without an active edit is left alone.
void on_focus(WINDOW win, bool gaining)
{
    const unsigned long id = zebvi_tc_get_active(win);
    if (id == 0)
        return;
    const Held held(id);
    txcb* cb = held.get();
    if (cb == nullptr)
        return;
    if (gaining) {
        set_active_edit(cb);
        // The highlight is drawn again only if a loss of focus hid it. The flag is cleared first,
        // so the drawing sees the selection as visible.
        if ((cb->state & TXSTATE_HIDDEN_SEL) != 0) {
            cb->state &= static_cast<std::uint16_t>(~TXSTATE_HIDDEN_SEL);
            zebvi_tv_set_hilite(*cb, true);
        }
        zebvi_tv_show_caret(*cb, false);
        zebvi_tc_set_edit_menu(win, cb, true);
    } else if ((cb->state & TXSTATE_HIDDEN_SEL) == 0) {
        zebvi_tv_hide_caret(*cb);
        zebvi_tv_set_hilite(*cb, false);
        cb->state |= TXSTATE_HIDDEN_SEL;
        // Another edit may have taken over as the active one already; only this edit's own claim
        // is withdrawn.
        if (is_active_edit(*cb))
            set_active_edit(nullptr);
    }
}

void on_update(WINDOW win, const RECT& area)
{
    // The count is read afresh on each pass, and the slot is fetched again by id, so no slot
    // pointer outlives the painting of an earlier edit.
    for (unsigned long id = 1; id <= slot_count(); ++id) {
        const TxSlot* s = &slot_of(id);
        if (s->window != win || s->block == nullptr)
            continue;
        // Works on a copy, widened by one on every side, so that damage just outside the outer
        // rectangle counts too. An edit ending at 100 is repainted for an area starting there,
        // which meets() alone would reject.
        RECT around = s->outer;
        zebvi_tc_inflate_rect(around, 1);
        if (!meets(around, area))
            continue;
        const Held held(id);
        if (held.get() != nullptr)
            paint_exposed(*held.get());
    }
}

// The edit of the window with the lowest id under the point; 0 when none is.
unsigned long edit_at(WINDOW win, POINT point)
{
    for (unsigned long id = 1; id <= slot_count(); ++id) {
        const TxSlot* s = &slot_of(id);
        if (s->window == win && s->block != nullptr && contains(s->outer, point))
            return id;
    }
    return 0;
}

// Makes the edit under the point active, then starts tracking and sets the selection: shift
// extends it, a double click takes a word, a plain press starts an empty one. A press outside
// every edit ends tracking and is left to the window.
BOOLEAN on_press(WINDOW win, const EVENT& event)
{
    const unsigned long id = edit_at(win, event.v.mouse.where);
    if (id == 0) {
        end_tracking();
        return FALSE;
    }
    // A press while another drag goes on ends that drag first.
    if (controller().tracking_id != 0 && controller().tracking_id != id)
        end_tracking();
    mark_txcb_active(win, id, true);
    const Held held(id);
    txcb* cb = held.get();
    if (cb == nullptr)
        return TRUE;
    // Both bits must be set to refuse selecting. A read-only edit that allows copying can still be
    // selected from, and so can an editable one that forbids copying.
    constexpr std::uint16_t kNoSelecting = TXATTR_READ_ONLY | TXATTR_NO_COPY;
    if ((cb->attributes & kNoSelecting) == kNoSelecting)
        return TRUE;
    ControllerGlobals& g = controller();
    g.tracking_id = id;
    zebvi_tv_pixel_to_pos(*cb, event.v.mouse.where, g.tracking_pos);
    const TextPos pos = g.tracking_pos;
    cb->state &= static_cast<std::uint16_t>(~TXSTATE_HIDDEN_SEL);
    const bool twice = event.type == E_MOUSE_DBL;
    // on_drag reads this flag to extend by whole words until on_release or end_tracking clears it.
    if (twice)
        cb->state |= TXSTATE_WORD_DRAG;
    if (event.v.mouse.shift != FALSE) {
        if (twice)
            zebvi_tm_extend_by_word(*cb, pos, true);
        else
            zebvi_tc_extend_selection(*cb, pos, true);
    } else if (twice) {
        zebvi_tm_select_word(*cb, pos);
    } else {
        // Anchor and caret at the same position make an empty selection; on_drag then moves only
        // the caret away from the anchor.
        cb->anchor = pos;
        cb->caret = pos;
        zebvi_tv_set_hilite(*cb, true);
    }
    // With the pointer trapped, moves and the release keep coming to this window even when the
    // pointer leaves it. The caret stays hidden until on_release shows it.
    zebk_win_trap_pointer(cb->window);
    zebvi_tv_hide_caret(*cb);
    return TRUE;
}

// Takes no window, since the tracked id alone decides which edit the drag belongs to. The event is
// changed in place when scrolling shifts the point.
BOOLEAN on_drag(EVENT& event)
{
    ControllerGlobals& g = controller();
    if (g.tracking_id == 0)
        return FALSE;
    const Held held(g.tracking_id);
    txcb* cb = held.get();
    // The tracked edit went during the drag, so tracking is dropped here; otherwise the pointer
    // would stay trapped.
    if (cb == nullptr) {
        end_tracking();
        return TRUE;
    }
    long x = event.v.mouse.where.h;
    long y = event.v.mouse.where.v;
    const long x0 = x;
    const long y0 = y;
    zebvi_tv_auto_scroll_rect(*cb, x, y, 0, 0);
    // Applies only the change that auto-scrolling made to the coordinates. If x goes in as 500 and
    // comes back as 480, h drops by 20; without scrolling it stays as it was.
    event.v.mouse.where.h = static_cast<short>(event.v.mouse.where.h + (x - x0));
    event.v.mouse.where.v = static_cast<short>(event.v.mouse.where.v + (y - y0));
    zebvi_tv_pixel_to_pos(*cb, event.v.mouse.where, g.tracking_pos);
    if ((cb->state & TXSTATE_WORD_DRAG) != 0)
        zebvi_tm_extend_by_word(*cb, g.tracking_pos, false);
    else
        zebvi_tc_extend_selection(*cb, g.tracking_pos, false);
    return TRUE;
}

BOOLEAN on_release()
{
    ControllerGlobals& g = controller();
    if (g.tracking_id == 0)
        return FALSE;
    {
        // The inner scope ends the lock, and with it any held-back scroll callback, before the
        // tracking id is cleared and the pointer released.
        const Held held(g.tracking_id);
        if (txcb* cb = held.get(); cb != nullptr) {
            zebvi_tv_show_caret(*cb, true);
            cb->state &= static_cast<std::uint16_t>(~TXSTATE_WORD_DRAG);
        }
    }
    g.tracking_id = 0;
    zebk_win_release_pointer();
    return TRUE;
}

BOOLEAN on_char(WINDOW win, const EVENT& event)
{
    const unsigned long id = zebvi_tc_get_active(win);
    if (id == 0)
        return FALSE;
    const Held held(id);
    txcb* cb = held.get();
    if (cb == nullptr)
        return FALSE;
    zebvi_tv_hide_caret(*cb);
    zebvi_tm_char(*cb, event.v.chr.ch, event.v.chr.shift != FALSE,
                  event.v.chr.virtual_key != FALSE);
    // Typing can notify the parent, which may destroy the edit, so the caret is shown only if the
    // edit survived. The key counts as consumed either way.
    if (held.alive())
        zebvi_tv_show_caret(*cb, true);
    return TRUE;
}

// The window a focused object stands for: a control's parent; a text edit window itself.
WINDOW focus_window()
{
    const WINDOW focus = zebk_scr_get_focus_vobj();
    if (!is_live_window(focus))
        return nullptr;
    const WindowRecord& w = *record(focus);
    const int type = effective_type(w);
    const bool control = type >= WC_PUSHBUTTON && type <= WC_ICON && type != WC_TEXTEDIT;
    return control ? w.head.parent : focus;
}

bool inside(WINDOW win, WINDOW ancestor)
{
    // The walk starts at the window itself, so a window counts as inside itself. It ends at the
    // first parent that is null or no longer live.
    for (WINDOW w = win; is_live_window(w); w = record(w)->head.parent) {
        if (w == ancestor)
            return true;
    }
    return false;
}

// Acts on the window that has the focus, provided it lies within the one that got the command. An
// edit whose selection is hidden for lack of focus is passed over, and FALSE lets the command
// travel on.
BOOLEAN on_command(WINDOW win, short tag)
{
    if (tag < kCutTag || tag > kClearTag)
        return FALSE;
    const WINDOW focus = focus_window();
    if (focus == nullptr || !inside(focus, win))
        return FALSE;
    unsigned long target = 0;
    for (unsigned long id = 1; id <= slot_count() && target == 0; ++id) {
        const TxSlot* s = &slot_of(id);
        if (s->window == focus && s->block != nullptr && (s->flags & kSlotActive) != 0 &&
            (s->block->state & TXSTATE_HIDDEN_SEL) == 0)
            target = id;
    }
    if (target == 0)
        return FALSE;
    const Held held(target);
    txcb* cb = held.get();
    if (cb == nullptr)
        return FALSE;
    zebvi_tv_force_update(*cb);
    zebvi_tv_hide_caret(*cb);
    switch (tag) {
        case kCutTag:
            zebvi_tm_cut(*cb);
            break;
        case kCopyTag:
            zebvi_tm_copy(*cb);
            break;
        case kPasteTag:
            zebvi_tm_paste(*cb);
            break;
        default:
            // Clear is run as a press of the Delete key, so it follows the same path as typing.
            zebvi_tm_char(*cb, VKEY_DELETE, false, true);
            break;
    }
    if (held.alive())
        zebvi_tv_show_caret(*cb, true);
    return TRUE;
}

}  // namespace

void end_tracking()
{
    ControllerGlobals& g = controller();
    const unsigned long id = g.tracking_id;
    if (id == 0)
        return;
    // Cleared before the pointer is released, so a nested call finds nothing to end. The slot is
    // then looked up by the saved id, since the edit may be gone already.
    g.tracking_id = 0;
    if (const TxSlot* s = slot_at(id); s != nullptr && s->block != nullptr)
        s->block->state &= static_cast<std::uint16_t>(~TXSTATE_WORD_DRAG);
    zebk_win_release_pointer();
}

BOOLEAN zebvi_tc_process_event(WINDOW win, EVENT* event)
{
    // Spares windows the whole dispatch while no edit has ever been given a slot.
    if (event == nullptr || slot_count() == 0)
        return FALSE;
    switch (event->type) {
        case E_DESTROY:
            destroy_window_edits(win);
            return FALSE;
        case E_FOCUS:
            on_focus(win, event->v.focus.active != FALSE);
            return FALSE;
        case E_UPDATE:
            on_update(win, event->v.update.rect);
            return FALSE;
        case E_MOUSE_DOWN:
        case E_MOUSE_DBL:
            return on_press(win, *event);
        case E_MOUSE_MOVE:
            return on_drag(*event);
        case E_MOUSE_UP:
            return on_release();
        case E_CHAR:
            return on_char(win, *event);
        case E_COMMAND:
            return on_command(win, event->v.cmd.tag);
        default:
            return FALSE;
    }
}

}  // namespace zeb::tx
