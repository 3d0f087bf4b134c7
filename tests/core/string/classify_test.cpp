// Character classes and the case of single characters.
#include <gtest/gtest.h>

#include "tests/core/string/text_mode.h"
#include "zeb/str.h"

namespace {

using Class = int (*)(const char*);

// Pairs a class function with one text inside its class and one outside, so both answers are
// checked.
struct ClassCase {
    Class test;
    const char* yes;
    const char* no;
};

// Shared by the multibyte and the single-byte test, so the samples must hold in both modes.
const ClassCase kClasses[] = {
    {zebv_str_is_alnum, "7", "-"},  {zebv_str_is_alpha, "q", "7"},
    {zebv_str_is_cntrl, "\t", "t"}, {zebv_str_is_digit, "0", "a"},
    {zebv_str_is_graph, "!", " "},  {zebv_str_is_lower, "a", "A"},
    {zebv_str_is_print, " ", "\n"}, {zebv_str_is_punct, ";", "a"},
    {zebv_str_is_space, "\n", "x"}, {zebv_str_is_upper, "Q", "q"},
    {zebv_str_is_xdigit, "f", "g"}, {zebv_str_is_invariant, "_", "#"},
};

TEST(ClassifyMultibyte, OnlySingleByteCharactersHaveAClass)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kEucJp, true));
    for (const ClassCase& c : kClasses) {
        EXPECT_NE(c.test(c.yes), 0) << c.yes;
        EXPECT_EQ(c.test(c.no), 0) << c.no;
        // An empty or null text belongs to no class.
        EXPECT_EQ(c.test(""), 0);
        EXPECT_EQ(c.test(nullptr), 0);
        // The full-width "Ａ" is a letter, and printable, of two bytes.
        EXPECT_EQ(c.test("\xa3\xc1"), 0);
    }
}

TEST(ClassifyMultibyte, InvariantCharacters)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    std::string invariant;
    // Starts at 1 because a zero byte would make an empty text.
    for (int c = 1; c < 128; ++c) {
        const char text[2] = {static_cast<char>(c), '\0'};
        if (zebv_str_is_invariant(text) != 0)
            invariant += static_cast<char>(c);
    }
    EXPECT_EQ(invariant,
              " !\"&'()*+,-./0123456789:;<=>?ABCDEFGHIJKLMNOPQRSTUVWXYZ_"
              "abcdefghijklmnopqrstuvwxyz");
}

TEST(ClassifySingleByte, FirstByteDecides)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, false));
    // No null or two-byte text is tried here, as one byte is enough to settle the class.
    for (const ClassCase& c : kClasses) {
        EXPECT_NE(c.test(c.yes), 0) << c.yes;
        EXPECT_EQ(c.test(c.no), 0) << c.no;
    }
}

TEST(ConvertWchar, OnlyCharactersOfOneByteChangeCase)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    EXPECT_EQ(zebv_str_convert_wchar_to_lower(L'Q'), L'q');
    EXPECT_EQ(zebv_str_convert_wchar_to_upper(L'q'), L'Q');
    // A character without case comes back unchanged.
    EXPECT_EQ(zebv_str_convert_wchar_to_lower(L'7'), L'7');
    EXPECT_EQ(zebv_str_convert_wchar_to_lower(0xc9), 0xc9);  // É takes two bytes
    EXPECT_EQ(zebv_str_convert_wchar_to_lower(0), 0);
    // A surrogate has no UTF-8 form, so there is nothing to convert and the value is returned as
    // it came.
    EXPECT_EQ(zebv_str_convert_wchar_to_lower(0xd800), 0xd800);
}

}  // namespace
