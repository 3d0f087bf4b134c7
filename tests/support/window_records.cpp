/*
 * Allocates a zeroed record, fills in its header and type and enters it in the live set and the
 * any-list; destruction leaves both before the memory is freed, so neither holds a stale pointer.
 */
#include "tests/support/window_records.h"

#include "core/memory/live.h"
#include "zeb/memory.h"
#include "zeb/registry.h"

namespace zeb::test {

WINDOW make_window(long kind, int type, WINDOW parent)
{
    auto* w = static_cast<WindowRecord*>(zebv_mem_zalloc(sizeof(WindowRecord)));
    if (w == nullptr)
        return nullptr;
    w->head.magic = WINDOW_MAGIC;
    w->head.kind = kind;
    w->head.parent = parent;
    w->type = type;
    live::add(w, live::Kind::window);
    zebv_any_list_add(handle(w));
    return handle(w);
}

void destroy_window(WINDOW win)
{
    zebv_any_list_remove(win);
    live::remove(win);
    zebv_mem_free(win);
}

}  // namespace zeb::test
