// Native questions on view objects, the window manager and the task window's visibility.
#pragma once

#include "core/window/record.h"

namespace zeb {

// TRUE when the pointer holds the window magic; a control also needs a parent that holds it.
BOOLEAN zebxi_any_is_valid(const void* object);
// Hides the task window while other windows have menu bars and shows it again when none has;
// called after every dispatched event.
void zebx_task_win_display();
// Counts windows with menu bars up or down; the task window is shown while there are none.
void zebx_app_modify_menu_cnt(int delta);
// Waits up to three seconds for the window manager to reparent a mapped top-level or task
// window; TRUE once it has.
BOOLEAN zebx_win_wait_for_WM_decorations(WINDOW win);
// Keeps the menu bar widget in a task or top-level window.
void zebx_win_set_menu(WINDOW win, WidgetRef menubar);
// The window's menu font; with copy a new FONT that the caller destroys, or NULL when the
// window has none.
FONT zebx_win_get_menu_font(WINDOW win, BOOLEAN copy);
// Copies the font into the window's menu font, making it when the window has none; NULL
// destroys the window's menu font.
void zebx_win_set_menu_font(WINDOW win, FONT font);

}  // namespace zeb
