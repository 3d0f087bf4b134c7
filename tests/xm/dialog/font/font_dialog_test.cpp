// The font selection dialog in a running application on a test server with a window manager,
// answered with real clicks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include <X11/IntrinsicP.h>
#include <X11/Xatom.h>
#include <Xm/ToggleB.h>
#include <unistd.h>

#include "core/window/record.h"
#include "tests/support/gui/app_process.h"
#include "tests/support/gui/xserver.h"
#include "tests/support/scratch_dir.h"
#include "tests/xm/dialog/dialog_app.h"
#include "xm/app/startup.h"
#include "zeb/app.h"
#include "zeb/dm.h"
#include "zeb/event.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace {

using zeb::test::AppProcess;
using zeb::test::report_line;
using zeb::test::XServer;
using namespace std::chrono_literals;

// Milliseconds, as XtAppAddTimeOut() takes them. look() reports a position only when two runs in a
// row find it unchanged, so a dialog is announced one interval after it is first seen at the
// earliest.
constexpr unsigned long kLookInterval = 40;

// In the child: what the dialog shows, once it is up.

std::string label_of(Widget widget)
{
    XmString string = nullptr;
    XtVaGetValues(widget, XmNlabelString, &string, nullptr);
    char* text = nullptr;
    std::string out;
    // The text is allocated by Motif and handed over, so it is copied and freed here. A label that
    // is missing or cannot be read leaves the result empty.
    if (string != nullptr && XmStringGetLtoR(string, XmFONTLIST_DEFAULT_TAG, &text) && text) {
        out = text;
        XtFree(text);
    }
    // XtVaGetValues() returns a copy of a label string, not the widget's own, so it has to be
    // freed.
    XmStringFree(string);
    return out;
}

// Returns the widget's centre as "x y" in root coordinates. A gadget has no window and its
// position is relative to its parent, so a gadget at x 10 with width 60 is looked up at x 40 in
// the parent's window, while a widget of the same width is looked up at x 30 in its own.
std::string spot_of(Widget widget)
{
    const bool own_window = XtIsWidget(widget);
    Widget drawn_in = own_window ? widget : XtParent(widget);
    const int x = (own_window ? 0 : widget->core.x) + widget->core.width / 2;
    const int y = (own_window ? 0 : widget->core.y) + widget->core.height / 2;
    int rx = 0;
    int ry = 0;
    Window child = 0;
    // The click comes from the test process, which moves the pointer in screen coordinates, so a
    // position inside the dialog would be of no use to it.
    XTranslateCoordinates(XtDisplay(drawn_in), XtWindow(drawn_in),
                          RootWindowOfScreen(XtScreenOfObject(widget)), x, y, &rx, &ry, &child);
    return std::to_string(rx) + " " + std::to_string(ry);
}

// Set by post() when no form can be found below it. It must be cleared once the window it was
// taken from is destroyed, because dialog_form() would otherwise search a widget that no longer
// exists.
Widget search_root = nullptr;  // NOLINT: the child's own state

// The dialog is built on the window of the first call, or on the top shell.
Widget dialog_form()
{
    // The leading "*" finds the form at any depth below the root. Null means that no dialog has
    // been built there.
    return search_root != nullptr ? XtNameToWidget(search_root, "*outerform") : nullptr;
}

// The toggles of the scrolling lists, in list order, that are not on their way out.
std::vector<std::vector<Widget>> list_toggles(Widget dialog)
{
    std::vector<std::vector<Widget>> lists;
    Widget inner = XtNameToWidget(dialog, "innerform");
    const auto* form = reinterpret_cast<CompositeWidget>(inner);
    for (Cardinal i = 0; i < form->composite.num_children; ++i) {
        Widget child = form->composite.children[i];
        // Xt destroys in two phases, and a widget marked in the first one stays among its parent's
        // children until the second. Without this test a rebuild could show the old lists beside
        // the new ones.
        if (std::string(XtName(child)) != "scrollform" || child->core.being_destroyed)
            continue;
        const auto* rows =
            reinterpret_cast<CompositeWidget>(XtNameToWidget(child, "*rowcolumnscroll"));
        // Only the pointers are copied, so the result has to be used before control returns to the
        // event loop, where the lists may be rebuilt.
        std::vector<Widget> toggles(rows->composite.children,
                                    rows->composite.children + rows->composite.num_children);
        lists.push_back(toggles);
    }
    return lists;
}

