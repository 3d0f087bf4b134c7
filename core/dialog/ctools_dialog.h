// The draw-tools dialog as the portable entry opens it.
#pragma once

#include "zeb/event.h"
#include "zeb/tools.h"
#include "zeb/types.h"

namespace zeb {

// The application data of the draw-tools dialog: the caller's tools, written back only when
// the user confirms, the pages to show, and whether the user confirmed.
struct CtoolsRequest {
    CTOOLS* tools;
    long pages;
    BOOLEAN result;
};

// The handler of the draw-tools dialog, whose application data is a CtoolsRequest.
long zebvi_ctools_dlg_event_handler(WINDOW dialog, EVENT* event);

}  // namespace zeb
