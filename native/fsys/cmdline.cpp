// The file arguments of the command line, handed out one at a time.
#include <cstring>
#include <span>

#include "core/memory/module_context.h"
#include "native/fsys/pathname.h"
#include "zeb/fsys.h"

namespace {

struct CmdlineInfo {
    char** argv;
    int remaining;   // file arguments not yet handed out
    int next;        // index of the next one
    FILE_SPEC file;  // the record that zebk_app_get_file returns
};

void init_cmdline_info(CmdlineInfo& info)
{
    info.next = 1;
}

constinit zeb::ModuleContext<CmdlineInfo, init_cmdline_info> cmdline_info;

}  // namespace

extern "C" {

// Keeps argv itself and not a copy, so the strings must stay valid until the last file is handed
// out. Index 0 is the program, so argc 3 gives two files, starting at index 1. A later call starts
// afresh.
ZEB_API void zebk_app_do_cmdline(int argc, char** argv)
{
    CmdlineInfo& info = cmdline_info.get();
    info.argv = argv;
    info.remaining = argv != nullptr && argc > 1 ? argc - 1 : 0;
    info.next = 1;
}

ZEB_API BOOLEAN zebk_app_is_cmdoption(const char* option, int argc, char** argv)
{
    if (option == nullptr || argv == nullptr)
        return FALSE;
    for (int i = 0; i < argc; ++i) {
        if (argv[i] != nullptr && std::strcmp(argv[i], option) == 0)
            return TRUE;
    }
    return FALSE;
}

ZEB_API void zebk_app_get_files_count(short* action, long* count)
{
    if (action != nullptr)
        *action = 0;
    // This is what is left, so it falls with each file that zebk_app_get_file hands out.
    if (count != nullptr)
        *count = cmdline_info->remaining;
}

// Returns the same record each time, so the caller must use or copy it before the next call.
ZEB_API FILE_SPEC* zebk_app_get_file(void)
{
    CmdlineInfo& info = cmdline_info.get();
    if (info.remaining <= 0)
        return nullptr;
    const char* argument = info.argv[info.next++];
    --info.remaining;

    // Cleared first, so that nothing of the previous file stays. A NULL argument is treated as an
    // empty path.
    info.file = FILE_SPEC{};
    const zeb::fsys::PathParts parts =
        zeb::fsys::split_pathname(argument != nullptr ? argument : "");
    zeb::fsys::copy_cut(info.file.directory, parts.directory);
    zeb::fsys::copy_cut(info.file.name, parts.name);
    return &info.file;
}

ZEB_API void zebk_app_set_file_processed(const FILE_SPEC*) {}

ZEB_API void zebk_app_allow_quit(BOOLEAN) {}

}  // extern "C"
