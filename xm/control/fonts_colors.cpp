// The colours and fonts of controls. A control shows Motif's own colours, learnt once per
// type, unless the application, the parent window or the control itself sets others; a
// later source overrides an earlier one. Fonts change without changing a control's size.
#include "xm/control/fonts_colors.h"

#include <cstring>

#include <Mrm/MrmPublic.h>
#include <Xm/ArrowB.h>
#include <Xm/DrawingA.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/List.h>
#include <Xm/MainW.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/ScrollBar.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "native/font/xfont.h"
#include "native/palette/color_pixel.h"
#include "native/screen/screen.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "xm/app/startup.h"
#include "xm/control/create.h"
#include "xm/resource/uid.h"
#include "zeb/attr.h"
#include "zeb/color.h"
#include "zeb/ctl.h"
#include "zeb/dwin.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/res.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;
namespace xt = zeb::xt;

// The components are single bits, so one long can hold a set of them, as the mask of
// zebx_ctl_update_widget_colors does, while a COLOR_PAIR names just one.
constexpr long kForeground = 0x2;
constexpr long kFace = 0x4;
constexpr long kBehind = 0x8;
constexpr long kHighlight = 0x10;
constexpr long kOutline = 0x20;
constexpr long kTrough = 0x40;
constexpr long kArmOrSelect = 0x80;

// The order in which the components are applied: the face comes before the trough, which
// takes the face's pixel first.
constexpr long kApplyOrder[] = {kForeground, kFace, kBehind, kHighlight, kTrough, kArmOrSelect};

// Ends a list of pairs. Searches and counts stop at component 0; the colour beside it is not
// looked at.
constexpr COLOR_PAIR kEnd{0, static_cast<COLOR>(-1)};
constexpr int kFontSourceOwn = 1;
constexpr int kLabelGrowth = 6;
constexpr int kLabelGap = 3;

inline constexpr xt::Resource<Pixel> highlight_color{"highlightColor"};
inline constexpr xt::Resource<Pixel> trough_color{"troughColor"};
inline constexpr xt::Resource<Pixel> select_color{"selectColor"};

// The colours stay null until the type has been read once. After that the row owns an array of
// exactly `pairs` entries, ending pair included.
struct NativeRow {
    int type;
    int pairs;  // with the ending pair
    COLOR_PAIR* colors;
};

struct NativeColors {
    NativeRow rows[13];
};

// The number of pairs must be one more than readings_of returns for the type: a push button has 5
// readings and so 6 pairs, a check box 4 and 5. The notebook's 5 cover the four pairs that
// establish_from writes itself. Adding a reading without raising the number here would write past
// the allocation.
void init_native(NativeColors& n)
{
    const NativeRow rows[] = {
        {WC_PUSHBUTTON, 6, nullptr}, {WC_RADIOBUTTON, 5, nullptr}, {WC_CHECKBOX, 5, nullptr},
        {WC_EDIT, 4, nullptr},       {WC_HSCROLL, 4, nullptr},     {WC_VSCROLL, 4, nullptr},
        {WC_TEXT, 3, nullptr},       {WC_LBOX, 6, nullptr},        {WC_LISTBUTTON, 6, nullptr},
        {WC_LISTEDIT, 6, nullptr},   {WC_GROUPBOX, 3, nullptr},    {WC_ICON, 3, nullptr},
        {WC_NOTEBOOK, 5, nullptr},
    };
    // Keeps the copy below within bounds: a type added to this table must also enlarge the array
    // in NativeColors.
    static_assert(sizeof rows / sizeof rows[0] == sizeof n.rows / sizeof n.rows[0]);
    std::memcpy(n.rows, rows, sizeof rows);
}

void term_native(NativeColors& n)
{
    // Clearing the pointer marks the row as not yet read, which is the state establish_from tests
    // for.
    for (NativeRow& row : n.rows) {
        zebv_mem_free(row.colors);
        row.colors = nullptr;
    }
}

constinit zeb::ModuleContext<NativeColors, init_native, term_native> native;

