/*
 * Builds the state that event code reads from globals. SetUp starts a private X server, realises a
 * shell on it, publishes display, shell and context, then makes the window records and, after
 * them, the event queue. TearDown clears those globals before it stops the server.
 */
#include "tests/native/event/xt_shell.h"

#include <X11/StringDefs.h>

#include "core/window/record.h"
#include "native/event/queue.h"
#include "native/xt/arguments.h"
#include "tests/support/window_records.h"
#include "xm/app/attributes.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"

namespace zeb::test {

void XtShell::SetUp()
{
    ServerOptions options;
    options.window_manager = false;
    server = std::make_unique<XServer>(options);
    int argc = 1;
    char name[] = "zebtest";
    char* argv[] = {name, nullptr};
    shell = XtAppInitialize(&context, "Zebtest", nullptr, 0, &argc, argv, nullptr, nullptr, 0);
    ASSERT_NE(shell, nullptr);
    // Realising would otherwise map the shell as well; this way it has an X window that never
    // shows.
    XtSetMappedWhenManaged(shell, False);
    // Xt refuses to realise a shell of zero width or height, and no child gives this one a size.
    xt::set(shell, xt::width, 10);
    xt::set(shell, xt::height, 10);
    XtRealizeWidget(shell);
    display = XtDisplay(shell);
    zeb_display = display;
    zeb_top = shell;
    zeb_context = context;

    zebxi_init_sys_attr_table();
    xm_screen_win = make_window(WK_SCREEN, W_SCREEN);
    xm_task_win = make_window(WK_TASK, W_TASK, xm_screen_win);
    zebki_init_event_queue();
    zeb_initialized = TRUE;
}

void XtShell::TearDown()
{
    zeb_initialized = FALSE;
    zeb_top = nullptr;
    zeb_display = nullptr;
    zeb_context = nullptr;
    // The context stays: Xt loses track of a few of its own blocks when it is destroyed.
    server.reset();
}

WINDOW XtShell::make_target(EVENT_HANDLER handler, long mask)
{
    WINDOW win = make_window(WK_TOPLEVEL, W_DOC, xm_screen_win);
    record(win)->handler = handler;
    record(win)->event_mask = mask;
    return win;
}

}  // namespace zeb::test
