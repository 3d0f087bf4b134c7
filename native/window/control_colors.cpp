// The colours a window gives its controls, and the background behind them.
#include <cstring>

#include <Xm/BulletinB.h>
#include <Xm/DrawingA.h>
#include <Xm/Xm.h>

#include "core/memory/module_context.h"
#include "native/palette/color_pixel.h"
#include "native/screen/screen.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "xm/app/startup.h"
#include "xm/control/fonts_colors.h"
#include "xm/window/widget_query.h"
#include "zeb/color.h"
#include "zeb/memory.h"
#include "zeb/palette.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;

// The surface around and behind the controls.
constexpr long kComponentBehind = 0x8;

// The backgrounds the two client widget classes had before any colour was set, taken once.
struct ClassBackground {
    // False until the class's background has been read; pixel has no meaning before that.
    bool taken;
    Pixel pixel;
};

struct Backgrounds {
    ClassBackground drawing_area;
    ClassBackground bulletin_board;
};

// Shared by all windows: the first client of a class to reach set_background_behind supplies the
// pixel that later clients of that class go back to.
constinit zeb::ModuleContext<Backgrounds> backgrounds;

ClassBackground* background_of_class(Widget client)
{
    if (XmIsDrawingArea(client))
        return &backgrounds->drawing_area;
    if (XmIsBulletinBoard(client))
        return &backgrounds->bulletin_board;
    // Any other widget class has no saved background, so its colour can be set but not taken back.
    return nullptr;
}

COLOR color_of(const COLOR_SET& set, long component)
{
    // The list ends at the pair whose component is 0, and a null list counts as empty. The first
    // match wins.
    for (const COLOR_PAIR* p = set.pairs; p != nullptr && p->component != 0; ++p) {
        if (p->component == component)
            return p->color;
    }
    return 0;
}

PALETTE palette_of(const WindowRecord& w)
{
    const auto* side = static_cast<const zeb::SideBlock*>(w.side_block);
    if (side != nullptr && side->palette != nullptr)
        return side->palette;
    // The default palette depends on the current screen, so the window's screen is selected first.
    // It stays selected after the return.
    zeb::zebxi_set_screen_from_window(zeb::handle(const_cast<WindowRecord*>(&w)));
    return zebv_palet_default();
}

// Scroll bars and edit fields do not repaint their surroundings by themselves.
void clear_bordered_controls(const WindowRecord& w)
{
    for (const WindowRecord* ctl = w.control_list; ctl != nullptr; ctl = ctl->next) {
        if (ctl->type != WC_HSCROLL && ctl->type != WC_VSCROLL && ctl->type != WC_EDIT)
            continue;
        const zeb::XResourceId window = zeb::widget_window(ctl->main_widget);
        // Zero width and height reach to the window's edges, and True asks for Expose events, so
        // the widget redraws itself. An id of 0 means there is no window to clear yet.
        if (window != 0)
            XClearArea(zeb_display, window, 0, 0, 0, 0, True);
    }
}

void set_background_behind(WindowRecord& w, bool remove)
{
    Widget client = w.client_widget;
    if (client == nullptr)
        return;
    // The old pixel must be read before the first change below, or a later removal would restore a
    // colour that was set here.
    ClassBackground* original = background_of_class(client);
    if (original != nullptr && !original->taken)
        *original = {true, zeb::xt::get(client, zeb::xt::background)};
    Pixel pixel = 0;
    if (remove) {
        if (original == nullptr)
            return;
        pixel = original->pixel;
    } else {
        // Reads the component from the window's own set, so the caller must have merged the new
        // pairs into it already.
        pixel =
            zeb::zebki_palet_color_to_pixel(palette_of(w), color_of(w.colors, kComponentBehind));
    }
    zeb::xt::set(client, zeb::xt::background, pixel);
    clear_bordered_controls(w);
}

}  // namespace

extern "C" {

ZEB_API void zebk_win_set_ctl_colors(WINDOW win, const COLOR_PAIR* pairs, BOOLEAN remove)
{
    if (!zeb::zebxi_any_is_valid(win))
        return;
    WindowRecord& w = *zeb::record(win);
    // The result is a mask of the components that changed. A mask of 0 ends the call, so setting
    // the same colours again costs no repaint.
    const long changed = zebv_color_modify_set(&w.colors, pairs, remove);
    if (changed == 0)
        return;
    if ((changed & kComponentBehind) != 0)
        set_background_behind(w, remove != FALSE);
    // Every control gets the same mask, whatever its type; it is only told what changed and not
    // the colours themselves.
    for (WindowRecord* ctl = w.control_list; ctl != nullptr; ctl = ctl->next)
        zeb::zebx_ctl_update_widget_colors(zeb::handle(ctl), changed);
}

// The caller owns the returned array. NULL stands for an invalid window, an empty set or a failed
// allocation alike.
ZEB_API COLOR_PAIR* zebk_win_get_ctl_colors(WINDOW win)
{
    if (!zeb::zebxi_any_is_valid(win))
        return nullptr;
    const COLOR_SET& set = zeb::record(win)->colors;
    if (set.pairs == nullptr || set.pairs[0].component == 0)
        return nullptr;
    // With two colours set, count goes from 1 to 3: two pairs and the one with component 0, which
    // the caller needs to find the end.
    unsigned long count = 1;  // the ending pair
    while (set.pairs[count - 1].component != 0)
        ++count;
    auto* copy = static_cast<COLOR_PAIR*>(zebv_mem_alloc(count * sizeof(COLOR_PAIR)));
    if (copy != nullptr)
        std::memcpy(copy, set.pairs, count * sizeof(COLOR_PAIR));
    return copy;
}

}  // extern "C"
