// Wildcard matching.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/core/string/text_mode.h"
#include "tests/support/errors.h"
#include "zeb/str.h"

namespace {

// One text and pattern with the expected result for a case-sensitive match and for one that
// ignores case.
struct MatchCase {
    const char* text;
    const char* pattern;
    bool sensitive;
    bool ignoring;
};

const MatchCase kCases[] = {
    {"readme.txt", "*.TXT", false, true},
    {"readme.txt", "*.txt", true, true},
    {"readme.txt", "read?e.*", true, true},
    {"readme.txt", "*", true, true},
    {"", "*", true, true},
    {"", "", true, true},
    {"", "?", false, false},
    {"a", "", false, false},
    {"abc", "a*b*c", true, true},
    {"abc", "a*b*c*", true, true},
    {"abcbd", "a*bd", true, true},
    {"abcbx", "a*bd", false, false},
    {"aaa", "a?a?", false, false},
    {"mississippi", "m*iss*ppi", true, true},
    {"mississippi", "m*iss*pi*x", false, false},
    {"a*b", "a\\*b", true, true},
    {"axb", "a\\*b", false, false},
    {"a?", "a\\?", true, true},
    {"ab", "a\\?", false, false},
    {"a\\b", "a\\\\b", true, true},
    {"ab", "ab\\", true, true},
    {"abc", "ab\\", false, false},
    {"ABC", "a\\Bc", false, true},
    {"\xc3\xa9t\xc3\xa9", "?t?", true, true},
    {"\xc3\xa9t\xc3\xa9", "\xc3\xa9*", true, true},
    {"\xc3\xa9t\xc3\xa9", "\xc3\x89*", false, false},  // no case for two-byte characters
    {"\xe3\x81\x82\xe3\x81\x84", "*\xe3\x81\x84", true, true},
    // Undecodable texts are matched byte by byte.
    {"a\xff", "a?", true, true},
    {"\xe3\x81\x82\xff", "?\xff", false, false},
    {"\xe3\x81\x82\xff", "???\xff", true, true},
    {"A\xffZ", "a*z", false, true},
};

TEST(MatchMultibyte, Wildcards)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    for (const MatchCase& c : kCases) {
        EXPECT_EQ(zebv_str_match(c.text, c.pattern, TRUE), c.sensitive ? TRUE : FALSE)
            << c.text << " " << c.pattern;
        EXPECT_EQ(zebv_str_match(c.text, c.pattern, FALSE), c.ignoring ? TRUE : FALSE)
            << c.text << " " << c.pattern << " ignoring case";
    }
    // Null equals null, but it is not an empty text: even "*" does not match it.
    EXPECT_TRUE(zebv_str_match(nullptr, nullptr, TRUE));
    EXPECT_FALSE(zebv_str_match("a", nullptr, TRUE));
    EXPECT_FALSE(zebv_str_match(nullptr, "*", TRUE));
}

TEST(MatchSingleByte, Wildcards)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, false));
    // The table holds here unchanged, including "?t?" against a text of five bytes. So matching
    // goes by characters of the locale even when the text mode is single-byte.
    for (const MatchCase& c : kCases) {
        EXPECT_EQ(zebv_str_match(c.text, c.pattern, TRUE), c.sensitive ? TRUE : FALSE)
            << c.text << " " << c.pattern;
    }
}

// Patterns that make trying every position at every star explode.
TEST(MatchMultibyte, ManyStarsOverLongTextsStayFast)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    // Forty times "*a" can be laid over 5000 equal letters in an enormous number of ways. With
    // "*b" at the end none of them succeeds, so a matcher that goes back to every earlier star
    // would have to try them all before giving up.
    const std::string text(5000, 'a');
    std::string pattern;
    for (int i = 0; i < 40; ++i)
        pattern += "*a";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(zebv_str_match(text.c_str(), (pattern + "*b").c_str(), TRUE));
    EXPECT_TRUE(zebv_str_match((text + "b").c_str(), (pattern + "*b").c_str(), TRUE));
    EXPECT_TRUE(zebv_str_match(text.c_str(), pattern.c_str(), FALSE));
    // The limit covers all three matches above together.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

    // Beyond 1024 characters the whole text still counts.
    EXPECT_FALSE(
        zebv_str_match((text + "b").c_str(), (std::string(1024, '?') + "*a").c_str(), TRUE));
    // The text has 5001 characters: 4999 go to the question marks, the star takes the last "a",
    // and "b" matches the end.
    EXPECT_TRUE(
        zebv_str_match((text + "b").c_str(), (std::string(4999, '?') + "*b").c_str(), TRUE));
    // One question mark more than there are characters.
    EXPECT_FALSE(zebv_str_match(text.c_str(), std::string(5001, '?').c_str(), TRUE));
}

}  // namespace