NativeRow* native_row(int type)
{
    for (NativeRow& row : native->rows) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

// X gives 16 bits to a channel and COLOR 8, so the high byte is kept. Red 0xFFFF, green 0x8080 and
// blue 0 become 0xFF8000.
COLOR to_color(const XColor& c)
{
    return (static_cast<COLOR>(c.red >> 8) << 16) | (static_cast<COLOR>(c.green >> 8) << 8) |
           static_cast<COLOR>(c.blue >> 8);
}

// Motif puts a scrolled list inside a scrolled window of its own, so the list's parent is that
// window. It is null while the control has no popup list, and callers test for that.
Widget popup_window(const WindowRecord& w)
{
    return w.part.control.popup_list != nullptr ? XtParent(w.part.control.popup_list) : nullptr;
}

Widget popup_vbar(const WindowRecord& w)
{
    Widget window = popup_window(w);
    return window != nullptr ? xt::get(window, xt::vertical_scroll_bar) : nullptr;
}

bool is_combo(int type)
{
    return type == WC_LISTBUTTON || type == WC_LISTEDIT;
}

// Where each native component of a type is read.
struct Reading {
    long component;
    Widget widget;
    xt::Resource<Pixel> resource;
};

// Fills the front of the array and returns how many entries it filled; 0 means the type has no
// widgets to read. A widget may be null in an entry, as with a combo whose popup list is missing,
// and establish_from copes with that.
int readings_of(const WindowRecord& w, int type, Reading (&out)[5])
{
    Widget main = w.main_widget;
    Widget parent = main != nullptr ? XtParent(main) : nullptr;
    switch (type) {
        case WC_PUSHBUTTON:
            out[0] = {kForeground, main, xt::foreground};
            out[1] = {kFace, main, xt::background};
            // A push button's surroundings are its parent's background, since its own background
            // is the face. Types without a separate face, such as the check box, use their own
            // background for this component.
            out[2] = {kBehind, parent, xt::background};
            out[3] = {kHighlight, main, highlight_color};
            out[4] = {kArmOrSelect, main, xt::arm_color};
            return 5;
        case WC_RADIOBUTTON:
        case WC_CHECKBOX:
            out[0] = {kForeground, main, xt::foreground};
            out[1] = {kBehind, main, xt::background};
            out[2] = {kHighlight, main, highlight_color};
            out[3] = {kArmOrSelect, main, select_color};
            return 4;
        case WC_EDIT:
            out[0] = {kForeground, main, xt::foreground};
            out[1] = {kFace, main, xt::background};
            out[2] = {kHighlight, main, highlight_color};
            return 3;
        case WC_HSCROLL:
        case WC_VSCROLL:
            out[0] = {kFace, main, xt::background};
            out[1] = {kHighlight, main, highlight_color};
            out[2] = {kTrough, main, trough_color};
            return 3;
        case WC_TEXT:
        case WC_GROUPBOX:
        case WC_ICON:
            out[0] = {kForeground, main, xt::foreground};
            out[1] = {kBehind, main, xt::background};
            return 2;
        case WC_LBOX:
            out[0] = {kForeground, main, xt::foreground};
            out[1] = {kFace, main, xt::background};
            out[2] = {kBehind, parent, xt::background};
            out[3] = {kHighlight, main, highlight_color};
            out[4] = {kTrough, w.part.control.list_vscroll, trough_color};
            return 5;
        case WC_LISTBUTTON:
        case WC_LISTEDIT:
            out[0] = {kForeground, w.part.control.text_field, xt::foreground};
            out[1] = {kFace, w.part.control.text_field, xt::background};
            out[2] = {kBehind, main, xt::background};
            out[3] = {kHighlight, w.part.control.text_field, highlight_color};
            out[4] = {kTrough, popup_vbar(w), trough_color};
            return 5;
        default:
            return 0;
    }
}

void establish_from(const WindowRecord& w)
{
    const int type = zeb::effective_type(w);
    NativeRow* row = native_row(type);
    // The first control of a type settles the colours for the whole type; later calls leave the
    // row alone. It therefore has to be read before other colours are put on its widgets, or those
    // would be recorded as Motif's.
    if (row == nullptr || row->colors != nullptr)
        return;
    auto* pairs = static_cast<COLOR_PAIR*>(
        zebv_mem_alloc(static_cast<unsigned long>(row->pairs) * sizeof(COLOR_PAIR)));
    if (pairs == nullptr)
        return;  // the next use tries again
    int n = 0;
    if (type == WC_NOTEBOOK) {
        const COLOR back = static_cast<COLOR>(zebk_vobj_get_attr(nullptr, ATTR_BACK_COLOR));
        pairs[n++] = {kForeground, 0};
        pairs[n++] = {kFace, 0xEFEFEF};
        pairs[n++] = {kOutline, 0};
        pairs[n++] = {kBehind, back};
    } else {
        // The entries start out zeroed, and so does the XColor of each reading. A reading without
        // a widget is thus recorded as colour 0, black, and keeps its place in the list.
        Reading readings[5]{};
        const int count = readings_of(w, type, readings);
        for (int i = 0; i < count; ++i) {
            XColor color{};
            if (readings[i].widget != nullptr) {
                color.pixel = xt::get(readings[i].widget, readings[i].resource);
                // The pixel is looked up in the default colormap of the widget's own screen, which
                // need not be the display's default screen.
                Screen* screen = XtScreen(readings[i].widget);
                XQueryColor(DisplayOfScreen(screen), DefaultColormapOfScreen(screen), &color);
            }
            pairs[n++] = {readings[i].component, to_color(color)};
        }
    }
    // At least one place is left for the ending pair. An edit field fills 3 of its 4 pairs, so the
    // fourth becomes kEnd, and searches rely on finding it.
    while (n < row->pairs)
        pairs[n++] = kEnd;
    // The row gets the array when it is complete, so no reader meets a list without its end.
    row->colors = pairs;
}

// Sample widgets shaped like the controls of a type, in a shell of their own, tell what
// Motif and the application's X resources give that type.
void establish_from_samples(int type)
{
    Display* display = zeb_display;
    if (display == nullptr)
        return;
    if (type == WC_NOTEBOOK) {
        // The toolkit draws notebooks itself: their colours need no sample widget.
        WindowRecord sample{};
        sample.type = type;
        establish_from(sample);
        return;
    }
    // The shell is never realized. Widgets resolve their colour resources when they are created,
    // so the values can be read without a window appearing on the screen.
    Widget shell =
        XtVaAppCreateShell(nullptr, "zeb", applicationShellWidgetClass, display, nullptr);
    Widget main_window = XmCreateMainWindow(shell, const_cast<char*>("mw"), nullptr, 0);
    Widget client = XmCreateDrawingArea(main_window, const_cast<char*>("client"), nullptr, 0);
    WindowRecord sample{};
    sample.type = type;
    Widget popup = nullptr;
    // Widget names take part in the matching of X resources, so renaming a sample can change the
    // colours it is given. The form around the widget gives it a parent, whose background
    // readings_of reads for a push button.
    const auto form_with = [&](WidgetClass cls, const char* name) {
        Widget form = XmCreateForm(client, const_cast<char*>("w_form"), nullptr, 0);
        return XtCreateWidget(name, cls, form, nullptr, 0);
    };
    switch (type) {
        case WC_PUSHBUTTON:
            sample.main_widget = form_with(xmPushButtonWidgetClass, "tmp");
            break;
        case WC_RADIOBUTTON:
        case WC_CHECKBOX:
            sample.main_widget = form_with(xmToggleButtonWidgetClass, "tmp");
            break;
        case WC_HSCROLL:
        case WC_VSCROLL:
            sample.main_widget =
                XmCreateScrollBar(client, const_cast<char*>("scrollbar"), nullptr, 0);
            break;
        case WC_EDIT:
            sample.main_widget = XmCreateText(client, const_cast<char*>("text_edit"), nullptr, 0);
            break;
        case WC_TEXT:
        case WC_ICON:
            sample.main_widget = form_with(xmLabelWidgetClass, "label");
            break;
        case WC_GROUPBOX:
            sample.main_widget = XmCreateFrame(client, const_cast<char*>("w_frame"), nullptr, 0);
            XmCreateLabel(sample.main_widget, const_cast<char*>("label"), nullptr, 0);
            break;
        case WC_LBOX: {
            Widget form = XmCreateForm(client, const_cast<char*>("Form"), nullptr, 0);
            xt::Args<3> args;
            args.set(xt::scrolling_policy, XmAPPLICATION_DEFINED)
                .set(xt::scroll_bar_display_policy, XmSTATIC)
                .set(xt::list_size_policy, XmCONSTANT);
            // The call returns the list, not the scrolled window around it. The scroll bar must
            // therefore be asked of the parent, as is done next.
            sample.main_widget =
                XmCreateScrolledList(form, const_cast<char*>("sw"), args.list(), args.count());
            sample.part.control.list_vscroll =
                xt::get(XtParent(sample.main_widget), xt::vertical_scroll_bar);
            break;
        }
        case WC_LISTBUTTON:
        case WC_LISTEDIT: {
            sample.main_widget = XmCreateRowColumn(client, const_cast<char*>("rc"), nullptr, 0);
            sample.part.control.text_field =
                XmCreateText(sample.main_widget, const_cast<char*>("w_ectl"), nullptr, 0);
            XmCreateArrowButton(sample.main_widget, const_cast<char*>("w_arrbtn"), nullptr, 0);
            xt::Args<1> shell_args;
            shell_args.set(xt::border_width, 0);
            // The nesting is shell, frame, form, scrolled window, list. ColorPass relies on the
            // same nesting when it climbs from a combo's popup list to colour what lies behind it.
            popup = XtCreatePopupShell("popup", transientShellWidgetClass, shell, shell_args.list(),
                                       shell_args.count());
            Widget frame = XmCreateFrame(popup, const_cast<char*>("frame"), nullptr, 0);
            Widget form = XmCreateForm(frame, const_cast<char*>("form"), nullptr, 0);
            xt::Args<2> args;
            args.set(xt::list_size_policy, XmCONSTANT).set(xt::scroll_bar_display_policy, XmSTATIC);
            sample.part.control.popup_list =
                XmCreateScrolledList(form, const_cast<char*>("list"), args.list(), args.count());
            break;
        }
        default:
            break;
    }
    if (sample.main_widget != nullptr)
        establish_from(sample);
    if (popup != nullptr)
        XtDestroyWidget(popup);
    // The colours have been copied into the row by now, so nothing refers to the sample widgets
    // any more.
    XtDestroyWidget(shell);
}

// The count includes the ending pair, so the copy is a complete list by itself. The new array
// belongs to the caller; null means that memory ran out.
COLOR_PAIR* copy_pairs(const COLOR_PAIR* pairs, long end_component_is_zero_count)
{
    const auto bytes = static_cast<unsigned long>(end_component_is_zero_count) * sizeof(COLOR_PAIR);
    auto* copy = static_cast<COLOR_PAIR*>(zebv_mem_alloc(bytes));
    if (copy != nullptr)
        std::memcpy(copy, pairs, bytes);
    return copy;
}

// Accepts a null list as an empty one, so effective_color can try sources that may not exist. With
// duplicates the first pair wins. When nothing is found, the output is left as it was.
bool find_in(const COLOR_PAIR* pairs, long component, COLOR& out)
{
    for (const COLOR_PAIR* p = pairs; p != nullptr && p->component != 0; ++p) {
        if (p->component == component) {
            out = p->color;
            return true;
        }
    }
    return false;
}

// The colour of a component: the control's own, else its window's, else the application's,
// else Motif's.
bool effective_color(const WindowRecord& w, long component, COLOR& out)
{
    if (find_in(w.colors.pairs, component, out))
        return true;
    const WindowRecord* parent = zeb::record(w.head.parent);
    if (parent != nullptr && find_in(parent->colors.pairs, component, out))
        return true;
    const auto* application =
        reinterpret_cast<const COLOR_PAIR*>(zebk_vobj_get_attr(nullptr, ATTR_CTL_COLORS));
    if (find_in(application, component, out))
        return true;
    // The row's colours are still null if no control or sample of this type has been read. The
    // component then has no colour, and the caller leaves the widget as it is.
    const NativeRow* row = native_row(zeb::effective_type(w));
    return row != nullptr && find_in(row->colors, component, out);
}

struct Shadows {
    Pixel top;
    Pixel bottom;
};

void set_pixel(Widget widget, xt::Resource<Pixel> resource, Pixel pixel)
{
    if (widget != nullptr)
        xt::set(widget, resource, pixel);
}

// The background goes together with the shadow colours worked out from it, in one call, so the
// widget handles them as a single change and its relief fits the new face.
void set_face(Widget widget, Pixel background, const Shadows& shadows)
{
    if (widget == nullptr)
        return;
    xt::Args<3> args;
    args.set(xt::background, background)
        .set(xt::top_shadow_color, shadows.top)
        .set(xt::bottom_shadow_color, shadows.bottom);
    XtSetValues(widget, args.list(), args.count());
}

void repaint(Widget widget)
{
    // A zero width and height stretch the cleared area to the window's edges, and True asks for an
    // Expose event, which makes the widget draw itself. An unrealized widget has no window to
    // clear.
    if (widget != nullptr && XtIsRealized(widget))
        XClearArea(XtDisplay(widget), XtWindow(widget), 0, 0, 0, 0, True);
}

// The trough is set twice, so that Motif repaints it even when the pixel stays.
void set_trough(Widget bar, Pixel first, Pixel pixel)
{
    if (bar == nullptr)
        return;
    xt::set(bar, trough_color, first);
    xt::set(bar, trough_color, pixel);
}

// Applies the colours of a pass, gathering what goes to the control's own widget.
class ColorPass {
public:
    explicit ColorPass(WindowRecord& w) : w_(w), type_(zeb::effective_type(w)) {}

    void apply(long component, COLOR color);
    // Must be called after the last apply: until then the settings gathered for the main widget
    // have not reached it. The other widgets of the control are changed at once by apply.
    void finish()
    {
        if (w_.main_widget != nullptr && own_.count() > 0)
            XtSetValues(w_.main_widget, own_.list(), own_.count());
    }

private:
    Pixel pixel(COLOR color) const { return zeb::zebxi_color_to_pixel(w_.head.parent, color); }
    Shadows shadows(COLOR color) const
    {
        Shadows s{};
        zeb::zebxi_color_compute_shadow_pixels(w_.head.parent, color, pixel(color), &s.top,
                                               &s.bottom);
        return s;
    }

    WindowRecord& w_;
    int type_;
    // Eight places are enough for one pass over the components. A check box needs the most, seven:
    // one foreground, three for the face, and one each for the background behind, the highlight
    // and the select colour.
    xt::Args<8> own_;
    bool face_done_ = false;
    // The pixel that set_trough writes first. The face has to be applied before the trough for
    // this to be the new face colour; without a face in the pass the trough starts from 1.
    Pixel face_ = 1;
};

// Sends one component to the widgets that show it for this type. Parts other than the main widget
// may be missing, so the helpers skip null widgets. The main widget's own settings are queued for
// finish.
void ColorPass::apply(long component, COLOR color)
{
    const Pixel p = pixel(color);
    Widget main = w_.main_widget;
    const bool combo = is_combo(type_);
    Widget field = w_.part.control.text_field;
    Widget arrow = w_.part.control.arrow_button;
    Widget list = w_.part.control.popup_list;
    switch (component) {
        case kForeground:
            if (combo) {
                for (Widget widget : {field, arrow, list})
                    set_pixel(widget, xt::foreground, p);
            } else if (type_ == WC_GROUPBOX) {
                set_pixel(w_.part.control.title_label, xt::foreground, p);
            } else {
                own_.set(xt::foreground, p);
            }
            break;
        case kFace: {
            const Shadows s = shadows(color);
            face_done_ = true;
            face_ = p;
            if (combo) {
                for (Widget widget : {popup_vbar(w_), field, arrow, list})
                    set_face(widget, p, s);
                break;
            }
            // These settings are queued before those of kBehind. Types that show kBehind in their
            // own background, such as a label, therefore queue that background after the face's.
            own_.set(xt::background, p)
                .set(xt::top_shadow_color, s.top)
                .set(xt::bottom_shadow_color, s.bottom);
            if (type_ == WC_LBOX) {
                set_face(w_.part.control.list_vscroll, p, s);
                set_face(w_.part.control.list_hscroll, p, s);
            }
            break;
        }
        case kBehind: {
            const Shadows s = shadows(color);
            if (type_ == WC_LBOX) {
                set_face(main != nullptr ? XtParent(main) : nullptr, p, s);
            } else if (type_ == WC_PUSHBUTTON) {
                set_face(main != nullptr ? XtParent(main) : nullptr, p, s);
                // The redraw comes with a later Expose event, handled by the event loop, so the
                // button is drawn with the settings that finish sends after this point.
                repaint(main);
            } else if (combo) {
                // Climbs from the scrolled window to the form and the frame around it. A missing
                // popup list makes all three null, and set_face passes over them.
                Widget window = popup_window(w_);
                Widget form = window != nullptr ? XtParent(window) : nullptr;
                Widget frame = form != nullptr ? XtParent(form) : nullptr;
                for (Widget widget : {window, form, frame})
                    set_face(widget, p, s);
                repaint(field);
            } else if (type_ == WC_GROUPBOX) {
                // A group box without a title keeps its frame's background too: both the label and
                // the frame are coloured inside this test.
                if (w_.part.control.title_label != nullptr) {
                    set_face(w_.part.control.title_label, p, s);
                    own_.set(xt::background, p);
                }
            } else {
                own_.set(xt::background, p);
                Widget parent = main != nullptr ? XtParent(main) : nullptr;
                // Labels and toggles sit in a form that can show around them, so the form takes
                // the same background. A parent of another class is left alone, as it may hold
                // other controls.
                if (parent != nullptr && XmIsForm(parent))
                    set_pixel(parent, xt::background, p);
                repaint(main);
            }
            break;
        }
        case kHighlight:
            if (combo) {
                for (Widget widget : {field, arrow, list})
                    set_pixel(widget, highlight_color, p);
            } else {
                own_.set(highlight_color, p);
            }
            break;
        case kTrough: {
            // With a face of 0xC0C0C0 in the same pass, the trough is set to that face's pixel and
            // then to its own; without one it is set to pixel 1 first.
            const Pixel first = face_done_ ? face_ : 1;
            if (type_ == WC_LBOX) {
                set_trough(w_.part.control.list_vscroll, first, p);
                set_trough(w_.part.control.list_hscroll, first, p);
            } else if (combo) {
                set_trough(popup_vbar(w_), first, p);
            } else if (type_ == WC_HSCROLL || type_ == WC_VSCROLL) {
                set_trough(main, first, p);
            }
            break;
        }
        case kArmOrSelect:
            own_.set(type_ == WC_PUSHBUTTON ? xt::arm_color : select_color, p);
            break;
        default:
            break;
    }
}

// An icon is drawn in the label's colours: it is fetched again in the new ones.
void refetch_icon(WindowRecord& w)
{
    Widget label = w.main_widget;
    if (label == nullptr || w.part.control.icon_id == 0 || zeb_hier == nullptr)
        return;
    const char* name = zeb::zebxi_res_rid_str(w.part.control.icon_id, zeb::kIconName);
    Pixmap icon = 0;
    const int fetched =
        MrmFetchIconLiteral(zeb_hier, const_cast<String>(name), XtScreen(label), XtDisplay(label),
                            xt::get(label, xt::foreground), xt::get(label, xt::background), &icon);
    ZEB_REQUIRE(fetched == MrmSUCCESS, 0x0034C801);
    const Pixmap old = xt::get(label, xt::label_pixmap);
    // The label is given the new pixmap before the old one is released, so it does not refer to a
    // freed pixmap.
    xt::set(label, xt::label_pixmap, icon);
    // XmDestroyPixmap returns False for a pixmap that is not in Motif's cache; such a pixmap is
    // freed through Xlib instead. XmUNSPECIFIED_PIXMAP is a marker and not a pixmap, so it must
    // not be freed.
    if (old != 0 && old != XmUNSPECIFIED_PIXMAP && XmDestroyPixmap(XtScreen(label), old) == False)
        XFreePixmap(XtDisplay(label), old);
}

// The record is read only after the handle has proved valid, thanks to the order of the two tests.
// The id tells the reports of the different entry points apart.
WindowRecord* valid_control(WINDOW ctl, MSG_ID id)
{
    ZEB_REQUIRE(
        zeb::zebxi_any_is_valid(ctl) != FALSE && zeb::kind_proper(*zeb::record(ctl)) == WK_CONTROL,
        id, nullptr);
    return zeb::record(ctl);
}

// Returns a list that the caller must free, or null when the font has no native name, there is no
// display or the server cannot load it.
XmFontList font_list_of(FONT font)
{
    const zeb_native_font* native_font = zeb::native_font(font);
    if (native_font == nullptr || native_font->name[0] == '\0' || zeb_display == nullptr)
        return nullptr;
    XmFontListEntry entry = XmFontListEntryLoad(zeb_display, const_cast<char*>(native_font->name),
                                                XmFONT_IS_FONT, const_cast<char*>("tag1"));
    if (entry == nullptr)
        return nullptr;
    // The list takes its own copy of the entry, so the entry is freed here while the list lives
    // on.
    XmFontList list = XmFontListAppendEntry(nullptr, entry);
    XmFontListEntryFree(&entry);
    return list;
}

struct Size {
    Dimension width;
    Dimension height;
};

Size size_of(Widget widget)
{
    return {xt::get(widget, xt::width), xt::get(widget, xt::height)};
}

void set_size(Widget widget, Size size)
{
    xt::Args<2> args;
    args.set(xt::width, size.width).set(xt::height, size.height);
    XtSetValues(widget, args.list(), args.count());
}

// Motif lays the rows out again when the font list changes; the items and the selection
// stay as they are.
void apply_font_list(WindowRecord& w, XmFontList fonts)
{
    Widget main = w.main_widget;
    if (main == nullptr)
        return;
    switch (zeb::effective_type(w)) {
        case WC_EDIT: {
            // A Motif text widget may resize itself to suit a new font, so its size is noted first
            // and put back afterwards.
            const Size size = size_of(main);
            xt::set(main, xt::font_list, fonts);
            set_size(main, size);
            break;
        }
        case WC_LBOX: {
            Widget window = XtParent(main);
            // The height is restored twice: once so that the list is configured inside a window of
            // the old height, and again because configuring it may change that height.
            const Dimension height = xt::get(window, xt::height);
            xt::set(main, xt::font_list, fonts);
            xt::set(window, xt::height, height);
            zeb::zebxi_config_xmlist(main, w.part.control.created_height,
                                     w.part.control.created_width);
            xt::set(window, xt::height, height);
            break;
        }
        case WC_GROUPBOX: {
            Widget label = w.part.control.title_label;
            Widget placeholder = w.part.control.placeholder;
            if (label == nullptr || placeholder == nullptr)
                break;
            const Size room = size_of(placeholder);
            // The label is measured before it gets the new font, so the total passed on is based
            // on the old layout. With a placeholder of 100 by 50 and a label 20 high, the box is
            // configured as 106 by 73.
            const Dimension label_height = xt::get(label, xt::height);
            xt::set(label, xt::font_list, fonts);
            zeb::zebxi_config_grpbox(zeb::handle(&w), room.width + kLabelGrowth,
                                     room.height + label_height + kLabelGap);
            break;
        }
        case WC_LISTBUTTON:
        case WC_LISTEDIT: {
            Widget field = w.part.control.text_field;
            Widget list = w.part.control.popup_list;
            if (field == nullptr)
                break;
            // The field's size is put back after the list's font has changed too. The popup list
            // is then configured from the size recorded at creation, not from its present size.
            const Size size = size_of(field);
            xt::set(field, xt::font_list, fonts);
            if (list != nullptr)
                xt::set(list, xt::font_list, fonts);
            set_size(field, size);
            if (list != nullptr)
                zeb::zebxi_config_xmlist(list, w.part.control.created_height,
                                         w.part.control.created_width);
            break;
        }
        case WC_HSCROLL:
        case WC_VSCROLL:
        case WC_ICON:
            break;  // nothing to write in
        default:
            xt::set(main, xt::font_list, fonts);
            break;
    }
}

}  // namespace

