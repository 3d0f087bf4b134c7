// The message boxes that these cases see write their text to standard error
// (recorded_boxes.cpp). The error count
// and the held messages belong to the process; CTest runs every case below in a process of its
// own.
#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <string>

#include "tests/core/error/app_handler.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/errmsg.h"

namespace {

using zeb::test::AppHandler;
using Takes = zeb::test::AppHandler::Takes;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

constexpr MSG_ID kBadValue = 0x01250001;
constexpr MSG_ID kValueTooHigh = 0x01250003;
constexpr MSG_ID kValueTooLow = 0x01250004;
constexpr MSG_ID kFailedToFindFile = 0x01530001;
constexpr MSG_ID kTooManyErrors = 0x01830006;
constexpr MSG_ID kRecordedOnly = 0x01400007;
// Its extra text is the whole message.
constexpr MSG_ID kWholeExtra = 0x01320001;

void dispatch(int severity, MSG_ID id)
{
    zebv_errmsg_dispatch(nullptr, severity, id, "app.cpp", 10);
}

BOOLEAN never_pushed(ZEB_ERRMSG*, void*)
{
    return FALSE;
}

int count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(Dispatch, BeforeTheApplicationExistsEveryMessageIsFatal)
{
    EXPECT_EXIT(dispatch(SEV_WARNING, kBadValue), testing::ExitedWithCode(1),
                "fatal box: FATAL ERROR: Bad value");
}

TEST(Dispatch, RecordedOnlyIdsAndSeverityZeroOnlySetTheLastId)
{
    zebv_errfrm_app_created();
    AppHandler app(Takes::everything);
    dispatch(SEV_ERROR, kRecordedOnly);
    EXPECT_EQ(zebv_errmsg_get_last_msg(), kRecordedOnly);
    dispatch(0, kBadValue);
    EXPECT_EQ(zebv_errmsg_get_last_msg(), kBadValue);
    EXPECT_TRUE(app.reached().empty());

    dispatch(SEV_WARNING, kValueTooHigh);
    EXPECT_EQ(app.ids(), std::vector<MSG_ID>{kValueTooHigh});
}

TEST(Dispatch, ApplicationHandlerDecidesWhetherTheBoxAppears)
{
    zebv_errfrm_app_created();
    for (const Takes takes : {Takes::everything, Takes::nothing}) {
        AppHandler app(takes);
        CaptureStderr();
        dispatch(SEV_WARNING, kBadValue);
        const std::string boxes = GetCapturedStderr();
        EXPECT_EQ(count(boxes, "warning box: WARNING: Bad value"), takes == Takes::nothing);
        EXPECT_EQ(app.ids(), std::vector<MSG_ID>{kBadValue});
    }
}

TEST(DefaultHandler, BoxShowsWhatWhereAndInWhichFunction)
{
    zebv_errfrm_app_created();
    zebv_errfrm_mark_API("zeb_win_create");
    CaptureStderr();
    zebv_errmsg_dispatch(nullptr, SEV_ERROR, kFailedToFindFile, "window.cpp", 42);
    EXPECT_EQ(GetCapturedStderr(),
              "zeb error box: ERROR: Failed to find file\n"
              "Category: Correctly requested operation failed (Failed to find)\n"
              "Function: zeb_win_create \n"
              "File:     window.cpp line: 42\n\n");
    zebv_errfrm_unmark_API();
}

TEST(DefaultHandler, ToolkitFilesAreNamedByTheirBaseNames)
{
    zebv_errfrm_app_created();
    CaptureStderr();
    zebv_errmsg_pop_handler(&never_pushed);
    const std::string box = GetCapturedStderr();
    EXPECT_NE(box.find("WARNING: Attempt to pop non-existent handler"), std::string::npos);
    EXPECT_NE(box.find("Function: ZEB fendral internal call\nFile:     frames.cpp line: "),
              std::string::npos);
}

TEST(DefaultHandler, UnformattedBoxesGetTheTextAndTheFatalBoxGetsAFormat)
{
    zebv_errfrm_app_created();
    for (const long no_format : {0L, 1L}) {
        zebk_vobj_set_attr(nullptr, ATTR_MSG_NO_FORMAT, no_format);
        CaptureStderr();
        zebv_errmsg_dispatch_s(nullptr, SEV_WARNING, kWholeExtra, "a.cpp", 1, "at 100%d%s");
        EXPECT_EQ(GetCapturedStderr().rfind("zeb warning box: WARNING: at 100%d%s\n", 0), 0u);
    }
    EXPECT_EXIT(zebv_errmsg_dispatch_s(nullptr, SEV_FATAL, kWholeExtra, "a.cpp", 1, "at 100%d%s"),
                testing::ExitedWithCode(1), "fatal box: FATAL ERROR: at 100%d%s");
}

TEST(DefaultHandler, LongTextIsCutAtAWholeCharacter)
{
    if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr)
        GTEST_SKIP() << "no C.UTF-8 locale";
    zebv_errfrm_app_created();
    std::string extra = "a";
    for (int i = 0; i < 300; ++i)
        extra += "\xc3\xa9";
    CaptureStderr();
    zebv_errmsg_dispatch_s(nullptr, SEV_WARNING, kWholeExtra, "a.cpp", 1, extra.c_str());
    std::string box = GetCapturedStderr();
    const std::string prefix = "zeb warning box: ";
    ASSERT_EQ(box.rfind(prefix, 0), 0u);
    box = box.substr(prefix.size(), box.size() - prefix.size() - 1);
    EXPECT_LE(box.size(), 256u);
    const std::string first_line = box.substr(0, box.find('\n'));
    EXPECT_EQ(first_line.size(), 254u);
    std::mbstate_t state{};
    const char* text = box.c_str();
    EXPECT_NE(std::mbsrtowcs(nullptr, &text, 0, &state), static_cast<std::size_t>(-1));
}

