// Comparing and collating, in both text modes.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/core/string/text_mode.h"
#include "tests/support/errors.h"
#include "zeb/attr.h"
#include "zeb/str.h"

namespace {

constexpr MSG_ID kInvalidMultibyte = 0x01220010;

// Reduces a result to -1, 0 or 1, since strncmp promises no more than the sign.
int sign(int v)
{
    return (v > 0) - (v < 0);
}

TEST(CompareMultibyte, CountsCharactersNotBytes)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    // The count stops the comparison before "c" meets "d"; with 3 the difference is reached.
    EXPECT_EQ(zebv_str_compare_n_char("abc", "abd", 2), 0);
    EXPECT_LT(zebv_str_compare_n_char("abc", "abd", 3), 0);
    // Two characters of two bytes each; the difference lies in the third.
    EXPECT_EQ(zebv_str_compare_n_char("\xc3\xa9\xc3\xa9x", "\xc3\xa9\xc3\xa9y", 2), 0);
    // The result is the difference of the decoded characters, here 1.
    EXPECT_EQ(zebv_str_compare_n_char("\xc3\xa9z", "\xc3\xa8z", 2), 0xe9 - 0xe8);
    EXPECT_EQ(zebv_str_compare_n_char("abc", "abc", 100), 0);
    // A count of zero or below compares nothing, so the texts pass as equal.
    EXPECT_EQ(zebv_str_compare_n_char("abc", "abd", 0), 0);
    EXPECT_EQ(zebv_str_compare_n_char("abc", "abd", -4), 0);
    // Where a text ends, the bytes count as signed chars.
    EXPECT_EQ(zebv_str_compare_n_char("ab", "abc", 5), -'c');
    // The byte 0xc3 is -61 as a signed char, so 0 - (-61) = 61, or 0x3d, and the empty text ranks
    // higher.
    EXPECT_EQ(zebv_str_compare_n_char("", "\xc3\xa9", 5), 0x3d);

    zeb::test::ErrorCapture errors;
    EXPECT_LT(zebv_str_compare_n_char("a\xff", "a\xffz", 5), 0);
    // One warning for the bad byte in each of the two texts.
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kInvalidMultibyte, kInvalidMultibyte}));
}

TEST(CompareSingleByte, IsTheLibrarysStrncmp)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, false));
    EXPECT_EQ(zebv_str_compare_n_char("abc", "abd", 2), 0);
    EXPECT_LT(zebv_str_compare_n_char("abc", "abd", 3), 0);
    EXPECT_EQ(sign(zebv_str_compare_n_char("\xc3\xa9x", "\xc3\xa9y", 2)), 0);
    // strncmp compares bytes as unsigned, so here the empty text ranks lower, opposite to the
    // multibyte result.
    EXPECT_LT(zebv_str_compare_n_char("", "\xc3\xa9", 5), 0);
    EXPECT_LT(zebv_str_compare_n_char("a", "\xc3\xa9", 5), 0);
}

TEST(CompareMultibyte, WideCharacterAgainstTheFirstOfAText)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kEucJp, true));
    // 0x3042 is the character that EUC-JP writes as a4 a2. Only the first character counts, so the
    // "z" after it does not matter.
    EXPECT_EQ(zebv_str_compare_wchar("\xa4\xa2z", 0x3042), 0);
    EXPECT_EQ(zebv_str_compare_wchar("\xa4\xa2z", L'z'), 1);
    EXPECT_EQ(zebv_str_compare_wchar("a", 0x3042), -1);
    // A wide zero matches the end of an empty text.
    EXPECT_EQ(zebv_str_compare_wchar("", 0), 0);
    EXPECT_EQ(zebv_str_compare_wchar("", L'a'), -1);
}