// "lists A|B|...;C|...;..." for the entries, "chosen F;S;Z" for the switched-on ones.
void report_lists(Widget dialog)
{
    std::string all = "lists ";
    std::string chosen = "chosen ";
    // A list ends with ';' even when nothing in it is switched on, so three lists without a choice
    // give "chosen ;;;". The tests rely on this to tell family, style and size apart.
    for (const auto& toggles : list_toggles(dialog)) {
        std::string on;
        for (Widget t : toggles) {
            all += label_of(t) + "|";
            if (XmToggleButtonGetState(t))
                on += label_of(t);
        }
        all += ";";
        chosen += on + ";";
    }
    report_line(all);
    report_line(chosen);
}

bool dialog_up()
{
    Widget dialog = dialog_form();
    if (dialog == nullptr || !XtIsRealized(dialog) || !XtIsManaged(dialog))
        return false;
    // Managed and realized are the client's view only. The window manager may map the shell later,
    // and a click before that would miss, so the server is asked whether the window and its
    // ancestors are mapped.
    XWindowAttributes attributes{};
    XGetWindowAttributes(XtDisplay(dialog), XtWindow(dialog), &attributes);
    return attributes.map_state == IsViewable;
}

// True only while post() waits in the dialog call. look() rearms its timer only while this is set,
// so the polling ends by itself after the answer.
bool posting = false;  // NOLINT: the child's own state

// Tells the test where to click whenever the dialog has come up or moved, once it has kept its
// place for a round.
void look(XtPointer, XtIntervalId*)
{
    static std::string last;
    static std::string reported;
    if (!posting)
        return;
    // An Xt timeout fires once. It is rearmed ahead of the early returns below, so the polling
    // goes on while the dialog is not up yet or has not settled.
    XtAppAddTimeOut(zeb_context, kLookInterval, &look, nullptr);
    if (!dialog_up()) {
        // Forgetting both positions lets a dialog that comes back at the same place be reported
        // again.
        last.clear();
        reported.clear();
        return;
    }
    Widget dialog = dialog_form();
    Widget accept = XtNameToWidget(dialog, "*buttongadget1");
    const std::string where = spot_of(accept);
    // If the button is first seen at "500 400", that run only stores it, the next one finds it
    // unchanged and reports it, and later ones stop at the comparison with the reported position.
    // A move to "520 400" starts the same sequence again.
    if (where != last) {
        last = where;
        return;
    }
    if (where == reported)
        return;
    reported = where;
    Widget printer = XtNameToWidget(dialog, "*check0");
    std::ostringstream line;
    // The order of the fields is a contract with shown(), which reads them by position. The two
    // digits after "box0" are the printer box's state and its sensitivity: "01" is off but usable,
    // "11" is on, "00" is off and greyed out.
    line << "shown accept " << where << " cancel "
         << spot_of(XtNameToWidget(dialog, "*buttongadget2")) << " printer " << spot_of(printer)
         << " shell " << XtWindow(XtParent(dialog)) << " box0 "
         << (XmToggleButtonGetState(printer) ? 1 : 0) << (XtIsSensitive(printer) ? 1 : 0);
    // The lists go out before the "shown" line, because the test waits for that line and then
    // looks up the latest "chosen " and "lists " at once.
    report_lists(dialog);
    report_line(line.str());
}

void post(WINDOW win, FONT font, long printer_allowed)
{
    // The root changes only when no form is found below the present one, so a later call with
    // another window still finds the dialog where it was first built.
    if (dialog_form() == nullptr)
        search_root = win != nullptr ? zeb::record(win)->outer_widget : zeb_top;
    posting = true;
    // Armed before the call below, which does not return until the dialog has been answered. The
    // timer runs from the event processing inside that call.
    XtAppAddTimeOut(zeb_context, kLookInterval, &look, nullptr);
    const BOOLEAN result = zebk_dm_post_font_sel(win, font, printer_allowed);
    posting = false;
    // The tests expect 0 after Cancel or a close from the frame, 1 after Accept with screen fonts
    // and 2 after Accept with printer fonts.
    report_line("result " + std::to_string(result));
    if (Widget dialog = dialog_form())
        report_lists(dialog);
}

