// The keyboard caret: from link to link, scrolling to keep it in view.
#include <gtest/gtest.h>

#include <string>

#include <zeb/ctl.h>

#include "help/viewer/draw/page.h"
#include "help/viewer/draw/scroll.h"
#include "help/viewer/window/view.h"
#include "tests/help/window/window_fixture.h"

namespace zeb::test {
namespace {

using help::Tangle;

// Three links far apart: on the first line, in the middle and on the last line.
std::string far_links()
{
    std::string body = "{jump 2 first}\n";
    for (int i = 0; i < 60; ++i)
        body += "Line " + std::to_string(i) + "\n";
    body += "{jump 2 middle}\n";
    for (int i = 60; i < 120; ++i)
        body += "Line " + std::to_string(i) + "\n";
    body += "{jump 2 last}";
    return "title = \"Caret test\"\n"
           "[[topic]]\nid = 1\ntitle = \"Far\"\nbody = \"\"\"\n" +
           body +
           "\n\"\"\"\n"
           "[[topic]]\nid = 2\ntitle = \"Two\"\nbody = \"Two.\"\n";
}

class HelpCaret : public testing::Test {
protected:
    HelpWindows help{0, far_links()};

    // Needs a topic window, so each test calls show() first.
    help::PerWindow& pw() { return help.state(help.topic_window()); }
    int area_height() { return help::helpg_get_win_size(&help.info(), help.topic_window()).height; }

    void move(int code) { help::help_move_caret(&help.info(), help.topic_window(), code); }

    std::string caret_text()
    {
        // A null caret gives an empty string, so a lost caret shows as a failed comparison instead
        // of a null read.
        const Tangle* caret = pw().caret;
        return caret == nullptr ? ""
                                : std::string(caret->text, static_cast<std::size_t>(caret->length));
    }
    // Needs a caret. The result counts from the window's top edge, so a caret on the first row
    // gives 0.
    int caret_top() { return help::window_top(&pw(), pw().caret); }
    int thumb()
    {
        help.settle();
        return zebk_sbar_get_pos(pw().view->scroll_bar, SBAR_CONTROL);
    }
};

TEST_F(HelpCaret, BackFromNoCaretStartsAtTheLastVisibleElement)
{
    help.show(1);
    move(help::kCaretPrevious);
    EXPECT_EQ(caret_text(), "first") << "links below the window are not taken";
    EXPECT_EQ(pw().first_visible, pw().tangle_first->next);
}

TEST_F(HelpCaret, ALinkBelowTheWindowScrollsUntilItsBottomFits)
{
    help.show(1);
    move(help::kCaretNext);
    ASSERT_EQ(caret_text(), "first");
    move(help::kCaretNext);
    ASSERT_EQ(caret_text(), "middle");
    const int line = pw().caret->height;
    EXPECT_LE(caret_top() + line, area_height());
    // With an area 300 high and lines of 16, the link's bottom must land between 285 and 300;
    // scrolling one line more would bring it to 284 or less.
    EXPECT_GT(caret_top() + line, area_height() - line) << "it scrolled no further than needed";
    EXPECT_EQ(thumb(), pw().first_visible->y) << "the thumb follows";

    // 8 and 9 move as 10 and 11 do.
    move(9);
    ASSERT_EQ(caret_text(), "last");
    EXPECT_LE(caret_top() + line, area_height());
    // Kept to check that a move which finds no link leaves the page where it is, as well as the
    // caret.
    const Tangle* first = pw().first_visible;
    move(help::kCaretNext);
    EXPECT_EQ(caret_text(), "last") << "there is no link after the last";
    EXPECT_EQ(pw().first_visible, first);

    // The middle link lies above the window now: its line becomes the first one shown.
    move(8);
    ASSERT_EQ(caret_text(), "middle");
    EXPECT_EQ(pw().first_visible, help::hlp_leftmost_tangle(pw().caret));
    EXPECT_EQ(pw().scroll_offset, 0);
    EXPECT_EQ(caret_top(), 0);
    EXPECT_EQ(thumb(), pw().first_visible->y);
}

TEST_F(HelpCaret, AScrollThatLeavesTheCaretBehindClearsIt)
{
    help.show(1);
    move(help::kCaretNext);
    ASSERT_EQ(caret_text(), "first");
    // A page down takes the first link out of view above the window, and the caret is dropped
    // rather than kept out of sight.
    EXPECT_EQ(help::help_scroll_window(&help.info(), help.topic_window(), help::kScrollPageDown, 0),
              1);
    EXPECT_EQ(pw().caret, nullptr);
    // A search from the start of the topic would give "first" again.
    move(help::kCaretNext);
    EXPECT_EQ(caret_text(), "middle") << "the search starts at the first visible element";
}

}  // namespace
}  // namespace zeb::test
