// Workarounds for X servers and window managers that need them, switched by application
// resources of the top shell.
#include <cstddef>
#include <cstring>

#include <X11/Intrinsic.h>
#include <X11/StringDefs.h>

#include "core/memory/module_context.h"
#include "native/xt/arguments.h"
#include "xm/app/startup.h"

namespace {

// Xt's own time-out for a window manager's answer.
constexpr int kXtWmTimeout = 5000;

struct Patches {
    Boolean news_grabs;
    Boolean news_focus;
    Boolean pass_grab;
    Boolean wm_wait;
    int wm_timeout;
};

struct PatchState {
    Patches patches;
    bool news_server;
    bool pointer_grabbed;  // the last focus event came from a grab, not from its end
};

constinit zeb::ModuleContext<PatchState> patch_state;

String text(const char* name)
{
    return const_cast<String>(name);  // Xt does not write resource descriptions
}

XtResource boolean_resource(const char* name, const char* resource_class, std::size_t offset,
                            bool fallback)
{
    return {text(name),
            text(resource_class),
            text(XtRBoolean),
            sizeof(Boolean),
            static_cast<Cardinal>(offset),
            text(XtRImmediate),
            reinterpret_cast<XtPointer>(static_cast<long>(fallback ? True : False))};
}

}  // namespace

namespace zeb {

void zebxi_patch_server(Widget top)
{
    XtResource resources[] = {
        boolean_resource("patchNeWSgrabs", "PatchNeWSgrabs", offsetof(Patches, news_grabs), true),
        boolean_resource("patchNeWSfocus", "PatchNeWSfocus", offsetof(Patches, news_focus), true),
        boolean_resource("patchXmPassGrab", "PatchXmPassGrab", offsetof(Patches, pass_grab), true),
        boolean_resource("patchXmWmWait", "PatchXmWmWait", offsetof(Patches, wm_wait), false),
        {text("patchXmWmTimeout"), text("PatchXmWmTimeout"), text(XtRInt), sizeof(int),
         static_cast<Cardinal>(offsetof(Patches, wm_timeout)), text(XtRImmediate), nullptr},
    };
    PatchState& state = patch_state.get();
    XtGetApplicationResources(top, &state.patches, resources, XtNumber(resources), nullptr, 0);
    const char* vendor = ServerVendor(XtDisplay(top));
    if (vendor != nullptr && std::strstr(vendor, "NeWS") != nullptr)
        state.news_server = true;
}

void zebxi_patch_focus_mode(XEvent* focus_event)
{
    PatchState& state = patch_state.get();
    if (focus_event == nullptr || !state.news_server || state.patches.news_focus == False)
        return;
    XFocusChangeEvent& focus = focus_event->xfocus;
    if (focus.mode == NotifyGrab)
        state.pointer_grabbed = true;
    else if (focus.mode == NotifyUngrab)
        state.pointer_grabbed = false;
    else if (focus.mode == NotifyNormal && state.pointer_grabbed)
        focus.mode = NotifyGrab;
}

void zebxi_patch_wm_wait(Widget widget, BOOLEAN on)
{
    const PatchState& state = patch_state.get();
    if (state.patches.wm_wait == False)
        return;
    Widget shell = widget;
    while (shell != nullptr && XtIsWMShell(shell) == False)
        shell = XtParent(shell);
    if (shell == nullptr)
        return;
    if (on == FALSE)
        xt::set(shell, xt::wm_timeout, kXtWmTimeout);
    else if (xt::get(shell, xt::wm_timeout) == kXtWmTimeout)
        xt::set(shell, xt::wm_timeout, state.patches.wm_timeout);
}

}  // namespace zeb
