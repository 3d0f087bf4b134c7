// The search and bookmarks dialogs, driven through their handlers while they are shown.
#include "help/viewer/dialogs/search.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <X11/Intrinsic.h>
#include <zeb/ctl.h>
#include <zeb/dlg.h>
#include <zeb/vobj.h>
#include <zeb/win.h>
#include <zeb/window.h>

#include "core/window/record.h"
#include "help/runtime/list.h"
#include "help/viewer/dialogs/bookmarks.h"
#include "help/viewer/window/view_context.h"
#include "tests/help/dialogs/dialog_toolkit.h"
#include "tests/help/dialogs/topic_scene.h"
#include "tests/help/viewer/help_fixture.h"

namespace zeb::test {
namespace {

using Items = std::vector<std::string>;

// The ids deliberately differ from the alphabetical order of the titles, and each keyword belongs
// to two topics: "print" to 1 and 2, "page" to 1 and 3. A test can so tell a topic's id from its
// place in a list.
constexpr std::string_view kTopics = R"(
[[topic]]
id = 1
title = "Printing"
keywords = ["print", "page"]
body = "a"
[[topic]]
id = 2
title = "Copying"
keywords = ["print"]
body = "b"
[[topic]]
id = 3
title = "Margins"
keywords = ["page"]
body = "c"
)";

// Reads the list control back in display order. An element that can't be fetched becomes "?", so
// it shows up in the comparison instead of being dropped.
Items items(WINDOW dialog, int id)
{
    Items out;
    WINDOW list = zebk_win_get_ctl(dialog, id);
    char text[256];
    for (int i = 0; i < zebk_list_count_all(list); ++i)
        out.push_back(zebk_list_get_elt(list, i, text, sizeof text) != FALSE ? text : "?");
    return out;
}

// Only sets the selection in the control; the tests follow it with press() to have the handler act
// on it.
void select(WINDOW dialog, int id, int index)
{
    zebk_list_set_sel(zebk_win_get_ctl(dialog, id), index, TRUE);
}

bool enabled(WINDOW dialog, int id)
{
    return zeb::record(zebk_win_get_ctl(dialog, id))->enabled != 0;
}

// The steps a test takes while a modal dialog is up; they end by closing it.
std::function<void(WINDOW)>& script()
{
    // Held in a function-local static because the toolkit calls scripted() as a plain function
    // pointer, which can carry no captures.
    static std::function<void(WINDOW)> steps;
    return steps;
}

EVENT_HANDLER& handler_under_test()
{
    static EVENT_HANDLER handler = nullptr;
    return handler;
}

// Stands in for the dialog's handler. The real handler sees each event first, so on E_CREATE the
// lists are filled before the steps look at them.
long scripted(WINDOW dialog, EVENT* event)
{
    const long result = handler_under_test()(dialog, event);
    if (event->type == E_CREATE && script()) {
        // Taken out and cleared before it runs: a moved-from std::function has no specified state,
        // and run_modal() reads an empty script as proof that the steps ran. A second E_CREATE
        // would then run nothing.
        auto steps = std::move(script());
        script() = nullptr;
        steps(dialog);
    }
    return result;
}

// Shows the dialog with scripted() in front of the handler. The handler and steps must be stored
// before the create call, since E_CREATE arrives within it. Steps that leave the dialog open would
// keep the modal call from returning.
void run_modal(long resource, EVENT_HANDLER handler, void* context,
               std::function<void(WINDOW)> steps)
{
    handler_under_test() = handler;
    script() = std::move(steps);
    ASSERT_NE(zebk_dlg_create_res(W_MODAL, resource, -1, scripted, context), nullptr);
    EXPECT_FALSE(script());
}

// Hands the handler a control event directly, without going through the control. It therefore
// works on a disabled button too, and does not change a list's selection.
void press(WINDOW dialog, EVENT_HANDLER handler, int id, bool double_click = false)
{
    EVENT event{};
    event.type = E_CONTROL;
    event.v.ctl.id = static_cast<short>(id);
    event.v.ctl.ctl.ctl_data.lbox.dbl_click = double_click ? TRUE : FALSE;
    handler(dialog, &event);
}

void close(WINDOW dialog, EVENT_HANDLER handler)
{
    EVENT event{};
    event.type = E_CLOSE;
    handler(dialog, &event);
}

// Member order matters: the toolkit is up before the help file is opened and goes down after it,
// and the context is built last because it points at the help info and the request.
struct SearchDialog : testing::Test {
    RunningToolkit toolkit{help_dialog_options()};
    ScratchDir dir;
    OpenHelp help{pack_help(dir, "search", kTopics)};
    help::RenderRequest request{};
    help::DialogContext context{&help.info(), nullptr, &request};

