// The stack of modal dialogs.
#pragma once

#include "core/window/record.h"

namespace zeb {

// The shell of the modal dialog on top of the stack; NULL when no modal dialog runs.
WidgetRef zebxi_dlg_modal_shell_widget();

}  // namespace zeb
