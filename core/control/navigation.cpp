// Navigation objects: their creation and destruction, their items, their messages and keys,
// and the hooks that link child windows to their parent's navigation.
#include "core/control/navigation.h"

#include <cstring>

#include "core/error/report.h"
#include "core/window/alive.h"
#include "core/window/qel.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/memory.h"
#include "zeb/nav.h"
#include "zeb/tx.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

namespace zeb::nav {

namespace {

constexpr MSG_ID kWrongState = 0x01640001;
constexpr MSG_ID kFailedToCreateObject = 0x01520001;
constexpr MSG_ID kIncorrectWindowType = 0x01230001;
constexpr MSG_ID kOutOfMemory = 0x00510000;

// Both handlers are registered with this mask. They also answer E_QEL, which it does not name.
constexpr long kCharMask = EVENT_MASK_BIT(E_CHAR);

constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kBreak = 3;
constexpr int kEscape = 27;

// The virtual keys of E_CHAR that navigation answers.
constexpr int kVkeyUp = 301;
constexpr int kVkeyDown = 302;
constexpr int kVkeyRight = 303;
constexpr int kVkeyLeft = 304;
constexpr int kVkeyBacktab = 315;
constexpr int kVkeyKeypadLeft = 378;
constexpr int kVkeyKeypadRight = 379;
constexpr int kVkeyKeypadUp = 380;
constexpr int kVkeyKeypadDown = 381;

constexpr long kModControl = CHAR_MOD_CONTROL;

// A text edit attribute that does not keep Enter for the edit itself.
constexpr long kTxAttrEnterPassesOn = 0x80;

enum class Key { none, up, down, tab_next, tab_prev, enter, escape };

// A key is matched on its code and on whether it came as a virtual key, so a plain character with
// the number 301 is not taken for the up arrow.
struct KeyRow {
    int code;
    bool virtual_key;
    Key key;
};

// Left shares a move with up and right with down, since a radio group has just one order.
// Character 3 is answered exactly like Enter.
constexpr KeyRow kKeys[] = {
    {kVkeyUp, true, Key::up},
    {kVkeyLeft, true, Key::up},
    {kVkeyKeypadLeft, true, Key::up},
    {kVkeyKeypadUp, true, Key::up},
    {kVkeyDown, true, Key::down},
    {kVkeyRight, true, Key::down},
    {kVkeyKeypadRight, true, Key::down},
    {kVkeyKeypadDown, true, Key::down},
    {kVkeyBacktab, true, Key::tab_prev},
    {kTab, false, Key::tab_next},
    {kEnter, false, Key::enter},
    {kBreak, false, Key::enter},
    {kEscape, false, Key::escape},
};

Key key_of(const EVENT& event)
{
    // Backtab has a row of its own. A plain Tab becomes tab_prev through the shift flag, so
    // Shift+Tab works whichever way it is reported.
    const bool virtual_key = event.v.chr.virtual_key != 0;
    for (const KeyRow& row : kKeys) {
        if (row.code == event.v.chr.ch && row.virtual_key == virtual_key) {
            if (row.key == Key::tab_next && event.v.chr.shift != 0)
                return Key::tab_prev;
            return row.key;
        }
    }
    return Key::none;
}

bool is_visiting_type(int type)
{
    // The range test relies on the control types from WC_PUSHBUTTON to WC_NOTEBOOK having
    // consecutive values.
    return type == W_PLAIN || type == W_NO_BORDER || (type >= WC_PUSHBUTTON && type <= WC_NOTEBOOK);
}

bool is_container_type(int type)
{
    return type == W_PLAIN || type == W_NO_BORDER || type == WC_TEXTEDIT;
}

void set_nav_active(long value)
{
    zebk_vobj_set_attr(nullptr, ATTR_NAV_ACTIVE, value);
}

// Finds the hook by its class name, so a hook must be created with nav_child_win_class_name to be
// found, moved to another parent or removed later.
QEL child_hook_of(WINDOW win)
{
    return live(win) != nullptr ? zebv_win_get_qel(win, nav_child_win_class_name, 0) : nullptr;
}

// Links a container to the navigation above it: its own navigation learns its parent, and
// a container without one gets a hook that passes the navigation keys up.
void add_child_link(WINDOW container, QEL parent_nav)
{
    if (QEL own = navigation_of(container)) {
        zebv_qel_dispatch_msg(own, NAV_MSG_SET_PARENT, parent_nav);
        return;
    }
    if (live(container) == nullptr || !is_container_type(window_type(container)))
        return;
    // An existing hook is pointed at the new parent instead of adding a second one, so a container
    // that is linked again still answers each key once.
    if (QEL hook = child_hook_of(container)) {
        zeb::record(hook)->data = parent_nav;
        return;
    }
    if (zebv_qel_create(container, parent_nav, QEL_AT_FRONT, zebvi_nav_child_win_eh, kCharMask,
                        nav_child_win_class_name, 0) == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToCreateObject);
        return;
    }
    set_nav_active(1);
}

// Every check comes before the allocation, so a refused request leaves the list as it was. The
// same path serves the creation list and NAV_MSG_ADD_WIN.
bool add_item(QEL self, Record& nav, const NAV_ADD_WIN& request)
{
    const int type = window_type(request.win);
    if (request.win == nullptr || !is_visiting_type(type)) {
        ZEB_REPORT(nullptr, SEV_ERROR, kIncorrectWindowType);
        return false;
    }
    // Relies on the NAV_ADD_ values running without a gap from NAV_ADD_FIRST to NAV_ADD_AFTER.
    if (request.how < NAV_ADD_FIRST || request.how > NAV_ADD_AFTER)
        return false;
    // Stays NULL for the first and last positions. For before and after, a reference window that
    // has no item makes the request fail.
    dlist_node* reference = nullptr;
    if (request.how == NAV_ADD_BEFORE || request.how == NAV_ADD_AFTER) {
        reference = find(nav, request.reference);
        if (reference == nullptr)
            return false;
    }
    auto* added = static_cast<Item*>(zebv_mem_zalloc(sizeof(Item)));
    if (added == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kOutOfMemory);
        return false;
    }
    added->win = request.win;
    // Focusability is asked once, here, and kept in the flags. Whether the window is visible and
    // enabled is asked again at each move, by usable().
    if (zebk_vobj_is_focusable(request.win) != FALSE) {
        added->flags = kFocusable | kTabStop;
        if (type == WC_RADIOBUTTON)
            added->flags |= kRadio;
    }
    dlist_node* node = zebv_dlist_insert(nav.items, added, reference, request.how);
    // Until the insertion succeeds the item belongs to this function, so a failure must free it
    // here. Afterwards it is freed by remove_item or free_record.
    if (node == nullptr) {
        zebv_mem_free(added);
        ZEB_REPORT(nullptr, SEV_ERROR, kOutOfMemory);
        return false;
    }
    if ((added->flags & kFocusable) == 0)
        return true;
    if (is_container_type(type))
        add_child_link(request.win, self);
    // Needed for other items as well as radio buttons: one placed between two radio buttons splits
    // their run, and both halves need new first and last marks.
    fix_groups_after_insert(node);
    return true;
}

