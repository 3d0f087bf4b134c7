// Muting Xt's warnings around lookups that may miss.
#include "xm/resource/quiet_mrm.h"

namespace {

// Swaps Xt's two warning handlers for ones that do nothing and puts the former pair back at
// destruction, so scopes may nest if they end in reverse order.
void ignore_warning(String) {}

void ignore_warning_msg(String, String, String, String, String*, Cardinal*) {}

}  // namespace

namespace zeb {

MutedWarnings::MutedWarnings(Display* display)
{
    if (display == nullptr)
        return;
    context_ = XtDisplayToApplicationContext(display);
    handler_ = XtAppSetWarningHandler(context_, ignore_warning);
    msg_handler_ = XtAppSetWarningMsgHandler(context_, ignore_warning_msg);
}

MutedWarnings::~MutedWarnings()
{
    // Without a display the constructor replaced no handlers, so there are none to restore.
    if (context_ == nullptr)
        return;
    XtAppSetWarningMsgHandler(context_, msg_handler_);
    XtAppSetWarningHandler(context_, handler_);
}

}  // namespace zeb
