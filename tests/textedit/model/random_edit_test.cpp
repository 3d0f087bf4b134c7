// Seeded random edits against plain strings: the text, its layout and what the view shows
// agree after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <random>
#include <string>
#include <vector>

#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "tests/textedit/model/model_fixture.h"
#include "textedit/model/editing.h"
#include "textedit/model/keys.h"
#include "textedit/model/layout.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "textedit/model/scratch.h"
#include "textedit/model/typing.h"

namespace zeb::test {
namespace {

using tx::TextPos;

// Two harnesses each drive a model and a plain-string copy with the same random operations, one
// through the editing functions and one through keys. In both, a step changes the model first,
// then the copy by ordinary string calls, and then compares the two, so a disagreement shows at
// the step that caused it. The copy also supplies the choices for the next step, such as a
// paragraph or a character boundary. It must therefore match the model before another step begins,
// and a run ends at the first failure.
class RandomEdits {
public:
    RandomEdits(unsigned seed, bool utf8) : random_(seed)
    {
        // The space stands twice, so it is drawn twice as often as a letter. The last piece is
        // twelve characters long against a margin of six, so it can't fit on one line and has to
        // be broken inside the word.
        pieces_ = {"a", "b", "c", "d", " ", " ", "\t", "xyz", "wxyzwxyzwxyz"};
        // These characters take two, three and four bytes, so byte offsets and character counts
        // drift apart.
        if (utf8)
            pieces_.insert(pieces_.end(), {"\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80"});
        // Model and copy must start equal. The empty paragraph in the middle brings the
        // zero-length case in from the first step.
        model_.add({"abc def", "", "ghi"});
        text_ = {"abc def", "", "ghi"};
    }

