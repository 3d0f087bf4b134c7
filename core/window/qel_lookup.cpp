// Finding a window's extension objects by their class.
#include <cstring>

#include "core/window/alive.h"
#include "core/window/qel.h"
#include "core/window/record.h"
#include "zeb/idmap.h"
#include "zeb/slist.h"
#include "zeb/win.h"

namespace {

// Walks a window's chain of extension objects and resolves each object's class id to a name,
// either to find one object or to list them. Both walks start from the same head lookup, which
// yields null for a dead window as well as for an empty chain.
constexpr char kNavClassName[] = "NavClassName";

zeb::QelRecord* chain_head(WINDOW win)
{
    return zeb::is_live_window(win) ? zeb::record(zeb::record(win)->qel_chain) : nullptr;
}

}  // namespace

extern "C" {

ZEB_API QEL zebv_win_get_qel(WINDOW win, const char* class_name, long value)
{
    for (zeb::QelRecord* q = chain_head(win); q != nullptr; q = q->next) {
        const char* name = zebv_idmap_name(q->class_id);
        if (name == nullptr)
            return nullptr;
        // A value of 0 matches whatever the object holds; 7 matches only an object of the class
        // whose value is 7.
        if (class_name != nullptr && std::strcmp(name, class_name) == 0 &&
            (value == 0 || q->value == value))
            return zeb::handle(q);
    }
    return nullptr;
}

ZEB_API QEL zebv_win_get_nav(WINDOW win)
{
    return zebv_win_get_qel(win, kNavClassName, 0);
}

ZEB_API SLIST zebv_win_list_qels(WINDOW win)
{
    zeb::QelRecord* q = chain_head(win);
    if (q == nullptr)
        return nullptr;
    SLIST list = zebv_slist_create();
    // A failed list creation skips the loop and returns null.
    for (; list != nullptr && q != nullptr; q = q->next) {
        const char* name = zebv_idmap_name(q->class_id);
        if (name == nullptr ||
            zebv_slist_add_at_pos(list, 0, name, reinterpret_cast<long>(q)) == FALSE) {
            // The partial list is destroyed, so callers get every object or null.
            zebv_slist_destroy(list);
            return nullptr;
        }
    }
    return list;
}

}  // extern "C"
