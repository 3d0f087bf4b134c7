// List boxes, drop-down lists and combo boxes from definitions, and the sizing of a list in
// its scrolled window.
#include <algorithm>

#include <Xm/ArrowB.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/List.h>
#include <Xm/RowColumn.h>
#include <Xm/ScrolledW.h>
#include <Xm/Text.h>

#include "xm/control/build.h"
#include "xm/control/create.h"
#include "xm/control/from_uid.h"

namespace {

namespace xt = zeb::xt;

// The visible part of a drop-down list or combo box: a field and an arrow button beside it.
constexpr int kArrowWidth = 23;
constexpr int kPartHeight = 29;
// The list of a combo pop-up sits in a frame that takes this much of its size.
constexpr int kPopupFrame = 4;
// Width given to a list when the overhead is larger than the whole width.
constexpr int kNarrowest = 10;

// Pixels of the requested size that do not go to the rows: scroll bars, margins, spacing, borders
// and the list's own edges.
struct Overhead {
    int vertical;
    int horizontal;
};

Dimension height_of(Widget w)
{
    // A scrolled window may lack a scroll bar; a missing one takes no space.
    return w != nullptr ? xt::get(w, xt::height) : 0;
}

Dimension width_of(Widget w)
{
    return w != nullptr ? xt::get(w, xt::width) : 0;
}

}  // namespace

