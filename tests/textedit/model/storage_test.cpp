// Paragraph storage: limits, growth, line reading, replacing and positions.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "tests/textedit/model/model_fixture.h"
#include "textedit/model/editing.h"
#include "textedit/model/messages.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"

namespace zeb::test {
namespace {

using tx::TextPos;

// The tests call the storage functions on small models and check the text, the line counts and the
// ids of the messages raised. Most of the limits are tried from both sides: the last size that is
// accepted and the first that is refused. A refused call must return false or null and leave the
// stored text unchanged, so the text is compared after a failure as well. Some refusals raise a
// message and others are silent, which is why an error capture is set up before the call that
// should fail.
TEST(TextStorage, NewParagraphHasOneLineAndTheCurrentMarker)
{
    Model m;
    m.add({"abc"});
    ASSERT_EQ(m.cb.par_count, 1);
    EXPECT_EQ(m.cb.pars[0].lines, 1);
    EXPECT_EQ(m.cb.pars[0].block->starts[0], 0u);
    EXPECT_EQ(m.cb.pars[0].block->marker, 0x1F21);
    EXPECT_EQ(m.cb.pars[0].block->capacity, 3 + 64);
}

TEST(TextStorage, AddsAtIndexAppendsBeyondAndRefusesASecondParagraphInOneParagraphMode)
{
    Model m;
    m.add({"b", "d"});
    ASSERT_TRUE(tx::add_par(m.cb, 0, "a"));
    // The list is "a", "b", "d" by now, so index 2 puts "c" before "d". The 0xFFFF below lies
    // beyond the end and appends.
    ASSERT_TRUE(tx::add_par(m.cb, 2, "c"));
    ASSERT_TRUE(tx::add_par(m.cb, 0xFFFF, "e"));
    EXPECT_EQ(m.text(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(m.cb.line_total, 5);

    Model one(TXATTR_ONE_PARAGRAPH);
    one.add({"x"});
    ErrorCapture errors;
    EXPECT_FALSE(tx::add_par(one.cb, 0xFFFF, "y"));
    EXPECT_EQ(one.text(), std::vector<std::string>{"x"});
    // This refusal is silent, unlike the ones for length and index in the next test.
    EXPECT_TRUE(errors.seen().empty());
}

TEST(TextStorage, RefusesTooLongTextsAndIndexesWithTheirMessages)
{
    Model m;
    m.add({"a"});
    ErrorCapture errors;
    // One byte more than the longest paragraph that can be added, which is 0xFFFE bytes.
    EXPECT_FALSE(tx::add_par(m.cb, 0, std::string(0xFFFF, 'x')));
    EXPECT_FALSE(tx::delete_par(m.cb, 1));
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{tx::kSizeTooBig, tx::kSizeTooBig}));
    EXPECT_EQ(m.text(), std::vector<std::string>{"a"});
}

TEST(TextStorage, ALongestParagraphKeepsItsCapacityWithinSixteenBits)
{
    Model m(0);
    m.add({std::string(0xFFFE, 'x')});
    // The usual 64 spare bytes would make 0x1003E, which doesn't fit in 16 bits, so the capacity
    // stops at 0xFFFF.
    EXPECT_EQ(m.cb.pars[0].block->capacity, 0xFFFF);
    // Its spare room is one byte; the next insertion is refused, the text kept.
    ErrorCapture errors;
    TextPos end{0, 0, tx::kEnd, 0};
    EXPECT_FALSE(tx::insert_str(m.cb, "y", end));
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{tx::kWrongState});
    EXPECT_EQ(m.cb.pars[0].block->length, 0xFFFEu);
}

TEST(TextStorage, GrowsToTheLastAllowedLengthAndNoFurther)
{
    // An insertion may bring a paragraph to 32659 bytes but not to 32660, although add_par takes
    // far longer texts.
    for (const unsigned long length : {32659UL, 32660UL}) {
        Model m(0);
        m.add({"ab"});
        ErrorCapture errors;
        TextPos at{0, 0, 1, 0};
        const bool grown = tx::insert_str(m.cb, std::string(length - 2, 'x'), at);
        EXPECT_EQ(grown, length == 32659UL);
        EXPECT_EQ(errors.saw(tx::kWrongState), !grown);
        EXPECT_EQ(m.cb.pars[0].block->length, grown ? length : 2UL);
        // The new text goes between "a" and "b", so "b" is last after a success and still at index
        // 1 after a refusal.
        EXPECT_EQ(m.cb.pars[0].block->text[grown ? length - 1 : 1], 'b');
    }
}

TEST(TextStorage, AFailedGrowthOfTheParagraphTableKeepsTableAndCapacity)
{
    install_failing_allocator();
    Model m;
    std::vector<std::string> expected;
    expected.reserve(11);
    for (int i = 0; i < 11; ++i)
        expected.push_back("p" + std::to_string(i));
    m.add(expected);
    // The table is exactly full, so the next paragraph can't be added without an allocation.
    ASSERT_EQ(m.cb.par_capacity, 11);
    {
        ErrorCapture errors;
        fail_allocation(1);
        EXPECT_FALSE(tx::add_par(m.cb, 0xFFFF, "lost"));
        // Shows that the planned failure was really reached and the refusal had no other cause.
        EXPECT_TRUE(allocation_failed());
        EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{tx::kNoGlobalMemory});
    }
    EXPECT_EQ(m.cb.par_capacity, 11);
    // Fourteen more paragraphs have to fit after the failure, which proves that the table can
    // still grow and that no slot was lost.
    for (int i = 11; i < 25; ++i) {
        expected.push_back("p" + std::to_string(i));
        ASSERT_TRUE(tx::add_par(m.cb, 0xFFFF, expected.back()));
    }
    EXPECT_EQ(m.text(), expected);
}

