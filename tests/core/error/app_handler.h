// The application's error handler (attribute 706): sees every message that reaches the base
// frame, before the default handler does.
#pragma once

#include <string>
#include <vector>

#include "zeb/errmsg.h"

namespace zeb::test {

struct Reached {
    MSG_ID id;
    int severity;
    bool valid;
    std::string text;  // the message text
};

class AppHandler {
public:
    enum class Takes { nothing, fatal, everything };

    // The messages it takes go no further; the others reach the default handler and its box.
    explicit AppHandler(Takes takes);
    ~AppHandler();
    AppHandler(const AppHandler&) = delete;
    AppHandler& operator=(const AppHandler&) = delete;

    const std::vector<Reached>& reached() const { return reached_; }
    std::vector<MSG_ID> ids() const;

private:
    static BOOLEAN handle(ZEB_ERRMSG* message, void* data);
    Takes takes_;
    std::vector<Reached> reached_;
};

}  // namespace zeb::test
