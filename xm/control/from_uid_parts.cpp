// The parts of drop-down lists, combo boxes and group boxes: the pop-up list that a wrapped
// row-column gets, and the arrow, field and title label that attach to their control.
#include <X11/IntrinsicP.h>
#include <X11/Shell.h>
#include <Xm/ArrowB.h>
#include <Xm/ArrowBG.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/LabelG.h>
#include <Xm/List.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

#include "core/error/report.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "xm/app/startup.h"
#include "xm/control/callbacks.h"
#include "xm/control/create.h"
#include "xm/control/fonts_colors.h"
#include "xm/control/from_uid.h"
#include "xm/control/popup_list.h"
#include "xm/input/mouse.h"

namespace {

using zeb::WindowRecord;
namespace xt = zeb::xt;

constexpr Position kOffScreen = 10000;
constexpr int kPlaceholderGrowth = 6;

// A drop-down list's field selects whole lines, whatever the number of clicks.
XmTextScanType whole_lines[] = {XmSELECT_LINE, XmSELECT_LINE, XmSELECT_LINE, XmSELECT_LINE};

bool is_combo(const WindowRecord& w)
{
    return w.type == WC_LISTBUTTON || w.type == WC_LISTEDIT;
}

Widget top_level_shell_of(Widget widget)
{
    for (Widget w = widget; w != nullptr; w = XtParent(w)) {
        if (XtIsTopLevelShell(w))
            return w;
    }
    return zeb_top;
}

void copy_font_list(WindowRecord& w, Widget from)
{
    XmFontList fonts = xt::get(from, xt::font_list);
    if (fonts == nullptr)
        return;
    if (w.part.control.font_list != nullptr)
        XmFontListFree(static_cast<XmFontList>(w.part.control.font_list));
    w.part.control.font_list = XmFontListCopy(fonts);
}

void attach_arrow(WindowRecord& w, Widget arrow, XtPointer ctl)
{
    w.part.control.arrow_button = arrow;
    XtSetSensitive(arrow, w.enabled != 0 ? True : False);
    xt::add_callback(arrow, XmNarmCallback, zeb::ComboArrowArmCB, ctl);
    xt::add_callback(arrow, XmNactivateCallback, zeb::zebxi_arrowbtn_cb, ctl);
    XmAddTabGroup(arrow);
}

void attach_field(WindowRecord& w, Widget field, XtPointer ctl)
{
    w.part.control.text_field = field;
    if (xt::get(field, xt::editable) != False) {
        w.type = WC_LISTEDIT;
        xt::add_callback(field, XmNvalueChangedCallback, zeb::zebxi_activate_edit_cb, ctl);
        zeb::zebxi_show_cursor_with_focus(field);
        XmAddTabGroup(field);
    } else {
        xt::Args<3> args;
        args.set(xt::shadow_thickness, 1)
            .set(xt::selection_array, static_cast<XtPointer>(whole_lines))
            .set(xt::selection_array_count, static_cast<int>(XtNumber(whole_lines)));
        XtSetValues(field, args.list(), args.count());
        xt::add_callback(field, XmNlosingFocusCallback, zeb::zebxi_listbutton_focus_out, ctl);
    }
    copy_font_list(w, field);
}

// A group box's label becomes the frame's title; an empty gadget under it gives the frame
// its size.
void attach_title(WINDOW ctl, WindowRecord& w, Widget label)
{
    w.part.control.title_label = label;
    Widget frame = XtParent(label);
    if (!XmIsFrame(frame))
        return;
    const Dimension width = xt::get(label, xt::width);
    const Dimension height = xt::get(label, xt::height);
    const unsigned char alignment = xt::get(label, xt::alignment);
    xt::Args<8> args;
    args.set(xt::recompute_size, True)
        .set(xt::child_type, XmFRAME_TITLE_CHILD)
        .set(xt::child_horizontal_alignment, alignment)
        .set(xt::margin_bottom, 0)
        .set(xt::margin_top, 0)
        .set(xt::margin_left, 0)
        .set(xt::margin_right, 0);
    XtSetValues(label, args.list(), args.count());
    Widget placeholder = XmCreateLabelGadget(frame, const_cast<char*>(""), nullptr, 0);
    w.part.control.placeholder = placeholder;
    zeb::zebxi_config_grpbox(ctl, width + kPlaceholderGrowth, height + kPlaceholderGrowth);
    XtManageChild(placeholder);
    copy_font_list(w, label);
}

Widget make_popup_shell(const WindowRecord& w, XtPointer ctl)
{
    xt::Args<4> args;
    args.set(xt::border_width, 0)
        .set(xt::allow_shell_resize, True)
        .set(xt::override_redirect, True)
        .set(xt::geometry, const_cast<char*>("+10000+10000"));
    Widget shell =
        XtCreatePopupShell("popup", transientShellWidgetClass, top_level_shell_of(w.outer_widget),
                           args.list(), args.count());
    XtAddEventHandler(shell, ButtonPressMask | ButtonReleaseMask, False, zeb::zebxi_popup_eh, ctl);
    return shell;
}

Widget make_list(Widget form, XtPointer ctl)
{
    xt::Args<8> args;
    args.set(xt::x, 0)
        .set(xt::y, 0)
        .set(xt::list_size_policy, XmCONSTANT)
        .set(xt::scroll_bar_display_policy, XmSTATIC)
        .set(xt::highlight_on_enter, True)
        .set(xt::highlight_thickness, 1)
        .set(xt::selection_policy, XmSINGLE_SELECT)
        .set(xt::user_data, ctl);
    return XmCreateScrolledList(form, const_cast<char*>("list"), args.list(), args.count());
}

void hook_list(Widget list, Widget window, XtPointer ctl)
{
    Widget hbar = xt::get(window, xt::horizontal_scroll_bar);
    Widget vbar = xt::get(window, xt::vertical_scroll_bar);
    for (Widget bar : {hbar, vbar}) {
        if (bar != nullptr)
            XtAddEventHandler(bar, FocusChangeMask, False, zeb::ComboGrabKeyboardEH, ctl);
    }
    XtAddEventHandler(list, EnterWindowMask | LeaveWindowMask, False, zeb::ComboListCrossingEH,
                      ctl);
    for (const char* reason :
         {XmNbrowseSelectionCallback, XmNsingleSelectionCallback, XmNdefaultActionCallback})
        xt::add_callback(list, reason, zeb::zebxi_lbox_cb, ctl);
    xt::add_callback(list, XmNhelpCallback, zeb::zebxi_popup_help_cb, ctl);

    // The horizontal scroll bar lies below the visible part of the pop-up.
    const int bar_height = hbar != nullptr ? xt::get(hbar, xt::height) : 0;
    const int spacing = xt::get(window, xt::spacing);
    xt::Args<8> attach;
    attach.set(xt::top_attachment, XmATTACH_FORM)
        .set(xt::bottom_attachment, XmATTACH_FORM)
        .set(xt::left_attachment, XmATTACH_FORM)
        .set(xt::right_attachment, XmATTACH_FORM)
        .set(xt::top_offset, 1)
        .set(xt::left_offset, 1)
        .set(xt::right_offset, 1)
        .set(xt::bottom_offset, 1 - (bar_height + spacing));
    XtSetValues(window, attach.list(), attach.count());
}

}  // namespace

