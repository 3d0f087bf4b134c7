// The message text file on arbitrary bytes: the text of the id of each line (and of some
// that no line names) is looked up through the cache, and then used as a message layout.
#include "core/error/message_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/errtxt/text_file_line.h"
#include "fuzz/memory_file.h"
#include "fuzz/quiet_errors.h"
#include "zeb/errtxt.h"

namespace {

// The ids that the lines begin with, at most the first 40 of them.
std::vector<MSG_ID> ids_of(const std::uint8_t* data, std::size_t size)
{
    std::vector<MSG_ID> ids;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    while (at < text.size() && ids.size() < 40) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string line = text.substr(at, end - at);
        if (const auto id = zeb::text_line_id(line.c_str()))
            ids.push_back(*id);
        at = end + 1;
    }
    return ids;
}

void look_up(MSG_ID id)
{
    char text[256];
    zebv_errtxt_get_text(id, text, sizeof text);
    if (std::memchr(text, '\0', sizeof text) == nullptr)
        std::abort();
    char layout[300];
    zeb::TextBuilder out(layout);
    zeb::fill_layout(out, text, {"first", "second"});
    char small[5];
    zebv_errtxt_get_text(id, small, sizeof small);
    if (std::memchr(small, '\0', sizeof small) == nullptr)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zeb::fuzz::take_messages_quietly();
    const zeb::fuzz::MemoryFile file({data, size});
    if (file.path().empty())
        return 0;
    zebv_errtxt_set_filename(file.path().c_str());
    for (MSG_ID id : ids_of(data, size)) {
        look_up(id);
        look_up(id);  // now from the cache
    }
    look_up(0x01510001);
    look_up(-1);
    zebv_errtxt_set_filename(nullptr);
    return 0;
}