TEST(TextStorage, CountsLinesWideAndHandsOutAtMost65534)
{
    Model m(TXATTR_WRAP, 3 * kCharWidth);
    // At a width of three characters "ab cd" takes two lines, so 40000 paragraphs give 80000
    // lines, more than 16 bits can count.
    for (int i = 0; i < 40000; ++i)
        ASSERT_TRUE(tx::add_par(m.cb, 0xFFFF, "ab cd"));
    EXPECT_EQ(m.cb.pars[0].lines, 2);
    EXPECT_EQ(m.cb.line_total, 80000);
    EXPECT_EQ(tx::zebvi_tm_lines_between(m.cb, 0, 0, 39999, 1), 79999);
    EXPECT_EQ(tx::zebvi_tm_lines_between(m.cb, 39999, 1, 0, 0), -79999);
    EXPECT_EQ(tx::handed_out_lines(m.cb.line_total), 65534);
    EXPECT_EQ(tx::handed_out_lines(65534), 65534);
    EXPECT_EQ(tx::handed_out_lines(1234), 1234);
    // The top line's number is kept through changes above it.
    m.scroll_to(70001);
    ASSERT_TRUE(tx::add_par(m.cb, 0, "ab cd"));
    // The new paragraph adds two lines above the top line, so its number rises from 70001 to 70003
    // while the same text stays on top.
    EXPECT_EQ(m.cb.top_number, 70003);
    EXPECT_EQ(tx::zebvi_tm_lines_between(m.cb, 0, 0, m.cb.first_par, m.cb.first_line), 70003);
    EXPECT_TRUE(m.screen.scroll_values_right);
    // Rows from the top step from it and give up past the limit.
    const auto top_par = m.cb.first_par;
    EXPECT_EQ(tx::lines_from_top(m.cb, top_par, m.cb.first_line, 10), 0);
    // The top line is the second of its paragraph. The next paragraph's two lines are therefore 1
    // and 2 below it, and the one after starts at 3.
    EXPECT_EQ(tx::lines_from_top(m.cb, static_cast<std::uint16_t>(top_par + 2), 0, 10), 3);
    // Beyond the limit of 10 the answer is 11, or -11 for a line above the top, not the true
    // distance.
    EXPECT_EQ(tx::lines_from_top(m.cb, 40000, 0, 10), 11);
    EXPECT_EQ(tx::lines_from_top(m.cb, 0, 0, 10), -11);
}

TEST(TextStorage, ReadsLinesUnderAHold)
{
    Model m(TXATTR_WRAP, 4 * kCharWidth);
    m.add({"ab cd ef"});
    ASSERT_EQ(m.cb.pars[0].lines, 3);
    // Without a place for the length, the read gives no text.
    EXPECT_EQ(tx::zebvi_tm_get_line(m.cb, 0, 0, 1, nullptr), nullptr);
    long length = 0;
    const char* text = tx::zebvi_tm_get_line(m.cb, 0, 1, 1, &length);
    // The length bounds the text, which runs on into the next line. The space at which the line
    // was wrapped belongs to it.
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)), "cd ");
    tx::zebvi_tm_get_line(m.cb, 0, 2, 0, nullptr);
    EXPECT_EQ(tx::zebvi_tm_get_line_nchars(m.cb, 0, 9), 2);  // the last line
    EXPECT_EQ(tx::zebvi_tm_get_par_nlines(m.cb, 0), 3);

    ErrorCapture errors;
    // Starts at a non-zero value to show that a refused read sets the length to 0.
    length = 5;
    EXPECT_EQ(tx::zebvi_tm_get_line(m.cb, 0, 1, 3, &length), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(tx::zebvi_tm_get_line(m.cb, 1, 0, 0, nullptr), nullptr);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{tx::kSizeTooBig, tx::kSizeTooBig}));
}

