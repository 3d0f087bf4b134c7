#include "help/viewer/layout/layout.h"

#include <gtest/gtest.h>

#include <climits>

#include "help/runtime/memory.h"
#include "tests/help/layout/layout_fixture.h"

namespace zeb::test {
namespace {

using help::Box;
using help::Tangle;

struct Placed {
    std::string text;
    int y;
    int x;
};

std::vector<Placed> texts(LayoutFixture& fixture)
{
    std::vector<Placed> placed;
    for (Tangle* element : fixture.elements()) {
        if (element->kind == help::kTangleText || element->kind == help::kTangleJump ||
            element->kind == help::kTanglePopup)
            placed.push_back({LayoutFixture::text_of(element), element->y, element->x});
    }
    return placed;
}

void expect_texts(LayoutFixture& fixture, const std::vector<Placed>& expected)
{
    const std::vector<Placed> seen = texts(fixture);
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].text, expected[i].text) << i;
        EXPECT_EQ(seen[i].y, expected[i].y) << seen[i].text;
        EXPECT_EQ(seen[i].x, expected[i].x) << seen[i].text;
    }
}

TEST(TopicLayout, OneWordIsOneRunAndTheContentIsOneLineHigh)
{
    LayoutFixture fixture;
    const help::LayoutResult laid = fixture.lay_out("Hello\x04", Box{200, 300});
    expect_texts(fixture, {{"Hello", 0, 0}});
    EXPECT_EQ(laid.height, 12);
    EXPECT_EQ(fixture.last.y, 12);
    EXPECT_EQ(fixture.pw.first_visible, fixture.first.next);
}

TEST(TopicLayout, WrapsAtSpacesAndOverflowsOnlyWhatCannotBeCut)
{
    struct Case {
        const char* markup;
        int width;
        std::vector<Placed> expected;
    };
    const Case cases[] = {
        {"aaa bbb ccc ddd", 60, {{"aaa bbb ", 0, 0}, {"ccc ddd", 12, 0}}},
        // A word wider than the box on an empty line stays whole.
        {"abcdefghijklmnop", 60, {{"abcdefghijklmnop", 0, 0}}},
        // After a run, a word that does not fit moves to the next line once.
        {"ab\x12"
         "Aabcdefghij",
         60,
         {{"ab", 0, 0}, {"abcdefghij", 12, 0}}},
        // Wrap off: nothing wraps.
        {"\x17"
         "aaa bbb ccc ddd",
         60,
         {{"aaa bbb ccc ddd", 0, 0}}},
        // A line break clears the margin's tab stop; code 20 moves the line start.
        {"\x14"
         "12|ab\ncd",
         100,
         {{"ab", 0, 12}, {"cd", 12, 12}}},
        // A tab stop: the tab ends there and wrapped lines hang at it.
        {"\x18"
         "40|\taaaa bbbb cccc",
         100,
         {{"aaaa bbbb", 0, 40}, {"cccc", 12, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        LayoutFixture fixture;
        fixture.lay_out(c.markup, Box{400, c.width});
        expect_texts(fixture, c.expected);
    }
}

TEST(TopicLayout, TabsReachTheirStopOrTheNextMultipleOfTheTabWidth)
{
    LayoutFixture fixture;
    fixture.lay_out(
        "\x18"
        "40|\tx\tab",
        Box{400, 300});
    const std::vector<Tangle*> elements = fixture.elements();
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[0]->kind, help::kTangleTab);
    EXPECT_EQ(elements[0]->width, 40);
    EXPECT_EQ(elements[1]->x, 40);
    EXPECT_EQ(elements[2]->kind, help::kTangleTab);
    EXPECT_EQ(elements[2]->width, 48 - 46 % 48);
    EXPECT_EQ(elements[3]->x, 48);
}

TEST(TopicLayout, FontCodesSelectEntriesAndGrowTheLine)
{
    LayoutFixture fixture;
    fixture.lay_out(
        "ab\x12"
        "bcd\x12"
        "zef\nx",
        Box{400, 300});
    const std::vector<Tangle*> elements = fixture.elements();
    ASSERT_GE(elements.size(), 4u);
    EXPECT_EQ(elements[1]->font, &fixture.fonts[1]);
    EXPECT_EQ(elements[2]->font, &fixture.fonts[0]) << "an unknown letter takes the first entry";
    // Each of the line's metrics grew to the larger of the two fonts' (12 + 3 + 2), and the
    // first run was lowered to the new baseline.
    EXPECT_EQ(elements[0]->height, 17);
    EXPECT_EQ(elements[0]->baseline, 12 - 8);
    EXPECT_EQ(elements[3]->kind, help::kTangleBreak);
    const std::vector<Placed> seen = texts(fixture);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[3].y, 17);
}

TEST(TopicLayout, LinksAreElementsOfTheirKindInTopicWindowsAndTextInPopups)
{
    const std::string markup =
        "\x10"
        "42|\x10"
        "see \x10"
        "42|Go\x10"
        " \x11"
        "7|Note\x11";
    LayoutFixture topic;
    topic.lay_out(markup, Box{400, 300});
    std::vector<Tangle*> elements = topic.elements();
    ASSERT_EQ(elements.size(), 4u) << "the empty link leaves no element";
    EXPECT_EQ(elements[1]->kind, help::kTangleJump);
    EXPECT_EQ(elements[1]->link_topic, 42);
    EXPECT_EQ(LayoutFixture::text_of(elements[1]), "Go");
    EXPECT_EQ(elements[3]->kind, help::kTanglePopup);
    EXPECT_EQ(elements[3]->link_topic, 7);

    LayoutFixture popup(help::kPopupWindow);
    popup.lay_out(markup, Box{400, 300});
    elements = popup.elements();
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[1]->kind, help::kTangleText);
    EXPECT_EQ(elements[3]->kind, help::kTangleText);
}

