// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include "core/dialog/ctools_dialog.h"
#include "textedit/controller/controller.h"
#include "textedit/view/scrolling.h"
#include "zeb/dm.h"
#include "zeb/tx.h"
#include "zeb/types.h"

extern "C" {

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

long zebvi_ctools_dlg_event_handler(WINDOW, EVENT*)
{
    return 0;
}

}  // namespace zeb

namespace zeb::tx {

bool direct_id_mode()
{
    return false;
}

TXEDIT public_handle(const txcb& cb)
{
    return reinterpret_cast<TXEDIT>(cb.window);
}

unsigned long slot_count()
{
    return 0;
}

const TxSlot* slot(unsigned long)
{
    return nullptr;
}

unsigned long zebvi_tc_create(WINDOW, const RECT*, std::uint16_t, FONT, int, std::uint16_t,
                              std::int32_t, long)
{
    return 0;
}

BOOLEAN zebvi_tc_destroy(unsigned long)
{
    return FALSE;
}

txcb* zebvi_tc_lock_txcb(unsigned long)
{
    return nullptr;
}

BOOLEAN zebvi_tc_unlock_txcb(unsigned long)
{
    return FALSE;
}

BOOLEAN zebvi_tc_is_valid(unsigned long)
{
    return FALSE;
}

unsigned long zebvi_tc_get_active(WINDOW)
{
    return 0;
}

void zebvi_tc_set_active(unsigned long) {}

void zebvi_tc_move(txcb&, const RECT&) {}

std::uint16_t zebvi_tc_set_font(txcb&, FONT)
{
    return 0;
}

std::uint16_t zebvi_tc_get_line_height(unsigned long)
{
    return 0;
}

BOOLEAN zebvi_tc_reset_colors(txcb&)
{
    return FALSE;
}

void zebvi_tc_set_edit_menu(WINDOW, txcb*, bool) {}

void zebvi_tc_inflate_rect(RECT&, int) {}

BOOLEAN zebvi_tc_process_event(WINDOW, EVENT*)
{
    return FALSE;
}

void zebvi_tv_scroll(txcb&, long, long) {}

}  // namespace zeb::tx
