// Seeing the messages that the code under test dispatches.
#pragma once

#include <vector>

#include "zeb/errmsg.h"

namespace zeb::test {

struct Seen {
    MSG_ID id;
    int severity;
};

// Takes every message dispatched while it lives, in an error frame of its own, so that no
// message box and no fatal exit happens. Ids and severities are kept in order. It marks the
// application as created, as in a running program: before that, every message is fatal.
class ErrorCapture {
public:
    ErrorCapture();
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    const std::vector<Seen>& seen() const { return seen_; }
    std::vector<MSG_ID> ids() const;
    bool saw(MSG_ID id) const;
    void clear() { seen_.clear(); }

private:
    static BOOLEAN take(ZEB_ERRMSG* message, void* self);
    errfrm frame_{};
    std::vector<Seen> seen_;
};

}  // namespace zeb::test