TEST(TextStorage, ReplacingAParagraphKeepsTheOldTextWhenTheNewFindsNoRoom)
{
    Model m;
    m.add({"keep me", "other"});
    ErrorCapture errors;
    EXPECT_FALSE(tx::zebvi_tm_chg_par(m.cb, 0, std::string(40000, 'x').c_str()));
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{tx::kWrongState});
    EXPECT_EQ(m.text(), (std::vector<std::string>{"keep me", "other"}));

    // Index 2 is one past the last paragraph. Replacing refuses it, whereas the append below takes
    // index 9 as the last paragraph.
    EXPECT_FALSE(tx::zebvi_tm_chg_par(m.cb, 2, "beyond"));
    EXPECT_TRUE(tx::zebvi_tm_chg_par(m.cb, 0, "a new text of words"));
    EXPECT_EQ(m.text()[0], "a new text of words");
    // After a replacement, anchor and caret stand together at the end of the new text.
    EXPECT_EQ(m.cb.anchor.par, 0);
    EXPECT_EQ(m.cb.anchor.line, m.cb.pars[0].lines - 1);
    EXPECT_EQ(m.cb.anchor.character, 8u);  // "of words"
    EXPECT_EQ(tx::zebvi_tm_compare_pos(m.cb.anchor, m.cb.caret), 0);
    EXPECT_TRUE(tx::zebvi_tm_append(m.cb, 9, "!"));
    EXPECT_EQ(m.text()[1], "other!");
}

TEST(TextStorage, ReplacingAParagraphWithItsOwnLineText)
{
    Model m;
    m.add({"first second"});
    // The source points into the very block that is replaced, at "second". The new text must be
    // taken from it before the block is overwritten or moved.
    const char* own = m.cb.pars[0].block->text + 6;
    EXPECT_TRUE(tx::zebvi_tm_chg_par(m.cb, 0, own));
    EXPECT_EQ(m.text()[0], "second");
}

// Paragraphs "abc", "" and "de fgh" wrapped at 4 characters: "de " and "fgh".
TEST(TextPositions, StepsAcrossLineAndParagraphEnds)
{
    Model m(TXATTR_WRAP, 4 * kCharWidth);
    m.add({"abc", "", "de fgh"});
    struct Step {
        TextPos from;
        bool forward;
        bool moved;
        TextPos to;
    };
    // The end of a wrapped line and the start of the next are the same place in the text. A step
    // from {2, 0, 2} therefore lands on {2, 1, 0}, and one from {2, 0, 3} on {2, 1, 1}. At either
    // end of the text the step returns false and the position stays.
    const Step steps[] = {
        {{0, 0, 0, 0}, false, false, {0, 0, 0, 0}}, {{0, 0, 2, 0}, true, true, {0, 0, 3, 0}},
        {{0, 0, 3, 0}, true, true, {1, 0, 0, 0}},   {{1, 0, 0, 0}, true, true, {2, 0, 0, 0}},
        {{2, 0, 3, 0}, true, true, {2, 1, 1, 0}},  // the end of a wrapped line
        {{2, 0, 2, 0}, true, true, {2, 1, 0, 0}},   {{2, 1, 3, 0}, true, false, {2, 1, 3, 0}},
        {{2, 1, 0, 0}, false, true, {2, 0, 2, 0}},  {{2, 0, 0, 0}, false, true, {1, 0, 0, 0}},
        {{1, 0, 0, 0}, false, true, {0, 0, 3, 0}},
    };
    for (const Step& step : steps) {
        TextPos pos = step.from;
        const bool moved =
            step.forward ? tx::pos_increment(m.cb, pos) : tx::pos_decrement(m.cb, pos);
        EXPECT_EQ(moved, step.moved)
            << step.from.par << ":" << step.from.line << ":" << step.from.character;
        EXPECT_EQ(tx::zebvi_tm_compare_pos(pos, step.to), 0)
            << step.from.par << ":" << step.from.line << ":" << step.from.character;
    }
    EXPECT_EQ(tx::zebvi_tm_lines_between(m.cb, 2, 1, 2, 1), 0);
    // Lines are counted across paragraphs, and the empty one counts as a line: "abc" is 0, "" is
    // 1, "de " is 2 and "fgh" is 3. Swapping the two places changes the sign.
    EXPECT_EQ(tx::zebvi_tm_lines_between(m.cb, 0, 0, 2, 1), 3);
    EXPECT_EQ(tx::zebvi_tm_lines_between(m.cb, 2, 1, 0, 0), -3);
}

}  // namespace
}  // namespace zeb::test
