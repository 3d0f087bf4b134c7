// The frame every primitive draws in: the window's drawable, the caret hidden while it draws,
// and the window's clip, pen or brush and draw mode loaded before each X call.
#pragma once

#include "native/draw/draw_state.h"

struct _XDisplay;  // Xlib's Display

namespace zeb {

// What an X drawing call needs.
struct Target {
    _XDisplay* display;
    XResourceId drawable;
    GcRef gc;
};

// The drawable of a screen window: its pixmap, the picture it records, or the X window of its
// client area; 0 when it has none.
XResourceId window_drawable(const WindowRecord& w);

// Whether the window is a print window, whose figures go to the PostScript driver.
constexpr bool prints(const WindowRecord& w)
{
    return kind_proper(w) == WK_PRINT;
}

// Whether the window kind takes primitives: top-level, child, pixmap and print windows.
constexpr bool takes_figures(const WindowRecord& w)
{
    const long kind = kind_proper(w);
    return kind == WK_TOPLEVEL || kind == WK_CHILD || kind == WK_PIXMAP || kind == WK_PRINT;
}

// A figure on a screen window. Made only for a live window that shows what is drawn on it; it
// hides the caret for its life and shows it again unless the window is gone by then. The
// window is looked up once: nothing a figure calls runs the application, except the handlers
// of a failed check, after which it asks again.
class Figure {
public:
    // The window's drawable, or 0 when the window ignores drawing: a hidden window, or one
    // without a drawable (a fatal internal assertion).
    static XResourceId drawable_of(const WindowRecord& w);

    Figure(WindowRecord& w, XResourceId drawable);
    ~Figure();
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;

    // Whether the pen draws outlines, and whether the brush fills (solid and hatched).
    bool outlines() const;
    bool fills() const;
    // Load clip, brush and mode, or clip, pen and mode, and draw.
    template <typename Draw>
    void fill(Draw&& draw)
    {
        if (load_brush())
            draw(target_);
    }
    template <typename Draw>
    void outline(Draw&& draw)
    {
        if (load_pen())
            draw(target_);
    }

    WindowRecord& window() const { return *w_; }
    // Whether the window is still there after the loads of its tools.
    bool live() const;

private:
    bool load_brush();
    bool load_pen();

    WindowRecord* w_;
    WINDOW win_;
    unsigned long generation_;  // of the live set when the window was known live
    Target target_;
};

// Whether a figure in these tools draws anything: not when pen and brush are both hollow.
constexpr bool draws_anything(const CTOOLS& tools)
{
    return tools.pen.pattern != PATTERN_HOLLOW || tools.brush.pattern != PATTERN_HOLLOW;
}

}  // namespace zeb
