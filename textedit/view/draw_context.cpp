// Putting a window's drawing context aside while an edit draws, and giving it back.
#include "textedit/view/draw_context.h"

#include "core/memory/module_context.h"
#include "zeb/app.h"
#include "zeb/dwin.h"
#include "zeb/font.h"

namespace zeb::tx {
namespace {

// Keeps one window's own tools, font and clip in a single slot while edits draw in that window.
// zebvi_tv_swap_win_ctx fills the slot and then applies the edit's look; zebvi_tv_restore_win_ctx
// puts the saved values back and empties it. A null saved_window means the slot is empty, whatever
// the saved tools and clip still hold. The active edit and the scrolling flag live alongside and
// are untouched by either.
struct ViewGlobals {
    WINDOW saved_window;
    CTOOLS saved_tools;
    FONT saved_font;  // a copy, owned here
    RECT saved_clip;
    unsigned long applied_id;  // the edit whose context the saved window has now; 0: none
    const txcb* active;
    bool scrolling;
};

void forget_saved(ViewGlobals& g)
{
    if (g.saved_font != nullptr)
        zebv_font_destroy(g.saved_font);
    g.saved_font = nullptr;
    g.saved_window = nullptr;
    g.applied_id = 0;
}

constinit ModuleContext<ViewGlobals, nullptr, forget_saved> globals;

}  // namespace

void zebvi_tv_swap_win_ctx(txcb& cb)
{
    ViewGlobals& g = globals.get();
    // The slot holds one window, so a different window gets its context back before the slot is
    // reused.
    if (g.saved_window != nullptr && g.saved_window != cb.window)
        zebvi_tv_restore_win_ctx();
    if (g.saved_window == nullptr) {
        zebk_dwin_get_draw_ctools(cb.window, &g.saved_tools);
        g.saved_font = zebk_dwin_get_font(cb.window, TRUE);
        zebk_dwin_get_clip(cb.window, &g.saved_clip);
        g.saved_window = cb.window;
        g.applied_id = 0;
    }
    // A second edit in the same window skips the saving above, which would record the first edit's
    // colours as the window's own, and gets past this test by its different id.
    if (g.applied_id != 0 && g.applied_id == cb.id)
        return;
    CTOOLS tools{};
    zebv_app_get_default_ctools(&tools);
    tools.pen.color = cb.frame_color;
    tools.brush.color = cb.background_color;
    tools.fore_color = cb.text_color;
    tools.back_color = cb.background_color;
    tools.opaque_text = TRUE;
    zebk_dwin_set_draw_ctools(cb.window, &tools);
    if (cb.font != nullptr)
        zebv_dwin_set_font(cb.window, cb.font);
    zebk_dwin_set_clip(cb.window, &cb.view);
    g.applied_id = cb.id;
}

void zebvi_tv_restore_win_ctx()
{
    ViewGlobals& g = globals.get();
    if (g.saved_window == nullptr)
        return;
    // The font must be set before forget_saved destroys the copy.
    zebk_dwin_set_draw_ctools(g.saved_window, &g.saved_tools);
    if (g.saved_font != nullptr)
        zebv_dwin_set_font(g.saved_window, g.saved_font);
    zebk_dwin_set_clip(g.saved_window, &g.saved_clip);
    forget_saved(g);
}

bool context_saved()
{
    return globals->saved_window != nullptr;
}

void set_active_edit(const txcb* cb)
{
    globals->active = cb;
}

bool is_active_edit(const txcb& cb)
{
    return globals->active == &cb;
}

bool is_scroll_update()
{
    return globals->scrolling;
}

void set_scroll_update(bool on)
{
    globals->scrolling = on;
}

}  // namespace zeb::tx
