// The list of the application's windows: top-level windows and dialogs, by title.
#include "xm/window/create.h"
#include "zeb/slist.h"
#include "zeb/win.h"

namespace zeb {
namespace {

constexpr long kTitleSize = 128;

bool add_titled(SLIST list, WindowRecord& w)
{
    char title[kTitleSize] = "";
    zebk_vobj_get_title(handle(&w), title, kTitleSize);
    return zebv_slist_add_sorted(list, title, reinterpret_cast<long>(&w), FALSE, TRUE) != FALSE;
}

}  // namespace
}  // namespace zeb

extern "C" {

ZEB_API SLIST zebk_scr_list_wins(void)
{
    using namespace zeb;
    SLIST list = zebv_slist_create();
    if (list == nullptr)
        return nullptr;
    bool complete = true;
    for (WindowRecord* w = xm_list_topwin; complete && w != nullptr; w = w->next)
        complete = add_titled(list, *w);
    for (WindowRecord* w = xm_list_dialog; complete && w != nullptr; w = w->next) {
        // Dialogs kept for reuse wait hidden, without their magic.
        if (w->being_destroyed == 0 && w->head.magic == WINDOW_MAGIC)
            complete = add_titled(list, *w);
    }
    if (!complete) {
        zebv_slist_destroy(list);
        return nullptr;
    }
    return list;
}

}  // extern "C"
