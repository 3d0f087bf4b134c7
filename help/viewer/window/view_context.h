// The viewer's module state: the mouse button held down in a help window, the colour scheme,
// and what the search dialog remembers between openings.
#pragma once

#include "core/memory/module_context.h"
#include "help/core/help_info.h"

namespace zeb::help {

constexpr int kNoButton = -1;

struct ViewContext {
    int pressed_button;  // kNoButton when none
    int scheme;
    int search_selection;
    int search_mode;
    HelpList search_list;
};

void init_view_context(ViewContext& context);

// ZEB___view_ctx
extern constinit ModuleContext<ViewContext, init_view_context> view_context;

}  // namespace zeb::help
