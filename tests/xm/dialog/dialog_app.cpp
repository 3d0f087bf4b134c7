/*
 * Runs a toolkit application whose dialogs are watched from a timer, and reads on the test's side
 * the lines it reports. In the child, run_dialog_app enters the toolkit, and the create event
 * makes task_handler arm both the watch and the scenario. The scenario may wait in a modal dialog,
 * since the watch goes on from whatever loop dispatches timers. watch and on_unmap share the list
 * of dialogs seen and write the "dialog|" and "gone" lines. In the test, DialogReports goes
 * through the child's lines from where it last stopped and turns each "dialog|" line back into a
 * ShownDialog.
 */
#include "tests/xm/dialog/dialog_app.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include <X11/IntrinsicP.h>
#include <Xm/BulletinB.h>
#include <Xm/FileSB.h>
#include <Xm/MessageB.h>
#include <Xm/PushB.h>
#include <Xm/SelectioB.h>
#include <Xm/TextF.h>

#include "tests/support/gui/xserver.h"
#include "xm/app/startup.h"
#include "xm/dialog/modal.h"
#include "xm/window/create.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/win.h"

namespace zeb::test {
namespace {

constexpr unsigned long kWatchInterval = 20;

std::function<void()> the_scenario;  // NOLINT: the child's own state
WINDOW the_task = nullptr;

// A dialog that is up: ok is where its OK button was at the last round, and reported tells whether
// its line has been written, so that it is written once for each showing.
struct Watched {
    Widget board;
    Spot ok;
    bool settling;
    bool reported;
};
std::vector<Watched> watched;  // NOLINT: the child's own state

// A report is one line with fields parted by bars, so neither may occur in a text. A line break
// becomes a backslash and an n, which DialogReports::next turns back; a bar becomes a slash and
// stays one.
std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += c == '\n' ? std::string("\\n") : c == '|' ? std::string("/") : std::string(1, c);
    return out;
}

// Joins the segments of a compound string, with a line break at each separator; a null string
// gives an empty text. Motif allocates the segment and its tag at each call, so both are freed in
// the loop.
std::string text_of(XmString string)
{
    std::string text;
    XmStringContext context = nullptr;
    if (string != nullptr && XmStringInitContext(&context, string)) {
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
    return text;
}

// Motif hands out a copy of a compound string resource, which is freed here once its text is
// taken.
std::string string_resource(Widget widget, const char* name)
{
    XmString string = nullptr;
    XtVaGetValues(widget, name, &string, nullptr);
    std::string text = text_of(string);
    XmStringFree(string);
    return text;
}

bool viewable(Widget widget)
{
    if (widget == nullptr || !XtIsRealized(widget) || !XtIsManaged(widget))
        return false;
    XWindowAttributes attributes{};
    return XGetWindowAttributes(XtDisplay(widget), XtWindow(widget), &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

// Buttons of Motif's boxes may be gadgets, drawn in their parent's window.
Spot middle(Widget widget)
{
    if (widget == nullptr || !XtIsManaged(widget))
        return {};
    const bool own_window = XtIsWidget(widget);
    Widget drawn_in = own_window ? widget : XtParent(widget);
    // A gadget's place counts from its parent's window, a widget's from its own. A button 80 wide
    // at x 30 has its middle at 70 when it is a gadget, and at 40 when it is a widget.
    const int x = (own_window ? 0 : widget->core.x) + widget->core.width / 2;
    const int y = (own_window ? 0 : widget->core.y) + widget->core.height / 2;
    Window child = 0;
    Spot spot;
    XTranslateCoordinates(XtDisplay(drawn_in), XtWindow(drawn_in),
                          RootWindowOfScreen(XtScreenOfObject(widget)), x, y, &spot.x, &spot.y,
                          &child);
    return spot;
}

// Finds push button widgets only; push button gadgets are of another class and are passed over.
// Null when there is none, which middle turns into -1 -1.
Widget first_push_button(Widget board)
{
    const auto* composite = reinterpret_cast<CompositeWidget>(board);
    for (Cardinal i = 0; i < composite->composite.num_children; ++i) {
        if (XmIsPushButton(composite->composite.children[i]))
            return composite->composite.children[i];
    }
    return nullptr;
}

struct Parts {
    Widget ok = nullptr;
    Widget cancel = nullptr;
    Widget field = nullptr;
};

Parts parts_of(Widget board)
{
    if (XmIsMessageBox(board))
        return {XmMessageBoxGetChild(board, XmDIALOG_OK_BUTTON),
                XmMessageBoxGetChild(board, XmDIALOG_CANCEL_BUTTON), nullptr};
    // Must come before the selection box test: a file selection box is a subclass of it and would
    // pass that test too.
    if (XmIsFileSelectionBox(board))
        return {XmFileSelectionBoxGetChild(board, XmDIALOG_OK_BUTTON),
                XmFileSelectionBoxGetChild(board, XmDIALOG_CANCEL_BUTTON),
                XmFileSelectionBoxGetChild(board, XmDIALOG_TEXT)};
    if (XmIsSelectionBox(board))
        return {XmSelectionBoxGetChild(board, XmDIALOG_OK_BUTTON),
                XmSelectionBoxGetChild(board, XmDIALOG_CANCEL_BUTTON),
                XmSelectionBoxGetChild(board, XmDIALOG_TEXT)};
    return {first_push_button(board), nullptr, nullptr};
}

// The test types into an empty field: each report empties the fields of every dialog up.
void empty_field(Widget board)
{
    if (Widget field = parts_of(board).field; field != nullptr)
        XmTextFieldSetString(field, const_cast<char*>(""));
}

void report(Widget board)
{
    const Parts parts = parts_of(board);
    empty_field(board);
    for (const Watched& w : watched)
        empty_field(w.board);
    const std::string message =
        XmIsMessageBox(board) ? string_resource(board, XmNmessageString) : "";
    std::ostringstream line;
    const Spot ok = middle(parts.ok);
    const Spot cancel = middle(parts.cancel);
    const Spot field = middle(parts.field);
    // A part that is missing or unmanaged is written as -1 -1, so the line has six numbers in
    // every case. A file box may give "dialog|Open||410 520 500 520 455 480", with the message
    // left empty.
    line << "dialog|" << escaped(string_resource(board, XmNdialogTitle)) << '|' << escaped(message)
         << '|' << ok.x << ' ' << ok.y << ' ' << cancel.x << ' ' << cancel.y << ' ' << field.x
         << ' ' << field.y;
    report_line(line.str());
}

// Every board of a dialog shell among the pop-ups under the widget, the dialog parent's and
// the top-level windows'.
void collect(Widget widget, std::vector<Widget>& boards)
{
    if (widget == nullptr || !XtIsWidget(widget))
        return;  // gadgets have no pop-ups
    for (Cardinal i = 0; i < widget->core.num_popups; ++i) {
        auto* shell = reinterpret_cast<CompositeWidget>(widget->core.popup_list[i]);
        // Motif's message, selection and file boxes are all bulletin boards, so this takes them
        // and passes over the shells of pop-up menus, which hold a row-column.
        if (shell->composite.num_children > 0 && XmIsBulletinBoard(shell->composite.children[0]))
            boards.push_back(shell->composite.children[0]);
    }
    if (XtIsComposite(widget)) {
        const auto* composite = reinterpret_cast<CompositeWidget>(widget);
        for (Cardinal i = 0; i < composite->composite.num_children; ++i)
            collect(composite->composite.children[i], boards);
    }
}

// A dialog that goes is forgotten at once, so that it is reported again when it comes back
// however soon.
void on_unmap(Widget shell, XtPointer, XEvent* event, Boolean*)
{
    // The structure mask also brings moves, resizes and mappings of the shell.
    if (event->type != UnmapNotify)
        return;
    std::erase_if(watched, [shell](const Watched& w) {
        if (XtParent(w.board) != shell)
            return false;
        // Only a dialog that was reported gets a "gone" line; one that goes before it settled
        // leaves no trace in the output.
        if (w.reported)
            report_line("gone");
        return true;
    });
}

// Called each time a dialog is entered in the list, also when it comes back, so shells that have
// the handler already are skipped.
void watch_unmapping(Widget board)
{
    static std::vector<Widget> shells;
    Widget shell = XtParent(board);
    if (std::find(shells.begin(), shells.end(), shell) != shells.end())
        return;
    shells.push_back(shell);
    XtAddEventHandler(shell, StructureNotifyMask, False, &on_unmap, nullptr);
}

// A dialog is reported once it has kept its place for one round: the window manager may
// still move one that has just come up.
void watch(XtPointer, XtIntervalId*)
{
    std::vector<Widget> boards;
    collect(xm_dlg_parent, boards);
    for (WindowRecord* w = xm_list_topwin; w != nullptr; w = w->next)
        collect(w->outer_widget, boards);
    // The board is looked up among the live ones before it is asked anything: a destroyed widget
    // may still be in the list, and its pointer may only be compared.
    std::erase_if(watched, [&](const Watched& w) {
        const bool gone =
            std::find(boards.begin(), boards.end(), w.board) == boards.end() || !viewable(w.board);
        if (gone && w.reported)
            report_line("gone");
        return gone;
    });
    for (Widget board : boards) {
        if (!viewable(board))
            continue;
        auto found = std::find_if(watched.begin(), watched.end(),
                                  [board](const Watched& w) { return w.board == board; });
        // The first sight only notes the place. With OK at 300,200, then at 310,220 twice, the
        // report comes in the third round, 20 ms after the last move.
        if (found == watched.end()) {
            watch_unmapping(board);
            watched.push_back({board, middle(parts_of(board).ok), true, false});
            continue;
        }
        if (found->reported)
            continue;
        const Spot ok = middle(parts_of(board).ok);
        // A dialog without an OK button has -1 -1 both times and so counts as settled in its
        // second round.
        if (ok.x == found->ok.x && ok.y == found->ok.y) {
            found->reported = true;
            report(board);
        }
        found->ok = ok;
    }
    XtAppAddTimeOut(zeb_context, kWatchInterval, &watch, nullptr);
}

void start_scenario(XtPointer, XtIntervalId*)
{
    the_scenario();
    report_line("scenario done");
    std::exit(0);
}

long task_handler(WINDOW win, EVENT* event)
{
    // The scenario is armed with no delay instead of being called, so that it starts from the
    // event loop after this handler has returned. The watch is armed by then and can report
    // dialogs that the scenario waits in.
    if (event->type == E_CREATE) {
        the_task = win;
        XtAppAddTimeOut(zeb_context, kWatchInterval, &watch, nullptr);
        XtAppAddTimeOut(zeb_context, 0, &start_scenario, nullptr);
    }
    return 0;
}

// Finds the next line that starts with the prefix and returns the rest of it. The caller's seen
// moves past every line looked at, the match included, so lines of other kinds are dropped for
// good and no line is found twice.
std::optional<std::string> next_with(AppProcess& child, std::size_t& seen,
                                     const std::string& prefix, std::chrono::milliseconds deadline)
{
    std::optional<std::string> found;
    wait_for(
        [&] {
            const auto& lines = child.lines();
            for (; seen < lines.size() && !found; ++seen) {
                if (lines[seen].rfind(prefix, 0) == 0)
                    found = lines[seen].substr(prefix.size());
            }
            // A child that has ended writes no more, so its exit ends the wait before the
            // deadline. The lines are searched first, so a match already there is still returned.
            return found.has_value() || child.wait_exit(0ms).has_value();
        },
        deadline);
    return found;
}

}  // namespace

void run_dialog_app(const std::function<void()>& scenario)
{
    the_scenario = scenario;
    // Set before zebk_app_create, because what follows that call does not run while the
    // application does.
    zebk_vobj_set_attr(nullptr, ATTR_UID_FILENAME, reinterpret_cast<long>(DIALOG_UID_FILE));
    static char program[] = "dialogs";
    static char* argv[] = {program, nullptr};
    static const APP_CONFIG config{1, 0, "Dialogs", nullptr, "Dialog Tasks"};
    zebk_app_create(1, argv, nullptr, &task_handler, &config);
    // Reached only if zebk_app_create returns; a scenario that runs to its end leaves through
    // start_scenario with status 0.
    std::exit(3);
}

WINDOW task_window()
{
    return the_task;
}

std::optional<ShownDialog> DialogReports::next(std::chrono::milliseconds deadline)
{
    const auto line = next_with(child_, seen_, "dialog|", deadline);
    if (!line)
        return std::nullopt;
    // The title and message are read up to their bars, which works because escaped left none
    // inside them; the six numbers follow, parted by blanks.
    ShownDialog shown;
    std::istringstream in(*line);
    std::getline(in, shown.title, '|');
    std::getline(in, shown.message, '|');
    in >> shown.ok.x >> shown.ok.y >> shown.cancel.x >> shown.cancel.y >> shown.field.x >>
        shown.field.y;
    std::string text;
    for (std::size_t i = 0; i < shown.message.size(); ++i) {
        // The length test keeps a backslash that ends the message as it is. The four characters a,
        // backslash, n, b become three, with a line break in the middle.
        if (shown.message[i] == '\\' && i + 1 < shown.message.size() &&
            shown.message[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += shown.message[i];
        }
    }
    shown.message = text;
    return shown;
}

}  // namespace zeb::test
