// Scroll bars, edit fields, password edits and HTML views from definitions.
#include <cstring>

#include <X11/Intrinsic.h>
#include <Xm/ScrollBar.h>
#include <Xm/Text.h>

#include "native/html/html.h"
#include "xm/control/build.h"
#include "xm/control/callbacks.h"
#include "xm/control/create.h"
#include "zeb/ctl.h"
#include "zeb/str.h"

namespace {

constexpr long kFillStringId = 31408;

}  // namespace

namespace zeb {

// Only the first byte is set until zebk_init_password fills the rest; password_fill reads just
// that byte, so it works before then too.
char passwordfill[256] = {'*'};

void build_scroll_bar(ControlBuild& b)
{
    xt::Args<14> args;
    control_args(args, b, false);
    args.set(xt::orientation, b.def.type == WC_HSCROLL ? XmHORIZONTAL : XmVERTICAL);
    highlight_args(args);
    args.set(xt::increment, 1).set(xt::page_increment, 10);
    Widget bar = XmCreateScrollBar(b.client, const_cast<char*>(b.title), args.list(), args.count());
    wrap(b, bar, true);
    XtRealizeWidget(bar);
}

void build_edit(ControlBuild& b)
{
    char shown[256];
    const bool password = b.has(CTL_FLAG_PASSWORD);
    if (password)
        password_fill(b.title, shown);
    xt::Args<10> args;
    control_args(args, b, false, false);
    highlight_args(args);
    // The text widget copies its value, so the local buffer need not outlive this call.
    args.set(xt::text_value, password ? shown : const_cast<char*>(b.title));
    Widget text = XmCreateText(b.client, const_cast<char*>("w_edit"), args.list(), args.count());
    wrap(b, text, true);
    if (!password)
        return;
    // The lookup goes by id and could find an older control with the same one if wrap made no
    // record, hence the comparison with the new widget. The callback is added after the initial
    // fill characters are in place, so they do not pass through it.
    WINDOW ctl = zebk_win_get_ctl(b.parent, b.id);
    if (ctl != nullptr && record(ctl)->main_widget == text)
        xt::add_callback(text, XmNmodifyVerifyCallback, zebxi_edit_get_password_cb, ctl);
}

void build_html(ControlBuild& b)
{
    Widget view = zebxi_html_create_widget(b.client, b.rect, b.has(CTL_FLAG_INVISIBLE));
    if (view == nullptr)
        return;
    wrap(b, view, true);
    WINDOW ctl = zebk_win_get_ctl(b.parent, b.id);
    if (ctl != nullptr && record(ctl)->main_widget == view)
        zebxi_html_attach(ctl);
}

}  // namespace zeb

extern "C" {

ZEB_API void zebk_init_password(void)
{
    // The fill character is optional in the application's strings.
    zebv_str_getstr(kFillStringId, zeb::passwordfill, sizeof zeb::passwordfill, "*");
    // A zero fill byte would make password_fill show an empty field.
    if (zeb::passwordfill[0] == '\0')
        zeb::passwordfill[0] = '*';
    // Spreads the first byte over the whole array, terminator included: a string of "#x" becomes
    // 256 times '#', so the array must not be read as a C string.
    std::memset(zeb::passwordfill, zeb::passwordfill[0], sizeof zeb::passwordfill);
}

}  // extern "C"