TEST(TopicLayout, ALinkThatDoesNotFitMovesWhole)
{
    LayoutFixture fixture;
    fixture.lay_out(
        "abcdef \x10"
        "1|one two\x10",
        Box{400, 80});
    expect_texts(fixture, {{"abcdef ", 0, 0}, {"one two", 12, 0}});
}

TEST(TopicLayout, PicturesRaiseTheLineAndWrapOnlyWithWrapOn)
{
    LayoutFixture fixture;
    const help::LayoutResult laid =
        fixture.lay_out("ab" + picture_markup(30, 40) + "\ncd", Box{400, 300});
    std::vector<Tangle*> elements = fixture.elements();
    ASSERT_EQ(elements.size(), 3u) << "the newline after the record is stepped over";
    EXPECT_EQ(elements[1]->kind, help::kTanglePicture);
    EXPECT_EQ(elements[1]->x, 12);
    EXPECT_EQ(elements[0]->height, 42);
    EXPECT_EQ(elements[0]->baseline, 38 - 8);
    EXPECT_EQ(elements[2]->x, 42);
    EXPECT_EQ(laid.widest_picture, 30);

    LayoutFixture unwrapped;
    unwrapped.lay_out(
        "\x17"
        "abcdefgh" +
            picture_markup(30, 10),
        Box{400, 60});
    elements = unwrapped.elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[1]->y, 0);
    EXPECT_EQ(elements[1]->x, 48);

    LayoutFixture wrapped;
    wrapped.lay_out("abcdefgh" + picture_markup(30, 10), Box{400, 60});
    elements = wrapped.elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[1]->y, 12);
    EXPECT_EQ(elements[1]->x, 0);
}

TEST(TopicLayout, LineNumbersCountNewlinesAndLineBreaks)
{
    LayoutFixture fixture;
    fixture.lay_out(
        "a\nb\x0b"
        "c\rd",
        Box{400, 300});
    std::vector<int> numbers;
    for (Tangle* element : fixture.elements())
        numbers.push_back(element->line_number);
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 1, 2, 2, 2, 2}));
}

// A byte that is no character in the locale is one byte of text; it used to give an empty
// run that never advanced.
TEST(TopicLayout, UndecodableBytesAreTextAndTheLayoutAdvances)
{
    LayoutFixture fixture;
    fixture.lay_out(
        "ab\xe9"
        "cd \xff",
        Box{400, 300});
    expect_texts(fixture, {{"ab\xe9"
                            "cd \xff",
                            0, 0}});
}

// Operands, links and picture records that run past the body stop at its end.
TEST(TopicLayout, MarkupCutShortStopsAtTheBodysEnd)
{
    const std::string cut_record = picture_markup(30, 10).substr(0, 12);
    for (const std::string& markup :
         {std::string("x\x10"
                      "12"),
          std::string("x\x10"
                      "12|open link"),
          std::string("x\x13"
                      "99"),
          std::string("x\x18"), std::string("x\x12"), std::string("x\x0c"), "x" + cut_record}) {
        LayoutFixture fixture;
        fixture.lay_out(markup, Box{400, 300});
        ASSERT_FALSE(fixture.elements().empty());
        EXPECT_EQ(LayoutFixture::text_of(fixture.elements()[0]), "x");
    }
}

// Tops are kept as ints: a topic taller than a short still knows where its lines are.
TEST(TopicLayout, LongTopicsKeepFullPositions)
{
    std::string markup;
    for (int i = 0; i < 3000; ++i)
        markup += "x\n";
    LayoutFixture fixture;
    const help::LayoutResult laid = fixture.lay_out(markup, Box{400, 300});
    EXPECT_EQ(laid.height, 36000);
    EXPECT_GT(laid.height, SHRT_MAX);
    EXPECT_EQ(fixture.last.prev->y, 35988);
    EXPECT_EQ(fixture.last.prev->line_number, 3000);
    EXPECT_EQ(fixture.pw.last_visible->y, 396) << "the last line whose top lies in the box";
}

TEST(TopicLayout, RawTextCopiesTextLinksAndBreaks)
{
    LayoutFixture fixture;
    fixture.lay_out(
        "Hi\x10"
        "5|Go\x10"
        "\tx\nnext" +
            picture_markup(5, 5) +
            "\x13"
            "2|",
        Box{400, 300});
    char* text = nullptr;
    long length = 0;
    ASSERT_EQ(help::helpi_raw_text(&fixture.info, &fixture.pw, &text, &length, false), 1);
    EXPECT_STREQ(text, "HiGo\tx\nnext");
    EXPECT_EQ(length, 12);
    HELPU_FREE(text);

    fixture.lay_out("aaa bbb ccc ddd", Box{400, 60});
    ASSERT_EQ(help::helpi_raw_text(&fixture.info, &fixture.pw, &text, &length, true), 1);
    EXPECT_STREQ(text, "aaa bbb \nccc ddd");
    HELPU_FREE(text);
}

}  // namespace
}  // namespace zeb::test
