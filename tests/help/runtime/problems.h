// Catching help problem reports in a test: the default handler ends the program.
#pragma once

#include <string>
#include <vector>

#include "help/runtime/problems.h"

namespace zeb::test {

struct Problem {
    int code;
    std::string text;
};

// Installs a handler that keeps every report and returns; the previous handler comes back at
// the end.
class ProblemCapture {
public:
    ProblemCapture() : previous_(problems_func)
    {
        current_ = this;
        helpu_set_problems_func(&take);
    }
    ~ProblemCapture()
    {
        helpu_set_problems_func(previous_);
        current_ = nullptr;
    }
    ProblemCapture(const ProblemCapture&) = delete;
    ProblemCapture& operator=(const ProblemCapture&) = delete;

    const std::vector<Problem>& seen() const { return seen_; }

private:
    static long take(int code, const char* text)
    {
        current_->seen_.push_back({code, text});
        return 0;
    }
    static inline ProblemCapture* current_ = nullptr;
    HELPU_PROBLEMS_FUNC previous_;
    std::vector<Problem> seen_;
};

}  // namespace zeb::test
