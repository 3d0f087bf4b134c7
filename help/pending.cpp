// Placeholders of the help libraries: functions that are called before they are built. Each
// goes when its real definition lands; the file goes with the last.
#include "help/viewer/window/topic_window.h"

namespace zeb::help {

int helpi_map_tag_to_disp(HelpInfo*, WINDOW, short, RenderRequest*)
{
    return 0;
}

}  // namespace zeb::help