// Converts the descriptor to a font name and asks the X server for at most one match. A null
// descriptor, a failed conversion or no match leaves the count at 0 and gives false.
bool knows_desc(const char* desc)
{
    char* name = desc != nullptr ? zebk_font_native_desc_cvt(desc) : nullptr;
    int count = 0;
    char** names = name != nullptr ? XListFonts(zeb_display, name, 1, &count) : nullptr;
    if (names != nullptr)
        XFreeFontNames(names);
    zebv_mem_free(name);
    return count > 0;
}

// Writes a line such as "E_FONT times 1 12 known" for a font event, the last word telling whether
// the X server lists a font for the descriptor that came with it.
long owner_handler(WINDOW, EVENT* event)
{
    if (event->type == E_FONT) {
        FONT font = event->v.font.font;
        std::ostringstream line;
        line << "E_FONT " << zebv_font_get_family(font) << ' ' << zebv_font_get_style(font) << ' '
             << zebv_font_get_size(font) << ' '
             << (knows_desc(zebv_font_get_native_desc(font, FALSE)) ? "known" : "unknown");
        report_line(line.str());
    }
    return 0;
}

WINDOW owner()
{
    const RECT where{60, 60, 200, 300};
    return zebk_win_create(W_DOC, &where, "owner", 1, zeb::test::task_window(), 0,
                           EVENT_MASK_BIT(E_FONT), owner_handler, nullptr);
}

// The caller owns the font and has to destroy it. In the reported lines it reads "times 1 12",
// bold being printed as 1.
FONT times_bold_12()
{
    FONT font = zebv_font_create();
    zebv_font_set_family(font, "times");
    zebv_font_set_style(font, FONT_STYLE_BOLD);
    zebv_font_set_size(font, 12);
    return font;
}

// Lets queued events reach their windows.
void settle()
{
    // Twenty rounds with a pause of 10 ms take at least 200 ms, which leaves time for events that
    // arrive only after the first round.
    for (int i = 0; i < 20; ++i) {
        zebk_app_process_pending_events();
        usleep(10000);
    }
}

// The test's side.

struct Shown {
    // Root coordinates of the centres of the three buttons, ready for click_at().
    int accept_x, accept_y, cancel_x, cancel_y, printer_x, printer_y;
    // The window of the dialog's shell, which close_through_window_manager() addresses from the
    // test process.
    Window shell;
    std::string box0;
};

// Waits for the next "shown" line from index `seen` on and leaves `seen` just behind it: a match
// at index 5 returns with `seen` at 6, so the next call can only find a later report. The result
// is empty if the child exits or 20 seconds pass first.
std::optional<Shown> shown(AppProcess& child, std::size_t& seen)
{
    std::optional<Shown> found;
    zeb::test::wait_for(
        [&] {
            const auto& lines = child.lines();
            for (; seen < lines.size() && !found; ++seen) {
                if (lines[seen].rfind("shown ", 0) != 0)
                    continue;
                std::istringstream in(lines[seen]);
                // Swallows the labels between the values. The first two reads take "shown" and
                // "accept".
                std::string word;
                Shown s{};
                in >> word >> word >> s.accept_x >> s.accept_y >> word >> s.cancel_x >>
                    s.cancel_y >> word >> s.printer_x >> s.printer_y >> word >> s.shell >> word >>
                    s.box0;
                found = s;
            }
            // A child that has ended will report nothing more, so its exit stops the wait early
            // instead of using up the time limit.
            return found.has_value() || child.wait_exit(0ms).has_value();
        },
        20000ms);
    return found;
}

// The last line before `seen` that starts with the prefix.
std::string last_line(AppProcess& child, const std::string& prefix)
{
    const auto& lines = child.lines();
    // The search runs backwards over all lines received so far, so the newest report wins. The
    // prefix is cut off, and an empty string means that no line has it.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->rfind(prefix, 0) == 0)
            return it->substr(prefix.size());
    }
    return {};
}

