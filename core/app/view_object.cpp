// Helpers over view objects: top windows, palettes through the parent chain, attributes, the
// focused top window and the browser.
#include "core/app/view_object.h"

#include "core/memory/live.h"
#include "core/window/record.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/font.h"
#include "zeb/html.h"
#include "zeb/palette.h"
#include "zeb/win.h"

namespace zeb {
namespace {

// Answers questions about windows by climbing their parent chain: which top window holds the focus
// and which palette applies. Apart from task and screen windows themselves, a top window is known
// by having one of those as its parent. The focus lookup and zebv_vobj_is_topwin share that test,
// and the palette search calls the latter at each step where it matters. The other entries do a
// small step of their own before a native call.
bool is_task_or_screen(const WindowRecord* w)
{
    if (w == nullptr)
        return false;
    const int type = effective_type(*w);
    return type == W_TASK || type == W_SCREEN;
}

// The palette kept in the window's side block.
PALETTE side_palette(const WindowRecord& w)
{
    return w.side_block != nullptr ? *static_cast<const PALETTE*>(w.side_block) : nullptr;
}

}  // namespace

WINDOW focus_topwin(WINDOW focus)
{
    // Liveness is asked first, so the magic of a dead handle is not read.
    if (!live::contains(focus, live::Kind::window) || record(focus)->head.magic != WINDOW_MAGIC)
        return nullptr;
    WindowRecord* w = record(focus);
    // The climb stops just below the task or screen: from a control inside a document under the
    // task it yields the document. A chain that ends earlier gives null.
    while (!is_task_or_screen(record(w->head.parent))) {
        w = record(w->head.parent);
        if (w == nullptr)
            return nullptr;
    }
    const bool dialog = w->type == W_MODAL || w->type == W_MODELESS;
    if (dialog && (w->head.kind & WK_TEXTEDIT) == 0)
        return nullptr;
    return handle(w);
}

}  // namespace zeb

extern "C" {

ZEB_API BOOLEAN zebv_vobj_is_topwin(WINDOW win)
{
    if (win == nullptr)
        return FALSE;
    const zeb::WindowRecord& w = *zeb::record(win);
    if ((w.head.kind & WK_TEXTEDIT) != 0)
        return FALSE;
    switch (w.type) {
        case W_TASK:
        case W_SCREEN:
            return TRUE;
        case W_DOC:
        case W_PLAIN:
        case W_DBL:
        case W_MODAL_DOC:
            return zeb::is_task_or_screen(zeb::record(w.head.parent)) ? TRUE : FALSE;
        default:
            return FALSE;
    }
}

ZEB_API PALETTE zebv_vobj_get_palet(WINDOW win)
{
    if (win == nullptr)
        return nullptr;
    PALETTE native = nullptr;
    zebk_vobj_get_palet(win, &native);
    if (native != nullptr)
        return native;
    // The nearest palette wins. A pixmap or top window without one does not end the search, but a
    // print window does, with the default palette.
    for (zeb::WindowRecord* w = zeb::record(win); w != nullptr; w = zeb::record(w->head.parent)) {
        if ((w->head.kind & WK_TEXTEDIT) != 0)
            continue;
        if (w->type == W_PRINT)
            return zebv_palet_default();
        if (w->type == W_PIXMAP || zebv_vobj_is_topwin(zeb::handle(w)) != FALSE) {
            if (PALETTE own = zeb::side_palette(*w))
                return own;
        }
    }
    return nullptr;
}

ZEB_API long zebv_vobj_set_attr(WINDOW win, long id, long value)
{
    // Cached fonts were mapped by the old mapper.
    if (id == ATTR_FONT_MAPPER)
        zebv_font_clear_cache();
    return zebk_vobj_set_attr(win, id, value);
}

ZEB_API WINDOW zebv_scr_get_focus_topwin(void)
{
    return zeb::focus_topwin(zebk_scr_get_focus_vobj());
}

ZEB_API BOOLEAN zebv_scr_launch_browser(const char* address)
{
    return address != nullptr ? zebk_scr_launch_browser(address) : FALSE;
}

}  // extern "C"
