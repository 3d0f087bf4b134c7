// Push buttons, check boxes and radio buttons from definitions, the simulated click and the
// default button.
#include <X11/IntrinsicP.h>
#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/PushBG.h>
#include <Xm/ToggleB.h>

#include "core/memory/module_context.h"
#include "native/window/helpers.h"
#include "xm/control/build.h"
#include "xm/control/from_uid.h"
#include "xm/dialog/dialog_resources.h"
#include "zeb/ctl.h"

namespace {

using zeb::ControlBuild;
using zeb::WindowRecord;
namespace xt = zeb::xt;

constexpr int kCancelId = 2;
constexpr int kDefaultMargin = 6;

// A run of radio buttons in one dialog, opened and closed by CTL_FLAG_GROUP, shares one form.
// The form is forgotten when it goes, and serves only the dialog it was made in.
struct RadioRun {
    // True from the button whose CTL_FLAG_GROUP opens a run until the one whose flag closes it,
    // unless end_radio_group or shared_form ends the run sooner.
    bool grouped;
    Widget form;
};

constinit zeb::ModuleContext<RadioRun> radio_run;

void forget_form(Widget form, XtPointer, XtPointer)
{
    // A later radio button may have replaced the remembered form, so the end of an older form must
    // not clear the newer one.
    if (radio_run->form == form)
        radio_run->form = nullptr;
}

// The form of the open run, when it is alive and in this client; otherwise the run ends.
Widget shared_form(Widget client)
{
    RadioRun& run = *radio_run;
    if (!run.grouped)
        return nullptr;
    if (run.form == nullptr || run.form->core.being_destroyed || XtParent(run.form) != client) {
        // Ending the run here matters to build_toggle: a flag on the current button then opens a
        // new run instead of closing the lost one.
        run.grouped = false;
        return nullptr;
    }
    return run.form;
}

void remember_form(Widget form)
{
    radio_run->form = form;
    xt::add_callback(form, XmNdestroyCallback, forget_form, nullptr);
}

Widget make_form(const ControlBuild& b, const RECT& at)
{
    ControlBuild placed = b;
    placed.rect = at;
    xt::Args<5> args;
    zeb::form_args(args, placed);
    return XmCreateForm(b.client, const_cast<char*>("w_form"), args.list(), args.count());
}

template <Cardinal N>
void label_margins(xt::Args<N>& args, const ControlBuild& b)
{
    if (b.height() <= zeb::kTightHeight)
        args.set(xt::margin_height, 0);
    args.set(xt::margin_bottom, 1);
}

// The arm and disarm of a simulated click show the button pressed and released.
struct Pressed {
    Pixel background;
};

// Exchanging the two colours makes a raised button look sunken. A second call restores it, so the
// calls must come in pairs.
void swap_shadows(Widget button)
{
    const Pixel top = xt::get(button, xt::top_shadow_color);
    const Pixel bottom = xt::get(button, xt::bottom_shadow_color);
    xt::Args<2> args;
    args.set(xt::top_shadow_color, bottom).set(xt::bottom_shadow_color, top);
    XtSetValues(button, args.list(), args.count());
}

void arm_helper(Widget button, XtPointer data, XtPointer)
{
    auto* pressed = static_cast<Pressed*>(data);
    // Saved before the arm colour replaces it, since disarm_helper has no other source for the old
    // background.
    pressed->background = xt::get(button, xt::background);
    swap_shadows(button);
    xt::set(button, xt::background, xt::get(button, xt::arm_color));
}

void disarm_helper(Widget button, XtPointer data, XtPointer call_data)
{
    // Motif's own disarm carries XmCR_DISARM and is passed over. The simulated one still carries
    // XmCR_ACTIVATE, because zebk_ctl_activate reuses its structure without changing the reason.
    const auto* cause = static_cast<const XmAnyCallbackStruct*>(call_data);
    if (cause->reason != XmCR_ACTIVATE && cause->reason != XmCR_ARM)
        return;
    swap_shadows(button);
    xt::set(button, xt::background, static_cast<Pressed*>(data)->background);
}

Widget push_button_of(WINDOW ctl)
{
    if (zeb::zebxi_any_is_valid(ctl) == FALSE)
        return nullptr;
    const WindowRecord& w = *zeb::record(ctl);
    if (zeb::kind_proper(w) != WK_CONTROL || zeb::effective_type(w) != WC_PUSHBUTTON)
        return nullptr;
    return w.main_widget;
}

}  // namespace

