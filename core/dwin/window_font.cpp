// A window's drawing font, read and changed through the font functions.
#include "core/font/font.h"
#include "zeb/dwin.h"
#include "zeb/font.h"

namespace {

FONT drawing_font(WINDOW win)
{
    return zebk_dwin_get_font(win, FALSE);
}

// The drawing font, mapped for the window.
FONT mapped_font(WINDOW win)
{
    const FONT font = drawing_font(win);
    if (font != nullptr && zebv_font_is_mapped(font) == FALSE)
        zebv_font_map(font, win);
    return font;
}

}  // namespace

extern "C" {

ZEB_API const char* zebv_dwin_get_font_family(WINDOW win)
{
    return zebv_font_get_family(drawing_font(win));
}

ZEB_API long zebv_dwin_get_font_size(WINDOW win)
{
    return zebv_font_get_size(drawing_font(win));
}

ZEB_API long zebv_dwin_get_font_style(WINDOW win)
{
    return zebv_font_get_style(drawing_font(win));
}

ZEB_API void* zebv_dwin_get_font_app_data(WINDOW win)
{
    return zebv_font_get_app_data(drawing_font(win));
}

ZEB_API char* zebv_dwin_get_font_native_desc(WINDOW win)
{
    return zebv_font_get_native_desc(drawing_font(win), FALSE);
}

ZEB_API const char* zebv_dwin_get_font_family_mapped(WINDOW win)
{
    return zebk_font_get_family_mapped(mapped_font(win));
}

ZEB_API long zebv_dwin_get_font_size_mapped(WINDOW win)
{
    return zebk_font_get_size_mapped(mapped_font(win));
}

ZEB_API long zebv_dwin_get_font_style_mapped(WINDOW win)
{
    return zebk_font_get_style_mapped(mapped_font(win));
}

ZEB_API void zebv_dwin_set_font_family(WINDOW win, const char* family)
{
    zebv_font_set_family(drawing_font(win), family);
}

ZEB_API void zebv_dwin_set_font_size(WINDOW win, long size)
{
    zebv_font_set_size(drawing_font(win), size);
}

ZEB_API void zebv_dwin_set_font_style(WINDOW win, long style)
{
    zebv_font_set_style(drawing_font(win), style);
}

ZEB_API void zebv_dwin_set_font_app_data(WINDOW win, void* data)
{
    zebv_font_set_app_data(drawing_font(win), data);
}

ZEB_API void zebv_dwin_set_font_native_desc(WINDOW win, const char* desc)
{
    zebv_font_set_native_desc(drawing_font(win), desc);
}

ZEB_API void zebv_dwin_set_font(WINDOW win, FONT font)
{
    // A font that mapping completed keeps its mapping when the same font is set again.
    const FONT current = drawing_font(win);
    const zeb::FontRecord* own = zeb::live_font(current);
    if (own != nullptr && own->derived != 0 && zeb::live_font(font) != nullptr &&
        zebv_font_attrs_match(current, font) != FALSE)
        return;
    zebk_dwin_set_font(win, font);
}

}  // extern "C"
