// Searching for characters, sets and tokens, in both text modes.
#include <gtest/gtest.h>

#include "tests/core/string/text_mode.h"
#include "tests/support/errors.h"
#include "zeb/str.h"

namespace {

constexpr MSG_ID kInvalidMultibyte = 0x01220010;
constexpr MSG_ID kNullBuffer = 0x0121000B;

// EUC-JP "あaい漢a": the second byte of "あ" (0xa2) is no "a", and nothing may be found in it.
constexpr const char* kText =
    "\xa4\xa2"
    "a\xa4\xa4\xb4\xc1"
    "a";

TEST(SearchMultibyte, FindsWholeCharactersOnly)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kEucJp, true));
    // The characters of kText start at bytes 0, 2, 3, 5 and 7, and its terminator is at 8. All
    // expected addresses below are sums with these offsets.
    EXPECT_EQ(zebv_str_find_char_set(kText, "\xb4\xc1z"), kText + 5);
    // Both bytes of this set occur in the text, but together they form a different character,
    // which does not.
    EXPECT_EQ(zebv_str_find_char_set(kText, "\xa2\xa4"), nullptr);
    EXPECT_EQ(zebv_str_find_not_char_set(kText, "\xa4\xa2\xa4\xa4"), kText + 2);
    // When every character belongs to the set, the result is null. Single-byte mode gives the
    // address of the terminator instead.
    EXPECT_EQ(zebv_str_find_not_char_set("   ", " "), nullptr);
    EXPECT_EQ(zebv_str_find_not_char_set("", ""), nullptr);

    EXPECT_EQ(zebv_str_find_first_char(kText, "a"), kText + 2);
    // Only the first character of the second argument is searched for; the rest is ignored.
    EXPECT_EQ(zebv_str_find_first_char(kText, "\xa4\xa4 and more"), kText + 3);
    // An empty or null argument stands for the terminator, so the result is the end of the text
    // and not null.
    EXPECT_EQ(zebv_str_find_first_char(kText, ""), kText + 8);
    EXPECT_EQ(zebv_str_find_first_char(kText, nullptr), kText + 8);
    // The wide value is the Unicode code of the character, which has to be converted to the two
    // bytes of the locale before it can be found.
    EXPECT_EQ(zebv_str_find_first_wchar(kText, 0x6f22), kText + 5);
    EXPECT_EQ(zebv_str_find_first_wchar(kText, 0), kText + 8);
    EXPECT_EQ(zebv_str_find_last_wchar(kText, L'a'), kText + 7);
    EXPECT_EQ(zebv_str_find_last_wchar(kText, 0x3042), kText);
    EXPECT_EQ(zebv_str_find_last_wchar(kText, L'q'), nullptr);
    EXPECT_EQ(zebv_str_find_last_wchar(kText, 0), kText + 8);
    EXPECT_EQ(zebv_str_find_last_char(kText, "a"), kText + 7);
    EXPECT_EQ(zebv_str_find_last_char(kText, ""), kText + 8);
}

TEST(SearchMultibyte, InvalidCharactersEndTheSearch)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kEucJp, true));
    zeb::test::ErrorCapture errors;
    // The "z" lies behind the undecodable byte and is not reached. The search ends there with null
    // and one warning, and so it does when the searched character itself is invalid, as in the
    // third call.
    EXPECT_EQ(zebv_str_find_char_set("a\xffz", "z"), nullptr);
    EXPECT_EQ(zebv_str_find_not_char_set("a\xffz", "a"), nullptr);
    EXPECT_EQ(zebv_str_find_last_char("a", "\xff"), nullptr);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>(3, kInvalidMultibyte));

    // Drops the three warnings checked above, so that the next comparison sees just the one from
    // the conversion.
    errors.clear();
    // An emoji has no encoding in this locale.
    EXPECT_EQ(zebv_str_find_first_wchar(kText, 0x1f600), nullptr);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kInvalidMultibyte});
}

TEST(SearchSingleByte, IsTheLibrarysByteSearch)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kEucJp, false));
    // Bytes are searched without regard to characters, so 0xa2 is found in the middle of the first
    // one. In multibyte mode this would be no match.
    EXPECT_EQ(zebv_str_find_char_set(kText, "\xa2"), kText + 1);
    EXPECT_EQ(zebv_str_find_not_char_set(kText, "\xa4\xa2"), kText + 2);
    const char* blanks = "   ";
    EXPECT_EQ(zebv_str_find_not_char_set(blanks, " "), blanks + 3);
    // A two-byte character is cut down to its first byte, 0xa4, which the text already has at
    // offset 0.
    EXPECT_EQ(zebv_str_find_first_char(kText, "\xa4\xa4"), kText);
    EXPECT_EQ(zebv_str_find_last_char(kText, "\xa4"), kText + 4);
    EXPECT_EQ(zebv_str_find_last_wchar(kText, L'a'), kText + 7);
    EXPECT_EQ(zebv_str_find_first_char(kText, ""), kText + 8);
}

struct TokenCase {
    const char* text;
    const char* delimiters;
    long offset;  // -1: NULL
    long length;
};

// Runs one table of cases. The tests below keep separate tables because the two text modes differ
// when a text consists of delimiters alone.
void expect_tokens(const TokenCase* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const TokenCase& c = cases[i];
        // -5 is no possible length, so the 0 expected without a token must have been stored by the
        // call.
        long length = -5;
        const char* token = zebv_str_find_token(c.text, c.delimiters, &length);
        EXPECT_EQ(token, c.offset < 0 ? nullptr : c.text + c.offset) << c.text;
        EXPECT_EQ(length, c.length) << c.text;
    }
}

TEST(TokenMultibyte, DelimitersOnlyGiveNull)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    // Leading delimiters are skipped and the token ends before the next one: in the first case it
    // starts at 2 and "/usr/lib" is 8 bytes long. Offsets and lengths are in bytes, so the em
    // space puts "word" at 3. With no delimiters the whole text is one token.
    const TokenCase cases[] = {
        {"::/usr/lib:/bin", ":;", 2, 8},
        {"/bin", ":;", 0, 4},
        {"\xe2\x80\x83word\xe2\x80\x83next", "\xe2\x80\x83", 3, 4},
        {":;:", ":;", -1, 0},
        {"", ":", -1, 0},
        {"a:b", "", 0, 3},
    };
    expect_tokens(cases, std::size(cases));
}

TEST(TokenSingleByte, DelimitersOnlyGiveTheTerminator)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, false));
    // Here ":;:" gives the address of its terminator, offset 3, with length 0. An empty text still
    // gives null, so a caller has to be ready for both forms of "no token".
    const TokenCase cases[] = {
        {"::/usr/lib:/bin", ":;", 2, 8},
        {":;:", ":;", 3, 0},
        {"", ":", -1, 0},
        {"a:b", "", 0, 3},
    };
    expect_tokens(cases, std::size(cases));
}

TEST(Token, NullArgumentsAreReported)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    zeb::test::ErrorCapture errors;
    // A null text still sets the length, from 9 to 0. The second call also passes null for the
    // length, which is accepted: the one message it adds is for the missing delimiters.
    long length = 9;
    EXPECT_EQ(zebv_str_find_token(nullptr, ":", &length), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(zebv_str_find_token("a", nullptr, nullptr), nullptr);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>(2, kNullBuffer));
}

}  // namespace
