// The font and the colours of an edit.
#include "core/error/report.h"
#include "core/window/alive.h"
#include "textedit/controller/control_list.h"
#include "textedit/model/layout.h"
#include "textedit/view/draw_context.h"
#include "textedit/view/painting.h"
#include "zeb/attr.h"
#include "zeb/dwin.h"
#include "zeb/font.h"

namespace zeb::tx {
namespace {

// The font's family, size, style, descriptor and application data; its window stays the
// edit's.
constexpr long kFontCopied = FONT_COPY_FAMILY | FONT_COPY_SIZE | FONT_COPY_STYLE |
                             FONT_COPY_NATIVE_DESC | FONT_COPY_APP_DATA;

struct ColorSlot {
    long component;
    COLOR txcb::*field;
    COLOR fallback;
};

constexpr ColorSlot kColorSlots[] = {
    {2, &txcb::text_color, COLOR_BLACK},
    {4, &txcb::background_color, COLOR_WHITE},
    {32, &txcb::frame_color, COLOR_BLACK},
};

// The colour of the last pair with the component; false when none has it.
bool last_pair(const COLOR_PAIR* pairs, long component, COLOR& color)
{
    bool found = false;
    for (const COLOR_PAIR* p = pairs; p != nullptr && p->component != 0; ++p) {
        if (p->component == component) {
            color = p->color;
            found = true;
        }
    }
    return found;
}

// The colour set of a window when it has the component.
bool set_color(WINDOW win, long component, COLOR& color)
{
    if (!is_live_window(win))
        return false;
    const COLOR_SET& set = record(win)->colors;
    return (set.present & component) != 0 && last_pair(set.pairs, component, color);
}

}  // namespace

std::uint16_t zebvi_tc_set_font(txcb& cb, FONT font)
{
    const FONT source = font != nullptr ? font : zebk_dwin_get_font(cb.window, FALSE);
    ZEB_REQUIRE(source != nullptr && zebv_font_is_valid(source) != FALSE, 0x01740001, 0);
    zebvi_tv_set_hilite(cb, false);
    zebvi_tv_restore_win_ctx();
    zebv_font_copy(cb.font, source, kFontCopied);
    zebv_font_set_win(cb.font, cb.window);
    zebvi_tv_swap_win_ctx(cb);
    int leading = 0;
    int ascent = 0;
    int descent = 0;
    zebk_font_get_metrics(cb.font, &leading, &ascent, &descent);
    cb.ascent = static_cast<std::int16_t>(ascent);
    cb.descent = static_cast<std::int16_t>(descent);
    cb.line_height = static_cast<std::uint16_t>(leading + ascent + descent);
    cb.average_width = measure_average_width(cb);
    return cb.line_height;
}

std::uint16_t zebvi_tc_get_line_height(unsigned long id)
{
    const TxSlot* s = slot_at(id);
    if (s == nullptr || s->block == nullptr)
        return 0;
    const txcb* cb = zebvi_tc_lock_txcb(id);
    if (cb == nullptr)
        return 0;
    const std::uint16_t height = cb->line_height;
    zebvi_tc_unlock_txcb(id);
    return height;
}

BOOLEAN zebvi_tc_reset_colors(txcb& cb)
{
    if (cb.colors_explicit != 0)
        return FALSE;
    const auto* application =
        reinterpret_cast<const COLOR_PAIR*>(zebk_vobj_get_attr(nullptr, ATTR_CTL_COLORS));
    for (const ColorSlot& slot : kColorSlots) {
        COLOR color = slot.fallback;
        if (!set_color(cb.window, slot.component, color) &&
            !set_color(cb.owner, slot.component, color))
            last_pair(application, slot.component, color);
        cb.*slot.field = color;
    }
    // The colours applied to the window, if any, are the old ones.
    zebvi_tv_restore_win_ctx();
    return TRUE;
}

}  // namespace zeb::tx
