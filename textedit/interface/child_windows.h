// Text edits as child windows of their own: a plain child window whose type reads
// WC_TEXTEDIT, driven by an extension object that passes its events to the controller and
// tells the parent of focus changes through E_CONTROL. The parent, its top-level window and
// the task window carry an object that sends Edit commands to the focused edit.
#pragma once

#include <cstdint>

#include "zeb/event.h"
#include "zeb/export.h"
#include "zeb/types.h"

namespace zeb::tx {

// One child-window edit, owned by the list of them and freed with its extension object.
struct ChildEdit {
    unsigned long old_id;  // the edit's small id
    std::int32_t control_id;
    WINDOW child;
    WINDOW parent;
    QEL qel;  // the child's extension object
};

// Exported for the toolkit's other libraries; C linkage, C++ names.
extern "C" {

// Creates the child window in the parent and the edit in its client area, with the attributes,
// a copy of the font (null: the parent's control font), margin, limit, control id and the
// child window's application data. Null, with nothing left behind, when any part fails.
ZEB_API WINDOW zebvn_tx_create(WINDOW parent, const RECT* rect, std::uint16_t attributes, FONT font,
                               int margin, std::uint16_t limit, std::int32_t control_id,
                               void* app_data);
// Destroys the child window, which frees the edit and its record. TRUE.
ZEB_API BOOLEAN zebvn_tx_destroy(WINDOW child);

// The record of a child-window edit, or null for any other window.
ZEB_API ChildEdit* zebvn_tx_get_info(WINDOW child);
// The small id of a child-window edit, or 0.
ZEB_API unsigned long zebvn_tx_get_old_id(WINDOW child);
// The first child-window edit of the parent with the control id, or null.
ZEB_API WINDOW zebvn_tx_get_tx(WINDOW parent, long control_id);
}  // extern "C"

// The child-window edit whose small id this is, or null.
WINDOW child_of_id(unsigned long id);

extern "C" {

// Tells the parent with E_CONTROL: (0, 0) the text changed, (1, 1) the edit gained the focus,
// (1, 0) it lost it. The parent's result; the parent may destroy the edit.
ZEB_API long zebvn_tx_send_e_control(WINDOW child, short kind, short flag);

// Gives the child its own copy of the font, or without one the parent's control font.
ZEB_API void zebvn_tx_set_font(WINDOW child, FONT font);
// Gives the font (null: the default control font) to the parent's edits without their own.
ZEB_API void zebvn_tx_win_set_font(WINDOW parent, FONT font);
// The edits drawing into the window, or owned by it, take their colours anew and repaint.
ZEB_API void zebvn_tx_reset_colors(WINDOW win);
ZEB_API void zebvn_tx_reset_win_colors(WINDOW win);

}  // extern "C"

// The handlers of the two extension-object classes.
long zebvn_tx_eh(QEL qel, EVENT* event);
long zebvn_tx_parent_eh(QEL qel, EVENT* event);

}  // namespace zeb::tx