void click_at(XServer& server, int x, int y)
{
    zeb::test::move_pointer(server.display(), 0, x, y);
    zeb::test::click(server.display(), Button1);
}

// Sends the WM_DELETE_WINDOW message that a window manager sends when the user closes a window
// from its frame.
void close_through_window_manager(XServer& server, Window shell)
{
    Display* display = server.display();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = shell;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, which is the child.
    XSendEvent(display, shell, False, NoEventMask, &event);
    // XSendEvent() only queues the request. The test goes on to wait for the child's output, not
    // for the display, so the queue is pushed out here.
    XFlush(display);
}

zeb::test::ServerOptions large_screen()
{
    zeb::test::ServerOptions options;
    options.screens = {zeb::test::ScreenSpec{1280, 1024, 24}};
    return options;
}

// The given font is preselected, and Accept writes the server's font into it and sends it to
// the window as E_FONT.
TEST(FontDialog, PresetsTimesBold12AndAcceptSendsAScreenFont)
{
    XServer server(large_screen());
    // The function runs in the child process, so what it finds out reaches the test only as
    // reported lines.
    AppProcess child([] {
        zeb::test::run_dialog_app([] {
            WINDOW win = owner();
            FONT font = times_bold_12();
            post(win, font, 0);
            std::ostringstream line;
            line << "font " << zebv_font_get_family(font) << ' ' << zebv_font_get_style(font) << ' '
                 << zebv_font_get_size(font);
            report_line(line.str());
            // Gives an E_FONT that is still queued the chance to reach owner_handler() before the
            // application ends.
            settle();
            zebv_font_destroy(font);
        });
    });
    std::size_t seen = 0;
    const auto dialog = shown(child, seen);
    ASSERT_TRUE(dialog.has_value()) << child.errors();
    const std::string chosen = last_line(child, "chosen ");
    // The first list's choice has the form "times(..., iso...)", and the ';' in front of "bold"
    // below is the end of that list.
    EXPECT_EQ(chosen.rfind("times(", 0), 0u) << chosen;
    EXPECT_NE(chosen.find(", iso"), std::string::npos) << chosen;
    EXPECT_NE(chosen.find(";bold;12.0;"), std::string::npos) << chosen;
    click_at(server, dialog->accept_x, dialog->accept_y);
    EXPECT_TRUE(child.expect("result 1")) << child.errors();
    EXPECT_TRUE(child.expect("font times 1 12"));
    EXPECT_TRUE(child.expect("E_FONT times 1 12 known"));
    EXPECT_EQ(child.wait_exit(), 0) << child.errors();
    EXPECT_EQ(child.errors(), "");
}

// Closing through the window manager is Cancel. The dialog dies with its first owner, and
// the next call, without window or font, builds it anew.
TEST(FontDialog, WindowManagerCloseCancelsAndTheDialogOutlivesItsOwner)
{
    XServer server(large_screen());
    AppProcess child([] {
        zeb::test::run_dialog_app([] {
            WINDOW win = owner();
            FONT font = times_bold_12();
            post(win, font, 0);
            zebk_vobj_destroy(win);
            settle();
            // The root was the destroyed owner's widget. Cleared, it makes the next post() fall
            // back to zeb_top.
            search_root = nullptr;
            post(nullptr, nullptr, 0);
            zebv_font_destroy(font);
        });
    });
    std::size_t seen = 0;
    const auto first = shown(child, seen);
    ASSERT_TRUE(first.has_value()) << child.errors();
    close_through_window_manager(server, first->shell);
    EXPECT_TRUE(child.expect("result 0")) << child.errors();

    const auto second = shown(child, seen);
    ASSERT_TRUE(second.has_value()) << child.errors();
    // No font was passed to the second call, so nothing is preselected in the three lists.
    EXPECT_EQ(last_line(child, "chosen "), ";;;");
    click_at(server, second->cancel_x, second->cancel_y);
    EXPECT_TRUE(child.expect("result 0")) << child.errors();
    EXPECT_EQ(child.wait_exit(), 0) << child.errors();
    EXPECT_EQ(child.errors(), "");
}

