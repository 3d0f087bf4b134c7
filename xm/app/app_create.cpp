// The one entry through which an application starts the toolkit, and the main loop it ends in.
#include <cstdio>
#include <cstring>

#include <Mrm/MrmPublic.h>
#include <X11/Intrinsic.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <Xm/RepType.h>

#include "core/error/frame.h"
#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "native/event/main_loop.h"
#include "native/event/queue.h"
#include "native/menu/menubar.h"
#include "xm/app/icon_table.h"
#include "xm/app/startup.h"
#include "xm/control/from_uid.h"
#include "xm/dialog/modal.h"
#include "xm/input/keys.h"
#include "xm/menu/menus.h"
#include "zeb/fsys.h"

namespace {

// The release printed for "-zebrev".
constexpr int kMajor = 5;
constexpr int kMinor = 7;
constexpr int kPatch = 0;

constexpr short kDefaultAboutBox = 9050;
constexpr std::size_t kBaseNameSize = 256;
constexpr int kKeysPerModifierSlot = 8;
constexpr int kFirstModMask = 3;  // Mod1; Shift, Lock and Control come before it

struct StartupState {
    BOOLEAN looping;  // start-up has finished and the main loop runs; never cleared
    char program_name[kBaseNameSize];
};

constinit zeb::ModuleContext<StartupState> startup_state;

// The file-name part of a path.
const char* file_part(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

void copy_bounded(char (&to)[kBaseNameSize], const char* from)
{
    const std::size_t length = strnlen(from, kBaseNameSize - 1);
    std::memcpy(to, from, length);
    to[length] = '\0';
}

// Creation procedures and callbacks that UID files name. Mrm keeps every procedure as an
// untyped pointer and calls it as a callback.
template <typename Procedure>
XtPointer procedure(Procedure* function)
{
    return reinterpret_cast<XtPointer>(function);
}

void create_ctl(Widget widget, XtPointer tag, XtPointer call_data)
{
    zeb::zebxi_create_ctl_cb(widget, tag, call_data);
}

void create_travs_ctl(Widget widget, XtPointer tag, XtPointer call_data)
{
    zeb::zebxi_create_travs_ctl_cb(widget, tag, call_data);
}

void add_key_actions(XtAppContext context)
{
    XtActionsRec actions[] = {
        {const_cast<String>("handle_key"), zeb::zebxi_key_action},
        {const_cast<String>("ctl_handle_key"), zeb::zebxi_ctl_key_action},
    };
    XtAppAddActions(context, actions, XtNumber(actions));
}

unsigned long first_keysym(Display* display, unsigned char keycode)
{
    int count = 0;
    KeySym* keysyms = XGetKeyboardMapping(display, keycode, 1, &count);
    const unsigned long first = keysyms != nullptr && count > 0 ? keysyms[0] : NoSymbol;
    XFree(keysyms);
    return first;
}

void find_numlock(Display* display)
{
    XModifierKeymap* map = XGetModifierMapping(display);
    if (map == nullptr)
        return;
    NumLockModMask = zeb::numlock_mask(display, map->modifiermap, map->max_keypermod, &first_keysym,
                                       NumLockModMask);
    XFreeModifiermap(map);
}

[[noreturn]] void main_loop()
{
    startup_state->looping = TRUE;
    for (;;) {
        zebk_app_process_pending_events();
        zeb::zebxi_wait_for_next_event();
    }
}

}  // namespace

extern "C" {

_XtAppStruct* zeb_context = nullptr;
_XDisplay* zeb_display = nullptr;
ZEB_API _WidgetRec* zeb_top = nullptr;
MrmHierarchyDescStruct* zeb_hier = nullptr;
int zeb_depth = 0;
int zeb_screen = 0;
long NumLockModMask = 0;

ZEB_API void zebk_app_create(int argc, char** argv, void* app_data, EVENT_HANDLER task_handler,
                             const APP_CONFIG* config)
{
    ZEB_REQUIRE(startup_state->looping == FALSE, 0x0034852F);
    if (zebk_app_is_cmdoption("-zebrev", argc, argv) != FALSE)
        std::fprintf(stderr, "ZEB/XM %d.%2d.%02d\n", kMajor, kMinor, kPatch);
    ZEB_REQUIRE(config != nullptr && config->app_name != nullptr && config->app_name[0] != '\0',
                0x00348532);
    XtSetLanguageProc(nullptr, nullptr, nullptr);
    const zeb::AppConfigCopy copy =
        zeb::copy_configuration(*config, argc > 0 ? argv[0] : nullptr, app_data, task_handler);

    XtAppContext context = nullptr;
    Widget top = nullptr;
    MrmHierarchy hierarchy = nullptr;
    {
        // Around the calls into the outside library and the application's table.
        const zeb::ErrorFrame frame;
        const BOOLEAN opened =
            zeb::zebxm_app_init(copy.app_name, &argc, argv, &context, &top, &hierarchy);
        ZEB_REQUIRE(opened != FALSE, 0x00348534);
        zeb::zebxi_xres_init(zeb_xres_create_table());
    }
    XmRepTypeInstallTearOffModelConverter();
    zeb::zebxi_patch_server(top);
    zebk_app_do_cmdline(argc, argv);

    Display* display = XtDisplay(top);
    const int screen = DefaultScreen(display);
    zeb::zebxi_register_uid_names();
    add_key_actions(context);
    zeb::zebxi_initialize(context, display, top, hierarchy, DefaultDepth(display, screen), screen,
                          copy);
    find_numlock(display);
    main_loop();
}

}  // extern "C"

namespace zeb {

void zebxi_register_uid_names()
{
    MrmRegisterArg names[] = {
        {const_cast<String>("zeb_create_menu"), procedure(&zeb::zebxi_menu_create)},
        {const_cast<String>("zeb_do_menu"), procedure(&zeb::zebki_menu_select_cb)},
        {const_cast<String>("zeb_create_dlg_cb"), procedure(&zeb::zebxi_create_dlg_cb)},
        {const_cast<String>("zeb_create_ctl_cb"), procedure(&create_ctl)},
        {const_cast<String>("zeb_create_travs_ctl_cb"), procedure(&create_travs_ctl)},
        {const_cast<String>("zeb_kbd_traversal"), procedure(&zeb::zebxi_kbd_traversal)},
        {const_cast<String>("zeb_motif_dlg_button_cb"), procedure(&zeb::zebxi_motif_dlg_button_cb)},
        {const_cast<String>("zeb_create_special_cb"), procedure(&zeb::zebxi_create_special_cb)},
        {const_cast<String>("zeb_create_password_ctl_cb"),
         procedure(&zeb::zebxi_create_password_ctl_cb)},
    };
    MrmRegisterNames(names, XtNumber(names));
}

AppConfigCopy copy_configuration(const APP_CONFIG& config, const char* argv0, void* app_data,
                                 EVENT_HANDLER task_handler)
{
    AppConfigCopy copy{config.menubar_id, config.about_id, config.app_name, config.base_name,
                       config.task_title, app_data,        task_handler};
    if (copy.about_id == 0)
        copy.about_id = kDefaultAboutBox;
    if (copy.base_name == nullptr) {
        char(&name)[kBaseNameSize] = startup_state->program_name;
        copy_bounded(name, argv0 != nullptr ? file_part(argv0) : "");
        copy.base_name = name;
    }
    return copy;
}

long numlock_mask(Display* display, const unsigned char* modifier_map, int keys_per_modifier,
                  FirstKeysym first_keysym_of, long previous)
{
    if (modifier_map == nullptr || keys_per_modifier <= 0)
        return previous;
    const int first = kFirstModMask * keys_per_modifier;
    const int end = kKeysPerModifierSlot * keys_per_modifier;
    for (int i = first; i < end; ++i) {
        const unsigned char keycode = modifier_map[i];
        if (keycode == 0 || first_keysym_of(display, keycode) != XK_Num_Lock)
            continue;
        const int modifier = i / keys_per_modifier;
        return modifier >= kFirstModMask ? 1L << modifier : 0;
    }
    return previous;
}

}  // namespace zeb
