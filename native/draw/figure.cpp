#include "native/draw/figure.h"

#include <X11/Xlib.h>

#include "core/error/report.h"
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

XResourceId Figure::drawable_of(WINDOW win)
{
    const WindowRecord* w = live_window(win);
    if (w == nullptr || (kind_proper(*w) != WK_PIXMAP && w->visible == 0))
        return 0;
    const XResourceId drawable = window_drawable(*w);
    ZEB_REQUIRE(drawable != 0, 0x0034A201, 0);
    return drawable;
}

Figure::Figure(WINDOW win, XResourceId drawable)
    : win_(win), w_(record(win)), target_{zeb_display, drawable, zebki_dwin_get_draw_gc(win)}
{
    zebki_caret_off(win_, kCaretHiddenForDrawing);
}

Figure::~Figure()
{
    if (survived(win_))
        zebki_caret_on(win_, kCaretHiddenForDrawing);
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

void Figure::load_brush()
{
    zebki_dwin_clip(win_);
    zebki_dwin_brush(win_);
    zebki_dwin_mode(win_);
}

void Figure::load_pen()
{
    zebki_dwin_clip(win_);
    zebki_dwin_pen(win_);
    zebki_dwin_mode(win_);
}

}  // namespace zeb
