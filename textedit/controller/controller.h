// The controller of the text edits: the control list with one slot per edit id, creating,
// destroying and locking edits, the active edit of each window, fonts, colours, the Edit menu,
// and the events a window passes to its edits.
//
// Every operation that calls into the application (the scroll callback, E_CONTROL to the
// parent) may destroy the edit at hand or create another. Nothing here keeps a pointer into
// the control list across such a call; a slot is found again by its id, and an edit that is
// gone is left alone.
#pragma once

#include <cstdint>

#include "textedit/model/control_block.h"
#include "zeb/event.h"
#include "zeb/types.h"

namespace zeb::tx {

// Slot flags.
constexpr std::uint8_t kSlotActive = 0x1;  // the active edit of its window

// One slot of the control list; its index is the edit's id. A slot whose window is null is
// free. The outer rectangle is copied here so that events can be matched without a lock.
struct TxSlot {
    WINDOW window;
    RECT outer;
    txcb* block;
    txcb* locked;  // the block while it is locked, else null
    std::uint8_t flags;
    std::int32_t lock_count;
    // Scroll values changed while the edit was locked; told to the scroll callback when the
    // outermost lock ends, so that a callback that destroys the edit finds nothing in use.
    std::uint8_t pending_scroll;
    // Whether the Edit menu was last brought up to date with a selection.
    bool menu_selected;
};

// Whether edits are small ids drawn straight into the application's window (attribute 718
// nonzero), read once; otherwise each edit is a child window of its own.
bool direct_id_mode();
// The handle the application knows the edit by: its id, or in window mode its child window.
TXEDIT public_handle(const txcb& cb);

// The number of slots, free ones included; ids run from 1 to it.
unsigned long slot_count();
// The slot of the id, or null for 0 and ids beyond the count. The pointer lasts only until
// the next creation.
const TxSlot* slot(unsigned long id);

// Creates an edit in the window on the rectangle, with the font (null: the window's), wrap
// margin (negative as 0), character limit, control id and application data. It becomes its
// window's active edit. The new id, or 0 after reporting when memory fails. A null window or
// rectangle is fatal.
unsigned long zebvi_tc_create(WINDOW win, const RECT* rect, std::uint16_t attributes, FONT font,
                              int margin, std::uint16_t limit, std::int32_t control_id,
                              long app_data);
// Clears and frees the edit and its slot. FALSE when its text cannot be cleared; a bad id
// is fatal.
BOOLEAN zebvi_tc_destroy(unsigned long id);

// Locks the edit; locks nest. Null for a free slot; a bad id or magic is fatal (null).
txcb* zebvi_tc_lock_txcb(unsigned long id);
// Ends one lock; the outermost tells the scroll callback of what changed meanwhile. FALSE
// after a fatal report for a bad id or an edit that is not locked.
BOOLEAN zebvi_tc_unlock_txcb(unsigned long id);
// Whether the id names a slot with an edit.
BOOLEAN zebvi_tc_is_valid(unsigned long id);

// The lowest id that is the window's active edit, or 0. A null window is fatal.
unsigned long zebvi_tc_get_active(WINDOW win);
// Whether the edit is its window's active edit.
bool zebvi_tc_is_active(const txcb& cb);
// Makes the edit its window's active edit and gives the window the focus.
void zebvi_tc_set_active(unsigned long id);

// The caret goes to the position and the highlight follows; with move_anchor the anchor
// first goes to the end of the selection farthest from it.
void zebvi_tc_extend_selection(txcb& cb, const TextPos& pos, bool move_anchor);
// Sets the view and copies the outer rectangle into the slot.
void zebvi_tc_chg_view(txcb& cb, const RECT& view);
// Moves the edit to the rectangle (its outer one; the view inset by 4 with a border) and
// shows the caret of an active edit. Neither rewraps nor repaints.
void zebvi_tc_move(txcb& cb, const RECT& rect);

// Gives the edit a copy of the font (null: the window's) and takes its metrics; the new line
// height. An invalid font is fatal (0). Callers rewrap and repaint.
std::uint16_t zebvi_tc_set_font(txcb& cb, FONT font);
// The edit's line height; 0 for an id that does not lock.
std::uint16_t zebvi_tc_get_line_height(unsigned long id);
// Takes text, background and frame colours from the window's, the owner's or the
// application's control colours; FALSE, changing nothing, when they were set explicitly.
BOOLEAN zebvi_tc_reset_colors(txcb& cb);

// Brings Cut, Copy, Paste (only with paste) and Clear of the menu window's Edit menu up to
// date for the edit, or without one for the window's active edit.
void zebvi_tc_set_edit_menu(WINDOW win, txcb* edit, bool paste);
// Enlarges the rectangle by n on every side.
void zebvi_tc_inflate_rect(RECT& rect, int n);

// Tells the parent of a child-window edit with E_CONTROL: (0, 0) the text changed, (1, 1) the
// edit gained the focus, (1, 0) it lost it. The parent's result; 0 in direct-id mode, where
// nobody is told, and when the parent is gone. The parent may destroy the edit.
long zebvi_tc_notify_parent(const txcb& cb, short kind, short flag);

// Passes an event of the window to its edits; TRUE when an edit consumed it. E_DESTROY,
// E_FOCUS and E_UPDATE are never consumed, so that the window's handler sees them too.
BOOLEAN zebvi_tc_process_event(WINDOW win, EVENT* event);

}  // namespace zeb::tx
