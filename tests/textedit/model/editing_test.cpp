// Inserting, deleting, splitting and deleting the selection, and what the view is told.
#include "textedit/model/editing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "core/memory/allocator.h"
#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "tests/textedit/model/model_fixture.h"
#include "textedit/model/messages.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "textedit/model/scratch.h"

namespace zeb::test {
namespace {

using tx::TextPos;

TEST(TextEditing, InsertsAtTheParagraphEndAndWithinTheCharacterLimit)
{
    Model m(TXATTR_WRAP, 4 * kCharWidth);
    m.add({"ab cd"});
    TextPos at{0, 0, tx::kEnd, 0};
    ASSERT_TRUE(tx::insert_str(m.cb, "ef", at));
    EXPECT_EQ(m.text()[0], "ab cdef");
    EXPECT_EQ(at.line, 1);
    EXPECT_EQ(at.character, 4u);

    Model limited;
    limited.cb.char_limit = 5;
    limited.add({"abc"});
    at = TextPos{0, 0, 1, 0};
    ASSERT_TRUE(tx::insert_str(limited.cb, "wxyz", at));
    EXPECT_EQ(limited.text()[0], "awxbc");
    EXPECT_EQ(at.character, 3u);
    ErrorCapture errors;
    EXPECT_FALSE(tx::insert_str(limited.cb, "q", at));
    EXPECT_TRUE(errors.seen().empty());
}

TEST(TextEditing, InsertsExactlyTheLengthGivenOfUnterminatedText)
{
    Model m;
    m.add({"ab"});
    // Clipboard data: no terminator after the bytes.
    const std::size_t size = 70000;
    MemPtr<char> data(static_cast<char*>(zebv_mem_alloc(size)));
    std::memset(data.get(), 'x', size);
    TextPos at{0, 0, 1, 0};
    ASSERT_TRUE(tx::insert_str(m.cb, std::string_view(data.get(), 3), at));
    EXPECT_EQ(m.text()[0], "axxxb");

    ErrorCapture errors;
    EXPECT_FALSE(tx::insert_str(m.cb, std::string_view(data.get(), size), at));
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{tx::kWrongState});
    EXPECT_EQ(m.text()[0], "axxxb");
}

TEST(TextEditing, DeletesWithinAParagraphAndPlacesAnchorAndCaret)
{
    Model m(TXATTR_WRAP, 4 * kCharWidth);
    m.add({"ab cd ef"});
    ASSERT_TRUE(tx::delete_in_par(m.cb, 0, 0, 1, 1, 1));  // "b c"
    EXPECT_EQ(m.text()[0], "ad ef");
    EXPECT_EQ(tx::zebvi_tm_compare_pos(m.cb.anchor, TextPos{0, 0, 1, 0}), 0);
    EXPECT_EQ(tx::zebvi_tm_compare_pos(m.cb.caret, m.cb.anchor), 0);
    ASSERT_TRUE(tx::delete_in_par(m.cb, 0, 0, 0, 0xFFFF, 0));
    EXPECT_EQ(m.text()[0], "");
    EXPECT_EQ(m.cb.pars[0].lines, 1);
    EXPECT_EQ(m.cb.line_total, 1);
}

TEST(TextEditing, SplitsAtTheStartTheMiddleAndTheEnd)
{
    Model m(TXATTR_WRAP, 4 * kCharWidth);
    m.add({"ab cd"});
    ASSERT_TRUE(tx::do_char_return(m.cb, TextPos{0, 0, 0, 0}));
    EXPECT_EQ(m.text(), (std::vector<std::string>{"", "ab cd"}));
    EXPECT_EQ(tx::zebvi_tm_compare_pos(m.cb.anchor, TextPos{1, 0, 0, 0}), 0);
    ASSERT_TRUE(tx::do_char_return(m.cb, TextPos{1, 1, 1, 0}));  // after "c"
    EXPECT_EQ(m.text(), (std::vector<std::string>{"", "ab c", "d"}));
    EXPECT_EQ(m.cb.pars[1].lines, 1);
    ASSERT_TRUE(tx::do_char_return(m.cb, TextPos{2, 0, tx::kEnd, 0}));
    EXPECT_EQ(m.text(), (std::vector<std::string>{"", "ab c", "d", ""}));
    EXPECT_EQ(m.cb.line_total, 4);
    EXPECT_EQ(m.screen.rows, m.screen.fresh(m.cb));
}

TEST(TextEditing, DeletingASelectionAcrossParagraphsJoinsThemAndSetsTheCaretToo)
{
    Model m;
    m.add({"p0", "p1", "head|gone", "x", "y", "gone|tail", "p6"});
    m.cb.anchor = TextPos{5, 0, 4, 0};
    m.cb.caret = TextPos{2, 0, 4, 0};
    ASSERT_TRUE(tx::delete_selection(m.cb));
    EXPECT_EQ(m.text(), (std::vector<std::string>{"p0", "p1", "head|tail", "p6"}));
    EXPECT_EQ(tx::zebvi_tm_compare_pos(m.cb.anchor, TextPos{2, 0, 4, 0}), 0);
    EXPECT_EQ(tx::zebvi_tm_compare_pos(m.cb.caret, m.cb.anchor), 0);
    EXPECT_EQ(m.screen.highlights_removed, 1);
    EXPECT_EQ(m.screen.suspensions, 0);
    EXPECT_EQ(m.screen.rows, m.screen.fresh(m.cb));
}

TEST(TextEditing, ALongSelectionIsDeletedSuspendedAndResumed)
{
    Model m;
    m.add({"a", "b", "c", "d", "e", "f", "g", "h"});
    m.cb.anchor = TextPos{0, 0, 0, 0};
    m.cb.caret = TextPos{6, 0, 1, 0};
    ASSERT_TRUE(tx::delete_selection(m.cb));
    EXPECT_EQ(m.text(), (std::vector<std::string>{"", "h"}));
    EXPECT_EQ(m.screen.suspensions, 1);
    EXPECT_EQ(m.cb.state & tx::TXSTATE_SUSPENDED, 0);
    EXPECT_EQ(m.screen.rows, m.screen.fresh(m.cb));
}

TEST(TextEditing, SelectionEndsBeyondTheTextAreClampedWhereUsed)
{
    Model m;
    m.add({"one", "two", "three"});
    m.cb.anchor = TextPos{1, 0, 1, 0};
    m.cb.caret = TextPos{2, 0, 5, 0};
    ASSERT_TRUE(tx::delete_par(m.cb, 2));  // leaves the caret beyond the text
    EXPECT_EQ(m.cb.caret.par, 2);
    ASSERT_TRUE(tx::delete_selection(m.cb));
    EXPECT_EQ(m.text(), (std::vector<std::string>{"one", "t"}));
    EXPECT_EQ(tx::zebvi_tm_compare_pos(m.cb.caret, TextPos{1, 0, 1, 0}), 0);
}

// What the view is told keeps its rows equal to a full repaint; the cases that partial
// repaints used to get wrong.
TEST(TextEditing, TheViewIsToldEnoughToMatchAFullRepaint)
{
    // A paragraph losing several lines below visible ones.
    {
        Model m(TXATTR_WRAP, 4 * kCharWidth, 8);
        m.add({"top", "aa bb cc dd ee ff", "below", "end"});
        ASSERT_TRUE(tx::delete_in_par(m.cb, 1, 1, 1, 4, 1));  // "b cc dd e"
        EXPECT_EQ(m.text()[1], "aa be ff");
        EXPECT_EQ(m.screen.rows, m.screen.fresh(m.cb));
    }
    // Changes above the top line leave the view's text in place.
    {
        Model m(TXATTR_WRAP, 4 * kCharWidth, 3);
        m.add({"aa bb cc", "p1", "p2", "p3", "p4"});
        m.scroll_to(4);
        const std::vector<std::string> shown = m.screen.rows;
        ASSERT_TRUE(tx::add_par(m.cb, 0, "new"));
        TextPos at{1, 0, tx::kEnd, 0};
        ASSERT_TRUE(tx::insert_str(m.cb, " dd ee", at));
        ASSERT_TRUE(tx::delete_par(m.cb, 0));
        ASSERT_TRUE(tx::delete_in_par(m.cb, 0, 0, 0, 0xFFFF, 0));
        EXPECT_EQ(m.screen.rows, shown);
        EXPECT_EQ(m.screen.rows, m.screen.fresh(m.cb));
        EXPECT_EQ(m.cb.top_number, 2);
        EXPECT_TRUE(m.screen.scroll_values_right);
    }
    // Removing the last paragraph, and with it the top line.
    {
        Model m(TXATTR_WRAP, 4 * kCharWidth, 4);
        m.add({"p0", "p1", "aa bb cc"});
        ASSERT_TRUE(tx::delete_par(m.cb, 2));
        EXPECT_EQ(m.screen.rows, m.screen.fresh(m.cb));
        m.scroll_to(1);
        ASSERT_TRUE(tx::delete_par(m.cb, 1));
        EXPECT_EQ(m.cb.first_par, 0);
        EXPECT_EQ(m.cb.first_line, 0);
        EXPECT_EQ(m.screen.rows, m.screen.fresh(m.cb));
        ASSERT_TRUE(tx::delete_par(m.cb, 0));
        EXPECT_EQ(m.cb.top_number, 0);
        EXPECT_EQ(m.screen.rows, m.screen.fresh(m.cb));
    }
}

}  // namespace
}  // namespace zeb::test

