// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include <X11/Intrinsic.h>
#include <Xm/ToggleB.h>
#include <Xm/Xm.h>

#include "core/memory/live.h"
#include "core/window/record.h"
#include "native/draw/gc.h"
#include "native/event/event_hook.h"
#include "native/event/queue.h"
#include "native/event/trace.h"
#include "native/html/html.h"
#include "native/palette/pixel.h"
#include "native/pixmap/pixmap.h"
#include "native/screen/multi_screen.h"
#include "native/screen/screen.h"
#include "native/screen/screen_facts.h"
#include "native/window/helpers.h"
#include "print/driver.h"
#include "print/spool.h"
#include "xm/app/probe_widget.h"
#include "xm/app/startup.h"
#include "xm/control/callbacks.h"
#include "xm/control/create.h"
#include "xm/control/fonts_colors.h"
#include "xm/dialog/modal.h"
#include "xm/input/focus.h"
#include "xm/input/key_hook.h"
#include "xm/input/mouse.h"
#include "xm/window/create.h"
#include "xm/window/decoration.h"
#include "xm/window/task_window.h"
#include "xm/window/widget_query.h"
#include "zeb/app.h"
#include "zeb/color.h"
#include "zeb/ctl.h"
#include "zeb/errmsg.h"
#include "zeb/errtxt.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/palette.h"
#include "zeb/registry.h"
#include "zeb/res.h"
#include "zeb/slist.h"
#include "zeb/str.h"
#include "zeb/win.h"

