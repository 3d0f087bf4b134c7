// What start-up leaves behind for the rest of the Motif layer.
#pragma once

#include "zeb/types.h"

struct _XDisplay;               // Xlib's Display
struct _WidgetRec;              // Xt's Widget
struct _XtAppStruct;            // Xt's XtAppContext
struct MrmHierarchyDescStruct;  // Mrm's MrmHierarchy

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

}  // namespace zeb

extern "C" {

extern ZEB_API zeb::AppConfigCopy _GS;
extern ZEB_API _XtAppStruct* zeb_context;         // Xt's application context
extern ZEB_API _XDisplay* zeb_display;            // NULL until start-up opens it
extern ZEB_API _WidgetRec* zeb_top;               // the application shell of the current screen
extern ZEB_API MrmHierarchyDescStruct* zeb_hier;  // the open UID files
extern ZEB_API int zeb_screen;                    // X number of the current screen
extern ZEB_API BOOLEAN zeb_initialized;           // set once the Motif layer is initialised
extern ZEB_API BOOLEAN zeb_mb_aware;              // start-up's copy of the multibyte attribute
}
