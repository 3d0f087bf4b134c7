// What the help code reads of a window record: the leading fields that every record carries,
// its type, and whether a handle still names a window at all.
#pragma once

#include "core/window/record.h"
#include "zeb/registry.h"
#include "zeb/window.h"

namespace zeb::help {

// True for a handle that names a live window record. The registry is asked before the magic is
// read, so a freed record is never touched; ask again after any call into the application.
inline bool is_window(WINDOW win)
{
    return zebv_vobj_is_valid(win) != FALSE && zeb::record(win)->head.magic == WINDOW_MAGIC;
}

// The record of a handle that is_window accepted.
inline zeb::WindowRecord& window_record(WINDOW win)
{
    return *zeb::record(win);
}

// The type that the window's rules go by: WC_TEXTEDIT for a text edit window.
inline int window_type(WINDOW win)
{
    return zeb::effective_type(window_record(win));
}

inline bool has_kind(WINDOW win, long bits)
{
    return (window_record(win).head.kind & bits) != 0;
}

}  // namespace zeb::help
