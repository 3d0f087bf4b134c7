/*
 * Turns a handle into a record that may be dereferenced, by asking the live set before touching
 * the record's memory.
 */
#include "native/draw/live_window.h"

#include "core/memory/live.h"

namespace zeb {

WindowRecord* live_window(WINDOW win)
{
    WindowRecord* w = record(win);
    if (!live::contains(w, live::Kind::window) || w->head.magic != WINDOW_MAGIC)
        return nullptr;
    return w;
}

bool survived(WINDOW win)
{
    const WindowRecord* w = live_window(win);
    return w != nullptr && w->being_destroyed == 0;
}

bool survived(WINDOW win, unsigned long since)
{
    // A changed generation means the record may be gone, so the full lookup is repeated.
    if (live::generation() != since)
        return survived(win);
    return record(win)->being_destroyed == 0;
}

}  // namespace zeb
