// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include <Xm/PushB.h>

#include "core/dialog/ctools_dialog.h"
#include "core/memory/live.h"
#include "core/palette/palette.h"
#include "core/window/record.h"
#include "native/cursor/cursor.h"
#include "native/draw/caret.h"
#include "native/draw/exposure.h"
#include "native/draw/gc.h"
#include "native/event/event_hook.h"
#include "native/event/queue.h"
#include "native/event/trace.h"
#include "native/html/html.h"
#include "native/image/draw.h"
#include "native/menu/menubar.h"
#include "native/palette/color_pixel.h"
#include "native/palette/screen_colors.h"
#include "native/pixmap/picture.h"
#include "native/pixmap/pixmap.h"
#include "native/screen/screen.h"
#include "native/screen/screen_facts.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "print/driver.h"
#include "print/figures.h"
#include "print/fonts.h"
#include "print/images.h"
#include "print/spool.h"
#include "print/tools.h"
#include "print/window.h"
#include "textedit/create.h"
#include "xm/app/probe_widget.h"
#include "xm/app/startup.h"
#include "xm/control/callbacks.h"
#include "xm/control/create.h"
#include "xm/control/fonts_colors.h"
#include "xm/control/from_uid.h"
#include "xm/dialog/modal.h"
#include "xm/input/focus.h"
#include "xm/input/key_hook.h"
#include "xm/input/keys.h"
#include "xm/input/mouse.h"
#include "xm/menu/menus.h"
#include "xm/resource/uid.h"
#include "xm/window/create.h"
#include "xm/window/decoration.h"
#include "xm/window/destroy.h"
#include "xm/window/task_window.h"
#include "xm/window/utilities.h"
#include "xm/window/widget_query.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/color.h"
#include "zeb/ctl.h"
#include "zeb/dm.h"
#include "zeb/dwin.h"
#include "zeb/errmsg.h"
#include "zeb/errtxt.h"
#include "zeb/font.h"
#include "zeb/html.h"
#include "zeb/image.h"
#include "zeb/memory.h"
#include "zeb/menu.h"
#include "zeb/palette.h"
#include "zeb/registry.h"
#include "zeb/res.h"
#include "zeb/slist.h"
#include "zeb/str.h"
#include "zeb/tx.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

namespace {

}  // namespace

