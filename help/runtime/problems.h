// Problem reports of the help code: a text built from a code and a format, handed to a handler
// that the application may replace. The default handler ends the program.
#pragma once

#include "zeb/export.h"

// A problem handler: receives the code and the whole report text (valid only during the call).
typedef long (*HELPU_PROBLEMS_FUNC)(int code, const char* text);

ZEB_BEGIN_DECLS

// The installed handler; initially def_problems_func.
extern HELPU_PROBLEMS_FUNC problems_func;

// Stores the handler (NULL is stored too, and makes reports do nothing but return 0); returns
// the address of problems_func.
HELPU_PROBLEMS_FUNC* helpu_set_problems_func(HELPU_PROBLEMS_FUNC handler);
// Builds "HELP error: <code>!\n", the formatted text and "\n" (cut to 8191 characters) in a
// buffer that the next report reuses, and returns what the handler returns.
long helpu_problems(int code, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The default handler: shows the text in the fatal-exit box, which ends the program.
long def_problems_func(int code, const char* text);

ZEB_END_DECLS

namespace zeb::help {

// The codes of the problems that the help code reports.
constexpr int kProblemSeek = 100;          // a number field could not be sought
constexpr int kProblemMemory = 103;        // an allocation failed
constexpr int kProblemDebugFile = 104;     // the debug file could not be opened
constexpr int kProblemHelpWindow = 300;    // a help window could not be created
constexpr int kProblemSearchDialog = 301;  // the search dialog could not be created

// The report of a failed internal assertion; its code is the site's own.
constexpr const char* kAssertionFormat = "Assertion failed, file %s line %d\nCode %d; reason: %s\n";

}  // namespace zeb::help

// Reports a failed assertion of the calling site with its code and reason.
#define HELPU_ASSERTION(code, reason) \
    helpu_problems((code), zeb::help::kAssertionFormat, __FILE__, __LINE__, (code), (reason))
