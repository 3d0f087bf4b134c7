// What the X server holds for one client, counted by the server's resource extension.
#pragma once

#include <map>
#include <string>

#include <X11/Xlib.h>

namespace zeb::test {

// The client's resources by type name ("WINDOW", "PIXMAP", "GC", "FONT" ...), as the server
// that the observer is connected to counts them. The client is the one that created the
// resource `owned`. Empty when the server lacks the extension.
using ResourceCounts = std::map<std::string, long>;
ResourceCounts server_resources(Display* observer, XID owned);

// The types whose counts differ, "GC 12 -> 14", one a line; empty when none does.
std::string resource_changes(const ResourceCounts& before, const ResourceCounts& after);

}  // namespace zeb::test
