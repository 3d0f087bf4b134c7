// Static texts, icons and group boxes from definitions: labels in forms and frames.
#include <algorithm>

#include <Mrm/MrmPublic.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>

#include "core/error/report.h"
#include "native/window/helpers.h"
#include "xm/app/startup.h"
#include "xm/control/build.h"
#include "xm/control/create.h"
#include "xm/control/from_uid.h"
#include "xm/dialog/compound_string.h"
#include "xm/resource/quiet_mrm.h"
#include "xm/resource/uid.h"

namespace {

using zeb::ControlBuild;
namespace xt = zeb::xt;

// A group box's frame and its title: the label leaves this much of the frame on each side.
constexpr int kFrameInset = 6;
constexpr int kTitleGap = 3;
// Used when a widget has no font list, or one without a plain font to measure.
constexpr int kDefaultFontHeight = 16;

Widget make_form(const ControlBuild& b)
{
    xt::Args<5> args;
    zeb::form_args(args, b);
    return XmCreateForm(b.client, const_cast<char*>("w_form"), args.list(), args.count());
}

// Returns 0 when no resource hierarchy is open or the fetch fails; the caller reports it. The
// pixmap is drawn in the foreground and background of the given widget, so the icon matches the
// window it goes into.
Pixmap fetch_icon(int icon_id, Widget colors_of)
{
    Pixmap pixmap = 0;
    const char* name = zeb::zebxi_res_rid_str(icon_id, zeb::kIconName);
    const Pixel foreground = xt::get(colors_of, xt::foreground);
    const Pixel background = xt::get(colors_of, xt::background);
    // A missing icon is the toolkit's own fatal message, not Mrm's warning.
    const zeb::MutedWarnings quiet(XtDisplay(colors_of));
    if (zeb_hier == nullptr ||
        MrmFetchIconLiteral(zeb_hier, const_cast<String>(name), XtScreen(colors_of),
                            XtDisplay(colors_of), foreground, background, &pixmap) != MrmSUCCESS)
        return 0;
    return pixmap;
}

}  // namespace

