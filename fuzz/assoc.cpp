// The association file of a help file on arbitrary bytes: read into the table, then every row
// looked up again, also through the fallbacks to any parent and to any row of a kind.
#include "help/assoc/assoc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/memory_file.h"
#include "fuzz/quiet_errors.h"
#include "help/assoc/assoc_file.h"
#include "zeb/memory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zeb::fuzz::take_messages_quietly();
    const zeb::fuzz::MemoryFile file({data, size});
    if (file.path().empty())
        return 0;
    zeb::help::HelpInfo info{};
    if (zebvi_help_read_assoc_file(&info, file.path().c_str()) == 0) {
        if (info.assoc_rows != nullptr || info.assoc_row_count != 0)
            std::abort();
        return 0;
    }
    for (long i = 0; i < info.assoc_row_count; ++i) {
        const zeb::help::AssocRow row = info.assoc_rows[i];
        zeb::help::lookup_res_assoc(info, row.parent, row.kind, row.id);
        zeb::help::lookup_res_assoc(info, row.parent + 1, row.kind, row.id);
        zeb::help::lookup_res_assoc(info, 0, row.kind, row.id + 1);
    }
    zebv_mem_free(info.assoc_rows);
    return 0;
}
