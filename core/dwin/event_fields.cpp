// What the portable layer reads from font and character events.
#include "core/error/report.h"
#include "zeb/attr.h"
#include "zeb/dwin.h"
#include "zeb/font.h"

namespace {

constexpr int kNotOneByte = 0xFF00;

}  // namespace

extern "C" {

ZEB_API FONT zebv_event_get_font(const EVENT* event)
{
    ZEB_REQUIRE(event != nullptr, 0x0034E601, nullptr);
    return event->v.font.font;
}

ZEB_API void zebv_event_set_font(EVENT* event, FONT font)
{
    ZEB_REQUIRE(event != nullptr, 0x0034E602);
    zebv_font_copy(event->v.font.font, font, -1);
}

ZEB_API BOOLEAN zebv_event_is_virtual_key(const EVENT* event)
{
    ZEB_REQUIRE(event != nullptr, 0x0034E603, FALSE);
    // Single-byte characters cannot reach into the high byte; multibyte ones can.
    if (zebk_vobj_get_attr(nullptr, ATTR_MULTIBYTE) != 0)
        return event->v.chr.virtual_key;
    return (event->v.chr.ch & kNotOneByte) != 0 ? TRUE : FALSE;
}

}  // extern "C"