    void run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            apply(pick(8));
            check(step);
            // A failed ASSERT leaves only apply or check, so the loop has to look for failures
            // itself. The flag covers the whole test case: after one seed fails, a later seed
            // stops after its first step.
            if (testing::Test::HasFailure())
                return;
        }
    }

private:
    // Gives 0 to n - 1. n must be at least 1, since n - 1 would wrap round to a huge bound for 0.
    std::size_t pick(std::size_t n)
    {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    std::string some_text()
    {
        std::string s;
        // Draws 0 to 5 pieces, so the result may be empty and callers have to allow for that.
        for (std::size_t n = pick(6); n > 0; --n)
            s += pieces_[pick(pieces_.size())];
        return s;
    }

    // A character boundary of the paragraph, by the test's own walk over the pieces' bytes.
    std::size_t boundary(std::uint16_t par)
    {
        const std::string& t = text_[par];
        // Starting with 0 gives an empty paragraph one place to pick, and the end of the text is a
        // place too. For an "a" followed by a two-byte character the places are 0, 1 and 3.
        std::vector<std::size_t> places{0};
        for (std::size_t i = 0; i < t.size();) {
            const auto lead = static_cast<unsigned char>(t[i]);
            i += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            places.push_back(i);
        }
        return places[pick(places.size())];
    }

    // Turns a byte offset of the copy into a model position. EXPECT is used because ASSERT can't
    // stand in a function that returns a value.
    TextPos position(std::uint16_t par, std::size_t offset) const
    {
        TextPos pos{};
        EXPECT_TRUE(tx::set_position(model_.cb, par, offset, pos));
        return pos;
    }

    std::uint16_t some_par() { return static_cast<std::uint16_t>(pick(text_.size())); }

    void apply(std::size_t op)
    {
        tx::txcb& cb = model_.cb;
        // Paragraph and offset are drawn before the switch, so both describe the text as it was
        // before the edit.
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
                // The insertion moves the position it is given to the end of the new text: "xyz"
                // put in at offset 2 leaves it at 5.
                EXPECT_EQ(tx::byte_offset(cb, pos), at + s.size());
                return;
            }
            case 1: {
                std::size_t to = boundary(par);
                std::size_t from = at;
                // The two places are drawn independently, so they are put in order first. They may
                // also be equal, and then nothing is deleted.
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
                // The model gets anchor and caret as drawn, in either order. Only the copy's
                // bounds are sorted below, so backward selections are tested as well.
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
                    // The head of the first paragraph joins the tail of the last, and the
                    // paragraphs after the first up to the last go. With "abc def", "" and "ghi",
                    // a selection from offset 3 of the first to offset 1 of the third leaves
                    // "abchi".
                    text_[first] = text_[first].substr(0, from) + text_[other].substr(other_at);
                    text_.erase(text_.begin() + first + 1, text_.begin() + other + 1);
                }
                EXPECT_EQ(tx::zebvi_tm_compare_pos(cb.anchor, cb.caret), 0);
                EXPECT_EQ(cb.anchor.par, first);
                EXPECT_EQ(tx::byte_offset(cb, cb.anchor), from);
                return;
            }
            case 3:
                // The two operations that add a paragraph do nothing above 40, so the count stays
                // at 41 or below.
                if (text_.size() > 40)
                    return;
                ASSERT_TRUE(tx::do_char_return(cb, position(par, at)));
                // The tail is copied into the new paragraph before it is cut from the old one; the
                // other order would lose it.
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
                // The new paragraph takes index par and pushes the old one down. As par is an
                // existing index, this case doesn't reach appending.
                ASSERT_TRUE(tx::add_par(cb, par, s));
                text_.insert(text_.begin() + par, s);
                return;
            }
            case 5:
                // One paragraph must remain: pick needs a non-zero count, and check expects the
                // top line to lie in an existing paragraph.
                if (text_.size() < 2)
                    return;
                ASSERT_TRUE(tx::delete_par(cb, par));
                text_.erase(text_.begin() + par);
                return;
            case 6: {
                const std::string s = some_text() + some_text();
                // The call stands left of the || and so runs for an empty string too. Its result
                // is ignored then, but the paragraph must still end up empty.
                ASSERT_TRUE(tx::zebvi_tm_chg_par(cb, par, s.c_str()) || s.empty());
                text_[par] = s;
                return;
            }
            default:
                // Scrolling leaves the text alone, but it moves the top line, so later edits fall
                // above, inside and below the visible rows.
                model_.scroll_to(static_cast<long>(pick(static_cast<std::size_t>(cb.line_total))));
                return;
        }
    }

    void check(int step)
    {
        const tx::txcb& cb = model_.cb;
        // The text is compared first because the loop below indexes text_ with the model's
        // paragraph numbers.
        ASSERT_EQ(model_.text(), text_) << "step " << step;
        long total = 0;
        for (std::uint16_t p = 0; p < cb.par_count; ++p) {
            ASSERT_EQ(model_.starts(p),
                      reference_wrap(text_[p], tx::wrap_width(cb), tx::tab_distance(cb)))
                << "step " << step << " paragraph " << p;
            // The line total is added up afresh from the paragraphs, so a running count that has
            // drifted is noticed even when each paragraph is laid out correctly.
            total += cb.pars[p].lines;
        }
        ASSERT_EQ(cb.line_total, total) << "step " << step;
        ASSERT_EQ(cb.top_number, tx::zebvi_tm_lines_between(cb, 0, 0, cb.first_par, cb.first_line));
        // The paragraph index is checked before the next line uses it to read the paragraph table.
        ASSERT_LT(cb.first_par, cb.par_count);
        ASSERT_LT(cb.first_line, cb.pars[cb.first_par].lines);
        ASSERT_EQ(model_.screen.rows, model_.screen.fresh(cb)) << "step " << step;
        ASSERT_TRUE(model_.screen.scroll_values_right) << "step " << step;
    }

    std::mt19937 random_;
    std::vector<std::string> pieces_;
    Model model_{TXATTR_WRAP, 6 * kCharWidth, 5};
    // Holds bytes, so offsets into it are byte offsets, unlike the character indexes of the key
    // test below.
    std::vector<std::string> text_;
};

// Seeded random keys on an edit without wrapping, against paragraphs of plain strings with
// anchor and caret as (paragraph, character).
class RandomKeys {
public:
    RandomKeys(unsigned seed, bool utf8) : random_(seed)
    {
        typed_ = {'a', 'b', ' ', ' ', 'x'};
        // The first of these takes two bytes in UTF-8 and the second three, which is the longest
        // form utf8() below can write.
        if (utf8)
            typed_.insert(typed_.end(), {0xE9, 0x65E5});
        model_.add({"ab cd", "", "ef"});
        text_ = {U"ab cd", U"", U"ef"};
    }

    void run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            press();
            check(step);
            if (testing::Test::HasFailure())
                return;
        }
    }

