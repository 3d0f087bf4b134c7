// The one way the process ends.
#include <cstdlib>

#include <X11/Xlib.h>

#include "native/draw/gc.h"
#include "native/image/draw.h"
#include "native/screen/screen.h"
#include "xm/app/startup.h"
#include "xm/window/destroy.h"
#include "xm/window/teardown.h"

namespace zeb {
namespace {

// Ends the process through zebxi_close_app, which runs the toolkit's release routines and exits
// with the status last set, or EXIT_SUCCESS when none was.
int close_status = EXIT_SUCCESS;

}  // namespace

void zebxi_set_close_status(int status)
{
    close_status = status;
}

void zebxi_close_app()
{
    zebki_icon_free();
    zebki_dwin_draw_free();
    zebxi_multihead_free();
    free_records_put_aside();
    // Xlib buffers requests; this sends those still waiting before the process goes.
    if (zeb_display != nullptr)
        XFlush(zeb_display);
    std::exit(close_status);
}

}  // namespace zeb
