// The X globals of the current screen.
#pragma once

#include "zeb/export.h"

struct _WidgetRec;  // Xt's Widget

extern "C" {

// The top shell of the current screen; NULL until start-up made it.
extern ZEB_API _WidgetRec* zeb_top;
}
