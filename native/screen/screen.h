// One set of windows, graphics contexts, stipples, palette and attribute rows per X screen.
//
// The drawing layer works through globals that describe one screen (the top shell, screen
// number and depth of start-up, the graphics contexts, stipples, default palette and colour
// information). With multi-screen support on and a display of two or more screens, every
// screen has a record of its own values, and making a screen current copies them into the
// globals. Screens are named by handles 1 to n; without multi-screen support there are no
// records, the current handle stays 0 and switching does nothing.
#pragma once

#include "core/window/record.h"
#include "zeb/attr.h"
#include "zeb/types.h"

struct _XGC;  // Xlib's GC

struct _WidgetRec;  // Xt's Widget

namespace zeb {

struct Stipples;
struct ScreenColorInfo;

struct ScreenRecord {
    WidgetRef top_shell;      // the screen's application shell; zeb_top for the default one
    WidgetRef dialog_parent;  // the hidden shell that parents the screen's dialogs
    int depth;                // of the screen's root window
    int screen_number;
    _XGC* draw_gc;
    _XGC* copy_gc;
    _XGC* caret_gc;
    PALETTE palette;              // the screen's default palette
    ScreenColorInfo* color_info;  // what colour conversion knows of the screen
    ATTR* attributes;             // the screen's copies of the per-screen rows; NULL for the first
    Stipples* stipples;
};

}  // namespace zeb

namespace zeb {

// The screen whose values are in the drawing globals; 0 in single-screen mode.
extern int zeb_current_screen_handle;
// The screen on which new windows are created (attribute 13023); 0 in single-screen mode.
extern int zeb_current_creation_screen_handle;
// Rows of each screen's copy; -1 until first counted.
extern int zeb_multi_head_attribute_count;

// Turns multi-screen support on when the display has two screens or more: the default screen
// becomes handle 1, the others follow in ascending order of their numbers.
void zebxi_multih_init();
// Adds the screen of that X number and answers its handle (the existing one when it is there
// already); 0 for a number beyond the display's screens or when its shell or memory fails.
int zebxi_add_screen(int screen_number);
int zebxi_add_default_screen();

// The display's number of screens and the array of handles 1 to n (owned by this module;
// NULL in single-screen mode).
int zebxi_multih_get_num_screens();
int* zebxi_multih_get_screen_handles();
// The record of a handle 1 to n; NULL for any other handle and in single-screen mode.
const ScreenRecord* screen_record(int handle);
// The record of the current screen, whose drawing contexts its first drawing call fills;
// NULL in single-screen mode.
ScreenRecord* zebxi_current_screen_record();

// Make the given screen (0 means 1), the window's screen (0 for NULL) or screen 1 current;
// nothing in single-screen mode, where the answer is 0.
int zebxi_set_screen_from_handle(int handle);
void zebxi_set_screen_from_window(WINDOW win);
void zebxi_set_default_screen();
// Makes new windows be created on the screen and gives it the dialog parent; the answer is
// the previous creation screen, or 0 for a handle out of range, which changes nothing.
int zebxi_set_window_creation_screen(int handle);
// 0 in single-screen mode; otherwise the window's screen, 1 when it has none or for NULL.
int zebxi_screen_handle_of_window(WINDOW win);
// Selects the attribute copies of the screen (0 means 1) into zeb_multi_head_attributes.
void zebxi_set_multihead_attributes_from_handle(int handle);
// Releases every screen's contexts, palette, attribute copies, stipples and colour
// information at the end of the application; in single-screen mode the global contexts.
void zebxi_multihead_free();

// The dummy task windows of the screens added before the screen window existed get it as
// their parent.
void adopt_dummy_task_windows(WINDOW screen_window);

}  // namespace zeb
