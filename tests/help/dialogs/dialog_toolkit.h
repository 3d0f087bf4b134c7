// The toolkit with the viewer's dialogs and copy window in its UID file.
#pragma once

#include "tests/xm/support/running_toolkit.h"

namespace zeb::test {

inline ToolkitOptions help_dialog_options()
{
    ToolkitOptions options;
    options.uid_file = HELP_DIALOGS_UID;
    return options;
}

}  // namespace zeb::test