namespace zeb {

unsigned long zebxi_color_to_pixel(WINDOW win, COLOR color)
{
    PALETTE palette = nullptr;
    zebk_vobj_get_palet(win, &palette);
    // The screen is selected before the conversion, so that the pixel is worked out for the screen
    // the window is on.
    zebxi_set_screen_from_window(win);
    return zebki_palet_color_to_pixel(palette, color);
}

// Uses the default colormap of the display's default screen, so the pixel must come from there;
// the same number can stand for another colour in a different colormap.
COLOR zebxi_pixel_to_color(unsigned long pixel)
{
    XColor color{};
    color.pixel = pixel;
    Screen* screen = DefaultScreenOfDisplay(zeb_display);
    XQueryColor(zeb_display, DefaultColormapOfScreen(screen), &color);
    return to_color(color);
}

void zebxi_color_compute_shadow_pixels(WINDOW win, COLOR color, unsigned long background,
                                       unsigned long* top, unsigned long* bottom)
{
    XColor back{};
    back.pixel = background;
    // Multiplying by 0x101 spreads 8 bits over 16, so that 0xFF becomes 0xFFFF and 0x80 becomes
    // 0x8080. to_color takes the high byte and gets the same value back.
    back.red = static_cast<unsigned short>(((color >> 16) & 0xFF) * 0x101);
    back.green = static_cast<unsigned short>(((color >> 8) & 0xFF) * 0x101);
    back.blue = static_cast<unsigned short>((color & 0xFF) * 0x101);
    XColor foreground{};
    XColor select{};
    XColor top_color{};
    XColor bottom_color{};
    // Motif's calculation works out colour values but allocates no pixels, so the two shadows go
    // through the window's palette to become pixels. The foreground and select colours it also
    // returns are not used here.
    XmGetColorCalculation()(&back, &foreground, &select, &top_color, &bottom_color);
    *top = zebxi_color_to_pixel(win, to_color(top_color));
    *bottom = zebxi_color_to_pixel(win, to_color(bottom_color));
}

// Reads the type's colours from a live control, whereas zebk_ctl_get_native_colors builds samples
// when the type has not been read yet. Both fill the same row, so whichever comes first decides.
void zebxi_ctl_establish_native_colors(WINDOW ctl)
{
    if (zebxi_any_is_valid(ctl) != FALSE)
        establish_from(*record(ctl));
}

void zebx_ctl_update_widget_colors(WINDOW ctl, long mask)
{
    WindowRecord* w = valid_control(ctl, 0x0034C806);
    if (w == nullptr)
        return;
    // A new face brings the trough along, because Motif may change the trough when the background
    // changes: a mask of 0x4 becomes 0x44. What the control's type does not allow is then dropped.
    long components = mask;
    if ((mask & kFace) != 0)
        components |= kTrough;
    components &= w->colors.allowed;
    if (components == 0)
        return;
    ColorPass pass(*w);
    for (long component : kApplyOrder) {
        COLOR color = 0;
        // The colour is looked up afresh from all the sources. A component just removed from the
        // control therefore falls back to the window's, the application's or Motif's colour
        // instead of keeping the old one.
        if ((components & component) != 0 && effective_color(*w, component, color))
            pass.apply(component, color);
    }
    pass.finish();
    if (w->type == WC_ICON)
        refetch_icon(*w);
}

void zebx_ctl_set_font(WINDOW ctl, FONT font)
{
    WindowRecord* w = valid_control(ctl, 0x0034C80B);
    if (w == nullptr)
        return;
    // A null font means going back to the font list stored for the control. It is copied because
    // the list is freed after use, whichever way it was obtained, and the stored one must survive.
    XmFontList fonts = nullptr;
    if (font != nullptr)
        fonts = font_list_of(font);
    else if (w->part.control.font_list != nullptr)
        fonts = XmFontListCopy(static_cast<XmFontList>(w->part.control.font_list));
    if (fonts != nullptr) {
        apply_font_list(*w, fonts);
        XmFontListFree(fonts);
    }
    // The font is recorded even when no font list could be made and the widgets stayed as they
    // were. The record keeps a copy of its own, so the caller may destroy the font passed in.
    if (font != nullptr) {
        if (w->control_font == nullptr)
            w->control_font = zebv_font_create();
        if (w->control_font != nullptr)
            zebv_font_copy(w->control_font, font, FONT_COPY_ALL);
    } else {
        zebv_font_destroy(w->control_font);
        w->control_font = nullptr;
    }
    // The toolkit draws notebooks itself, so no widget redraws them in the new font; the whole
    // window is invalidated instead.
    if (w->type == WC_NOTEBOOK)
        zebk_dwin_invalidate_rect(ctl, nullptr);
}

}  // namespace zeb

