// Questions and small services about window records that the native and Motif layers share:
// validity, the task window's visibility, menu bars and their fonts, and waits on the X
// server and the window manager.
#pragma once

#include <chrono>

#include "core/window/record.h"

namespace zeb {

// TRUE for a window record the toolkit made and still owns, holding its magic; a control
// only while its parent is such a record too. Any pointer may be asked; nothing is read from
// one that the live set does not hold.
BOOLEAN zebxi_any_is_valid(const void* object);

// Adds delta to the number of windows that show a menu bar and has the task window's
// visibility looked at again after the next dispatched event.
void zebx_app_modify_menu_cnt(int delta);
// Hides the task window while any window has a menu bar and shows it again when none has;
// waits while an update is being processed. Called after every dispatched event.
void zebx_task_win_display();
// The number of windows with a menu bar; for tests and the trace.
int zebx_app_menu_count();

// The menu bar widget of a window, NULL for none.
WidgetRef zebx_win_get_menu(WINDOW win);
void zebx_win_set_menu(WINDOW win, WidgetRef menubar);
// The window's menu font; with copy a new FONT that the caller destroys, or NULL when the
// window has none.
FONT zebx_win_get_menu_font(WINDOW win, BOOLEAN copy);
// Copies every attribute of the font into the window's menu font, creating it when missing;
// NULL destroys the window's menu font.
void zebx_win_set_menu_font(WINDOW win, FONT font);

// TRUE when an X event of the type for the window is already in the queue. An echo message
// sent to the window tells when everything the server produced before it has arrived.
BOOLEAN zebx_win_peek_xevent(WINDOW win, int x_event_type);
// TRUE once the window manager has reparented the shell of a mapped top-level or task
// window; waits up to three seconds for it.
BOOLEAN zebx_win_wait_for_WM_decorations(WINDOW win);

// What an unmapped window means to a wait for viewability: that it will not become viewable,
// or that the window manager has yet to map it.
enum class Unmapped { gives_up, keeps_waiting };

// Polls the X window's map state, sleeping between polls, until it is viewable (true), until
// still_wanted(data) fails or the deadline passes (false). A NULL still_wanted always holds.
bool wait_until_viewable(XResourceId window, Unmapped unmapped, bool (*still_wanted)(void* data),
                         void* data,
                         std::chrono::milliseconds deadline = std::chrono::milliseconds(8000));

}  // namespace zeb