extern "C" {

ZEB_API char* wox_print_filename = nullptr;
ZEB_API char* wox_print_command = nullptr;

ZEB_API BOOLEAN zebk_scr_launch_browser(const char*)
{
    return FALSE;
}

ZEB_API TXEDIT zebv_tx_get_tx(WINDOW, long)
{
    return nullptr;
}

ZEB_API BOOLEAN zebk_html_set_url(WINDOW, const char*)
{
    return FALSE;
}

ZEB_API void zebk_html_get_url(WINDOW, char* buffer, long size)
{
    if (size > 0)
        buffer[0] = '\0';
}

ZEB_API HTML_URL_INTERCEPT zebk_html_get_url_intercept(WINDOW)
{
    return nullptr;
}

ZEB_API void zebk_html_set_url_intercept(WINDOW, HTML_URL_INTERCEPT) {}
ZEB_API void zebk_html_refresh(WINDOW) {}
ZEB_API void zebk_html_back(WINDOW) {}
ZEB_API void zebk_html_forward(WINDOW) {}
ZEB_API void zebk_html_home(WINDOW) {}
ZEB_API void zebk_html_search(WINDOW) {}
ZEB_API void zebk_html_stop(WINDOW) {}

ZEB_API long zebv_tx_get_attr(TXEDIT)
{
    return 0;
}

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

PrintWindow* zebvi_pr_new_print_window(WINDOW, PRINT_REC*, const char*, const char*)
{
    return nullptr;
}

BOOLEAN zebvi_pr_set_font(PrintWindow*, FONT)
{
    return TRUE;
}

FONT zebvi_pr_get_font(PrintWindow*, BOOLEAN)
{
    return nullptr;
}

BOOLEAN zebvi_pr_font_has_valid_native_desc(FONT)
{
    return FALSE;
}

const char* zebvi_pr_font_get_plat_name()
{
    return "POS01";
}

BOOLEAN zebvi_pr_get_font_metrics(PrintWindow*, int* leading, int* ascent, int* descent)
{
    for (int* out : {leading, ascent, descent}) {
        if (out != nullptr)
            *out = 0;
    }
    return TRUE;
}

long zebvi_pr_get_text_width(PrintWindow*, const char*, long)
{
    return 0;
}

const char* zebvi_pr_get_family_mapped(FONT)
{
    return "";
}

long zebvi_pr_get_style_mapped(FONT)
{
    return 0;
}

long zebvi_pr_get_size_mapped(FONT)
{
    return 0;
}

PRINT_REC* zebvi_pr_get_print_rec(PrintWindow*)
{
    return nullptr;
}

int zebvi_pr_fmap_get_families(PRINT_REC*, char**, int)
{
    return 0;
}

int zebvi_pr_fmap_get_family_styles(PRINT_REC*, const char*, long*, int)
{
    return 0;
}

int zebvi_pr_fmap_get_familysize_styles(PRINT_REC*, const char*, long, long*, int)
{
    return 0;
}

int zebvi_pr_fmap_get_family_sizes(PRINT_REC*, const char*, long*, BOOLEAN* scalable, int)
{
    if (scalable != nullptr)
        *scalable = FALSE;
    return 0;
}

int zebvi_pr_fmap_get_familystyle_sizes(PRINT_REC*, const char*, long, long*, BOOLEAN* scalable,
                                        int)
{
    if (scalable != nullptr)
        *scalable = FALSE;
    return 0;
}

void zebvi_pr_set_cpen(PrintWindow*, const CPEN*) {}

void zebvi_pr_set_cbrush(PrintWindow*, const CBRUSH*) {}

void zebvi_pr_set_draw_mode(PrintWindow*, int) {}

void zebvi_pr_set_fore_color(PrintWindow*, COLOR) {}

void zebvi_pr_set_back_color(PrintWindow*, COLOR) {}

void zebvi_pr_set_draw_ctools(PrintWindow*, const CTOOLS*) {}

void zebvi_pr_get_draw_ctools(PrintWindow*, CTOOLS*) {}

void zebvi_pr_move_to(PrintWindow*, POINT) {}

void zebvi_pr_set_clip(PrintWindow*, const RECT*) {}

void zebvi_pr_get_clip(PrintWindow*, RECT* rect)
{
    *rect = RECT{};
}

void zebvi_pr_close_print_window(PrintWindow*) {}

void zebvi_pr_get_client_rect(PrintWindow*, RECT* rect)
{
    *rect = RECT{};
}

void zebxi_html_get_title(WINDOW, char* buffer, long size)
{
    if (size > 0)
        buffer[0] = '\0';
}

void zebxi_html_redisplay(WINDOW) {}

void zebvi_pr_draw_aline(PrintWindow*, POINT, BOOLEAN, BOOLEAN) {}

void zebvi_pr_draw_arc(PrintWindow*, const RECT*, int, int, int, int) {}

void zebvi_pr_draw_line(PrintWindow*, POINT) {}

void zebvi_pr_draw_oval(PrintWindow*, const RECT*) {}

void zebvi_pr_draw_pie(PrintWindow*, const RECT*, int, int, int, int) {}

void zebvi_pr_draw_polygon(PrintWindow*, const POINT*, int) {}

void zebvi_pr_draw_polyline(PrintWindow*, const POINT*, int) {}

void zebvi_pr_draw_rect(PrintWindow*, const RECT*) {}

void zebvi_pr_draw_roundrect(PrintWindow*, const RECT*, int, int) {}

void zebvi_pr_draw_text(PrintWindow*, int, int, const char*, long) {}

WidgetRef zebxi_html_create_widget(WidgetRef, const RECT&, bool)
{
    return nullptr;
}

void zebxi_html_attach(WINDOW) {}

void zebvi_pr_get_print_attrs(PRINT_REC*, long* height, long* width, long* dpi, long* dpi_again)
{
    for (long* out : {height, width, dpi, dpi_again}) {
        if (out != nullptr)
            *out = 0;
    }
}

void zebvi_pr_draw_image(PrintWindow*, IMAGE, const RECT*, const RECT*) {}

void zebvi_pr_draw_bitmap(PrintWindow*, _XImage*, const RECT*) {}

long zebvi_ctools_dlg_event_handler(WINDOW, EVENT*)
{
    return 0;
}

BOOLEAN zebvi_pr_page_setup_dlg(PRINT_REC*)
{
    return FALSE;
}

}  // namespace zeb
