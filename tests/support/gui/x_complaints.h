// Makes X errors and Xt or Motif warnings fail the test that meets them.
#pragma once

struct _XtAppStruct;  // Xt's XtAppContext

namespace zeb::test {

// Installs, for the application context and its displays, handlers that record every X error
// and every Xt or Motif warning as a failure of the running test. A test that expects one
// installs its own handler over these.
void fail_on_x_complaints(_XtAppStruct* context);

}  // namespace zeb::test
