// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "core/memory/live.h"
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
#include "zeb/errmsg.h"
#include "zeb/errtxt.h"
#include "zeb/font.h"
#include "zeb/image.h"
#include "zeb/memory.h"
#include "zeb/menu.h"
#include "zeb/registry.h"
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

// A font that keeps only what it is given.
struct PendingFont {
    long size;
    long style;
    char family[64];
    char native[256];
};

PendingFont* pending_font(FONT font)
{
    return zeb::live::contains(font, zeb::live::Kind::font) ? reinterpret_cast<PendingFont*>(font)
                                                            : nullptr;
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
ZEB_API MrmHierarchyDescStruct* zeb_hier = nullptr;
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

ZEB_API FONT zebv_font_create(void)
{
    auto* font = static_cast<PendingFont*>(zebv_mem_zalloc(sizeof(PendingFont)));
    if (font == nullptr)
        return nullptr;
    font->size = 12;
    std::snprintf(font->family, sizeof font->family, "system");
    if (!zeb::live::add(font, zeb::live::Kind::font)) {
        zebv_mem_free(font);
        return nullptr;
    }
    return reinterpret_cast<FONT>(font);
}

ZEB_API BOOLEAN zebv_font_destroy(FONT font)
{
    if (!zeb::live::contains(font, zeb::live::Kind::font))
        return FALSE;
    zeb::live::remove(font);
    zebv_mem_free(font);
    return TRUE;
}

ZEB_API BOOLEAN zebv_font_is_valid(FONT font)
{
    return zeb::live::contains(font, zeb::live::Kind::font) ? TRUE : FALSE;
}

ZEB_API const char* zebv_font_get_family(FONT font)
{
    PendingFont* f = pending_font(font);
    return f != nullptr && f->family[0] != '\0' ? f->family : nullptr;
}

ZEB_API long zebv_font_get_size(FONT font)
{
    PendingFont* f = pending_font(font);
    return f != nullptr ? f->size : 0;
}

ZEB_API long zebv_font_get_style(FONT font)
{
    PendingFont* f = pending_font(font);
    return f != nullptr ? f->style : 0;
}

ZEB_API char* zebv_font_get_native_desc(FONT font, BOOLEAN)
{
    PendingFont* f = pending_font(font);
    return f != nullptr && f->native[0] != '\0' ? f->native : nullptr;
}

ZEB_API void zebv_font_set_family(FONT font, const char* family)
{
    if (PendingFont* f = pending_font(font))
        std::snprintf(f->family, sizeof f->family, "%s", family != nullptr ? family : "");
}

ZEB_API void zebv_font_set_size(FONT font, long size)
{
    if (PendingFont* f = pending_font(font))
        f->size = size;
}

ZEB_API void zebv_font_set_style(FONT font, long style)
{
    if (PendingFont* f = pending_font(font))
        f->style = style;
}

ZEB_API void zebv_font_set_native_desc(FONT font, const char* descriptor)
{
    if (PendingFont* f = pending_font(font))
        std::snprintf(f->native, sizeof f->native, "%s", descriptor != nullptr ? descriptor : "");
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
