// Initialisation of the Motif layer on an open display, up to the task window's first events.
#include <Mrm/MrmPublic.h>
#include <X11/Intrinsic.h>

#include "core/error/report.h"
#include "native/draw/gc.h"
#include "native/event/queue.h"
#include "native/screen/screen.h"
#include "xm/app/attributes.h"
#include "xm/app/startup.h"
#include "xm/dialog/modal.h"
#include "xm/input/key_hook.h"
#include "xm/input/mouse.h"
#include "xm/window/create.h"
#include "xm/window/task_window.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/fsys.h"
#include "zeb/res.h"

namespace {

constexpr short kDefaultAboutBox = 9050;
constexpr long kAllEvents = -1;

}  // namespace

extern "C" {

zeb::AppConfigCopy _GS{};
BOOLEAN zeb_initialized = FALSE;
BOOLEAN zeb_mb_aware = FALSE;
}

namespace zeb {

void zebxi_initialize(XtAppContext context, Display* display, Widget top, MrmHierarchy hierarchy,
                      int depth, int screen, const AppConfigCopy& config)
{
    ZEB_REQUIRE(zeb_initialized == FALSE, 0x003484DA);
    zeb_context = context;
    zeb_display = display;
    zeb_top = top;
    zeb_hier = hierarchy;
    zeb_depth = depth;
    zeb_screen = screen;
    _GS = config;
    if (_GS.about_id == 0)
        _GS.about_id = kDefaultAboutBox;

    zebxi_dlg_init();
    if (zebk_vobj_get_attr(nullptr, ATTR_MULTI_SCREEN) != 0)
        zebxi_multih_init();
    zebxi_init_sys_attr_table();
    zeb_mb_aware = zebk_vobj_get_attr(nullptr, ATTR_MULTIBYTE) != 0 ? TRUE : FALSE;
    if (zeb_mb_aware != FALSE && key_hook_p == nullptr)
        key_hook_p = reinterpret_cast<KeyHook>(&zebxi_mbkey_hook);
    zebki_dwin_draw_init();
    zebxi_get_double_time();
    zebk_fsys_set_dir_startup();
    zebki_init_event_queue();
    zebxi_initialize_windows();
    zebk_init_password();
    ZEB_REQUIRE(zebv_res_open("") != FALSE, 0x003484DF);

    XFlush(display);
    zebk_app_process_pending_events();
    zeb_initialized = TRUE;
    zebxi_send_initial_events(xm_task_win, kAllEvents);
}

}  // namespace zeb
