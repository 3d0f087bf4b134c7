/*
 * Formats a problem into a shared buffer and passes it to the handler that problems_func holds. A
 * handler may return, and then helpu_problems returns its result to the failing code, which must
 * carry on with its own error path.
 */
#include "help/runtime/problems.h"

#include <cstdarg>
#include <cstdio>

#include "core/memory/module_context.h"
#include "zeb/dm.h"

namespace {

// One report at a time: the handler receives this buffer, and the next report reuses it.
struct ProblemText {
    char text[8192];
};

constinit zeb::ModuleContext<ProblemText> problem_text;

}  // namespace

extern "C" {

HELPU_PROBLEMS_FUNC problems_func = def_problems_func;

HELPU_PROBLEMS_FUNC* helpu_set_problems_func(HELPU_PROBLEMS_FUNC handler)
{
    problems_func = handler;
    return &problems_func;
}

long helpu_problems(int code, const char* format, ...)
{
    char* text = problem_text->text;
    constexpr int size = sizeof(ProblemText::text);
    int used = std::snprintf(text, size, "HELP error: %d!\n", code);
    if (used >= 0 && used < size) {
        va_list arguments;
        va_start(arguments, format);
        const int more =
            std::vsnprintf(text + used, static_cast<size_t>(size - used), format, arguments);
        va_end(arguments);
        // vsnprintf returns the length it wanted, not the length written, so used can reach or
        // pass size when the text was cut; the closing newline is then left out.
        used = more < 0 ? used : used + more;
    }
    if (used >= 0 && used < size)
        std::snprintf(text + used, static_cast<size_t>(size - used), "\n");
    if (problems_func == nullptr)
        return 0;
    return problems_func(code, text);
}

long def_problems_func(int, const char* text)
{
    // The report goes through "%s" because it may itself contain percent signs.
    zebv_dm_post_fatal_exit_va("%s", text);
    return 0;
}

}  // extern "C"
