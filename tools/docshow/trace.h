// What docshow did, one line per step, appended to the file that DOCSHOW_LOG names; nothing
// without it. Lets a test or a curious user see the requests as the viewer understood them.
#pragma once

#include <string_view>

namespace docshow {

void trace(std::string_view what, std::string_view detail = {});

}  // namespace docshow