namespace zeb::test {
namespace {

// Each change either happens whole or leaves the text and its layout as they were, whichever
// allocation fails.
TEST(TextModelMemory, AFailedAllocationLeavesTheTextAsItWas)
{
    install_failing_allocator();
    ASSERT_NE(tx::old_starts_table(), nullptr);
    const long runs = for_each_failing_allocation([] {
        ErrorCapture errors;
        Model m(TXATTR_WRAP, 6 * kCharWidth, 4);
        std::vector<std::string> expected;
        const auto check = [&](bool done, const std::vector<std::string>& after) {
            if (done)
                expected = after;
            ASSERT_EQ(m.text(), expected);
            for (std::uint16_t p = 0; p < m.cb.par_count; ++p)
                ASSERT_EQ(m.starts(p), reference_wrap(expected[p], 6 * kCharWidth, 56));
            ASSERT_EQ(m.screen.rows, m.screen.fresh(m.cb));
        };
        for (int i = 0; i < 13; ++i) {
            std::vector<std::string> after = expected;
            after.push_back("par " + std::to_string(i));
            check(tx::add_par(m.cb, 0xFFFF, after.back()), after);
        }
        const std::string words =
            "many short words that wrap into more lines than sixteen "
            "of them and then some more words again and again";
        {
            std::vector<std::string> after = expected;
            TextPos at{1, 0, 2, 0};
            after[1].insert(2, words);
            check(tx::insert_str(m.cb, words, at), after);
        }
        {
            // Where a line of the inserted words ends, or the end when they are missing.
            const std::size_t cut = std::min<std::size_t>(40, expected[1].size());
            std::vector<std::string> after = expected;
            after.insert(after.begin() + 2, after[1].substr(cut));
            after[1].erase(cut);
            TextPos at{};
            ASSERT_TRUE(tx::set_position(m.cb, 1, cut, at));
            check(tx::do_char_return(m.cb, at), after);
        }
        {
            std::vector<std::string> after = expected;
            after[3] = words + words;
            check(tx::zebvi_tm_chg_par(m.cb, 3, after[3].c_str()) != FALSE, after);
        }
        {
            std::vector<std::string> after = expected;
            after[0] = after[0].substr(0, 2) + after[4].substr(1);
            after.erase(after.begin() + 1, after.begin() + 5);
            m.cb.anchor = TextPos{0, 0, 2, 0};
            m.cb.caret = TextPos{4, 0, 1, 0};
            check(tx::delete_selection(m.cb), after);
        }
        EXPECT_EQ(!errors.seen().empty(), allocation_failed());
    });
    EXPECT_GT(runs, 10);
}

}  // namespace
}  // namespace zeb::test