bool remove_item(Record& nav, WINDOW win)
{
    dlist_node* node = find(nav, win);
    if (node == nullptr)
        return false;
    // The flag, the group start and the neighbours are all read before the deletion, because the
    // node and its item are gone after it.
    const bool was_radio = (item(node).flags & kRadio) != 0;
    dlist_node* const start = group_start_before(node);
    dlist_node* const before = node->prev;
    dlist_node* const after = node->next;
    // Keeps current off the deleted node. With items A, B and C, removing a current B makes C
    // current, removing a current C makes B current, and removing the sole item leaves NULL.
    if (nav.current == node)
        nav.current = after != nullptr ? after : before;
    zebv_mem_free(zebv_dlist_delete(nav.items, node));
    // With a group start before the node, marking restarts there. This also joins two runs: for
    // radio R1, edit X, radio R2, removing X restarts at R1, which becomes first and R2 last. A
    // removed radio button with no start before it headed its group, so marking restarts at the
    // item after it.
    fix_groups_after_removal(start != nullptr ? start : (was_radio ? nullptr : before), after,
                             was_radio);
    return true;
}

// Accepts a half-built record: build may fail before the record or its list exists. The items are
// freed before the list, while its nodes can still be walked.
void free_record(Record* nav)
{
    if (nav == nullptr)
        return;
    if (nav->items != nullptr) {
        for (dlist_node* node = nav->items->head; node != nullptr; node = node->next)
            zebv_mem_free(node->data);
        zebv_dlist_destroy(nav->items);
    }
    zebv_mem_free(nav);
}

