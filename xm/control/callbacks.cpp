// What the user does to a control becomes its E_CONTROL for the control's parent: buttons,
// toggles, edits, scroll bars and lists, the password edit's real text and the format handler.
#include "xm/control/callbacks.h"

#include <Xm/List.h>
#include <Xm/ScrollBar.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>
#include <Xm/ToggleBG.h>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "native/event/compound_string.h"
#include "native/event/queue.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "xm/app/startup.h"
#include "xm/control/combo.h"
#include "xm/control/create.h"
#include "xm/control/text_buffer.h"
#include "zeb/app.h"
#include "zeb/ctl.h"
#include "zeb/str.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;

// The item a drop-down list or combo box copies into its field.
constexpr int kChosenItemSize = 8192;
// Selects the whole text of a combo box, whatever its length.
constexpr long kWholeText = 32767;
constexpr long kLeaveAlone = -1;
constexpr short kReplacedByHandler = 1;

struct CallbackState {
    Widget last_scroll_bar;
    WINDOW selection_skip;  // the control whose selection the program is setting
    WINDOW title_skip;      // the control whose title the program is setting
    bool format_block;      // the format handler's own replacement is being set
};

constinit zeb::ModuleContext<CallbackState> state;

// The record behind a callback's client data; a fatal report and NULL when it is gone.
WindowRecord* control_of(XtPointer ctl, MSG_ID id)
{
    if (zeb::zebxi_any_is_valid(ctl) == FALSE ||
        zeb::kind_proper(*zeb::record(static_cast<WINDOW>(ctl))) != WK_CONTROL) {
        ZEB_REPORT(nullptr, SEV_FATAL, id);
        return nullptr;
    }
    return zeb::record(static_cast<WINDOW>(ctl));
}

EVENT control_event(WindowRecord& w)
{
    EVENT event{};
    event.type = E_CONTROL;
    event.v.ctl.id = static_cast<short>(w.part.control.id);
    event.v.ctl.ctl.ctl_type = zeb::effective_type(w);
    event.v.ctl.ctl.ctl_win = zeb::handle(&w);
    return event;
}

void queue(WindowRecord& w, const EVENT& event)
{
    zeb::zebki_enqueue_event(w.head.parent, &event);
}

bool is_key_press(const XEvent* event)
{
    return event != nullptr && event->type == KeyPress;
}

void forget_scroll_bar(Widget bar, XtPointer, XtPointer)
{
    if (state->last_scroll_bar == bar)
        state->last_scroll_bar = nullptr;
}

// The remembered scroll bar is forgotten when it goes, whoever made it.
void remember_scroll_bar(Widget bar)
{
    Widget& last = state->last_scroll_bar;
    if (last == bar)
        return;
    if (last != nullptr)
        XtRemoveCallback(last, XmNdestroyCallback, forget_scroll_bar, nullptr);
    last = bar;
    XtAddCallback(bar, XmNdestroyCallback, forget_scroll_bar, nullptr);
}

struct ScrollReason {
    int reason;
    SCROLL_TYPE code;
};

constexpr ScrollReason kScrollReasons[] = {
    {XmCR_VALUE_CHANGED, SCROLL_THUMB},    {XmCR_TO_TOP, SCROLL_THUMB},
    {XmCR_TO_BOTTOM, SCROLL_THUMB},        {XmCR_INCREMENT, SCROLL_LINE_DOWN},
    {XmCR_DECREMENT, SCROLL_LINE_UP},      {XmCR_PAGE_INCREMENT, SCROLL_PAGE_DOWN},
    {XmCR_PAGE_DECREMENT, SCROLL_PAGE_UP}, {XmCR_DRAG, SCROLL_THUMB_TRACK},
};

SCROLL_TYPE scroll_code(int reason)
{
    for (const ScrollReason& r : kScrollReasons) {
        if (r.reason == reason)
            return r.code;
    }
    return SCROLL_NONE;
}

bool is_combo(const WindowRecord& w)
{
    return w.type == WC_LISTBUTTON || w.type == WC_LISTEDIT;
}

// A drop-down list or combo box shows the chosen item in its field. The change of a combo
// box's text is the user's, and is reported as an edit.
void choose_item(WindowRecord& w, const XmListCallbackStruct& chosen)
{
    const WINDOW ctl = zeb::handle(&w);
    zeb::zebxi_combo_popdown(ctl);
    if (!zeb::zebxi_any_is_valid(ctl))
        return;
    char text[kChosenItemSize];
    if (zeb::zebxi_xmstring_get_string(chosen.item, text, sizeof text) == nullptr)
        text[0] = '\0';
    Widget field = w.part.control.text_field;
    if (field != nullptr) {
        XmTextSetString(field, text);
        if (!zeb::zebxi_any_is_valid(ctl))
            return;
        XmTextSetInsertionPosition(field, 0);
        XmTextSetTopCharacter(field, 0);
    }
    if (w.type == WC_LISTEDIT)
        zebk_ctl_set_text_sel(ctl, 0, kWholeText);
    if (w.part.control.popup_list != nullptr)
        XmListSelectPos(w.part.control.popup_list, chosen.item_position, False);
    if (w.type == WC_LISTBUTTON)
        queue(w, control_event(w));
}

