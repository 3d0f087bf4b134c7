// Placeholders for functions whose real home is not built yet. Each goes when its module lands.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include <Xm/PushB.h>

#include "core/dialog/ctools_dialog.h"
#include "core/memory/live.h"
#include "core/palette/palette.h"
#include "core/window/record.h"
#include "native/cursor/cursor.h"
#include "native/draw/caret.h"
#include "native/draw/exposure.h"
#include "native/draw/gc.h"
#include "native/event/event_hook.h"
#include "native/event/queue.h"
#include "native/event/trace.h"
#include "native/html/html.h"
#include "native/image/draw.h"
#include "native/menu/menubar.h"
#include "native/notebook/notebook.h"
#include "native/palette/color_pixel.h"
#include "native/palette/screen_colors.h"
#include "native/pixmap/picture.h"
#include "native/pixmap/pixmap.h"
#include "native/screen/screen.h"
#include "native/screen/screen_facts.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "print/driver.h"
#include "print/figures.h"
#include "print/fonts.h"
#include "print/images.h"
#include "print/spool.h"
#include "print/tools.h"
#include "print/window.h"
#include "textedit/create.h"
#include "xm/app/probe_widget.h"
#include "xm/app/startup.h"
#include "xm/control/callbacks.h"
#include "xm/control/create.h"
#include "xm/control/fonts_colors.h"
#include "xm/control/from_uid.h"
#include "xm/dialog/modal.h"
#include "xm/input/focus.h"
#include "xm/input/key_hook.h"
#include "xm/input/keys.h"
#include "xm/input/mouse.h"
#include "xm/menu/menus.h"
#include "xm/resource/uid.h"
#include "xm/window/create.h"
#include "xm/window/decoration.h"
#include "xm/window/destroy.h"
#include "xm/window/task_window.h"
#include "xm/window/utilities.h"
#include "xm/window/widget_query.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/color.h"
#include "zeb/ctl.h"
#include "zeb/dm.h"
#include "zeb/dwin.h"
#include "zeb/errmsg.h"
#include "zeb/errtxt.h"
#include "zeb/font.h"
#include "zeb/html.h"
#include "zeb/image.h"
#include "zeb/memory.h"
#include "zeb/menu.h"
#include "zeb/notebk.h"
#include "zeb/palette.h"
#include "zeb/registry.h"
#include "zeb/res.h"
#include "zeb/slist.h"
#include "zeb/str.h"
#include "zeb/tx.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

namespace {

}  // namespace

extern "C" {

ZEB_API TXEDIT zebv_tx_get_tx(WINDOW, long)
{
    return nullptr;
}

ZEB_API long zebv_tx_get_attr(TXEDIT)
{
    return 0;
}

ZEB_API BOOLEAN zebk_dm_post_font_sel(WINDOW, FONT, long)
{
    return FALSE;
}

ZEB_API BOOLEAN zebk_dm_post_color_sel(COLOR*, long)
{
    return FALSE;
}

}  // extern "C"

namespace zeb {

long zebvo_tx_create_def(win_def*, WINDOW, void*)
{
    return 0;
}

long zebvi_ctools_dlg_event_handler(WINDOW, EVENT*)
{
    return 0;
}

}  // namespace zeb
