// The three handlers of the base frame, which every message reaches last.
#pragma once

#include "zeb/errmsg.h"

namespace zeb {

// Offers the message to the application's error handler of attribute 706.
BOOLEAN PermannentHandler(ZEB_ERRMSG* message, void* data);
// The default handler: counts errors, holds messages back during an update and otherwise
// shows the message box; a fatal message ends the process.
BOOLEAN LastChanceHandler(ZEB_ERRMSG* message, void* data);
// Takes what is raised while the default handler runs; a fatal message ends the process.
BOOLEAN RecursionHandler(ZEB_ERRMSG* message, void* data);

}  // namespace zeb
