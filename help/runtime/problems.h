// Problem reports of the help code.
#pragma once

namespace zeb::help {

// Writes "HELP error: <code>!", the formatted text and a newline into the problem buffer and
// hands it with the code to the problem handler, whose answer it returns. The default handler
// ends the program; one that an application installs may return.
long helpu_problems(int code, const char* format, ...);

}  // namespace zeb::help
