// The application state of the portable layer: the update counter and the default tools.
#include "core/memory/module_context.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/win.h"

namespace {

// Counts updates that are under way and answers queries from that count, and also destroys the
// task window and copies out default drawing tools. One function moves the count; two others read
// it, one of them after consulting an attribute.
struct AppInfo {
    long updates;  // nested E_UPDATE dispatches
};

constinit zeb::ModuleContext<AppInfo> app_info;

constexpr CTOOLS kDefaultTools{
    .pen = {.width = 1, .pattern = PATTERN_SOLID, .style = PEN_STYLE_SOLID, .color = COLOR_BLACK},
    .brush = {.pattern = PATTERN_SOLID, .color = COLOR_WHITE},
    .mode = DRAW_MODE_COPY,
    .fore_color = COLOR_BLACK,
    .back_color = COLOR_WHITE,
    .opaque_text = FALSE,
};

}  // namespace

extern "C" {

ZEB_API void zebv_app_set_update(BOOLEAN entering)
{
    // Calls must pair up: after entering twice and leaving once the count is 1, so an update is
    // still in progress.
    app_info->updates += entering != FALSE ? 1 : -1;
}

ZEB_API BOOLEAN zebv_app_is_update_in_progress(void)
{
    return app_info->updates > 0 ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebv_app_proc_update(void)
{
    const auto messages_pass =
        static_cast<BOOLEAN>(zebk_vobj_get_attr(nullptr, ATTR_NO_UPDATE_STATE));
    // A nonzero attribute hides the update here, while zebv_app_is_update_in_progress still
    // reports it.
    return messages_pass == 0 && app_info->updates > 0 ? TRUE : FALSE;
}

ZEB_API void zebv_app_destroy(void)
{
    auto* task = reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_TASK_WINDOW));
    if (task != nullptr)
        zebk_vobj_destroy(task);
}

ZEB_API CTOOLS* zebv_app_get_default_ctools(CTOOLS* tools)
{
    if (tools != nullptr)
        *tools = kDefaultTools;
    return tools;
}

}  // extern "C"