namespace zeb {

void end_radio_group()
{
    radio_run->grouped = false;
}

void build_push_button(ControlBuild& b)
{
    const bool is_default = b.in_dialog && b.has(CTL_FLAG_DEFAULT);
    RECT at = b.rect;
    // The form of a default button grows by 6 pixels on each side: top 50, left 40, bottom 80,
    // right 120 becomes 44, 34, 86, 126. b.rect itself keeps the button's own size.
    if (is_default)
        at = RECT{static_cast<short>(at.top - kDefaultMargin),
                  static_cast<short>(at.left - kDefaultMargin),
                  static_cast<short>(at.bottom + kDefaultMargin),
                  static_cast<short>(at.right + kDefaultMargin)};
    Widget form = make_form(b, at);

    // Also puts the mnemonic's index into b, where finish_control picks it up. Without a text the
    // form is left with no control in it, and zebk_ctl_create_def destroys it.
    const PlainTitle name(b.title, &b.mnemonic);
    if (name.get() == nullptr)
        return;
    xt::Args<14> args;
    control_args(args, b, true);
    args.set(xt::alignment, alignment_of(b.flags, XmALIGNMENT_CENTER));
    label_margins(args, b);
    highlight_args(args);
    // finish_control sets the font after the build; with resizing on, the button would then change
    // its size to fit the text.
    args.set(xt::recompute_size, False);
    if (is_default)
        args.set(xt::show_as_default, 1);
    Widget button = XmCreatePushButton(form, name.get(), args.list(), args.count());
    wrap(b, button, false);
    zebxi_kbd_traversal(form, nullptr, nullptr);
    if (is_default)
        xt::set(b.client, xt::default_button, button);
    // Motif activates a bulletin board's cancel button on the cancel key, so the button with id 2
    // answers Escape in a dialog.
    if (b.in_dialog && b.id == kCancelId)
        xt::set(b.client, xt::cancel_button, button);
    XtManageChild(form);
    XtRealizeWidget(form);
}

void build_toggle(ControlBuild& b)
{
    const bool radio = b.def.type == WC_RADIOBUTTON;
    Widget form = radio ? shared_form(b.client) : nullptr;
    const bool shared = form != nullptr;
    Position dx = 0;
    Position dy = 0;
    if (shared) {
        // Positions in the shared form are relative to it: with the form at x 20, y 30, a button
        // at left 20, top 55 gets dx 0 and dy 25, and only y is set.
        dx = static_cast<Position>(b.rect.left - xt::get(form, xt::x));
        dy = static_cast<Position>(b.rect.top - xt::get(form, xt::y));
    } else {
        form = make_form(b, b.rect);
        if (radio)
            remember_form(form);
    }

    const PlainTitle name(b.title, &b.mnemonic);
    if (name.get() == nullptr)
        return;
    xt::Args<18> args;
    control_args(args, b, true);
    if (dx > 0)
        args.set(xt::x, dx);
    if (dy > 0)
        args.set(xt::y, dy);
    args.set(xt::alignment, alignment_of(b.flags, XmALIGNMENT_BEGINNING))
        .set(xt::recompute_size, False)
        .set(xt::indicator_type, radio ? XmONE_OF_MANY : XmN_OF_MANY);
    if (b.has(CTL_FLAG_CHECKED))
        args.set(xt::toggle_state, XmSET);
    label_margins(args, b);
    highlight_args(args);
    Widget toggle = XmCreateToggleButton(form, name.get(), args.list(), args.count());
    wrap(b, toggle, false);
    // The shared form was managed and realized with its first button, so only the new toggle still
    // needs a window.
    if (shared) {
        XtRealizeWidget(toggle);
    } else {
        zebxi_kbd_traversal(form, nullptr, nullptr);
        XtManageChild(form);
        XtRealizeWidget(form);
    }
    // Comes after shared_form has read the state. With buttons A, B and C and the flag on A and C,
    // A makes the form and opens the run, B and C join it, and C closes it.
    if (radio && b.has(CTL_FLAG_GROUP))
        radio_run->grouped = !radio_run->grouped;
}

}  // namespace zeb

extern "C" {

ZEB_API void zebk_ctl_activate(WINDOW ctl)
{
    Widget button = push_button_of(ctl);
    if (button == nullptr)
        return;
    // Both helpers reach this local through their callback data, which is why they are taken off
    // again after the disarm.
    Pressed pressed{};
    xt::add_callback(button, XmNarmCallback, arm_helper, &pressed);
    xt::add_callback(button, XmNdisarmCallback, disarm_helper, &pressed);
    XmPushButtonCallbackStruct data{};
    data.reason = XmCR_ARM;
    XtCallCallbacks(button, const_cast<String>(XmNarmCallback), &data);
    data.reason = XmCR_ACTIVATE;
    XtCallCallbacks(button, const_cast<String>(XmNactivateCallback), &data);
    // The activation may have destroyed the button with its window.
    if (push_button_of(ctl) != button)
        return;
    XtCallCallbacks(button, const_cast<String>(XmNdisarmCallback), &data);
    XtRemoveCallback(button, const_cast<String>(XmNarmCallback), arm_helper, &pressed);
    XtRemoveCallback(button, const_cast<String>(XmNdisarmCallback), disarm_helper, &pressed);
}

ZEB_API void zebk_ctl_set_default_border(WINDOW ctl)
{
    Widget button = push_button_of(ctl);
    if (button == nullptr || !XmIsForm(XtParent(button)))
        return;
    // Goes to the button's own form, whereas build_push_button names the default button on the
    // dialog's client widget.
    xt::set(XtParent(button), xt::default_button, button);
}

}  // extern "C"
