// The standard dialogs in a running application on a test server with a window manager,
// answered with real clicks and keys.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include <X11/Intrinsic.h>
#include <X11/keysym.h>
#include <Xm/ToggleB.h>
#include <unistd.h>

#include "tests/support/gui/app_process.h"
#include "tests/support/gui/toolkit.h"
#include "tests/support/gui/xserver.h"
#include "tests/support/scratch_dir.h"
#include "tests/xm/dialog/dialog_app.h"
#include "xm/dialog/modal.h"
#include "xm/input/mouse.h"
#include "xm/window/task_window.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/dlg.h"
#include "zeb/dm.h"
#include "zeb/dwin.h"
#include "zeb/errmsg.h"
#include "zeb/font.h"
#include "zeb/registry.h"
#include "zeb/win.h"

namespace {

using namespace std::chrono_literals;

using zeb::test::AppProcess;
using zeb::test::DialogReports;
using zeb::test::report_line;
using zeb::test::Spot;
using zeb::test::XServer;

constexpr long kEveryEvent = -1;
constexpr long kReusedDialog = 700;
constexpr int kCheckBox = 1;

void click(XServer& server, Spot spot)
{
    zeb::test::move_pointer(server.display(), 0, spot.x, spot.y);
    zeb::test::click(server.display(), Button1);
}

void type(XServer& server, const std::string& text)
{
    for (const char c : text) {
        if (c == '/')
            zeb::test::type_key(server.display(), XK_slash);
        else if (c == '.')
            zeb::test::type_key(server.display(), XK_period);
        else if (c == '*')
            zeb::test::type_key(server.display(), XK_asterisk, {XK_Shift_L});
        else
            zeb::test::type_key(server.display(), static_cast<unsigned long>(c));
    }
}

// What the window manager sends when the user closes a window from its frame.
void close_from_frame(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// The child's side of the reused dialog: what it finds when the dialog comes up, then a
// checked box and a control font for closing to get rid of.
long reused_handler(WINDOW dialog, EVENT* event)
{
    if (event->type == E_CREATE) {
        WINDOW check = zebk_win_get_ctl(dialog, kCheckBox);
        const zeb::WindowRecord& w = *zeb::record(dialog);
        report_line(std::string("opened checked ") + (zebk_ctl_is_checked(check) ? "1" : "0") +
                    " side " + (w.side_block != nullptr ? "1" : "0"));
        XmToggleButtonSetState(zeb::record(check)->main_widget, True, False);
        FONT font = zebv_font_create();
        zebk_win_set_ctl_font(dialog, font);
        zebv_font_destroy(font);
        if (zeb::record(dialog)->head.app_data != nullptr)
            zebk_vobj_destroy(dialog);
    } else if (event->type == E_CLOSE) {
        zebk_vobj_destroy(dialog);
    }
    return 0;
}

void report_closed(WINDOW dialog)
{
    report_line(std::string("closed handle ") + (dialog != nullptr ? "1" : "0") + " valid " +
                (zebv_vobj_is_valid(dialog) != FALSE ? "1" : "0") + " modal " +
                (zeb::zebxi_dlg_modal_shell_widget() != nullptr ? "1" : "0"));
}

// Opened three times and closed from its frame, then once more and closed by its own E_CREATE:
// one widget tree, a fresh side block and an unchecked box each time, nothing freed twice,
// and the modal stack empty after each.
TEST(ResourceDialog, IsReusedWithItsControlsResetAndItsSideBlockMadeAnew)
{
    XServer server;
    static int close_at_once = 1;
    AppProcess child([] {
        zeb::test::run_dialog_app([] {
            for (int i = 0; i < 3; ++i)
                report_closed(zebk_dlg_create_res(W_MODAL, kReusedDialog, kEveryEvent,
                                                  &reused_handler, nullptr));
            report_closed(zebk_dlg_create_res(W_MODAL, kReusedDialog, kEveryEvent, &reused_handler,
                                              &close_at_once));
        });
    });
    DialogReports dialogs(child);
    std::vector<Window> windows;
    for (int i = 0; i < 3; ++i) {
        const auto shown = dialogs.next();
        ASSERT_TRUE(shown.has_value()) << child.errors();
        EXPECT_EQ(shown->title, "Reused");
        EXPECT_TRUE(child.expect("opened checked 0 side 1"));
        const auto named = zeb::test::windows_named(server.display(), "Reused");
        ASSERT_EQ(named.size(), 1u);
        if (!windows.empty()) {
            EXPECT_EQ(named, windows);
        }
        windows = named;
        close_from_frame(server.display(), named[0]);
        EXPECT_TRUE(child.expect("closed handle 1 valid 0 modal 0"));
    }
    EXPECT_TRUE(child.expect("opened checked 0 side 1"));
    EXPECT_TRUE(child.expect("closed handle 1 valid 0 modal 0"));
    EXPECT_EQ(child.wait_exit(), 0) << child.errors();
    EXPECT_EQ(child.errors(), "");
}

std::string cwd()
{
    char path[PATH_MAX];
    return getcwd(path, sizeof path) != nullptr ? path : "";
}

void open_file(const char* start)
{
    FILE_SPEC spec{};
    std::snprintf(spec.directory, sizeof spec.directory, "%s", start);
    const short result = zebv_dm_post_file_open(&spec, "Open a file");
    report_line("result " + std::to_string(result) + " dir " + spec.directory + " name " +
                spec.name + " cwd " + cwd());
}

// A relative directory is entered once: "sub/f" names f in sub, and "../f" climbs one level.
TEST(FileDialog, EntersATypedRelativeDirectoryOnceAndStoresItAbsolute)
{
    XServer server;
    zeb::test::ScratchDir scratch;
    scratch.dir("sub");
    AppProcess child([] {
        zeb::test::run_dialog_app([] {
            open_file(".");
            open_file(".");
        });
    });
    DialogReports dialogs(child);
    const auto first = dialogs.next();
    ASSERT_TRUE(first.has_value()) << child.errors();
    EXPECT_EQ(first->title, "Open a file");
    click(server, first->field);
    type(server, "sub/f");
    click(server, first->ok);
    EXPECT_TRUE(
        child.expect("result 2 dir " + scratch.at("sub") + " name f cwd " + scratch.at("sub")))
        << child.errors();

    const auto second = dialogs.next();
    ASSERT_TRUE(second.has_value());
    click(server, second->field);
    type(server, "../f");
    click(server, second->ok);
    EXPECT_TRUE(child.expect("result 2 dir " + scratch.path() + " name f cwd " + scratch.path()));
    EXPECT_EQ(child.wait_exit(), 0);
    EXPECT_EQ(child.errors(), "");
}

long top_level_handler(WINDOW, EVENT*)
{
    return 0;
}

enum class Parent { hidden, top_level };

class FileDialogErrors : public testing::TestWithParam<Parent> {};

// A refused name shows an error box over the dialog, which stays up; with attribute 13007
// naming a window the box goes under that window and must still take the click.
TEST_P(FileDialogErrors, ShowAnErrorBoxThatAnswersAndKeepTheDialogUp)
{
    XServer server;
    zeb::test::ScratchDir scratch;
    const Parent parent = GetParam();
    AppProcess child([parent] {
        zeb::test::run_dialog_app([parent] {
            if (parent == Parent::top_level) {
                const RECT place{40, 40, 200, 240};
                WINDOW win =
                    zebk_win_create(W_DOC, &place, "Owner", 0, zeb::test::task_window(),
                                    WIN_FLAG_NO_MENUBAR, kEveryEvent, &top_level_handler, nullptr);
                zebk_vobj_set_attr(nullptr, ATTR_DIALOG_PARENT, reinterpret_cast<long>(win));
            }
            open_file(".");
        });
    });
    DialogReports dialogs(child);
    const auto file = dialogs.next();
    ASSERT_TRUE(file.has_value()) << child.errors();

    const std::string too_long = "d/" + std::string(255, 'x');
    for (const std::string& typed : {std::string("*.c"), std::string("new"), too_long}) {
        click(server, file->field);
        type(server, typed);
        click(server, file->ok);
        const auto error = dialogs.next();
        ASSERT_TRUE(error.has_value()) << typed << child.errors();
        EXPECT_EQ(error->title, "Error") << typed;
        EXPECT_NE(error->message.find("Filename format incorrect"), std::string::npos)
            << error->message;
        click(server, error->ok);
        ASSERT_TRUE(child.expect("gone")) << typed;
    }
    click(server, file->cancel);
    EXPECT_TRUE(child.expect("result 1 dir . name  cwd " + scratch.path())) << child.errors();
    EXPECT_EQ(child.wait_exit(), 0);
    EXPECT_EQ(child.errors(), "");
}

// Errors raised while a window updates are held, then shown one box after another in the
// order they were raised, with the texts of the message text file.
long updating_handler(WINDOW win, EVENT* event)
{
    static bool raised = false;
    if (event->type == E_UPDATE && !raised) {
        raised = true;
        zebv_errmsg_dispatch(win, SEV_ERROR, 0x01250001, "update.cpp", 1);
        zebv_errmsg_dispatch(win, SEV_WARNING, 0x01240002, "update.cpp", 2);
        report_line("raised");
    }
    return 0;
}

TEST(ErrorBoxes, RaisedInAnUpdateComeUpAfterwardsInOrder)
{
    XServer server;
    zeb::test::ScratchDir scratch;
    scratch.file("ERRCODES.TXT", "0x01250001 \"first trouble\"\n0x01240002 \"second trouble\"\n");
    AppProcess child([] {
        zeb::test::run_dialog_app([] {
            // The toolkit's texts are shown whole even when the application's formats are not.
            zebk_vobj_set_attr(nullptr, ATTR_MSG_NO_FORMAT, 1);
            const RECT place{40, 40, 200, 240};
            WINDOW win =
                zebk_win_create(W_DOC, &place, "Updating", 0, zeb::test::task_window(),
                                WIN_FLAG_NO_MENUBAR, kEveryEvent, &updating_handler, nullptr);
            zebk_dwin_update(win);
            while (zebv_vobj_is_valid(win) != FALSE)
                zebk_app_process_pending_events();
        });
    });
    DialogReports dialogs(child);
    const auto first = dialogs.next();
    ASSERT_TRUE(first.has_value()) << child.errors();
    EXPECT_EQ(first->title, "Error");
    EXPECT_NE(first->message.find("first trouble"), std::string::npos) << first->message;
    const auto& lines = child.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "raised"), lines.end());
    click(server, first->ok);
    const auto second = dialogs.next();
    ASSERT_TRUE(second.has_value()) << child.errors();
    EXPECT_EQ(second->title, "Warning");
    EXPECT_NE(second->message.find("second trouble"), std::string::npos) << second->message;
    click(server, second->ok);
    EXPECT_FALSE(dialogs.next(300ms).has_value());
}

