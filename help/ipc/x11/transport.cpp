#include "help/ipc/x11/transport.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include <X11/Xatom.h>

#include "core/memory/module_context.h"
#include "help/ipc/x11/root_list.h"
#include "help/ipc/x11/silent_errors.h"
#include "zeb/attr.h"

namespace {

using zeb::help::ipc::Connection;
using zeb::help::ipc::HelpMessage;
using zeb::help::ipc::IpcWindow;
using zeb::help::ipc::RootList;
using zeb::help::ipc::SilentErrors;
using zeb::help::ipc::XIpcContext;

constinit zeb::ModuleContext<XIpcContext> x_ipc_ctx;

constexpr long kListenForNoOne = -1;
constexpr int kConnectRounds = 3;

bool window_exists(Display* display, Window window)
{
    XWindowAttributes attributes;
    return window != None && XGetWindowAttributes(display, window, &attributes) != 0;
}

void set_listen_id(Display* display, Atom flag, Window window, long id)
{
    char text[24];
    const int length = std::snprintf(text, sizeof text, "%ld ", id);
    XChangeProperty(display, window, flag, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text), length);
}

// The listed windows that still exist, each once, in list order. A window that has gone, or
// the later copy of a repeated id, leaves the root list too. The server gives a dead client's
// ids to the next one, so a restarted viewer may well repeat its predecessor's entry.
RootList live_peers(const XIpcContext& context, RootList listed)
{
    bool changed = false;
    for (int i = listed.count - 1; i >= 0; --i) {
        const Window window = listed.windows[i];
        Window* const entry = listed.windows + i;
        if (std::find(listed.windows, entry, window) != entry ||
            !window_exists(context.display, window)) {
            std::copy(entry + 1, listed.windows + listed.count, entry);
            listed.windows[--listed.count] = None;
            changed = true;
        }
    }
    if (changed)
        zeb::help::ipc::write_root_list(context.display, context.root_list_atom, listed);
    return listed;
}

}  // namespace

namespace zeb::help::ipc {

XIpcContext& x_ipc_context()
{
    return x_ipc_ctx.get();
}

bool read_listen_id(Display* display, Atom flag, Window window, long& id)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, flag, 0, 8, False, XA_STRING, &type, &format, &items,
                           &after, &data) != Success ||
        data == nullptr) {
        if (data != nullptr)
            XFree(data);
        return false;
    }
    bool readable = false;
    if (type == XA_STRING && format == 8) {
        const auto* text = reinterpret_cast<const char*>(data);
        readable = std::from_chars(text, text + items, id).ec == std::errc{};
    }
    XFree(data);
    return readable;
}

}  // namespace zeb::help::ipc

int x_ipc_init(IpcWindow* own_window, zeb::help::ipc::ReceiveCallback callback, int flags)
{
    XIpcContext& context = x_ipc_ctx.get();
    context.callback = callback;
    if ((flags & zeb::help::ipc::kReceive) != 0 && context.hook_not_installed != 0) {
        context.previous_hook = reinterpret_cast<zeb::help::ipc::XEventHookFunction>(
            zebk_vobj_get_attr(nullptr, ATTR_XEVENT_HOOK));
        zebk_vobj_set_attr(nullptr, ATTR_XEVENT_HOOK, reinterpret_cast<long>(&ipc_X_hook));
        context.hook_not_installed = 0;
    }

    context.display = reinterpret_cast<Display*>(zebk_vobj_get_attr(nullptr, ATTR_DISPLAY));
    if (context.display == nullptr)
        return zeb::help::ipc::kOk;
    context.flag_atom = XInternAtom(context.display, "WIRM_IPC_FLAG", False);
    context.root_list_atom = XInternAtom(context.display, "WIRM_IPC_ROOT_LIST", False);

    auto* const task = reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_TASK_WINDOW));
    const auto own = static_cast<Window>(zebk_vobj_get_attr(task, ATTR_WIN_XWINDOW));
    if (own_window != nullptr)
        *own_window = own;
    if (own == None)
        return zeb::help::ipc::kOk;
    set_listen_id(context.display, context.flag_atom, own, kListenForNoOne);

    const SilentErrors silence(context.display);
    RootList list{};
    if (!zeb::help::ipc::read_root_list(context.display, context.root_list_atom, list))
        list = RootList{};
    if (list.count >= zeb::help::ipc::kRootListEntries)
        return zeb::help::ipc::kOk;
    list.windows[list.count++] = own;
    zeb::help::ipc::write_root_list(context.display, context.root_list_atom, list);
    return zeb::help::ipc::kOk;
}

