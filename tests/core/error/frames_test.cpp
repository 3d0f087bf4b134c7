/*
 * Checks how messages travel through nested error frames, and what happens when handlers and API
 * marks are unbalanced. A case opens a frame, pushes probe handlers and raises messages through
 * dispatch; the probes add what they saw to the shared list seen, while messages that no handler
 * takes end up in an ErrorCapture, set up before the frame. The cases compare the whole of seen
 * without emptying it at their start, so it must be empty when they begin.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error/frame.h"
#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "zeb/errmsg.h"

namespace {

using zeb::test::ErrorCapture;

constexpr MSG_ID kBadValue = 0x01250001;
constexpr MSG_ID kValueTooHigh = 0x01250003;
constexpr MSG_ID kHeapAllocationFailed = 0x01510001;
constexpr MSG_ID kHandlersLeftOnFrameExit = 0x01830001;
constexpr MSG_ID kApiMarkLeftOnFrameExit = 0x01830002;
constexpr MSG_ID kPopOfMissingHandler = 0x01830004;
constexpr MSG_ID kPushInsideHandler = 0x01830005;
constexpr MSG_ID kNoRoomForApiMark = 0x01830007;
constexpr MSG_ID kApiMarksOutOfSync = 0x01830008;

void dispatch(MSG_ID id)
{
    zebv_errmsg_dispatch(nullptr, SEV_WARNING, id, "app.cpp", 1);
}

// What the probe handlers saw, as "name:id" in order.
std::vector<std::string> seen;

// A handler with a name, a result, and something to do while it runs.
struct Probe {
    const char* name{};
    BOOLEAN result{};
    void (*inside)() = nullptr;
};

std::string hex(MSG_ID id)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08lx", static_cast<unsigned long>(id));
    return text;
}

// Notes the message before running inside, so that whatever inside raises is listed after it. N
// changes nothing in the body: it gives each handler a function address of its own, which matters
// because zebv_errmsg_pop_handler is told only the function. FALSE passes the message on to the
// next older handler, TRUE ends its journey.
template <int N>
BOOLEAN probe(ZEB_ERRMSG* message, void* data)
{
    auto& p = *static_cast<Probe*>(data);
    seen.push_back(std::string(p.name) + ":" + hex(zebv_errmsg_get_msg_id(message)));
    if (p.inside != nullptr) {
        auto inside = p.inside;
        // Cleared before the call, so the action runs once per Probe, even if it leads back into
        // this handler or a second message arrives.
        p.inside = nullptr;
        inside();
    }
    return p.result;
}

std::string saw(const char* name, MSG_ID id)
{
    return std::string(name) + ":" + hex(id);
}

TEST(Frames, HandlerOfACallbackFrameSeesOnlyWhatTheCallbackRaises)
{
    zebv_errfrm_app_created();
    Probe outer{"outer", TRUE};
    zeb::ErrorFrame outer_frame;
    zeb::ScopedHandler outer_handler(&probe<0>, &outer);
    {
        Probe callback{"callback", TRUE};
        zeb::ErrorFrame callback_frame;
        zeb::ScopedHandler callback_handler(&probe<1>, &callback);
        dispatch(kBadValue);
    }
    // The inner handler and then its frame are gone by now, in reverse order of declaration, so
    // outer gets this message.
    dispatch(kValueTooHigh);
    EXPECT_EQ(seen,
              (std::vector<std::string>{saw("callback", kBadValue), saw("outer", kValueTooHigh)}));
}

TEST(Frames, MessageRaisedInsideAHandlerSkipsItAndTheHandlersAboveIt)
{
    zebv_errfrm_app_created();
    Probe oldest{"oldest", TRUE};
    Probe middle{"middle", FALSE, [] { dispatch(kValueTooHigh); }};
    Probe newest{"newest", FALSE};
    zeb::ErrorFrame frame;
    zeb::ScopedHandler a(&probe<0>, &oldest);
    zeb::ScopedHandler b(&probe<1>, &middle);
    zeb::ScopedHandler c(&probe<2>, &newest);
    // The middle probe raises kValueTooHigh while kBadValue is still on its way. The nested
    // message goes straight to oldest, which therefore sees it first and gets kBadValue only after
    // middle has returned FALSE.
    dispatch(kBadValue);
    EXPECT_EQ(seen,
              (std::vector<std::string>{saw("newest", kBadValue), saw("middle", kBadValue),
                                        saw("oldest", kValueTooHigh), saw("oldest", kBadValue)}));
    // Every handler is back for the next message.
    seen.clear();
    dispatch(kBadValue);
    // Three entries, not four: middle's action was used up by the first message, so nothing nested
    // is raised now.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Frames, NoHandlerCanBePushedWhileHandlersRun)
{
    zebv_errfrm_app_created();
    ErrorCapture errors;
    Probe pushing{"pushing", FALSE, [] {
                      static Probe late{"late", TRUE};
                      zebv_errmsg_push_handler(&probe<1>, &late);
                  }};
    {
        zeb::ErrorFrame frame;
        zeb::ScopedHandler handler(&probe<0>, &pushing);
        dispatch(kBadValue);
        dispatch(kValueTooHigh);
    }
    // The refusal comes first because it is raised while kBadValue is still being handled;
    // kBadValue reaches errors only once pushing has returned FALSE. The second message shows that
    // late was not kept for later either.
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kPushInsideHandler, kBadValue, kValueTooHigh}));
    EXPECT_EQ(seen,
              (std::vector<std::string>{saw("pushing", kBadValue), saw("pushing", kValueTooHigh)}));
}

TEST(Frames, PoppingAHandlerPopsTheOnesPushedAfterIt)
{
    zebv_errfrm_app_created();
    ErrorCapture errors;
    Probe first{"first", FALSE};
    Probe second{"second", FALSE};
    Probe third{"third", FALSE};
    Probe fourth{"fourth", FALSE};
    errfrm frame;
    zebv_errfrm_init(&frame, nullptr, ERRFRM_KIND_ORDINARY);
    zebv_errmsg_push_handler(&probe<1>, &first);
    zebv_errmsg_push_handler(&probe<2>, &second);
    zebv_errmsg_push_handler(&probe<3>, &third);
    zebv_errmsg_push_handler(&probe<4>, &fourth);
    // A null handler is accepted without a message and adds no entry to seen, hence four entries
    // from five pushes.
    zebv_errmsg_push_handler(nullptr, nullptr);
    dispatch(kBadValue);
    EXPECT_EQ(seen.size(), 4u);

    zebv_errmsg_pop_handler(&probe<2>);
    seen.clear();
    dispatch(kValueTooHigh);
    EXPECT_EQ(seen, std::vector<std::string>{saw("first", kValueTooHigh)});

    // probe<3> went together with probe<2>, and the second pop of probe<1> finds nothing, so two
    // of these three pops are reported.
    zebv_errmsg_pop_handler(&probe<3>);
    zebv_errmsg_pop_handler(&probe<1>);
    zebv_errmsg_pop_handler(&probe<1>);
    zebv_errfrm_destroy(&frame);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kBadValue, kValueTooHigh, kPopOfMissingHandler,
                                                 kPopOfMissingHandler}));
}

// The function names of a message, as the handler of its frame sees them.
std::string api_names;

BOOLEAN keep_api_names(ZEB_ERRMSG* message, void*)
{
    api_names = zebv_errmsg_get_api_name(message);
    return TRUE;
}

TEST(Frames, MarkedNamesAreListedInnermostAndNewestFirst)
{
    zebv_errfrm_app_created();
    ErrorCapture errors;
    zeb::ApiMark outer("zeb_outer");
    zeb::ErrorFrame frame;
    zeb::ScopedHandler handler(&keep_api_names, nullptr);
    for (const char* name : {"zeb_a", "zeb_b", "zeb_c", "zeb_d"})
        zebv_errfrm_mark_API(name);
    dispatch(kBadValue);
    EXPECT_EQ(api_names, "zeb_d zeb_c zeb_b zeb_a zeb_outer ");

    // A fifth name has no room; the frame and its handler stay as they were.
    api_names.clear();
    zebv_errfrm_mark_API("zeb_e");
    // The refusal is itself a message: handling it fills the emptied api_names again, and the
    // handler's TRUE keeps it out of errors.
    EXPECT_EQ(api_names, "zeb_d zeb_c zeb_b zeb_a zeb_outer ");
    // Four unmarks match the four names that were stored; the refused fifth has nothing to unmark.
    for (int i = 0; i < 4; ++i)
        zebv_errfrm_unmark_API();
    dispatch(kBadValue);
    EXPECT_EQ(api_names, "zeb_outer ");
    EXPECT_TRUE(errors.seen().empty());
}

TEST(Frames, MarkMisuseIsReported)
{
    zebv_errfrm_app_created();
    ErrorCapture errors;
    zeb::ErrorFrame frame;
    for (const char* name : {"a", "b", "c", "d", "e"})
        zebv_errfrm_mark_API(name);
    for (int i = 0; i < 5; ++i)
        zebv_errfrm_unmark_API();
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kNoRoomForApiMark, kApiMarksOutOfSync}));
}

TEST(Frames, NamesEndAfterTheOneThatPassesFiftyFourCharacters)
{
    zebv_errfrm_app_created();
    struct Case {
        std::vector<std::string> marked;  // oldest first
        std::string listed;
    };
    const std::string n18(18, 'n');
    const std::string m18(18, 'm');
    const std::string o18(18, 'o');
    const std::string p18(18, 'p');
    const std::string long70(70, 'x');
    // Names are added newest first, each with a blank, until the list is longer than 54. Names of
    // 18 bring it to 19, 38 and 57, so p18 is left out. The name of 70 is cut to 62 and makes 63
    // with its blank, so zeb_a gets no turn.
    const Case cases[] = {
        {{p18, o18, m18, n18}, n18 + " " + m18 + " " + o18 + " "},
        {{"zeb_a", long70}, std::string(62, 'x') + " "},
    };
    for (const Case& c : cases) {
        zeb::ErrorFrame frame;
        zeb::ScopedHandler handler(&keep_api_names, nullptr);
        for (const std::string& name : c.marked)
            zebv_errfrm_mark_API(name.c_str());
        dispatch(kBadValue);
        EXPECT_EQ(api_names, c.listed);
        for (std::size_t i = 0; i < c.marked.size(); ++i)
            zebv_errfrm_unmark_API();
    }
}

TEST(Frames, LeftoversAreReportedToTheOuterFramesAndForgotten)
{
    zebv_errfrm_app_created();
    ErrorCapture errors;
    Probe left[5] = {{"0", FALSE}, {"1", FALSE}, {"2", FALSE}, {"3", FALSE}, {"4", FALSE}};
    errfrm frame;
    zebv_errfrm_init(&frame, nullptr, ERRFRM_KIND_ORDINARY);
    zebv_errfrm_mark_API("zeb_left");
    zebv_errmsg_push_handler(&probe<0>, &left[0]);
    zebv_errmsg_push_handler(&probe<1>, &left[1]);
    zebv_errmsg_push_handler(&probe<2>, &left[2]);
    zebv_errmsg_push_handler(&probe<3>, &left[3]);
    zebv_errmsg_push_handler(&probe<4>, &left[4]);
    zebv_errfrm_destroy(&frame);
    // One report for the mark, then a single one for all five handlers. The probes are still
    // pushed at that moment, yet record neither.
    EXPECT_EQ(errors.ids(),
              (std::vector<MSG_ID>{kApiMarkLeftOnFrameExit, kHandlersLeftOnFrameExit}));

    // Destroying it again changes nothing: the stack stays as it was.
    zebv_errfrm_destroy(&frame);
    dispatch(kBadValue);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(errors.ids().size(), 3u);
}

TEST(Frames, HandlerThatFindsNoRoomIsDroppedAndReported)
{
    zeb::test::install_failing_allocator();
    ErrorCapture errors;
    const long runs = zeb::test::for_each_failing_allocation([&] {
        errors.clear();
        seen.clear();
        Probe probes[5] = {{"0", FALSE}, {"1", FALSE}, {"2", FALSE}, {"3", FALSE}, {"4", FALSE}};
        errfrm frame;
        zebv_errfrm_init(&frame, nullptr, ERRFRM_KIND_ORDINARY);
        zebv_errmsg_push_handler(&probe<0>, &probes[0]);
        zebv_errmsg_push_handler(&probe<1>, &probes[1]);
        zebv_errmsg_push_handler(&probe<2>, &probes[2]);
        zebv_errmsg_push_handler(&probe<3>, &probes[3]);
        zebv_errmsg_push_handler(&probe<4>, &probes[4]);
        // A failed allocation costs one handler of the five; the other four still get the message.
        const std::size_t kept = errors.saw(kHeapAllocationFailed) ? 4 : 5;
        // Reports raised during the pushes may have reached the probes already, so their entries
        // are removed before counting.
        seen.clear();
        dispatch(kBadValue);
        EXPECT_EQ(seen.size(), kept);
        zebv_errmsg_pop_handler(&probe<0>);
        zebv_errfrm_destroy(&frame);
    });
    EXPECT_EQ(runs, 3);
}

}  // namespace
