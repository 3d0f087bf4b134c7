// The scroll values told to the application, shifting the origins, suspending, resetting and
// clearing.
#include "textedit/model/scrolling.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/textedit/model/edit_doubles.h"
#include "tests/textedit/model/model_fixture.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"

namespace zeb::test {
namespace {

// The tests change a model's scroll values or origins and compare the calls a recording host
// received with the exact list expected, so an extra call fails as surely as a lost one. A
// recorded call holds the top line, the line total and the horizontal origin, with a marker in
// place of a value that didn't change. This empty function only makes the callback pointer
// non-null, because nothing is recorded without one. Between suspend and resume changes are held
// back, and resume tells them in a single call.
void no_callback(TXEDIT, unsigned short, unsigned short, long) {}

struct Scrolled {
    // The default margin of four characters breaks "aaa bbb ccc ddd" into four lines, which the
    // vertical cases count on.
    explicit Scrolled(std::uint16_t attributes = TXATTR_WRAP, std::uint16_t margin = 4 * kCharWidth)
        : model(attributes, margin)
    {
        model.cb.host = &host;
        model.cb.scroll_callback = &no_callback;
        host.live = &model.cb;
    }
    Model model;
    RecordingHost host;
};

// Marks an unchanged top line or line total. The horizontal origin uses -1 for the same purpose.
constexpr unsigned short kSame = 0xFFFF;

TEST(ScrollValues, EachChangeIsToldAloneAndNoneWhileSuspended)
{
    Scrolled s;
    // Set directly and so not told. The first 11 below is then a change, and the second is none.
    s.model.cb.line_total = 10;
    EXPECT_TRUE(tx::set_nlines(s.model.cb, 11));
    EXPECT_TRUE(tx::set_nlines(s.model.cb, 11));
    EXPECT_TRUE(tx::set_h_origin(s.model.cb, 40));
    EXPECT_EQ(s.host.scrolls, (std::vector<ScrollCall>{{kSame, 11, -1}, {kSame, kSame, 40}}));

    s.host.scrolls.clear();
    tx::zebvi_tm_suspend(s.model.cb);
    EXPECT_EQ(s.host.carets_hidden, 1);
    // More lines than the callback's 16-bit value can carry, so resume tells 65534.
    tx::set_nlines(s.model.cb, 70000);
    tx::set_h_origin(s.model.cb, 0);
    EXPECT_TRUE(s.host.scrolls.empty());
    EXPECT_TRUE(tx::zebvi_tm_resume(s.model.cb));
    // The first resume has already told everything, so the second adds no call.
    EXPECT_TRUE(tx::zebvi_tm_resume(s.model.cb));
    EXPECT_EQ(s.host.scrolls, (std::vector<ScrollCall>{{0, 65534, 0}}));
    EXPECT_EQ(s.host.carets_scrolled, 1);

    s.model.cb.scroll_callback = nullptr;
    tx::set_nlines(s.model.cb, 3);
    EXPECT_EQ(s.host.scrolls.size(), 1u);
}

TEST(ScrollValues, HorizontalShiftsStayWithinTheOrigin)
{
    struct Case {
        std::uint16_t attributes;
        std::uint16_t margin;
        std::int32_t origin;
        std::int32_t shift;
        std::int32_t moved;
        std::int32_t after;
    };
    // A positive shift lowers the origin, so after equals origin minus moved. With a margin of 300
    // and a view of 200 the origin stops at 100. Without wrapping it stops at 0x7FFF, so from 30 a
    // shift of -40000 moves only -32737.
    const Case cases[] = {
        {TXATTR_WRAP, 0, 0, -30, 0, 0},  // a wrapped edit as wide as its view
        {TXATTR_WRAP, 0, 0, 30, 0, 0},
        {TXATTR_WRAP, 300, 0, -250, -100, 100},  // the view is 200 wide
        {0, 0, 0, -50, -50, 50},
        {0, 0, 50, 20, 20, 30},
        {0, 0, 30, 100, 30, 0},
        {0, 0, 30, -40000, -(0x7FFF - 30), 0x7FFF},
        {0, 0, 30, 0, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.margin << " " << c.origin << " " << c.shift);
        Scrolled s(c.attributes, c.margin);
        s.model.cb.h_origin = c.origin;
        EXPECT_EQ(tx::zebvi_tm_shift_h_origin(s.model.cb, c.shift), c.moved);
        EXPECT_EQ(s.model.cb.h_origin, c.after);
        EXPECT_EQ(s.host.scrolls.size(), c.moved != 0 ? 1u : 0u);
    }
}

TEST(ScrollValues, VerticalShiftsWalkOverParagraphsAndStopAtTheEnds)
{
    struct Case {
        long top;
        long shift;
        long moved;
        std::uint16_t par;
        std::uint16_t line;
    };
    // Three paragraphs of four lines each.
    const Case cases[] = {
        {9, 3, 3, 1, 2},     {1, 10, 1, 0, 0}, {10, -2, -1, 2, 3}, {2, -5, -5, 1, 3},
        {0, -40, -11, 2, 3}, {4, 4, 4, 0, 0},  {5, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << " by " << c.shift);
        Scrolled s;
        s.model.add({"aaa bbb ccc ddd", "aaa bbb ccc ddd", "aaa bbb ccc ddd"});
        ASSERT_EQ(s.model.cb.line_total, 12);
        s.model.scroll_to(c.top);
        EXPECT_EQ(tx::zebvi_tm_shift_v_origin(s.model.cb, c.shift), c.moved);
        EXPECT_EQ(s.model.cb.first_par, c.par);
        EXPECT_EQ(s.model.cb.first_line, c.line);
        EXPECT_EQ(s.model.cb.top_number,
                  tx::zebvi_tm_lines_between(s.model.cb, 0, 0, c.par, c.line));
        const std::vector<ScrollCall> told{
            {static_cast<unsigned short>(c.top - c.moved), kSame, -1}};
        EXPECT_EQ(s.host.scrolls, c.moved != 0 ? told : std::vector<ScrollCall>{});
    }
}

TEST(ScrollValues, VisibleLinesAreThoseThatFitWhole)
{
    Scrolled s;
    s.model.cb.ascent = 8;
    s.model.cb.descent = 2;
    // Lines are 10 high, so 55 holds five whole ones. A view too low for one line still counts as
    // one.
    for (const auto& [height, lines] : {std::pair{55, 5L}, {60, 6L}, {9, 1L}, {0, 1L}}) {
        s.model.cb.view.bottom = static_cast<short>(height);
        EXPECT_EQ(tx::zebvi_tm_view_lines(s.model.cb), lines) << height;
    }
}

TEST(ScrollValues, ResetAndClearTellTheCallbackOfTheNewValues)
{
    Scrolled s;
    s.model.add({"aaa bbb ccc ddd", "ab"});
    s.model.scroll_to(3);
    s.model.cb.h_origin = 20;
    s.model.cb.anchor = at(s.model.cb, {1, 1});
    EXPECT_TRUE(tx::zebvi_tm_reset(s.model.cb, false));
    // Top line, total and origin come in one call. The total is 5: four lines of the first
    // paragraph and one of the second.
    EXPECT_EQ(s.host.scrolls, (std::vector<ScrollCall>{{0, 5, 0}}));
    EXPECT_EQ(s.host.menu_refreshes, std::vector<bool>{false});
    EXPECT_EQ(place_of(s.model.cb, s.model.cb.anchor), (Place{0, 0}));
    EXPECT_EQ(s.model.cb.state & tx::TXSTATE_SUSPENDED, 0);

    s.host.scrolls.clear();
    EXPECT_EQ(tx::zebvi_tm_clear(s.model.cb), TRUE);
    EXPECT_EQ(s.model.cb.par_count, 0);
    EXPECT_EQ(s.host.scrolls, (std::vector<ScrollCall>{{0, 0, 0}}));
    EXPECT_EQ(s.model.screen.rows, s.model.screen.fresh(s.model.cb));

    // An application's suspension outlasts a reset without resume, and a clear within it.
    s.model.add({"abc"});
    tx::zebvi_tm_suspend(s.model.cb);
    s.host.scrolls.clear();
    // The clear runs inside the suspension, so its zeros are told only by the resume that follows.
    tx::zebvi_tm_clear(s.model.cb);
    EXPECT_NE(s.model.cb.state & tx::TXSTATE_SUSPENDED, 0);
    EXPECT_TRUE(s.host.scrolls.empty());
    tx::zebvi_tm_resume(s.model.cb);
    EXPECT_EQ(s.host.scrolls, (std::vector<ScrollCall>{{0, 0, 0}}));
}

TEST(ScrollValues, TheCallbackMayDestroyTheEdit)
{
    RecordingHost host;
    auto model = std::make_unique<Model>();
    model->cb.host = &host;
    model->cb.scroll_callback = &no_callback;
    host.live = &model->cb;
    // The host lets go of the control block before the model is destroyed, so it isn't left
    // pointing at freed memory.
    host.on_scroll = [&] {
        host.live = nullptr;
        model.reset();
    };
    tx::zebvi_tm_suspend(model->cb);
    // False tells the caller that the edit is gone. Resume mustn't touch the control block after
    // the callback returns, and the caret count of 0 below shows that its later step was left out.
    EXPECT_FALSE(tx::zebvi_tm_resume(model->cb));
    EXPECT_EQ(model, nullptr);
    EXPECT_EQ(host.carets_scrolled, 0);
}

}  // namespace
}  // namespace zeb::test
