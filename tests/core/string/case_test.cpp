// Case conversion of multibyte text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/core/string/text_mode.h"
#include "tests/support/errors.h"
#include "zeb/str.h"

namespace {

// Expected whenever a byte does not decode in the current locale.
constexpr MSG_ID kInvalidMultibyte = 0x01220010;

TEST(Case, StopsAfterCountCharactersWithoutTerminator)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    char out[8];
    std::memset(out, '#', sizeof out);
    // The count runs out before the text does, so no terminator is written and the third byte
    // stays '#'. With count 10 below, the text ends first and is terminated, but the terminator is
    // not counted.
    EXPECT_EQ(zebk_str_convert_to_lower(out, "ABC", 2), 2);
    EXPECT_EQ(std::string(out, 3), "ab#");
    EXPECT_EQ(zebk_str_convert_to_lower(out, "ABC", 10), 3);
    EXPECT_STREQ(out, "abc");
    EXPECT_EQ(zebk_str_convert_to_upper(out, "", 10), 0);
    EXPECT_STREQ(out, "");

    std::memset(out, '#', sizeof out);
    // A zero count or a null pointer gives 0 and leaves the output untouched, as the last check
    // shows.
    EXPECT_EQ(zebk_str_convert_to_upper(out, "abc", 0), 0);
    EXPECT_EQ(zebk_str_convert_to_upper(nullptr, "abc", 3), 0);
    EXPECT_EQ(zebk_str_convert_to_upper(out, nullptr, 3), 0);
    EXPECT_EQ(out[0], '#');
}

TEST(Case, LongerCharactersStayAndBadBytesWarn)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kEucJp, false));
    zeb::test::ErrorCapture errors;
    // "Ａa" full width then ASCII, a lone lead byte, "Z".
    char text[] =
        "\xa3\xc1"
        "a\xa4Z";
    // Converts in place. The four characters are the full-width letter, "a", the lone byte, which
    // is kept, and "Z".
    EXPECT_EQ(zebk_str_convert_to_upper(text, text, 99), 4);
    EXPECT_STREQ(text,
                 "\xa3\xc1"
                 "A\xa4Z");
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kInvalidMultibyte});
}

TEST(Case, TheCLocaleDecodesNoHighByte)
{
    ASSERT_TRUE(zeb::test::use_text_mode("C", false));
    zeb::test::ErrorCapture errors;
    char out[4];
    // The undecodable byte counts as one character and is copied as it is.
    EXPECT_EQ(zebk_str_convert_to_lower(out, "\xc9Z", 5), 2);
    EXPECT_STREQ(out, "\xc9z");
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kInvalidMultibyte});
}

}  // namespace
