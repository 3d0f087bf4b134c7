// What the builders of each control type share: the definition read once, and the argument
// groups that most widgets of controls take.
#pragma once

#include "core/window/record.h"
#include "native/xt/arguments.h"
#include "zeb/windef.h"

namespace zeb {

struct ControlBuild {
    const win_def& def;
    WINDOW parent{};
    WidgetRef client{};   // the parent's client widget, where the control's widgets go
    RECT rect{};          // in pixels
    const char* title{};  // never NULL
    long flags{};         // CTL_FLAG_
    int id{};             // the tag handed to the wrappers
    bool in_dialog{};
    short mnemonic = -1;  // of push buttons, toggles and static texts

    int width() const { return rect.right - rect.left; }
    int height() const { return rect.bottom - rect.top; }
    bool has(long flag) const { return (flags & flag) != 0; }
};

// The title without its mnemonic marker, in toolkit memory; the marked character's index
// goes to the build. Exhausted memory is fatal.
class PlainTitle {
public:
    PlainTitle(const char* title, short* mnemonic);
    ~PlainTitle();
    PlainTitle(const PlainTitle&) = delete;
    PlainTitle& operator=(const PlainTitle&) = delete;
    // NULL only after the fatal report.
    char* get() const { return text_; }

private:
    char* text_;
};

// The control's own place and size, its sensitivity and mapping. Widgets that sit in a form
// of their own are placed at (0, 0) in it; edit fields take their height from the font.
template <Cardinal N>
void control_args(xt::Args<N>& args, const ControlBuild& b, bool at_origin, bool with_height = true,
                  bool may_disable = true)
{
    args.set(xt::x, at_origin ? 0 : b.rect.left)
        .set(xt::y, at_origin ? 0 : b.rect.top)
        .set(xt::width, b.width());
    if (with_height)
        args.set(xt::height, b.height());
    if (may_disable && b.has(CTL_FLAG_DISABLED))
        args.set(xt::sensitive, False);
    if (b.has(CTL_FLAG_INVISIBLE))
        args.set(xt::mapped_when_managed, False);
}

// The form that holds the control's widget.
template <Cardinal N>
void form_args(xt::Args<N>& args, const ControlBuild& b)
{
    args.set(xt::x, b.rect.left)
        .set(xt::y, b.rect.top)
        .set(xt::width, b.width())
        .set(xt::height, b.height());
    if (b.has(CTL_FLAG_INVISIBLE))
        args.set(xt::mapped_when_managed, False);
}

template <Cardinal N>
void highlight_args(xt::Args<N>& args)
{
    args.set(xt::highlight_on_enter, True).set(xt::highlight_thickness, 1);
}

// Labels, buttons and toggles: the flags' alignment, else the type's own.
unsigned char alignment_of(long flags, unsigned char otherwise);

// Small labels lose their vertical margin.
constexpr int kTightHeight = 19;

// Hands the widget to the wrapper that makes it a control with the build's id; with
// traversal it becomes a tab group first.
void wrap(const ControlBuild& b, WidgetRef widget, bool traversal);

// The builders of the types.
void build_push_button(ControlBuild& b);
void build_toggle(ControlBuild& b);
void build_scroll_bar(ControlBuild& b);
void build_edit(ControlBuild& b);
void build_static_text(ControlBuild& b);
void build_icon(ControlBuild& b);
void build_list_box(ControlBuild& b);
void build_list_button(ControlBuild& b);
void build_group_box(ControlBuild& b);
void build_html(ControlBuild& b);

// A radio button outside a dialog, or any other control, ends a run of grouped radio buttons.
void end_radio_group();

}  // namespace zeb
