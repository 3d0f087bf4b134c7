// Placeholders of the help libraries: functions that are called before they are built. Each
// goes when its real definition lands; the file goes with the last.
#include "help/assoc/assoc_file.h"
#include "help/core/help_info.h"
#include "help/runtime/list.h"
#include "help/viewer/dialogs/bookmarks.h"
#include "help/viewer/dialogs/copy.h"
#include "help/viewer/dialogs/print.h"
#include "help/viewer/dialogs/search.h"
#include "zeb/help.h"

extern "C" {

ZEB_API int zebvi_help_read_assoc_file(zeb::help::HelpInfo*, const char*)
{
    return 0;
}

ZEB_API void zebv_help_set_menu_assoc(HELP_HANDLE, WINDOW, short, long, long) {}

ZEB_API long zebv_help_get_menu_assoc(HELP_HANDLE, WINDOW, short)
{
    return 0;
}

ZEB_API void zebv_help_set_win_assoc(HELP_HANDLE, WINDOW, long, long) {}

ZEB_API long zebv_help_get_win_assoc(HELP_HANDLE, WINDOW)
{
    return 0;
}

ZEB_API short zebv_help_assoc_all(HELP_HANDLE, WINDOW, long, win_def*)
{
    return 0;
}

ZEB_API void zebv_help_disassoc_all(HELP_HANDLE, WINDOW) {}

ZEB_API void zebv_help_begin_objclick(HELP_HANDLE, WINDOW, long) {}

ZEB_API void zebv_help_end_objclick(HELP_HANDLE) {}

ZEB_API short zebv_help_process_event(HELP_HANDLE, WINDOW, EVENT*)
{
    return 0;
}

}  // extern "C"

namespace zeb::help {

void helpg_search(HelpInfo*, WINDOW, RenderRequest*) {}

bool helpg_goto_bookmark(HelpInfo*, WINDOW, RenderRequest*)
{
    return true;
}

void helpg_open_copy_window(HelpInfo*, PerWindow*) {}
void helpg_close_copy_window(HelpInfo*, PerWindow*) {}
void helpg_copy_topic(HelpInfo*, PerWindow*, bool) {}

BOOLEAN helpgi_print(void*)
{
    return FALSE;
}

}  // namespace zeb::help
