// Making a notebook, and bringing its pages to the front.
#include "core/notebook/model.h"
#include "core/window/alive.h"
#include "native/notebook/focus_mark.h"
#include "native/notebook/layout.h"
#include "native/notebook/notebook.h"
#include "zeb/color.h"
#include "zeb/dwin.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace zeb {

namespace {

// Creates the notebook's window with its state, and changes which page is in front. The state
// hangs on the window record's type_area, and notebook_state is the way to it. Bringing a page
// forward sends E_CONTROL to the parent first, then places and shows the new face, hides the old
// one and records the new front. Handlers run in between may destroy the window, so the state is
// looked up again after them.
constexpr long kTabsTopAlias = 0x200000;
constexpr long kTabsBottomAlias = 0x400000;
constexpr long kCutCorners = 0x20000;
constexpr long kAllEvents = 0x1FFFF;  // E_CREATE to E_TIMER

constinit FocusMark shared_mark{};

// An alias bit is replaced by the flag it stands for, and tabs go on top when neither side is
// asked for. Thus 0x400000 becomes CTL_FLAG_TABS_BOTTOM with kCutCorners, and 0 becomes
// CTL_FLAG_TABS_TOP with kCutCorners.
long normalised_flags(long flags)
{
    if ((flags & kTabsTopAlias) != 0)
        flags = (flags & ~kTabsTopAlias) | CTL_FLAG_TABS_TOP;
    if ((flags & kTabsBottomAlias) != 0)
        flags = (flags & ~kTabsBottomAlias) | CTL_FLAG_TABS_BOTTOM;
    if ((flags & (CTL_FLAG_TABS_TOP | CTL_FLAG_TABS_BOTTOM)) == 0)
        flags |= CTL_FLAG_TABS_TOP;
    return flags | kCutCorners;
}

WINDOW face_at(NOTEBK_HEAD head, short tab, short page)
{
    const notebook::Tab* t = head != nullptr ? notebook::nth_tab(head, tab) : nullptr;
    const notebook::Page* p = t != nullptr ? notebook::nth_page(*t, page) : nullptr;
    return p != nullptr ? p->face : nullptr;
}

// A tab that the layout does not draw has an empty rectangle and is passed over.
void invalidate_tab(WINDOW win, const notebook_layout::Layout& l, short tab)
{
    const RECT r = notebook_layout::tab_rect(l, tab);
    if (r.right > r.left)
        zebk_dwin_invalidate_rect(win, &r);
}

}  // namespace

// Set by a mouse or key release just before it changes the front page, and cleared by the next
// update. While it is set, bring_to_front leaves the new front tab for the release to invalidate.
bool front_from_press = false;

FocusMark& focus_mark()
{
    return shared_mark;
}

// Gives NULL for a dead window, for a window of another type, and while type_area is empty, which
// is so during E_CREATE and after the state was freed. Liveness is tested first because the record
// is read next.
NotebookState* notebook_state(WINDOW win)
{
    if (!is_live_window(win) || record(win)->type != WC_NOTEBOOK)
        return nullptr;
    return static_cast<NotebookState*>(record(win)->type_area);
}

