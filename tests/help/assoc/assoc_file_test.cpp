// The association file, the look-up of its rows, and menu associations, which need no window.
#include "help/assoc/assoc_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "help/assoc/assoc.h"
#include "tests/help/assoc/help_file_fixture.h"
#include "tests/support/errors.h"
#include "zeb/help.h"

namespace {

using zeb::help::kClassControl;
using zeb::help::kClassDialog;
using zeb::help::kClassWindow;
using zeb::help::kMenuItemRow;
using zeb::help::lookup_res_assoc;

constexpr MSG_ID kNullHandle = 0x00210000;
constexpr MSG_ID kInvalidHelpHandle = 0x00500000;
// Reported for a row with too few fields, with a field that is not a number, or with a number out
// of range.
constexpr MSG_ID kBadFields = 0x00597171;
// Reported for a row whose first letter names no known kind.
constexpr MSG_ID kBadKind = 0x00597172;

// An association file in the test's directory.
std::string write_file(const std::string& text)
{
    // Each case runs in a process of its own, beside the others.
    std::string path =
        testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + ".csa";
    // Opening for writing empties the file, so a test may call this twice: the second text
    // replaces the first under the same name.
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), file);
    std::fclose(file);
    return path;
}

// The four rows that count also show what a row may look like: the kind in either case, a tab or a
// space between fields, a signed topic, and words after the fourth field.
TEST(AssocFile, SkipsCommentsBlankLinesAndIndentedRows)
{
    zeb::test::OpenHelpFile help;
    const std::string path = write_file(
        "# a comment\n"
        "' another\n"
        "\n"
        "  W 0 100 1\n"  // indented: skipped like white space
        "w 0 100 7\n"
        "d\t0 200 8\n"
        "C 100 5 +9\n"
        "m 100 32450 -10 trailing words are ignored\n");
    zeb::test::ErrorCapture errors;
    ASSERT_EQ(zebvi_help_read_assoc_file(&help.info(), path.c_str()), 1);
    EXPECT_TRUE(errors.seen().empty());
    EXPECT_EQ(help.info().assoc_row_count, 4);
    // Had the indented row been read, window 100 would have two rows, topics 1 and 7, and the
    // count above would be 5.
    EXPECT_EQ(lookup_res_assoc(help.info(), 0, kClassWindow, 100), 7);
    EXPECT_EQ(lookup_res_assoc(help.info(), 0, kClassDialog, 200), 8);
    EXPECT_EQ(lookup_res_assoc(help.info(), 100, kClassControl, 5), 9);
    EXPECT_EQ(lookup_res_assoc(help.info(), 100, kMenuItemRow, 32450), -10);
}

// "W 0 100 7 " has 10 characters and the dots add 89, so the tail begins after exactly 99. A
// reader that takes lines in pieces of 99 characters would start its next piece at "C 7 7 7". The
// rest of the line must be dropped and reading must go on at the next line, which gives two rows.
TEST(AssocFile, TheTailOfAnOverlongLineIsNoRow)
{
    zeb::test::OpenHelpFile help;
    // The comment pushes "C 7 7 7" past the line buffer, where it would read as a row.
    const std::string path =
        write_file("W 0 100 7 " + std::string(89, '.') + "C 7 7 7\n" + "C 100 5 9\n");
    ASSERT_EQ(zebvi_help_read_assoc_file(&help.info(), path.c_str()), 1);
    EXPECT_EQ(help.info().assoc_row_count, 2);
    EXPECT_EQ(lookup_res_assoc(help.info(), 0, kClassWindow, 100), 7);
    EXPECT_EQ(lookup_res_assoc(help.info(), 7, kClassControl, 7), 0);
    EXPECT_EQ(lookup_res_assoc(help.info(), 100, kClassControl, 5), 9);
}

TEST(AssocFile, AMalformedFileIsReportedOnceAndKeepsNoTable)
{
    struct Case {
        const char* text;
        MSG_ID reported;
    };
    // The first file begins with a good row, which must not survive the bad one after it. The last
    // has a number of twenty digits, more than a 64-bit long can hold.
    const Case cases[] = {
        {"W 0 100 7\nX 0 100 7\n", kBadKind},
        {"W 0 100\n", kBadFields},
        {"W 0 abc 7\n", kBadFields},
        {"W 0 99999999999999999999 7\n", kBadFields},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        zeb::test::OpenHelpFile help;
        // A good table is loaded first, so that the case also shows a failed read discarding the
        // old table: window 1 had a topic and afterwards has none.
        ASSERT_EQ(zebvi_help_read_assoc_file(&help.info(), write_file("W 0 1 1\n").c_str()), 1);
        zeb::test::ErrorCapture errors;
        EXPECT_EQ(zebvi_help_read_assoc_file(&help.info(), write_file(c.text).c_str()), 0);
        EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{c.reported});
        EXPECT_EQ(help.info().assoc_rows, nullptr);
        EXPECT_EQ(help.info().assoc_row_count, 0);
        EXPECT_EQ(lookup_res_assoc(help.info(), 0, kClassWindow, 1), 0);
    }
}

// The result is 0 as for a malformed file; the difference is that nothing is reported.
TEST(AssocFile, AMissingFileIsNoError)
{
    zeb::test::OpenHelpFile help;
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebvi_help_read_assoc_file(&help.info(), "/nonexistent/manual.csa"), 0);
    EXPECT_TRUE(errors.seen().empty());
    EXPECT_EQ(help.info().assoc_rows, nullptr);
}

