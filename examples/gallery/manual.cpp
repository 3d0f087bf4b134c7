/*
 * Holds one handle to the manual for the whole program; while it is null the association calls do
 * nothing, so open_manual must come before them.
 */
#include "manual.h"

#include <cstdio>

#include "zeb/filespec.h"
#include "zeb/help.h"

namespace {

HELP_HANDLE manual = nullptr;

}  // namespace

void open_manual()
{
    if (manual != nullptr)
        return;
    FILE_SPEC file{};
    std::snprintf(file.name, sizeof file.name, "%s", GALLERY_MANUAL);
    manual = zeb_help_open_helpfile(&file, 0);
}

void close_manual()
{
    if (manual != nullptr)
        zeb_help_close_helpfile(manual);
    // Cleared so that a second close does nothing and open_manual can open again.
    manual = nullptr;
}

void associate_help(WINDOW win, long resource_id)
{
    if (manual != nullptr && win != nullptr)
        zeb_help_assoc_all(manual, win, resource_id, nullptr);
}

void associate_window(WINDOW win, long topic)
{
    if (manual != nullptr && win != nullptr)
        zeb_help_set_win_assoc(manual, win, topic, 0);
}
