/*
 * Passes the text as an argument, so its percent signs stay literal.
 */
#include "print/error_box.h"

#include "zeb/dm.h"

namespace zeb {

void post_print_error(const char* text)
{
    zebv_dm_post_error_va("%s", text);
}

}  // namespace zeb