WINDOW zebxi_notebook_create_def(win_def* def, WINDOW parent, void* app_data)
{
    win_def defs[2]{};
    defs[0].type = WC_NOTEBOOK;
    defs[0].rect = def->rect;
    defs[0].title = def->title;
    defs[0].units = def->units;
    defs[0].colors = def->colors;
    long window_flags = WIN_FLAG_NO_MENUBAR;
    if ((def->u.ctl.flags & CTL_FLAG_INVISIBLE) != 0)
        window_flags |= WIN_FLAG_INVISIBLE;
    if ((def->u.ctl.flags & CTL_FLAG_DISABLED) != 0)
        window_flags |= WIN_FLAG_DISABLED;
    defs[0].u.win.flags = window_flags;
    // Allocated before the window, so that a failure here leaves no window to take down.
    auto* state = static_cast<NotebookState*>(zebv_mem_zalloc(sizeof(NotebookState)));
    if (state == nullptr)
        return nullptr;
    WINDOW win = zebk_win_create_def(defs, parent, kAllEvents, zebxi_notebk_eh, app_data);
    // E_CREATE and the handlers it reached may have taken the window away again.
    if (win == nullptr || !is_live_window(win)) {
        // The state is not yet in type_area, so the notebook's own E_DESTROY handling cannot have
        // freed it.
        zebv_mem_free(state);
        return nullptr;
    }
    WindowRecord& w = *record(win);
    // A font made here is stored in the caller's def; the window gets a copy of its own below.
    if (def->u.ctl.font == nullptr) {
        def->u.ctl.font = zebv_font_create();
        if (def->u.ctl.font != nullptr)
            zebv_font_map(def->u.ctl.font, win);
    }
    if (def->u.ctl.font != nullptr) {
        w.control_font = zebv_font_create();
        if (w.control_font != nullptr) {
            zebv_font_copy(w.control_font, def->u.ctl.font, FONT_COPY_ALL);
            zebv_font_map(w.control_font, win);
            zebk_dwin_set_font(win, w.control_font);
        }
    }
    def->u.ctl.flags = normalised_flags(def->u.ctl.flags);
    state->flags = def->u.ctl.flags;
    state->id = def->u.ctl.id;
    state->head = zebv_notebk_create();
    // With the zeros of the allocation, tab 0 and page 0 would look as if already in front, and
    // bring_to_front would return without showing them.
    state->front_tab = -1;
    state->front_page = -1;
    state->pressed_item = -1;
    state->timer = -1;
    w.type_area = state;
    if (def->colors != nullptr)
        zebv_color_modify_set(&w.colors, def->colors, FALSE);
    zebk_dwin_invalidate_rect(win, nullptr);
    return win;
}

void bring_to_front(WINDOW win, short tab, short page)
{
    NotebookState* st = notebook_state(win);
    if (st == nullptr || (tab == st->front_tab && page == st->front_page))
        return;
    const WINDOW old_face = face_at(st->head, st->front_tab, st->front_page);
    // Noted before the event, since the parent's handler may move front_tab by adding or removing
    // tabs.
    const short old_tab = st->front_tab;

    EVENT event{};
    event.type = E_CONTROL;
    event.v.ctl.id = static_cast<short>(st->id);
    event.v.ctl.ctl.ctl_type = WC_NOTEBOOK;
    event.v.ctl.ctl.ctl_win = win;
    event.v.ctl.ctl.ctl_data.notebook.face = face_at(st->head, tab, page);
    event.v.ctl.ctl.ctl_data.notebook.page = page;
    event.v.ctl.ctl.ctl_data.notebook.tab = tab;
    const WINDOW parent = record(win)->head.parent;
    if (is_live_window(parent))
        zebv_win_dispatch_event(parent, &event);
    // The parent's handler may have destroyed the notebook or changed its model.
    st = notebook_state(win);
    if (st == nullptr || st->head == nullptr)
        return;

    notebook_layout::Layout l;
    if (!notebook_layout::lay_out(win, *st, l))
        return;
    // Looked up anew, because the handler may have replaced the page that the event named.
    const WINDOW face = face_at(st->head, tab, page);
    if (face != nullptr && is_live_window(face)) {
        const RECT wanted = notebook_layout::face_rect(l);
        RECT outer{};
        zebk_vobj_get_outer_rect(face, &outer);
        if (outer.top != wanted.top || outer.left != wanted.left || outer.bottom != wanted.bottom ||
            outer.right != wanted.right)
            zebk_vobj_move(face, &wanted);
        zebk_vobj_set_visible(face, TRUE);
        // While the focus mark is shown the focus stays where it is, so keys can go on moving
        // between tabs.
        if (!focus_mark().shown && is_live_window(face))
            zebk_scr_set_focus_vobj(face);
        if (old_face != face && old_face != nullptr && is_live_window(old_face))
            zebk_vobj_set_visible(old_face, FALSE);
        // Moving, showing and focusing run other handlers, which may have destroyed the notebook.
        st = notebook_state(win);
        if (st == nullptr)
            return;
    }
    if (tab != old_tab) {
        if (!front_from_press)
            invalidate_tab(win, l, tab);
        invalidate_tab(win, l, old_tab);
    }
    // Recorded last, and also for a page that has no face.
    st->front_tab = tab;
    st->front_page = page;
}

}  // namespace zeb
