// Built-in texts that the application's string resources may replace.
#include <algorithm>

#include "core/string/copy.h"
#include "core/string/decode.h"
#include "core/string/strinfo.h"
#include "zeb/res.h"
#include "zeb/str.h"

using zeb::str::copy_terminated;
using zeb::str::or_empty;
using zeb::str::strinfo;
using zeb::str::terminate_copy;

extern "C" {

ZEB_API char* zebv_str_getstr(long id, char* buffer, long size, const char* default_text)
{
    if (buffer == nullptr) {
        buffer = strinfo().getstr_buffer;
        size = std::min(size, static_cast<long>(sizeof strinfo().getstr_buffer));
    }
    if (size < 1)
        return buffer;
    // A text that is missing from the resources is no fault: the default stands for it.
    const long found = zebvi_res_find_str(id, buffer, size - 1);
    if (found >= 0)
        terminate_copy(buffer, std::min(found, size - 1));
    else
        copy_terminated(buffer, or_empty(default_text), size);
    return buffer;
}

}  // extern "C"
