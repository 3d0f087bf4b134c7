// The ask box: one Motif question dialog with up to three answers, built on first use and
// kept while dialogs go to the hidden dialog parent.
#include <X11/Xutil.h>
#include <Xm/MessageB.h>

#include "core/error/frame.h"
#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "core/string/decode.h"
#include "xm/dialog/boxes.h"
#include "xm/dialog/compound_string.h"
#include "xm/dialog/dialog_resources.h"
#include "xm/dialog/modal.h"
#include "zeb/dm.h"
#include "zeb/res.h"

namespace {

constexpr MSG_ID kFailedToCreateDialog = 0x01520006;
constexpr int kFirstAnswer = 0;
constexpr int kSecondAnswer = 1;
constexpr int kThirdAnswer = 2;  // also the answer of the cancel key
constexpr int kTitleBuffer = 81;
constexpr const char* kDefaultTitle = "Confirmation";
// The cancel key asks for help, so that it answers like the third button.
constexpr const char* kCancelKeyTranslation = "<Key>osfCancel:\t\tManagerGadgetHelp()\n";

// This state links zebk_dm_post_ask, which waits, with the button callbacks, which run during that
// wait and get no client data of their own. A null box means that the next question has to build
// one.
struct AskInfo {
    Widget box;
    int response;
    XtTranslations cancel_key;
    bool help_keys_known;
    KeySym help_key;
    KeySym f1_key;
};

constinit zeb::ModuleContext<AskInfo> ask_info;

// The response is stored before the box is unmanaged, because zebk_dm_post_ask waits for the
// unmanaging and then reads the response. A press of the second button runs second_cb, which calls
// answer(1), and the question returns 1.
void answer(int response)
{
    AskInfo& ask = ask_info.get();
    ask.response = response;
    XtUnmanageChild(ask.box);
}

// Tells the help key from the other ways into third_cb. A mouse click is no KeyPress and gives
// false, and so does the cancel key or a key that activates the third button, since their keysyms
// match neither name.
bool is_help_key(const XEvent* event)
{
    if (event == nullptr || event->type != KeyPress)
        return false;
    AskInfo& ask = ask_info.get();
    if (!ask.help_keys_known) {
        ask.help_key = XStringToKeysym("osfHelp");
        ask.f1_key = XStringToKeysym("F1");
        ask.help_keys_known = true;
    }
    // XLookupString takes a pointer to a non-const event, so it works on a copy.
    XKeyEvent key = event->xkey;
    KeySym keysym = NoSymbol;
    XLookupString(&key, nullptr, 0, &keysym, nullptr);
    // XStringToKeysym yields NoSymbol for a name it does not know. Without the first test, a key
    // without a keysym would then match that name and count as help.
    return keysym != NoSymbol && (keysym == ask.help_key || keysym == ask.f1_key);
}

void first_cb(Widget, XtPointer, XtPointer)
{
    answer(kFirstAnswer);
}

void second_cb(Widget, XtPointer, XtPointer)
{
    answer(kSecondAnswer);
}

// The help key shows the box's help and leaves it up; the third button and the cancel key
// answer.
void third_cb(Widget, XtPointer, XtPointer call_data)
{
    const auto* call = static_cast<const XmAnyCallbackStruct*>(call_data);
    if (call != nullptr && is_help_key(call->event)) {
        zebv_dm_send_help(HELP_TOPIC_ASK);
        return;
    }
    answer(kThirdAnswer);
}

// Fills in a title only where the new box has none, so a title that is already set, for example
// from the resource database, stays.
void give_title(Widget box)
{
    // The string read from the widget is a copy that belongs to the caller, hence the XmStringFree
    // once it has been tested.
    XmString current = zeb::xt::get(box, zeb::xt::dialog_title);
    const bool empty = XmStringEmpty(current) != False;
    XmStringFree(current);
    if (!empty)
        return;
    char buffer[kTitleBuffer];
    const char* title = nullptr;
    {
        const zeb::QuietFrame quiet;  // an application may well leave the title out
        title = zebk_res_get_str(RES_ID_STR_ASK_TITLE, buffer, kTitleBuffer);
    }
    zeb::zebxi_chg_cs_res(box, zeb::xt::dialog_title.name,
                          title != nullptr ? title : kDefaultTitle);
}

Widget create_box(Widget parent, XmString message, XmString first, XmString second, XmString third)
{
    AskInfo& ask = ask_info.get();
    // The parsed table does not depend on a widget, so one parse serves each box that is built
    // later.
    if (ask.cancel_key == nullptr)
        ask.cancel_key = XtParseTranslationTable(kCancelKeyTranslation);
    zeb::xt::Args<8> args;
    // Auto-unmanage is off so that the callbacks decide when the box goes down, by way of
    // answer().
    args.set(zeb::xt::dialog_style, XmDIALOG_FULL_APPLICATION_MODAL)
        .set(zeb::xt::default_position, True)
        .set(zeb::xt::auto_unmanage, False)
        .set(zeb::xt::no_resize, True)
        .set(zeb::xt::message_string, message)
        .set(zeb::xt::ok_label_string, first)
        .set(zeb::xt::cancel_label_string, second)
        .set(zeb::xt::help_label_string, third);
    Widget box =
        XmCreateQuestionDialog(parent, const_cast<String>("Ask"), args.list(), args.count());
    if (box == nullptr)
        return nullptr;
    // Overriding replaces the binding of the cancel key alone and leaves the other translations of
    // the box in force.
    XtOverrideTranslations(box, ask.cancel_key);
    give_title(box);
    // The three answers borrow the fixed buttons of a Motif message box: OK is the first, Cancel
    // the second and Help the third.
    XtAddCallback(box, XmNokCallback, &first_cb, nullptr);
    XtAddCallback(box, XmNcancelCallback, &second_cb, nullptr);
    XtAddCallback(box, XmNhelpCallback, &third_cb, nullptr);
    return box;
}

void show_button(Widget box, unsigned char child, bool shown)
{
    Widget button = XmMessageBoxGetChild(box, child);
    if (shown)
        XtManageChild(button);
    else
        XtUnmanageChild(button);
}

}  // namespace