extern "C" {

ZEB_API COLOR_PAIR* zebk_ctl_get_native_colors(int type)
{
    NativeRow* row = native_row(type);
    if (row == nullptr)
        return nullptr;
    // Samples are built just the first time a type is asked for. If the row is still empty
    // afterwards, for example without a display, the result is null and the next call tries again.
    if (row->colors == nullptr)
        establish_from_samples(type);
    if (row->colors == nullptr)
        return nullptr;
    return copy_pairs(row->colors, row->pairs);
}

ZEB_API COLOR_PAIR* zebk_ctl_get_colors(WINDOW ctl)
{
    const WindowRecord* w = valid_control(ctl, 0x0034C810);
    if (w == nullptr || w->colors.pairs == nullptr || w->colors.pairs[0].component == 0)
        return nullptr;
    // Counts the ending pair as well. For a foreground, a face and the end the loop stops at 3,
    // and copy_pairs then copies a list that can be searched on its own.
    long count = 1;
    while (w->colors.pairs[count - 1].component != 0)
        ++count;
    return copy_pairs(w->colors.pairs, count);
}

ZEB_API void zebk_ctl_set_colors(WINDOW ctl, const COLOR_PAIR* pairs, BOOLEAN remove)
{
    WindowRecord* w = valid_control(ctl, 0x0034C815);
    if (w == nullptr)
        return;
    // The returned mask holds the components that changed, so a call that alters nothing leaves
    // the widgets alone.
    const long changed = zebv_color_modify_set(&w->colors, pairs, remove);
    if (changed != 0)
        zeb::zebx_ctl_update_widget_colors(ctl, changed);
}

ZEB_API FONT zebk_ctl_get_font(WINDOW ctl)
{
    const WindowRecord* w = valid_control(ctl, 0x0034C81A);
    // This is the record's own font and not a copy: the caller must not destroy it, and it stops
    // being valid when the control's font is reset. Null also stands for a control without a font
    // of its own.
    return w != nullptr ? w->control_font : nullptr;
}

ZEB_API void zebk_ctl_set_font(WINDOW ctl, FONT font)
{
    WindowRecord* w = valid_control(ctl, 0x0034C81F);
    if (w == nullptr)
        return;
    // Keeps track of what this call has created, apart from the font to use, which may belong to
    // the parent window. Only the former may be destroyed at the end.
    FONT made = nullptr;
    if (font != nullptr) {
        made = zebv_font_create();
        if (made != nullptr) {
            zebv_font_copy(made, font, FONT_COPY_ALL);
            zebv_font_map(made, ctl);
        }
        font = made;
    } else {
        // Without a font from the caller, the parent window's is used, then the application's font
        // resource. If neither exists, font stays null and zebx_ctl_set_font returns to the stored
        // font list.
        const WindowRecord* parent = zeb::record(w->head.parent);
        font = parent != nullptr ? parent->control_font : nullptr;
        if (font == nullptr) {
            const long id = zebk_vobj_get_attr(nullptr, ATTR_CTL_FONT_RID);
            if (id != 0) {
                made = zebv_res_get_font(static_cast<int>(id));
                zebv_font_map(made, w->head.parent);
                font = made;
            }
        }
    }
    zeb::zebx_ctl_set_font(ctl, font);
    w->control_font_source = kFontSourceOwn;
    // The temporary font can go now, since zebx_ctl_set_font has copied it. A font borrowed from
    // the parent is not touched, because made is null in that case.
    zebv_font_destroy(made);
}

}  // extern "C"
