// Seeded random edits against plain strings: the text, its layout and what the view shows
// agree after every step.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "tests/textedit/model/model_fixture.h"
#include "textedit/model/editing.h"
#include "textedit/model/layout.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "textedit/model/scratch.h"

namespace zeb::test {
namespace {

using tx::TextPos;

class RandomEdits {
public:
    RandomEdits(unsigned seed, bool utf8) : random_(seed)
    {
        pieces_ = {"a", "b", "c", "d", " ", " ", "\t", "xyz", "wxyzwxyzwxyz"};
        if (utf8)
            pieces_.insert(pieces_.end(), {"\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80"});
        model_.add({"abc def", "", "ghi"});
        text_ = {"abc def", "", "ghi"};
    }

    void run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            apply(pick(8));
            check(step);
            if (testing::Test::HasFailure())
                return;
        }
    }

private:
    std::size_t pick(std::size_t n)
    {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    std::string some_text()
    {
        std::string s;
        for (std::size_t n = pick(6); n > 0; --n)
            s += pieces_[pick(pieces_.size())];
        return s;
    }

    // A character boundary of the paragraph, by the test's own walk over the pieces' bytes.
    std::size_t boundary(std::uint16_t par)
    {
        const std::string& t = text_[par];
        std::vector<std::size_t> places{0};
        for (std::size_t i = 0; i < t.size();) {
            const auto lead = static_cast<unsigned char>(t[i]);
            i += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            places.push_back(i);
        }
        return places[pick(places.size())];
    }

    TextPos position(std::uint16_t par, std::size_t offset)
    {
        TextPos pos{};
        EXPECT_TRUE(tx::set_position(model_.cb, par, offset, pos));
        return pos;
    }

    std::uint16_t some_par() { return static_cast<std::uint16_t>(pick(text_.size())); }

    void apply(std::size_t op)
    {
        tx::txcb& cb = model_.cb;
        const std::uint16_t par = some_par();
        const std::size_t at = boundary(par);
        switch (op) {
            case 0: {
                const std::string s = some_text();
                TextPos pos = position(par, at);
                if (s.empty())
                    return;
                ASSERT_TRUE(tx::insert_str(cb, s, pos));
                text_[par].insert(at, s);
                EXPECT_EQ(tx::byte_offset(cb, pos), at + s.size());
                return;
            }
            case 1: {
                std::size_t to = boundary(par);
                std::size_t from = at;
                if (to < from)
                    std::swap(from, to);
                const TextPos a = position(par, from);
                const TextPos b = position(par, to);
                ASSERT_TRUE(tx::delete_in_par(cb, par, a.line, a.character, b.line, b.character));
                text_[par].erase(from, to - from);
                EXPECT_EQ(tx::byte_offset(cb, cb.anchor), from);
                return;
            }
            case 2: {
                std::uint16_t other = some_par();
                std::size_t other_at = boundary(other);
                cb.anchor = position(par, at);
                cb.caret = position(other, other_at);
                std::uint16_t first = par;
                std::size_t from = at;
                if (other < par || (other == par && other_at < at)) {
                    std::swap(first, other);
                    std::swap(from, other_at);
                }
                ASSERT_TRUE(tx::delete_selection(cb));
                if (first == other) {
                    text_[first].erase(from, other_at - from);
                } else {
                    text_[first] = text_[first].substr(0, from) + text_[other].substr(other_at);
                    text_.erase(text_.begin() + first + 1, text_.begin() + other + 1);
                }
                EXPECT_EQ(tx::zebvi_tm_compare_pos(cb.anchor, cb.caret), 0);
                EXPECT_EQ(cb.anchor.par, first);
                EXPECT_EQ(tx::byte_offset(cb, cb.anchor), from);
                return;
            }
            case 3:
                if (text_.size() > 40)
                    return;
                ASSERT_TRUE(tx::do_char_return(cb, position(par, at)));
                text_.insert(text_.begin() + par + 1, text_[par].substr(at));
                text_[par].erase(at);
                EXPECT_EQ(tx::zebvi_tm_compare_pos(
                              cb.anchor, TextPos{static_cast<std::uint16_t>(par + 1), 0, 0, 0}),
                          0);
                return;
            case 4: {
                if (text_.size() > 40)
                    return;
                const std::string s = some_text();
                ASSERT_TRUE(tx::add_par(cb, par, s));
                text_.insert(text_.begin() + par, s);
                return;
            }
            case 5:
                if (text_.size() < 2)
                    return;
                ASSERT_TRUE(tx::delete_par(cb, par));
                text_.erase(text_.begin() + par);
                return;
            case 6: {
                const std::string s = some_text() + some_text();
                ASSERT_TRUE(tx::zebvi_tm_chg_par(cb, par, s.c_str()) || s.empty());
                text_[par] = s;
                return;
            }
            default:
                model_.scroll_to(static_cast<long>(pick(static_cast<std::size_t>(cb.line_total))));
                return;
        }
    }

    void check(int step)
    {
        const tx::txcb& cb = model_.cb;
        ASSERT_EQ(model_.text(), text_) << "step " << step;
        long total = 0;
        for (std::uint16_t p = 0; p < cb.par_count; ++p) {
            ASSERT_EQ(model_.starts(p),
                      reference_wrap(text_[p], tx::wrap_width(cb), tx::tab_distance(cb)))
                << "step " << step << " paragraph " << p;
            total += cb.pars[p].lines;
        }
        ASSERT_EQ(cb.line_total, total) << "step " << step;
        ASSERT_EQ(cb.top_number, tx::zebvi_tm_lines_between(cb, 0, 0, cb.first_par, cb.first_line));
        ASSERT_LT(cb.first_par, cb.par_count);
        ASSERT_LT(cb.first_line, cb.pars[cb.first_par].lines);
        ASSERT_EQ(model_.screen.rows, model_.screen.fresh(cb)) << "step " << step;
        ASSERT_TRUE(model_.screen.scroll_values_right) << "step " << step;
    }

    std::mt19937 random_;
    std::vector<std::string> pieces_;
    Model model_{TXATTR_WRAP, 6 * kCharWidth, 5};
    std::vector<std::string> text_;
};

TEST(RandomEdits, SingleByteTextAgreesWithPlainStrings)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        RandomEdits(seed, false).run(3000);
    }
}

TEST(RandomEdits, MultibyteTextAgreesWithPlainStrings)
{
    ASSERT_TRUE(use_utf8());
    for (unsigned seed : {4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        RandomEdits(seed, true).run(3000);
    }
}

}  // namespace
}  // namespace zeb::test
