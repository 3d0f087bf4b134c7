/*
 * Checks how a message layout is filled with texts and how the result is cut to a fixed buffer
 * without splitting a character. Both go through a zeb::TextBuilder that writes into the caller's
 * buffer.
 */
#include "core/error/message_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

std::string filled(std::string_view layout, std::initializer_list<std::string_view> texts,
                   std::size_t size = 64)
{
    std::string buffer(size, '?');
    zeb::TextBuilder out(buffer);
    zeb::fill_layout(out, layout, texts);
    return out.c_str();
}

TEST(MessageText, LayoutHonoursOnlyPercentAndTheTextsGiven)
{
    struct Case {
        std::string_view layout;
        std::string expected;
    };
    // Only two texts are given, so a third %s stays as written, as do other conversions and a
    // width of 99999.
    const Case cases[] = {
        {"File %s not found", "File a.txt not found"},
        {"%s and %s", "a.txt and b"},
        {"%s %s %s", "a.txt b %s"},
        {"100%% %d %n %x %ls %1$s %*s", "100% %d %n %x %ls %1$s %*s"},
        {"[%8s|%-6s|%.3s]", "[   a.txt|b     |%.3s]"},
        {"trailing %", "trailing %"},
        {"%99999s", "%99999s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filled(c.layout, {"a.txt", "b"}), c.expected) << c.layout;
    EXPECT_EQ(filled("[%.3s]", {"abcdef"}), "[abc]");
}

TEST(MessageText, ResultIsCutToItsBuffer)
{
    EXPECT_EQ(filled("%s%s", {"abcdef", "ghij"}, 8), "abcdefg");
    // The padding alone needs 39 places, so blanks fill the buffer and x is lost.
    EXPECT_EQ(filled("%40s", {"x"}, 8), "       ");
    EXPECT_EQ(filled("abc%s", {"d"}, 1), "");
}

TEST(MessageText, CutsFallOnWholeCharacters)
{
    if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr)
        GTEST_SKIP() << "no C.UTF-8 locale";
    const std::string e = "\xc3\xa9";
    // Each e is two bytes long; a limit of 4 would split the second, so 3 bytes are kept.
    EXPECT_EQ(zeb::whole_prefix("a" + e + e, 4), 3u);
    EXPECT_EQ(zeb::whole_prefix("a" + e + e, 5), 5u);
    // A byte that does not decode is a character of its own.
    EXPECT_EQ(zeb::whole_prefix("a\xff\xffz", 3), 3u);

    char buffer[5];
    zeb::TextBuilder out(buffer);
    // Four bytes fit beside the terminator: ab and one e. The second e is dropped whole.
    out.add("ab").add(e + e).add("c");
    EXPECT_EQ(std::string(out.view()), "ab" + e);
    EXPECT_TRUE(out.cut());
}

}  // namespace
