// The native palette of a window: its own, or the nearest one above it.
#include "zeb/palette.h"

#include "native/draw/draw_state.h"
#include "native/screen/screen.h"
#include "native/window/helpers.h"
#include "zeb/app.h"
#include "zeb/vobj.h"

namespace {

using zeb::WindowRecord;

PALETTE own_palette(const WindowRecord& w)
{
    const auto* side = static_cast<const zeb::SideBlock*>(w.side_block);
    return side != nullptr ? side->palette : nullptr;
}

bool is_text_edit(const WindowRecord& w)
{
    return (w.head.kind & WK_TEXTEDIT) != 0;
}

// Makes the window's screen the current and the creation screen until the scope ends.
class ScreenScope {
public:
    explicit ScreenScope(WINDOW win)
    {
        zeb::zebxi_set_screen_from_window(win);
        previous_ = zeb::zebxi_set_window_creation_screen(zeb::zeb_current_screen_handle);
    }
    ~ScreenScope()
    {
        if (previous_ != 0)
            zeb::zebxi_set_window_creation_screen(previous_);
    }
    ScreenScope(const ScreenScope&) = delete;
    ScreenScope& operator=(const ScreenScope&) = delete;

private:
    int previous_ = 0;
};

enum class Walk { found, stopped, ended };

// Walks up from the window to the first palette. A print window, or reaching the task or
// screen window, means the screen's default palette.
Walk find_palette(WINDOW win, PALETTE& found)
{
    for (WINDOW current = win; zeb::zebxi_any_is_valid(current);) {
        const WindowRecord& w = *zeb::record(current);
        if (zebv_vobj_is_topwin(current) != FALSE && own_palette(w) != nullptr) {
            found = own_palette(w);
            return Walk::found;
        }
        if (w.type == W_PRINT && !is_text_edit(w))
            return Walk::stopped;
        if (w.type == W_PIXMAP && own_palette(w) != nullptr) {
            found = own_palette(w);
            return Walk::found;
        }
        current = w.head.parent;
        if (!zeb::zebxi_any_is_valid(current))
            return Walk::ended;
        const int parent_type = zeb::record(current)->type;
        if (parent_type == W_TASK || parent_type == W_SCREEN)
            return Walk::stopped;
    }
    return Walk::ended;
}

}  // namespace

extern "C" {

ZEB_API void zebk_vobj_set_palet(WINDOW win, PALETTE palette)
{
    if (!zeb::zebxi_any_is_valid(win))
        return;
    WindowRecord& w = *zeb::record(win);
    zeb::forget_tools();
    const long kind = w.head.kind;
    if ((kind == WK_TOPLEVEL || kind == WK_CHILD || kind == WK_PIXMAP) && w.side_block != nullptr)
        static_cast<zeb::SideBlock*>(w.side_block)->palette = palette;
}

ZEB_API BOOLEAN zebk_vobj_get_palet(WINDOW win, PALETTE* out)
{
    PALETTE answer = nullptr;
    if (win != nullptr) {
        const ScreenScope screen(win);
        if (find_palette(win, answer) == Walk::stopped)
            answer = zebv_palet_default();
    }
    if (out != nullptr)
        *out = answer;
    return TRUE;
}

}  // extern "C"
