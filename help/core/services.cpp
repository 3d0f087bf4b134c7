#include "help/core/services.h"

#include <climits>
#include <cstring>

#include "core/memory/module_context.h"
#include "help/runtime/live.h"

namespace {

using zeb::help::HelpServices;

struct ServiceContext {
    short initialised;
    short open_count;  // successful opens in this process; never lowered
    HelpServices table;
};

constinit zeb::ModuleContext<ServiceContext> serv_ctx;

}  // namespace

namespace zeb::help {

HelpServices* services()
{
    ServiceContext& context = serv_ctx.get();
    return context.initialised != 0 ? &context.table : nullptr;
}

short count_open()
{
    ServiceContext& context = serv_ctx.get();
    if (context.open_count < SHRT_MAX)
        ++context.open_count;
    return context.open_count;
}

}  // namespace zeb::help

extern "C" {

ZEB_API void zebv_help_initialize(void)
{
    ServiceContext& context = serv_ctx.get();
    if (context.initialised != 0)
        return;
    // The count of opens outlives a terminate: only the first file ever opened is hooked.
    std::memset(&context.table, 0, sizeof context.table);
    zebv_attach_services(&context.table);
    if (context.table.init != nullptr)
        context.table.init();
    context.initialised = 1;
}

ZEB_API void zebv_help_terminate(void)
{
    ServiceContext& context = serv_ctx.get();
    if (context.initialised == 0)
        return;
    if (context.table.term != nullptr)
        context.table.term();
    context.initialised = 0;
}

ZEB_API int zebv_help_get_flavor(void)
{
    const HelpServices* table = zeb::help::services();
    return table != nullptr ? table->flavor : 0;
}

ZEB_API BOOLEAN zebv_help_is_valid_info(HELP_HANDLE help)
{
    zeb::help::HelpHandle* handle = zeb::help::handle_record(help);
    if (!zeb::help::live::contains(handle, zeb::help::live::Kind::kHelpHandle))
        return FALSE;
    return handle->self == handle ? TRUE : FALSE;
}

zeb::help::HelpInfo* zebvi_help_get_hpinfo(HELP_HANDLE help)
{
    return zebv_help_is_valid_info(help) != FALSE ? &zeb::help::handle_record(help)->info : nullptr;
}

}  // extern "C"
