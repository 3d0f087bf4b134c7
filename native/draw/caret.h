// The caret of a window: a rectangle drawn in XOR over the client area, hidden for reasons
// that nest and shown again when the last of them goes.
#pragma once

#include "core/window/record.h"

struct _XGC;  // Xlib's GC

namespace zeb {

// Why the caret is hidden; each reason has a bit of its own in the caret's hide bits.
enum CaretHideReason : int {
    kCaretHiddenByApplication = 0,  // may be given again while set
    kCaretHiddenForScrolling = 1,
    kCaretHiddenForUpdate = 2,
    kCaretHiddenForDrawing = 3,
    kCaretHiddenByFocus = 4,  // the window does not have the keyboard focus; may repeat
};

// The current screen's caret context; each screen record keeps its own.
extern _XGC* zeb_caret_gc;

// Creates the current screen's caret context if it has none: XOR, solid fill.
void zebxi_init_caret_gc();
// A new window's caret: hidden by the application, nowhere, of the default size.
void zebki_caret_init(Caret& caret);

// Hide and show the caret of a top-level or child window for a reason; nothing for a pixmap
// window. Hiding for scrolling, an update or drawing while already hidden for it, a reason
// out of range and a window of another kind are fatal internal assertions.
void zebki_caret_off(WINDOW win, int reason);
void zebki_caret_on(WINDOW win, int reason);
// The same for a window known to be live.
void zebki_caret_off(WindowRecord& w, int reason);
void zebki_caret_on(WindowRecord& w, int reason);

// Hides the caret for drawing until it goes out of scope.
class CaretHidden {
public:
    explicit CaretHidden(WINDOW win, int reason = kCaretHiddenForDrawing)
        : win_{win}, reason_{reason}
    {
        zebki_caret_off(win_, reason_);
    }
    ~CaretHidden() { zebki_caret_on(win_, reason_); }
    CaretHidden(const CaretHidden&) = delete;
    CaretHidden& operator=(const CaretHidden&) = delete;

private:
    WINDOW win_;
    int reason_;
};

}  // namespace zeb
