// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include "core/dialog/ctools_dialog.h"
#include "zeb/dm.h"
#include "zeb/types.h"

extern "C" {

ZEB_API BOOLEAN zebk_dm_post_color_sel(COLOR*, long)
{
    return FALSE;
}

}  // extern "C"

namespace zeb {

long zebvi_ctools_dlg_event_handler(WINDOW, EVENT*)
{
    return 0;
}

}  // namespace zeb
