// The service table of the in-process viewer.
#include "help/core/help_info.h"
#include "help/viewer/file/helpfile.h"

namespace {

constexpr int kInProcessFlavor = 4;

}  // namespace

// Overwrites the caller's whole table, so nothing set there earlier survives. The init and term
// slots stay null, so a caller must test them before calling through them.
extern "C" void zebv_attach_services(zeb::help::HelpServices* services)
{
    *services = zeb::help::HelpServices{
        .extension = ".csc",
        .flavor = kInProcessFlavor,
        .init = nullptr,
        .term = nullptr,
        .open = zeb::help::open_helpfile,
        .close = zeb::help::close_helpfile,
        .display = zeb::help::display_topic,
        .search = zeb::help::search_topic,
    };
}
