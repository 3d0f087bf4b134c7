/*
 * Chooses a window's X drawable and frames the drawing of one figure on it. The constructor hides
 * the caret and the destructor shows it again; between them, each load sets clip, tool and mode in
 * that order. A load that finds the window gone returns false, and nothing is drawn.
 */
#include "native/draw/figure.h"

#include <X11/Xlib.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "native/draw/caret.h"
#include "xm/app/startup.h"
#include "xm/window/widget_query.h"

namespace zeb {

XResourceId window_drawable(const WindowRecord& w)
{
    if (kind_proper(w) == WK_PIXMAP)
        return w.pixmap;
    if (w.drawable_override != 0)
        return w.drawable_override;
    return widget_window(w.client_widget);
}

XResourceId Figure::drawable_of(const WindowRecord& w)
{
    // Pixmap windows skip the visibility test, so they take drawing even with visible at 0.
    if (kind_proper(w) != WK_PIXMAP && w.visible == 0)
        return 0;
    const XResourceId drawable = window_drawable(w);
    ZEB_REQUIRE(drawable != 0, 0x0034A201, 0);
    return drawable;
}

Figure::Figure(WindowRecord& w, XResourceId drawable)
    : w_(&w),
      win_(handle(&w)),
      generation_(live::generation()),
      target_{zeb_display, drawable, zebki_dwin_get_draw_gc(w)}
{
    // This reason may not repeat: a second Figure alive on the same top-level or child window
    // fails an assertion.
    zebki_caret_off(w, kCaretHiddenForDrawing);
}

Figure::~Figure()
{
    if (survived(win_, generation_))
        zebki_caret_on(*w_, kCaretHiddenForDrawing);
}

bool Figure::outlines() const
{
    return w_->tools.pen.pattern != PATTERN_HOLLOW;
}

bool Figure::fills() const
{
    const int pattern = w_->tools.brush.pattern;
    return pattern >= PATTERN_SOLID && pattern <= PATTERN_DIAGCROSS;
}

bool Figure::live() const
{
    // An unchanged generation settles it without a lookup.
    return live::generation() == generation_ || live_window(win_) != nullptr;
}

bool Figure::load_brush()
{
    zebki_dwin_clip(*w_);
    zebki_dwin_brush(*w_);
    // Loading the mode dereferences the record, so a destroyed window must stop here.
    if (!live())
        return false;
    zebki_dwin_mode(*w_);
    return true;
}

bool Figure::load_pen()
{
    zebki_dwin_clip(*w_);
    zebki_dwin_pen(*w_);
    if (!live())
        return false;
    zebki_dwin_mode(*w_);
    return true;
}

}  // namespace zeb
