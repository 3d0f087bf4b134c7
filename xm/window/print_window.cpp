// Print windows: a window record for the PostScript driver's state of one document.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "core/memory/module_context.h"
#include "print/spool.h"
#include "print/window.h"
#include "xm/window/create.h"
#include "zeb/memory.h"
#include "zeb/print.h"
#include "zeb/registry.h"

namespace {

constexpr std::size_t kNameSize = 4096;

// An empty name with tried set records a failed attempt.
struct PrintName {
    char name[kNameSize];
    bool tried;
};

constinit zeb::ModuleContext<PrintName> print_name;

// The record goes as it came: out of the registry and the live set, with its side block.
void discard(zeb::WindowRecord& w)
{
    // The handle leaves the registry and the live set and loses its magic before the memory goes.
    // The side block is freed ahead of the record that holds its pointer.
    zebv_any_list_remove(zeb::handle(&w));
    zeb::live::remove(&w);
    w.head.magic = 0;
    zebv_mem_free(w.side_block);
    zebv_mem_free(&w);
}

}  // namespace

namespace zeb {

// The first call creates a private directory and builds the name inside it; later calls return the
// same name, or null if that failed. The text belongs to the module context, so callers must not
// free it.
const char* temporary_print_name()
{
    PrintName& state = print_name.get();
    if (state.tried)
        return state.name[0] != '\0' ? state.name : nullptr;
    state.tried = true;
    const char* folder = std::getenv("TMPDIR");
    if (folder == nullptr || folder[0] == '\0')
        folder = "/tmp";
    char directory[kNameSize];
    const int length = std::snprintf(directory, sizeof directory, "%s/zebXXXXXX", folder);
    // The length is tested first, so a shortened template never reaches mkdtemp.
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof directory ||
        mkdtemp(directory) == nullptr)
        return nullptr;
    const int total = std::snprintf(state.name, sizeof state.name, "%s/print.ps", directory);
    if (total < 0 || static_cast<std::size_t>(total) >= sizeof state.name) {
        // Clearing the cut-off name makes later calls return null, and the directory just made is
        // removed again.
        state.name[0] = '\0';
        rmdir(directory);
        return nullptr;
    }
    return state.name;
}

}  // namespace zeb

extern "C" {

ZEB_API WINDOW zebk_print_create_win(PRINT_REC* print_record, const char* title)
{
    WINDOW win = zeb::zebxi_new_empty_window(W_PRINT, nullptr);
    ZEB_REQUIRE(win != nullptr, 0x00349452, nullptr);
    // A file name already set is kept; the temporary one only fills the gap.
    if (wox_print_filename == nullptr)
        wox_print_filename = const_cast<char*>(zeb::temporary_print_name());
    zeb::WindowRecord& w = *zeb::record(win);
    w.part.print = zeb::zebvi_pr_new_print_window(win, print_record, title, wox_print_filename);
    // Without driver state the new record is of no use, so it is undone and the caller gets null.
    if (w.part.print == nullptr) {
        discard(w);
        return nullptr;
    }
    return win;
}

}  // extern "C"
