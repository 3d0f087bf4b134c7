// The hidden shell under which dialogs are made, and the fatal box that start-up builds on it
// so that a fatal message can always be shown.
#include <cstdlib>

#include <X11/Shell.h>
#include <Xm/MessageB.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "core/memory/module_context.h"
#include "native/xt/arguments.h"
#include "xm/app/startup.h"
#include "xm/dialog/dialog_resources.h"
#include "xm/dialog/modal.h"
#include "zeb/attr.h"
#include "zeb/registry.h"

namespace {

// Keeps one realized but unmapped application shell as the default parent of dialogs, and builds a
// ready error box on it; the process exits if that box cannot be made. The display must be open
// before zebxi_dlg_init runs, and the shell and box exist only after it. Dialog creation then asks
// for a parent, which is either the window named by an attribute or this shell, and can hold a
// SensitiveParent while it builds widgets under it.
constexpr MSG_ID kFailedToCreateDialog = 0x01520006;
// Xt refuses to realize a shell of zero width or height, and this one has no children to give it a
// size.
constexpr Dimension kParentSize = 100;
constexpr const char* kFallbackName = "zeb";

struct ParentInfo {
    Widget fatal_box;
};

constinit zeb::ModuleContext<ParentInfo> parent_info;

const char* application_name()
{
    return _GS.app_name != nullptr ? _GS.app_name : kFallbackName;
}

// The error dialog of the fatal and message boxes: only its OK button, which closes it.
Widget create_fatal_box(Widget parent)
{
    if (parent == nullptr)
        return nullptr;
    zeb::xt::Args<4> args;
    args.set(zeb::xt::default_position, True)
        .set(zeb::xt::dialog_style, XmDIALOG_FULL_APPLICATION_MODAL)
        .set(zeb::xt::auto_unmanage, True)
        .set(zeb::xt::no_resize, True);
    Widget box =
        XmCreateErrorDialog(parent, const_cast<String>("Fatal"), args.list(), args.count());
    if (box == nullptr)
        return nullptr;
    XtUnmanageChild(XmMessageBoxGetChild(box, XmDIALOG_CANCEL_BUTTON));
    XtUnmanageChild(XmMessageBoxGetChild(box, XmDIALOG_HELP_BUTTON));
    // Creates the X windows now, while the box stays unmanaged and so off the screen; showing it
    // later needs only managing it.
    XtRealizeWidget(XtParent(box));
    return box;
}

}  // namespace

extern "C" {

Widget xm_dlg_parent = nullptr;
}

namespace zeb {

WidgetRef zebxi_dlg_init_parent(int screen_number)
{
    // The null test must come first because ScreenCount reads the display. With two screens, 0 and
    // 1 pass and 2 gives NULL.
    if (zeb_display == nullptr || screen_number < 0 || screen_number >= ScreenCount(zeb_display))
        return nullptr;
    xt::Args<5> args;
    args.set(xt::width, kParentSize)
        .set(xt::height, kParentSize)
        .set(xt::mapped_when_managed, False)
        .set(xt::no_resize, False)
        .set(xt::screen, ScreenOfDisplay(zeb_display, screen_number));
    Widget shell =
        XtAppCreateShell(application_name(), application_name(), applicationShellWidgetClass,
                         zeb_display, args.list(), args.count());
    if (shell != nullptr)
        XtRealizeWidget(shell);
    return shell;
}

void zebxi_dlg_init()
{
    xm_dlg_parent = zebxi_dlg_init_parent(zeb_screen);
    // A NULL shell yields a NULL box, so the one test below covers both failures.
    parent_info->fatal_box = create_fatal_box(xm_dlg_parent);
    if (parent_info->fatal_box == nullptr) {
        ZEB_REPORT(nullptr, SEV_FATAL, kFailedToCreateDialog);
        std::exit(EXIT_FAILURE);
    }
}

WidgetRef zebxi_fatal_box()
{
    return parent_info->fatal_box;
}

WidgetRef zebxi_dlg_get_parent_widget()
{
    // The attribute may name a window that has since gone, so the handle is looked up among the
    // live windows before anything else is asked of it.
    auto* chosen = reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_DIALOG_PARENT));
    if (!live::contains(chosen, live::Kind::window) || zebv_vobj_is_valid(chosen) == FALSE)
        return xm_dlg_parent;
    constexpr long kParentKinds = WK_TOPLEVEL | WK_CHILD | WK_DIALOG;
    ZEB_REQUIRE((kind_proper(*record(chosen)) & kParentKinds) != 0, 0x0034A005, xm_dlg_parent);
    return record(chosen)->main_widget;
}

SensitiveParent::SensitiveParent(WidgetRef parent)
{
    Widget shell = parent;
    while (shell != nullptr && !XtIsShell(shell))
        shell = XtParent(shell);
    if (shell == nullptr || XtIsSensitive(shell) != False)
        return;
    // Set only when the shell was really insensitive, so the destructor never disables a shell
    // that was sensitive before.
    shell_ = shell;
    XtSetSensitive(shell_, True);
}

SensitiveParent::~SensitiveParent()
{
    if (shell_ != nullptr)
        XtSetSensitive(shell_, False);
}

}  // namespace zeb
