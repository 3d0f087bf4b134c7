// The modal stack on a private server: while modal shells are stacked, every top-level window
// but the modal one is insensitive.
#include <gtest/gtest.h>

#include <vector>

#include <X11/Intrinsic.h>
#include <X11/Shell.h>

#include "tests/support/errors.h"
#include "tests/support/gui/xserver.h"
#include "tests/support/window_records.h"
#include "xm/app/startup.h"
#include "xm/dialog/modal.h"
#include "xm/window/create.h"

namespace {

// The error expected when a modal shell is popped from an empty stack.
constexpr MSG_ID kInternalStateUnexpected = 0x01570003;

// A writable array, because XtAppInitialize() takes a non-const argument vector and may rearrange
// it.
char program_name[] = "modal_stack_test";
char* program_arguments[] = {program_name, nullptr};

class ModalStack : public testing::Test {
protected:
    void SetUp() override
    {
        int argc = 1;
        XtAppContext context = nullptr;
        Widget top = XtAppInitialize(&context, "ZebModal", nullptr, 0, &argc, program_arguments,
                                     nullptr, nullptr, 0);
        // No application is started here, so the startup globals are filled in by hand.
        // top_level_window() creates its shells on zeb_display, so this has to come before the
        // loops below.
        zeb_context = context;
        zeb_display = XtDisplay(top);
        zeb_top = top;
        for (Widget& shell : windows_)
            shell = top_level_window();
        // These shells get no window record, so they are not in the list of top-level windows that
        // the stack makes insensitive.
        for (Widget& shell : dialogs_)
            shell = XtCreatePopupShell("dialog", transientShellWidgetClass, top, nullptr, 0);
    }

    // A top-level window's record with its shell, in the list of top-level windows.
    static Widget top_level_window()
    {
        Widget shell = XtAppCreateShell("window", "ZebModal", applicationShellWidgetClass,
                                        zeb_display, nullptr, 0);
        XtRealizeWidget(shell);
        zeb::WindowRecord* w = zeb::record(zeb::test::make_window(WK_TOPLEVEL, W_DOC));
        w->outer_widget = shell;
        // The record goes in at the head of the list, so the window created last comes first in
        // it.
        w->next = zeb::xm_list_topwin;
        zeb::xm_list_topwin = w;
        return shell;
    }

    // One entry for each shell in the order of windows_, so {false, true} means that only
    // windows_[1] takes input.
    std::vector<bool> sensitivity() const
    {
        std::vector<bool> states;
        for (Widget shell : windows_)
            states.push_back(XtIsSensitive(shell) != False);
        return states;
    }

    // Constructed with the fixture and therefore running before SetUp() opens the display.
    zeb::test::XServer server_;
    Widget windows_[2]{};
    Widget dialogs_[2]{};
};

TEST_F(ModalStack, OtherWindowsStayInsensitiveUntilTheLastModalShellIsPopped)
{
    EXPECT_EQ(zeb::zebxi_dlg_modal_shell_widget(), nullptr);
    ASSERT_TRUE(zeb::zebxi_dlg_modal_initialize(dialogs_[0]));
    EXPECT_EQ(sensitivity(), (std::vector<bool>{false, false}));
    ASSERT_TRUE(zeb::zebxi_dlg_modal_initialize(dialogs_[1]));
    EXPECT_EQ(zeb::zebxi_dlg_modal_shell_widget(), dialogs_[1]);

    // Popping the upper shell makes the lower one modal again. It must take input once more, while
    // the top-level windows stay blocked because the stack is not empty yet.
    zeb::zebxi_dlg_modal_terminate();
    EXPECT_EQ(zeb::zebxi_dlg_modal_shell_widget(), dialogs_[0]);
    EXPECT_TRUE(XtIsSensitive(dialogs_[0]));
    EXPECT_EQ(sensitivity(), (std::vector<bool>{false, false}));

    zeb::zebxi_dlg_modal_terminate();
    EXPECT_EQ(zeb::zebxi_dlg_modal_shell_widget(), nullptr);
    EXPECT_EQ(sensitivity(), (std::vector<bool>{true, true}));

    // Capturing starts only now, so the single id expected below belongs to the surplus call and
    // to nothing before it.
    zeb::test::ErrorCapture capture;
    zeb::zebxi_dlg_modal_terminate();
    EXPECT_EQ(capture.ids(), std::vector<MSG_ID>{kInternalStateUnexpected});
}

// A modal document window is a top-level window of its own.
TEST_F(ModalStack, TheModalWindowItselfStaysSensitive)
{
    // The shell pushed here is also in the list of top-level windows, so blocking the whole list
    // without an exception would lock the user out of the modal window too.
    ASSERT_TRUE(zeb::zebxi_dlg_modal_initialize(windows_[1]));
    EXPECT_EQ(sensitivity(), (std::vector<bool>{false, true}));
    zeb::zebxi_dlg_modal_terminate();
    EXPECT_EQ(sensitivity(), (std::vector<bool>{true, true}));
}

}  // namespace