int x_ipc_term(IpcWindow window)
{
    ipc_X_root_list_remove(window, true);
    return zeb::help::ipc::kOk;
}

int x_ipc_connect(long id, IpcWindow, zeb::help::ipc::RunRecord*, Connection* connection,
                  BOOLEAN wait)
{
    const XIpcContext& context = x_ipc_ctx.get();
    if (context.display == nullptr || connection == nullptr)
        return zeb::help::ipc::kNoPeer;
    const int rounds = wait != FALSE ? kConnectRounds : 1;
    for (int round = 0; round < rounds; ++round) {
        {
            const SilentErrors silence(context.display);
            RootList listed{};
            if (!zeb::help::ipc::read_root_list(context.display, context.root_list_atom, listed))
                return zeb::help::ipc::kNoPeer;
            const RootList peers = live_peers(context, listed);
            for (int i = 0; i < peers.count; ++i) {
                long listens_for = 0;
                if (zeb::help::ipc::read_listen_id(context.display, context.flag_atom,
                                                   peers.windows[i], listens_for) &&
                    (listens_for == id || listens_for == 0)) {
                    connection->peer_window = peers.windows[i];
                    return zeb::help::ipc::kOk;
                }
            }
        }
        XSync(context.display, False);
    }
    return zeb::help::ipc::kNoPeer;
}

int x_ipc_disconnect(Connection* connection)
{
    if (connection != nullptr)
        connection->peer_window = None;
    return zeb::help::ipc::kOk;
}

int x_ipc_send_msg(Connection* connection, HelpMessage* message)
{
    using namespace zeb::help::ipc;
    const XIpcContext& context = x_ipc_ctx.get();
    if (context.display == nullptr || connection == nullptr || message == nullptr)
        return kNotInitialised;
    const Window peer = connection->peer_window;
    {
        const SilentErrors silence(context.display);
        if (!window_exists(context.display, peer)) {
            ipc_X_root_list_remove(peer, false);
            return kNotInitialised;
        }
        XEvent event{};
        XClientMessageEvent& chunk = event.xclient;
        chunk.type = ClientMessage;
        chunk.display = context.display;
        chunk.window = connection->own_window;
        chunk.message_type = context.flag_atom;
        chunk.format = 8;
        for (std::size_t first = 0; first < kMessageSize; first += kChunkBytes) {
            const auto from = static_cast<short>(first);
            const auto to = static_cast<short>(first + kChunkBytes - 1);
            std::memcpy(chunk.data.b, &from, sizeof from);
            std::memcpy(chunk.data.b + sizeof from, &to, sizeof to);
            std::memcpy(chunk.data.b + 2 * sizeof(short), message->bytes + first, kChunkBytes);
            if (XSendEvent(context.display, peer, False, NoEventMask, &event) == 0)
                return kNotInitialised;
        }
    }
    XSync(context.display, False);
    return kOk;
}

int x_ipc_listen(IpcWindow window, long id)
{
    const XIpcContext& context = x_ipc_ctx.get();
    if (context.display != nullptr && window != None)
        set_listen_id(context.display, context.flag_atom, window, id);
    return zeb::help::ipc::kOk;
}

int x_ipc_ignore(IpcWindow window, long)
{
    return x_ipc_listen(window, kListenForNoOne);
}

extern "C" void zebvi_attach_ipc_services(zeb::help::ipc::IpcServices* services)
{
    *services = zeb::help::ipc::IpcServices{
        &x_ipc_init,        &x_ipc_term,     &x_ipc_connect, &x_ipc_disconnect, &x_ipc_run_prog,
        &x_ipc_prog_status, &x_ipc_send_msg, &x_ipc_listen,  &x_ipc_ignore,
    };
}
