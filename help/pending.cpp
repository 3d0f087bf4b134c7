// Placeholders of the help libraries: functions that are called before they are built. Each
// goes when its real definition lands; the file goes with the last.
#include "help/core/help_info.h"
#include "help/viewer/dialogs/bookmarks.h"
#include "help/viewer/dialogs/copy.h"
#include "help/viewer/dialogs/print.h"
#include "help/viewer/dialogs/search.h"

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
