// The window event entry: the event hook, updates, help requests and windows that go away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/window/record.h"
#include "tests/core/window/window_fixture.h"
#include "tests/support/window_records.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/win.h"

namespace {

using zeb::test::journal;
using Journal = std::vector<std::string>;

// Each constant is a mask with the bit of one event type; the numbered type itself goes to send().
constexpr long kChar = EVENT_MASK_BIT(E_CHAR);
constexpr long kUpdate = EVENT_MASK_BIT(E_UPDATE);

class Entry : public zeb::test::WindowEvents {};

// Carries data both ways: install_hook sets answer for the hook to return, and the hook fills in
// the rest. A type still at -1 means that the hook has not run.
struct HookSight {
    void* data = nullptr;
    WINDOW win = nullptr;
    int type = -1;
    bool during_update = false;
    long answer = 0;
};
HookSight hook_sight;

BOOLEAN help_hook(void* data, WINDOW win, EVENT* event)
{
    hook_sight.data = data;
    hook_sight.win = win;
    hook_sight.type = event->type;
    // Sampled inside the hook, so a test can tell that the update was already counted before the
    // hook was asked.
    hook_sight.during_update = zebv_app_is_update_in_progress() != FALSE;
    journal.emplace_back("hook");
    return static_cast<BOOLEAN>(hook_sight.answer);
}

// Clears the last sight before setting the answer, so that nothing seen under an earlier hook can
// satisfy a later check. The hook and its data are attributes of the null object and travel as
// longs.
void install_hook(long answer, void* data)
{
    hook_sight = HookSight{};
    hook_sight.answer = answer;
    zebk_vobj_set_attr(nullptr, ATTR_EVENT_HOOK, reinterpret_cast<long>(help_hook));
    zebk_vobj_set_attr(nullptr, ATTR_EVENT_HOOK_DATA, reinterpret_cast<long>(data));
}

// Both the application-wide object and the window's own ask for E_CHAR, so the single "hook" entry
// proves that the hook runs before either chain and that FALSE stops them and the window alike.
// The sender then gets -1.
TEST_F(Entry, AHookThatAnswersFalseConsumesTheEvent)
{
    int handle = 0;
    install_hook(FALSE, &handle);
    add(screen, "app", kChar);
    add(doc, "a", kChar);
    const auto from = mark();
    EXPECT_EQ(send(doc, E_CHAR), -1);
    EXPECT_EQ(journal_since(from), (Journal{"hook"}));
    EXPECT_EQ(hook_sight.data, &handle);
    EXPECT_EQ(hook_sight.win, doc);
    EXPECT_EQ(hook_sight.type, E_CHAR);
}

TEST_F(Entry, AHookThatAnswersTrueLetsTheEventGoOn)
{
    install_hook(TRUE, nullptr);
    add(doc, "a", kChar);
    const auto from = mark();
    // The 7 is the window handler's answer, handed back through the object's pass_on.
    EXPECT_EQ(send(doc, E_CHAR), 7);
    EXPECT_EQ(journal_since(from), (Journal{"hook", "a:CHAR", "doc:CHAR"}));
}

TEST_F(Entry, AnUpdateIsCountedForTheLengthOfItsDispatch)
{
    bool in_handler = false;
    add(doc, "a", kUpdate, QEL_AT_END, [&](QEL, EVENT*) {
        in_handler = zebv_app_is_update_in_progress() != FALSE;
        // Answering 1 without passing the event on keeps it from the window, which would have
        // answered 7.
        return 1L;
    });
    EXPECT_EQ(send(doc, E_UPDATE), 1);
    EXPECT_TRUE(in_handler);
    EXPECT_FALSE(zebv_app_is_update_in_progress());

    // A hook that consumes the update still sees it counted.
    install_hook(FALSE, nullptr);
    EXPECT_EQ(send(doc, E_UPDATE), -1);
    EXPECT_TRUE(hook_sight.during_update);
    EXPECT_FALSE(zebv_app_is_update_in_progress());
}

EVENT help_seen;
// Keeps a copy of the whole event so the test can check which help fields were rewritten on the
// way to the task window. Its answer 9 differs from the 7 of the other windows and so tells who
// handled the request.
long task_help(WINDOW, EVENT* event)
{
    help_seen = *event;
    journal.emplace_back("task:HELP");
    return 9;
}

EVENT help_for(WINDOW obj, short tag, long topic)
{
    EVENT e{};
    e.type = E_HELP;
    e.v.help.obj = obj;
    e.v.help.tag = tag;
    e.v.help.topic = topic;
    return e;
}

// The same request, tag 5 and topic 0, is sent twice. Without a default it reaches doc and gives
// 7; with 32070 set it reaches the task window with the object and tag cleared and gives 9. A
// topic of its own, 12, keeps a request at doc.
TEST_F(Entry, HelpWithoutTopicGoesToTheTaskWindowWithTheDialogTopic)
{
    zeb::record(task)->handler = task_help;
    EVENT untopical = help_for(doc, 5, 0);
    EXPECT_EQ(zebv_win_dispatch_event(doc, &untopical), 7);  // no default topic yet

    EXPECT_EQ(zebv_win_set_dm_help_topic(32070), 0);
    EXPECT_EQ(zebv_win_get_dm_help_topic(), 32070);
    EXPECT_EQ(zebv_win_dispatch_event(doc, &untopical), 9);
    EXPECT_EQ(help_seen.v.help.topic, 32070);
    EXPECT_EQ(help_seen.v.help.obj, nullptr);
    EXPECT_EQ(help_seen.v.help.tag, 0);

    EVENT topical = help_for(doc, 5, 12);
    EXPECT_EQ(zebv_win_dispatch_event(doc, &topical), 7);
    EXPECT_EQ(journal, (Journal{"doc:HELP", "task:HELP", "doc:HELP"}));
    // Setting the topic returns the previous one, and 0 puts back the state without a default.
    EXPECT_EQ(zebv_win_set_dm_help_topic(0), 32070);
}

// E_UPDATE is tried as well because updates are also counted around their dispatch.
TEST_F(Entry, AWindowThatIsGoneGetsNothing)
{
    WINDOW gone = make("gone", WK_TOPLEVEL, W_DOC, screen, -1);
    zeb::test::destroy_window(gone);
    EXPECT_EQ(send(gone, E_CHAR), -1);
    EXPECT_EQ(send(gone, E_UPDATE), -1);
    EXPECT_TRUE(journal.empty());
}

long free_own_window(WINDOW win, EVENT*)
{
    journal.emplace_back("freed");
    zeb::test::destroy_window(win);
    return 4;
}

// The dispatch has to return the handler's 4 although the window's record went away during the
// call.
TEST_F(Entry, AHandlerMayFreeItsWindow)
{
    WINDOW w = make("w", WK_TOPLEVEL, W_DOC, screen, -1);
    zeb::record(w)->handler = free_own_window;
    EXPECT_EQ(send(w, E_CHAR), 4);

    // Its objects are gone before the handler hears of the destruction.
    w = make("w", WK_TOPLEVEL, W_DOC, screen, -1);
    zeb::record(w)->handler = free_own_window;
    // Mask 0 asks for no events, yet the object still gets its create and destroy messages.
    add(w, "a", 0);
    EXPECT_EQ(send(w, E_DESTROY), 4);
    EXPECT_EQ(journal, (Journal{"freed", "a:create", "a:destroy", "freed"}));
}

}  // namespace
