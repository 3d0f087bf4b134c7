// Problem reports of the help code, through a handler that the application may replace.
#pragma once

namespace zeb::help {

// Receives the code and the whole text of a report; the default shows it and ends the program.
using ProblemsFunc = long (*)(int code, const char* text);

// Installs the handler; returns the address of the current one.
ProblemsFunc* helpu_set_problems_func(ProblemsFunc handler);

// Formats "HELP error: <code>!", the text and a newline, and hands them to the handler, whose
// result it returns. The format is the help code's own, never outside text.
long helpu_problems(int code, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace zeb::help
