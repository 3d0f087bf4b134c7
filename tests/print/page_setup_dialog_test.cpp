// The page setup dialog in a running application on a test server with a window manager,
// answered with real clicks and keys.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include <X11/IntrinsicP.h>
#include <X11/keysym.h>
#include <Xm/PushB.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>

#include "tests/support/gui/app_process.h"
#include "tests/support/gui/xserver.h"
#include "tests/xm/dialog/dialog_app.h"
#include "xm/app/startup.h"
#include "xm/dialog/modal.h"
#include "xm/input/records.h"
#include "zeb/ctl.h"
#include "zeb/dm.h"
#include "zeb/print.h"

namespace {

using zeb::test::AppProcess;
using zeb::test::DialogReports;
using zeb::test::report_line;
using zeb::test::XServer;

// Runs the page setup dialog in a child process and answers it from the parent through the X
// server. The child posts the dialog repeatedly on one print record; a timer started before each
// modal call walks the open dialog and writes every control it finds as a text line. The parent
// parses those lines into a map by id, compares the states with what the record should show, then
// clicks and types at the reported windows. Once a dialog is answered, the child writes the record
// as a result line, which the parent matches before the next run.
constexpr unsigned long kLookInterval = 20;

// These ids must equal what zebk_ctl_get_id returns for the dialog's controls. The expected states
// in the test spell them again as text, so a changed id has to be changed there too.
constexpr int kScale = 32552;
constexpr int kLetter = 32555;
constexpr int kLegal = 32556;
constexpr int kA4 = 32557;
constexpr int kB5 = 32558;
constexpr int kSideways = 32559;
constexpr int kPortrait = 32560;
constexpr int kOk = 32561;
constexpr int kCancel = 32562;
constexpr int kMonochrome = 32566;
constexpr int kGrey = 32567;
constexpr int kColour = 32568;

// In the child: each control of the dialog as "control ID WINDOW STATE", where the state is a
// toggle's 0 or 1, the text of the scale field, or "-" for a push button.
void report_control(Widget widget)
{
    // The line is built whole and the window id goes out in decimal, which is how controls_shown
    // reads it back. The state comes last because a text may hold blanks or be empty.
    std::ostringstream line;
    line << "control " << zebk_ctl_get_id(zeb::user_data_window(widget)) << ' ' << XtWindow(widget)
         << ' ';
    if (XmIsToggleButton(widget)) {
        line << (XmToggleButtonGetState(widget) ? 1 : 0);
    } else if (XmIsText(widget)) {
        char* text = XmTextGetString(widget);
        line << text;
        // XmTextGetString hands over a copy that the caller must release with XtFree.
        XtFree(text);
    } else {
        line << '-';
    }
    report_line(line.str());
}

void report_controls_under(Widget widget)
{
    // Children of a composite may be gadgets, which have no window of their own to click on, so
    // anything that is not a full widget is passed over.
    if (!XtIsWidget(widget))
        return;
    if (XmIsToggleButton(widget) || XmIsPushButton(widget) || XmIsText(widget))
        report_control(widget);
    // Containers are not reported themselves but searched to any depth, so the dialog's layout can
    // change without touching the test.
    if (XtIsComposite(widget)) {
        const auto* composite = reinterpret_cast<CompositeWidget>(widget);
        for (Cardinal i = 0; i < composite->composite.num_children; ++i)
            report_controls_under(composite->composite.children[i]);
    }
}

// Waits for the modal dialog to be realised, then tells the test where its controls are and
// what they show.
void report_controls(XtPointer, XtIntervalId*)
{
    auto* shell = static_cast<Widget>(zeb::zebxi_dlg_modal_shell_widget());
    if (shell == nullptr || !XtIsRealized(shell)) {
        // An Xt timeout fires once, so it has to be set again for another look 20 milliseconds
        // later, until the shell exists and its controls have windows.
        XtAppAddTimeOut(zeb_context, kLookInterval, &report_controls, nullptr);
        return;
    }
    report_controls_under(shell);
    report_line("controls done");
}

void post_page_setup(PRINT_REC* job)
{
    // The timer must be set before the dialog is posted: the next call returns only after the
    // dialog is answered, and the timeout runs from the event loop in between.
    XtAppAddTimeOut(zeb_context, kLookInterval, &report_controls, nullptr);
    const BOOLEAN confirmed = zebv_dm_post_page_setup(job);
    std::ostringstream line;
    // The wording and order of the fields must stay in step with the result strings of the test,
    // which are compared as whole lines.
    line << "result " << confirmed << " paper " << job->paper << " sideways " << job->sideways
         << " image " << job->image_mode << " scale " << job->scale << " page " << job->page_width
         << 'x' << job->page_height << " printable " << job->printable_width << 'x'
         << job->printable_height;
    report_line(line.str());
}

// What the parent knows of one control: the window to click on and the state as the child wrote
// it, so "1" is a toggle that is set and "150" may be the scale field.
struct Control {
    Window window{};
    std::string state;
};

// The test's side: the controls of the dialog that is up, by id.
std::map<int, Control> controls_shown(AppProcess& child, std::size_t& seen)
{
    // The caller keeps the position in the child's output from run to run, so a later call does
    // not take the controls of an earlier dialog. The step past "controls done" still happens
    // before the loop ends.
    std::map<int, Control> controls;
    bool done = false;
    zeb::test::wait_for([&] {
        const auto& lines = child.lines();
        for (; seen < lines.size() && !done; ++seen) {
            if (lines[seen] == "controls done") {
                done = true;
            } else if (lines[seen].rfind("control ", 0) == 0) {
                std::istringstream in(lines[seen].substr(8));
                int id = 0;
                Control control{};
                in >> id >> control.window;
                // Takes the rest of the line, blanks included; an empty text field leaves the
                // state empty.
                std::getline(in >> std::ws, control.state);
                controls[id] = control;
            }
        }
        // A child that has ended will write no more, so waiting stops then too. The map may be
        // incomplete in that case, and the caller has to check for the ids it needs.
        return done || child.wait_exit(std::chrono::milliseconds(0)).has_value();
    });
    return controls;
}

// Aims at the middle of the control, turned from window to root coordinates because the pointer is
// moved on the screen: for a window 80 by 24 the point is 40, 12 inside it.
void click(XServer& server, const Control& control)
{
    Display* display = server.display();
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, control.window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, control.window, DefaultRootWindow(display), attributes.width / 2,
                          attributes.height / 2, &x, &y, &child);
    zeb::test::move_pointer(display, 0, x, y);
    zeb::test::click(display, Button1);
}

