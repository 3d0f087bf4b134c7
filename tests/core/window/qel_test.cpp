// Extension-object chains driven with events on window records made here.
#include "core/window/qel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/window/record.h"
#include "tests/core/window/window_fixture.h"
#include "tests/support/window_records.h"
#include "zeb/slist.h"
#include "zeb/win.h"

namespace {

using zeb::test::journal;
using zeb::test::pass_on;
using Journal = std::vector<std::string>;

constexpr long kChar = EVENT_MASK_BIT(E_CHAR);
constexpr long kSize = EVENT_MASK_BIT(E_SIZE);
constexpr long kDestroy = EVENT_MASK_BIT(E_DESTROY);
// A position that is neither front nor end: the object is created and valid but linked into no
// chain, so no dispatch finds it and the test has to delete it itself.
constexpr int kNowhere = 2;

class Chains : public zeb::test::WindowEvents {
protected:
    // Head of the window's chain, or null when it has no objects.
    static QEL chain(WINDOW win) { return zeb::record(win)->qel_chain; }
};

// Destroys itself, then lets the event go on.
long destroy_and_pass_on(QEL self, EVENT* event)
{
    zebv_qel_destroy(self);
    journal.push_back(zebv_qel_is_valid(self) != FALSE ? "still valid" : "gone");
    const long result = pass_on(self, event);
    journal.push_back("returns");
    return result;
}

// The chain grows as b, then b c, then a b c, then size a b c. E_CHAR skips "size" because of its
// mask and "unlinked" because it is in no chain. "app" hangs on the screen, yet runs before all of
// doc's objects.
TEST_F(Chains, ApplicationWideObjectsComeFirstThenTheWindowsInChainOrder)
{
    add(screen, "app", kChar);
    add(doc, "b", kChar, QEL_AT_END);
    add(doc, "c", kChar, QEL_AT_END);
    add(doc, "a", kChar, QEL_AT_FRONT);
    add(doc, "size", kSize, QEL_AT_FRONT);
    const QEL unlinked = add(doc, "unlinked", kChar, kNowhere);
    EXPECT_EQ(journal, (Journal{"app:create", "b:create", "c:create", "a:create", "size:create",
                                "unlinked:create"}));

    const auto from = mark();
    EXPECT_EQ(send(doc, E_CHAR), 7);
    EXPECT_EQ(journal_since(from), (Journal{"app:CHAR", "a:CHAR", "b:CHAR", "c:CHAR", "doc:CHAR"}));
    // Nothing else would release this object, as it belongs to no chain.
    zebv_qel_delete(unlinked);
}

// While an application-wide object runs, its owner is the window the event was sent to. The outer
// call records doc, the nested one records other twice, and then the outer call must find doc
// again, hence doc, other, other, doc.
TEST_F(Chains, AnApplicationWideObjectSeesEveryWindowAndMayKeepTheEvent)
{
    WINDOW other = make("other", WK_TOPLEVEL, W_DOC, screen, -1);
    std::vector<WINDOW> owners;
    const QEL app = add(screen, "app", kChar, QEL_AT_END, [&](QEL self, EVENT*) {
        owners.push_back(zeb::record(self)->owner);
        // A dispatch nested inside the handler gives the object another window meanwhile.
        if (owners.size() == 1)
            send(other, E_CHAR);
        owners.push_back(zeb::record(self)->owner);
        return 3L;
    });
    add(doc, "b", kChar);

    const auto from = mark();
    EXPECT_EQ(send(doc, E_CHAR), 3);
    // E_SIZE is not in the mask of "app" or "b", so it goes straight to the window even though
    // "app" keeps each E_CHAR it gets.
    EXPECT_EQ(send(doc, E_SIZE), 7);
    EXPECT_EQ(journal_since(from), (Journal{"app:CHAR", "app:CHAR", "doc:SIZE"}));
    EXPECT_EQ(owners, (std::vector<WINDOW>{doc, other, other, doc}));
    // After the dispatch the owner is the screen again, where the object was added.
    EXPECT_EQ(zeb::record(app)->owner, screen);
}

// With no chain to walk, the window's own mask decides: kSize lets E_SIZE through to the handler's
// 7, and E_CHAR gives -1 without a call.
TEST_F(Chains, AWindowWithoutObjectsGetsTheEventsOfItsMask)
{
    WINDOW plain = make("plain", WK_TOPLEVEL, W_DOC, screen, kSize);
    const auto from = mark();
    EXPECT_EQ(send(plain, E_SIZE), 7);
    EXPECT_EQ(send(plain, E_CHAR), -1);
    EXPECT_EQ(journal_since(from), (Journal{"plain:SIZE"}));
}

// Mask -1 has all bits set, so it is not the mask that holds E_QEL back. A call to the next object
// also needs either a window, to start its chain, or an object, to go on after it: giving both or
// neither answers -1, even for an ordinary key event.
TEST_F(Chains, PrivateMessagesNeverTravelTheChains)
{
    add(screen, "app", -1);
    const QEL b = add(doc, "b", -1);
    const auto from = mark();
    EVENT message = event(E_QEL);
    EXPECT_EQ(zebv_win_dispatch_event(doc, &message), -1);
    EXPECT_EQ(zebv_qel_call_next(doc, nullptr, &message), -1);
    EVENT key = event(E_CHAR);
    EXPECT_EQ(zebv_qel_call_next(doc, b, &key), -1);
    EXPECT_EQ(zebv_qel_call_next(nullptr, nullptr, &key), -1);
    EXPECT_TRUE(journal_since(from).empty());
}

// Mask 0 would shut out ordinary events, but a message is addressed to one object and ignores it.
// The 0 is what the probe handler answers to a private message.
TEST_F(Chains, AMessageReachesOnlyItsObjectWhateverTheMask)
{
    const QEL a = add(doc, "a", 0);
    add(doc, "b", 0);
    const auto from = mark();
    EXPECT_EQ(zebv_qel_dispatch_msg(a, 5, nullptr), 0);
    EXPECT_EQ(journal_since(from), (Journal{"a:msg 5"}));

    // The address of a plain long serves as a handle that was never registered; validity checks
    // have to turn it down.
    long not_an_object = 0;
    EXPECT_EQ(zebv_qel_dispatch_msg(reinterpret_cast<QEL>(&not_an_object), 5, nullptr), -1);
    EXPECT_FALSE(zebv_qel_is_valid(reinterpret_cast<QEL>(&not_an_object)));
    EXPECT_FALSE(zebv_qel_is_valid(nullptr));
}

// A search value of 0 matches any value, so "Edit" with 0 finds the first object although its
// value is 1. A value that no object has, here 3, finds nothing.
TEST_F(Chains, ObjectsAreFoundByClassNameAndValue)
{
    // pass_on is installed directly as the handler because these two objects have no Probe, which
    // probe_handler would read through their data.
    const QEL first = zebv_qel_create(doc, nullptr, QEL_AT_END, pass_on, 0, "Edit", 1);
    const QEL second = zebv_qel_create(doc, nullptr, QEL_AT_END, pass_on, 0, "Edit", 2);
    const QEL nav = add(doc, "nav", 0, QEL_AT_END, {}, "NavClassName");
    EXPECT_EQ(zebv_win_get_qel(doc, "Edit", 0), first);
    EXPECT_EQ(zebv_win_get_qel(doc, "Edit", 2), second);
    EXPECT_EQ(zebv_win_get_qel(doc, "Edit", 3), nullptr);
    EXPECT_EQ(zebv_win_get_nav(doc), nav);
    EXPECT_EQ(zebv_win_get_nav(screen), nullptr);

    // The list pairs each class name with its object and runs against the chain: nav, second,
    // first for a chain of first, second, nav. The caller owns it and destroys it. A window
    // without objects gives null, not an empty list.
    SLIST names = zebv_win_list_qels(doc);
    ASSERT_NE(names, nullptr);
    std::vector<std::string> texts;
    std::vector<QEL> objects;
    for (SLIST_ELT* e = zebv_slist_get_first(names); e != nullptr;
         e = zebv_slist_get_next(names, e)) {
        long data = 0;
        texts.emplace_back(zebv_slist_get(names, e, &data));
        objects.push_back(reinterpret_cast<QEL>(data));
    }
    zebv_slist_destroy(names);
    EXPECT_EQ(texts, (std::vector<std::string>{"NavClassName", "Edit", "Edit"}));
    EXPECT_EQ(objects, (std::vector<QEL>{nav, second, first}));
    EXPECT_EQ(zebv_win_list_qels(task), nullptr);

    // The search ends at an object without a class name.
    add(doc, "anonymous", 0, QEL_AT_FRONT, {}, nullptr);
    EXPECT_EQ(zebv_win_get_nav(doc), nullptr);
    EXPECT_EQ(zebv_win_list_qels(doc), nullptr);
    long not_a_window = 0;
    EXPECT_EQ(zebv_win_get_qel(reinterpret_cast<WINDOW>(&not_a_window), "Edit", 0), nullptr);
}

// The size counts the terminating null: five bytes hold "NavC" and the terminator.
TEST_F(Chains, ClassNamesAreCutToTheBuffer)
{
    const QEL nav = add(doc, "nav", 0, QEL_AT_END, {}, "NavClassName");
    char small[5];
    EXPECT_STREQ(zebv_qel_get_class_name(nav, small, sizeof small), "NavC");
    char whole[32];
    EXPECT_STREQ(zebv_qel_get_class_name(nav, whole, sizeof whole), "NavClassName");

    const QEL anonymous = add(doc, "anonymous", 0, QEL_AT_END, {}, nullptr);
    // Filled with x so that the check below can tell clearing from leaving alone: for an object
    // without a class name the answer is null and no x may remain in the eight bytes.
    char untouched[8] = "xxxxxxx";
    EXPECT_EQ(zebv_qel_get_class_name(anonymous, untouched, sizeof untouched), nullptr);
    EXPECT_EQ(std::memchr(untouched, 'x', sizeof untouched), nullptr);
}

// A running object is only marked for destruction. It stays valid until its handler returns, so
// "b:destroy" comes after "returns" and the event can still travel on from b to c.
TEST_F(Chains, AnObjectDestroyedInItsHandlerIsDeletedWhenTheHandlerReturns)
{
    const QEL b = add(doc, "b", kChar, QEL_AT_END, destroy_and_pass_on);
    add(doc, "c", kChar);
    auto from = mark();
    EXPECT_EQ(send(doc, E_CHAR), 7);
    EXPECT_EQ(journal_since(from),
              (Journal{"b:CHAR", "still valid", "c:CHAR", "doc:CHAR", "returns", "b:destroy"}));
    EXPECT_FALSE(zebv_qel_is_valid(b));

    // A second event shows that b is out of the chain and c is still linked.
    from = mark();
    send(doc, E_CHAR);
    EXPECT_EQ(journal_since(from), (Journal{"c:CHAR", "doc:CHAR"}));
}

// The handlers are nested, so deletion follows the way back: b's handler returns first and b goes,
// then app's returns and app goes. Each object lives on a different chain, and both chains must be
// left whole: the screen's empty, doc's with c alone.
TEST_F(Chains, ObjectsThatDestroyThemselvesPassTheEventToTheNextLiveObject)
{
    const QEL app = add(screen, "app", kChar, QEL_AT_END, destroy_and_pass_on);
    const QEL b = add(doc, "b", kChar, QEL_AT_END, destroy_and_pass_on);
    const QEL c = add(doc, "c", kChar);
    const auto from = mark();
    EXPECT_EQ(send(doc, E_CHAR), 7);
    EXPECT_EQ(journal_since(from),
              (Journal{"app:CHAR", "still valid", "b:CHAR", "still valid", "c:CHAR", "doc:CHAR",
                       "returns", "b:destroy", "returns", "app:destroy"}));
    EXPECT_FALSE(zebv_qel_is_valid(app));
    EXPECT_FALSE(zebv_qel_is_valid(b));
    EXPECT_EQ(chain(screen), nullptr);
    EXPECT_EQ(chain(doc), c);
    EXPECT_EQ(zeb::record(c)->next, nullptr);
}

// Only a running object has its deletion put off. Here c is idle, so it goes within the call and
// a's next step must lead to d, not to the freed c.
TEST_F(Chains, AnObjectDestroyedWhileAnotherRunsGoesAtOnce)
{
    // Captured by reference and assigned after "a" is added, because c has to stand behind a in
    // the chain; the handler reads it only once the event is sent.
    QEL c = nullptr;
    add(doc, "a", kChar, QEL_AT_END, [&](QEL self, EVENT* event) {
        zebv_qel_destroy(c);
        return pass_on(self, event);
    });
    c = add(doc, "c", kChar);
    add(doc, "d", kChar);
    const auto from = mark();
    EXPECT_EQ(send(doc, E_CHAR), 7);
    EXPECT_EQ(journal_since(from), (Journal{"a:CHAR", "c:destroy", "d:CHAR", "doc:CHAR"}));
}

// Here b is already marked when its successor c is freed at once. If b kept an old link to c,
// passing the event on would follow freed memory; it has to reach d instead.
TEST_F(Chains, TheSuccessorOfARunningDestroyedObjectMayGoToo)
{
    QEL c = nullptr;
    add(doc, "b", kChar, QEL_AT_END, [&](QEL self, EVENT* event) {
        zebv_qel_destroy(self);
        zebv_qel_destroy(c);
        return pass_on(self, event);
    });
    c = add(doc, "c", kChar);
    add(doc, "d", kChar);
    const auto from = mark();
    EXPECT_EQ(send(doc, E_CHAR), 7);
    EXPECT_EQ(journal_since(from),
              (Journal{"b:CHAR", "c:destroy", "d:CHAR", "doc:CHAR", "b:destroy"}));
}

// During the handler the object's owner is doc, but the chain that holds it is the screen's. The
// unlinking must therefore work on the screen's chain, or the next event would meet a deleted
// object.
TEST_F(Chains, AnApplicationWideObjectDestroyedInItsHandlerLeavesTheScreenChain)
{
    const QEL app = add(screen, "app", kChar, QEL_AT_END, destroy_and_pass_on);
    auto from = mark();
    EXPECT_EQ(send(doc, E_CHAR), 7);
    EXPECT_EQ(journal_since(from),
              (Journal{"app:CHAR", "still valid", "doc:CHAR", "returns", "app:destroy"}));
    EXPECT_FALSE(zebv_qel_is_valid(app));
    EXPECT_EQ(chain(screen), nullptr);

    from = mark();
    send(doc, E_CHAR);
    EXPECT_EQ(journal_since(from), (Journal{"doc:CHAR"}));
}

// Asks for its destruction only on the create message, so the destroy message that follows does
// not ask again. It reads the message code of each event, which suits its one test, where no
// ordinary event is sent.
long refuse_to_exist(QEL self, EVENT* event)
{
    if (event->type == E_QEL && event->v.qel.code == QEL_MSG_CREATE)
        zebv_qel_destroy(self);
    journal.push_back(event->v.qel.code == QEL_MSG_CREATE ? "create" : "destroy");
    return 0;
}

// The create message counts as a running handler too: "create" is journalled after the request,
// and the destroy message comes only when the handler has returned. The caller gets null, never a
// handle to a deleted object.
TEST_F(Chains, AnObjectThatDestroysItselfOnCreationIsNotReturned)
{
    EXPECT_EQ(zebv_qel_create(doc, nullptr, QEL_AT_END, refuse_to_exist, kChar, nullptr, 0),
              nullptr);
    EXPECT_EQ(journal, (Journal{"create", "destroy"}));
    EXPECT_EQ(chain(doc), nullptr);
}

// Either argument alone is enough to refuse: first a handle that is no window, then a valid window
// with no handler. Neither attempt may leave anything in doc's chain.
TEST_F(Chains, CreationNeedsAWindowAndAHandler)
{
    long not_a_window = 0;
    EXPECT_EQ(zebv_qel_create(reinterpret_cast<WINDOW>(&not_a_window), nullptr, QEL_AT_END, pass_on,
                              0, nullptr, 0),
              nullptr);
    EXPECT_EQ(zebv_qel_create(doc, nullptr, QEL_AT_END, nullptr, 0, nullptr, 0), nullptr);
    EXPECT_EQ(chain(doc), nullptr);
}

// Destroying works through a chain, while zebv_qel_delete works on the object itself. That is why
// the unlinked object survives the first and goes with the second.
TEST_F(Chains, DestroyingAListGoesHeadFirst)
{
    add(doc, "a", 0);
    add(doc, "b", 0);
    const QEL unlinked = add(doc, "unlinked", 0, kNowhere);
    const auto from = mark();
    zebv_qel_destroy(unlinked);  // in no chain: left alone
    // Takes the address of the head, so the chain itself is empty afterwards.
    zebv_qel_destroy_list(&zeb::record(doc)->qel_chain);
    EXPECT_EQ(journal_since(from), (Journal{"a:destroy", "b:destroy"}));
    EXPECT_EQ(chain(doc), nullptr);
    EXPECT_TRUE(zebv_qel_is_valid(unlinked));

    zebv_qel_delete(unlinked);
    EXPECT_EQ(journal.back(), "unlinked:destroy");
    EXPECT_FALSE(zebv_qel_is_valid(unlinked));
}

// How E_DESTROY leaves a window's objects: always destroyed, before the window's handler
// when it asks for the event, and after the dispatch otherwise.
struct DestroyCase {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    long window_mask;
    bool keeper;  // the first object keeps E_DESTROY to itself
    long result;
    Journal seen;
};

// Adds the parameter to the Chains fixture, so each case starts with fresh windows and an empty
// chain on doc.
class DestroyCases : public Chains, public ::testing::WithParamInterface<DestroyCase> {};

// "a" and "b" have mask 0 and so never see E_DESTROY as an event, yet both must get their destroy
// message. In each case the chain ends up empty, whoever answered the event.
TEST_P(DestroyCases, ObjectsGoWithTheirWindow)
{
    const DestroyCase& c = GetParam();
    zeb::record(doc)->event_mask = c.window_mask;
    // The keeper stands first in the chain and answers 0 without passing the event on, so the
    // window is not told although its mask asks for everything.
    if (c.keeper)
        add(doc, "keeper", kDestroy, QEL_AT_END, [](QEL, EVENT*) { return 0L; });
    add(doc, "a", 0);
    add(doc, "b", 0);
    const auto from = mark();
    EXPECT_EQ(send(doc, E_DESTROY), c.result);
    EXPECT_EQ(journal_since(from), c.seen);
    EXPECT_EQ(chain(doc), nullptr);
}

// The order in the journals is the point. A window that asks for E_DESTROY hears it after its
// objects are gone and answers 7; with the bit left out nobody answers, which gives -1; with a
// keeper the 0 comes back and the objects go afterwards.
INSTANTIATE_TEST_SUITE_P(
    WindowDestruction, DestroyCases,
    ::testing::Values(
        DestroyCase{"WindowAsksForIt", -1, false, 7, {"a:destroy", "b:destroy", "doc:DESTROY"}},
        DestroyCase{"WindowLeavesItOut", ~kDestroy, false, -1, {"a:destroy", "b:destroy"}},
        DestroyCase{"AnObjectKeepsIt",
                    -1,
                    true,
                    0,
                    {"keeper:DESTROY", "keeper:destroy", "a:destroy", "b:destroy"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The dispatch sets the event mask to 0, which shuts out later events. The record itself still
// exists here, so it can be read, and "a" is gone and cannot take the E_CHAR either.
TEST_F(Chains, ADestroyedWindowHearsNoMore)
{
    add(doc, "a", kChar);
    EXPECT_EQ(send(doc, E_DESTROY), 7);
    EXPECT_EQ(zeb::record(doc)->event_mask, 0);
    const auto from = mark();
    EXPECT_EQ(send(doc, E_CHAR), -1);
    EXPECT_TRUE(journal_since(from).empty());
}

}  // namespace
