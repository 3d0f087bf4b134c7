// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "native/cursor/cursor.h"
#include "native/event/event_hook.h"
#include "native/palette/color_pixel.h"
#include "native/screen/multi_screen.h"
#include "native/screen/screen.h"
#include "native/screen/screen_facts.h"
#include "print/fonts.h"
#include "print/spool.h"
#include "print/tools.h"
#include "xm/app/probe_widget.h"
#include "xm/app/startup.h"
#include "xm/input/key_hook.h"
#include "xm/window/decoration.h"
#include "xm/window/task_window.h"
#include "xm/window/widget_query.h"
#include "zeb/dwin.h"
#include "zeb/errmsg.h"
#include "zeb/errtxt.h"
#include "zeb/memory.h"
#include "zeb/registry.h"
#include "zeb/res.h"
#include "zeb/slist.h"
#include "zeb/str.h"

namespace {

struct PendingHandler {
    ZEB_ERR_HANDLER handler;
    void* data;
};

PendingHandler pending_handlers[16];
int pending_handler_count = 0;
MSG_ID pending_last_id = 0;

char pending_errtxt_name[256] = "ERRCODES.TXT";
char pending_debug_name[256] = "debug";

void pending_copy_name(char (&to)[256], const char* from, const char* fallback)
{
    std::snprintf(to, sizeof to, "%s", from != nullptr ? from : fallback);
}

bool pending_match(const char* text, const char* pattern, bool case_sensitive)
{
    for (;; ++text, ++pattern) {
        if (*pattern == '\0')
            return *text == '\0';
        if (*pattern == '*') {
            for (const char* rest = text;; ++rest) {
                if (pending_match(rest, pattern + 1, case_sensitive))
                    return true;
                if (*rest == '\0')
                    return false;
            }
        }
        if (*text == '\0')
            return false;
        if (*pattern == '?')
            continue;
        if (*pattern == '\\' && *++pattern == '\0')
            return false;
        const auto t = static_cast<unsigned char>(*text);
        const auto p = static_cast<unsigned char>(*pattern);
        if (case_sensitive ? t != p : std::tolower(t) != std::tolower(p))
            return false;
    }
}

}  // namespace

extern "C" {

ZEB_API void zebv_errfrm_init(errfrm* frame, void* object, unsigned short kind)
{
    frame->object = object;
    frame->kind = kind;
}

ZEB_API void zebv_errfrm_destroy(errfrm*) {}

ZEB_API void zebv_errmsg_push_handler(ZEB_ERR_HANDLER handler, void* data)
{
    if (handler != nullptr && pending_handler_count < 16)
        pending_handlers[pending_handler_count++] = {handler, data};
}

ZEB_API void zebv_errmsg_pop_handler(ZEB_ERR_HANDLER handler)
{
    for (int i = pending_handler_count - 1; i >= 0; --i) {
        if (pending_handlers[i].handler == handler) {
            pending_handler_count = i;
            return;
        }
    }
}

ZEB_API void zebv_errmsg_dispatch_s(void* object, int severity, MSG_ID id, const char* file,
                                    unsigned short line, const void* extra)
{
    pending_last_id = id;
    if (severity == 0 || ((id >> 16) & 0xFF) == 0x40)
        return;
    ZEB_ERRMSG message{};
    message.self = &message;
    message.object = object;
    message.severity = severity;
    message.id = id;
    message.file = file;
    message.line = line;
    message.extra = extra;
    for (int i = pending_handler_count - 1; i >= 0; --i) {
        if (pending_handlers[i].handler(&message, pending_handlers[i].data) != 0)
            return;
    }
    std::fprintf(stderr, "zeb: message 0x%08lx severity %d at %s:%u\n",
                 static_cast<unsigned long>(id), severity, file != nullptr ? file : "?", line);
    if (severity >= SEV_FATAL)
        std::exit(1);
}

ZEB_API void zebv_errmsg_dispatch(void* object, int severity, MSG_ID id, const char* file,
                                  unsigned short line)
{
    zebv_errmsg_dispatch_s(object, severity, id, file, line, nullptr);
}

ZEB_API MSG_ID zebv_errmsg_get_last_msg(void)
{
    return pending_last_id;
}

ZEB_API MSG_ID zebv_errmsg_get_msg_id(const ZEB_ERRMSG* message)
{
    return message != nullptr && message->self == message ? message->id : 0;
}

ZEB_API int zebv_errmsg_get_sev_id(const ZEB_ERRMSG* message)
{
    return message != nullptr && message->self == message ? message->severity : SEV_FATAL;
}

// Appends to "debug" in the current directory, only when that file exists.
ZEB_API void zebv_debug_printf_va(const char* format, ...)
{
    std::FILE* probe = std::fopen("debug", "r");
    if (probe == nullptr)
        return;
    std::fclose(probe);
    std::FILE* file = std::fopen("debug", "a");
    if (file == nullptr)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(file, format, args);
    va_end(args);
    std::fputc('\n', file);
    std::fclose(file);
}

ZEB_API void zebv_errtxt_set_filename(const char* name)
{
    pending_copy_name(pending_errtxt_name, name, "ERRCODES.TXT");
}

ZEB_API const char* zebv_errtxt_get_filename(void)
{
    return pending_errtxt_name;
}

ZEB_API void zebv_debug_set_filename(const char* name)
{
    pending_copy_name(pending_debug_name, name, "debug");
}

ZEB_API const char* zebv_debug_get_filename(void)
{
    return pending_debug_name;
}

ZEB_API zeb::AppConfigCopy _GS{};
ZEB_API _XDisplay* zeb_display = nullptr;
ZEB_API int zeb_screen = 0;
ZEB_API int zeb_depth = 0;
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
XEventHook event_hook_p = nullptr;
int zeb_current_screen_handle = 0;
int zeb_multi_head_attribute_count = -1;

int zebxi_mbkey_hook(_XEvent*, EVENT*, WINDOW)
{
    return 0;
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

ScreenRecord* zebxi_current_screen_record()
{
    return nullptr;
}

// A 24-bit true-colour screen's pixel is the colour itself.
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