TEST(CompareMultibyte, IgnoringCaseLowersSingleByteLetters)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    EXPECT_EQ(zebv_str_compare_ignoring_case("ReadMe.TXT", "readme.txt"), 0);
    EXPECT_LT(zebv_str_compare_ignoring_case("ABC", "abd"), 0);
    // Characters of more than one byte keep their case.
    EXPECT_NE(zebv_str_compare_ignoring_case("\xc3\x89t\xc3\xa9", "\xc3\xa9T\xc3\xa9"), 0);
    EXPECT_EQ(zebv_str_compare_ignoring_case("\xc3\xa9T\xc3\xa9", "\xc3\xa9t\xc3\xa9"), 0);
    EXPECT_EQ(zebv_str_collate_ignoring_case("Apple", "aPPLE"), 0);
    EXPECT_LT(zebv_str_collate_ignoring_case("apple", "Banana"), 0);

    // The limit is in bytes: two for the accented letter and one for "X". A limit of 4 lets in the
    // digits, which differ.
    EXPECT_EQ(zebv_str_compare_n_size_ignoring_case("\xc3\xa9X1", "\xc3\xa9x2", 3), 0);
    EXPECT_LT(zebv_str_compare_n_size_ignoring_case("\xc3\xa9X1", "\xc3\xa9x2", 4), 0);
    EXPECT_GT(zebv_str_compare_n_size_ignoring_case("abc", "AB", 10), 0);
}

TEST(CompareSingleByte, IgnoringCaseByteByByte)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, false));
    EXPECT_EQ(zebv_str_compare_ignoring_case("ReadMe.TXT", "readme.txt"), 0);
    // The surplus letter is lowered before it is subtracted, hence -'c' and not -'C'.
    EXPECT_EQ(zebv_str_compare_ignoring_case("ab", "ABC"), -'c');
    EXPECT_EQ(zebv_str_compare_ignoring_case("B", "a"), 1);

    EXPECT_EQ(zebv_str_collate_ignoring_case("Apple", "aPPLE"), 0);
    // A first text that ends sooner gives -1, while in the next check a second text that ends
    // sooner gives the leftover 'l'.
    EXPECT_EQ(zebv_str_collate_ignoring_case("app", "APPLE"), -1);
    EXPECT_EQ(zebv_str_collate_ignoring_case("apple", "APP"), 'l');

    const char* same = "Same";
    EXPECT_EQ(zebv_str_compare_n_size_ignoring_case(same, same, 99), 0);
    EXPECT_EQ(zebv_str_compare_n_size_ignoring_case("abcX", "ABCY", 3), 0);
    EXPECT_LT(zebv_str_compare_n_size_ignoring_case("abcX", "ABCY", 4), 0);
    // Both texts end at the zero byte, so the differing bytes behind it are not compared, though
    // the limit would cover them.
    EXPECT_EQ(zebv_str_compare_n_size_ignoring_case("ab\0x", "AB\0y", 4), 0);
}

TEST(CompareSingleByte, HighBytesWarnInTheCLocale)
{
    ASSERT_TRUE(zeb::test::use_text_mode("C", false));
    zeb::test::ErrorCapture errors;
    // The undecodable bytes still compare as equal; the warning is the only sign of trouble.
    EXPECT_EQ(zebv_str_compare_ignoring_case("\xe9", "\xe9"), 0);
    EXPECT_TRUE(errors.saw(kInvalidMultibyte));
}

int collate_calls = 0;
// Swaps its arguments, so the order comes out the other way round and a call to the hook shows in
// the result.
int reversed(const char* a, const char* b)
{
    ++collate_calls;
    return std::strcmp(b, a);
}

TEST(CollateMultibyte, TheApplicationsHookDecides)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    EXPECT_LT(zebv_str_collate("a", "b"), 0);
    // The attribute takes a long, so the function's address is passed as one.
    zebk_vobj_set_attr(nullptr, ATTR_COLLATE_HOOK, reinterpret_cast<long>(&reversed));
    EXPECT_GT(zebv_str_collate("a", "b"), 0);
    // The hook gets lowered texts: reversed, "b" comes before "a", whereas an unlowered "B" would
    // have come after it.
    EXPECT_LT(zebv_str_collate_ignoring_case("B", "a"), 0);
    EXPECT_EQ(collate_calls, 2);
}

TEST(CollateSingleByte, TheHookIsNotAsked)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, false));
    // Installs the same hook as above, but in this mode neither the order nor the counter may
    // change.
    zebk_vobj_set_attr(nullptr, ATTR_COLLATE_HOOK, reinterpret_cast<long>(&reversed));
    EXPECT_LT(zebv_str_collate("a", "b"), 0);
    EXPECT_EQ(collate_calls, 0);
}

}  // namespace
