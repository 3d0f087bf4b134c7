// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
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

ZEB_API BOOLEAN zebk_dm_post_font_sel(WINDOW, FONT, long)
{
    return FALSE;
}

}  // extern "C"

namespace zeb {

long zebvo_tx_create_def(win_def*, WINDOW, void*)
{
    return 0;
}

}  // namespace zeb
