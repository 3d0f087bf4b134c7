// Escapes: the widgets inside composite controls, the focus widget, pictures as X images,
// control backgrounds and the printer's page.
#include <cstdarg>
#include <initializer_list>

#include <X11/IntrinsicP.h>
#include <X11/Xlib.h>

#include "core/error/report.h"
#include "core/window/record.h"
#include "native/palette/color_pixel.h"
#include "native/pixmap/picture.h"
#include "native/pixmap/pixmap.h"
#include "native/screen/screen.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "print/driver.h"
#include "xm/app/startup.h"
#include "zeb/attr.h"
#include "zeb/palette.h"
#include "zeb/pixmap.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;
namespace xt = zeb::xt;

constexpr MSG_ID kInvalidEscapeCode = 0x0122000A;

// The handle is checked before its record is read, so a stale or null handle gives nullptr instead
// of a bad dereference. A valid object of another kind gives nullptr too.
WindowRecord* control_of(WINDOW ctl)
{
    if (zeb::zebxi_any_is_valid(ctl) == FALSE)
        return nullptr;
    WindowRecord& w = *zeb::record(ctl);
    return zeb::kind_proper(w) == WK_CONTROL ? &w : nullptr;
}

// Text edits are turned away before the types are compared: they pass control_of, but their type
// number is not to be read as a control type. set_back_color makes the same test before its
// switch.
WindowRecord* control_of_type(WINDOW ctl, std::initializer_list<int> types)
{
    WindowRecord* w = control_of(ctl);
    if (w == nullptr || (w->head.kind & WK_TEXTEDIT) != 0)
        return nullptr;
    for (const int type : types) {
        if (w->type == type)
            return w;
    }
    return nullptr;
}

// Lets a caller pass a null pointer for a result it does not want. The widget queries return FALSE
// before they reach this, so on failure the caller's variables keep their old values.
template <typename T>
void store(T* out, T value)
{
    if (out != nullptr)
        *out = value;
}

// The nearest palette wins, from the control upwards. The kind is tested after the palette, so the
// first window that is not a control still has its say, but its own parents are not asked. A
// control without a palette in a window without one gets the default, even if that window's parent
// has a palette.
PALETTE palette_for(const WindowRecord& w)
{
    for (const WindowRecord* v = &w; v != nullptr; v = zeb::record(v->head.parent)) {
        const auto* side = static_cast<const zeb::SideBlock*>(v->side_block);
        if (side != nullptr && side->palette != nullptr)
            return side->palette;
        if (zeb::kind_proper(*v) != WK_CONTROL)
            break;
    }
    return zebv_palet_default();
}

void set_background(Widget widget, Pixel pixel)
{
    if (widget != nullptr)
        xt::set(widget, xt::background, pixel);
}

// A list's scrolled window and its scroll bars take the list's background.
void set_list_surroundings(Widget list, Pixel pixel)
{
    Widget window = list != nullptr ? XtParent(list) : nullptr;
    // The composite test must come before the cast below, which reads the composite part of the
    // widget record directly. The list is itself among the children, so it is given the pixel here
    // as well.
    if (window == nullptr || !XtIsComposite(window))
        return;
    set_background(window, pixel);
    const auto& composite = reinterpret_cast<CompositeWidget>(window)->composite;
    for (Cardinal i = 0; i < composite.num_children; ++i)
        set_background(composite.children[i], pixel);
}

BOOLEAN set_back_color(WINDOW ctl, COLOR color)
{
    WindowRecord* w = control_of(ctl);
    if (w == nullptr)
        return FALSE;
    // The control's screen is selected before the colour is turned into a pixel, since a pixel
    // value has meaning only for a particular screen and colormap.
    zeb::zebxi_set_screen_from_window(ctl);
    const Pixel pixel = zeb::zebki_palet_color_to_pixel(palette_for(*w), color);
    set_background(w->client_widget, pixel);
    // A text edit is finished once its client widget is coloured; the types below, with their
    // extra widgets, do not apply to it.
    if ((w->head.kind & WK_TEXTEDIT) != 0)
        return TRUE;
    switch (w->type) {
        case WC_LBOX:
            set_list_surroundings(w->main_widget, pixel);
            break;
        case WC_LISTBUTTON:
        case WC_LISTEDIT:
            set_background(w->part.control.text_field, pixel);
            set_background(w->part.control.arrow_button, pixel);
            set_background(w->part.control.popup_shell, pixel);
            set_list_surroundings(w->part.control.popup_list, pixel);
            break;
        case WC_GROUPBOX:
            set_background(w->part.control.title_label, pixel);
            break;
        default:
            break;
    }
    return TRUE;
}

BOOLEAN listbutton_widgets(WINDOW ctl, Widget* field, Widget* list, Widget* arrow, Widget* client)
{
    const WindowRecord* w = control_of_type(ctl, {WC_LISTBUTTON, WC_LISTEDIT});
    if (w == nullptr)
        return FALSE;
    store(field, w->part.control.text_field);
    store(list, w->part.control.popup_list);
    store(arrow, w->part.control.arrow_button);
    store(client, w->client_widget);
    return TRUE;
}

BOOLEAN groupbox_widgets(WINDOW ctl, Widget* label, Widget* frame)
{
    const WindowRecord* w = control_of_type(ctl, {WC_GROUPBOX});
    if (w == nullptr)
        return FALSE;
    store(label, w->part.control.title_label);
    store(frame, w->client_widget);
    return TRUE;
}

