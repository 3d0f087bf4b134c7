#include "help/ipc/client.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "help/ipc/layer.h"
#include "zeb/help.h"

namespace {

using zeb::help::HelpInfo;
using zeb::help::ipc::Connection;
using zeb::help::ipc::HelpMessage;
using zeb::help::ipc::IpcWindow;
using zeb::help::ipc::kOk;
using zeb::help::ipc::Request;
using zeb::help::ipc::RunRecord;

constexpr MSG_ID kViewerDidNotStart = 0x00507170;
constexpr const char* kViewerProgram = "docshow";
constexpr long kAnyone = 0;

struct ClientContext {
    long connection_id;  // 0 until a viewer was given one: the time it was given, in seconds
    short ipc_initialised;
    IpcWindow own_window;
    Connection connection;
    short viewer_started;
    long viewer_pid;
};

constinit zeb::ModuleContext<ClientContext> client_ctx;

bool send(Connection& connection, Request request, const char* text = "")
{
    HelpMessage message{};
    return zeb::help::ipc::make_message(message, request, text) &&
           zebvi_ipc_send_msg(&connection, &message, 0) == kOk;
}

// Starts the viewer with the arguments; false, after the report, when it is not running.
bool start_viewer(ClientContext& context, RunRecord& run)
{
    if (zebvi_ipc_run_prog(&run, 0) != kOk || zebvi_ipc_prog_status(run.pid) != kOk) {
        context.viewer_started = 0;
        ZEB_REPORT(nullptr, SEV_ERROR, kViewerDidNotStart);
        return false;
    }
    context.viewer_started = 1;
    context.viewer_pid = run.pid;
    return true;
}

// Gives the freshly started viewer, which listens for anyone, an id of this client's own.
bool introduce(ClientContext& context, RunRecord& run)
{
    Connection& connection = context.connection;
    if (zebvi_ipc_connect(kAnyone, context.own_window, &run, &connection, TRUE) != kOk)
        return false;
    context.connection_id = static_cast<long>(std::time(nullptr));
    char id_text[24];
    std::snprintf(id_text, sizeof id_text, "%ld", context.connection_id);
    send(connection, zeb::help::ipc::kSetConnectionId, id_text);
    zebvi_ipc_disconnect(&connection);
    // A viewer that has not read its id yet still listens for anyone, and is found all the same.
    zebvi_ipc_connect(context.connection_id, context.own_window, &run, &connection, FALSE);
    return true;
}

}  // namespace

void send_msg(HelpInfo* info, Request request, long topic)
{
    // Without a path the file was never opened, and no viewer has anything to close. A path
    // that does not fit the open request cannot be cut either: the viewer would open another
    // file. Nothing is started or sent for them.
    if (info == nullptr || info->path == nullptr ||
        std::strlen(info->path) > zeb::help::ipc::kMaxText)
        return;
    const char* path = info->path;
    ClientContext& context = client_ctx.get();

    char text[24] = "";
    if (request == zeb::help::ipc::kDisplayTopic)
        std::snprintf(text, sizeof text, "%ld", topic);
    // The viewer is started on the file, showing a requested topic at once.
    const char* const arguments[] = {path, "-t", text};
    RunRecord run{};
    std::snprintf(run.program.name, sizeof run.program.name, "%s", kViewerProgram);
    run.arguments = arguments;
    run.argument_count = 1;
    if (context.ipc_initialised == 0) {
        zebvi_ipc_init(&context.own_window, nullptr, zeb::help::ipc::kSendOnly);
        context.ipc_initialised = 1;
    }

    bool connected =
        context.connection_id != 0 ||
        zebvi_ipc_connect(kAnyone, context.own_window, &run, &context.connection, FALSE) == kOk;
    // A viewer that cannot hear which file is meant is started anew, once; after that the
    // request goes out regardless.
    for (int failures = 0;;) {
        if (connected) {
            const bool heard = send(context.connection, zeb::help::ipc::kOpenFile, path);
            if (heard || ++failures > 1) {
                send(context.connection, request, text);
                return;
            }
        }
        if (request == zeb::help::ipc::kClose)
            return;
        const bool running =
            context.viewer_started != 0 && zebvi_ipc_prog_status(context.viewer_pid) == kOk;
        run.argument_count = request == zeb::help::ipc::kDisplayTopic ? 3 : 1;
        if (!running && !start_viewer(context, run))
            return;
        if (!introduce(context, run))
            return;
        connected = true;
    }
}

void hlp_display_topic(HelpInfo* info, long topic)
{
    send_msg(info, zeb::help::ipc::kDisplayTopic, topic);
}

void* hlp_search_topic(HelpInfo* info, long, const char*)
{
    send_msg(info, zeb::help::ipc::kSearch, 0);
    return nullptr;
}

void hlp_close(HelpInfo* info)
{
    send_msg(info, zeb::help::ipc::kClose, 0);
}

extern "C" void zebv_attach_services(zeb::help::HelpServices* services)
{
    std::snprintf(services->extension, sizeof services->extension, "%s", ".csc");
    services->flavor = HELP_FLAVOR_VIEWER_PROCESS;
    services->close = &hlp_close;
    services->display = &hlp_display_topic;
    services->search = &hlp_search_topic;
}
