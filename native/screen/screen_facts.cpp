/*
 * Describes the screen in zeb_screen from what Xlib holds of the display, so the answer follows
 * each switch of the current screen.
 */
#include "native/screen/screen_facts.h"

#include <X11/Intrinsic.h>

#include "native/xt/arguments.h"
#include "xm/app/startup.h"

namespace zeb {

bool describe_current_screen(ScreenFacts& facts)
{
    // ScreenOfDisplay does not check its index, so the range is tested first. On false, facts is
    // untouched.
    if (zeb_display == nullptr || zeb_screen < 0 || zeb_screen >= ScreenCount(zeb_display))
        return false;
    Screen* screen = ScreenOfDisplay(zeb_display, zeb_screen);
    const Visual* visual = DefaultVisualOfScreen(screen);
    facts.depth = DefaultDepthOfScreen(screen);
    facts.width = WidthOfScreen(screen);
    facts.height = HeightOfScreen(screen);
    facts.width_mm = WidthMMOfScreen(screen);
    facts.height_mm = HeightMMOfScreen(screen);
    facts.visual_class = visual->c_class;
    facts.colormap_size = visual->map_entries;
    facts.background = zeb_top != nullptr ? xt::get(zeb_top, xt::background) : 0;
    return true;
}

}  // namespace zeb
