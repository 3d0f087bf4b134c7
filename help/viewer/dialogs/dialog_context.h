// What the viewer's modal dialogs receive as their application data.
#pragma once

#include "help/runtime/window.h"
#include "help/viewer/records.h"

namespace zeb::help {

// The file, the help window that the dialog serves and the request that it fills with its
// choice; on the stack of the caller that runs the dialog.
struct DialogContext {
    HelpInfo* info;
    WINDOW window;
    RenderRequest* request;
};

// The context of a live dialog, or NULL.
inline DialogContext* dialog_context(WINDOW dialog)
{
    if (dialog == nullptr || !is_window(dialog))
        return nullptr;
    return static_cast<DialogContext*>(window_record(dialog).head.app_data);
}

}  // namespace zeb::help
