// The notebook's events: the mouse on tabs and arrows, the repeat of a held arrow, keys,
// focus, exposure and destruction.
#include "core/notebook/model.h"
#include "core/window/alive.h"
#include "native/notebook/focus_mark.h"
#include "native/notebook/layout.h"
#include "native/notebook/notebook.h"
#include "zeb/app.h"
#include "zeb/dwin.h"
#include "zeb/win.h"

namespace zeb {

namespace {

using notebook_layout::Layout;

// Turns the notebook's events into pressed looks, scrolling and page changes. zebxi_notebk_eh
// finds the state and passes it to the function for the event: press marks an item, motion follows
// the pointer off it and back, release acts if the pointer is still on it, and repeat scrolls
// while an arrow is held. Arrow keys go through the same press and release as a simulated click.
// The layout is computed anew in each step, and the state is looked up again after calls that can
// run other handlers.
constexpr long kFirstDelay = 700;
constexpr long kRepeatDelay = 200;
constexpr int kReturn = 13;
constexpr int kMarkClick = 14;
constexpr int kRightKeys[] = {303, 379};
constexpr int kLeftKeys[] = {304, 378};

bool is_arrow(short item)
{
    return item == kHitLeftArrow || item == kHitRightArrow;
}

bool laid_out(WINDOW win, const NotebookState& st, Layout& l)
{
    return notebook_layout::lay_out(win, st, l);
}

// An item is a tab index or one of the kHit codes. Nothing hit, or a tab that is not drawn, leaves
// the rectangle empty and repaints nothing.
void invalidate_item(WINDOW win, const Layout& l, short item)
{
    RECT r{};
    if (item >= 0) {
        r = notebook_layout::tab_rect(l, item);
    } else if (is_arrow(item)) {
        // The left arrow starts two arrow sizes from the right edge, the right arrow one.
        const int x = l.width - (item == kHitLeftArrow ? 2 : 1) * notebook_layout::kArrowSize;
        const int y =
            l.bottom ? l.strip_top : l.strip_top + l.strip_height - notebook_layout::kArrowSize;
        r = RECT{static_cast<short>(y), static_cast<short>(x),
                 static_cast<short>(y + notebook_layout::kArrowSize),
                 static_cast<short>(x + notebook_layout::kArrowSize)};
    } else if (item == kHitTornPiece) {
        r = notebook_layout::strip_rect(l);
        r.right = notebook_layout::kTornPiece + 1;
    } else if (item == kHitPartTab && !l.tabs.empty()) {
        r = notebook_layout::tab_rect(l, l.tabs.back().index);
    }
    if (r.right > r.left)
        zebk_dwin_invalidate_rect(win, &r);
}

void invalidate_strip(WINDOW win, const Layout& l)
{
    const RECT r = notebook_layout::strip_rect(l);
    zebk_dwin_invalidate_rect(win, &r);
}

// Also clears kRepeating, so the next timer begins with the first delay again.
void stop_timer(NotebookState& st)
{
    if (st.timer != -1)
        zebk_timer_destroy(st.timer);
    st.timer = -1;
    st.press &= static_cast<unsigned short>(~kRepeating);
}

void start_timer(WINDOW win, NotebookState& st, long delay)
{
    stop_timer(st);
    st.timer = zebk_timer_create(win, delay);
    // A result of 0 is stored as -1, the one value that stop_timer takes for no timer.
    if (st.timer == 0)
        st.timer = -1;
}

// Drops every press bit but the arrow bits, and forgets the pressed item, so a later release finds
// nothing to act on.
void end_press(NotebookState& st)
{
    stop_timer(st);
    st.press &= kArrowBits;
    st.pressed_item = kHitNothing;
}

// Changes the shared flag and invalidates the front tab; nothing is drawn here.
void set_mark(WINDOW win, const Layout& l, const NotebookState& st, bool shown)
{
    focus_mark().shown = shown;
    invalidate_item(win, l, st.front_tab);
}

long tab_count(const NotebookState& st)
{
    return st.head != nullptr ? st.head->tabs->count : 0;
}

// Scrolls by one tab; false at either end.
bool scroll(NotebookState& st, int by)
{
    // With four tabs first_visible runs from 0 to 3, so a step right from 3 gives 4 and is
    // refused. Without tabs the limit is -1 and each step is refused.
    const long next = st.first_visible + by;
    if (next < 0 || next > tab_count(st) - 1)
        return false;
    st.first_visible = static_cast<short>(next);
    return true;
}

void press(WINDOW win, NotebookState& st, POINT where)
{
    Layout l;
    if (!laid_out(win, st, l))
        return;
    const short hit = notebook_layout::hit_test(*record(win), st, l, where);
    st.last_pointer = where;
    // The front tab takes no pressed look; release deals with it and shows the focus mark there.
    if (hit == kHitNothing || hit == st.front_tab)
        return;
    if (focus_mark().shown)
        set_mark(win, l, st, false);
    // The item of an earlier press that never got its release is repainted before it is forgotten.
    invalidate_item(win, l, st.pressed_item);
    st.pressed_item = hit;
    st.press = static_cast<unsigned short>((st.press & kArrowBits) | kPressed);
    invalidate_item(win, l, hit);
    if (is_arrow(hit))
        start_timer(win, st, kFirstDelay);
    // Show the pressed look at once. Only the notebook's own exposure is handled here: a
    // release handled inside this press could destroy the notebook while Xt still holds the
    // press for its widget.
    zebk_dwin_update(win);
}

void motion(WINDOW win, NotebookState& st, POINT where)
{
    // Kept even when no button is down, because E_FOCUS replays this position.
    st.last_pointer = where;
    if ((st.press & kPressed) == 0)
        return;
    Layout l;
    if (!laid_out(win, st, l))
        return;
    const short hit = notebook_layout::hit_test(*record(win), st, l, where);
    const bool left = (st.press & kLeftItem) != 0;
    // kLeftItem remembers the side the pointer was on, so repainting happens only when it crosses
    // the item's edge. An arrow stops scrolling outside and starts over with the long delay on
    // return.
    if (hit != st.pressed_item && !left) {
        st.press |= kLeftItem;
        invalidate_item(win, l, st.pressed_item);
        if (is_arrow(st.pressed_item))
            stop_timer(st);
    } else if (hit == st.pressed_item && left) {
        st.press &= static_cast<unsigned short>(~kLeftItem);
        invalidate_item(win, l, st.pressed_item);
        if (is_arrow(st.pressed_item))
            start_timer(win, st, kFirstDelay);
    }
}

// show_mark is true for a click made by a key and false for the mouse; it decides whether the
// notebook or the new page ends up with the focus.
void release(WINDOW win, NotebookState& st, POINT where, bool show_mark)
{
    Layout l;
    if (!laid_out(win, st, l))
        return;
    stop_timer(st);
    const short hit = notebook_layout::hit_test(*record(win), st, l, where);
    const short item = st.pressed_item;
    // Worked out before end_press, which clears both kPressed and the pressed item. If repeat has
    // already run to the end of the tabs, the press is over and this is false.
    const bool acts = (st.press & kPressed) != 0 && hit == item && item != st.front_tab;
    const short last_drawn = l.tabs.empty() ? -1 : l.tabs.back().index;
    end_press(st);
    invalidate_item(win, l, item);
    // Letting go on the front tab shows the mark, wherever the press began.
    if (hit == st.front_tab && hit >= 0) {
        set_mark(win, l, st, true);
        return;
    }
    if (!acts)
        return;
    short front = -1;
    if (item == kHitLeftArrow || item == kHitTornPiece) {
        scroll(st, -1);
    } else if (item == kHitRightArrow) {
        // A held arrow scrolls once more here when it is let go.
        scroll(st, 1);
    } else if (item == kHitPartTab) {
        // If tabs 0 to 3 are drawn and 3 is cut off, a click on 3 scrolls first_visible from 0 to
        // 1 and brings tab 3 to the front. last_drawn comes from the layout before the scroll.
        scroll(st, 1);
        front = last_drawn;
    } else {
        front = item;
    }
    // The negative items are the ones that scroll, and a scroll moves every tab, so the whole
    // strip is repainted.
    if (item < 0)
        invalidate_strip(win, l);
    if (front < 0)
        return;
    // Must be set before the page changes: bring_to_front gives the new face the focus only while
    // the mark is not shown.
    focus_mark().shown = show_mark;
    front_from_press = true;
    zebv_notebk_set_front_page(win, front, 0);
    // The parent's E_CONTROL handler may have destroyed the notebook.
    NotebookState* now = notebook_state(win);
    // Repaints the new front tab, which bring_to_front left out because front_from_press was set.
    if (now != nullptr && laid_out(win, *now, l))
        invalidate_item(win, l, now->front_tab);
}

void repeat(WINDOW win, NotebookState& st)
{
    // The first tick replaces the long delay by the short one. The bit is set after start_timer,
    // since that calls stop_timer, which clears it.
    if ((st.press & kRepeating) == 0) {
        start_timer(win, st, kRepeatDelay);
        st.press |= kRepeating;
    }
    Layout l;
    if (!laid_out(win, st, l))
        return;
    const bool moved = scroll(st, st.pressed_item == kHitRightArrow ? 1 : -1);
    invalidate_strip(win, l);
    // Ends as soon as the limit is reached, not one tick later: with four tabs the right arrow
    // stops once first_visible is 3.
    const bool at_end =
        !moved || (st.pressed_item == kHitRightArrow ? st.first_visible >= tab_count(st) - 1
                                                     : st.first_visible == 0);
    if (at_end)
        end_press(st);
}

// Presses and releases at a point of the strip, as a click there would.
void click_at(WINDOW win, NotebookState& st, int x)
{
    const POINT at{static_cast<short>(st.strip_top + 5), static_cast<short>(x)};
    press(win, st, at);
    // press repaints at its end, so the state is fetched again before the release.
    if (NotebookState* now = notebook_state(win); now != nullptr)
        release(win, *now, at, true);
}

bool one_of(int ch, const int (&keys)[2])
{
    return ch == keys[0] || ch == keys[1];
}

void key(WINDOW win, NotebookState& st, int ch)
{
    Layout l;
    if (!laid_out(win, st, l))
        return;
    // Stays null when the front tab is scrolled out of view, and then the arrow keys do nothing.
    const notebook_layout::TabBox* front = nullptr;
    for (const auto& box : l.tabs) {
        if (box.index == st.front_tab)
            front = &box;
    }
    // Both lie 5 inside the front tab's edges, so 10 further out lands 5 beyond. A front tab at x
    // 0 with width 80 gives right 75 and a click at 85, inside the next tab, which starts at 79.
    const int left = front != nullptr ? front->x + 5 : 0;
    const int right = front != nullptr ? front->x + front->width - 5 : 0;
    if (ch == kReturn) {
        const WINDOW face = zebv_notebk_get_front_page(win, nullptr, nullptr);
        if (face != nullptr && is_live_window(face))
            zebk_scr_set_focus_vobj(face);
    } else if (one_of(ch, kRightKeys)) {
        if (front != nullptr && st.front_tab < tab_count(st) - 1)
            click_at(win, st, right + 10);
    } else if (one_of(ch, kLeftKeys)) {
        if (front != nullptr && st.front_tab > 0)
            click_at(win, st, left - 10);
    } else if (ch == kMarkClick && front != nullptr) {
        set_mark(win, l, st, true);
        click_at(win, st, left + 10);
    }
}

// The timer goes first, so that no tick outlives the state. The state stays attached while the
// model is destroyed, and is detached before it is freed, so notebook_state never hands out freed
// memory.
void destroy(WINDOW win, NotebookState* st)
{
    stop_timer(*st);
    if (st->head != nullptr)
        zebv_notebk_destroy(win);
    st = notebook_state(win);
    if (st == nullptr)
        return;
    record(win)->type_area = nullptr;
    zebv_mem_free(st);
}

void update(WINDOW win, NotebookState& st, const RECT& area)
{
    front_from_press = false;
    const WindowRecord& w = *record(win);
    // Only an update of the whole client area checks the front face against the layout, and the
    // face is moved only if its rectangle differs.
    if (area.top <= 0 && area.left <= 0 && area.bottom >= w.client_height &&
        area.right >= w.client_width) {
        Layout l;
        const WINDOW face = zebv_notebk_get_front_page(win, nullptr, nullptr);
        if (face != nullptr && is_live_window(face) && laid_out(win, st, l)) {
            const RECT wanted = notebook_layout::face_rect(l);
            RECT outer{};
            zebk_vobj_get_outer_rect(face, &outer);
            if (outer.top != wanted.top || outer.left != wanted.left ||
                outer.bottom != wanted.bottom || outer.right != wanted.right)
                zebk_vobj_move(face, &wanted);
        }
    }
    // Moving the face may have run handlers that destroyed the notebook.
    if (notebook_state(win) != nullptr)
        paint_notebook(win);
}

}  // namespace

long zebxi_notebk_eh(WINDOW win, EVENT* event)
{
    // Handled before the state is looked up, because creation attaches the state only after this
    // event.
    if (event->type == E_CREATE) {
        if (record(win)->control_font != nullptr)
            zebk_dwin_set_font(win, record(win)->control_font);
        return 0;
    }
    NotebookState* st = notebook_state(win);
    if (st == nullptr || event->type > E_TIMER)
        return 0;
    switch (event->type) {
        case E_DESTROY:
            destroy(win, st);
            break;
        case E_UPDATE:
            update(win, *st, event->v.update.rect);
            break;
        // Counts as a press too, after the notebook has taken the focus.
        case E_MOUSE_DBL:
            zebk_scr_set_focus_vobj(win);
            if ((st = notebook_state(win)) != nullptr)
                press(win, *st, event->v.mouse.where);
            break;
        case E_MOUSE_DOWN:
            press(win, *st, event->v.mouse.where);
            break;
        case E_MOUSE_MOVE:
            motion(win, *st, event->v.mouse.where);
            break;
        case E_MOUSE_UP:
            release(win, *st, event->v.mouse.where, false);
            break;
        case E_TIMER:
            // A tick still queued from a stopped timer carries another id and is dropped.
            if (event->v.timer.id == st->timer)
                repeat(win, *st);
            break;
        case E_CHAR:
            key(win, *st, event->v.chr.ch);
            break;
        case E_FOCUS: {
            if (event->v.focus.active == FALSE && focus_mark().shown) {
                Layout l;
                if (laid_out(win, *st, l))
                    set_mark(win, l, *st, false);
            }
            // The pending events may include a release or the notebook's destruction, so the state
            // is fetched again. The last pointer position is then replayed to bring the pressed
            // look up to date.
            zebk_app_process_pending_events();
            if ((st = notebook_state(win)) != nullptr)
                motion(win, *st, st->last_pointer);
            break;
        }
        default:
            break;
    }
    return 0;
}

}  // namespace zeb
