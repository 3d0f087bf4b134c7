// The list of announced windows on the root window, shared by every process of the display:
// 152 bytes of text fields.
//
//   0..3     "DoQ" and a NUL
//   4..7     the number of entries, decimal with a NUL (0 to 11)
//   8..139   eleven fields of 12 bytes: X window ids, decimal with a NUL
//   140..151 zero
//
// Any client may write the property, so a list is read as untrusted bytes.
#pragma once

#include <cstddef>
#include <span>

#include <X11/Xlib.h>

namespace zeb::help::ipc {

constexpr std::size_t kRootListSize = 152;
constexpr int kRootListEntries = 11;

struct RootList {
    int count;
    Window windows[kRootListEntries];
};

// The list that the property's bytes hold; false when they lack the marker. Missing bytes count
// as zero, each number is read within its own field, and a count outside 0 to 11 is 0.
bool parse_root_list(std::span<const unsigned char> bytes, RootList& list);
// The property's bytes for the list.
void format_root_list(const RootList& list, unsigned char (&bytes)[kRootListSize]);
// Removes the window's first entry; false when it has none.
bool remove_entry(RootList& list, Window window);

// Reads the root list of the display; false when the property is absent or not a list.
bool read_root_list(Display* display, Atom property, RootList& list);
// Stores the list as the root property.
void write_root_list(Display* display, Atom property, const RootList& list);

}  // namespace zeb::help::ipc

// Removes the window from the display's root list, when it is listed; with swap_handler, under
// the silent X error handler.
void ipc_X_root_list_remove(Window window, bool swap_handler);
