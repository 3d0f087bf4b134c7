// Moving the focus: Tab and Shift+Tab through the tab stops, the arrows within a radio
// group, Enter and Esc on the default and cancel buttons, and the passing of what a child
// window's navigation cannot serve up to its parent's.
//
// Radio buttons are not checked here: navigation gives one the focus and queues the
// E_CONTROL of a click, and the application checks it, as it does for a real click.
#include <climits>

#include "core/control/navigation.h"
#include "core/memory/module_context.h"
#include "core/window/record.h"
#include "native/event/queue.h"
#include "zeb/ctl.h"
#include "zeb/nav.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

namespace zeb::nav {

namespace {

// Navigations linked into a loop by their parents would pass a key round for ever.
constexpr int kMaxPassedUp = 32;

struct MoveState {
    int passing_up;  // messages to parent navigations now running
};

constinit ModuleContext<MoveState> move_state;

bool is_radio(const dlist_node* node)
{
    return node != nullptr && (item(node).flags & kRadio) != 0;
}

// Visible, and enabled as its kind tells it: controls by CTL_FLAG_DISABLED, windows, text
// edits and notebooks by WIN_FLAG_DISABLED.
bool shown_and_enabled(WINDOW win)
{
    const int type = window_type(win);
    if (type == 0)
        return false;
    const long flags = zebk_vobj_get_flags(win);
    if ((flags & CTL_FLAG_INVISIBLE) != 0)
        return false;
    const bool control = (type >= WC_PUSHBUTTON && type <= WC_GROUPBOX) || type == WC_ICON;
    return (flags & (control ? CTL_FLAG_DISABLED : WIN_FLAG_DISABLED)) == 0;
}

bool is_checked(WINDOW win)
{
    return window_type(win) == WC_RADIOBUTTON && zebk_ctl_is_checked(win) != FALSE;
}

QEL live_parent(const Record& nav, QEL self)
{
    return nav.parent != self && record_of(nav.parent) != nullptr ? nav.parent : nullptr;
}

void pass_up(QEL parent, long code)
{
    MoveState& state = move_state.get();
    if (state.passing_up >= kMaxPassedUp)
        return;
    ++state.passing_up;
    zebv_qel_dispatch_msg(parent, code, nullptr);
    --move_state->passing_up;
}

// The item of the focused window, or of the nearest window above it that has one.
void sync_current(Record& nav)
{
    for (WINDOW win = live(zebk_scr_get_focus_vobj()); win != nullptr;
         win = live(zeb::record(win)->head.parent)) {
        if (dlist_node* node = find(nav, win)) {
            nav.current = node;
            return;
        }
    }
}

dlist_node* step(const Record& nav, const dlist_node* node, bool forward)
{
    if (node == nullptr)
        return forward ? nav.items->head : nav.items->tail;
    return forward ? node->next : node->prev;
}

// The first tab stop after the node in the direction, the node itself excluded; from the
// end of the list for NULL.
dlist_node* next_tab_stop(const Record& nav, const dlist_node* node, bool forward)
{
    dlist_node* at = step(nav, node, forward);
    while (at != nullptr && (item(at).flags & kTabStop) == 0)
        at = forward ? at->next : at->prev;
    return at;
}

void queue_click(WINDOW radio)
{
    const WindowRecord& r = *zeb::record(radio);
    const WINDOW parent = live(r.head.parent);
    if (parent == nullptr)
        return;
    EVENT click{};
    click.type = E_CONTROL;
    click.v.ctl.id = static_cast<short>(r.part.control.id);
    click.v.ctl.ctl.ctl_type = WC_RADIOBUTTON;
    click.v.ctl.ctl.ctl_win = radio;
    zebki_enqueue_event(parent, &click);
}

// Gives the item the focus as Tab does; false for a container whose own navigation has no
// usable tab stop, which Tab passes over.
bool visit(QEL self, Record& nav, dlist_node* node, bool forward)
{
    const WINDOW win = item(node).win;
    const int type = window_type(win);
    if (type == W_PLAIN || type == W_NO_BORDER || type == WC_TEXTEDIT) {
        if (const QEL own = navigation_of(win); own != nullptr && own != self) {
            if (!focus_edge(own, forward))
                return false;
            if (Record* still = record_of(self))
                still->current = find(*still, win);
            return true;
        }
    }
    nav.current = node;
    const bool click = type == WC_RADIOBUTTON && !is_checked(win);
    zebk_scr_set_focus_vobj(win);
    if (live(win) == nullptr)
        return true;
    if (type == WC_EDIT)
        zebk_ctl_set_text_sel(win, 0, LONG_MAX);
    else if (click)
        queue_click(win);
    return true;
}

}  // namespace

bool usable(const Item& candidate, long need)
{
    constexpr long kTabOrRadio = kTabStop | kRadio;
    return (candidate.flags & kFocusable) != 0 && (candidate.flags & need & kTabOrRadio) != 0 &&
           shown_and_enabled(candidate.win);
}

void tab(QEL self, bool forward)
{
    Record* nav = record_of(self);
    if (nav == nullptr)
        return;
    fix_group_tab_stops(*nav);
    sync_current(*nav);
    const long up = forward ? NAV_MSG_TAB_NEXT : NAV_MSG_TAB_PREV;
    const QEL parent = live_parent(*nav, self);
    dlist_node* start = next_tab_stop(*nav, nav->current, forward);
    if (start == nullptr) {
        if (parent != nullptr)
            return pass_up(parent, up);
        start = next_tab_stop(*nav, nullptr, forward);
    }
    for (dlist_node* at = start; at != nullptr;) {
        if (usable(item(at), kTabStop) && visit(self, *nav, at, forward))
            return;
        if ((nav = record_of(self)) == nullptr)
            return;
        at = next_tab_stop(*nav, at, forward);
        if (at == nullptr) {
            if (parent != nullptr)
                return pass_up(parent, up);
            at = next_tab_stop(*nav, nullptr, forward);
        }
        if (at == start)
            return;
    }
}

bool focus_edge(QEL self, bool first)
{
    Record* nav = record_of(self);
    if (nav == nullptr)
        return false;
    fix_group_tab_stops(*nav);
    for (dlist_node* at = next_tab_stop(*nav, nullptr, first); at != nullptr;
         at = next_tab_stop(*nav, at, first)) {
        if (usable(item(at), kTabStop) && visit(self, *nav, at, first))
            return true;
        if ((nav = record_of(self)) == nullptr)
            return false;
    }
    return false;
}

namespace {

dlist_node* group_end(dlist_node* member, bool last)
{
    const long mark = last ? kGroupLast : kGroupFirst;
    for (;;) {
        dlist_node* beyond = last ? member->next : member->prev;
        if ((item(member).flags & mark) != 0 || !is_radio(beyond))
            return member;
        member = beyond;
    }
}

// The radio button before (up) or after the member, wrapping round within its group.
dlist_node* step_radio(dlist_node* member, bool up)
{
    const long edge = up ? kGroupFirst : kGroupLast;
    dlist_node* beyond = up ? member->prev : member->next;
    if ((item(member).flags & edge) != 0 || !is_radio(beyond))
        return group_end(member, up);
    return beyond;
}

}  // namespace

void arrow(QEL self, bool up)
{
    Record* nav = record_of(self);
    if (nav == nullptr)
        return;
    sync_current(*nav);
    dlist_node* const from = nav->current;
    if (!is_radio(from))
        return;
    // Marks that do not close a loop end the search once every item has been tried.
    long budget = nav->items->count;
    for (dlist_node* at = step_radio(from, up); at != from && budget-- > 0;
         at = step_radio(at, up)) {
        if (!usable(item(at), kRadio))
            continue;
        item(from).flags &= ~kTabStop;
        item(at).flags |= kTabStop;
        nav->current = at;
        const WINDOW win = item(at).win;
        zebk_scr_set_focus_vobj(win);
        if (live(win) != nullptr)
            queue_click(win);
        return;
    }
}

namespace {

WINDOW live_push_button(WINDOW win)
{
    return window_type(win) == WC_PUSHBUTTON ? win : nullptr;
}

}  // namespace

void use_enter(QEL self)
{
    Record* nav = record_of(self);
    if (nav == nullptr)
        return;
    const WINDOW focus = live(zebk_scr_get_focus_vobj());
    const int type = window_type(focus);
    if (type == WC_PUSHBUTTON && shown_and_enabled(focus))
        return zebk_ctl_activate(focus);
    if (type >= WC_LBOX && type <= WC_LISTEDIT && shown_and_enabled(focus))
        return;
    if (const WINDOW button = live_push_button(nav->default_button)) {
        if (shown_and_enabled(button))
            zebk_ctl_activate(button);
        return;
    }
    if (const QEL parent = live_parent(*nav, self))
        pass_up(parent, NAV_MSG_ENTER);
}

void use_escape(QEL self)
{
    Record* nav = record_of(self);
    if (nav == nullptr)
        return;
    if (const WINDOW button = live_push_button(nav->cancel_button)) {
        if (shown_and_enabled(button))
            zebk_ctl_activate(button);
        return;
    }
    if (const QEL parent = live_parent(*nav, self))
        pass_up(parent, NAV_MSG_ESCAPE);
}

void default_focus(Record& nav, WINDOW ctl, BOOLEAN follow)
{
    const WINDOW button = live_push_button(nav.default_button);
    if (follow == FALSE || button == nullptr)
        return;
    const WINDOW pushed = live_push_button(ctl);
    zebk_ctl_set_default_border(pushed != nullptr ? pushed : button);
}

}  // namespace zeb::nav
