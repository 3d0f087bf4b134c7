// What start-up leaves behind for the rest of the Motif layer, and the steps it is made of.
#pragma once

#include <cstddef>

#include "zeb/app.h"
#include "zeb/types.h"

struct _XDisplay;               // Xlib's Display
struct _WidgetRec;              // Xt's Widget
struct _XtAppStruct;            // Xt's XtAppContext
struct MrmHierarchyDescStruct;  // Mrm's MrmHierarchy
union _XEvent;                  // Xlib's XEvent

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

static_assert(offsetof(AppConfigCopy, task_title) == offsetof(APP_CONFIG, task_title) &&
                  offsetof(AppConfigCopy, app_data) == sizeof(APP_CONFIG),
              "the copy begins with the caller's record");

}  // namespace zeb

extern "C" {

extern zeb::AppConfigCopy _GS;
extern _XtAppStruct* zeb_context;         // Xt's application context
extern _XDisplay* zeb_display;            // NULL until start-up opens it
extern MrmHierarchyDescStruct* zeb_hier;  // the open UID files
extern int zeb_depth;                     // of the current screen
extern int zeb_screen;                    // X number of the current screen
extern BOOLEAN zeb_mb_aware;              // start-up's copy of the multibyte attribute
extern BOOLEAN zeb_initialized;           // set once the Motif layer is initialised
extern long NumLockModMask;               // the modifier bit of NumLock; 0 when none
}

namespace zeb {

// Opens the display through Xt with the fallback resources of the locale, initialises Mrm and
// opens the UID file (attribute 714, else the application name with ".uid"). Xt removes the
// options it knows from the arguments. FALSE after a fatal message through the outside
// library's dispatcher; the three out values are then NULL or what was made.
BOOLEAN zebxm_app_init(const char* app_name, int* argc, char** argv, _XtAppStruct** context,
                       _WidgetRec** top, MrmHierarchyDescStruct** hierarchy);

// Initialises the Motif layer on an open display: the globals, dialogs, screens, attributes,
// drawing, the event queue, the screen and task windows and the resource data, and sends the
// task window its initial events. Entering it twice is fatal.
void zebxi_initialize(_XtAppStruct* context, _XDisplay* display, _WidgetRec* top,
                      MrmHierarchyDescStruct* hierarchy, int depth, int screen,
                      const AppConfigCopy& config);

// The fallback resources chosen by the locale of the environment (LC_ALL, LC_CTYPE, LANG,
// the first that is set): the Japanese font set for "ja", else the default ones. Ended by NULL.
const char* const* fallback_resources();

// The copy of the configuration that start-up keeps, the base name taken from the program's
// path (argv0, may be NULL) when the caller gave none. The path's file name is kept in a
// buffer of the module, cut to its 255 first bytes.
AppConfigCopy copy_configuration(const APP_CONFIG& config, const char* argv0, void* app_data,
                                 EVENT_HANDLER task_handler);

// The NumLock modifier bit from a modifier map (8 key codes per modifier index in X's order,
// the first keysym of each key code from the lookup); the previous mask when no key carries
// NumLock.
using FirstKeysym = unsigned long (*)(_XDisplay* display, unsigned char keycode);
long numlock_mask(_XDisplay* display, const unsigned char* modifier_map, int keys_per_modifier,
                  FirstKeysym first_keysym, long previous);

// Server workarounds, read from the top shell's application resources.
void zebxi_patch_server(_WidgetRec* top);
// On a NeWS server, corrects the mode of a FocusIn or FocusOut event in place.
void zebxi_patch_focus_mode(_XEvent* focus_event);
// Registers the callback names that UID files call with Mrm; start-up does it once.
void zebxi_register_uid_names();
// While a window is shown, gives its nearest window-manager shell the configured time-out.
void zebxi_patch_wm_wait(_WidgetRec* widget, BOOLEAN on);

}  // namespace zeb
