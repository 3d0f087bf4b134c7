// Reading numbers from texts, with the edges of the unsigned long range.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "tests/core/string/text_mode.h"
#include "tests/support/errors.h"
#include "zeb/str.h"

namespace {

constexpr MSG_ID kOverflow = 0x01590008;
constexpr MSG_ID kBadArgument = 0x01250001;

// The value and the end pointer are checked together, since on overflow the value alone does not
// tell how far the digits were read.
struct UlongCase {
    const char* text;
    int base;
    unsigned long value;
    long stop;  // where parsing stopped, from the text's start
    bool overflow;
};

// Digits above 9 are read in lower case only: "0x1F" stops before the "F" with the value 1,
// although the prefix may be "0X". Overflow can arise in either step. In "18446744073709551616"
// the product 18446744073709551610 still fits and adding 6 exceeds the range, while one digit more
// already fails at the multiplication by 10. The remaining digits are consumed even then, so the
// stop is behind the last of them.
const UlongCase kUlongCases[] = {
    {"0x1f", 0, 31, 4, false},
    {"0x1F", 0, 1, 3, false},
    {"077", 0, 63, 3, false},
    {"0", 0, 0, 1, false},
    {"  +42z", 10, 42, 5, false},
    {"0XfF", 16, 15, 3, false},
    {"ff", 16, 255, 2, false},
    {"1012", 2, 5, 3, false},
    {"9223372036854775807 ", 10, 9223372036854775807UL, 19, false},
    {"18446744073709551615", 10, ULONG_MAX, 20, false},
    {"18446744073709551616", 10, ULONG_MAX, 20, true},
    {"18446744073709551620 ", 10, ULONG_MAX, 20, true},
    {"184467440737095516150", 10, ULONG_MAX, 21, true},
    {"99999999999999999999999", 0, ULONG_MAX, 23, true},
    {"ffffffffffffffff", 16, ULONG_MAX, 16, false},
    {"0x10000000000000000", 0, ULONG_MAX, 19, true},
    {"1777777777777777777777", 8, ULONG_MAX, 22, false},
    {"2000000000000000000000", 8, ULONG_MAX, 22, true},
    {"", 10, 0, 0, false},
};

TEST(ParseUlong, DigitsBasesAndOverflow)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    for (const UlongCase& c : kUlongCases) {
        // A new capture for each case keeps the messages of one text out of the check of the next.
        zeb::test::ErrorCapture errors;
        char* end = nullptr;
        EXPECT_EQ(zebv_str_parse_ulong(c.text, &end, c.base), c.value) << c.text;
        EXPECT_EQ(end, c.text + c.stop) << c.text;
        EXPECT_EQ(errors.ids(), c.overflow ? std::vector<MSG_ID>{kOverflow} : std::vector<MSG_ID>{})
            << c.text;
    }
}

TEST(ParseUlong, RefusesBasesItCannotRead)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    zeb::test::ErrorCapture errors;
    // 1 and 17 lie just outside the bases that can be read, and 16 is the upper edge: "11" is 17
    // there. The null end pointer is allowed.
    EXPECT_EQ(zebv_str_parse_ulong("11", nullptr, 1), 0u);
    EXPECT_EQ(zebv_str_parse_ulong("11", nullptr, 17), 0u);
    EXPECT_EQ(zebv_str_parse_ulong("11", nullptr, 16), 17u);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>(2, kBadArgument));
}

TEST(ParseLongMultibyte, SignAndRange)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    struct Case {
        const char* text;
        long value;
        bool overflow;
    };
    // The negative range reaches one further than the positive one, so 9223372036854775808
    // overflows without a sign but is exactly LONG_MIN with it. The number with twenty nines does
    // not even fit an unsigned long, and still one warning is expected, not two. Base 0 lets the
    // prefix decide, also behind a sign: "-0x10" is -16.
    const Case cases[] = {
        {" -42", -42, false},
        {"0x7fffffffffffffff", LONG_MAX, false},
        {"9223372036854775808", LONG_MAX, true},
        {"-9223372036854775808", LONG_MIN, false},
        {"-9223372036854775809", LONG_MIN, true},
        {"-99999999999999999999", LONG_MIN, true},
        {"-0x10", -16, false},
    };
    for (const Case& c : cases) {
        zeb::test::ErrorCapture errors;
        char* end = nullptr;
        EXPECT_EQ(zebv_str_parse_long(c.text, &end, 0), c.value) << c.text;
        // The whole number is consumed even when it overflows.
        EXPECT_EQ(*end, '\0') << c.text;
        EXPECT_EQ(errors.ids(), c.overflow ? std::vector<MSG_ID>{kOverflow} : std::vector<MSG_ID>{})
            << c.text;
    }
}

TEST(ParseLongSingleByte, IsTheLibrarysStrtol)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, false));
    zeb::test::ErrorCapture errors;
    char* end = nullptr;
    // Single-byte mode differs from the parser above: upper-case hex digits count, base 36 is
    // accepted, and an overflow gives LONG_MAX without a warning. "zz" is two digits of value 35,
    // so 35 * 36 + 35 = 1295.
    EXPECT_EQ(zebv_str_parse_long("0x1F", &end, 0), 31);
    EXPECT_EQ(zebv_str_parse_long("99999999999999999999", &end, 10), LONG_MAX);
    EXPECT_EQ(zebv_str_parse_long("zz", &end, 36), 35 * 36 + 35);
    EXPECT_TRUE(errors.seen().empty());
}

TEST(ParseDouble, OutOfRangeWarns)
{
    // The C locale makes the point the decimal separator, which the texts below rely on.
    ASSERT_TRUE(zeb::test::use_text_mode("C", true));
    zeb::test::ErrorCapture errors;
    char* end = nullptr;
    const char* text = "2.5e1x";
    EXPECT_EQ(zebv_str_parse_double(text, &end), 25.0);
    // "2.5e1" takes five characters, and the "x" stops the reading.
    EXPECT_EQ(end, text + 5);
    EXPECT_TRUE(errors.seen().empty());
    // 1e999 is beyond the range of a double, so the result is HUGE_VAL and a warning is posted.
    EXPECT_EQ(zebv_str_parse_double("1e999", nullptr), HUGE_VAL);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{0x00260000});
}

TEST(SkipSpace, SkipsSingleByteSpaces)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    const char* text = " \t\n x ";
    // Space, tab, newline and space are skipped, which leads to the "x" at offset 4.
    EXPECT_EQ(zebv_str_skip_space(text), text + 4);
    // An em space is a space of three bytes, which stays.
    const char* wide = "\xe2\x80\x83x";
    EXPECT_EQ(zebv_str_skip_space(wide), wide);
}

}  // namespace
