// The validity test of window records.
#include "core/memory/live.h"
#include "native/window/helpers.h"

namespace zeb {
namespace {

bool holds_magic(const void* object)
{
    return object != nullptr && live::contains(object, live::Kind::window) &&
           static_cast<const WindowRecord*>(object)->head.magic == WINDOW_MAGIC;
}

}  // namespace

BOOLEAN zebxi_any_is_valid(const void* object)
{
    if (!holds_magic(object))
        return FALSE;
    const auto& w = *static_cast<const WindowRecord*>(object);
    // A control outlives its parent's magic only while the parent is being torn down.
    return kind_proper(w) != WK_CONTROL || holds_magic(w.head.parent) ? TRUE : FALSE;
}

}  // namespace zeb