    void run(std::function<void(WINDOW)> steps)
    {
        // A fresh request for each showing, so that a choice left from the last one can't pass for
        // a new one.
        request = help::RenderRequest{};
        run_modal(help::kSearchDialogResource, help::helpgi_search_eh, &context, std::move(steps));
        // The dialog frees what it showed when it goes.
        EXPECT_EQ(help::view_context->search_list, nullptr);
    }
};

TEST_F(SearchDialog, FindsATopicByKeywordAndComesBackToIt)
{
    run([&](WINDOW dialog) {
        EXPECT_EQ(items(dialog, 29562), (Items{"Copying", "Margins", "Printing"}));
        EXPECT_FALSE(enabled(dialog, 29568));

        press(dialog, help::helpgi_search_eh, 29561);
        EXPECT_EQ(items(dialog, 29562), (Items{"page", "print"}));
        EXPECT_TRUE(enabled(dialog, 29568));
        // Index 1 is "print", which topics 1 and 2 carry; their titles come back sorted, Copying
        // before Printing.
        select(dialog, 29562, 1);
        press(dialog, help::helpgi_search_eh, 29562);
        EXPECT_EQ(items(dialog, 29563), (Items{"Copying", "Printing"}));

        // A keyword without a topic chosen is no choice.
        press(dialog, help::helpgi_search_eh, 29564);
        EXPECT_EQ(request.code, help::kRenderNothing);
        // The list is still held, so the refused choice has not closed the dialog.
        ASSERT_NE(help::view_context->search_list, nullptr);

        // Index 0 is Copying, whose id is 2.
        select(dialog, 29563, 0);
        press(dialog, help::helpgi_search_eh, 29564);
    });
    EXPECT_EQ(request.code, help::kRenderTopic);
    EXPECT_EQ(request.topic_id, 2);

    // Opened again: keywords, the keyword chosen last, and its topics.
    run([&](WINDOW dialog) {
        // The handler restores this state on its own while creating the dialog; no press comes
        // before these checks.
        EXPECT_NE(zebk_ctl_is_checked(zebk_win_get_ctl(dialog, 29561)), FALSE);
        EXPECT_EQ(zebk_list_get_sel_index(zebk_win_get_ctl(dialog, 29562)), 1);
        EXPECT_EQ(items(dialog, 29563), (Items{"Copying", "Printing"}));
        close(dialog, help::helpgi_search_eh);
    });
    EXPECT_EQ(request.code, help::kRenderNothing);
}

TEST_F(SearchDialog, ChoosesATitleByDoubleClick)
{
    run([&](WINDOW dialog) {
        // Index 1 of the sorted titles is Margins, so the request must carry id 3 and not a
        // position. The double click also closes the dialog, as no close() follows.
        select(dialog, 29562, 1);
        press(dialog, help::helpgi_search_eh, 29562, true);
    });
    EXPECT_EQ(request.code, help::kRenderTopic);
    EXPECT_EQ(request.topic_id, 3);
}

struct BookmarksDialog : testing::Test {
    RunningToolkit toolkit{help_dialog_options()};
    TopicScene topic;
    help::RenderRequest request{};
    // Unlike the search context, this one names a window, which the request must carry back.
    help::DialogContext context{&topic.info(), topic.window(), &request};

    void run(std::function<void(WINDOW)> steps)
    {
        run_modal(help::kBookmarksDialogResource, help::hlp_goto_eh, &context, std::move(steps));
    }
};

TEST_F(BookmarksDialog, ListsTheBookmarksInTheirOrderAndGoesToOne)
{
    // Appended out of alphabetical order, so a sorted list would fail the check below. Index 1 is
    // then Apple, with topic 9.
    helpu_llist_add(topic.pw().bookmarks, HELPU_LLIST_APPEND, "Zebra", 7);
    helpu_llist_add(topic.pw().bookmarks, HELPU_LLIST_APPEND, "Apple", 9);
    run([&](WINDOW dialog) {
        EXPECT_EQ(items(dialog, 29570), (Items{"Zebra", "Apple"}));
        EXPECT_FALSE(enabled(dialog, 29571));
        select(dialog, 29570, 1);
        press(dialog, help::hlp_goto_eh, 29570);
        EXPECT_TRUE(enabled(dialog, 29571));
        press(dialog, help::hlp_goto_eh, 29571);
    });
    EXPECT_EQ(request.code, help::kRenderTopic);
    EXPECT_EQ(request.window, topic.window());
    EXPECT_EQ(request.topic_id, 9);
}

TEST_F(BookmarksDialog, WithoutBookmarksHasNothingToGoTo)
{
    run([&](WINDOW dialog) {
        EXPECT_TRUE(items(dialog, 29570).empty());
        EXPECT_FALSE(enabled(dialog, 29571));
        // The press reaches the handler although the button is disabled; it must leave the request
        // alone and the dialog open, which is why close() follows.
        press(dialog, help::hlp_goto_eh, 29571);
        EXPECT_EQ(request.code, help::kRenderNothing);
        close(dialog, help::hlp_goto_eh);
    });
    EXPECT_EQ(request.code, help::kRenderNothing);
}

}  // namespace
}  // namespace zeb::test
