// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "native/draw/gc.h"
#include "native/event/event_hook.h"
#include "native/screen/multi_screen.h"
#include "native/screen/screen_facts.h"
#include "print/spool.h"
#include "xm/app/probe_widget.h"
#include "xm/app/startup.h"
#include "xm/input/key_hook.h"
#include "xm/window/decoration.h"
#include "xm/window/task_window.h"
#include "xm/window/widget_query.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/dm.h"
#include "zeb/errmsg.h"
#include "zeb/errtxt.h"
#include "zeb/memory.h"
#include "zeb/registry.h"
#include "zeb/res.h"
#include "zeb/slist.h"
#include "zeb/str.h"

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

}  // extern "C"

namespace zeb {

KeyHook key_hook_p = nullptr;
XEventHook event_hook_p = nullptr;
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

}  // namespace zeb
