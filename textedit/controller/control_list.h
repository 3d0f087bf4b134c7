// What the controller's parts share: the control list, the mouse tracking and the host that
// the model calls.
#pragma once

#include <cstdint>

#include "core/memory/allocator.h"
#include "textedit/controller/controller.h"
#include "textedit/model/edit_host.h"

namespace zeb::tx {

// Scroll values held back in a slot until its outermost lock ends.
constexpr std::uint8_t kPendingTopLine = 0x1;
constexpr std::uint8_t kPendingLineTotal = 0x2;
constexpr std::uint8_t kPendingOrigin = 0x4;

struct ControllerGlobals {
    Vector<TxSlot> slots;  // slot 0 is never used
    int list_locks;        // walks that must not see the list grow
    unsigned long tracking_id;
    TextPos tracking_pos;
    bool mode_read;
    bool direct_ids;
};

ControllerGlobals& controller();
// The slot of a valid id, else null; lasts only until the next creation.
TxSlot* slot_at(unsigned long id);

// The slot of an id from 1 to slot_count(), for walks over the list.
inline TxSlot& slot_of(unsigned long id)
{
    return controller().slots[id];
}

// Holds the control list still for a walk that calls nothing outside the controller.
class ListLock {
public:
    ListLock() { ++controller().list_locks; }
    ~ListLock() { --controller().list_locks; }
    ListLock(const ListLock&) = delete;
    ListLock& operator=(const ListLock&) = delete;
};

// Whether the slot still holds the block under a lock of ours, after a call that may have
// destroyed the edit or put a new one in its place.
bool still_held(unsigned long id, const txcb* cb);

// Makes the id its window's active edit; with from_mouse a click is about to set a new
// selection, so the old one is not drawn.
void mark_txcb_active(WINDOW win, unsigned long id, bool from_mouse);
// Ends mouse tracking: the word drag ends and the pointer is let go.
void end_tracking();
// Frees the edits of a window that is being destroyed, without drawing anything.
void destroy_window_edits(WINDOW win);
// Forgets the edit everywhere outside its slot: tracking, the caret, the drawing context.
void forget_edit(const txcb& cb);

// The host the model asks for carets, menus and calls into the application.
EditHost& controller_host();
// Whether the edit has a selection the Edit menu should offer.
bool has_selection(const txcb& cb);

}  // namespace zeb::tx
