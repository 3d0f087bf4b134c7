// Mrm warns through Xt for every resource it does not find. Lookups that may miss, and whose
// misses are answered by the toolkit's own messages or by none, run with those warnings muted.
#pragma once

#include <X11/Intrinsic.h>

namespace zeb {

// Mutes Xt's warnings on the display's application context for the life of a scope; without
// a display nothing is muted.
class MutedWarnings {
public:
    explicit MutedWarnings(Display* display);
    ~MutedWarnings();
    MutedWarnings(const MutedWarnings&) = delete;
    MutedWarnings& operator=(const MutedWarnings&) = delete;

private:
    XtAppContext context_ = nullptr;
    XtErrorHandler handler_ = nullptr;
    XtErrorMsgHandler msg_handler_ = nullptr;
};

}  // namespace zeb