// A push button among the window's controls, or NULL.
WINDOW push_button(WINDOW win, long id)
{
    // A control with the wanted id but of another type is ignored, so the id alone does not make a
    // default or cancel button.
    const WINDOW ctl = zebk_win_get_ctl(win, id);
    return window_type(ctl) == WC_PUSHBUTTON ? ctl : nullptr;
}

// Builds the record from the creation list; false when an item cannot be added, the caller
// then destroying the object.
bool build(QEL self, SLIST wins)
{
    QelRecord& q = *zeb::record(self);
    auto* nav = static_cast<Record*>(zebv_mem_zalloc(sizeof(Record)));
    // Stored before anything can fail, so that the destroy message finds a partly filled record
    // and frees it.
    q.data = nav;
    if (nav == nullptr || (nav->items = zebv_dlist_create()) == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kOutOfMemory);
        return false;
    }
    const WINDOW win = q.owner;
    // This is only the starting value; NAV_MSG_SET_PARENT replaces it when the window is added to
    // another navigation as a container.
    nav->parent = navigation_of(zeb::record(win)->head.parent);
    for (SLIST_ELT* e = zebv_slist_get_first(wins); e != nullptr;
         e = zebv_slist_get_next(wins, e)) {
        long data = 0;
        zebv_slist_get(wins, e, &data);
        // The list carries each window's address in the long stored with its entry, the same form
        // that zebv_nav_list_wins writes.
        const NAV_ADD_WIN request{reinterpret_cast<WINDOW>(data), nullptr, NAV_ADD_LAST};
        if (!add_item(self, *nav, request))
            return false;
    }
    if (nav->current == nullptr)
        nav->current = nav->items->head;
    // Control 1 serves Enter and control 2 serves Esc. The addresses are kept, and their type is
    // asked again at each use because the buttons may be destroyed meanwhile.
    nav->default_button = push_button(win, 1);
    nav->cancel_button = push_button(win, 2);
    if (nav->default_button != nullptr)
        zebk_scr_set_focus_vobj(nav->default_button);
    return true;
}

// The code decides what data points to: a creation list, a request structure, a window or a
// navigation. A sender must pair them exactly, as the casts cannot check it.
long on_message(QEL self, long code, void* data)
{
    QelRecord& q = *zeb::record(self);
    if (code == QEL_MSG_CREATE) {
        if (build(self, static_cast<SLIST>(data)))
            return 1;
        // Destroying the object ends the use of its record, so nothing of q is read after this
        // call.
        zebv_qel_destroy(self);
        return 0;
    }
    if (code == QEL_MSG_DESTROY) {
        free_record(static_cast<Record*>(q.data));
        // With NULL here record_of no longer accepts the object, so moves still running on it stop
        // instead of using the freed record.
        q.data = nullptr;
        return 1;
    }
    auto* nav = static_cast<Record*>(q.data);
    if (nav == nullptr)
        return 1;
    switch (code) {
        case NAV_MSG_ADD_WIN:
            return data != nullptr && add_item(self, *nav, *static_cast<NAV_ADD_WIN*>(data)) ? 1
                                                                                             : 0;
        case NAV_MSG_REM_WIN:
            return remove_item(*nav, static_cast<WINDOW>(data)) ? 1 : 0;
        case NAV_MSG_TAB_NEXT:
        case NAV_MSG_TAB_PREV:
            tab(self, code == NAV_MSG_TAB_NEXT);
            return 1;
        case NAV_MSG_DEFAULT_FOCUS:
            if (data != nullptr) {
                const auto& request = *static_cast<NAV_DEFAULT_FOCUS*>(data);
                default_focus(*nav, request.ctl, request.follow);
            }
            return 1;
        case NAV_MSG_FOCUS_FIRST:
        case NAV_MSG_FOCUS_LAST:
            focus_edge(self, code == NAV_MSG_FOCUS_FIRST);
            return 1;
        case NAV_MSG_SET_PARENT:
            nav->parent = static_cast<QEL>(data);
            return 1;
        case NAV_MSG_ENTER:
            use_enter(self);
            return 1;
        case NAV_MSG_ESCAPE:
            use_escape(self);
            return 1;
        default:
            return 1;
    }
}

