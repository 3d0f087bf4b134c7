// The end of a destruction.
//
// Destroying one window may destroy others from inside its E_DESTROY handlers, its parent
// among them. Until the outermost destruction returns, no widget is destroyed and no record
// freed, so that every call still in progress keeps reading memory that is there.
#pragma once

#include "core/window/record.h"

namespace zeb {

// Held for the length of every destruction; the last one to end destroys the widgets and
// frees the records put aside meanwhile.
class TeardownScope {
public:
    TeardownScope();
    ~TeardownScope();
    TeardownScope(const TeardownScope&) = delete;
    TeardownScope& operator=(const TeardownScope&) = delete;
};

// Unmaps the widget's window now and destroys the widget when the destruction ends (at
// once outside one). A widget inside another one put aside goes with that one.
void destroy_widget_later(WidgetRef widget);
// Frees the record, which has already left the live set and its list, when the destruction
// ends (at once outside one). Putting it aside takes no memory, so it cannot fail.
void free_record_later(WindowRecord* w);
// Frees at once the records put aside so far: the process is ending inside a destruction, the
// task window's, and that destruction never gets to its end.
void free_records_put_aside();

}  // namespace zeb
