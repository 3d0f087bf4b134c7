// Display and search requests, handed to the viewer through the service table, and the event
// hook through which the first help file sees the application's events.
#include "help/core/services.h"
#include "zeb/win.h"

namespace {

// What helpi_search leaves in its code: the viewer's request to open the search dialog.
constexpr int kSearchRequest = 12;

}  // namespace

extern "C" {

ZEB_API void zebv_help_display_topic(HELP_HANDLE help, long topic)
{
    zeb::help::HelpInfo* info = zebvi_help_get_hpinfo(help);
    if (info == nullptr)
        return;
    zebk_scr_set_busy_cursor();
    const zeb::help::HelpServices* table = zeb::help::services();
    if (table != nullptr && table->display != nullptr)
        table->display(info, topic);
}

ZEB_API void* zebv_help_search_topic(HELP_HANDLE help, long topic, const char* keyword)
{
    zeb::help::HelpInfo* info = zebvi_help_get_hpinfo(help);
    if (info == nullptr)
        return nullptr;
    zebk_scr_set_busy_cursor();
    const zeb::help::HelpServices* table = zeb::help::services();
    if (table == nullptr || table->search == nullptr)
        return nullptr;
    return table->search(info, topic, keyword != nullptr ? keyword : "");
}

void helpi_search(HELP_HANDLE* help, long, int* code)
{
    if (help != nullptr)
        zebv_help_search_topic(*help, 0, "");
    if (code != nullptr)
        *code = kSearchRequest;
}

BOOLEAN help_hook(void* help, WINDOW win, EVENT* event)
{
    return zebv_help_process_event(static_cast<HELP_HANDLE>(help), win, event) != 0 ? FALSE : TRUE;
}

}  // extern "C"