// The text the change proposes: the current one with start to end replaced by the new text,
// at most 255 bytes. Answers false when the change is refused.
bool propose(const char* current, const XmTextVerifyCallbackStruct& change, zeb::EditText& out)
{
    out.assign(current);
    return out.replace(change.startPos, change.endPos,
                       change.text != nullptr ? change.text->ptr : nullptr,
                       change.text != nullptr ? change.text->length : 0,
                       zeb::EditText::kLastInsertPosition + 1) >= 0;
}

// Applies the change to the password the record keeps, and lets the field show one fill
// character for each character kept.
void apply_password_change(WindowRecord& w, XmTextVerifyCallbackStruct& change)
{
    zeb::EditText password;
    password.assign(w.part.control.password);
    const char* inserted = change.text != nullptr ? change.text->ptr : nullptr;
    const int length = change.text != nullptr ? change.text->length : 0;
    const long kept = password.replace(change.startPos, change.endPos, inserted, length,
                                       zeb::EditText::kLastInsertPosition);
    if (kept < 0) {
        change.doit = False;
        return;
    }
    password.copy_to(w.part.control.password);
    if (change.text != nullptr && change.text->ptr != nullptr) {
        // Fills are single bytes, and there are no more of them than bytes came in.
        for (long i = 0; i < kept; ++i)
            change.text->ptr[i] = zeb::passwordfill[0];
        change.text->length = static_cast<int>(kept);
    }
}

bool is_password(const WindowRecord& w)
{
    return (w.head.flags & CTL_FLAG_PASSWORD) != 0 && w.part.control.password != nullptr;
}

}  // namespace

