// A viewer that records what the services core asks of it, in place of the real one.
#pragma once

#include <string>
#include <vector>

#include "help/core/services.h"

namespace zeb::test {

struct ServiceCall {
    std::string what;  // "open", "close", "display", "search"
    std::string path;  // the HelpInfo's path at the call
    long topic = 0;
    std::string keyword;
};

// Attaches the services, then puts the recorder's functions into their table. The open service
// answers open_result.
class FakeServices {
public:
    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    const std::vector<ServiceCall>& calls() const { return calls_; }
    long open_result = 1;

private:
    static long open(zeb::help::HelpInfo* info);
    static void close(zeb::help::HelpInfo* info);
    static void display(zeb::help::HelpInfo* info, long topic);
    static void* search(zeb::help::HelpInfo* info, long topic, const char* keyword);
    static void record(const char* what, const zeb::help::HelpInfo* info, long topic = 0,
                       const char* keyword = "");

    static inline FakeServices* current_ = nullptr;
    std::vector<ServiceCall> calls_;
    zeb::help::HelpServices saved_{};
};

}  // namespace zeb::test
