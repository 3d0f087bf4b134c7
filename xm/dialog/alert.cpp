// The fatal box and the message box: the one error dialog that start-up builds, so that a
// fatal message can be shown whatever state the application is in.
#include <cstdio>
#include <cstdlib>

#include <Xm/MessageB.h>

#include "core/error/frame.h"
#include "core/error/message_text.h"
#include "core/memory/module_context.h"
#include "core/string/printf.h"
#include "xm/dialog/boxes.h"
#include "xm/dialog/compound_string.h"
#include "xm/dialog/dialog_resources.h"
#include "xm/dialog/modal.h"
#include "xm/window/destroy.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/dm.h"

namespace {

constexpr std::size_t kAlertBuffer = 8192;

struct AlertInfo {
    bool showing;  // the fatal or message box is up
};

constinit zeb::ModuleContext<AlertInfo> alert_info;

struct AlertLook {
    const char* title;
    unsigned char dialog_type;
};

constexpr AlertLook kMessageLook{"Message", XmDIALOG_INFORMATION};
constexpr AlertLook kFatalLook{"Fatal", XmDIALOG_ERROR};

using FatalExitHook = void (*)();

}  // namespace

namespace zeb {

void zebxi_alert_no_rid(AlertKind kind, const char* format, va_list arguments)
{
    char text[kAlertBuffer];
    text[0] = '\0';
    if (format != nullptr && zebvi_printf_bounded(text, sizeof text, format, arguments) < 0)
        text[0] = '\0';
    text[whole_prefix(text, sizeof text - 1)] = '\0';

    if (alert_info->showing) {
        std::fprintf(stderr, "Recursive call to msg or fatal: %s\n", text);
        std::exit(EXIT_FAILURE);
    }
    alert_info->showing = true;
    if (kind == AlertKind::fatal) {
        std::printf("\nfatal: %s\n", text);
        std::fflush(stdout);
    }
    Widget box = zebxi_fatal_box();
    if (box == nullptr)
        std::exit(EXIT_FAILURE);

    const AlertLook& look = kind == AlertKind::fatal ? kFatalLook : kMessageLook;
    const ScopedXmString message(text);
    const ScopedXmString title(look.title);
    xt::Args<3> args;
    args.set(xt::message_string, message.get())
        .set(xt::dialog_title, title.get())
        .set(xt::dialog_type, look.dialog_type);
    XtSetValues(box, args.list(), args.count());
    zebxi_set_geometry(box);
    XtManageChild(box);
    XFlush(XtDisplay(box));
    const bool pushed = zebxi_dlg_modal_initialize(XtParent(box));
    zebxi_dlg_wait_unmanaged(box);
    if (pushed)
        zebxi_dlg_modal_terminate();
    alert_info->showing = false;
}

}  // namespace zeb

extern "C" {

ZEB_API void zebk_dm_post_message(const char* format, va_list arguments)
{
    zeb::zebxi_alert_no_rid(zeb::AlertKind::message, format, arguments);
}

ZEB_API void zebk_dm_post_fatal_exit(const char* format, va_list arguments)
{
    const auto hook =
        reinterpret_cast<FatalExitHook>(zebk_vobj_get_attr(nullptr, ATTR_FATAL_EXIT_HOOK));
    if (hook != nullptr) {
        const zeb::ErrorFrame frame;
        hook();
    }
    zeb::zebxi_alert_no_rid(zeb::AlertKind::fatal, format, arguments);
    // Destroying the task window ends the process; that end is a failure. Without a task
    // window, or when its destruction is already under way, the process ends here.
    zeb::zebxi_set_close_status(EXIT_FAILURE);
    zebv_app_destroy();
    std::exit(EXIT_FAILURE);
}

}  // extern "C"
