#include "help/viewer/window/strings.h"

#include <cstring>

#include <zeb/res.h>
#include <zeb/str.h>

#include "core/memory/module_context.h"

namespace zeb::help {
namespace {

struct WindowStrings {
    char text[256];
};

// ZEB___win_ctx
constinit ModuleContext<WindowStrings> win_context;

}  // namespace

const char* helpg_fetch_string(long id, const char* default_text)
{
    char* text = win_context->text;
    // Whole characters into all but the last byte, which stays the terminator.
    const long room = static_cast<long>(sizeof(win_context->text)) - 1;
    std::memset(text, 0, sizeof(win_context->text));
    // The quiet look-up: the viewer's strings may be missing, and every report of a missing
    // one would count towards the error limit.
    if (zebvi_res_find_str(id, text, room) < 0) {
        std::memset(text, 0, sizeof(win_context->text));
        if (default_text != nullptr)
            zebv_str_copy_n_size(text, default_text, room);
    }
    return text;
}

}  // namespace zeb::help
