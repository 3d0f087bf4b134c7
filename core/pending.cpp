// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "core/memory/live.h"
#include "core/window/record.h"
#include "native/draw/gc.h"
#include "native/screen/multi_screen.h"
#include "native/screen/screen_facts.h"
#include "native/window/helpers.h"
#include "print/spool.h"
#include "xm/app/probe_widget.h"
#include "xm/app/startup.h"
#include "xm/input/key_hook.h"
#include "xm/input/mouse.h"
#include "xm/window/decoration.h"
#include "xm/window/destroy.h"
#include "xm/window/task_window.h"
#include "xm/window/widget_query.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/dm.h"
#include "zeb/errmsg.h"
#include "zeb/errtxt.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/notebk.h"
#include "zeb/registry.h"
#include "zeb/res.h"
#include "zeb/slist.h"
#include "zeb/str.h"
#include "zeb/tx.h"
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

ZEB_API zeb::AppConfigCopy _GS{};
ZEB_API _XDisplay* zeb_display = nullptr;
ZEB_API _WidgetRec* zeb_top = nullptr;
ZEB_API _XtAppStruct* zeb_context = nullptr;
ZEB_API BOOLEAN zeb_initialized = FALSE;
ZEB_API BOOLEAN zeb_mb_aware = FALSE;

ZEB_API WINDOW xm_screen_win = nullptr;
ZEB_API WINDOW xm_task_win = nullptr;
ZEB_API long MWM_RESIZE_WIDTH = 10;
ZEB_API long MWM_BORDER_WIDTH = 5;
ZEB_API long MWM_TITLE_HEIGHT = 18;
ZEB_API long task_menu_height = 0;

ZEB_API char* wox_print_filename = nullptr;
ZEB_API char* wox_print_command = nullptr;

ZEB_API ATTR* zeb_multi_head_attributes = nullptr;

ZEB_API void zebk_vobj_set_title(WINDOW, const char*) {}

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

ZEB_API void zebv_font_clear_cache(void) {}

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

ZEB_API WINDOW zebk_win_create_def(win_def*, WINDOW, long, EVENT_HANDLER, void*)
{
    return nullptr;
}

ZEB_API BOOLEAN zebv_font_is_valid(FONT)
{
    return FALSE;
}

ZEB_API void zebv_font_destroy(FONT) {}

ZEB_API long zebv_font_get_style(FONT)
{
    return 0;
}

ZEB_API void zebv_font_map(FONT, WINDOW) {}

ZEB_API void zebk_win_set_ctl_font(WINDOW, FONT) {}

ZEB_API TXEDIT zebv_tx_get_tx(WINDOW, long)
{
    return nullptr;
}

}  // extern "C"

namespace zeb {

KeyHook key_hook_p = nullptr;
int zeb_current_screen_handle = 0;
int zeb_multi_head_attribute_count = -1;

int zebxi_mbkey_hook(_XEvent*, EVENT*, WINDOW)
{
    return 0;
}

_XGC* zebki_dwin_get_draw_gc(WINDOW)
{
    return nullptr;
}

bool describe_current_screen(ScreenFacts&)
{
    return false;
}

XResourceId widget_window(WidgetRef)
{
    return 0;
}

bool widget_background(WidgetRef, Rgb16&)
{
    return false;
}

long measure_probe_widget(ProbeWidget, const char*, std::span<const ProbeSetting>)
{
    return -1;
}

void zebxi_set_screen_from_window(WINDOW) {}

int zebxi_set_screen_from_handle(int)
{
    return 0;
}

int zebxi_set_window_creation_screen(int)
{
    return 0;
}

int zebxi_screen_handle_of_window(WINDOW)
{
    return 0;
}

void zebxi_set_multihead_attributes_from_handle(int) {}

int zebxi_multih_get_num_screens()
{
    return 0;
}

int* zebxi_multih_get_screen_handles()
{
    return nullptr;
}

void zebxi_set_default_screen() {}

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

}  // namespace zeb
