/*
 * Polls the popup shells under the dialog parent from an Xt timer in the child and writes each
 * message box as three lines, which BoxReports on the test's side turns back into a ShownBox.
 * start_box_app has to run before report_boxes, since it sets the zeb_context on which the timer
 * is registered. The timer fires only while some loop dispatches that context's events, as a box's
 * modal loop does. Line breaks in a message travel as a backslash and an n, so that a report line
 * never splits.
 */
#include "tests/xm/dialog/box_app.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <Mrm/MrmPublic.h>
#include <X11/IntrinsicP.h>
#include <Xm/MessageB.h>

#include "tests/support/gui/xserver.h"
#include "xm/app/attributes.h"
#include "xm/app/startup.h"
#include "xm/dialog/modal.h"
#include "zeb/errmsg.h"
#include "zeb/win.h"

namespace zeb::test {
namespace {

// Milliseconds between two rounds, and so also how long a button must keep its place before its
// box is reported.
constexpr unsigned long kWatchInterval = 20;

char program_name[] = "dialog_test";
char* program_arguments[] = {program_name, nullptr};
char uid_file[] = ZEB_TEST_UID;

Widget shown_box = nullptr;  // the box last reported, until it is closed
// Stays true once the first timer is set: watch arms itself again on each path, so a second start
// would leave two chains running.
bool watching = false;

template <typename Procedure>
XtPointer procedure(Procedure* function)
{
    return reinterpret_cast<XtPointer>(function);
}

// The message box that is up under the dialog parent, if any.
Widget box_up()
{
    Widget parent = xm_dlg_parent;
    for (Cardinal i = 0; i < parent->core.num_popups; ++i) {
        auto* shell = reinterpret_cast<CompositeWidget>(parent->core.popup_list[i]);
        if (shell->composite.num_children == 0)
            continue;
        Widget box = shell->composite.children[0];
        // The realized check comes before XtWindow is used below, as an unrealized widget has no
        // window to ask about. A managed box can still sit in an unmapped shell, which is why the
        // server has the last word with IsViewable.
        if (!XmIsMessageBox(box) || !XtIsManaged(box) || !XtIsRealized(box))
            continue;
        XWindowAttributes attributes;
        if (XGetWindowAttributes(XtDisplay(box), XtWindow(box), &attributes) != 0 &&
            attributes.map_state == IsViewable)
            return box;
    }
    return nullptr;
}

// The message with its separators as line breaks.
std::string message_of(Widget box)
{
    XmString message = nullptr;
    // Motif hands out a copy of a compound string resource, so the message is freed here after
    // reading.
    XtVaGetValues(box, XmNmessageString, &message, nullptr);
    std::string text;
    XmStringContext context = nullptr;
    if (XmStringInitContext(&context, message)) {
        char* segment = nullptr;
        XmStringCharSet tag = nullptr;
        XmStringDirection direction{};
        Boolean separator = False;
        while (XmStringGetNextSegment(context, &segment, &tag, &direction, &separator)) {
            text += segment;
            if (separator)
                text += '\n';
            XtFree(segment);
            XtFree(tag);
        }
        XmStringFreeContext(context);
    }
    XmStringFree(message);
    return text;
}

// One report is one line.
std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

std::string unescaped(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a backslash followed by n is joined into a line break; a backslash that ends the
        // text is copied, without reading past it.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Buttons of message boxes are gadgets, drawn in the box's own window.
Point middle_on_screen(Widget button)
{
    const bool own_window = XtIsWidget(button);
    Widget drawn_in = own_window ? button : XtParent(button);
    // A gadget's x and y are relative to its parent's window, while a widget is measured from its
    // own. A gadget at x 30 and 60 wide gives 60, a widget of that width 30.
    const int x = (own_window ? 0 : button->core.x) + button->core.width / 2;
    const int y = (own_window ? 0 : button->core.y) + button->core.height / 2;
    Display* display = XtDisplayOfObject(button);
    Window child = 0;
    Point screen{};
    XTranslateCoordinates(display, XtWindow(drawn_in), RootWindowOfScreen(XtScreenOfObject(button)),
                          x, y, &screen.x, &screen.y, &child);
    return screen;
}

// The window manager may still move a box that has just come up: its button is reported
// once it has kept its place for one round.
void watch(XtPointer, XtIntervalId*)
{
    static Widget settling = nullptr;
    static Point settling_at{};
    Widget box = box_up();
    if (box == nullptr) {
        // Forgetting both boxes lets the same widget count as new when a later round finds it up
        // again.
        shown_box = nullptr;
        settling = nullptr;
    } else if (box != shown_box) {
        const Point ok = middle_on_screen(XmMessageBoxGetChild(box, XmDIALOG_OK_BUTTON));
        // The first sight of a box only stores its button's place. The next round reports it if
        // the place is the same; after a move the new place is stored and the wait starts over.
        const bool settled = box == settling && ok.x == settling_at.x && ok.y == settling_at.y;
        settling = box;
        settling_at = ok;
        if (!settled) {
            XtAppAddTimeOut(zeb_context, kWatchInterval, &watch, nullptr);
            return;
        }
        shown_box = box;
        settling = nullptr;
        // BoxReports::next reads the lines in this order and drops those it passes over, so
        // another order would lose parts of a report.
        report_line("text " + escaped(message_of(box)));
        report_line("topic " + std::to_string(zebv_win_get_dm_help_topic()));
        report_line("ok " + std::to_string(ok.x) + " " + std::to_string(ok.y));
    }
    XtAppAddTimeOut(zeb_context, kWatchInterval, &watch, nullptr);
}

}  // namespace

void start_box_app()
{
    int argc = 1;
    MrmInitialize();
    XtAppContext context = nullptr;
    Widget top = XtAppInitialize(&context, "ZebDialogs", nullptr, 0, &argc, program_arguments,
                                 nullptr, nullptr, 0);
    // Mrm looks up the callbacks named in a UID file when it fetches a widget, so the names are
    // registered before any box is made.
    MrmRegisterArg names[] = {
        {const_cast<String>("zeb_create_dlg_cb"), procedure(&zebxi_create_dlg_cb)},
        {const_cast<String>("zeb_motif_dlg_button_cb"), procedure(&zebxi_motif_dlg_button_cb)},
    };
    MrmRegisterNames(names, XtNumber(names));
    char* files[] = {uid_file};
    MrmHierarchy hierarchy = nullptr;
    if (MrmOpenHierarchyPerDisplay(XtDisplay(top), 1, files, nullptr, &hierarchy) != MrmSUCCESS) {
        report_line("no UID file");
        std::exit(2);
    }
    zeb_context = context;
    zeb_display = XtDisplay(top);
    zeb_top = top;
    zeb_hier = hierarchy;
    zeb_screen = DefaultScreen(zeb_display);
    _GS.app_name = "ZebDialogs";
    zebxi_dlg_init();
    zebxi_init_sys_attr_table();
    zeb_initialized = TRUE;
    zebv_errfrm_app_created();
}

void report_boxes()
{
    // A box closed and shown again between two rounds is never seen as gone; clearing this makes
    // the next round treat it as new.
    shown_box = nullptr;
    if (!watching)
        XtAppAddTimeOut(zeb_context, kWatchInterval, &watch, nullptr);
    watching = true;
}

std::optional<std::string> BoxReports::next_with(const std::string& prefix)
{
    std::optional<std::string> found;
    wait_for([&] {
        const auto& lines = child_.lines();
        // Lines without the prefix are skipped for good. The increment still runs after a match,
        // so the matching line is consumed too and the next call starts behind it.
        for (; seen_ < lines.size() && !found; ++seen_) {
            if (lines[seen_].rfind(prefix, 0) == 0)
                found = lines[seen_].substr(prefix.size());
        }
        // A child that has ended stops the wait early, once the lines at hand have been searched.
        return found.has_value() || child_.wait_exit(0ms).has_value();
    });
    return found;
}

std::optional<ShownBox> BoxReports::next()
{
    const auto text = next_with("text ");
    const auto topic = next_with("topic ");
    const auto ok = next_with("ok ");
    ShownBox box{};
    // The coordinates are parsed only when all three lines came, so ok is never read while empty.
    if (!text || !topic || !ok || std::sscanf(ok->c_str(), "%d %d", &box.ok.x, &box.ok.y) != 2)
        return std::nullopt;
    box.text = unescaped(*text);
    box.topic = std::stol(*topic);
    return box;
}

}  // namespace zeb::test