namespace {

struct PendingHandler {
    ZEB_ERR_HANDLER handler;
    void* data;
};

PendingHandler pending_handlers[16];
int pending_handler_count = 0;
MSG_ID pending_last_id = 0;

const void* pending_objects[32];
int pending_object_count = 0;

char pending_errtxt_name[256] = "ERRCODES.TXT";
char pending_debug_name[256] = "debug";

void pending_copy_name(char (&to)[256], const char* from, const char* fallback)
{
    std::snprintf(to, sizeof to, "%s", from != nullptr ? from : fallback);
}

char pending_str_buffer[100];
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
ZEB_API BOOLEAN zeb_initialized = FALSE;
ZEB_API BOOLEAN zeb_mb_aware = FALSE;

ZEB_API WINDOW xm_screen_win = nullptr;
ZEB_API WINDOW xm_task_win = nullptr;
ZEB_API long MWM_RESIZE_WIDTH = 10;
ZEB_API long MWM_BORDER_WIDTH = 5;
ZEB_API long MWM_TITLE_HEIGHT = 18;
ZEB_API long task_menu_height = 0;

ZEB_API _WidgetRec* zeb_top = nullptr;

ZEB_API char* wox_print_filename = nullptr;
ZEB_API char* wox_print_command = nullptr;

ZEB_API ATTR* zeb_multi_head_attributes = nullptr;

ZEB_API long zebk_win_dispatch_event(WINDOW win, EVENT* event)
{
    if (zeb_initialized == FALSE)
        return -1;
    long result = -1;
    if (zeb::zebxi_any_is_valid(win)) {
        zeb::WindowRecord& w = *zeb::record(win);
        if (w.handler != nullptr && (w.event_mask & EVENT_MASK_BIT(event->type)) != 0)
            result = w.handler(win, event);
    }
    zeb::zebx_task_win_display();
    return result;
}

ZEB_API void zebk_app_process_pending_events(void)
{
    while (zeb::zeb_context != nullptr && XtAppPending(zeb::zeb_context) != 0)
        XtAppProcessEvent(zeb::zeb_context, XtIMAll);
}

ZEB_API BOOLEAN zebv_app_proc_update(void)
{
    return FALSE;
}

ZEB_API BOOLEAN zebv_app_is_update_in_progress(void)
{
    return FALSE;
}

ZEB_API BOOLEAN zebv_vobj_is_topwin(WINDOW win)
{
    if (!zeb::zebxi_any_is_valid(win))
        return FALSE;
    const zeb::WindowRecord& w = *zeb::record(win);
    if ((w.head.kind & WK_TEXTEDIT) != 0 || w.type > W_MODAL_DOC)
        return FALSE;
    if (w.type == W_TASK || w.type == W_SCREEN)
        return TRUE;
    if (w.type != W_DOC && w.type != W_PLAIN && w.type != W_DBL && w.type != W_MODAL_DOC)
        return FALSE;
    const WINDOW parent = w.head.parent;
    return zeb::zebxi_any_is_valid(parent) &&
                   (zeb::record(parent)->type == W_TASK || zeb::record(parent)->type == W_SCREEN)
               ? TRUE
               : FALSE;
}

ZEB_API long zebv_color_modify_set(COLOR_SET*, const COLOR_PAIR*, BOOLEAN)
{
    return 0;
}

ZEB_API FONT zebv_font_create(void)
{
    return nullptr;
}

ZEB_API void zebv_font_destroy(FONT) {}

ZEB_API void zebv_font_copy(FONT, FONT, long) {}

ZEB_API void zebv_font_map(FONT, WINDOW) {}

ZEB_API FONT zebv_res_get_font(long)
{
    return nullptr;
}

ZEB_API PALETTE zebv_palet_default(void)
{
    return nullptr;
}

ZEB_API void zebv_palet_set_referenced(PALETTE, BOOLEAN) {}

ZEB_API BOOLEAN zebk_ctl_is_checked(WINDOW ctl)
{
    return zeb::zebxi_any_is_valid(ctl) &&
                   XmToggleButtonGetState(zeb::record(ctl)->main_widget) != False
               ? TRUE
               : FALSE;
}

ZEB_API long zebv_str_copy_n_size(char* destination, const char* source, long size)
{
    if (destination == nullptr || source == nullptr || size <= 0)
        return 0;
    for (long i = 0; i < size; ++i) {
        destination[i] = source[i];
        if (source[i] == '\0')
            return i + 1;
    }
    return size;
}

ZEB_API char* zebv_str_get_mnemonic(const char* label, int* position, char* destination, long size)
{
    *position = -1;
    if (label == nullptr || destination == nullptr || size <= 0 ||
        static_cast<long>(std::strlen(label)) >= size)
        return nullptr;
    long out = 0;
    for (long i = 0; label[i] != '\0'; ++i) {
        if (label[i] == '~' && *position < 0 && label[i + 1] != '\0') {
            *position = static_cast<int>(out);
            continue;
        }
        destination[out++] = label[i];
    }
    destination[out] = '\0';
    return destination;
}

ZEB_API char* zebv_str_set_mnemonic(const char* text, int position, char* destination, long size)
{
    const long length = text != nullptr ? static_cast<long>(std::strlen(text)) : 0;
    if (text == nullptr || destination == nullptr || size < length + 2 || position > length)
        return nullptr;
    long out = 0;
    for (long i = 0; i <= length; ++i) {
        if (i == position)
            destination[out++] = '~';
        destination[out++] = text[i];
    }
    return destination;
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

void zebxi_multihead_free() {}

void zebki_dwin_draw_free() {}

_XtAppStruct* zeb_context = nullptr;

void zebxi_patch_wm_wait(_WidgetRec*, BOOLEAN) {}

const XresEntry* pending_xres_table = nullptr;

void zebxi_xres_init(const XresEntry* table)
{
    pending_xres_table = table;
}

void* zebxi_xres_load(const char* name, int id)
{
    for (const XresEntry* e = pending_xres_table;
         e != nullptr && e->name != nullptr && e->name[0] != '\0'; ++e) {
        if (e->id == id && std::strcmp(e->name, name) == 0)
            return e->value;
    }
    return nullptr;
}

WindowRecord* xm_list_topwin = nullptr;
WindowRecord* xm_list_dialog = nullptr;
WindowRecord* xm_list_pixmap = nullptr;

namespace {

long pending_kind_of(int type, WINDOW parent)
{
    const int parent_type = parent != nullptr ? record(parent)->type : 0;
    const bool under_top = parent == nullptr || parent_type == W_TASK || parent_type == W_SCREEN;
    switch (type) {
        case W_DOC:
        case W_DBL:
            return WK_TOPLEVEL;
        case W_PLAIN:
        case W_MODAL_DOC:
            return under_top ? WK_TOPLEVEL : WK_CHILD;
        case W_PRINT:
            return WK_PRINT;
        case W_TASK:
            return WK_TASK;
        case W_SCREEN:
            return WK_SCREEN;
        case W_NO_BORDER:
        case WC_NOTEBOOK:
            return WK_CHILD;
        case W_PIXMAP:
            return WK_PIXMAP;
        case W_MODAL:
        case W_MODELESS:
            return WK_DIALOG;
        default:
            return WK_CONTROL;
    }
}

void pending_push(WindowRecord*& head, WindowRecord* w)
{
    w->next = head;
    if (head != nullptr)
        head->list_link = &w->next;
    head = w;
    w->list_link = &head;
}

}  // namespace

bool detach(WindowRecord& w)
{
    if (w.list_link == nullptr || *w.list_link != &w)
        return false;
    *w.list_link = w.next;
    if (w.next != nullptr)
        w.next->list_link = w.list_link;
    w.next = nullptr;
    w.list_link = nullptr;
    return true;
}

WINDOW zebxi_new_empty_window(int type, WINDOW parent)
{
    auto* w = static_cast<WindowRecord*>(zebv_mem_zalloc(sizeof(WindowRecord)));
    if (w == nullptr)
        return nullptr;
    w->head.magic = WINDOW_MAGIC;
    w->head.kind = pending_kind_of(type, parent);
    w->head.parent = parent;
    w->type = type;
    if ((w->head.kind & 0x573F) != 0)
        w->side_block = zebv_mem_zalloc(sizeof(SideBlock));
    switch (kind_proper(*w)) {
        case WK_DIALOG:
            pending_push(xm_list_dialog, w);
            break;
        case WK_TOPLEVEL:
            pending_push(xm_list_topwin, w);
            break;
        case WK_CHILD:
            pending_push(
                type == WC_NOTEBOOK ? record(parent)->control_list : record(parent)->child_list, w);
            break;
        case WK_CONTROL:
            w->part.control.id = -1;
            w->part.control.mnemonic_position = -1;
            pending_push(record(parent)->control_list, w);
            break;
        case WK_PIXMAP:
            pending_push(xm_list_pixmap, w);
            break;
        default:
            break;
    }
    live::add(w, live::Kind::window);
    zebv_any_list_add(w);
    return handle(w);
}

XResourceId widget_window(WidgetRef widget)
{
    return widget != nullptr && XtIsRealized(widget) != False ? XtWindow(widget) : 0;
}

bool widget_background(WidgetRef, Rgb16&)
{
    return false;
}

void zebki_remove_queued_events(WINDOW) {}

void zebxi_wait_for_next_event()
{
    XEvent event;
    XtAppNextEvent(zeb_context, &event);
    XPutBackEvent(zeb_display, &event);
}

BOOLEAN zebxi_process_events_until_pred(BOOLEAN (*pred)(void*), void* data)
{
    while (pred(data) == FALSE) {
        if (XtAppPending(zeb_context) == 0)
            return 0;
        XtAppProcessEvent(zeb_context, XtIMAll);
    }
    return 1;
}

void zebxi_process_updates()
{
    XSync(zeb_display, False);
    XEvent event;
    while (XCheckMaskEvent(zeb_display, ExposureMask | StructureNotifyMask, &event) != False)
        XtDispatchEvent(&event);
}

char* zebxi_xmstring_get_string(__XmStringRec* string, char* buffer, int size)
{
    char* text = nullptr;
    if (string == nullptr ||
        XmStringGetLtoR(string, const_cast<char*>(XmFONTLIST_DEFAULT_TAG), &text) == False ||
        text == nullptr)
        return nullptr;
    const std::size_t length = std::strlen(text);
    if (buffer == nullptr) {
        buffer = static_cast<char*>(zebv_mem_alloc(length + 1));
        if (buffer != nullptr)
            std::memcpy(buffer, text, length + 1);
    } else if (size > 0) {
        std::snprintf(buffer, static_cast<std::size_t>(size), "%s", text);
    }
    XtFree(text);
    return buffer;
}

void zebx_dump_xevent(const char*, _XEvent*) {}

WINDOW zebxi_get_trapped_window()
{
    return nullptr;
}

void zebxi_mouse_forget_window(WINDOW) {}

void zebxi_register_destroy_focus(WINDOW) {}

void zebxi_dlg_modal_initialize(_WidgetRec*) {}

void zebxi_dlg_modal_terminate() {}

unsigned long zebki_palet_color_to_pixel(PALETTE, COLOR)
{
    return 0;
}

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

char passwordfill[256] = {'*'};

void zebxi_html_get_title(WINDOW, char* buffer, long size)
{
    if (size > 0)
        buffer[0] = '\0';
}

void zebxi_html_redisplay(WINDOW) {}

}  // namespace zeb