// Whether Enter belongs to the focused text edit rather than to the navigation.
bool text_edit_keeps_enter()
{
    const WINDOW focus = zebk_scr_get_focus_vobj();
    // The kind is checked before the window is cast to TXEDIT, because the attributes can be asked
    // only of a real text edit.
    if (window_type(focus) != WC_TEXTEDIT || live(focus) == nullptr ||
        (zeb::record(focus)->head.kind & WK_TEXTEDIT) == 0)
        return false;
    // Any attribute other than kTxAttrEnterPassesOn keeps Enter: 0x80 alone masks to 0 and gives
    // false, while 0x81 masks to 1 and gives true.
    return (zebv_tx_get_attr(reinterpret_cast<TXEDIT>(focus)) & ~kTxAttrEnterPassesOn) != 0;
}

}  // namespace

// Serves messages and keys alike. An answered key returns -1 and is not passed to the next
// handler, even when the move found nowhere to go. The object may be gone after a move, so nothing
// of it is read before returning.
long zebvi_nav_eh(QEL qel, EVENT* event)
{
    if (event->type == E_QEL)
        return on_message(qel, event->v.qel.code, event->v.qel.data);
    if (event->type != E_CHAR || zeb::record(qel)->data == nullptr)
        return zebv_qel_call_next(nullptr, qel, event);
    switch (key_of(*event)) {
        case Key::up:
        case Key::down:
            arrow(qel, key_of(*event) == Key::up);
            return -1;
        case Key::tab_next:
        case Key::tab_prev:
            tab(qel, key_of(*event) == Key::tab_next);
            return -1;
        case Key::enter:
            use_enter(qel);
            return -1;
        case Key::escape:
            use_escape(qel);
            return -1;
        case Key::none:
            break;
    }
    return zebv_qel_call_next(nullptr, qel, event);
}

// Stands in for a navigation in a container that has none. Its data is the parent navigation
// itself, not a record, so record_of rejects the hook as a navigation.
long zebvi_nav_child_win_eh(QEL qel, EVENT* event)
{
    QelRecord& q = *zeb::record(qel);
    if (event->type == E_QEL) {
        if (event->v.qel.code == QEL_MSG_CREATE && event->v.qel.data != nullptr)
            q.data = event->v.qel.data;
        return 1;
    }
    const QEL parent_nav = static_cast<QEL>(q.data);
    // The parent navigation may have been destroyed since the link was made; the hook then just
    // lets every key through.
    if (event->type != E_CHAR || record_of(parent_nav) == nullptr)
        return zebv_qel_call_next(nullptr, qel, event);
    // Control takes a key past the navigation: Ctrl+Tab continues to the next handler as a Tab
    // without Control, so the container can use it.
    if ((event->v.chr.modifiers & kModControl) != 0) {
        event->v.chr.modifiers &= ~kModControl;
        return zebv_qel_call_next(nullptr, qel, event);
    }
    const Key key = key_of(*event);
    switch (key) {
        case Key::tab_next:
        case Key::tab_prev:
            zebv_qel_dispatch_msg(
                parent_nav, key == Key::tab_next ? NAV_MSG_TAB_NEXT : NAV_MSG_TAB_PREV, nullptr);
            return -1;
        case Key::enter:
            if (text_edit_keeps_enter())
                break;
            [[fallthrough]];
        case Key::escape: {
            // Enter and Esc go to the parent window as the original key event, not as a navigation
            // message, so that window's own handlers receive them. The key counts as answered even
            // if no parent is alive.
            const WINDOW parent =
                live(q.owner) != nullptr ? zeb::record(q.owner)->head.parent : nullptr;
            if (live(parent) != nullptr)
                zebk_win_dispatch_event(parent, event);
            return -1;
        }
        default:
            break;
    }
    return zebv_qel_call_next(nullptr, qel, event);
}

int window_type(WINDOW win)
{
    if (!is_live_window(win))
        return 0;
    return effective_type(*zeb::record(win));
}

WINDOW live(WINDOW win)
{
    return is_live_window(win) ? win : nullptr;
}

Record* record_of(QEL nav)
{
    // Validity comes first, since the handler can be read only from a live object. Comparing the
    // handler then tells a navigation from other extension objects before its data is cast to
    // Record.
    if (zebv_qel_is_valid(nav) == FALSE || zeb::record(nav)->handler != zebvi_nav_eh)
        return nullptr;
    return static_cast<Record*>(zeb::record(nav)->data);
}

