// Copy, Cut and Paste of a text edit on a clipboard in memory.
#include "textedit/model/clipboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/errors.h"
#include "tests/textedit/model/edit_doubles.h"
#include "tests/textedit/model/model_fixture.h"
#include "textedit/model/keys.h"
#include "textedit/model/messages.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/typing.h"

namespace zeb::test {
namespace {

using Text = std::vector<std::string>;

// Ties a model 20 characters wide to a recording host and a clipboard in memory. The host's live
// pointer names the model's control block, so neither may be used after the other has gone.
struct ClipEdit {
    explicit ClipEdit(const Text& text, std::uint16_t attributes = 0)
        : model(TXATTR_WRAP | attributes, 20 * kCharWidth)
    {
        model.add(text);
        model.cb.host = &host;
        host.live = &model.cb;
    }
    // A Place is a paragraph and a character in it. Anchor and caret may come in either order, and
    // equal places mean no selection.
    void select(Place anchor, Place caret)
    {
        model.cb.anchor = at(model.cb, anchor);
        model.cb.caret = at(model.cb, caret);
    }
    // Puts the text on the board first, then pastes. It also checks after every paste, refused
    // ones included, that the clipboard was closed again.
    void paste(const std::string& text)
    {
        board.text = text;
        board.has_text = true;
        tx::zebvi_tm_paste(model.cb);
        EXPECT_FALSE(board.is_open);
    }
    Place anchor() const { return place_of(model.cb, model.cb.anchor); }
    Place caret() const { return place_of(model.cb, model.cb.caret); }

