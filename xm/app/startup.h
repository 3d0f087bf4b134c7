// What start-up leaves behind for the rest of the Motif layer.
#pragma once

#include "zeb/types.h"

struct _XDisplay;     // Xlib's Display
struct _XtAppStruct;  // Xt's XtAppContext
struct _WidgetRec;    // Xt's Widget

namespace zeb {

// The toolkit's copy of the application's start-up configuration, with the application data
// and the task window's handler after the caller's five fields.
struct AppConfigCopy {
    short menubar_id;
    short about_id;  // 9050 when the caller gave 0
    const char* app_name;
    const char* base_name;
    const char* task_title;
    void* app_data;
    EVENT_HANDLER task_handler;
};

// Xt's application context of the process; NULL until start-up made it.
extern _XtAppStruct* zeb_context;

// Gives the nearest shell of the widget the window-manager time-out that showing a window
// needs on this server (on), and takes it back (off).
void zebxi_patch_wm_wait(_WidgetRec* widget, BOOLEAN on);
// One entry of the application's icon and cursor table; a NULL or empty name ends it.
struct XresEntry {
    const char* name;  // "ICON" or "CURSOR"
    int id;
    void* value;
};

// Installs the application's table (NULL for none); it stays the application's.
void zebxi_xres_init(const XresEntry* table);
// The value of the first entry of the application's icon and cursor table with the name
// ("ICON" or "CURSOR") and id; NULL when there is none or no table.
void* zebxi_xres_load(const char* name, int id);

// One cursor of the application's table: a bitmap of rows of (width + 7) / 8 bytes, the
// least significant bit leftmost.
struct XresCursor {
    int height;
    int width;
    int hot_x;
    int hot_y;
    const unsigned char* bits;
};

}  // namespace zeb

extern "C" {

extern ZEB_API zeb::AppConfigCopy _GS;
extern ZEB_API _XDisplay* zeb_display;   // NULL until start-up opens it
extern ZEB_API BOOLEAN zeb_initialized;  // set once the Motif layer is initialised
extern ZEB_API BOOLEAN zeb_mb_aware;     // start-up's copy of the multibyte attribute
}