QEL navigation_of(WINDOW win)
{
    if (live(win) == nullptr)
        return nullptr;
    const QEL nav = zebv_win_get_nav(win);
    return record_of(nav) != nullptr ? nav : nullptr;
}

dlist_node* find(const Record& nav, WINDOW win)
{
    // Compares addresses without reading the window, so the item of a destroyed window can still
    // be found and removed. The list must exist. If a window was added twice, the first item is
    // returned.
    for (dlist_node* node = nav.items->head; node != nullptr; node = node->next) {
        if (item(node).win == win)
            return node;
    }
    return nullptr;
}

}  // namespace zeb::nav

extern "C" {

// A const object at namespace scope has internal linkage by default; extern makes the name visible
// to other modules.
extern ZEB_API const char* const nav_class_name = "NavClassName";
extern ZEB_API const char* const nav_child_win_class_name = "NavChildWin";

ZEB_API QEL zebv_nav_create(WINDOW win, SLIST wins)
{
    using namespace zeb::nav;
    if (navigation_of(win) != nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kWrongState);
        return nullptr;
    }
    const int type = window_type(win);
    // The new navigation answers the keys itself and finds its parent in build, so the hook that
    // did this for the window is removed first. A text edit keeps its hook.
    if (type != WC_TEXTEDIT && (type == W_PLAIN || type == W_NO_BORDER) &&
        navigation_of(zeb::record(win)->head.parent) != nullptr) {
        if (QEL hook = child_hook_of(win))
            zebv_qel_destroy(hook);
    }
    // The window list travels as the creation data, which on_message hands to build with
    // QEL_MSG_CREATE.
    const QEL nav =
        zebv_qel_create(win, wins, QEL_AT_FRONT, zebvi_nav_eh, kCharMask, nav_class_name, 0);
    if (nav == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToCreateObject);
        return nullptr;
    }
    set_nav_active(1);
    return nav;
}

ZEB_API void zebv_nav_destroy(QEL nav)
{
    using namespace zeb::nav;
    if (record_of(nav) == nullptr)
        return;
    // The owner is read while the object still exists, because it is needed after the destruction.
    const WINDOW win = zeb::record(nav)->owner;
    set_nav_active(0);
    zebv_qel_destroy(nav);
    if (live(win) == nullptr)
        return;
    // The window has lost its own navigation, so add_child_link now gives it a hook, and Tab can
    // still leave it for the parent's items.
    if (QEL parent_nav = navigation_of(zeb::record(win)->head.parent))
        add_child_link(win, parent_nav);
}

ZEB_API BOOLEAN zebv_nav_add_win(QEL nav, WINDOW win, WINDOW reference, int how)
{
    NAV_ADD_WIN request{win, reference, how};
    // Only the low 16 bits of the reply are compared. The request lives on this stack frame, and
    // add_item copies what it needs from it.
    return (zebv_qel_dispatch_msg(nav, NAV_MSG_ADD_WIN, &request) & 0xFFFF) == 1 ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebv_nav_rem_win(QEL nav, WINDOW win)
{
    return (zebv_qel_dispatch_msg(nav, NAV_MSG_REM_WIN, win) & 0xFFFF) == 1 ? TRUE : FALSE;
}

// The caller owns the returned list. NULL means no navigation or a failed allocation, while a
// navigation without items gives an empty list. The windows are listed as they were added, without
// asking whether they still live.
ZEB_API SLIST zebv_nav_list_wins(QEL nav)
{
    const zeb::nav::Record* record = zeb::nav::record_of(nav);
    if (record == nullptr || record->items == nullptr)
        return nullptr;
    SLIST list = zebv_slist_create();
    for (const dlist_node* node = record->items->head; list != nullptr && node != nullptr;
         node = node->next) {
        const long data = reinterpret_cast<long>(zeb::nav::item(node).win);
        // A list that could not be completed is destroyed, so the caller never gets a partial one.
        if (zebv_slist_add_at_pos(list, 0, "", data) == FALSE) {
            zebv_slist_destroy(list);
            return nullptr;
        }
    }
    return list;
}

ZEB_API BOOLEAN zebv_nav_is_valid(QEL object)
{
    // Room enough for NavClassName, 12 characters and the terminator. A child hook has another
    // class name and gives FALSE.
    char name[32];
    return zebv_qel_get_class_name(object, name, sizeof name) != nullptr &&
                   std::strcmp(name, nav_class_name) == 0
               ? TRUE
               : FALSE;
}

}  // extern "C"
