// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include "core/dialog/ctools_dialog.h"
#include "textedit/create.h"
#include "zeb/dm.h"
#include "zeb/tx.h"
#include "zeb/types.h"

extern "C" {

ZEB_API TXEDIT zebv_tx_get_tx(WINDOW, long)
{
    return nullptr;
}

ZEB_API long zebv_tx_get_attr(TXEDIT)
{
    return 0;
}

ZEB_API BOOLEAN zebv_tx_destroy(TXEDIT)
{
    return FALSE;
}

ZEB_API void zebv_tx_move(TXEDIT, const RECT*) {}

ZEB_API BOOLEAN zebk_dm_post_font_sel(WINDOW, FONT, long)
{
    return FALSE;
}

ZEB_API BOOLEAN zebk_dm_post_color_sel(COLOR*, long)
{
    return FALSE;
}

}  // extern "C"

namespace zeb {

long zebvo_tx_create_def(win_def*, WINDOW, void*)
{
    return 0;
}

long zebvi_ctools_dlg_event_handler(WINDOW, EVENT*)
{
    return 0;
}

}  // namespace zeb