BOOLEAN lower_groupbox(WINDOW ctl)
{
    const WindowRecord* w = control_of_type(ctl, {WC_GROUPBOX});
    if (w == nullptr)
        return FALSE;
    // The frame ends up managed even if it was not on entry. Lowering changes the stacking order
    // of X windows, so it is skipped while the widget is unrealized and has no window.
    Widget frame = w->client_widget;
    XtUnmanageChild(frame);
    if (XtIsRealized(frame))
        XLowerWindow(XtDisplay(frame), XtWindow(frame));
    XtManageChild(frame);
    return TRUE;
}

// Having no focus is a normal answer, not a failure: both results are then null and the return
// value is still TRUE.
BOOLEAN focus_widget(WINDOW* win, Widget* widget)
{
    WINDOW focus = zebk_scr_get_focus_vobj();
    store(win, focus);
    Widget w = nullptr;
    if (focus != nullptr)
        w = reinterpret_cast<Widget>(zebk_vobj_get_attr(focus, ATTR_WIN_WIDGET));
    store(widget, w);
    return TRUE;
}

// Returns TRUE even when there is no picture or the conversion yields nothing, so a caller has to
// test the image for null.
BOOLEAN picture_to_ximage(PICTURE picture, XImage** image)
{
    XImage* converted =
        picture != nullptr ? zebk_pict_to_ximage(zeb::zebki_pict_pixmap(picture)) : nullptr;
    store(image, converted);
    return TRUE;
}

BOOLEAN ximage_to_picture(XImage* image, PICTURE* picture)
{
    const zeb::XResourceId pixmap = image != nullptr ? zebk_ximage_to_pict(image) : 0;
    PICTURE made = pixmap != 0 ? zeb::zebki_pict_wrap(pixmap, 0) : nullptr;
    // Until a picture has been wrapped around it, the pixmap belongs to this function. It is freed
    // here when wrapping fails, as nothing else would hold its id.
    if (pixmap != 0 && made == nullptr)
        zeb::zebki_pmap_free_xpixmap(pixmap);
    store(picture, made);
    return TRUE;
}

// Pointer arguments are read back as void*, so callers must pass real pointers. A plain 0 in place
// of a null pointer would be passed as an int, which can be narrower than what is read here.
template <typename T>
T next(va_list& args)
{
    return static_cast<T>(va_arg(args, void*));
}

}  // namespace

extern "C" {

// The code alone decides how many arguments are read and of which types. Each case ends in a
// break, not a return, so that va_end runs on the way out. An unknown code is reported and gives
// FALSE.
ZEB_API BOOLEAN zebk_app_escape(int code, ...)
{
    va_list args;
    va_start(args, code);
    BOOLEAN result = FALSE;
    switch (code) {
        case ESC_CTL_SET_BACK_COLOR: {
            // Arguments are fetched in separate statements because C++ does not fix the order in
            // which the arguments of one call are evaluated; two fetches inside a single call
            // could swap values.
            auto* ctl = next<WINDOW>(args);
            // Nothing converts a variadic argument to the expected type, so the caller must pass a
            // value that already has type COLOR.
            const COLOR color = va_arg(args, COLOR);
            result = set_back_color(ctl, color);
            break;
        }
        case ESC_LISTBUTTON_WIDGETS: {
            auto* ctl = next<WINDOW>(args);
            auto* field = next<Widget*>(args);
            auto* list = next<Widget*>(args);
            auto* arrow = next<Widget*>(args);
            auto* client = next<Widget*>(args);
            result = listbutton_widgets(ctl, field, list, arrow, client);
            break;
        }
        case ESC_GROUPBOX_WIDGET: {
            auto* ctl = next<WINDOW>(args);
            auto* label = next<Widget*>(args);
            auto* frame = next<Widget*>(args);
            result = groupbox_widgets(ctl, label, frame);
            break;
        }
        case ESC_GROUPBOX_LOWER:
            result = lower_groupbox(next<WINDOW>(args));
            break;
        case ESC_FOCUS_WIDGET: {
            auto* win = next<WINDOW*>(args);
            auto* widget = next<Widget*>(args);
            result = focus_widget(win, widget);
            break;
        }
        case ESC_PICT_TO_XIMAGE: {
            auto* picture = next<PICTURE>(args);
            auto* image = next<XImage**>(args);
            result = picture_to_ximage(picture, image);
            break;
        }
        case ESC_XIMAGE_TO_PICT: {
            auto* image = next<XImage*>(args);
            auto* picture = next<PICTURE*>(args);
            result = ximage_to_picture(image, picture);
            break;
        }
        case ESC_PRINT_ATTRS: {
            auto* print = next<PRINT_REC*>(args);
            auto* height = next<long*>(args);
            auto* width = next<long*>(args);
            auto* dpi = next<long*>(args);
            auto* dpi_again = next<long*>(args);
            zeb::zebvi_pr_get_print_attrs(print, height, width, dpi, dpi_again);
            // The result is TRUE whatever the print driver has stored.
            result = TRUE;
            break;
        }
        default:
            ZEB_REPORT(nullptr, SEV_ERROR, kInvalidEscapeCode);
            break;
    }
    va_end(args);
    return result;
}

}  // extern "C"