private:
    // The defaulted comparisons go through the fields in the order declared, so par must stay
    // first for spots to sort in text order. character may equal the paragraph's length, meaning
    // the place after its last character.
    struct Spot {
        std::size_t par;
        std::size_t character;
        bool operator==(const Spot&) const = default;
        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 sees the 0 of a defaulted <=>
        auto operator<=>(const Spot&) const = default;
    };

    std::size_t pick(std::size_t n)
    {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    // A paragraph's end counts as a gap between words, just as a space does, so an empty paragraph
    // is nothing but gap.
    bool between(Spot s) const
    {
        const std::u32string& t = text_[s.par];
        return s.character >= t.size() || t[s.character] == U' ';
    }
    // Crossing a paragraph end is one step: from {0, 5} in "ab cd" to {1, 0}. At the end of the
    // text it returns false and leaves the spot as it was, which is what ends the word loops.
    bool forward(Spot& s) const
    {
        if (s.character < text_[s.par].size())
            ++s.character;
        else if (s.par + 1 < text_.size())
            s = Spot{s.par + 1, 0};
        else
            return false;
        return true;
    }
    bool back(Spot& s) const
    {
        if (s.character > 0)
            --s.character;
        else if (s.par > 0)
            s = Spot{s.par - 1, text_[s.par - 1].size()};
        else
            return false;
        return true;
    }
    // Moves by paragraphs, which works because nothing wraps and each paragraph is one line. The
    // column is cut to the target's length and not remembered: from {0, 5} down over an empty
    // paragraph gives {1, 0}, then {2, 0}.
    Spot vertical(Spot s, long lines) const
    {
        const long par = std::clamp<long>(static_cast<long>(s.par) + lines, 0,
                                          static_cast<long>(text_.size()) - 1);
        const auto p = static_cast<std::size_t>(par);
        return Spot{p, std::min(s.character, text_[p].size())};
    }

    Spot moved(Spot s, int key) const
    {
        const long page = 5;  // the view shows six lines
        switch (key) {
            case tx::VKEY_UP:
                return vertical(s, -1);
            case tx::VKEY_DOWN:
                return vertical(s, 1);
            case tx::VKEY_PAGE_UP:
                return vertical(s, -page);
            case tx::VKEY_PAGE_DOWN:
                return vertical(s, page);
            case tx::VKEY_RIGHT:
                forward(s);
                return s;
            case tx::VKEY_LEFT:
                back(s);
                return s;
            case tx::VKEY_HOME:
                return Spot{s.par, 0};
            case tx::VKEY_END:
                return Spot{s.par, text_[s.par].size()};
            case tx::VKEY_TEXT_START:
                return Spot{0, 0};
            case tx::VKEY_TEXT_END:
                return Spot{text_.size() - 1, text_.back().size()};
            case tx::VKEY_WORD_RIGHT: {
                // Leaves the current word, then crosses the gap after it. In "ab cd", "", "ef" a
                // start at {0, 3} runs to {0, 5}, over the empty paragraph, and stops at {2, 0}.
                // From the last word it stops at the end of the text.
                bool stepped = true;
                while (stepped && !between(s))
                    stepped = forward(s);
                while (stepped && between(s))
                    stepped = forward(s);
                return s;
            }
            default: {
                // Word left. The first step back takes a caret at a word's start out of that word;
                // then the gap and the word before it are crossed. From {2, 0} in "ab cd", "",
                // "ef" this reaches the space at {0, 2}.
                if (back(s)) {
                    bool stepped = true;
                    while (stepped && between(s))
                        stepped = back(s);
                    while (stepped && !between(s))
                        stepped = back(s);
                    // The walk stops on the gap before the word, so one step forward lands on its
                    // first letter. If the text's start stopped the walk on a letter, that letter
                    // is already the place wanted.
                    if (between(s))
                        forward(s);
                }
                return s;
            }
        }
    }

    // Takes its ends in either order and leaves both anchor and caret at the earlier one. With
    // equal ends the text stays as it is, so press calls it without asking whether anything is
    // selected.
    void erase(Spot from, Spot to)
    {
        if (to < from)
            std::swap(from, to);
        text_[from.par] = text_[from.par].substr(0, from.character) +
                          text_[to.par].substr(std::min(to.character, text_[to.par].size()));
        text_.erase(text_.begin() + static_cast<long>(from.par) + 1,
                    text_.begin() + static_cast<long>(to.par) + 1);
        anchor_ = caret_ = from;
    }

    void press()
    {
        static constexpr int kMoves[] = {
            tx::VKEY_UP,         tx::VKEY_DOWN,      tx::VKEY_RIGHT,     tx::VKEY_LEFT,
            tx::VKEY_PAGE_UP,    tx::VKEY_PAGE_DOWN, tx::VKEY_HOME,      tx::VKEY_END,
            tx::VKEY_TEXT_START, tx::VKEY_TEXT_END,  tx::VKEY_WORD_LEFT, tx::VKEY_WORD_RIGHT};
        tx::txcb& cb = model_.cb;
        switch (pick(6)) {
            case 0:
            case 1: {
                const int key = kMoves[pick(std::size(kMoves))];
                const bool shift = pick(2) == 0;
                ASSERT_EQ(tx::zebvi_tm_char(cb, key, shift, true), TRUE);
                if (!shift)
                    anchor_ = caret_;
                // The move starts from the caret even when text is selected. With shift the anchor
                // stays behind and the selection grows or shrinks; without it the anchor follows
                // the caret.
                caret_ = moved(caret_, key);
                if (!shift)
                    anchor_ = caret_;
                return;
            }
            case 2: {
                const bool backspace = pick(2) == 0;
                ASSERT_EQ(backspace ? tx::zebvi_tm_char(cb, 8, false, false)
                                    : tx::zebvi_tm_char(cb, tx::VKEY_DELETE, false, true),
                          TRUE);
                // With a selection, both keys remove just that and no further character.
                if (anchor_ != caret_) {
                    erase(anchor_, caret_);
                    return;
                }
                Spot other = caret_;
                // At the start or end of the text there is no neighbour, and the key changes
                // nothing. At a paragraph's edge the neighbour lies in the next or previous
                // paragraph, so erasing up to it joins the two.
                if (backspace ? back(other) : forward(other))
                    erase(caret_, other);
                return;
            }
            case 3:
                if (text_.size() > 30)
                    return;
                ASSERT_EQ(tx::zebvi_tm_char(cb, 13, false, false), TRUE);
                // The selection goes first, so anchor_ is the place where the paragraph is then
                // split.
                erase(anchor_, caret_);
                text_.insert(text_.begin() + static_cast<long>(anchor_.par) + 1,
                             text_[anchor_.par].substr(anchor_.character));
                text_[anchor_.par].erase(anchor_.character);
                anchor_ = caret_ = Spot{anchor_.par + 1, 0};
                return;
            default: {
                const char32_t ch = typed_[pick(typed_.size())];
                ASSERT_EQ(tx::zebvi_tm_char(cb, static_cast<int>(ch), false, false), TRUE);
                erase(anchor_, caret_);
                text_[anchor_.par].insert(anchor_.character, 1, ch);
                ++anchor_.character;
                caret_ = anchor_;
                return;
            }
        }
    }

    static std::string utf8(const std::u32string& text)
    {
        std::string out;
        for (const char32_t c : text) {
            // Writes one to three bytes, so code points must stay below 0x10000. 0xE9 gives C3 A9,
            // and 0x65E5 gives E6 97 A5.
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (c < 0x800) {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                out += static_cast<char>(0xE0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return out;
    }

    void expect_at(const TextPos& pos, Spot spot, const char* name, int step) const
    {
        // Compares the place the position resolves to, not its raw fields.
        const TextPos clamped = tx::clamp_position(model_.cb, pos);
        EXPECT_EQ(clamped.par, spot.par) << name << " at step " << step;
        EXPECT_EQ(clamped.character, spot.character) << name << " at step " << step;
        // No tab is typed in this test, so the pixel follows from the character alone: character 3
        // lies at 21.
        EXPECT_EQ(clamped.pixel, static_cast<std::int32_t>(spot.character) * kCharWidth)
            << name << " at step " << step;
    }

    void check(int step)
    {
        std::vector<std::string> expected;
        for (const std::u32string& t : text_)
            expected.push_back(utf8(t));
        ASSERT_EQ(model_.text(), expected) << "step " << step;
        expect_at(model_.cb.anchor, anchor_, "anchor", step);
        expect_at(model_.cb.caret, caret_, "caret", step);
        ASSERT_EQ(model_.screen.rows, model_.screen.fresh(model_.cb)) << "step " << step;
        ASSERT_TRUE(model_.screen.scroll_values_right) << "step " << step;
    }

    std::mt19937 random_;
    std::vector<char32_t> typed_;
    // Without the wrap attribute each paragraph is one line, which vertical() relies on.
    Model model_{0, 0, 5};
    std::vector<std::u32string> text_;
    Spot anchor_{0, 0};
    Spot caret_{0, 0};
};

TEST(RandomKeys, SingleByteKeysAgreeWithPlainStrings)
{
    // Each seed starts with a new model and copy, and the trace names the seed in a failure so
    // that the run can be repeated.
    for (unsigned seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        RandomKeys(seed, false).run(3000);
    }
}

TEST(RandomKeys, MultibyteKeysAgreeWithPlainStrings)
{
    ASSERT_TRUE(use_utf8());
    for (unsigned seed : {14u, 15u, 16u}) {
        SCOPED_TRACE(seed);
        RandomKeys(seed, true).run(3000);
    }
}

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
