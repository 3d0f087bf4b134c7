// The IPC layer's transport on the application's X server. Processes announce their windows in
// the root list; a window's WIRM_IPC_FLAG property ("%ld ") names the connection id it listens
// for (0 anyone, -1 no one); a message travels as eighteen ClientMessage chunks to the peer's
// window; programs are started with fork and exec.
#pragma once

#include <X11/Xlib.h>

#include "help/ipc/layer.h"
#include "help/ipc/x11/receiver.h"

namespace zeb::help::ipc {

using XEventHookFunction = BOOLEAN (*)(XEvent* event);

struct XIpcContext {
    short hook_not_installed = 1;
    ReceiveCallback callback = nullptr;
    Reassembler receiver;
    Atom flag_atom = None;
    Atom root_list_atom = None;
    Display* display = nullptr;  // NULL until the application has one
    XEventHookFunction previous_hook = nullptr;
};

XIpcContext& x_ipc_context();

// The number a window's WIRM_IPC_FLAG property holds; false when it has none that reads as a
// number.
bool read_listen_id(Display* display, Atom flag, Window window, long& id);

}  // namespace zeb::help::ipc

// The transport's services; see layer.h for their statuses.
int x_ipc_init(zeb::help::ipc::IpcWindow* own_window, zeb::help::ipc::ReceiveCallback callback,
               int flags);
int x_ipc_term(zeb::help::ipc::IpcWindow window);
int x_ipc_connect(long id, zeb::help::ipc::IpcWindow own_window, zeb::help::ipc::RunRecord* run,
                  zeb::help::ipc::Connection* connection, BOOLEAN wait);
int x_ipc_disconnect(zeb::help::ipc::Connection* connection);
int x_ipc_run_prog(zeb::help::ipc::RunRecord* run);
int x_ipc_prog_status(long pid);
int x_ipc_send_msg(zeb::help::ipc::Connection* connection, zeb::help::ipc::HelpMessage* message);
int x_ipc_listen(zeb::help::ipc::IpcWindow window, long id);
int x_ipc_ignore(zeb::help::ipc::IpcWindow window, long id);
