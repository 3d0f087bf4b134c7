// The validity test of window records.
#include "core/memory/live.h"
#include "native/window/helpers.h"

namespace zeb {
namespace {

bool holds_magic(WINDOW win)
{
    return win != nullptr && live::contains(win, live::Kind::window) &&
           record(win)->head.magic == WINDOW_MAGIC;
}

}  // namespace

bool zebxi_any_is_valid(WINDOW win)
{
    if (!holds_magic(win))
        return false;
    const WindowRecord& w = *record(win);
    // A control outlives its parent's magic only while the parent is being torn down.
    return kind_proper(w) != WK_CONTROL || holds_magic(w.head.parent);
}

}  // namespace zeb
