// The type of a view object, for code outside the base library that sees only handles.
#include "core/window/record.h"
#include "zeb/registry.h"
#include "zeb/vobj.h"

extern "C" {

ZEB_API int zebv_vobj_get_type(WINDOW win)
{
    // The registry is asked first: a destroyed object's record may already be freed.
    if (zebv_vobj_is_valid(win) == FALSE)
        return W_NONE;
    return zeb::effective_type(*zeb::record(win));
}

}  // extern "C"
