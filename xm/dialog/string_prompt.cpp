// The string prompt: a selection box of the application's UID file that edits a text in the
// caller's buffer.
#include <cstring>
#include <string_view>

#include <Xm/SelectioB.h>
#include <Xm/TextF.h>

#include "core/error/message_text.h"
#include "core/error/report.h"
#include "xm/dialog/compound_string.h"
#include "xm/dialog/modal.h"
#include "zeb/dlg.h"
#include "zeb/dm.h"
#include "zeb/win.h"

namespace {

// Runs a modal dialog whose handler and caller share one Prompt record. The creation event fills
// the field from the caller's buffer and shows the box, a control event copies the text back if it
// confirms, and both control and close events destroy the window, which ends the modal loop. Only
// then does the posting call read the outcome.
constexpr long kPromptEvents = EVENT_MASK_BIT(E_CREATE) | EVENT_MASK_BIT(E_CLOSE) |
                               EVENT_MASK_BIT(E_CONTROL) | EVENT_MASK_BIT(E_HELP);
// Any other control id counts as a cancel.
constexpr int kOk = 1;

// Lives on the stack of zebk_dm_post_string_prompt and reaches the handler as app_data; this holds
// because the modal call does not return while the dialog is in use.
struct Prompt {
    const char* prompt;
    char* buffer;
    long size;  // the terminator included
    bool confirmed;
};

// NULL when the box is not a selection box; callers must test for it.
Widget text_field(Widget box)
{
    return XmIsSelectionBox(box) ? XmSelectionBoxGetChild(box, XmDIALOG_TEXT) : nullptr;
}

void show(WINDOW win, const Prompt& prompt)
{
    Widget box = zeb::record(win)->main_widget;
    zeb::zebxi_chg_cs_res(box, XmNselectionLabelString, prompt.prompt);
    Widget text = text_field(box);
    if (text != nullptr)
        XmTextFieldSetString(text, prompt.buffer);
    if (XmIsSelectionBox(box))
        XtUnmanageChild(XmSelectionBoxGetChild(box, XmDIALOG_HELP_BUTTON));
    // Placed before it becomes visible, so it does not appear elsewhere first.
    zeb::zebxi_set_geometry(box);
    zebk_vobj_set_visible(win, TRUE);
    if (text != nullptr) {
        XmProcessTraversal(text, XmTRAVERSE_CURRENT);
        XmProcessTraversal(text, XmTRAVERSE_CURRENT);
        // With the whole initial text selected, typing replaces it.
        XmTextFieldSetSelection(text, 0, XmTextFieldGetLastPosition(text), CurrentTime);
    }
}

// The field's text, cut so that it and its terminator fit the buffer.
void take_text(WINDOW win, Prompt& prompt)
{
    Widget text = text_field(zeb::record(win)->main_widget);
    char* typed = text != nullptr ? XmTextFieldGetString(text) : nullptr;
    zeb::copy_text(std::span<char>(prompt.buffer, static_cast<std::size_t>(prompt.size)),
                   zeb::text_of(typed));
    // Motif hands over a copy that the caller must free; XtFree accepts NULL.
    XtFree(typed);
}

long prompt_handler(WINDOW win, EVENT* event)
{
    auto& prompt = *static_cast<Prompt*>(zeb::record(win)->head.app_data);
    switch (event->type) {
        case E_CREATE:
            show(win, prompt);
            break;
        case E_CONTROL:
            prompt.confirmed = event->v.ctl.id == kOk;
            // The text must be read before the window is destroyed, since it comes from the
            // widget.
            if (prompt.confirmed)
                take_text(win, prompt);
            zebk_vobj_destroy(win);
            break;
        case E_CLOSE:
            prompt.confirmed = false;
            zebk_vobj_destroy(win);
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace

extern "C" {

ZEB_API char* zebk_dm_post_string_prompt(const char* prompt, char* buffer, long size)
{
    ZEB_REQUIRE(size > 0, 0x0034A041, nullptr);
    ZEB_REQUIRE(buffer != nullptr, 0x0034A046, nullptr);
    // The initial text may fill the buffer without its terminator.
    buffer[size - 1] = '\0';
    Prompt request{prompt, buffer, size, false};
    // The result is not needed: if no dialog could be made, confirmed is still false and the
    // caller gets NULL, as after a cancel.
    zebk_dlg_create_res(W_MODAL, RES_ID_STRING_PROMPT, kPromptEvents, &prompt_handler, &request);
    return request.confirmed ? buffer : nullptr;
}

}  // extern "C"