void replace_text(XServer& server, const Control& field, const std::string& text)
{
    click(server, field);
    // The click may leave the caret anywhere in the text, so it goes to the end first. Eight
    // backspaces then empty a field of up to eight characters; the longest shown here is "1000".
    zeb::test::type_key(server.display(), XK_End);
    for (int i = 0; i < 8; ++i)
        zeb::test::type_key(server.display(), XK_BackSpace);
    // Keysyms of printable Latin-1 characters equal their codes, so digits and the minus sign need
    // no table.
    for (const char c : text)
        zeb::test::type_key(server.display(), static_cast<unsigned char>(c));
}

// Joins the ids of the set toggles in the order of the group. A single id as the result therefore
// also proves that no other toggle of the group is set; none set gives an empty string.
std::string checked(const std::map<int, Control>& controls, std::initializer_list<int> group)
{
    std::string ids;
    for (const int id : group) {
        const auto found = controls.find(id);
        if (found != controls.end() && found->second.state == "1")
            ids += (ids.empty() ? "" : " ") + std::to_string(id);
    }
    return ids;
}

// The choices to make in one run, the button that ends it and the line the child must then write.
struct Answer {
    int paper;
    int orientation;
    int image;
    const char* scale;
    int button;
    const char* result;  // the record afterwards
};

// One run of the dialog after another on the same record: each opens on what the record says,
// OK stores the choices with the page of the paper in its orientation and the scale kept within
// 1 to 1000, and Cancel changes nothing.
TEST(PageSetupDialog, StoresTheChoicesOnOkAndNothingOnCancel)
{
    // The cancelled run picks values unlike the record's, so its result line repeats the first one
    // only if none of them was stored.
    constexpr Answer kAnswers[] = {
        {kLegal, kSideways, kColour, "150", kOk,
         "result 1 paper 1 sideways 1 image 2 scale 150 page 4200x2550 printable 4050x2400"},
        {kB5, kPortrait, kMonochrome, "-7", kCancel,
         "result 0 paper 1 sideways 1 image 2 scale 150 page 4200x2550 printable 4050x2400"},
        {kA4, kPortrait, kGrey, "5000", kOk,
         "result 1 paper 2 sideways 0 image 1 scale 1000 page 2493x3506 printable 2343x3356"},
        {kB5, kSideways, kMonochrome, "0", kOk,
         "result 1 paper 3 sideways 1 image 0 scale 1 page 3037x2151 printable 2887x2001"},
    };
    // What each run opens with: the default record, then the record after each answer.
    const std::string kShown[][4] = {
        {"32555", "32560", "32567", "100"},
        {"32556", "32559", "32568", "150"},
        {"32556", "32559", "32568", "150"},
        {"32557", "32560", "32567", "1000"},
    };

    // Declared before the child so that it is destroyed after it; the child needs the server until
    // it ends.
    XServer server;
    constexpr std::size_t runs = std::size(kAnswers);
    AppProcess child([] {
        zeb::test::run_dialog_app([] {
            PRINT_REC* job = zebk_print_create(nullptr);
            for (std::size_t i = 0; i < runs; ++i)
                post_page_setup(job);
            zebk_print_destroy(job);
        });
    });
    DialogReports dialogs(child);
    std::size_t seen = 0;
    for (std::size_t run = 0; run < std::size(kAnswers); ++run) {
        const Answer& answer = kAnswers[run];
        const auto shown = dialogs.next();
        ASSERT_TRUE(shown.has_value()) << run << child.errors();
        EXPECT_EQ(shown->title, "Page Setup");
        const auto controls = controls_shown(child, seen);
        // Checking every id first lets the lookups with at() below rely on finding them.
        for (const int id : {kScale, kLetter, kLegal, kA4, kB5, kSideways, kPortrait, kOk, kCancel,
                             kMonochrome, kGrey, kColour})
            ASSERT_EQ(controls.count(id), 1u) << "control " << id << " in run " << run;

        EXPECT_EQ(checked(controls, {kLetter, kLegal, kA4, kB5}), kShown[run][0]) << run;
        EXPECT_EQ(checked(controls, {kSideways, kPortrait}), kShown[run][1]) << run;
        EXPECT_EQ(checked(controls, {kMonochrome, kGrey, kColour}), kShown[run][2]) << run;
        EXPECT_EQ(controls.at(kScale).state, kShown[run][3]) << run;

        click(server, controls.at(answer.paper));
        click(server, controls.at(answer.orientation));
        click(server, controls.at(answer.image));
        replace_text(server, controls.at(kScale), answer.scale);
        // The button comes last, since it closes the dialog and the windows of the other controls
        // go with it.
        click(server, controls.at(answer.button));
        EXPECT_TRUE(child.expect(answer.result)) << run << ": " << child.lines().back();
    }
    EXPECT_EQ(child.wait_exit(), 0) << child.errors();
    EXPECT_EQ(child.errors(), "");
}

}  // namespace
