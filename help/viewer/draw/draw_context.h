// The drawing's module state.
#pragma once

#include "core/memory/module_context.h"

namespace zeb::help {

struct DrawContext {
    short scrolling;  // a scroll runs; another one is refused
    char status[256];
};

// ZEB___draw_ctx
extern constinit ModuleContext<DrawContext> draw_context;

}  // namespace zeb::help
