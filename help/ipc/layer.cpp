#include "help/ipc/layer.h"

#include <cstring>

#include "core/memory/module_context.h"

namespace {

using zeb::help::ipc::Connection;
using zeb::help::ipc::HelpMessage;
using zeb::help::ipc::IpcServices;
using zeb::help::ipc::IpcWindow;
using zeb::help::ipc::kNotInitialised;
using zeb::help::ipc::kOk;
using zeb::help::ipc::kStatusUnknown;
using zeb::help::ipc::MessageCallback;
using zeb::help::ipc::RunRecord;

struct IpcContext {
    short initialised;
    MessageCallback callback;
    IpcServices services;
};

void init_ipc_context(IpcContext& context)
{
    zebvi_attach_ipc_services(&context.services);
}

constinit zeb::ModuleContext<IpcContext, init_ipc_context> ipc_ctx;

// The transport's services, or NULL before the layer is initialised.
const IpcServices* ready()
{
    IpcContext& context = ipc_ctx.get();
    return context.initialised != 0 ? &context.services : nullptr;
}

// Bytes that every message carries zeroed, whatever its sender left in them.
constexpr std::size_t kClearedFrom = 8;
constexpr std::size_t kClearedTo = 40;

}  // namespace

extern "C" {

int zebvi_ipc_init(IpcWindow* own_window, MessageCallback callback, int flags)
{
    IpcContext& context = ipc_ctx.get();
    context.callback = callback;
    int status = kOk;
    if (context.services.init != nullptr)
        status = context.services.init(own_window, &std_callback, flags);
    context.initialised = 1;
    return status;
}

int zebvi_ipc_term(IpcWindow window)
{
    const IpcServices* services = ready();
    if (services == nullptr)
        return kNotInitialised;
    return services->term != nullptr ? services->term(window) : kOk;
}

int zebvi_ipc_connect(long id, IpcWindow own_window, RunRecord* run, Connection* connection,
                      BOOLEAN wait)
{
    const IpcServices* services = ready();
    if (services == nullptr || connection == nullptr)
        return kNotInitialised;
    connection->own_window = own_window;
    connection->id = id;
    return services->connect != nullptr ? services->connect(id, own_window, run, connection, wait)
                                        : kOk;
}

int zebvi_ipc_disconnect(Connection* connection)
{
    const IpcServices* services = ready();
    if (services == nullptr)
        return kNotInitialised;
    return services->disconnect != nullptr ? services->disconnect(connection) : kOk;
}

int zebvi_ipc_listen(IpcWindow window, long id)
{
    const IpcServices* services = ready();
    if (services == nullptr)
        return kNotInitialised;
    return services->listen != nullptr ? services->listen(window, id) : kOk;
}

int zebvi_ipc_ignore(IpcWindow window, long id)
{
    const IpcServices* services = ready();
    if (services == nullptr)
        return kNotInitialised;
    return services->ignore != nullptr ? services->ignore(window, id) : kOk;
}

int zebvi_ipc_run_prog(RunRecord* run, long)
{
    const IpcServices* services = ready();
    if (services == nullptr)
        return kNotInitialised;
    return services->run_prog != nullptr ? services->run_prog(run) : kOk;
}

int zebvi_ipc_prog_status(long pid)
{
    const IpcServices* services = ready();
    if (services == nullptr)
        return kNotInitialised;
    return services->prog_status != nullptr ? services->prog_status(pid) : kStatusUnknown;
}

int zebvi_ipc_send_msg(Connection* connection, HelpMessage* message, long)
{
    const IpcServices* services = ready();
    if (services == nullptr || message == nullptr)
        return kNotInitialised;
    if (services->send == nullptr)
        return kOk;
    message->bytes[zeb::help::ipc::kMarkOffset] = zeb::help::ipc::kMark;
    std::memset(message->bytes + kClearedFrom, 0, kClearedTo - kClearedFrom);
    return services->send(connection, message);
}

int std_callback(const HelpMessage* message)
{
    IpcContext& context = ipc_ctx.get();
    if (context.initialised == 0)
        return kNotInitialised;
    if (context.callback != nullptr)
        context.callback(message);
    return kOk;
}

}  // extern "C"