namespace zeb {

void build_list_box(ControlBuild& b)
{
    xt::Args<5> outer;
    form_args(outer, b);
    Widget form = XmCreateForm(b.client, const_cast<char*>("Form"), outer.list(), outer.count());

    const PlainTitle name(b.title, nullptr);
    if (name.get() == nullptr)
        return;
    // One list for the scrolled window and the list, as Motif's scrolled list takes it.
    xt::Args<22> args;
    highlight_args(args);
    if (b.has(CTL_FLAG_DISABLED))
        args.set(xt::sensitive, False);
    // Display-only wins over extended selection when both flags are set. The mark is the number 1
    // stored as a pointer, not an address.
    if (b.has(CTL_FLAG_DISPLAY_ONLY))
        args.set(xt::user_data, reinterpret_cast<XtPointer>(1L));
    else if (b.has(CTL_FLAG_EXTENDED))
        args.set(xt::selection_policy, XmEXTENDED_SELECT);
    if (b.has(CTL_FLAG_INVISIBLE))
        args.set(xt::mapped_when_managed, False);
    // The position is relative to the form, which already stands at the control's place in the
    // client.
    args.set(xt::x, 0)
        .set(xt::y, 0)
        .set(xt::width, b.width())
        .set(xt::height, b.height())
        .set(xt::scrolling_policy, XmAPPLICATION_DEFINED)
        .set(xt::visual_policy, XmVARIABLE)
        .set(xt::scroll_bar_display_policy, XmSTATIC)
        .set(xt::top_attachment, XmATTACH_FORM)
        .set(xt::bottom_attachment, XmATTACH_FORM)
        .set(xt::left_attachment, XmATTACH_FORM)
        .set(xt::right_attachment, XmATTACH_FORM)
        .set(xt::list_size_policy, XmCONSTANT);
    Widget list = XmCreateScrolledList(form, name.get(), args.list(), args.count());
    // Only the scrolled window goes flat: the list's scroll bars are made with the list's
    // shadow, and without one they show neither trough nor slider.
    xt::set(XtParent(list), xt::shadow_thickness, 0);
    XtManageChild(XtParent(list));
    XtManageChild(form);
    XtRealizeWidget(list);
    // Runs after the scrolled window and its bars exist, since their sizes are read back. The
    // height comes before the width in this call.
    zebxi_config_xmlist(list, b.height(), b.width());
    wrap(b, list, true);
}

void build_list_button(ControlBuild& b)
{
    xt::Args<18> args;
    control_args(args, b, false);
    args.set(xt::margin_width, 0)
        .set(xt::margin_height, 0)
        .set(xt::spacing, 0)
        .set(xt::resize_width, True)
        .set(xt::resize_height, True)
        .set(xt::packing, XmPACK_NONE)
        .set(xt::orientation, XmHORIZONTAL)
        .set(xt::adjust_last, False);
    Widget rc = XmCreateRowColumn(b.client, const_cast<char*>("rc"), args.list(), args.count());
    // The row-column is the widget wrapped as the control; the field and the arrow inside it go
    // through zebxi_create_special_cb instead.
    wrap(b, rc, true);

    const bool editable = b.def.type == WC_LISTEDIT;
    xt::Args<12> field;
    field.set(xt::x, 0)
        .set(xt::y, 0)
        .set(xt::width, std::max(b.width() - kArrowWidth, 1))
        .set(xt::height, kPartHeight)
        .set(xt::resize_height, False)
        .set(xt::resize_width, False);
    highlight_args(field);
    field.set(xt::editable, editable ? True : False);
    // A drop-down list shows its choice in a read-only field, so the text cursor is hidden and
    // does not blink.
    if (!editable)
        field.set(xt::blink_rate, 0).set(xt::cursor_position_visible, False);
    Widget text = XmCreateText(rc, const_cast<char*>("w_ectl"), field.list(), field.count());
    zebxi_create_special_cb(text, nullptr, nullptr);

    xt::Args<5> arrow_args;
    arrow_args.set(xt::x, std::max(b.width() - kArrowWidth, 0))
        .set(xt::y, 0)
        .set(xt::width, kArrowWidth)
        .set(xt::height, kPartHeight)
        .set(xt::arrow_direction, XmARROW_DOWN);
    Widget arrow = XmCreateArrowButton(rc, const_cast<char*>("w_arrbtn"), arrow_args.list(),
                                       arrow_args.count());
    zebxi_create_special_cb(arrow, nullptr, nullptr);
    // Realized last, so the field and the arrow get their windows together with the row-column.
    XtRealizeWidget(rc);
}

void zebxi_config_xmlist(WidgetRef list, int height, int width)
{
    Widget window = XtParent(list);
    Widget hbar = xt::get(window, xt::horizontal_scroll_bar);
    Widget vbar = xt::get(window, xt::vertical_scroll_bar);
    int spacing = xt::get(window, xt::spacing);
    const int margin_height = xt::get(window, xt::scrolled_window_margin_height);
    const int margin_width = xt::get(window, xt::scrolled_window_margin_width);
    int bar_height = height_of(hbar);
    const int bar_width = width_of(vbar);

    Widget form = XtParent(window);
    // Recognizes the list of a combo pop-up by its ancestors: scrolled window, form, frame. There
    // the frame's share comes off the size, and neither the horizontal bar nor the spacing is
    // counted.
    if (form != nullptr && XmIsForm(form) && XtParent(form) != nullptr &&
        XmIsFrame(XtParent(form))) {
        width -= kPopupFrame;
        height -= kPopupFrame;
        bar_height = 0;
        spacing = 0;
    }
    Overhead overhead{bar_height + 2 * margin_height + spacing,
                      bar_width + 2 * margin_width + spacing};

    const int list_spacing = xt::get(list, xt::list_spacing);
    const int highlight = xt::get(list, xt::highlight_thickness);
    const int shadow = xt::get(list, xt::shadow_thickness);
    const int border = xt::get(list, xt::border_width);
    const int list_margin_height = xt::get(list, xt::list_margin_height);
    overhead.vertical += highlight + 2 * (list_margin_height + shadow + border) + 1;
    overhead.horizontal += 2 * border;

    // One row is the tallest font plus the spacing, highlight and a pixel between items: 13 + 0 +
    // 2 + 1 makes 16.
    const int row = zebxi_max_font_height(list) + list_spacing + highlight + 1;
    // The size is set in whole rows, rounded down. With a height of 100, an overhead of 31 and
    // rows of 16, 69 / 16 gives 4. The inner maximum keeps a list that is too low at one row,
    // where the difference could be negative.
    const int rows = std::max(std::max(height - overhead.vertical, row) / row, 1);
    const int list_width = width - overhead.horizontal;
    xt::Args<4> args;
    args.set(xt::x, 0)
        .set(xt::y, 0)
        .set(xt::width, list_width < 0 ? kNarrowest : std::max(list_width, 1))
        .set(xt::visible_item_count, rows);
    XtSetValues(list, args.list(), args.count());
}

}  // namespace zeb
