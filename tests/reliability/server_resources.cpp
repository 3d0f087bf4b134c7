/*
 * Takes a census of one client's resources over another connection and compares two of them. The
 * server answers with pairs of type atom and count, and the atoms are turned into names so that
 * the counts can be kept in a map and read in a failure message.
 */
#include "tests/reliability/server_resources.h"

#include <memory>
#include <vector>

#include <X11/Xlibint.h>
#include <X11/extensions/XResproto.h>

namespace zeb::test {
namespace {

// The extension's request is spoken directly: its client library is not among the
// dependencies, and one request is all that is needed.
// Xlib's request macros name the connection `dpy`.
std::vector<xXResType> query_client_resources(Display* dpy, XID owned)
{
    int opcode = 0;
    int first_event = 0;
    int first_error = 0;
    if (XQueryExtension(dpy, XRES_NAME, &opcode, &first_event, &first_error) == False)
        return {};
    std::vector<xXResType> types;
    // Held until the whole reply is read, since requests and replies share the connection's
    // buffers.
    LockDisplay(dpy);
    xXResQueryClientResourcesReq* request = nullptr;
    GetReq(XResQueryClientResources, request);
    request->reqType = static_cast<CARD8>(opcode);
    request->XResReqType = X_XResQueryClientResources;
    request->xid = static_cast<CARD32>(owned);
    xXResQueryClientResourcesReply reply{};
    // Reads only the fixed part of the reply and leaves the records that follow for _XRead. These
    // must be consumed in full, or the next reply would be read from the middle of this one.
    if (_XReply(dpy, reinterpret_cast<xReply*>(&reply), 0, xFalse) != 0) {
        types.resize(reply.num_types);
        _XRead(dpy, reinterpret_cast<char*>(types.data()),
               static_cast<long>(reply.num_types) * sz_xXResType);
    }
    UnlockDisplay(dpy);
    SyncHandle();
    return types;
}

std::string atom_name(Display* display, Atom atom)
{
    // XGetAtomName gives null on failure; the atom's number then serves as the key.
    std::unique_ptr<char, int (*)(void*)> name(XGetAtomName(display, atom), XFree);
    return name != nullptr ? name.get() : std::to_string(atom);
}

}  // namespace

ResourceCounts server_resources(Display* observer, XID owned)
{
    ResourceCounts counts;
    for (const xXResType& type : query_client_resources(observer, owned))
        counts[atom_name(observer, type.resource_type)] = static_cast<long>(type.count);
    return counts;
}

std::string resource_changes(const ResourceCounts& before, const ResourceCounts& after)
{
    std::string changes;
    auto note = [&](const std::string& type, long from, long to) {
        if (from != to)
            changes += type + " " + std::to_string(from) + " -> " + std::to_string(to) + "\n";
    };
    // A type missing on one side counts as 0 there. This loop covers types that vanished, the next
    // one those that are new, so no type is noted twice.
    for (const auto& [type, count] : before)
        note(type, count, after.contains(type) ? after.at(type) : 0);
    for (const auto& [type, count] : after) {
        if (!before.contains(type))
            note(type, 0, count);
    }
    return changes;
}

}  // namespace zeb::test
