// Word steps by key, and selecting by whole words.
#include "textedit/model/words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/textedit/model/edit_doubles.h"
#include "tests/textedit/model/model_fixture.h"
#include "textedit/model/keys.h"
#include "textedit/model/typing.h"

namespace zeb::test {
namespace {

// An edit wired to a recording host in both directions. The two point at each other's members, so
// the object must not be copied or moved.
struct Edit {
    explicit Edit(const std::vector<std::string>& text)
    {
        model.add(text);
        model.cb.host = &host;
        host.live = &model.cb;
    }
    void select(Place anchor, Place caret)
    {
        model.cb.anchor = at(model.cb, anchor);
        model.cb.caret = at(model.cb, caret);
    }
    Place anchor() const { return place_of(model.cb, model.cb.anchor); }
    Place caret() const { return place_of(model.cb, model.cb.caret); }
    // Twenty characters of width is more than the longest paragraph used here, which has eleven,
    // so no paragraph wraps and a place's pixel is simply its offset times kCharWidth.
    Model model{TXATTR_WRAP, 20 * kCharWidth};
    RecordingHost host;
};

// Right goes to the start of the next word: from {0, 4} it passes "cd", the empty paragraph and
// two leading blanks to reach {2, 2}. Left goes to the start of the word before, so the same step
// back returns to {0, 4}.
TEST(Words, WordKeysStepOverBlanksLineEndsAndEmptyParagraphs)
{
    const std::vector<std::string> text = {"ab  cd", "", "  ef gh"};
    struct Case {
        int key;
        bool shift;
        Place from;
        Place anchor;
        Place caret;
    };
    const Case cases[] = {
        {tx::VKEY_WORD_RIGHT, false, {0, 0}, {0, 4}, {0, 4}},
        {tx::VKEY_WORD_RIGHT, false, {0, 4}, {2, 2}, {2, 2}},
        {tx::VKEY_WORD_RIGHT, false, {2, 5}, {2, 7}, {2, 7}},  // the last step fails at the end
        {tx::VKEY_WORD_RIGHT, false, {2, 7}, {2, 7}, {2, 7}},
        {tx::VKEY_WORD_RIGHT, true, {0, 1}, {0, 1}, {0, 4}},
        {tx::VKEY_WORD_LEFT, false, {2, 2}, {0, 4}, {0, 4}},
        {tx::VKEY_WORD_LEFT, false, {0, 4}, {0, 0}, {0, 0}},  // the last step fails at the start
        {tx::VKEY_WORD_LEFT, false, {0, 1}, {0, 0}, {0, 0}},
        {tx::VKEY_WORD_LEFT, false, {0, 0}, {0, 0}, {0, 0}},
        {tx::VKEY_WORD_LEFT, true, {2, 6}, {2, 6}, {2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " from " << c.from);
        Edit e(text);
        e.select(c.from, c.from);
        // TRUE is expected even where the caret cannot move, as at either end of the text.
        EXPECT_EQ(tx::zebvi_tm_char(e.model.cb, c.key, c.shift, true), TRUE);
        EXPECT_EQ(e.anchor(), c.anchor);
        EXPECT_EQ(e.caret(), c.caret);
        // The pixel must follow the offset; left stale, it would put the caret in the wrong
        // column.
        EXPECT_EQ(e.model.cb.caret.pixel, static_cast<std::int32_t>(c.caret.offset) * kCharWidth);
    }
}

// In "ab  cd ef  " the words are at 0 to 2, 4 to 6 and 7 to 9. A click at 2 is already on the
// blanks, so it selects 2 to 6. After the last word no next one follows, and the selection is
// empty at the click.
TEST(Words, ADoubleClickSelectsTheWordOrFromTheBlanksThroughTheNext)
{
    struct Case {
        const char* name;
        unsigned long click;
        Place anchor;
        Place caret;
    };
    const Case cases[] = {
        {"inside a word", 5, {0, 4}, {0, 6}},         {"at a word's start", 4, {0, 4}, {0, 6}},
        {"at a word's end", 2, {0, 2}, {0, 6}},       {"on the blanks", 3, {0, 3}, {0, 6}},
        {"in trailing blanks", 10, {0, 10}, {0, 10}}, {"at the end", 11, {0, 11}, {0, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Edit e({"ab  cd ef  "});
        // Set beforehand so that the last check shows the selecting itself clearing it.
        e.model.cb.state |= tx::TXSTATE_HIDDEN_SEL;
        tx::zebvi_tm_select_word(e.model.cb, at(e.model.cb, {0, c.click}));
        EXPECT_EQ(e.anchor(), c.anchor);
        EXPECT_EQ(e.caret(), c.caret);
        EXPECT_EQ(e.model.cb.state & tx::TXSTATE_HIDDEN_SEL, 0);
    }
}

// When the target lies before the selection, the anchor moves to the selection's far end so that
// the old words stay selected: 4 to 6 extended to 1 becomes 6 back to 0.
TEST(Words, ExtendingByWordsKeepsWholeWordsOnBothSides)
{
    struct Case {
        const char* name;
        Place anchor;
        Place caret;
        unsigned long to;
        bool word;
        Place new_anchor;
        Place new_caret;
    };
    const Case cases[] = {
        {"forward", {0, 4}, {0, 6}, 8, true, {0, 4}, {0, 9}},
        {"backward", {0, 4}, {0, 6}, 1, true, {0, 6}, {0, 0}},
        {"backward over the selection", {0, 7}, {0, 9}, 5, false, {0, 9}, {0, 4}},
        {"back inside the selection", {0, 4}, {0, 9}, 5, false, {0, 4}, {0, 6}},
        {"inside, by words", {0, 9}, {0, 4}, 5, true, {0, 4}, {0, 6}},
        {"second line", {0, 0}, {0, 2}, 11, true, {0, 0}, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Edit e({"ab  cd ef", "ghi jk"});
        e.select(c.anchor, c.caret);
        // Offsets past the first paragraph count on into the second.
        const Place to = c.to < 10 ? Place{0, c.to} : Place{1, c.to - 10};
        // In the second-line row, 11 becomes {1, 1}, inside "ghi", so the caret goes to that
        // word's end at {1, 3}.
        tx::zebvi_tm_extend_by_word(e.model.cb, at(e.model.cb, to), c.word);
        EXPECT_EQ(e.anchor(), c.new_anchor);
        EXPECT_EQ(e.caret(), c.new_caret);
        // One highlight call for each extension, whichever way it goes.
        EXPECT_EQ(e.host.highlights, 1);
    }
}

// The first word is two characters in five bytes.
TEST(Words, MultibyteWordsAreWholeCharacters)
{
    ASSERT_TRUE(use_utf8());
    Edit e({"\xC3\xA9\xE6\x97\xA5 x \xC3\xBC"});
    tx::zebvi_tm_select_word(e.model.cb, at(e.model.cb, {0, 2}));
    EXPECT_EQ(e.anchor(), (Place{0, 0}));
    EXPECT_EQ(e.caret(), (Place{0, 5}));
    // A position's character counts characters, while a Place counts bytes: 2 here against 5.
    EXPECT_EQ(e.model.cb.caret.character, 2u);
    // Offset 10 is the end of the text; the last word takes two bytes, so its start is 8.
    e.select({0, 10}, {0, 10});
    EXPECT_EQ(tx::zebvi_tm_char(e.model.cb, tx::VKEY_WORD_LEFT, false, true), TRUE);
    EXPECT_EQ(e.caret(), (Place{0, 8}));
}

}  // namespace
}  // namespace zeb::test