namespace zeb {

void build_popup_list(WINDOW ctl)
{
    WindowRecord& w = *record(ctl);
    auto* data = static_cast<XtPointer>(ctl);
    Widget rc = w.main_widget;
    const Dimension rc_height = xt::get(rc, xt::height);
    const Dimension rc_width = xt::get(rc, xt::width);
    Widget shell = make_popup_shell(w, data);

    xt::Args<3> frame_args;
    frame_args.set(xt::x, 0).set(xt::y, 0).set(xt::shadow_thickness, 1);
    Widget frame =
        XmCreateFrame(shell, const_cast<char*>("frame"), frame_args.list(), frame_args.count());
    xt::Args<1> form_args;
    form_args.set(xt::user_data, static_cast<XtPointer>(nullptr));
    Widget form =
        XmCreateForm(frame, const_cast<char*>("form"), form_args.list(), form_args.count());
    Widget list = make_list(form, data);
    Widget window = XtParent(list);
    hook_list(list, window, data);

    XmAddTabGroup(list);
    XtManageChild(list);
    XtManageChild(window);
    XtManageChild(form);
    XtManageChild(frame);
    zebxi_config_xmlist(list, rc_height, rc_width);
    xt::set(window, xt::user_data, static_cast<XtPointer>(nullptr));

    w.part.control.popup_list = list;
    w.part.control.popup_shell = shell;
    w.part.control.drag_mode = 0;
    w.part.control.selection_begun = 0;
    w.part.control.press_outside = 0;
    w.part.control.repeat_timer = 0;
    // Popped up once off the screen, the shell is realized for its first real use.
    XtMoveWidget(shell, kOffScreen, kOffScreen);
    XtPopupSpringLoaded(shell);
    XtPopdown(shell);
}

void zebxi_create_special_cb(Widget widget, XtPointer, XtPointer)
{
    auto* ctl = static_cast<WINDOW>(xt::get(XtParent(widget), xt::user_data));
    ZEB_REQUIRE(zebxi_any_is_valid(ctl) != FALSE && kind_proper(*record(ctl)) == WK_CONTROL,
                0x0034BC10);
    WindowRecord& w = *record(ctl);
    auto* data = static_cast<XtPointer>(ctl);
    if (XmIsArrowButton(widget) || XmIsArrowButtonGadget(widget))
        attach_arrow(w, widget, data);
    else if (XmIsText(widget) || XmIsTextField(widget))
        attach_field(w, widget, data);
    else if (XmIsLabel(widget) || XmIsLabelGadget(widget))
        attach_title(ctl, w, widget);
    xt::set(widget, xt::user_data, data);
    XtManageChild(widget);
    if (is_combo(w) && w.part.control.arrow_button != nullptr &&
        w.part.control.text_field != nullptr) {
        zebxi_set_event_handlers(ctl);
        zebxi_ctl_establish_native_colors(ctl);
    }
}

}  // namespace zeb