// A window that trapped the pointer before a modal dialog came up gets it back when the last
// one closes, unless it has been destroyed meanwhile.
TEST(ModalStack, GivesThePointerTrapBackOnlyToAWindowThatStillExists)
{
    zeb::test::Toolkit toolkit;
    for (const bool destroyed : {false, true}) {
        WINDOW win = zeb::test::make_window(xm_task_win, {});
        ASSERT_TRUE(toolkit.run_until([&] { return zeb::record(win)->mapped != 0; }));
        zebk_win_trap_pointer(win);
        ASSERT_EQ(zeb::zebxi_get_trapped_window(), win);
        WINDOW dialog = zeb::test::make_dialog(W_MODAL, "Modal");
        ASSERT_TRUE(zeb::zebxi_dlg_modal_initialize(zeb::record(dialog)->outer_widget));
        EXPECT_EQ(zeb::zebxi_get_trapped_window(), nullptr);
        if (destroyed)
            zebk_vobj_destroy(win);
        zeb::zebxi_dlg_modal_terminate();
        EXPECT_EQ(zeb::zebxi_get_trapped_window(), destroyed ? nullptr : win) << destroyed;
        zebk_win_release_pointer();
        zebk_vobj_destroy(dialog);
    }
}

INSTANTIATE_TEST_SUITE_P(Parents, FileDialogErrors,
                         testing::Values(Parent::hidden, Parent::top_level),
                         [](const testing::TestParamInfo<Parent>& parent) {
                             return parent.param == Parent::hidden ? "HiddenParent" : "TopLevel";
                         });

}  // namespace
