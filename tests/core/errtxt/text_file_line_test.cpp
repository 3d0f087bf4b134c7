/*
 * Checks how one line of a text file is taken apart into an id and a quoted text. The two are read
 * independently: a number alone gives an id, and a quoted text is found without a number before
 * it.
 */
#include "core/errtxt/text_file_line.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

std::string text_of(const char* line)
{
    char buffer[256];
    zeb::TextBuilder out(buffer);
    zeb::text_line_text(line, out);
    return out.c_str();
}

TEST(TextFileLine, NumberIsReadAsPercentLi)
{
    // A leading 0x means hexadecimal and a leading 0 octal, so 017 is 15; 22085633 is 0x01510001
    // in decimal. The quote right after 0X1f ends the number without a blank.
    const struct {
        const char* line{};
        std::optional<MSG_ID> id;
    } cases[] = {
        {"0x01510001 \"x\"", 0x01510001},
        {"22085633\t\"x\"", 0x01510001},
        {"  -12 \"x\"", -12},
        {"017 \"x\"", 15},
        {"0X1f\"x\"", 31},
        {"+5", 5},
        {"\"no number\"", std::nullopt},
        {"", std::nullopt},
        {"# a comment", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zeb::text_line_id(c.line), c.id) << c.line;
}

TEST(TextFileLine, TextIsDecodedBetweenTheQuotes)
{
    // An unknown escape such as \q gives the letter alone, and a backslash with nothing left to
    // escape stands for itself.
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"1 \"plain\" after", "plain"},
        {"1 \"tab\\there\\nline\"", "tab\there\nline"},
        {"1 \"say \\\"hi\\\" \\q\\\\\"", "say \"hi\" q\\"},
        {"1 \"open to the end", "open to the end"},
        {"1 \"open to the newline\nrest", "open to the newline"},
        {"1 \"ends in a backslash\\", "ends in a backslash\\"},
        {"1 \"backslash before the newline\\\n", "backslash before the newline\\"},
        {"1 no quote", ""},
        {"1 \"\"", ""},
        {"\"no number, still a text\"", "no number, still a text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text_of(c.line), c.text) << c.line;
}

TEST(TextFileLine, TextEndsWhereACharacterDoesNotDecode)
{
    if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr)
        GTEST_SKIP() << "no C.UTF-8 locale";
    EXPECT_EQ(text_of("1 \"caf\xc3\xa9 \\\xc3\xa9\""), "caf\xc3\xa9 \xc3\xa9");
    // The literals are split after \xff because the hex escape would otherwise take in the letters
    // behind it. The bad byte ends the text at ab, but after a backslash, as below, it becomes a
    // blank and reading goes on.
    EXPECT_EQ(text_of("1 \"ab\xff"
                      "cd\""),
              "ab");
    EXPECT_EQ(text_of("1 \"a\\\xff"
                      "b\""),
              "a b");
}

}  // namespace