TEST(HeldMessages, UpdateHoldsThemUntilTheNextOtherEventOldestFirst)
{
    zebv_errfrm_app_created();
    AppHandler app(Takes::nothing);
    std::string extra = "notes.txt";
    zebv_app_set_update(TRUE);
    CaptureStderr();
    zebv_errmsg_dispatch_s(nullptr, SEV_ERROR, kWholeExtra, "a.cpp", 1, extra.c_str());
    dispatch(SEV_WARNING, kBadValue);
    EXPECT_EQ(GetCapturedStderr(), "");
    zebv_app_set_update(FALSE);
    // The caller's text is gone long before the message is shown.
    extra.assign(extra.size(), 'x');

    CaptureStderr();
    zebv_errmsg_flush_msg();
    const std::string boxes = GetCapturedStderr();
    const auto error = boxes.find("error box: ERROR: notes.txt\n");
    const auto warning = boxes.find("warning box: WARNING: Bad value\n");
    ASSERT_NE(error, std::string::npos);
    ASSERT_NE(warning, std::string::npos);
    EXPECT_LT(error, warning);

    // The application's handler saw each message when raised and again when replayed.
    ASSERT_EQ(app.ids(), (std::vector<MSG_ID>{kWholeExtra, kBadValue, kWholeExtra, kBadValue}));
    EXPECT_TRUE(app.reached()[2].valid);
    EXPECT_EQ(app.reached()[2].text, "notes.txt");
    EXPECT_EQ(app.reached()[2].severity, SEV_ERROR);

    CaptureStderr();
    zebv_errmsg_flush_msg();
    EXPECT_EQ(GetCapturedStderr(), "");
}

TEST(HeldMessages, FourthMessageOfOneUpdateIsFatal)
{
    zebv_errfrm_app_created();
    zebv_app_set_update(TRUE);
    for (int i = 0; i < 3; ++i)
        dispatch(SEV_WARNING, kBadValue);
    EXPECT_EXIT(dispatch(SEV_WARNING, kValueTooLow), testing::ExitedWithCode(1),
                "fatal box: FATAL ERROR: Value too low");
}

