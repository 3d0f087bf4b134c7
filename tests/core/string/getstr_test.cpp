// Built-in texts: no resources are open here, so every lookup falls back to the default.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/core/string/text_mode.h"
#include "tests/support/errors.h"
#include "zeb/str.h"

namespace {

TEST(GetstrMultibyte, CutsTheDefaultAfterTheLastWholeCharacter)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    zeb::test::ErrorCapture errors;
    // "éé€" is 2 + 2 + 3 bytes.
    const char* text = "\xc3\xa9\xc3\xa9\xe2\x82\xac";
    // The size counts the terminator. Size 5 leaves four bytes, just enough for both "é"; size 7
    // leaves six, and the "€" would need seven, so the result is the same; size 8 holds
    // everything.
    struct Case {
        long size;
        const char* expected;
    };
    const Case cases[] = {
        {1, ""},   {2, ""},    {3, "\xc3\xa9"}, {5, "\xc3\xa9\xc3\xa9"}, {7, "\xc3\xa9\xc3\xa9"},
        {8, text}, {20, text},
    };
    for (const Case& c : cases) {
        char buffer[24];
        // The filler makes a write past the given size visible. The largest size is 20, so the
        // byte checked behind it still lies inside the 24 of the buffer.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(zebv_str_getstr(31000, buffer, c.size, text), buffer);
        EXPECT_STREQ(buffer, c.expected) << c.size;
        EXPECT_EQ(buffer[c.size], '#') << c.size;
    }
    // Shortening a text to fit is normal operation and posts no message.
    EXPECT_TRUE(errors.seen().empty());
}

TEST(GetstrSingleByte, CutsTheDefaultAtSizeMinusOne)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, false));
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    zebv_str_getstr(31000, buffer, 4, "abcdef");
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(buffer[4], '#');
    // Without a default there is nothing to fall back to, and the buffer becomes an empty string
    // instead of keeping "abc" from the call before.
    zebv_str_getstr(31000, buffer, 4, nullptr);
    EXPECT_STREQ(buffer, "");
}

TEST(GetstrMultibyte, OwnBufferHoldsAHundredBytes)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    const std::string long_text(300, 'x');
    // A null buffer selects one that the function owns. The requested 1000 does not enlarge it: 99
    // characters and the terminator are what it gives.
    char* own = zebv_str_getstr(31000, nullptr, 1000, long_text.c_str());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(std::string(own), std::string(99, 'x'));
    // The same address comes back for another text, so a second call overwrites the result of the
    // first. A caller that needs both has to copy in between.
    EXPECT_EQ(zebv_str_getstr(31001, nullptr, 50, "short"), own);
    EXPECT_STREQ(own, "short");

    // With size 0 there is no room even for a terminator, so nothing is written, yet the buffer is
    // still returned.
    char untouched[2] = "#";
    EXPECT_EQ(zebv_str_getstr(31000, untouched, 0, "abc"), untouched);
    EXPECT_STREQ(untouched, "#");
}

}  // namespace
