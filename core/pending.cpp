// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include <X11/Intrinsic.h>

#include "core/memory/live.h"
#include "core/palette/palette.h"
#include "core/window/record.h"
#include "native/cursor/cursor.h"
#include "native/draw/caret.h"
#include "native/draw/exposure.h"
#include "native/draw/gc.h"
#include "native/event/event_hook.h"
#include "native/event/queue.h"
#include "native/menu/menubar.h"
#include "native/palette/color_pixel.h"
#include "native/palette/screen_colors.h"
#include "native/screen/screen.h"
#include "native/screen/screen_facts.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "print/fonts.h"
#include "print/spool.h"
#include "print/tools.h"
#include "print/window.h"
#include "textedit/create.h"
#include "xm/app/probe_widget.h"
#include "xm/app/startup.h"
#include "xm/control/callbacks.h"
#include "xm/control/from_uid.h"
#include "xm/dialog/modal.h"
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
#include "zeb/win.h"

namespace {

}  // namespace

extern "C" {

ZEB_API char* wox_print_filename = nullptr;
ZEB_API char* wox_print_command = nullptr;

// Task and top-level windows: the shell's title.
ZEB_API void zebk_vobj_set_title(WINDOW win, const char* title)
{
    if (!zeb::live::contains(win, zeb::live::Kind::window) || title == nullptr)
        return;
    const zeb::WindowRecord& w = *zeb::record(win);
    if ((zeb::kind_proper(w) & (WK_TASK | WK_TOPLEVEL)) != 0 && w.outer_widget != nullptr)
        zeb::xt::set(w.outer_widget, zeb::xt::Resource<String>{"title"}, const_cast<char*>(title));
}

ZEB_API char* zebk_vobj_get_title(WINDOW, char* buffer, long size)
{
    if (buffer != nullptr && size > 0)
        buffer[0] = '\0';
    return nullptr;
}

ZEB_API void zebk_vobj_destroy(WINDOW win)
{
    auto* w = reinterpret_cast<zeb::WindowRecord*>(win);
    if (!zeb::live::contains(w, zeb::live::Kind::window) || w->head.magic != WINDOW_MAGIC ||
        zeb::kind_proper(*w) != WK_DIALOG || w->being_destroyed != 0)
        return;
    zebv_any_list_remove(win);
    w->being_destroyed = 1;
    w->mapped = 0;
    w->last_structure_event = 18;  // UnmapNotify
    XtUnmanageChild(w->main_widget);
    if (w->part.dialog.resource_mark == 0)
        w->head.magic = 0;
}

ZEB_API BOOLEAN zebk_vobj_get_palet(WINDOW, PALETTE* out)
{
    if (out != nullptr)
        *out = nullptr;
    return TRUE;
}

ZEB_API void zebk_ctl_set_text_sel(WINDOW, long, long) {}

ZEB_API PALETTE zebv_palet_default(void)
{
    return nullptr;
}

ZEB_API BOOLEAN zebk_scr_launch_browser(const char*)
{
    return FALSE;
}

ZEB_API void zebk_win_set_doc_title(WINDOW win, const char* title)
{
    zebk_vobj_set_title(win, title);
}

ZEB_API void zebk_vobj_get_client_rect(WINDOW win, RECT* rect)
{
    if (rect == nullptr)
        return;
    *rect = RECT{};
    if (zeb::live::contains(win, zeb::live::Kind::window)) {
        rect->bottom = zeb::record(win)->client_height;
        rect->right = zeb::record(win)->client_width;
    }
}

ZEB_API void zebk_rect_to_pixels(RECT* rect, int units)
{
    if (rect == nullptr || units != 2)
        return;
    rect->left = static_cast<short>((rect->left * 6 + 2) / 4);
    rect->right = static_cast<short>((rect->right * 6 + 2) / 4);
    rect->top = static_cast<short>((rect->top * 13 + 4) / 8);
    rect->bottom = static_cast<short>((rect->bottom * 13 + 4) / 8);
}

ZEB_API void zebk_win_set_ctl_colors(WINDOW, const COLOR_PAIR*, BOOLEAN) {}
ZEB_API void zebk_win_set_ctl_font(WINDOW, FONT) {}
ZEB_API void zebk_win_process_modal(WINDOW) {}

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

ZEB_API void zebk_res_free_menu_item(MENU_ITEM* item)
{
    if (item == nullptr)
        return;
    zebv_mem_free(item->key_translation);
    zebv_mem_free(item->accel_text);
    item->key_translation = nullptr;
    item->accel_text = nullptr;
}

ZEB_API void zebk_vobj_get_outer_rect(WINDOW, RECT* rect)
{
    if (rect != nullptr)
        *rect = RECT{};
}

ZEB_API void zebk_vobj_set_visible(WINDOW, BOOLEAN) {}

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

void zebki_menu_select_cb(Widget, XtPointer, XtPointer) {}

Widget zebxi_menu_init_rid(WINDOW, Widget, short)
{
    return nullptr;
}

Widget zebxi_menu_init_mip(WINDOW, Widget, MENU_ITEM*)
{
    return nullptr;
}

void zebxi_menu_create(Widget, XtPointer, XtPointer) {}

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
int zebki_cursor_install(XResourceId, int)
{
    return 0;
}

void zebx_app_modify_menu_cnt(int) {}

// Answers at once whether the window manager has reparented the shell.
BOOLEAN zebx_win_wait_for_WM_decorations(WINDOW win)
{
    if (!live::contains(win, live::Kind::window) || record(win)->outer_widget == nullptr)
        return FALSE;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(zeb_display, XtWindow(record(win)->outer_widget), &root, &parent, &children,
                   &count) == 0)
        return FALSE;
    XFree(children);
    return parent != root ? TRUE : FALSE;
}

