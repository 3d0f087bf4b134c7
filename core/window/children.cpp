// A window's children: visiting them, the control font they share, text edits by id.
#include "core/error/frame.h"
#include "zeb/font.h"
#include "zeb/registry.h"
#include "zeb/tx.h"
#include "zeb/win.h"

extern "C" {

ZEB_API BOOLEAN zebv_win_enum_wins(WINDOW win, WIN_ENUM_FUNCTION function, long data, long)
{
    if (function == nullptr)
        return FALSE;
    SLIST children = zebv_win_list_wins(win, 0, FALSE);
    if (children == nullptr)
        return FALSE;
    {
        zeb::ErrorFrame frame(win);
        for (SLIST_ELT* e = zebv_slist_get_first(children); e != nullptr;
             e = zebv_slist_get_next(children, e)) {
            long child = 0;
            zebv_slist_get(children, e, &child);
            // An earlier call may have destroyed a later child.
            auto* const w = reinterpret_cast<WINDOW>(child);
            if (zebv_vobj_is_valid(w) != FALSE && (function(w, data) & 0xFFFF) == 0)
                break;
        }
    }
    zebv_slist_destroy(children);
    return TRUE;
}

ZEB_API void zebv_win_set_ctl_font(WINDOW win, FONT font)
{
    if (font != nullptr)
        zebv_font_map(font, win);
    zebk_win_set_ctl_font(win, font);
}

ZEB_API TXEDIT zebv_win_get_tx(WINDOW win, long control_id)
{
    return zebv_tx_get_tx(win, control_id);
}

}  // extern "C"
