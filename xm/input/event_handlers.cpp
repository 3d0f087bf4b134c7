// The X event handlers and callbacks through which each kind of window hears of its input,
// and the close and help requests that become toolkit events.
#include <X11/Xlib.h>
#include <Xm/Protocols.h>
#include <Xm/Xm.h>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "native/draw/exposure.h"
#include "xm/app/startup.h"
#include "xm/dialog/modal.h"
#include "xm/input/focus.h"
#include "xm/input/keys.h"
#include "xm/input/mouse.h"
#include "xm/input/records.h"
#include "zeb/attr.h"
#include "zeb/win.h"

namespace zeb {

namespace {

// Help stays with the gadgets of the client area; every other key is the window's.
constexpr const char* kClientKeys =
    ":<Key>osfHelp: ManagerGadgetHelp()\n\t\t  <Key>: handle_key()\n";
constexpr const char* kControlKeys = "<Key>: ctl_handle_key()\n";
// The middle button would drag the invisible focus label, whose drag takes the release.
constexpr const char* kClientButtons = "<Btn2Down>: DrawingAreaInput()\n";

constexpr long kButtonInput = ButtonPressMask | ButtonReleaseMask;
constexpr long kMotionInput = ButtonMotionMask | PointerMotionMask;

// Parsed tables are kept here so that later windows reuse them instead of parsing the same text
// again.
struct HandlerState {
    XtAppContext actions_added_to;
    XtTranslations client_keys;
    XtTranslations client_buttons;
    XtTranslations control_keys;
};

constinit ModuleContext<HandlerState> handler_info;

// Parses the table on first use and fills the caller's cache slot; later calls return the slot and
// ignore the text.
XtTranslations parsed(XtTranslations& cache, const char* table)
{
    if (cache == nullptr)
        cache = XtParseTranslationTable(table);
    return cache;
}

// The window travels as the client data, which is how the shared handler knows whose widget
// changed. A missing widget is skipped.
void watch_structure(Widget widget, long mask, WINDOW win)
{
    if (widget != nullptr)
        XtAddEventHandler(widget, mask, False, zebxi_structure_notify_event, win);
}

void add_help(Widget widget, WINDOW win)
{
    if (widget != nullptr)
        XtAddCallback(widget, XmNhelpCallback, zebxi_vobj_help_cb, win);
}

// The drawing area of a top-level or child window.
void install_client_area(WINDOW win)
{
    const Widget client = record(win)->client_widget;
    if (client == nullptr)
        return;
    HandlerState& state = handler_info.get();
    // Overriding replaces the drawing area's own bindings for the same events and leaves its
    // others in place. In the key table the help line stands before the general key line because
    // Xt takes the first match.
    XtOverrideTranslations(client, parsed(state.client_keys, kClientKeys));
    XtOverrideTranslations(client, parsed(state.client_buttons, kClientButtons));
    XtAddCallback(client, XmNexposeCallback, zebki_expose_callback, win);
    XtAddEventHandler(client, kButtonInput, False, zebxi_mouse_button_eh, win);
    XtAddEventHandler(client, kMotionInput, False, zebxi_mouse_motion_eh, win);
    watch_structure(client, StructureNotifyMask, win);
    add_help(client, win);
}

// Chooses handlers by the window's kind. The shell, the main widget and the client area may be
// different widgets, so each is watched for the structure events that matter at its level. Kinds
// without a case get nothing here.
void install_for_kind(WINDOW win)
{
    const WindowRecord& w = *record(win);
    const bool multibyte = zeb_mb_aware != 0;
    switch (kind_proper(w)) {
        case WK_TASK:
            XtAddEventHandler(w.outer_widget, StructureNotifyMask, False,
                              zebxi_task_structure_event, win);
            zebxi_get_wm_close(w.outer_widget, win);
            break;
        case WK_TOPLEVEL:
            install_client_area(win);
            watch_structure(w.outer_widget, StructureNotifyMask, win);
            // The substructure mask reports changes of the X windows directly inside the main
            // widget, not of the main widget itself.
            watch_structure(w.main_widget, SubstructureNotifyMask, win);
            if (multibyte)
                ime_init(win);
            zebxi_get_wm_close(w.outer_widget, win);
            break;
        case WK_CHILD:
            install_client_area(win);
            watch_structure(w.main_widget, StructureNotifyMask | SubstructureNotifyMask, win);
            if (multibyte)
                ime_init(win);
            break;
        case WK_DIALOG:
            // An event handler sees the key besides the board's translations, so Motif's own key
            // bindings for the dialog stay in force.
            if (w.client_widget != nullptr)
                XtAddEventHandler(w.client_widget, KeyPressMask, False, zebxi_dlg_key_eh, win);
            watch_structure(
                w.outer_widget,
                multibyte ? StructureNotifyMask : StructureNotifyMask | SubstructureNotifyMask,
                win);
            watch_structure(w.client_widget, StructureNotifyMask, win);
            add_help(w.client_widget, win);
            if (multibyte)
                ime_init(win);
            zebxi_get_wm_close(w.outer_widget, win);
            break;
        case WK_CONTROL:
            // The attribute is read once, when the control is set up; changing it later does not
            // affect controls that already exist. Augmenting, unlike overriding, gives way to
            // bindings the control already has, so an edit field's own keys keep working.
            if (w.client_widget != nullptr && zebk_vobj_get_attr(nullptr, ATTR_CTL_KEY_EVENTS) != 0)
                XtAugmentTranslations(w.client_widget,
                                      parsed(handler_info->control_keys, kControlKeys));
            watch_structure(w.client_widget, StructureNotifyMask, win);
            add_help(w.client_widget, win);
            break;
        default:
            break;
    }
}

}  // namespace

// Makes the action names used in translation tables known to Xt. A repeated call for the same
// context returns early, so it can be made for every window.
void zebxi_add_input_actions(XtAppContext context)
{
    HandlerState& state = handler_info.get();
    if (context == nullptr || state.actions_added_to == context)
        return;
    static XtActionsRec actions[] = {
        {const_cast<String>("handle_key"), zebxi_key_action},
        {const_cast<String>("ctl_handle_key"), zebxi_ctl_key_action},
        {const_cast<String>("zeb_obj_focus"), zebxi_obj_focus_action},
        {const_cast<String>("ctl_traversal_key"), zebxi_ctl_traversal_key},
    };
    XtAppAddActions(context, actions, XtNumber(actions));
    state.actions_added_to = context;
}

void zebxi_set_event_handlers(WINDOW win)
{
    if (!is_valid_window(win))
        return;
    // The actions are registered before the tables that name them are installed, so that Xt can
    // resolve the names. A window without a client widget has no context to take them from.
    if (const Widget client = record(win)->client_widget)
        zebxi_add_input_actions(XtWidgetToApplicationContext(client));
    install_for_kind(win);
    zebxi_set_focus_handlers(win);
}

// Turns the window manager's close request into a call of zebxi_win_close_cb. The shell must be a
// shell widget and the window a task, top-level or dialog window; otherwise the request is
// reported and nothing is installed.
void zebxi_get_wm_close(Widget shell, WINDOW win)
{
    ZEB_REQUIRE(shell != nullptr && XtIsShell(shell), 0x0034850C);
    ZEB_REQUIRE(is_valid_window(win) && has_kind(win, WK_TASK | WK_TOPLEVEL | WK_DIALOG),
                0x00348511);
    // With True the atom is only looked up, not created, so None comes back if no client of this X
    // server has interned it yet.
    const Atom delete_window = XInternAtom(XtDisplay(shell), "WM_DELETE_WINDOW", True);
    ZEB_REQUIRE(delete_window != None, 0x00348516);
    XmAddWMProtocolCallback(shell, delete_window, zebxi_win_close_cb, win);
    // The application decides whether the window goes.
    XtVaSetValues(shell, XmNdeleteResponse, static_cast<XtArgVal>(XmDO_NOTHING), nullptr);
}

void zebxi_win_close_cb(Widget, XtPointer data, XtPointer)
{
    auto* win = static_cast<WINDOW>(data);
    // The window may have gone since the callback was added.
    if (!is_valid_window(win) || !has_kind(win, WK_TASK | WK_TOPLEVEL | WK_DIALOG))
        return;
    // While a modal dialog is up, only its own shell may be closed; requests for other windows are
    // dropped, not kept for later.
    const Widget modal = zebxi_dlg_modal_shell_widget();
    if (modal != nullptr && modal != record(win)->outer_widget)
        return;
    EVENT event{};
    event.type = E_CLOSE;
    // Nothing is destroyed here. The window's handler decides, as the string prompt does when it
    // destroys its dialog on E_CLOSE.
    zebk_win_dispatch_event(win, &event);
}

void zebxi_vobj_help_cb(Widget, XtPointer data, XtPointer)
{
    auto* win = static_cast<WINDOW>(data);
    if (!is_valid_window(win))
        return;
    // Help on a control goes to the handler of its parent window, while help on another window
    // goes to that window itself.
    WINDOW target = win;
    if (has_kind(win, WK_CONTROL)) {
        target = record(win)->head.parent;
        if (!is_valid_window(target))
            return;
    }
    EVENT event{};
    event.type = E_HELP;
    // Names the object help was asked for, not the receiver: for a button in a dialog, the dialog
    // gets the event and obj is the button.
    event.v.help.obj = win;
    zebk_win_dispatch_event(target, &event);
}

}  // namespace zeb
