// Placeholders of the help libraries: functions that are called before they are built. Each
// goes when its real definition lands; the file goes with the last.
#include <cstring>

#include "help/core/help_info.h"

extern "C" {

// The in-process viewer's service table: the extension and flavor, no services yet.
void zebv_attach_services(zeb::help::HelpServices* services)
{
    std::strcpy(services->extension, ".csc");
    services->flavor = 4;
}

}  // extern "C"
