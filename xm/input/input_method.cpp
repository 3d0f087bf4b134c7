// The X input context of each window in multibyte mode: its style, pre-edit spot, colours and
// font set, and its focus.
#include <cstdio>

#include <X11/Xlib.h>
#include <Xm/XmIm.h>

#include "core/memory/module_context.h"
#include "native/draw/gc.h"
#include "native/screen/screen.h"
#include "xm/input/keys.h"
#include "xm/input/records.h"
#include "zeb/app.h"
#include "zeb/font.h"

namespace zeb {

namespace {

// Creates an X input context for a window when it is first needed, stores it in the window's
// record and keeps its focus and pre-edit attributes current. ime_init hooks the client widget;
// its event handler gets the context from ime_create_xic, refreshes the attributes and sets or
// drops the focus, and the destroy callback frees the context. zebxi_ime_update sends new
// attributes between focus changes. The attribute list is shared by all windows and replaced by
// the next ime_preedit_attr that builds one, so callers must use it at once and not free it.
constexpr XIMStyle kPreeditStyles[] = {XIMPreeditPosition, XIMPreeditNothing, XIMPreeditNone};
constexpr XIMStyle kStatusStyles[] = {XIMStatusNothing, XIMStatusNone};
constexpr XIMStyle kFallbackStyle = XIMPreeditNone | XIMStatusNone;

struct InputMethodState {
    BOOLEAN failure_reported;  // the context failure is told once per process
    XPoint spot;               // read by the server when the attributes are set
    XVaNestedList attributes;  // the last pre-edit attributes handed out
};

constinit ModuleContext<InputMethodState> ime_info;

XIMStyle choose_style(XIM method)
{
    XIMStyles* offered = nullptr;
    // XGetIMValues returns NULL on success and otherwise the name of the argument that failed.
    // With no method or no list of styles the plainest style is used.
    if (method == nullptr ||
        XGetIMValues(method, XNQueryInputStyle, &offered, nullptr) != nullptr || offered == nullptr)
        return kFallbackStyle;
    XIMStyle chosen = kFallbackStyle;
    bool found = false;
    // The pre-edit style outweighs the status style: XIMPreeditPosition with XIMStatusNone is
    // tried before XIMPreeditNothing with XIMStatusNothing. If none of the six pairs is offered,
    // the fallback stays.
    for (XIMStyle preedit : kPreeditStyles) {
        for (XIMStyle status : kStatusStyles) {
            for (unsigned short i = 0; i < offered->count_styles && !found; ++i)
                found = offered->supported_styles[i] == (preedit | status);
            if (found) {
                chosen = preedit | status;
                break;
            }
        }
        if (found)
            break;
    }
    XFree(offered);
    return chosen;
}

// The drawing font of the window: top-level windows keep it apart from their menu font.
FONT drawing_font(WINDOW win)
{
    const WindowRecord& w = *record(win);
    return has_kind(win, WK_CHILD | WK_PIXMAP) ? w.menu_or_child_font : w.window_font;
}

XFontSet font_set_of(WINDOW win)
{
    const FONT font = drawing_font(win);
    FONT cached = nullptr;
    // A window with no font, or one whose font is not in the cache, yields NULL, and the attribute
    // list then goes without XNFontSet.
    if (font == nullptr || zebv_font_cache_find(font, &cached) == FALSE || cached == nullptr)
        return nullptr;
    return static_cast<XFontSet>(zebk_font_get_native(cached));
}

bool places_preedit(XIC context)
{
    XIMStyle style = 0;
    // A failed query counts as a context that does not place its pre-edit text.
    return XGetICValues(context, XNInputStyle, &style, nullptr) == nullptr &&
           (style & XIMPreeditPosition) != 0;
}

}  // namespace

XVaNestedList ime_preedit_attr(WINDOW win)
{
    if (!is_valid_window(win))
        return nullptr;
    const WindowRecord& w = *record(win);
    // An existing context that does not place its text has no use for a spot, so it gets no list.
    // Without a context the list is built, because ime_create_xic asks for it before creating one,
    // after checking the style itself.
    if (w.input_context != nullptr && !places_preedit(w.input_context))
        return nullptr;
    zebxi_set_screen_from_window(win);
    InputMethodState& state = ime_info.get();
    // Ends the life of the list returned by the previous call, whichever window it was for.
    if (state.attributes != nullptr)
        XFree(state.attributes);
    // The nested list holds the address of the point and not its value, so the point has to
    // outlive this function and is kept in the shared state.
    state.spot = XPoint{w.caret_spot_x, w.caret_spot_y};
    const PALETTE palette = zebv_vobj_get_palet(win);
    const unsigned long foreground = zebki_dwin_fg_pixel(palette, w.tools.fore_color);
    const unsigned long background = zebki_dwin_bg_pixel(palette, w.tools.back_color);
    const XFontSet font_set = font_set_of(win);
    // The leading 0 is the dummy first argument that XVaCreateNestedList requires and ignores.
    state.attributes =
        font_set != nullptr
            ? XVaCreateNestedList(0, XNSpotLocation, &state.spot, XNForeground, foreground,
                                  XNBackground, background, XNFontSet, font_set, nullptr)
            : XVaCreateNestedList(0, XNSpotLocation, &state.spot, XNForeground, foreground,
                                  XNBackground, background, nullptr);
    return state.attributes;
}

XIC ime_create_xic(WINDOW win)
{
    if (!is_valid_window(win))
        return nullptr;
    WindowRecord& w = *record(win);
    // Later calls return the stored context, so callers may ask each time they need it.
    if (w.input_context != nullptr)
        return w.input_context;
    const Widget client = w.client_widget;
    XIC context = nullptr;
    // XNClientWindow needs an X window, which exists only once the widget is realized.
    if (client != nullptr && XtIsRealized(client)) {
        const XIM method = XmImGetXIM(client);
        const XIMStyle style = choose_style(method);
        // Only the positioned style needs pre-edit attributes; for the others the context is
        // created without them.
        const XVaNestedList attributes =
            (style & XIMPreeditPosition) != 0 ? ime_preedit_attr(win) : nullptr;
        if (method != nullptr && attributes != nullptr)
            context = XCreateIC(method, XNInputStyle, style, XNClientWindow, XtWindow(client),
                                XNPreeditAttributes, attributes, nullptr);
        else if (method != nullptr)
            context =
                XCreateIC(method, XNInputStyle, style, XNClientWindow, XtWindow(client), nullptr);
    }
    if (context == nullptr) {
        InputMethodState& state = ime_info.get();
        // The message appears once, but nothing is stored in the record, so the next call tries
        // again and can succeed, for example once the widget is realized.
        if (state.failure_reported == FALSE)
            std::printf("ERROR: failed to create the X Input Context.\n");
        state.failure_reported = TRUE;
        return nullptr;
    }
    w.input_context = context;
    return context;
}

void ime_init(WINDOW win)
{
    if (!is_valid_window(win))
        return;
    const Widget client = record(win)->client_widget;
    // Without an input method no handlers are added, so focus changes never try to create a
    // context.
    if (client == nullptr || XmImGetXIM(client) == nullptr)
        return;
    XtAddCallback(client, XmNdestroyCallback, ime_destroy_cb, win);
    XtAddEventHandler(client, EnterWindowMask | LeaveWindowMask | FocusChangeMask, False,
                      ime_focus_change_eh, win);
}

void ime_destroy_cb(Widget, XtPointer data, XtPointer)
{
    // The record is being freed after its widgets: its magic is gone, its memory is not.
    auto* win = static_cast<WINDOW>(data);
    // The set of live windows is asked here, unlike in the other functions, because the context
    // must still be freed at this late stage.
    if (!live::contains(win, live::Kind::window))
        return;
    WindowRecord& w = *record(win);
    if (w.input_context != nullptr)
        XDestroyIC(w.input_context);
    // Keeps a later call from using or freeing the destroyed context.
    w.input_context = nullptr;
}

void ime_focus_change_eh(Widget, XtPointer data, XEvent* event, Boolean*)
{
    auto* win = static_cast<WINDOW>(data);
    if (event == nullptr || !is_valid_window(win) || has_kind(win, WK_DIALOG))
        return;
    const XIC context = ime_create_xic(win);
    if (context == nullptr)
        return;
    switch (event->type) {
        // Entering counts like gaining focus, as X sends keys to the window under the pointer
        // while the focus is PointerRoot.
        case EnterNotify:
        case FocusIn: {
            // Built anew each time, so a caret spot, colour or font changed since the last focus
            // reaches the input method.
            const XVaNestedList attributes = ime_preedit_attr(win);
            const Window client = XtWindow(record(win)->client_widget);
            if (attributes != nullptr)
                XSetICValues(context, XNFocusWindow, client, XNPreeditAttributes, attributes,
                             nullptr);
            else
                XSetICValues(context, XNFocusWindow, client, nullptr);
            XSetICFocus(context);
            break;
        }
        case LeaveNotify:
        case FocusOut:
            // The context only loses its focus and stays in the record for the next entry.
            XUnsetICFocus(context);
            break;
        default:
            break;
    }
}

int zebxi_ime_update(WINDOW win)
{
    // An invalid window is caught here, as ime_create_xic returns NULL for it.
    const XIC context = ime_create_xic(win);
    if (context == nullptr)
        return 0;
    if (const XVaNestedList attributes = ime_preedit_attr(win))
        XSetICValues(context, XNPreeditAttributes, attributes, nullptr);
    // Reports that a context exists, even when its style takes no attributes and nothing was sent.
    return 1;
}

}  // namespace zeb
