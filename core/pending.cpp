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
#include "zeb/memory.h"
#include "zeb/registry.h"
#include "zeb/slist.h"
#include "zeb/str.h"

namespace {

const void* pending_objects[32];
int pending_object_count = 0;

char pending_str_buffer[100];

long pending_update_count = 0;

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

// The bytes of the character at text, by the C library; an undecodable byte stands alone.
long pending_char_bytes(const char* text, long room)
{
    const int bytes = std::mblen(text, static_cast<std::size_t>(room < 16 ? room : 16));
    return bytes > 0 ? bytes : 1;
}

}  // namespace

extern "C" {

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

ZEB_API void zebv_app_set_update(BOOLEAN flag)
{
    pending_update_count += flag != FALSE ? 1 : -1;
}

ZEB_API BOOLEAN zebv_app_proc_update(void)
{
    const auto no_update_state =
        static_cast<unsigned short>(zebk_vobj_get_attr(nullptr, ATTR_NO_UPDATE_STATE));
    return no_update_state == 0 && pending_update_count > 0 ? TRUE : FALSE;
}

// Without a task window there is nothing to destroy; the fatal path that calls this must end
// the process as a failure.
ZEB_API void zebv_app_destroy(void)
{
    std::exit(EXIT_FAILURE);
}

ZEB_API int zebv_str_compare_n_char(const char* a, const char* b, long n)
{
    const int limit = static_cast<int>(n);
    return limit <= 0 ? 0 : std::strncmp(a, b, static_cast<std::size_t>(limit));
}

ZEB_API int zebv_str_collate(const char* a, const char* b)
{
    return std::strcoll(a, b);
}

ZEB_API int zebv_str_collate_ignoring_case(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const int x = std::tolower(static_cast<unsigned char>(*a));
        const int y = std::tolower(static_cast<unsigned char>(*b));
        if (x == 0)
            return y == 0 ? 0 : -1;
        if (x != y)
            return x - y;
    }
}

ZEB_API char* zebv_str_getstr(long, char* buffer, long size, const char* fallback)
{
    if (buffer == nullptr) {
        buffer = pending_str_buffer;
        size = sizeof pending_str_buffer;
    }
    if (size <= 0)
        return buffer;
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s",
                  fallback != nullptr ? fallback : "");
    return buffer;
}

ZEB_API BOOLEAN zebv_str_match(const char* text, const char* pattern, BOOLEAN case_sensitive)
{
    if (text == nullptr || pattern == nullptr)
        return text == pattern;
    return pending_match(text, pattern, case_sensitive != 0);
}

ZEB_API char* zebv_str_find_token(const char* text, const char* delimiters, long* length)
{
    *length = 0;
    if (text == nullptr || delimiters == nullptr || *text == '\0')
        return nullptr;
    const char* start = text + std::strspn(text, delimiters);
    *length = static_cast<long>(std::strcspn(start, delimiters));
    return const_cast<char*>(start);
}
ZEB_API long zebv_str_get_n_char_count(const char* text, long size, long* bytes)
{
    long count = 0;
    long used = 0;
    while (text != nullptr && used < size && text[used] != '\0') {
        const long next = pending_char_bytes(text + used, size - used);
        if (used + next > size)
            break;
        used += next;
        ++count;
    }
    if (bytes != nullptr)
        *bytes = used;
    return count;
}

ZEB_API long zebv_str_get_char_count(const char* text)
{
    long bytes = 0;
    return text != nullptr ? zebv_str_get_n_char_count(text, 0x7FFFFFFF, &bytes) : 0;
}

ZEB_API long zebv_str_get_n_char_size(const char* text, long n)
{
    long used = 0;
    for (long i = 0; text != nullptr && i < n && text[used] != '\0'; ++i)
        used += pending_char_bytes(text + used, 16);
    return used;
}

ZEB_API int linux_mbtowc_patch(wchar_t* out, const char* text, size_t n)
{
    if (text != nullptr && text[0] == '\0') {
        if (out != nullptr)
            *out = 0;
        return 1;
    }
    return std::mbtowc(out, text, n);
}

ZEB_API BOOLEAN zebv_any_list_add(void* object)
{
    if (object == nullptr || pending_object_count == 32)
        return FALSE;
    pending_objects[pending_object_count++] = object;
    return TRUE;
}

ZEB_API void zebv_any_list_remove(void* object)
{
    for (int i = 0; i < pending_object_count; ++i) {
        if (pending_objects[i] == object) {
            pending_objects[i] = pending_objects[--pending_object_count];
            return;
        }
    }
}

ZEB_API BOOLEAN zebv_vobj_is_valid(const void* object)
{
    for (int i = 0; i < pending_object_count; ++i) {
        if (object != nullptr && pending_objects[i] == object)
            return TRUE;
    }
    return FALSE;
}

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
