// What the boxes do without a display: their texts, the fatal box before start-up, the
// checks of dialog creation and the help request to the task window.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "core/window/record.h"
#include "tests/support/errors.h"
#include "tests/support/window_records.h"
#include "xm/app/attributes.h"
#include "xm/app/startup.h"
#include "xm/dialog/boxes.h"
#include "xm/window/task_window.h"
#include "zeb/attr.h"
#include "zeb/dlg.h"
#include "zeb/dm.h"

namespace {

constexpr MSG_ID kTextTooLong = 0x0034A03C;

std::string box_text(const char* format, ...) ZEB_PRINTF_FORMAT(1, 2);

std::string box_text(const char* format, ...)
{
    char text[zeb::kBoxFormatBuffer];
    va_list arguments;
    va_start(arguments, format);
    zeb::zebxi_format_msg(text, format, arguments);
    va_end(arguments);
    return text;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-extra-args"

TEST(BoxText, IsFormattedOrTakenAsItStandsAndALongerOneThan256BytesIsFatal)
{
    // The two sides of the limit: 256 characters are the longest text that passes, 257 the
    // shortest that is refused.
    const std::string full(256, 'x');
    const std::string longer(257, 'x');
    EXPECT_EQ(box_text("%d files in %s", 3, "tmp"), "3 files in tmp");
    EXPECT_EQ(box_text("%s", full.c_str()), full);
    EXPECT_EQ(box_text(nullptr), "");
    {
        zeb::test::ErrorCapture capture;
        EXPECT_EQ(box_text("%s", longer.c_str()), "");
        EXPECT_EQ(capture.ids(), std::vector<MSG_ID>{kTextTooLong});
    }

    // From here the format itself is the text: the arguments are ignored and %d stays in it. The
    // same limit of 256 now applies to the format string.
    zebk_vobj_set_attr(nullptr, ATTR_MSG_NO_FORMAT, 1);
    EXPECT_EQ(box_text("%d files in %s", 3, "tmp"), "%d files in %s");
    EXPECT_EQ(box_text(full.c_str()), full);
    zeb::test::ErrorCapture capture;
    EXPECT_EQ(box_text(longer.c_str()), "");
    EXPECT_EQ(capture.ids(), std::vector<MSG_ID>{kTextTooLong});
}

#pragma GCC diagnostic pop

void fatal_before_start_up()
{
    // A death test matches only what its child writes to stderr, so stdout is joined to it and
    // text sent to either stream is seen.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    // The plus turns the lambda into a plain function pointer, which can then be cast to the long
    // that an attribute holds.
    zebk_vobj_set_attr(nullptr, ATTR_FATAL_EXIT_HOOK,
                       reinterpret_cast<long>(+[] { std::fputs("hook first\n", stderr); }));
    zebv_dm_post_fatal_exit_va("lost %d", 7);
}

TEST(FatalBox, BeforeStartUpCallsTheHookWritesTheTextAndEndsTheProcess)
{
    // The statement runs in a child process, so neither the hook nor the redirected stdout reaches
    // the other tests. The pattern also fixes the order, with the hook's line ahead of the fatal
    // text.
    EXPECT_EXIT(fatal_before_start_up(), testing::ExitedWithCode(1),
                "hook first\n\nfatal: lost 7\n");
    EXPECT_EXIT(zebv_dm_post_message_va("%s", "early"), testing::ExitedWithCode(1), "");
}

long no_events(WINDOW, EVENT*)
{
    return 0;
}

TEST(ResourceDialog, RefusesWrongTypesMissingHandlersAndMissingDialogs)
{
    zeb::zebxi_init_sys_attr_table();
    struct Case {
        int type;
        EVENT_HANDLER handler;
        std::vector<MSG_ID> reported;
    };
    // The first two cases are refused for their arguments, with one id each. The third has a valid
    // type and handler and fails on the dialog itself, which reports two ids in this order.
    const Case cases[] = {
        {W_MODAL_DOC, &no_events, {0x0034A00A}},
        {W_MODAL, nullptr, {0x0034A00F}},
        {W_MODELESS, &no_events, {0x0034A014, 0x0034A019}},
    };
    for (const Case& c : cases) {
        zeb::test::ErrorCapture capture;
        EXPECT_EQ(zebk_dlg_create_res(c.type, RES_ID_WARNING_BOX, 0, c.handler, nullptr), nullptr);
        EXPECT_EQ(capture.ids(), c.reported) << c.type;
    }
}

struct HelpSeen {
    // No event has been seen while this is -1; object cannot tell, as null is also the value
    // expected from the request.
    int type = -1;
    WINDOW object = nullptr;
    long topic = 0;
};
HelpSeen help_seen;

long task_handler(WINDOW, EVENT* event)
{
    help_seen = {event->type, event->v.help.obj, event->v.help.topic};
    // An arbitrary answer that the test expects back from zebv_dm_send_help, which shows that the
    // handler ran within the call and not later from a queue.
    return 17;
}

TEST(DialogHelp, GoesToTheTaskWindowAtOnce)
{
    zeb::zebxi_init_sys_attr_table();
    // Without a task window to take the request the answer is -1.
    EXPECT_EQ(zebv_dm_send_help(HELP_TOPIC_DEFAULT), -1);
    WINDOW task = zeb::test::make_window(WK_TASK, W_TASK);
    zeb::record(task)->handler = &task_handler;
    zeb::record(task)->event_mask = EVENT_MASK_BIT(E_HELP);
    xm_task_win = task;
    zeb_initialized = TRUE;
    EXPECT_EQ(zebv_dm_send_help(HELP_TOPIC_DEFAULT), 17);
    EXPECT_EQ(help_seen.type, E_HELP);
    EXPECT_EQ(help_seen.object, nullptr);
    EXPECT_EQ(help_seen.topic, HELP_TOPIC_DEFAULT);
}

}  // namespace
