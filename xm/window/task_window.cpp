// The screen window and the task window, made once at start-up.
#include "xm/window/task_window.h"

#include <algorithm>
#include <cstdio>

#include <X11/Intrinsic.h>
#include <Xm/Form.h>
#include <Xm/MainW.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "native/screen/screen.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "xm/app/attributes.h"
#include "xm/app/startup.h"
#include "xm/input/mouse.h"
#include "xm/menu/menus.h"
#include "xm/window/create.h"
#include "xm/window/decoration.h"
#include "zeb/str.h"
#include "zeb/win.h"

namespace {

// Move, minimize and close.
constexpr int kTaskWindowFunctions = 44;
// The task window's menu bar is widened by this much to leave room for the title.
constexpr int kMenuSlack = 100;
constexpr int kPixelsPerTitleCharacter = 10;
constexpr int kTitleMargin = 65;

// Xt may keep the geometry text of a shell; it lives as long as the process.
char task_geometry[32];

void fill_screen_geometry(zeb::WindowRecord& w)
{
    Screen* screen = ScreenOfDisplay(zeb_display, zeb_screen);
    w.client_y = 0;
    w.client_x = 0;
    w.client_height = static_cast<short>(HeightOfScreen(screen));
    w.client_width = static_cast<short>(WidthOfScreen(screen));
}

void create_screen_window()
{
    WINDOW win = zeb::zebxi_new_empty_window(W_SCREEN, nullptr);
    ZEB_REQUIRE(win != nullptr, 0x003493C6);
    zeb::WindowRecord& w = *zeb::record(win);
    fill_screen_geometry(w);
    w.enabled = 0;
    w.visible = 0;
    zeb::zebxi_set_value_internal(nullptr, ATTR_SCREEN_WINDOW, reinterpret_cast<long>(win));
    zeb::adopt_dummy_task_windows(win);
}

// The menu bar is made wider so that the window manager shows the whole title; the width it
// took, or 0 without a menu bar.
int widen_menubar(Widget menubar, int minimum)
{
    if (menubar == nullptr)
        return 0;
    const int width = zeb::xt::get(menubar, zeb::xt::width);
    zeb::xt::set(menubar, zeb::xt::width, width + kMenuSlack);
    const int widened = zeb::xt::get(menubar, zeb::xt::width);
    if (widened < minimum)
        zeb::xt::set(menubar, zeb::xt::width, minimum);
    return widened;
}

void create_task_window()
{
    ZEB_REQUIRE(zeb::live::contains(xm_screen_win, zeb::live::Kind::window), 0x003493CB);
    WINDOW win = zeb::zebxi_new_empty_window(W_TASK, xm_screen_win);
    ZEB_REQUIRE(win != nullptr, 0x003493D0);
    zeb::WindowRecord& w = *zeb::record(win);
    zeb::zebxi_set_value_internal(nullptr, ATTR_TASK_WINDOW, reinterpret_cast<long>(win));
    fill_screen_geometry(w);
    w.enabled = 1;
    w.visible = 0;
    w.handler = _GS.task_handler;
    w.head.app_data = _GS.app_data;

    w.outer_widget = zeb_top;
    zeb::xt::Args<2> main_args;
    main_args.set(zeb::xt::user_data, win).set(zeb::xt::spacing, 0);
    w.main_widget = XmCreateMainWindow(zeb_top, const_cast<String>("TaskMain"), main_args.list(),
                                       main_args.count());
    w.client_widget = XmCreateForm(w.main_widget, const_cast<String>("TaskForm"), nullptr, 0);
    XtManageChild(w.client_widget);
    XtManageChild(w.main_widget);

    // The menu bar starts in the window's font; what its font items then choose stands.
    zeb::zebx_win_set_menu_font(win, w.window_font);
    Widget menubar = zeb::zebxi_menu_init_rid(win, w.main_widget, _GS.menubar_id);
    zeb::zebx_win_set_menu(win, menubar);
    if (menubar != nullptr) {
        XtManageChild(menubar);
        XmMainWindowSetAreas(w.main_widget, menubar, nullptr, nullptr, nullptr, w.client_widget);
    }
    const char* title = _GS.task_title != nullptr ? _GS.task_title : "";
    const int minimum = zeb::task_menu_min_width(title);
    const int width = widen_menubar(menubar, minimum);
    std::snprintf(task_geometry, sizeof task_geometry, "+%d+%d",
                  zeb::task_window_x(w.client_width, width, minimum), 1);

    zeb::zebxi_set_event_handlers(win);
    zeb::xt::Args<4> shell_args;
    shell_args.set(zeb::xt::mapped_when_managed, False)
        .set(zeb::xt::geometry, task_geometry)
        .set(zeb::xt::mwm_functions, kTaskWindowFunctions)
        .set(zeb::xt::allow_shell_resize, True);
    XtSetValues(zeb_top, shell_args.list(), shell_args.count());
    XtRealizeWidget(zeb_top);
    XFlush(zeb_display);

    zebk_vobj_set_title(win, title);
    task_menu_height = menubar != nullptr ? zeb::xt::get(menubar, zeb::xt::height) : 0;
}

}  // namespace

extern "C" {

WINDOW xm_screen_win = nullptr;
WINDOW xm_task_win = nullptr;
}

namespace zeb {

int task_menu_min_width(const char* title)
{
    return kPixelsPerTitleCharacter * static_cast<int>(zebv_str_get_char_count(title)) +
           kTitleMargin;
}

// The difference wraps like the 16-bit position it becomes on a screen narrower than the bar.
int task_window_x(int screen_width, int menu_width, int min_width)
{
    return static_cast<unsigned short>((screen_width - std::max(menu_width, min_width)) / 2);
}

void zebxi_initialize_windows()
{
    create_screen_window();
    create_task_window();
}

}  // namespace zeb
