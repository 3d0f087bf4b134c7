// Bare Motif with its default resources (core font "fixed").
// Usage: motif start|text|list
#include <Xm/CascadeB.h>
#include <Xm/DrawingA.h>
#include <Xm/List.h>
#include <Xm/MainW.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>

#include "bench.h"

using namespace bench;

namespace {

// Set by XtVaOpenApplication in main before a workload runs; settle polls it, so settle must not
// be called earlier.
XtAppContext app;

// Motif's prototypes take non-const strings that they do not modify.
char* text_arg(const char* text)
{
    return const_cast<char*>(text);
}

// Handles events until the server has nothing more to say: all is painted.
void settle(Widget widget)
{
    for (;;) {
        // The round trip brings in the events caused by the requests sent so far, so the test
        // below cannot miss one still on its way.
        XSync(XtDisplay(widget), False);
        // XtAppPending returns a mask. Testing only the X event bit keeps timers from holding the
        // loop open.
        if (!(XtAppPending(app) & XtIMXEvent))
            return;
        // Handlers may send new requests, so once the queue is drained the outer loop syncs again.
        while (XtAppPending(app) & XtIMXEvent)
            XtAppProcessEvent(app, XtIMXEvent);
    }
}

// With no window manager, the expose events follow the map request at once.
void show(Widget shell)
{
    XtRealizeWidget(shell);
    settle(shell);
}

void start(Widget shell)
{
    Widget main_window = XmCreateMainWindow(shell, text_arg("main"), nullptr, 0);
    Widget bar = XmCreateMenuBar(main_window, text_arg("bar"), nullptr, 0);
    for (const char* title : kMenus) {
        Widget menu = XmCreatePulldownMenu(bar, text_arg("menu"), nullptr, 0);
        // No label resource is set, so the widget name serves as the label.
        for (const char* item : kMenuItems)
            XtVaCreateManagedWidget(item, xmPushButtonWidgetClass, menu, nullptr);
        XtVaCreateManagedWidget(title, xmCascadeButtonWidgetClass, bar, XmNsubMenuId, menu,
                                nullptr);
    }
    XtVaCreateManagedWidget("work", xmDrawingAreaWidgetClass, main_window, nullptr);
    XtManageChild(bar);
    XtManageChild(main_window);
    show(shell);
    report_start(XtDisplay(shell));
}

void text(Widget shell)
{
    Arg args[3];
    XtSetArg(args[0], XmNeditMode, XmMULTI_LINE_EDIT);
    XtSetArg(args[1], XmNwordWrap, True);
    XtSetArg(args[2], XmNscrollHorizontal, False);  // wrapping is ignored otherwise
    Widget editor = XmCreateScrolledText(shell, text_arg("editor"), args, XtNumber(args));
    XtManageChild(editor);
    show(shell);

    std::string content = document();
    measure(XtDisplay(shell), "text-load", [&] {
        XmTextSetString(editor, content.data());
        settle(shell);
    });
    measure(XtDisplay(shell), "text-jump", [&] {
        XmTextSetInsertionPosition(editor, kMiddle);
        XmTextShowPosition(editor, kMiddle);
        settle(shell);
    });
    measure(XtDisplay(shell), "text-insert", [&] {
        for (int i = 0; i < kInserts; ++i) {
            // XmTextInsert needs a terminated string, hence the two-element array.
            char typed[] = {prose(i), '\0'};
            // The position is explicit and moves on with the text: kMiddle is 1000 * 401 + 200 =
            // 401200, so the second character goes in at 401201.
            XmTextInsert(editor, kMiddle + i, typed);
            XmTextShowPosition(editor, kMiddle + i + 1);
            // Settling inside the loop has each character painted before the next is inserted.
            settle(shell);
        }
    });
    // 2000 paragraphs of 401 characters make 802000, so 804000 are expected after the inserts.
    if (XmTextGetLastPosition(editor) != static_cast<long>(content.size()) + kInserts)
        fail("the editor lost text");
}

// Appends to a visible list, handling events only once, at the end: first item
// by item, then the same items in a single call.
void list(Widget shell)
{
    Widget items = XmCreateScrolledList(shell, text_arg("list"), nullptr, 0);
    XtManageChild(items);
    show(shell);
    measure(XtDisplay(shell), "list-append", [&] {
        for (int i = 0; i < kListItems; ++i) {
            XmString label = XmStringCreateLocalized(item_label(i).data());
            // Position 0 means the end of the list.
            XmListAddItemUnselected(items, label, 0);
            // The list keeps its own copy, so the caller frees its string.
            XmStringFree(label);
        }
        settle(shell);
    });
    // Emptied and repainted outside the timing, so that the batch also starts from an empty
    // visible list.
    XmListDeleteAllItems(items);
    settle(shell);
    measure(XtDisplay(shell), "list-append-batch", [&] {
        // Making and freeing the labels stays inside the timing, as in the phase above, so the two
        // differ in how items are added.
        std::vector<XmString> labels;
        labels.reserve(kListItems);

        for (int i = 0; i < kListItems; ++i)
            labels.push_back(XmStringCreateLocalized(item_label(i).data()));
        XmListAddItemsUnselected(items, labels.data(), kListItems, 0);
        for (XmString label : labels)
            XmStringFree(label);
        settle(shell);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    // Read before the toolkit opens, since that call may remove options it recognises from argc
    // and argv.
    const std::string workload = argc == 2 ? argv[1] : "";
    Widget shell = XtVaOpenApplication(&app, "Bench", nullptr, 0, &argc, argv, nullptr,
                                       applicationShellWidgetClass, XmNwidth, kWindowWidth,
                                       XmNheight, kWindowHeight, nullptr);
    if (workload == "start")
        start(shell);
    else if (workload == "text")
        text(shell);
    else if (workload == "list")
        list(shell);
    else
        fail("usage: motif start|text|list");
    // This sleeps without handling events, so a held window does not respond.
    hold_if_asked();
}
