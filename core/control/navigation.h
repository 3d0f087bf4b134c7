// The navigation record and what its parts share: the items, their flags, radio groups and
// the moves of the focus.
//
// Items keep only the address of their window. Any window may be destroyed while the
// navigation lives, so an item's window, the default and cancel buttons and the parent
// navigation are asked of the live set before anything of them is read.
#pragma once

#include "zeb/dlist.h"
#include "zeb/event.h"
#include "zeb/qel.h"
#include "zeb/types.h"

namespace zeb::nav {

// Item flags.
constexpr long kTabStop = 0x001;
constexpr long kGroupFirst = 0x002;
constexpr long kGroupLast = 0x004;
constexpr long kRadio = 0x008;
constexpr long kFocusable = 0x200;  // the window could take the focus when it was added

struct Item {
    WINDOW win;
    long flags;
};

struct Record {
    dlist* items;
    dlist_node* current;  // the item that has, or last had, the focus
    WINDOW default_button;
    WINDOW cancel_button;
    QEL parent;  // the navigation of the window's parent, or the one set by a message
};

inline Item& item(const dlist_node* node)
{
    return *static_cast<Item*>(node->data);
}

// The window's type, text edits counting as WC_TEXTEDIT; 0 for a window that is gone.
int window_type(WINDOW win);
// The window when it is still a live window, else NULL.
WINDOW live(WINDOW win);
// The record of a live navigation object, else NULL.
Record* record_of(QEL nav);
// The navigation object of the window, when it has a live one.
QEL navigation_of(WINDOW win);
// The node of the window's item, or NULL.
dlist_node* find(const Record& nav, WINDOW win);

// Whether the item can take the focus now: its window lives, was focusable, is visible and
// enabled, and is a tab stop (for Tab) or a radio button (for the arrows).
bool usable(const Item& candidate, long need);

// Radio groups: runs of adjacent radio buttons, each with a first and a last member.
void update_groups(dlist_node* from);
void fix_groups_after_insert(dlist_node* inserted);
void fix_groups_after_removal(dlist_node* group_start, dlist_node* after, bool was_radio);
dlist_node* group_start_before(const dlist_node* node);
void fix_group_tab_stops(Record& nav);

// The moves. Each may call into the application, after which the record may be gone.
void tab(QEL self, bool forward);
bool focus_edge(QEL self, bool first);
void arrow(QEL self, bool up);
void use_enter(QEL self);
void use_escape(QEL self);
void default_focus(Record& nav, WINDOW ctl, BOOLEAN follow);

// The extension-object handlers of the navigation object and of the child hook.
long zebvi_nav_eh(QEL qel, EVENT* event);
long zebvi_nav_child_win_eh(QEL qel, EVENT* event);

}  // namespace zeb::nav