TEST(HeldMessages, NoUpdateStateHoldsNothing)
{
    zebv_errfrm_app_created();
    zebk_vobj_set_attr(nullptr, ATTR_NO_UPDATE_STATE, 1);
    zebv_app_set_update(TRUE);
    CaptureStderr();
    dispatch(SEV_WARNING, kBadValue);
    EXPECT_EQ(count(GetCapturedStderr(), "warning box: WARNING: Bad value"), 1);
}

// Three held messages cost 300; each later event other than an update gives back one point,
// and a message is held only while the budget is at most 299.
TEST(HeldMessages, BudgetComesBackOnePointPerEvent)
{
    zebv_errfrm_app_created();
    zebv_app_set_update(TRUE);
    for (int i = 0; i < 3; ++i)
        dispatch(SEV_WARNING, kBadValue);
    zebv_app_set_update(FALSE);
    zebv_errmsg_flush_msg();  // 299

    zebv_app_set_update(TRUE);
    dispatch(SEV_WARNING, kBadValue);  // held: 399
    EXPECT_EXIT(dispatch(SEV_WARNING, kValueTooHigh), testing::ExitedWithCode(1),
                "fatal box: FATAL ERROR: Value too high");
    zebv_app_set_update(FALSE);
    for (int i = 0; i < 99; ++i)
        zebv_errmsg_flush_msg();  // 300

    zebv_app_set_update(TRUE);
    EXPECT_EXIT(dispatch(SEV_WARNING, kValueTooHigh), testing::ExitedWithCode(1),
                "fatal box: FATAL ERROR: Value too high");
    zebv_app_set_update(FALSE);
    zebv_errmsg_flush_msg();  // 299

    zebv_app_set_update(TRUE);
    CaptureStderr();
    dispatch(SEV_WARNING, kValueTooHigh);
    EXPECT_EQ(GetCapturedStderr(), "");
    zebv_app_set_update(FALSE);
    CaptureStderr();
    zebv_errmsg_flush_msg();
    EXPECT_EQ(count(GetCapturedStderr(), "WARNING: Value too high"), 1);
}

TEST(ErrorCount, TenthErrorIsFollowedByTooManyErrors)
{
    zebv_errfrm_app_created();
    AppHandler app(Takes::fatal);
    CaptureStderr();
    dispatch(SEV_WARNING, kBadValue);
    for (int i = 0; i < 9; ++i)
        dispatch(SEV_ERROR, kBadValue);
    EXPECT_EQ(count(GetCapturedStderr(), "error box: ERROR: Bad value"), 9);
    EXPECT_EQ(app.reached().back().id, kBadValue);

    for (int i = 0; i < 2; ++i) {
        CaptureStderr();
        dispatch(SEV_ERROR, kBadValue);
        EXPECT_EQ(count(GetCapturedStderr(), "error box: ERROR: Bad value"), 1);
        EXPECT_EQ(app.reached().back().id, kTooManyErrors);
        EXPECT_EQ(app.reached().back().severity, SEV_FATAL);
    }
}

TEST(ErrorCount, HeldErrorCountsTwice)
{
    zebv_errfrm_app_created();
    AppHandler app(Takes::fatal);
    CaptureStderr();
    zebv_app_set_update(TRUE);
    for (int i = 0; i < 3; ++i)
        dispatch(SEV_ERROR, kBadValue);
    zebv_app_set_update(FALSE);
    zebv_errmsg_flush_msg();
    for (int i = 0; i < 3; ++i)
        dispatch(SEV_ERROR, kBadValue);
    EXPECT_EQ(app.reached().back().id, kBadValue);
    dispatch(SEV_ERROR, kBadValue);
    EXPECT_EQ(app.reached().back().id, kTooManyErrors);
    GetCapturedStderr();
}

TEST(ErrorCount, TenthErrorEndsTheProcessAsAFailure)
{
    zebv_errfrm_app_created();
    for (int i = 0; i < 9; ++i)
        dispatch(SEV_ERROR, kBadValue);
    EXPECT_EXIT(dispatch(SEV_ERROR, kBadValue), testing::ExitedWithCode(1),
                "fatal box: FATAL ERROR: Too many errors encountered");
}

}  // namespace
