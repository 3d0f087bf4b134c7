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
#include "native/draw/gc.h"
#include "native/event/event_hook.h"
#include "native/event/queue.h"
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

// The boxes write their text to standard error; with attribute 13008 set the warning and
// error boxes show the format as it stands, as the real ones do.
void pending_box(const char* kind, const char* format, va_list args, bool always_format)
{
    std::fprintf(stderr, "zeb %s box: ", kind);
    if (!always_format && zebk_vobj_get_attr(nullptr, ATTR_MSG_NO_FORMAT) != 0) {
        std::fputs(format, stderr);
    } else {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        std::vfprintf(stderr, format, args);
#pragma GCC diagnostic pop
    }
    std::fputc('\n', stderr);
}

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

ZEB_API void zebk_vobj_destroy(WINDOW) {}

ZEB_API BOOLEAN zebk_vobj_get_palet(WINDOW, PALETTE* out)
{
    if (out != nullptr)
        *out = nullptr;
    return TRUE;
}

ZEB_API WINDOW zebk_scr_get_focus_vobj(void)
{
    return nullptr;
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

ZEB_API long zebvi_res_find_str(long, char*, long)
{
    return -1;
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

ZEB_API BOOLEAN zebv_res_open(const char*)
{
    return TRUE;
}

ZEB_API BOOLEAN zebk_res_init(const char*)
{
    return TRUE;
}

ZEB_API void zebv_palet_destroy(PALETTE) {}

ZEB_API Widget xm_dlg_parent = nullptr;

ZEB_API void zebv_dm_post_warning_va(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    pending_box("warning", format, args, false);
    va_end(args);
}

ZEB_API void zebv_dm_post_error_va(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    pending_box("error", format, args, false);
    va_end(args);
}

ZEB_API void zebv_dm_post_fatal_exit_va(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    pending_box("fatal", format, args, true);
    va_end(args);
}

ZEB_API void zebv_notebk_face_is_destroyed(WINDOW) {}

ZEB_API void zebk_win_set_event_mask(WINDOW win, long mask)
{
    if (zeb::live::contains(win, zeb::live::Kind::window))
        zeb::record(win)->event_mask = mask;
}

ZEB_API win_def* zebv_res_get_win_def(long)
{
    return nullptr;
}

ZEB_API void zebv_res_free_win_def(win_def* entries)
{
    zebv_mem_free(entries);
}

ZEB_API MSG_ID zebv_ctl_check_flags(int, long)
{
    return 0;
}

ZEB_API void zebv_font_map(FONT, WINDOW) {}

ZEB_API TXEDIT zebv_tx_get_tx(WINDOW, long)
{
    return nullptr;
}

ZEB_API void zebv_res_free_menu_tree(MENU_ITEM* tree)
{
    if (tree == nullptr)
        return;
    for (MENU_ITEM* item = tree; item->tag != 0; ++item) {
        zebv_mem_free(item->text);
        zebk_res_free_menu_item(item);
        zebv_res_free_menu_tree(item->submenu);
    }
    zebv_mem_free(tree);
}

ZEB_API void zebv_dm_post_about_box(void) {}

ZEB_API BOOLEAN zebv_dm_post_font_sel(WINDOW, FONT, long, long)
{
    return FALSE;
}

// Client coordinates of one window into another's, through the X server; the task and
// screen windows stand for the screen.
ZEB_API void zebk_vobj_translate_points(WINDOW from, WINDOW to, POINT* points, int count)
{
    const auto origin = [](WINDOW win, int& x, int& y) {
        x = 0;
        y = 0;
        if (!zeb::live::contains(win, zeb::live::Kind::window))
            return;
        const zeb::WindowRecord& w = *zeb::record(win);
        if ((zeb::kind_proper(w) & (WK_TASK | WK_SCREEN)) != 0 || w.client_widget == nullptr ||
            XtIsRealized(w.client_widget) == False)
            return;
        Position rx = 0;
        Position ry = 0;
        XtTranslateCoords(w.client_widget, 0, 0, &rx, &ry);
        x = rx;
        y = ry;
    };
    if (points == nullptr || count <= 0)
        return;
    int fx = 0;
    int fy = 0;
    int tx = 0;
    int ty = 0;
    origin(from, fx, fy);
    origin(to, tx, ty);
    for (int i = 0; i < count; ++i) {
        points[i].h = static_cast<short>(points[i].h + fx - tx);
        points[i].v = static_cast<short>(points[i].v + fy - ty);
    }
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

}  // extern "C"

namespace zeb {

KeyHook key_hook_p = nullptr;

int zebxi_mbkey_hook(_XEvent*, EVENT*, WINDOW)
{
    return 0;
}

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
void zebxi_key_action(Widget, XEvent*, String*, Cardinal*) {}
void zebxi_ctl_key_action(Widget, XEvent*, String*, Cardinal*) {}
void zebxi_set_event_handlers(WINDOW) {}

// Only E_CREATE, straight to the handler.
void zebxi_send_initial_events(WINDOW win, long)
{
    if (!live::contains(win, live::Kind::window) || record(win)->handler == nullptr)
        return;
    EVENT event{};
    event.type = E_CREATE;
    record(win)->handler(win, &event);
}

int zebxi_get_double_time()
{
    return 500;
}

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

FONT zebx_win_get_menu_font(WINDOW win, BOOLEAN copy)
{
    if (!live::contains(win, live::Kind::window))
        return nullptr;
    FONT own = record(win)->menu_or_child_font;
    if (copy == FALSE || own == nullptr)
        return own;
    FONT duplicate = zebv_font_create();
    if (duplicate != nullptr)
        zebv_font_copy(duplicate, own, FONT_COPY_ALL);
    return duplicate;
}

void zebx_win_set_menu_font(WINDOW win, FONT font)
{
    if (!live::contains(win, live::Kind::window))
        return;
    WindowRecord& w = *record(win);
    if (font == nullptr) {
        zebv_font_destroy(w.menu_or_child_font);
        w.menu_or_child_font = nullptr;
        return;
    }
    if (w.menu_or_child_font == nullptr)
        w.menu_or_child_font = zebv_font_create();
    if (w.menu_or_child_font != nullptr)
        zebv_font_copy(w.menu_or_child_font, font, FONT_COPY_ALL);
}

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

void zebxi_dlg_init() {}

Widget zebxi_dlg_init_parent(int)
{
    return nullptr;
}

void zebxi_create_dlg_cb(Widget, XtPointer, XtPointer) {}
void zebxi_motif_dlg_button_cb(Widget, XtPointer, XtPointer) {}
void zebxi_dlg_modal_initialize(Widget) {}
void zebxi_dlg_modal_terminate() {}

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

void zebx_preDispatch_event_process(_XEvent*) {}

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

}  // namespace zeb
