// The note, warning and error boxes: Motif message boxes of the application's UID file that
// show one text and close on any button.
#include <string_view>

#include <X11/keysym.h>
#include <Xm/MessageB.h>
#include <Xm/PushB.h>

#include "core/error/message_text.h"
#include "core/error/report.h"
#include "core/string/printf.h"
#include "xm/dialog/boxes.h"
#include "xm/dialog/dialog_resources.h"
#include "xm/dialog/modal.h"
#include "zeb/attr.h"
#include "zeb/dlg.h"
#include "zeb/dm.h"
#include "zeb/win.h"

namespace {

constexpr long kBoxEvents = EVENT_MASK_BIT(E_CREATE) | EVENT_MASK_BIT(E_CLOSE) |
                            EVENT_MASK_BIT(E_MOUSE_DOWN) | EVENT_MASK_BIT(E_MOUSE_UP) |
                            EVENT_MASK_BIT(E_CONTROL) | EVENT_MASK_BIT(E_HELP);

void hide_child(Widget box, unsigned char child)
{
    Widget button = XmMessageBoxGetChild(box, child);
    if (button != nullptr)
        XtUnmanageChild(button);
}

// With its Cancel button hidden, the box would ignore Escape: OK is then its only answer, and
// Escape gives it as Cancel would.
void escape_answers_ok(Widget, XtPointer ok, XEvent* event, Boolean*)
{
    if (XLookupKeysym(&event->xkey, 0) != XK_Escape)
        return;
    XmPushButtonCallbackStruct answer{XmCR_ACTIVATE, event, 1};
    XtCallCallbacks(static_cast<Widget>(ok), XmNactivateCallback, &answer);
}

void show_text(WINDOW win)
{
    Widget box = zeb::record(win)->main_widget;
    const auto* text = static_cast<const char*>(zeb::record(win)->head.app_data);
    zeb::zebxi_chg_cs_res(box, zeb::xt::message_string.name, text);
    if (XmIsMessageBox(box)) {
        hide_child(box, XmDIALOG_CANCEL_BUTTON);
        hide_child(box, XmDIALOG_HELP_BUTTON);
    }
    zeb::zebxi_set_geometry(box);
    zebk_vobj_set_visible(win, TRUE);
    Widget ok = XmIsMessageBox(box) ? XmMessageBoxGetChild(box, XmDIALOG_OK_BUTTON) : nullptr;
    if (ok != nullptr && XtIsManaged(ok)) {
        // A gadget's keys come to the box that holds it. Xt adds the same handler only once.
        XtAddEventHandler(XtIsWidget(ok) ? ok : box, KeyPressMask, False, escape_answers_ok, ok);
        XmProcessTraversal(ok, XmTRAVERSE_CURRENT);
    }
}

long message_box_handler(WINDOW win, EVENT* event)
{
    switch (event->type) {
        case E_CREATE:
            show_text(win);
            break;
        case E_CLOSE:
        case E_CONTROL:
            zebk_vobj_destroy(win);
            break;
        default:
            break;
    }
    return 0;
}

void post(long resource_id, const char* format, va_list arguments) ZEB_PRINTF_FORMAT(2, 0);

void post(long resource_id, const char* format, va_list arguments)
{
    // The box lives no longer than this call: it is modal.
    char text[zeb::kBoxFormatBuffer];
    if (zeb::zebxi_format_msg(text, format, arguments))
        zebk_dlg_create_res(W_MODAL, resource_id, kBoxEvents, &message_box_handler, text);
}

}  // namespace

namespace zeb {

bool zebxi_format_msg(std::span<char, kBoxFormatBuffer> out, const char* format, va_list arguments)
{
    out[0] = '\0';
    if (format == nullptr)
        return true;
    std::size_t length = 0;
    if (zebk_vobj_get_attr(nullptr, ATTR_MSG_NO_FORMAT) != 0) {
        length = std::string_view(format).size();
        copy_text(out, format);
    } else {
        const int formatted = zebvi_printf_bounded(out.data(), out.size(), format, arguments);
        length = formatted < 0 ? 0 : static_cast<std::size_t>(formatted);
        if (formatted < 0)
            out[0] = '\0';
    }
    if (length > kBoxTextLimit) {
        out[0] = '\0';
        ZEB_REPORT(nullptr, SEV_FATAL, 0x0034A03C);
        return false;
    }
    return true;
}

void zebxi_show_box_text(long resource_id, const char* text)
{
    char shown[kBoxTextLimit + 1];
    const std::string_view whole = text_of(text);
    copy_text(shown, whole.substr(0, whole_prefix(whole, kBoxTextLimit)));
    zebk_dlg_create_res(W_MODAL, resource_id, kBoxEvents, &message_box_handler, shown);
}

}  // namespace zeb

extern "C" {

ZEB_API void zebk_dm_post_note(const char* format, va_list arguments)
{
    post(RES_ID_NOTE_BOX, format, arguments);
}

ZEB_API void zebk_dm_post_warning(const char* format, va_list arguments)
{
    post(RES_ID_WARNING_BOX, format, arguments);
}

ZEB_API void zebk_dm_post_error(const char* format, va_list arguments)
{
    post(RES_ID_ERROR_BOX, format, arguments);
}

}  // extern "C"
