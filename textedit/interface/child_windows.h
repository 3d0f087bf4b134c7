// Text edits as child windows of their own: a plain child window whose type reads
// WC_TEXTEDIT, driven by an extension object that passes its events to the controller and
// tells the parent of focus changes through E_CONTROL. The parent, its top-level window and
// the task window carry an object that sends Edit commands to the focused edit.
#pragma once

#include <cstdint>

#include "zeb/event.h"
#include "zeb/txid.h"
#include "zeb/types.h"

// One child-window edit, owned by the list of them and freed with its extension object.
struct zeb_tx_child_edit {
    unsigned long old_id;  // the edit's small id
    std::int32_t control_id;
    WINDOW child;
    WINDOW parent;
    QEL qel;  // the child's extension object
};

namespace zeb::tx {

using ChildEdit = zeb_tx_child_edit;

// The child-window edit whose small id this is, or null.
WINDOW child_of_id(unsigned long id);

// The handlers of the two extension-object classes.
long zebvn_tx_eh(QEL qel, EVENT* event);
long zebvn_tx_parent_eh(QEL qel, EVENT* event);

}  // namespace zeb::tx
