// The portable IPC layer between the help client and the viewer process: find a peer, send it
// a message, start a program and ask whether it still runs. One transport fills its service
// table; each call forwards to it.
#pragma once

#include "help/ipc/message.h"
#include "zeb/filespec.h"
#include "zeb/types.h"

namespace zeb::help::ipc {

// A window of the transport through which a process talks (an X window id).
using IpcWindow = unsigned long;

// What the layer and its transport answer.
enum IpcStatus : int {
    kOk = 0,
    kNotInitialised = 1,  // also: the program could not be forked, or a send failed
    kPathTooLong = 3,
    kNotRunning = 6,     // never started, or it has ended
    kStatusUnknown = 7,  // also when the transport cannot tell at all
    kNoPeer = 8,
};

// Flags of the initialisation.
constexpr int kSendOnly = 4;
constexpr int kReceive = 8;  // the process listens: the transport reassembles what comes

// A program to start: its directory (a path text; empty searches PATH) and name, the arguments
// after the name, and the process id once started.
struct RunRecord {
    FILE_SPEC program;
    const char* const* arguments;
    int argument_count;
    long pid;
};

// The two ends of a connection and the id the peer listens for.
struct Connection {
    IpcWindow own_window;
    IpcWindow peer_window;
    long id;
};

// The application's receiver of each complete message, when the process listens.
using MessageCallback = void (*)(const HelpMessage* message);
// What the transport calls with a complete message: std_callback.
using ReceiveCallback = int (*)(const HelpMessage* message);

struct IpcServices {
    int (*init)(IpcWindow* own_window, ReceiveCallback callback, int flags);
    int (*term)(IpcWindow window);
    int (*connect)(long id, IpcWindow own_window, RunRecord* run, Connection* connection,
                   BOOLEAN wait);
    int (*disconnect)(Connection* connection);
    int (*run_prog)(RunRecord* run);
    int (*prog_status)(long pid);
    int (*send)(Connection* connection, HelpMessage* message);
    int (*listen)(IpcWindow window, long id);
    int (*ignore)(IpcWindow window, long id);
};

}  // namespace zeb::help::ipc

extern "C" {

// Fills the table with the transport's services; the layer's context calls it once, when it is
// created.
void zebvi_attach_ipc_services(zeb::help::ipc::IpcServices* services);

// Each answers the transport's status; kNotInitialised before zebvi_ipc_init (except init).

// Keeps the callback and initialises the transport with the flags; the own window comes back.
// 0 when the transport has no init.
int zebvi_ipc_init(zeb::help::ipc::IpcWindow* own_window, zeb::help::ipc::MessageCallback callback,
                   int flags);
int zebvi_ipc_term(zeb::help::ipc::IpcWindow window);
// Finds a peer that listens for the id (or for anyone) and records it in the connection, in up
// to three rounds when waiting; kNoPeer when there is none.
int zebvi_ipc_connect(long id, zeb::help::ipc::IpcWindow own_window, zeb::help::ipc::RunRecord* run,
                      zeb::help::ipc::Connection* connection, BOOLEAN wait);
int zebvi_ipc_disconnect(zeb::help::ipc::Connection* connection);
int zebvi_ipc_listen(zeb::help::ipc::IpcWindow window, long id);
int zebvi_ipc_ignore(zeb::help::ipc::IpcWindow window, long id);
// Starts the program and fills in its process id.
int zebvi_ipc_run_prog(zeb::help::ipc::RunRecord* run, long reserved);
// kOk while the process runs, kNotRunning once it has ended, kStatusUnknown when no one can
// tell.
int zebvi_ipc_prog_status(long pid);
// Stamps the message as a help message and sends it to the connection's peer.
int zebvi_ipc_send_msg(zeb::help::ipc::Connection* connection, zeb::help::ipc::HelpMessage* message,
                       long reserved);
// What the transport calls with a received message: hands it to the kept callback, if any.
// kNotInitialised before zebvi_ipc_init, else 0.
int std_callback(const zeb::help::ipc::HelpMessage* message);
}