namespace zeb {

void build_static_text(ControlBuild& b)
{
    Widget form = make_form(b);
    const PlainTitle name(b.title, &b.mnemonic);
    if (name.get() == nullptr)
        return;
    // The label widget copies the compound string, so this one may be released when the function
    // returns.
    const ScopedXmString label(name.get());
    xt::Args<14> args;
    control_args(args, b, true);
    // The font arrives later, from finish_control, and must not make the label resize itself away
    // from the defined rectangle.
    args.set(xt::recompute_size, False)
        .set(xt::alignment, alignment_of(b.flags, XmALIGNMENT_BEGINNING))
        .set(xt::label_string, label.get());
    if (b.height() <= kTightHeight)
        args.set(xt::margin_height, 0);
    args.set(xt::margin_bottom, 1);
    Widget text = XmCreateLabel(form, name.get(), args.list(), args.count());
    wrap(b, text, false);
    XtManageChild(form);
}

void build_icon(ControlBuild& b)
{
    const int icon_id = b.def.u.ctl.icon_id;
    const Pixmap icon = fetch_icon(icon_id, b.client);
    // Checked before the form is made, so a missing icon leaves no widget behind.
    ZEB_REQUIRE(icon != 0, 0x0034BA10);
    Widget form = make_form(b);
    const PlainTitle name(b.title, nullptr);
    if (name.get() == nullptr)
        return;
    xt::Args<10> args;
    control_args(args, b, true, true, false);
    // The user data holds the icon's number itself, cast to a pointer; it must not be
    // dereferenced.
    args.set(xt::recompute_size, False)
        .set(xt::label_type, XmPIXMAP)
        .set(xt::user_data, reinterpret_cast<XtPointer>(static_cast<long>(icon_id)))
        .set(xt::label_pixmap, icon);
    Widget label = XmCreateLabel(form, name.get(), args.list(), args.count());
    wrap(b, label, false);
    XtManageChild(form);
}

void build_group_box(ControlBuild& b)
{
    const bool titled = b.title[0] != '\0';
    xt::Args<10> args;
    args.set(xt::x, b.rect.left).set(xt::y, b.rect.top);
    // With a title the size is left out, and the frame takes it from the label that
    // zebxi_create_grpbox_label sizes.
    if (!titled)
        args.set(xt::width, b.width()).set(xt::height, b.height());
    args.set(xt::shadow_thickness, 3)
        .set(xt::shadow_type, XmSHADOW_ETCHED_IN)
        .set(xt::traversal_on, False);
    if (b.has(CTL_FLAG_INVISIBLE))
        args.set(xt::mapped_when_managed, False);
    if (b.has(CTL_FLAG_DISABLED))
        args.set(xt::sensitive, False);
    Widget frame = XmCreateFrame(b.client, const_cast<char*>("w_frame"), args.list(), args.count());
    wrap(b, frame, false);
    // Without a title the frame keeps the size it was given, and has no label.
    if (!titled)
        return;
    // The label is sized in pixels, while the rectangle in b.def is still in the definition's own
    // units. The copy takes the converted one and leaves the caller's definition unchanged.
    win_def pixels = b.def;
    pixels.rect = b.rect;
    pixels.units = 0;
    pixels.title = const_cast<char*>(b.title);
    zebxi_create_grpbox_label(&pixels, frame);
}

void zebxi_create_grpbox_label(const win_def* def, WidgetRef frame)
{
    const PlainTitle name(def->title != nullptr ? def->title : "", nullptr);
    if (name.get() == nullptr)
        return;
    const ScopedXmString title(name.get());
    xt::Args<3> args;
    args.set(xt::alignment, alignment_of(def->u.ctl.flags, XmALIGNMENT_BEGINNING))
        .set(xt::label_string, title.get());
    // Made without a size first, because the bottom margin depends on the font the label ends up
    // with.
    Widget label = XmCreateLabel(frame, const_cast<char*>("w_label"), args.list(), args.count());
    const int width = def->rect.right - def->rect.left - kFrameInset;
    const int height = def->rect.bottom - def->rect.top - kFrameInset;
    // The space below one line of text becomes bottom margin, which pushes the title to the top. A
    // 200 by 100 rectangle gives a label of 194 by 94, and with a font 16 high the margin is 78.
    const int margin = height - zebxi_max_font_height(label);
    xt::Args<4> size;
    // X does not accept a window of zero width or height, so tiny boxes still get 1 pixel.
    size.set(xt::width, std::max(width, 1))
        .set(xt::height, std::max(height, 1))
        .set(xt::margin_bottom, std::max(margin, 0))
        .set(xt::recompute_size, False);
    XtSetValues(label, size.list(), size.count());
    zebxi_create_special_cb(label, nullptr, nullptr);
}

void zebxi_config_grpbox(WINDOW ctl, int width, int height)
{
    const WindowRecord& w = *record(ctl);
    Widget label = w.part.control.title_label;
    Widget placeholder = w.part.control.placeholder;
    // A box without a title has no label to measure against, so nothing is resized.
    if (label == nullptr || placeholder == nullptr)
        return;
    // The placeholder fills what the title leaves: a height of 100 with a label 20 high gives 77,
    // and a width of 200 gives 194. Boxes too small for that end at 0.
    const int inner = height - kTitleGap - xt::get(label, xt::height);
    xt::Args<4> args;
    args.set(xt::height, std::max(inner, 0))
        .set(xt::width, std::max(width - kFrameInset, 0))
        .set(xt::recompute_size, False)
        .set(xt::mapped_when_managed, False);
    XtSetValues(placeholder, args.list(), args.count());
}

int zebxi_max_font_height(WidgetRef widget)
{
    XmFontList fonts = xt::get(widget, xt::font_list);
    XmFontContext context = nullptr;
    if (fonts == nullptr || XmFontListInitFontContext(&context, fonts) == False)
        return kDefaultFontHeight;
    int tallest = 0;
    for (XmFontListEntry entry = XmFontListNextEntry(context); entry != nullptr;
         entry = XmFontListNextEntry(context)) {
        XmFontType type = XmFONT_IS_FONT;
        XtPointer font = XmFontListEntryGetFont(entry, &type);
        // Font sets carry no single ascent and descent and are skipped. If the list holds nothing
        // else, tallest stays 0 and the default height is returned.
        if (type != XmFONT_IS_FONT || font == nullptr)
            continue;
        const auto* single = static_cast<const XFontStruct*>(font);
        tallest = std::max(tallest, single->ascent + single->descent);
    }
    // The context was allocated by XmFontListInitFontContext, so it is freed here once the walk is
    // over; the early return above has none to free.
    XmFontListFreeFontContext(context);
    return tallest > 0 ? tallest : kDefaultFontHeight;
}

}  // namespace zeb
