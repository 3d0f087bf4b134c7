// The record of one X screen in multi-screen mode: its own values of the drawing globals.
#pragma once

#include "core/window/record.h"
#include "zeb/attr.h"
#include "zeb/types.h"

struct _XGC;  // Xlib's GC

namespace zeb {

struct Stipples;

struct ScreenRecord {
    WidgetRef top_shell;
    WidgetRef dialog_parent;
    int depth;
    int screen_number;
    _XGC* draw_gc;
    _XGC* copy_gc;
    _XGC* caret_gc;
    PALETTE palette;
    void* color_info;
    ATTR* attribute_copies;  // NULL for the default screen
    Stipples* stipples;
};

// The record of the current screen; NULL in single-screen mode.
ScreenRecord* zebxi_current_screen_record();

}  // namespace zeb
