// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include <Xm/PushB.h>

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
#include "native/menu/menubar.h"
#include "native/palette/color_pixel.h"
#include "native/palette/pixel.h"
#include "native/palette/screen_colors.h"
#include "native/pixmap/pixmap.h"
#include "native/screen/screen.h"
#include "native/screen/screen_facts.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "print/driver.h"
#include "print/fonts.h"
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
#include "zeb/image.h"
#include "zeb/memory.h"
#include "zeb/menu.h"
#include "zeb/notebk.h"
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

ZEB_API void zebk_ctl_set_text_sel(WINDOW, long, long) {}

ZEB_API PALETTE zebv_palet_default(void)
{
    return nullptr;
}

ZEB_API BOOLEAN zebk_scr_launch_browser(const char*)
{
    return FALSE;
}

ZEB_API WINDOW zebk_ctl_create_def(win_def*, WINDOW, void*)
{
    return nullptr;
}

ZEB_API void zebk_init_password(void) {}
ZEB_API void zebk_dwin_invalidate_rect(WINDOW, const RECT*) {}

ZEB_API void zebv_palet_destroy(PALETTE) {}

ZEB_API void zebv_notebk_face_is_destroyed(WINDOW) {}

ZEB_API MSG_ID zebv_ctl_check_flags(int, long)
{
    return 0;
}

ZEB_API void zebv_font_map(FONT, WINDOW) {}

ZEB_API TXEDIT zebv_tx_get_tx(WINDOW, long)
{
    return nullptr;
}

ZEB_API long zebv_tx_get_attr(TXEDIT)
{
    return 0;
}

ZEB_API WINDOW zebk_win_get_ctl(WINDOW win, long id)
{
    if (!zeb::live::contains(win, zeb::live::Kind::window))
        return nullptr;
    for (zeb::WindowRecord* c = zeb::record(win)->control_list; c != nullptr; c = c->next) {
        if (c->part.control.id == id)
            return zeb::handle(c);
    }
    return nullptr;
}

ZEB_API void zebk_ctl_activate(WINDOW ctl)
{
    if (!zeb::live::contains(ctl, zeb::live::Kind::window) ||
        zeb::record(ctl)->type != WC_PUSHBUTTON)
        return;
    XmPushButtonCallbackStruct press{};
    press.reason = XmCR_ACTIVATE;
    XtCallCallbacks(zeb::record(ctl)->main_widget, XmNactivateCallback, &press);
}

ZEB_API void zebk_ctl_set_default_border(WINDOW) {}

ZEB_API COLOR zebv_dwin_mono_gray_color(WINDOW, COLOR color)
{
    switch (color) {
        case 0:
            return COLOR_BLACK;
        case 0xFFFFFF:
            return COLOR_WHITE;
        default:
            return color;
    }
}

ZEB_API void* zebk_font_get_native(FONT)
{
    return nullptr;
}

ZEB_API IMAGE zebv_image_read(const char*)
{
    return nullptr;
}

ZEB_API IMAGE zebv_image_read_bmp(iostr*)
{
    return nullptr;
}

ZEB_API void zebv_image_destroy(IMAGE) {}

ZEB_API void zebv_palet_set_referenced(PALETTE, BOOLEAN) {}

ZEB_API void zebv_dm_post_about_box(void) {}

ZEB_API BOOLEAN zebv_dm_post_font_sel(WINDOW, FONT, long, long)
{
    return FALSE;
}

}  // extern "C"

namespace zeb {

_XGC* zeb_caret_gc = nullptr;
ScreenColorInfo* zeb_current_screen_color_info = nullptr;
void zebxi_init_caret_gc() {}

void zebki_caret_init(Caret& caret)
{
    caret = Caret{};
    caret.hide_bits = 1;
}

RegionRef zebki_region_create_huge()
{
    return nullptr;
}

ScreenColorInfo* zebki_get_new_screen_color_info()
{
    return nullptr;
}

PALETTE* zebv_get_default_palette_ptr()
{
    static PALETTE slot = nullptr;
    return &slot;
}

void palette_clear_permanent(PALETTE) {}

int zebxi_create_ctl_cb(Widget, XtPointer, XtPointer)
{
    return 0;
}

int zebxi_create_travs_ctl_cb(Widget, XtPointer, XtPointer)
{
    return 0;
}

void zebxi_kbd_traversal(Widget, XtPointer, XtPointer) {}
void zebxi_create_special_cb(Widget, XtPointer, XtPointer) {}
void zebxi_create_password_ctl_cb(Widget, XtPointer, XtPointer) {}
void zebxi_send_scrollbar_event(Widget, WINDOW, EVENT*) {}
long zebvo_tx_create_def(win_def*, WINDOW, void*)
{
    return 0;
}

PrintWindow* zebvi_pr_new_print_window(WINDOW, PRINT_REC*, const char*, const char*)
{
    return nullptr;
}

unsigned long zebki_palet_color_to_pixel(PALETTE, COLOR color)
{
    return static_cast<unsigned long>(color & 0xFFFFFF);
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

void zebvi_pr_set_cpen(PrintWindow*, const CPEN*) {}

void zebvi_pr_set_cbrush(PrintWindow*, const CBRUSH*) {}

void zebvi_pr_set_draw_mode(PrintWindow*, int) {}

void zebvi_pr_set_fore_color(PrintWindow*, COLOR) {}

void zebvi_pr_set_back_color(PrintWindow*, COLOR) {}

void zebvi_pr_set_draw_ctools(PrintWindow*, const CTOOLS*) {}

void zebvi_pr_get_draw_ctools(PrintWindow*, CTOOLS*) {}

void zebvi_pr_move_to(PrintWindow*, POINT) {}

void zebki_expose_callback(_WidgetRec*, void*, void*) {}

void zebki_caret_off(WINDOW, int) {}

void zebki_caret_on(WINDOW, int) {}

void zebxi_correct_sb_auto_scroll() {}

void zebki_pmap_destroy(WINDOW) {}

void zebvi_pr_close_print_window(PrintWindow*) {}

void zebvi_pr_get_client_rect(PrintWindow*, RECT* rect)
{
    *rect = RECT{};
}

void zebx_ctl_set_font(WINDOW, FONT) {}

void zebx_ctl_update_widget_colors(WINDOW, long) {}

void zebxi_edit_get_formatted_cb(_WidgetRec*, void*, void*) {}

void zebxi_set_title_skip(WINDOW) {}

void zebxi_create_grpbox_label(const win_def*, _WidgetRec*) {}

void zebxi_config_grpbox(WINDOW, int, int) {}

void zebxi_config_xmlist(_WidgetRec*, int, int) {}

void zebxi_html_get_title(WINDOW, char* buffer, long size)
{
    if (size > 0)
        buffer[0] = '\0';
}

void zebxi_html_redisplay(WINDOW) {}

char passwordfill[256] = {'*'};

}  // namespace zeb