// Palatino occurs only in a comment here and in the tail of the overlong line, so finding it in a
// list would show that one of the two was read as an entry. Courier has no dash and is expected
// under the style "-".
constexpr char kAfmDir[] =
    "% the printer's fonts\n"
    "   Times-Roman /fonts/times.afm\n"
    "\n"
    "Times-Bold /fonts/timesbold.afm\n"
    "  % Palatino-Comment /fonts/none.afm\n"
    "Courier /fonts/courier.afm\n";

// Switching to printer fonts after a screen sample was shown, with a font directory that has
// comments, blank lines and an overlong line; a later call that does not allow printer fonts
// is back on screen fonts with the box greyed out.
TEST(FontDialog, PrinterListsComeFromTheFontDirectory)
{
    zeb::test::ScratchDir dir;
    const std::string overlong = "Helvetica-" + std::string(400, 'x') + " Palatino-Roman /f\n";
    dir.file("afm.dir", std::string(kAfmDir) + overlong);
    XServer server(large_screen());
    const std::string& path = dir.path();
    AppProcess child([path] {
        // Set in the child and before the application starts, so the toolkit finds the directory
        // and the test's own environment stays as it was.
        setenv("ZEBPATH", path.c_str(), 1);
        zeb::test::run_dialog_app([] {
            FONT font = times_bold_12();
            post(nullptr, font, 1);
            // The last digit tells whether the font has a native descriptor. 0 is expected,
            // because Accept without a choice must not write one.
            std::ostringstream line;
            line << "font " << zebv_font_get_family(font) << ' ' << zebv_font_get_style(font) << ' '
                 << zebv_font_get_size(font) << ' '
                 << (zebv_font_get_native_desc(font, FALSE) != nullptr);
            report_line(line.str());
            post(nullptr, font, 0);
            zebv_font_destroy(font);
        });
    });
    std::size_t seen = 0;
    const auto dialog = shown(child, seen);
    ASSERT_TRUE(dialog.has_value()) << child.errors();
    EXPECT_EQ(dialog->box0, "01");
    click_at(server, dialog->printer_x, dialog->printer_y);
    // The lists are rebuilt, and the dialog takes their size.
    const auto printer = shown(child, seen);
    ASSERT_TRUE(printer.has_value()) << child.errors();
    EXPECT_EQ(printer->box0, "11");
    click_at(server, printer->accept_x, printer->accept_y);
    ASSERT_TRUE(child.expect("result 2")) << child.errors();
    // Nothing was chosen: the font keeps what it had.
    EXPECT_TRUE(child.expect("font times 1 12 0"));
    const std::string lists = last_line(child, "lists ");
    // "Helvetica-" and 289 letters make 299 characters, the part of the overlong line that is
    // expected to count. The other 111 letters and the text behind them must not turn up as an
    // entry.
    const std::string styles(std::string(289, 'x'));
    EXPECT_EQ(lists.substr(0, lists.find(';')), "Courier|Helvetica|Times|") << lists;
    const std::string style_list = lists.substr(lists.find(';') + 1);
    EXPECT_EQ(style_list.substr(0, style_list.find(';')), "-|Bold|Roman|" + styles + "|");
    EXPECT_EQ(lists.find("Palatino"), std::string::npos);
    EXPECT_EQ(lists.find('%'), std::string::npos);

    const auto again = shown(child, seen);
    ASSERT_TRUE(again.has_value()) << child.errors();
    EXPECT_EQ(again->box0, "00");
    // Screen families carry a part in parentheses, printer families do not, so "times(" shows that
    // the lists are back on screen fonts.
    EXPECT_NE(last_line(child, "lists ").find("times("), std::string::npos);
    click_at(server, again->cancel_x, again->cancel_y);
    EXPECT_TRUE(child.expect("result 0")) << child.errors();
    EXPECT_EQ(child.wait_exit(), 0) << child.errors();
    EXPECT_EQ(child.errors(), "");
}

}  // namespace
