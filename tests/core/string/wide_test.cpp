// The wrappers of the C library's wide-character conversions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/string/text_mode.h"
#include "zeb/str.h"

namespace {

// What both string conversions return for input they cannot convert: the largest size_t, so no
// real count can equal it.
constexpr std::size_t kFailed = static_cast<std::size_t>(-1);

TEST(Wide, MbtowcCountsTheTerminatorAndForgetsFailures)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    wchar_t wc = 7;
    EXPECT_EQ(linux_mbtowc_patch(&wc, "", 1), 1);
    EXPECT_EQ(wc, 0);
    // UTF-8 spreads the code point over three bytes: 0x3 from e3, 0x01 from 81 and 0x02 from 82
    // join to 0x3042.
    EXPECT_EQ(linux_mbtowc_patch(&wc, "\xe3\x81\x82", 3), 3);
    EXPECT_EQ(wc, 0x3042);
    // An incomplete character must not be carried into the next decode.
    EXPECT_EQ(linux_mbtowc_patch(&wc, "\xe3\x81", 2), -1);
    EXPECT_EQ(linux_mbtowc_patch(&wc, "a", 1), 1);
    EXPECT_EQ(wc, L'a');
    // The byte ff starts no UTF-8 character, and the two-byte character after it must still
    // decode.
    EXPECT_EQ(linux_mbtowc_patch(&wc, "\xff", 1), -1);
    EXPECT_EQ(linux_mbtowc_patch(&wc, "\xc3\xa9", 2), 2);
    EXPECT_EQ(wc, 0xe9);
}

TEST(Wide, MbstowcsCopiesAtMostNCharacters)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    struct Case {
        const char* text;
        std::size_t n;
        std::size_t result;
        std::wstring written;  // what lands in the destination, terminator included
    };
    // The terminator needs room within n but is not in the result: with n of 3 the three
    // characters fill the room and nothing ends them. An n of 0 still writes a terminator, and a
    // failed conversion writes nothing.
    const Case cases[] = {
        {"a\xc3\xa9z", 10, 3, std::wstring(L"a\u00e9z") + L'\0'},
        {"a\xc3\xa9z", 3, 3, L"a\u00e9z"},
        {"a\xc3\xa9z", 2, 2, L"a\u00e9"},
        {"", 4, 0, std::wstring(1, L'\0')},
        {"abc", 0, 0, std::wstring(1, L'\0')},
        {"a\xff", 10, kFailed, L""},
        {"\xe3\x81", 10, kFailed, L""},
    };
    for (const Case& c : cases) {
        std::vector<wchar_t> out(12, L'#');
        EXPECT_EQ(linux_mbstowcs_patch(out.data(), c.text, c.n), c.result) << c.text;
        EXPECT_EQ(std::wstring(out.data(), c.written.size()), c.written) << c.text;
        EXPECT_EQ(out[c.written.size()], L'#') << c.text;
    }
}

TEST(Wide, MbstowcsConvertsAtMost1024Characters)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    const std::string text(3000, 'q');
    std::vector<wchar_t> out(3000, L'#');
    EXPECT_EQ(linux_mbstowcs_patch(out.data(), text.c_str(), out.size()), 1024u);
    EXPECT_EQ(out[1023], L'q');
    EXPECT_EQ(out[1024], L'#');
}

TEST(Wide, WcstombsAnnouncesItselfAndLeavesNoTerminator)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    // Each of the five calls prints "lin", the one with size 0 and the failing one included, so
    // the output is held back and compared at the end.
    testing::internal::CaptureStdout();
    char out[8] = "#######";
    EXPECT_EQ(linux_wcstombs_patch(out, L"a\u00e9", 8), 3u);
    EXPECT_EQ(std::string(out, 4), "a\xc3\xa9#");
    EXPECT_EQ(linux_wcstombs_patch(out, L"xyz", 2), 2u);
    // Two bytes are written and no terminator; the a9 behind them is left from the first call.
    EXPECT_EQ(std::string(out, 4), "xy\xa9#");
    EXPECT_EQ(linux_wcstombs_patch(out, L"xyz", 0), 0u);

    // A lone surrogate has no UTF-8 form, and the k before it must not reach the buffer either.
    const wchar_t surrogate[] = {L'k', 0xd800, 0};
    EXPECT_EQ(linux_wcstombs_patch(out, surrogate, 8), kFailed);
    EXPECT_EQ(std::string(out, 4), "xy\xa9#");

    const std::wstring wide(2000, L'w');
    std::vector<char> big(2000, '#');
    EXPECT_EQ(linux_wcstombs_patch(big.data(), wide.c_str(), big.size()), 1024u);
    EXPECT_EQ(big[1024], '#');
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "lin\nlin\nlin\nlin\nlin\n");
}

}  // namespace