TEST(AssocFile, RowsOfParentZeroApplyUnderEveryParent)
{
    zeb::test::OpenHelpFile help;
    const std::string path = write_file(
        "C 2001 5 301\n"
        "C 0 5 300\n"
        "W 0 100 7\n"
        "M 0 32450 900\n");
    ASSERT_EQ(zebvi_help_read_assoc_file(&help.info(), path.c_str()), 1);
    // Control 5 has rows for parents 2001 and 0. Parent 2001 gets its own row, 301, and parent
    // 2002, which has none, gets 300. For controls the id must still match, so control 6 finds
    // nothing.
    EXPECT_EQ(lookup_res_assoc(help.info(), 2001, kClassControl, 5), 301);
    EXPECT_EQ(lookup_res_assoc(help.info(), 2002, kClassControl, 5), 300);
    EXPECT_EQ(lookup_res_assoc(help.info(), 2002, kClassControl, 6), 0);
    EXPECT_EQ(lookup_res_assoc(help.info(), 2002, kMenuItemRow, 32450), 900);
    // A window without a row of its own takes a row of parent 0 of its kind.
    EXPECT_EQ(lookup_res_assoc(help.info(), 0, kClassWindow, 555), 7);
    // The fall-back keeps to the kind: the only row of parent 0 that could serve is a window's, so
    // a dialog gets 0.
    EXPECT_EQ(lookup_res_assoc(help.info(), 0, kClassDialog, 555), 0);
}

TEST(MenuAssoc, ExactlyTheOwnersTagIsSetChangedAndRemoved)
{
    zeb::test::OpenHelpFile help;
    auto* const window = reinterpret_cast<WINDOW>(0x1000);  // compared, never read
    zebv_help_set_menu_assoc(help.handle(), nullptr, 32450, 900, 0);
    zebv_help_set_menu_assoc(help.handle(), window, 32450, 901, 0);
    // 32450 and 32450 - 513 share a hash slot.
    zebv_help_set_menu_assoc(help.handle(), nullptr, 32450 - 513, 902, 0);
    EXPECT_EQ(help.associations(), 3);
    EXPECT_EQ(zebv_help_get_menu_assoc(help.handle(), nullptr, 32450), 900);
    EXPECT_EQ(zebv_help_get_menu_assoc(help.handle(), window, 32450), 901);
    // This look-up is exact and does not fall back: 31937 was set for no window, so asking for it
    // with a window gives 0.
    EXPECT_EQ(zebv_help_get_menu_assoc(help.handle(), window, 32450 - 513), 0);

    // The same owner and tag change the existing entry, so the count stays at 3.
    zebv_help_set_menu_assoc(help.handle(), window, 32450, 903, 0);
    EXPECT_EQ(help.associations(), 3);
    EXPECT_EQ(zebv_help_get_menu_assoc(help.handle(), window, 32450), 903);

    // Topic 0 removes the entry. The window's entry for the same tag and the one sharing the slot
    // must both remain.
    zebv_help_set_menu_assoc(help.handle(), nullptr, 32450, 0, 0);
    EXPECT_EQ(help.associations(), 2);
    EXPECT_EQ(zebv_help_get_menu_assoc(help.handle(), nullptr, 32450), 0);
    EXPECT_EQ(zebv_help_get_menu_assoc(help.handle(), window, 32450), 903);
    EXPECT_EQ(zebv_help_get_menu_assoc(help.handle(), nullptr, 32450 - 513), 902);

    // Only the window's own are removed with it; the application-wide ones stay.
    zebv_help_disassoc_all(help.handle(), window);
    EXPECT_EQ(help.associations(), 1);
    EXPECT_EQ(zebv_help_get_menu_assoc(help.handle(), nullptr, 32450 - 513), 902);
    zebv_help_disassoc_all(help.handle(), nullptr);
    EXPECT_EQ(help.associations(), 0);
}

TEST(MenuAssoc, RefusedArgumentsAreReported)
{
    zeb::test::OpenHelpFile help;
    // This record was never added to the live handles, so its public handle has to be refused
    // although it is not null.
    zeb::help::HelpHandle closed{};
    const HELP_HANDLE stranger = zeb::help::public_handle(&closed);
    zeb::test::ErrorCapture errors;
    zebv_help_set_menu_assoc(nullptr, nullptr, 1, 5, 0);
    zebv_help_set_menu_assoc(stranger, nullptr, 1, 5, 0);
    zebv_help_set_menu_assoc(help.handle(), nullptr, 0, 5, 0);
    EXPECT_EQ(zebv_help_get_menu_assoc(help.handle(), nullptr, -3), 0);
    zebv_help_set_win_assoc(help.handle(), nullptr, 5, 0);
    EXPECT_EQ(zebv_help_assoc_all(help.handle(), nullptr, 100, nullptr), 0);
    // The ids follow the order of the calls: null handle, stranger, tag 0, tag -3, and twice a
    // null window. A bad tag is reported as a null handle at this level, while the zeb_ functions
    // report it as a bad value.
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kNullHandle, kInvalidHelpHandle, kNullHandle,
                                                 kNullHandle, kNullHandle, kNullHandle}));
    ASSERT_EQ(errors.seen().size(), 6u);
    // A handle that is not live is only a warning; a missing argument is an error.
    EXPECT_EQ(errors.seen()[1].severity, SEV_WARNING);
    EXPECT_EQ(errors.seen()[2].severity, SEV_ERROR);
    EXPECT_EQ(help.associations(), 0);
}

}  // namespace