extern "C" {

// Returns 0, 1 or 2 for the first, second or third answer. The value 2 also comes back when the
// text is refused or the box cannot be created, so a caller cannot tell these cases from a real
// third answer.
ZEB_API int zebk_dm_post_ask(const char* first, const char* second, const char* third,
                             const char* format, va_list arguments)
{
    char text[zeb::kBoxFormatBuffer];
    if (!zeb::zebxi_format_msg(text, format, arguments))
        return kThirdAnswer;
    const zeb::ScopedXmString message(text);
    const zeb::ScopedXmString first_label(first != nullptr ? first : "OK");
    const zeb::ScopedXmString second_label(second);
    const zeb::ScopedXmString third_label(third);

    AskInfo& ask = ask_info.get();
    Widget parent = zeb::zebxi_dlg_get_parent_widget();
    if (ask.box == nullptr) {
        const zeb::SensitiveParent sensitive(parent);
        ask.box = create_box(parent, message.get(), first_label.get(), second_label.get(),
                             third_label.get());
        if (ask.box == nullptr) {
            ZEB_REPORT(nullptr, SEV_ERROR, kFailedToCreateDialog);
            return kThirdAnswer;
        }
    } else {
        // A box that was kept still carries the texts of the last question, so the message and all
        // three labels are set again.
        zeb::xt::Args<5> args;
        args.set(zeb::xt::default_position, True)
            .set(zeb::xt::message_string, message.get())
            .set(zeb::xt::ok_label_string, first_label.get())
            .set(zeb::xt::cancel_label_string, second_label.get())
            .set(zeb::xt::help_label_string, third_label.get());
        XtSetValues(ask.box, args.list(), args.count());
    }
    Widget box = ask.box;
    // A null or empty label hides its button. The state is set both ways each time, because a kept
    // box may have had the button hidden for the question before.
    show_button(box, XmDIALOG_HELP_BUTTON, *zeb::str::or_empty(third) != '\0');
    show_button(box, XmDIALOG_CANCEL_BUTTON, *zeb::str::or_empty(second) != '\0');
    zeb::xt::Args<2> buttons;
    buttons.set(zeb::xt::default_button, XmMessageBoxGetChild(box, XmDIALOG_OK_BUTTON))
        .set(zeb::xt::cancel_button, XmMessageBoxGetChild(box, XmDIALOG_CANCEL_BUTTON));
    XtSetValues(box, buttons.list(), buttons.count());
    XtRealizeWidget(XtParent(box));
    zeb::zebxi_set_geometry(box);

    // Set before the box appears, so that a box taken down without passing through answer() counts
    // as the third answer and not as the previous question's.
    ask.response = kThirdAnswer;
    XtManageChild(box);
    XFlush(XtDisplay(box));
    const bool pushed = zeb::zebxi_dlg_modal_initialize(XtParent(box));
    zeb::zebxi_dlg_wait_unmanaged(box);
    // Taken out of the shared state before the box may be destroyed below.
    const int response = ask.response;
    // A box under another window goes with this question; the next one is built anew.
    if (parent != xm_dlg_parent) {
        XtDestroyWidget(XtParent(box));
        ask.box = nullptr;
    }
    if (pushed)
        zeb::zebxi_dlg_modal_terminate();
    return response;
}

}  // extern "C"