    // The board is never handed to the model: declaring it is enough for Copy, Cut and Paste to
    // use it.
    MemoryClipboard board;
    Model model;
    RecordingHost host;
};

TEST(Copy, PutsTheHeadALineFeedAndTheTail)
{
    for (const bool backward : {false, true}) {
        ClipEdit e({"ab cd", "ef gh", "ij"});
        // The same range is selected from either end. From character 3 of the first paragraph
        // comes "cd", then the whole middle one, then "i" from the last.
        e.select(backward ? Place{2, 1} : Place{0, 3}, backward ? Place{0, 3} : Place{2, 1});
        EXPECT_TRUE(tx::zebvi_tm_copy(e.model.cb));
        EXPECT_EQ(e.board.text, "cd\nef gh\ni");
        EXPECT_FALSE(e.board.is_open);
        // Paste becomes possible at once, in either mode.
        EXPECT_EQ(e.host.menu_refreshes, std::vector<bool>{true});
    }
}

TEST(Copy, DoesNothingWithoutSelectionUnderNoCopyOrWhenTheClipboardRefuses)
{
    struct Case {
        const char* name;
        std::uint16_t attributes;
        bool selected;
        bool refuse_open;
        bool refuse_alloc;
        bool refuse_put;
    };
    const Case cases[] = {
        {"no selection", 0, false, false, false, false},
        {"no copy", TXATTR_NO_COPY, true, false, false, false},
        {"open refused", 0, true, true, false, false},
        {"no buffer", 0, true, false, true, false},
        {"put refused", 0, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipEdit e({"ab cd"}, c.attributes);
        // Without a selection the caret stays at 0, on the anchor.
        e.select({0, 0}, {0, c.selected ? 2UL : 0UL});
        e.board.refuse_open = c.refuse_open;
        e.board.refuse_alloc = c.refuse_alloc;
        e.board.refuse_put = c.refuse_put;
        EXPECT_FALSE(tx::zebvi_tm_copy(e.model.cb));
        EXPECT_FALSE(e.board.has_text);
        EXPECT_FALSE(e.board.is_open);
        EXPECT_TRUE(e.host.menu_refreshes.empty());

        // Cut keeps the text unless it was never to be copied.
        tx::zebvi_tm_cut(e.model.cb);
        // No-copy text is deleted without touching the clipboard. When a copy was allowed but
        // failed, the text stays, since deleting it would lose it.
        const bool deleted = c.selected && c.attributes == TXATTR_NO_COPY;
        EXPECT_EQ(e.model.text(), deleted ? Text{" cd"} : Text{"ab cd"});
        EXPECT_EQ(e.host.changes, deleted ? 1 : 0);
        // Copy and Cut each open the clipboard once, which makes 2. With no selection or under no
        // copy, both stop before opening it.
        EXPECT_EQ(e.board.opens, c.attributes == TXATTR_NO_COPY || !c.selected ? 0 : 2);
    }
}

TEST(Cut, CopiesThenDeletesUnlessReadOnlyOrNoCut)
{
    ClipEdit e({"ab cd", "ef"});
    e.select({0, 3}, {1, 1});
    tx::zebvi_tm_cut(e.model.cb);
    EXPECT_EQ(e.board.text, "cd\ne");
    // The deletion crosses a paragraph end, so "ab " and "f" join, and both ends of the selection
    // collapse to the join at character 3.
    EXPECT_EQ(e.model.text(), Text{"ab f"});
    EXPECT_EQ(e.anchor(), (Place{0, 3}));
    EXPECT_EQ(e.caret(), (Place{0, 3}));
    EXPECT_EQ(e.host.changes, 1);
    EXPECT_EQ(e.host.carets_scrolled, 1);
    EXPECT_EQ(e.model.screen.rows, e.model.screen.fresh(e.model.cb));

    for (const std::uint16_t refusing : {TXATTR_READ_ONLY, TXATTR_NO_CUT}) {
        ClipEdit r({"ab cd"}, refusing);
        r.select({0, 0}, {0, 2});
        tx::zebvi_tm_cut(r.model.cb);
        EXPECT_EQ(r.model.text(), Text{"ab cd"});
        EXPECT_EQ(r.board.opens, 0);
    }
}

TEST(Paste, SplitsAtEveryKindOfLineEnd)
{
    struct Case {
        const char* name;
        Text text;
        Place anchor;
        Place caret;
        std::uint16_t attributes;
        std::string pasted;
        Text after;
        Place end;
    };
    // LF, CR LF and a lone CR each count as one line end. In the CR LF case the final line end
    // splits off ">", so the caret ends at {2, 0}.
    const Case cases[] = {
        {"two lines into an empty edit", {}, {0, 0}, {0, 0}, 0, "a\nb", {"a", "b"}, {1, 1}},
        {"one paragraph joins", {}, {0, 0}, {0, 0}, TXATTR_ONE_PARAGRAPH, "a\nb", {"ab"}, {0, 2}},
        {"CR LF", {"<>"}, {0, 1}, {0, 1}, 0, "one\r\ntwo\r\n", {"<one", "two", ">"}, {2, 0}},
        {"mixed line ends",
         {"x"},
         {0, 1},
         {0, 1},
         0,
         "1\n2\r\n3\r4",
         {"x1", "2", "3", "4"},
         {3, 1}},
        {"over a selection", {"ab cd", "ef"}, {0, 1}, {1, 1}, 0, "X\nY", {"aX", "Yf"}, {1, 1}},
        {"empty lines", {""}, {0, 0}, {0, 0}, 0, "\n\nz", {"", "", "z"}, {2, 1}},
        {"a zero ends the data", {""}, {0, 0}, {0, 0}, 0, std::string("ab\0cd", 5), {"ab"}, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipEdit e(c.text, c.attributes);
        // An edit without text has no paragraph for a place to refer to, so the selection is left
        // as made.
        if (!c.text.empty())
            e.select(c.anchor, c.caret);
        ErrorCapture errors;
        e.paste(c.pasted);
        EXPECT_EQ(e.model.text(), c.after);
        EXPECT_EQ(e.anchor(), c.end);
        EXPECT_EQ(e.caret(), c.end);
        // One paste is one change, however many lines it brings.
        EXPECT_EQ(e.host.changes, 1);
        EXPECT_TRUE(errors.seen().empty());
        EXPECT_EQ(e.model.screen.rows, e.model.screen.fresh(e.model.cb));
    }
}

TEST(Paste, MultibyteTextGoesInWhole)
{
    ASSERT_TRUE(use_utf8());
    ClipEdit e({"ab"});
    e.select({0, 1}, {0, 1});
    ErrorCapture errors;
    e.paste("\xC3\xA9\n\xE6\x97\xA5x");
    EXPECT_EQ(e.model.text(), (Text{"a\xC3\xA9", "\xE6\x97\xA5xb"}));
    // Places count characters, not bytes: the three-byte character and the x before the caret make
    // 2, though they take four bytes.
    EXPECT_EQ(e.model.cb.anchor.character, 2u);
    EXPECT_TRUE(errors.seen().empty());
}

TEST(Paste, RefusedOrWithoutDataItChangesNothing)
{
    for (const std::uint16_t refusing : {TXATTR_READ_ONLY, TXATTR_NO_PASTE}) {
        ClipEdit e({"ab"}, refusing);
        e.paste("x");
        EXPECT_EQ(e.model.text(), Text{"ab"});
        EXPECT_EQ(e.board.opens, 0);
    }
    ClipEdit refused({"ab"});
    refused.board.refuse_open = true;
    refused.paste("x");
    ClipEdit nothing({"ab"});
    // Called directly, because the helper would put text on the board first.
    tx::zebvi_tm_paste(nothing.model.cb);
    for (const ClipEdit* e : {&refused, &nothing}) {
        EXPECT_EQ(e->model.text(), Text{"ab"});
        EXPECT_EQ(e->host.changes, 0);
        EXPECT_FALSE(e->board.is_open);
    }
}

TEST(Paste, AnOverlongLineEndsThePasteWithOneErrorAndKeepsWhatWentIn)
{
    ClipEdit e({"<>"});
    e.select({0, 1}, {0, 1});
    ErrorCapture errors;
    // The second line is 71680 characters long. "ab" and its line end are already in by then, so
    // ">" stands in its own paragraph; the lines after the long one are dropped.
    e.paste("ab\n" + std::string(70 * 1024, 'x') + "\ncd\nef");
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{tx::kWrongState});
    EXPECT_EQ(e.model.text(), (Text{"<ab", ">"}));
    EXPECT_EQ(e.anchor(), (Place{1, 0}));
    // The early end must still lift the suspension of drawing and report the one change, or the
    // screen would not match the text.
    EXPECT_EQ(e.model.cb.state & tx::TXSTATE_SUSPENDED, 0);
    EXPECT_EQ(e.model.screen.suspensions, 1);
    EXPECT_EQ(e.host.changes, 1);
    EXPECT_EQ(e.model.screen.rows, e.model.screen.fresh(e.model.cb));
}

TEST(Paste, TheCharacterLimitLeavesOutWhatDoesNotFitAndGoesOn)
{
    ClipEdit e({"abc"});
    e.model.cb.char_limit = 3;
    e.select({0, 3}, {0, 3});
    ErrorCapture errors;
    e.paste("def\nwxyz\nq");
    // The limit holds for each paragraph. "abc" is full and takes nothing of "def", "wxyz" loses
    // its z, and "q" still goes in, all without an error.
    EXPECT_EQ(e.model.text(), (Text{"abc", "wxy", "q"}));
    EXPECT_TRUE(errors.seen().empty());
}

TEST(Paste, FortyThousandLinesThenTheEndOfTheText)
{
    std::string lines;
    for (int i = 0; i < 40000; ++i)
        lines += "line " + std::to_string(i) + "\n";
    ClipEdit e({});
    e.model.cb.scroll_callback = [](TXEDIT, unsigned short, unsigned short, long) {};
    e.paste(lines);
    // Every line ends in a line feed, so an empty paragraph follows the last one. The count is
    // above 32767, so a signed 16-bit number could not hold it.
    ASSERT_EQ(e.model.cb.par_count, 40001);
    EXPECT_EQ(e.model.cb.line_total, 40001);
    EXPECT_EQ(e.model.text()[39999], "line 39999");
    EXPECT_EQ(e.host.scrolls.back().line_total, 40001);
    tx::zebvi_tm_char(e.model.cb, tx::VKEY_TEXT_START, false, true);
    // With the first flag true the anchor stays at the start while the caret moves, which selects
    // everything.
    EXPECT_EQ(tx::zebvi_tm_char(e.model.cb, tx::VKEY_TEXT_END, true, true), TRUE);
    EXPECT_EQ(e.anchor(), (Place{0, 0}));
    EXPECT_EQ(e.caret(), (Place{40000, 0}));
    EXPECT_TRUE(tx::zebvi_tm_copy(e.model.cb));
    EXPECT_EQ(e.board.text, lines);
}

TEST(Paste, TheParentMayDestroyTheEditOnHearingOfIt)
{
    for (const bool on_scroll : {false, true}) {
        MemoryClipboard board;
        board.text = std::string(2000, 'x');
        board.has_text = true;
        RecordingHost host;
        // The model is on the heap so that the callback can free it while the paste is still
        // running.
        auto model = std::make_unique<Model>();
        model->add({"ab"});
        model->cb.host = &host;
        model->cb.scroll_callback = [](TXEDIT, unsigned short, unsigned short, long) {};
        host.live = &model->cb;
        auto destroy = [&] {
            // Cleared before the model goes, so the host no longer points at a control block that
            // is being freed.
            host.live = nullptr;
            model.reset();
        };
        (on_scroll ? host.on_scroll : host.on_change) = destroy;
        tx::zebvi_tm_paste(model->cb);
        EXPECT_EQ(model, nullptr);
        EXPECT_FALSE(board.is_open);
        // A model destroyed by the scroll callback ends the paste before any change is reported.
        // Destroyed on the change itself, it has been counted once.
        EXPECT_EQ(host.changes, on_scroll ? 0 : 1);
    }
}

}  // namespace
}  // namespace zeb::test
