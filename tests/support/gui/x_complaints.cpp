/*
 * Turns X errors and Xt warnings into gtest failures of the running test.
 */
#include "tests/support/gui/x_complaints.h"

#include <gtest/gtest.h>

#include <X11/Intrinsic.h>

namespace zeb::test {
namespace {

int x_error(Display* display, XErrorEvent* error)
{
    char text[256] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    ADD_FAILURE() << "X error: " << text << " (request " << static_cast<int>(error->request_code)
                  << "." << static_cast<int>(error->minor_code) << ")";
    // Xlib ignores this value; returning at all lets the test run on, where Xlib's default handler
    // would exit the process.
    return 0;
}

void xt_warning(String message)
{
    ADD_FAILURE() << "Xt warning: " << message;
}

}  // namespace

void fail_on_x_complaints(_XtAppStruct* context)
{
    XSetErrorHandler(x_error);
    XtAppSetWarningHandler(context, xt_warning);
}

}  // namespace zeb::test
