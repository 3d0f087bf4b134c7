// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include <X11/Intrinsic.h>

#include "core/memory/live.h"
#include "native/draw/gc.h"
#include "native/event/event_hook.h"
#include "native/event/queue.h"
#include "native/screen/multi_screen.h"
#include "native/screen/screen_facts.h"
#include "print/spool.h"
#include "xm/app/probe_widget.h"
#include "xm/app/startup.h"
#include "xm/control/callbacks.h"
#include "xm/dialog/modal.h"
#include "xm/input/key_hook.h"
#include "xm/input/mouse.h"
#include "xm/resource/uid.h"
#include "xm/window/create.h"
#include "xm/window/decoration.h"
#include "xm/window/destroy.h"
#include "xm/window/task_window.h"
#include "xm/window/widget_query.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/errmsg.h"
#include "zeb/errtxt.h"
#include "zeb/memory.h"
#include "zeb/registry.h"
#include "zeb/res.h"
#include "zeb/slist.h"
#include "zeb/str.h"
#include "zeb/win.h"

namespace {

long dm_help_topic = 0;

}  // namespace

extern "C" {

ZEB_API zeb::AppConfigCopy _GS{};
ZEB_API _XDisplay* zeb_display = nullptr;
ZEB_API BOOLEAN zeb_initialized = FALSE;
ZEB_API BOOLEAN zeb_mb_aware = FALSE;
ZEB_API _XtAppStruct* zeb_context = nullptr;
ZEB_API _WidgetRec* zeb_top = nullptr;
ZEB_API MrmHierarchyDescStruct* zeb_hier = nullptr;
ZEB_API int zeb_screen = 0;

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

// Dialogs only: closing a dialog ends its modal loop, and a dialog of the UID file waits
// hidden for its next use.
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

ZEB_API long zebk_win_dispatch_event(WINDOW win, EVENT* event)
{
    auto* w = reinterpret_cast<zeb::WindowRecord*>(win);
    if (event == nullptr || !zeb::live::contains(w, zeb::live::Kind::window) ||
        w->head.magic != WINDOW_MAGIC || w->handler == nullptr)
        return -1;
    return w->handler(win, event);
}

ZEB_API long zebv_win_get_dm_help_topic(void)
{
    return dm_help_topic;
}

ZEB_API long zebv_win_set_dm_help_topic(long topic)
{
    const long previous = dm_help_topic;
    dm_help_topic = topic;
    return previous;
}

ZEB_API void zebk_win_trap_pointer(WINDOW) {}

ZEB_API void zebk_win_release_pointer(void) {}

ZEB_API void zebk_vobj_get_outer_rect(WINDOW, RECT* rect)
{
    if (rect != nullptr)
        *rect = RECT{};
}

ZEB_API void zebk_vobj_set_visible(WINDOW, BOOLEAN) {}

ZEB_API char* zebk_res_get_str(int, char*, int)
{
    return nullptr;
}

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

WindowRecord* xm_list_topwin = nullptr;
WindowRecord* xm_list_dialog = nullptr;
int zeb_current_creation_screen_handle = 0;

// Dialogs only, in the dialog list and registered.
WINDOW zebxi_new_empty_window(int type, WINDOW parent)
{
    if (type != W_MODAL && type != W_MODELESS)
        return nullptr;
    auto* w = static_cast<WindowRecord*>(zebv_mem_zalloc(sizeof(WindowRecord)));
    if (w == nullptr)
        return nullptr;
    w->head.magic = WINDOW_MAGIC;
    w->head.kind = WK_DIALOG;
    w->head.parent = parent;
    w->type = type;
    w->next = xm_list_dialog;
    xm_list_dialog = w;
    live::add(w, live::Kind::window);
    zebv_any_list_add(handle(w));
    return handle(w);
}

void zebxi_set_event_handlers(WINDOW) {}

void zebxi_send_initial_events(WINDOW win, long event_mask)
{
    record(win)->event_mask = event_mask;
    EVENT create{};
    create.type = E_CREATE;
    zebk_win_dispatch_event(win, &create);
}

WINDOW zebxi_get_trapped_window()
{
    return nullptr;
}

BOOLEAN zebxi_Modal_unMapped(WINDOW dialog)
{
    const WindowRecord& w = *record(dialog);
    constexpr int kUnmapNotify = 18;
    return w.last_structure_event == kUnmapNotify &&
           zebxi_dlg_modal_shell_widget() == w.outer_widget;
}

void zebxi_wait_for_next_event()
{
    XEvent event;
    XtAppNextEvent(zeb_context, &event);
    XPutBackEvent(event.xany.display, &event);
}

BOOLEAN zebxi_process_events_until_pred(BOOLEAN (*pred)(void*), void* data)
{
    for (;;) {
        if (pred(data) != FALSE)
            return TRUE;
        if (XtAppPending(zeb_context) == 0)
            return FALSE;
        XtAppProcessEvent(zeb_context, XtIMAll);
    }
}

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

const char* zebxi_res_rid_str(int id, int kind)
{
    static constexpr const char* kPrefixes[] = {"ZEB_MB_", "ZEB_DLG_", "ZEB_STR_", "icon_"};
    static char name[32];
    name[0] = '\0';
    if (kind >= 1 && kind <= 4)
        std::snprintf(name, sizeof name, "%s%d", kPrefixes[kind - 1], id);
    return name;
}

}  // namespace zeb