void zebx_win_set_menu_font(WINDOW, FONT) {}

void zebx_win_set_menu(WINDOW win, WidgetRef menubar)
{
    if (live::contains(win, live::Kind::window))
        record(win)->part.window.menubar = menubar;
}

// The geometry of the shell's ancestor that is a child of the root window.
BOOLEAN zebx_shell_get_outer_rect(WidgetRef shell, short* x, short* y, short* width, short* height)
{
    if (shell == nullptr || XtIsShell(shell) == False || XtIsRealized(shell) == False)
        return FALSE;
    Display* display = XtDisplay(shell);
    Window window = XtWindow(shell);
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
            break;
        XFree(children);
        if (parent == root || parent == 0)
            break;
        window = parent;
    }
    Window root = 0;
    int gx = 0;
    int gy = 0;
    unsigned int gw = 0;
    unsigned int gh = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    XGetGeometry(display, window, &root, &gx, &gy, &gw, &gh, &border, &depth);
    *x = static_cast<short>(gx);
    *y = static_cast<short>(gy);
    *width = static_cast<short>(gw);
    *height = static_cast<short>(gh);
    return TRUE;
}

long zebvo_tx_create_def(win_def*, WINDOW, void*)
{
    return 0;
}

PrintWindow* zebvi_pr_new_print_window(WINDOW, PRINT_REC*, const char*, const char*)
{
    return nullptr;
}

BOOLEAN zebxi_any_is_valid(const void* object)
{
    if (!live::contains(object, live::Kind::window))
        return FALSE;
    const auto* w = static_cast<const WindowRecord*>(object);
    if (w->head.magic != WINDOW_MAGIC)
        return FALSE;
    if ((w->head.kind & ~WK_MARKS) != WK_CONTROL)
        return TRUE;
    const WINDOW parent = w->head.parent;
    return live::contains(parent, live::Kind::window) && record(parent)->head.magic == WINDOW_MAGIC
               ? TRUE
               : FALSE;
}

void zebx_task_win_display() {}

BOOLEAN zebxi_wait_cursor_on()
{
    return FALSE;
}

void zebxi_set_wait_cursors(BOOLEAN) {}

unsigned long zebki_palet_color_to_pixel(PALETTE, COLOR color)
{
    return static_cast<unsigned long>(color & 0xFFFFFF);
}

void zebki_cursor_init() {}

void zebki_cursor_free() {}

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

BOOLEAN zebx_win_peek_xevent(WINDOW, int)
{
    return FALSE;
}

void zebki_expose_callback(_WidgetRec*, void*, void*) {}

void zebki_caret_off(WINDOW, int) {}

void zebki_caret_on(WINDOW, int) {}

void zebxi_set_close_status(int) {}

void zebxi_sensitize_windows(WidgetRef shell, BOOLEAN sensitive)
{
    for (WindowRecord* w = xm_list_topwin; w != nullptr; w = w->next) {
        if (w->being_destroyed == 0 && w->outer_widget != nullptr && w->outer_widget != shell)
            XtSetSensitive(w->outer_widget, sensitive != FALSE ? True : False);
    }
}

void zebxi_sensitize_single_window(WidgetRef widget, BOOLEAN sensitive)
{
    if (widget != nullptr)
        XtSetSensitive(widget, sensitive != FALSE ? True : False);
}

void zebxi_correct_sb_auto_scroll() {}

}  // namespace zeb