namespace zeb {

void zebxi_activate_PB_cb(Widget, XtPointer ctl, XtPointer)
{
    WindowRecord* w = control_of(ctl, 0x0034C701);
    if (w != nullptr)
        queue(*w, control_event(*w));
}

void zebxi_activate_RBCB_cb(Widget toggle, XtPointer ctl, XtPointer call_data)
{
    WindowRecord* w = control_of(ctl, 0x0034C706);
    if (w == nullptr)
        return;
    // Motif has already flipped the toggle. Put it back: the application owns the state.
    const auto* change = static_cast<const XmToggleButtonCallbackStruct*>(call_data);
    const Boolean before = change != nullptr && change->set != 0 ? False : True;
    if (XmIsToggleButtonGadget(toggle))
        XmToggleButtonGadgetSetState(toggle, before, False);
    else
        XmToggleButtonSetState(toggle, before, False);
    queue(*w, control_event(*w));
}

void zebxi_activate_edit_cb(Widget, XtPointer ctl, XtPointer call_data)
{
    WindowRecord* w = control_of(ctl, 0x0034C70B);
    if (w == nullptr)
        return;
    const auto* change = static_cast<const XmAnyCallbackStruct*>(call_data);
    const XEvent* cause = change != nullptr ? change->event : nullptr;
    // The program's own change of the text is reported only while a key press is handled.
    for (WINDOW* skip : {&state->selection_skip, &state->title_skip}) {
        if (*skip == ctl) {
            *skip = nullptr;
            if (!is_key_press(cause))
                return;
            break;
        }
    }
    queue(*w, control_event(*w));
}

void zebxi_scrollbar_cb(Widget bar, XtPointer ctl, XtPointer call_data)
{
    WindowRecord* w = control_of(ctl, 0x0034C710);
    if (w == nullptr)
        return;
    EVENT event = control_event(*w);
    const auto* scroll = static_cast<const XmScrollBarCallbackStruct*>(call_data);
    const SCROLL_TYPE code = scroll != nullptr ? scroll_code(scroll->reason) : SCROLL_NONE;
    event.v.ctl.ctl.ctl_data.scroll.what = code;
    // The event carries 16 bits of the position.
    event.v.ctl.ctl.ctl_data.scroll.pos =
        code != SCROLL_NONE ? static_cast<short>(scroll->value) : 0;
    zebxi_send_scrollbar_event(bar, w->head.parent, &event);
}

void zebxi_send_scrollbar_event(Widget scroll_bar, WINDOW target, EVENT* event)
{
    remember_scroll_bar(scroll_bar);
    zebki_enqueue_event(target, event);
    // A release already waiting is handled before the scroll event runs, so that a handler
    // that takes long does not leave the scroll bar repeating.
    if (!XtIsRealized(scroll_bar))
        return;
    Display* display = XtDisplay(scroll_bar);
    XEvent release;
    if (XCheckTypedWindowEvent(display, XtWindow(scroll_bar), ButtonRelease, &release) != False)
        XPutBackEvent(display, &release);
}

void zebxi_scroll_destroy_cb(Widget bar, XtPointer, XtPointer)
{
    forget_scroll_bar(bar, nullptr, nullptr);
}

void zebxi_correct_sb_auto_scroll()
{
    Widget bar = state->last_scroll_bar;
    if (bar == nullptr)
        return;
    if (XtIsRealized(bar) && XmIsScrollBar(bar)) {
        XEvent release{};
        release.xbutton.type = ButtonRelease;
        release.xbutton.display = XtDisplay(bar);
        release.xbutton.window = XtWindow(bar);
        release.xbutton.time = XtLastTimestampProcessed(XtDisplay(bar));
        release.xbutton.button = Button1;
        XtCallActionProc(bar, const_cast<char*>("Release"), &release, nullptr, 0);
    }
    forget_scroll_bar(bar, nullptr, nullptr);
    XtRemoveCallback(bar, XmNdestroyCallback, forget_scroll_bar, nullptr);
}

void zebxi_lbox_cb(Widget, XtPointer ctl, XtPointer call_data)
{
    WindowRecord* w = control_of(ctl, 0x0034C715);
    if (w == nullptr)
        return;
    const auto* chosen = static_cast<const XmListCallbackStruct*>(call_data);
    if (is_combo(*w)) {
        if (chosen != nullptr)
            choose_item(*w, *chosen);
        return;
    }
    EVENT event = control_event(*w);
    event.v.ctl.ctl.ctl_data.lbox.dbl_click =
        chosen != nullptr && chosen->reason == XmCR_DEFAULT_ACTION ? TRUE : FALSE;
    queue(*w, event);
}

void zebxi_listbutton_focus_out(Widget text, XtPointer, XtPointer)
{
    XmTextClearSelection(text, XtLastTimestampProcessed(XtDisplay(text)));
}

void zebxi_show_cursor_with_focus(Widget text)
{
    const auto show = [](Widget field, XtPointer, XtPointer) {
        xt::set(field, xt::cursor_position_visible, True);
    };
    const auto hide = [](Widget field, XtPointer, XtPointer) {
        xt::set(field, xt::cursor_position_visible, False);
    };
    xt::set(text, xt::cursor_position_visible, False);
    xt::add_callback(text, XmNfocusCallback, show, nullptr);
    xt::add_callback(text, XmNlosingFocusCallback, hide, nullptr);
}

void zebxi_edit_get_password_cb(Widget, XtPointer ctl, XtPointer call_data)
{
    WindowRecord* w = control_of(ctl, 0x0034C71A);
    auto* change = static_cast<XmTextVerifyCallbackStruct*>(call_data);
    if (w == nullptr || change == nullptr || change->reason == XmCR_ACTIVATE ||
        state->title_skip != nullptr || !is_password(*w))
        return;
    // With a format handler, its callback changes the password, once, after the handler saw
    // the real text.
    if (w->format_handler != nullptr)
        return;
    apply_password_change(*w, *change);
}

void zebxi_edit_get_formatted_cb(_WidgetRec* widget, void* ctl, void* call_data)
{
    WindowRecord* w = control_of(ctl, 0x0034C71F);
    auto* change = static_cast<XmTextVerifyCallbackStruct*>(call_data);
    if (w == nullptr || change == nullptr || state->format_block ||
        change->reason == XmCR_ACTIVATE || state->title_skip != nullptr)
        return;
    const bool password = is_password(*w);
    EditText proposed;
    if (password) {
        if (!propose(w->part.control.password, *change, proposed)) {
            change->doit = False;
            return;
        }
    } else {
        char* current = XmTextGetString(widget);
        const bool allowed = propose(current != nullptr ? current : "", *change, proposed);
        XtFree(current);
        if (!allowed) {
            change->doit = False;
            return;
        }
    }
    const long inserted =
        change->text != nullptr && change->text->ptr != nullptr
            ? zebv_str_get_n_char_count(change->text->ptr, change->text->length, nullptr)
            : 0;
    long first = change->startPos + inserted;
    long second = first;
    const long answer =
        zebv_vobj_call_format_handler(static_cast<WINDOW>(ctl), proposed.data(), &first, &second);
    // The handler may have destroyed the control.
    if (zebxi_any_is_valid(ctl) == FALSE)
        return;
    if (answer == 0 || answer == kLeaveAlone) {
        if (password)
            apply_password_change(*w, *change);
        return;
    }
    state->format_block = true;
    zebk_vobj_set_title(static_cast<WINDOW>(ctl), reinterpret_cast<const char*>(answer));
    state->format_block = false;
    change->doit = False;
    if (zebxi_any_is_valid(ctl) == FALSE)
        return;
    zebk_ctl_set_text_sel(static_cast<WINDOW>(ctl), first, second);
    EVENT event = control_event(*w);
    event.v.ctl.ctl.ctl_data.edit.gaining = kReplacedByHandler;
    queue(*w, event);
}

void zebxi_set_title_skip(WINDOW ctl)
{
    state->title_skip = ctl;
}

void zebxi_set_selection_skip(WINDOW ctl)
{
    state->selection_skip = ctl;
}

}  // namespace zeb

extern "C" {

ZEB_API int zebk_ctl_get_id(WINDOW ctl)
{
    ZEB_REQUIRE(
        zeb::zebxi_any_is_valid(ctl) != FALSE && zeb::kind_proper(*zeb::record(ctl)) == WK_CONTROL,
        0x0034C724, -1);
    return zeb::record(ctl)->part.control.id;
}

}  // extern "C"
