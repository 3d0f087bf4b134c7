/*
 * Creates windows, fills them with a colour and compares what the server holds pixel by pixel.
 * shown_window pumps events until the client area is viewable, so that drawing and reading can
 * follow at once. read_pixels copies a drawable into a Pixels value, and differences turns two of
 * those into a text that is empty when they match. All of it needs a running toolkit, because it
 * uses the global display.
 */
#include "tests/xm/support/shown_window.h"

#include <X11/Xutil.h>

#include "native/palette/color_pixel.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"
#include "xm/window/widget_query.h"
#include "zeb/app.h"
#include "zeb/dwin.h"
#include "zeb/win.h"

namespace zeb::test {
namespace {

long quiet_handler(WINDOW, EVENT*)
{
    return 0;
}

}  // namespace

WINDOW shown_window(const char* title, int width, int height)
{
    // The bottom edge comes before the right one: width 100 and height 50 give {20, 20, 70, 120}.
    const RECT rect{20, 20, static_cast<short>(20 + height), static_cast<short>(20 + width)};
    WINDOW win = zebk_win_create(W_DOC, &rect, title, 0, xm_task_win, WIN_FLAG_NO_MENUBAR, 0,
                                 quiet_handler, nullptr);
    if (win == nullptr)
        return nullptr;
    const bool shown = pump_until([&] {
        // Looked up again on each pass, since the client may have no X window yet. IsViewable also
        // requires all ancestors to be mapped, which a mapped client alone does not prove.
        const Window client = client_of(win);
        XWindowAttributes attributes{};
        return client != 0 && XGetWindowAttributes(zeb_display, client, &attributes) != 0 &&
               attributes.map_state == IsViewable;
    });
    return shown ? win : nullptr;
}

Window client_of(WINDOW win)
{
    return widget_window(record(win)->client_widget);
}

Pixels read_pixels(Drawable drawable, int width, int height)
{
    XSync(zeb_display, False);
    Pixels p{width, height, {}};
    XImage* image = XGetImage(zeb_display, drawable, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    // The size stays set while the values are empty, so differences reports "sizes differ" against
    // a filled expectation.
    if (image == nullptr)
        return p;
    // Stored row by row: in an image 3 wide, the pixel at (1, 2) has index 7.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            p.values.push_back(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return p;
}

std::string differences(const Pixels& seen, const Pixels& expected)
{
    if (seen.width != expected.width || seen.height != expected.height ||
        seen.values.size() != expected.values.size())
        return "sizes differ";
    long count = 0;
    std::string first;
    for (int y = 0; y < seen.height; ++y) {
        for (int x = 0; x < seen.width; ++x) {
            if (seen.at(x, y) == expected.at(x, y))
                continue;
            // Only the first mismatch in reading order is described, as in "2 differ, first at (1,
            // 0): 5 for 9", with the seen value before the expected one.
            if (count++ == 0)
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) +
                        "): " + std::to_string(seen.at(x, y)) + " for " +
                        std::to_string(expected.at(x, y));
        }
    }
    return count == 0 ? std::string{} : std::to_string(count) + " differ," + first;
}

unsigned long pixel_of(WINDOW win, COLOR color)
{
    return zebki_palet_color_to_pixel(zebv_vobj_get_palet(win), color);
}

void fill_window(WINDOW win, COLOR color, int width, int height)
{
    const CPEN pen{1, PATTERN_HOLLOW, PEN_STYLE_SOLID, COLOR_BLACK};
    const CBRUSH brush{PATTERN_SOLID, color};
    // Nothing restores the earlier pen and brush, so later drawing in this window starts from
    // these.
    zebk_dwin_set_cpen(win, &pen);
    zebk_dwin_set_cbrush(win, &brush);
    const RECT all{0, 0, static_cast<short>(height), static_cast<short>(width)};
    zebk_dwin_draw_rect(win, &all);
}

}  // namespace zeb::test
