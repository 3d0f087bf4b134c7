// Keys on a small text: what each does to the text, the selection and the parent's news.
#include "textedit/model/typing.h"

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
#include "textedit/model/positions.h"

namespace zeb::test {
namespace {

// Both codes go to key() as virtual keys. The table expects FALSE from each, with the text and the
// selection left exactly as they were.
constexpr int kF5 = 335;
constexpr int kInsert = 312;

// One row of a key table: the state before the key, the key, and what must hold after it. Places
// are a paragraph and a byte offset, not a character count, which matters in the multibyte rows.
// The caret may lie before the anchor; {0, 3} to {0, 0} is a backward selection of three bytes.
struct KeyCase {
    const char* name;
    std::vector<std::string> text;
    Place anchor;
    Place caret;
    std::uint16_t attributes;  // besides TXATTR_WRAP
    int ch;
    bool shift;
    bool is_virtual;
    // What zebvi_tm_char returns, which is not whether something changed: left at the start of the
    // text gives TRUE though nothing moves, and keypad down gives FALSE though the caret moves.
    BOOLEAN result;
    std::vector<std::string> after;
    Place new_anchor;
    Place new_caret;
    // How often the host is told of a change. Moves give 0. Typing over a selection gives 1,
    // although it both deletes and inserts.
    int changes;
};

// An edit with a recording host, the text given, and the selection from anchor to caret.
struct KeyedEdit {
    // Wrapping is on for every KeyedEdit; the attributes given are added to it. The text goes in
    // before the host is attached, so filling the edit does not count among the host's changes.
    KeyedEdit(const std::vector<std::string>& text, std::uint16_t attributes = 0)
        : model(TXATTR_WRAP | attributes)
    {
        model.add(text);
        // The control block points at the host and the host back at the control block, both
        // members of this object. A copied KeyedEdit would still point into the first one, so use
        // it where it was built.
        model.cb.host = &host;
        host.live = &model.cb;
    }
    // Writes the two positions straight into the control block, without going through a key. The
    // text must be in place first, because at() works the positions out from it.
    void select(Place anchor, Place caret)
    {
        model.cb.anchor = at(model.cb, anchor);
        model.cb.caret = at(model.cb, caret);
    }
    // By default ch is a character. Rows and tests that pass a VKEY code must also set is_virtual,
    // since the same number can be read either way.
    BOOLEAN key(int ch, bool shift = false, bool is_virtual = false)
    {
        return tx::zebvi_tm_char(model.cb, ch, shift, is_virtual);
    }
    // Turned back into paragraph and offset, so the comparison does not depend on the line,
    // character or pixel that a position also carries.
    Place anchor() const { return place_of(model.cb, model.cb.anchor); }
    Place caret() const { return place_of(model.cb, model.cb.caret); }

    Model model;
    RecordingHost host;
};

// Runs one row on an edit of its own, so no row sees what an earlier one left behind. The checks
// are all EXPECT, so a row that fails does not keep the rest of its table from running.
void run(const KeyCase& c)
{
    SCOPED_TRACE(c.name);
    KeyedEdit e(c.text, c.attributes);
    e.select(c.anchor, c.caret);
    // Capturing starts after the edit is filled and the selection set, so whatever is seen comes
    // from the key alone.
    ErrorCapture errors;
    EXPECT_EQ(e.key(c.ch, c.shift, c.is_virtual), c.result);
    EXPECT_EQ(e.model.text(), c.after);
    EXPECT_EQ(e.anchor(), c.new_anchor);
    EXPECT_EQ(e.caret(), c.new_caret);
    EXPECT_EQ(e.host.changes, c.changes);
    // Also holds for the rows that expect FALSE: a refused key is turned down without an error
    // message.
    EXPECT_TRUE(errors.seen().empty());
    // Compares the rows on the screen with rows made afresh from the control block. A key that
    // changed the model but repainted too little would pass the checks above and fail here.
    EXPECT_EQ(e.model.screen.rows, e.model.screen.fresh(e.model.cb));
}

// The paragraphs are 5 and 2 bytes long, so {0, 5} and {1, 0} are different places with just the
// paragraph end between them. Backspace at the second and delete at the first both remove that end
// and give "ab cdef".
const std::vector<std::string> kText = {"ab cd", "ef"};

// In "typing replaces the selection" the range {0, 4} to {1, 1} covers "d", the paragraph end and
// "e". Removing it leaves "ab c" joined to "f"; the x then goes in at 4, which gives "ab cxf", the
// caret at 5 and a single change.
TEST(Keys, MoveTypeAndDeleteOnASmallText)
{
    using tx::VKEY_DELETE;
    // A move without extension starts from the caret, not from the nearer edge of the selection:
    // with 1 to 3 selected, right lands on 4 and keypad left on 2. Vertical moves aim for the same
    // pixel and stop at the end of a shorter line, so down from {0, 4} lands on {1, 2}. Overtype
    // replaces a character only when nothing is selected and one follows in the paragraph; at {0,
    // 5} it appends and leaves the paragraph end alone.
    const KeyCase cases[] = {
        {"right",
         kText,
         {0, 1},
         {0, 1},
         0,
         tx::VKEY_RIGHT,
         false,
         true,
         TRUE,
         kText,
         {0, 2},
         {0, 2},
         0},
        {"shift right selects one",
         kText,
         {0, 1},
         {0, 1},
         0,
         tx::VKEY_RIGHT,
         true,
         true,
         TRUE,
         kText,
         {0, 1},
         {0, 2},
         0},
        {"right collapses to the caret end and moves",
         kText,
         {0, 1},
         {0, 3},
         0,
         tx::VKEY_RIGHT,
         false,
         true,
         TRUE,
         kText,
         {0, 4},
         {0, 4},
         0},
        {"left at the start",
         kText,
         {0, 0},
         {0, 0},
         0,
         tx::VKEY_LEFT,
         false,
         true,
         TRUE,
         kText,
         {0, 0},
         {0, 0},
         0},
        {"left across the paragraph end",
         kText,
         {1, 0},
         {1, 0},
         0,
         tx::VKEY_LEFT,
         false,
         true,
         TRUE,
         kText,
         {0, 5},
         {0, 5},
         0},
        {"down on the last line",
         kText,
         {1, 1},
         {1, 1},
         0,
         tx::VKEY_DOWN,
         false,
         true,
         TRUE,
         kText,
         {1, 1},
         {1, 1},
         0},
        {"up keeps the pixel",
         kText,
         {1, 1},
         {1, 1},
         0,
         tx::VKEY_UP,
         false,
         true,
         TRUE,
         kText,
         {0, 1},
         {0, 1},
         0},
        {"down to a shorter line",
         kText,
         {0, 4},
         {0, 4},
         0,
         tx::VKEY_DOWN,
         false,
         true,
         TRUE,
         kText,
         {1, 2},
         {1, 2},
         0},
        {"shift end",
         kText,
         {0, 1},
         {0, 1},
         0,
         tx::VKEY_END,
         true,
         true,
         TRUE,
         kText,
         {0, 1},
         {0, 5},
         0},
        {"home",
         kText,
         {0, 4},
         {0, 4},
         0,
         tx::VKEY_HOME,
         false,
         true,
         TRUE,
         kText,
         {0, 0},
         {0, 0},
         0},
        {"text end",
         kText,
         {0, 1},
         {0, 1},
         0,
         tx::VKEY_TEXT_END,
         false,
         true,
         TRUE,
         kText,
         {1, 2},
         {1, 2},
         0},
        {"shift text start",
         kText,
         {1, 1},
         {1, 1},
         0,
         tx::VKEY_TEXT_START,
         true,
         true,
         TRUE,
         kText,
         {1, 1},
         {0, 0},
         0},
        {"page down",
         kText,
         {0, 1},
         {0, 1},
         0,
         tx::VKEY_PAGE_DOWN,
         false,
         true,
         TRUE,
         kText,
         {1, 1},
         {1, 1},
         0},
        {"backspace at the start",
         kText,
         {0, 0},
         {0, 0},
         0,
         8,
         false,
         false,
         TRUE,
         kText,
         {0, 0},
         {0, 0},
         0},
        {"backspace",
         kText,
         {0, 2},
         {0, 2},
         0,
         8,
         false,
         false,
         TRUE,
         {"a cd", "ef"},
         {0, 1},
         {0, 1},
         1},
        {"backspace joins",
         kText,
         {1, 0},
         {1, 0},
         0,
         8,
         false,
         false,
         TRUE,
         {"ab cdef"},
         {0, 5},
         {0, 5},
         1},
        {"delete at a paragraph end joins",
         kText,
         {0, 5},
         {0, 5},
         0,
         VKEY_DELETE,
         false,
         true,
         TRUE,
         {"ab cdef"},
         {0, 5},
         {0, 5},
         1},
        {"delete at the end of the text",
         kText,
         {1, 2},
         {1, 2},
         0,
         VKEY_DELETE,
         false,
         true,
         TRUE,
         kText,
         {1, 2},
         {1, 2},
         0},
        {"delete the selection",
         kText,
         {0, 3},
         {0, 0},
         0,
         VKEY_DELETE,
         false,
         true,
         TRUE,
         {"cd", "ef"},
         {0, 0},
         {0, 0},
         1},
        {"clear deletes",
         kText,
         {0, 0},
         {0, 0},
         0,
         tx::VKEY_CLEAR,
         false,
         true,
         TRUE,
         {"b cd", "ef"},
         {0, 0},
         {0, 0},
         1},
        {"enter splits",
         kText,
         {0, 2},
         {0, 2},
         0,
         13,
         false,
         false,
         TRUE,
         {"ab", " cd", "ef"},
         {1, 0},
         {1, 0},
         1},
        {"line feed replaces the selection",
         kText,
         {0, 1},
         {0, 3},
         0,
         10,
         false,
         false,
         TRUE,
         {"a", "cd", "ef"},
         {1, 0},
         {1, 0},
         1},
        {"enter in one paragraph",
         {"ab cd"},
         {0, 0},
         {0, 1},
         TXATTR_ONE_PARAGRAPH,
         13,
         false,
         false,
         FALSE,
         {"ab cd"},
         {0, 0},
         {0, 1},
         0},
        {"typing inserts",
         kText,
         {0, 2},
         {0, 2},
         0,
         'x',
         false,
         false,
         TRUE,
         {"abx cd", "ef"},
         {0, 3},
         {0, 3},
         1},
        {"typing replaces the selection",
         kText,
         {0, 4},
         {1, 1},
         0,
         'x',
         false,
         false,
         TRUE,
         {"ab cxf"},
         {0, 5},
         {0, 5},
         1},
        {"overtype replaces one",
         kText,
         {0, 1},
         {0, 1},
         TXATTR_OVERTYPE,
         'x',
         false,
         false,
         TRUE,
         {"ax cd", "ef"},
         {0, 2},
         {0, 2},
         1},
        {"overtype appends at the end",
         kText,
         {0, 5},
         {0, 5},
         TXATTR_OVERTYPE,
         'x',
         false,
         false,
         TRUE,
         {"ab cdx", "ef"},
         {0, 6},
         {0, 6},
         1},
        {"overtype with a selection inserts",
         kText,
         {0, 0},
         {0, 1},
         TXATTR_OVERTYPE,
         'x',
         false,
         false,
         TRUE,
         {"xb cd", "ef"},
         {0, 1},
         {0, 1},
         1},
        {"escape is typed",
         kText,
         {0, 0},
         {0, 0},
         0,
         27,
         false,
         false,
         TRUE,
         {"\x1b"
          "ab cd",
          "ef"},
         {0, 1},
         {0, 1},
         1},
        {"keypad 5",
         kText,
         {0, 0},
         {0, 0},
         0,
         323,
         false,
         true,
         TRUE,
         {"5ab cd", "ef"},
         {0, 1},
         {0, 1},
         1},
        {"keypad decimal",
         kText,
         {0, 0},
         {0, 0},
         0,
         376,
         false,
         true,
         TRUE,
         {".ab cd", "ef"},
         {0, 1},
         {0, 1},
         1},
        {"keypad left never extends",
         kText,
         {0, 1},
         {0, 3},
         0,
         tx::VKEY_KEYPAD_LEFT,
         true,
         true,
         FALSE,
         kText,
         {0, 2},
         {0, 2},
         0},
        {"keypad down",
         kText,
         {0, 1},
         {0, 1},
         0,
         tx::VKEY_KEYPAD_DOWN,
         false,
         true,
         FALSE,
         kText,
         {1, 1},
         {1, 1},
         0},
        {"F5 keeps the selection",
         kText,
         {0, 1},
         {0, 4},
         0,
         kF5,
         false,
         true,
         FALSE,
         kText,
         {0, 1},
         {0, 4},
         0},
        {"Insert keeps the selection",
         kText,
         {0, 1},
         {0, 4},
         0,
         kInsert,
         false,
         true,
         FALSE,
         kText,
         {0, 1},
         {0, 4},
         0},
        {"character 0 is no key",
         kText,
         {0, 1},
         {0, 4},
         0,
         0,
         false,
         false,
         FALSE,
         kText,
         {0, 1},
         {0, 4},
         0},
        {"read-only refuses typing",
         kText,
         {0, 1},
         {0, 1},
         TXATTR_READ_ONLY,
         'x',
         false,
         false,
         FALSE,
         kText,
         {0, 1},
         {0, 1},
         0},
        {"read-only refuses delete",
         kText,
         {0, 1},
         {0, 1},
         TXATTR_READ_ONLY,
         VKEY_DELETE,
         false,
         true,
         FALSE,
         kText,
         {0, 1},
         {0, 1},
         0},
        {"read-only moves",
         kText,
         {0, 1},
         {0, 1},
         TXATTR_READ_ONLY,
         tx::VKEY_RIGHT,
         false,
         true,
         TRUE,
         kText,
         {0, 2},
         {0, 2},
         0},
    };
    // The name in each row reaches the failure message through the trace in run(), which is how a
    // failing row is told from its neighbours.
    for (const KeyCase& c : cases)
        run(c);
}

// The text is 7 bytes long but has four characters, with boundaries at 0, 2, 5, 6 and 7. An
// expected offset of 1, 3 or 4 in the original text would mean that a key had cut a character in
// two.
TEST(Keys, MultibyteCharactersMoveDeleteAndTypeWhole)
{
    // The offsets below hold only if the bytes are read as UTF-8, so the test stops here when the
    // locale cannot be set.
    ASSERT_TRUE(use_utf8());
    // "é" is two bytes, "日" three.
    const std::vector<std::string> t = {"\xC3\xA9\xE6\x97\xA5 x"};
    // The typed key is one character code, 0x00FC, which becomes two bytes, so the caret goes from
    // 2 to 4. In the overtype row those two bytes take the place of a three-byte character: the
    // paragraph shrinks from 7 bytes to 6 and the caret still ends at 4.
    const KeyCase cases[] = {
        {"right", t, {0, 0}, {0, 0}, 0, tx::VKEY_RIGHT, false, true, TRUE, t, {0, 2}, {0, 2}, 0},
        {"shift left", t, {0, 5}, {0, 5}, 0, tx::VKEY_LEFT, true, true, TRUE, t, {0, 5}, {0, 2}, 0},
        {"backspace",
         t,
         {0, 5},
         {0, 5},
         0,
         8,
         false,
         false,
         TRUE,
         {"\xC3\xA9 x"},
         {0, 2},
         {0, 2},
         1},
        {"delete",
         t,
         {0, 0},
         {0, 0},
         0,
         tx::VKEY_DELETE,
         false,
         true,
         TRUE,
         {"\xE6\x97\xA5 x"},
         {0, 0},
         {0, 0},
         1},
        {"typing",
         t,
         {0, 2},
         {0, 2},
         0,
         0x00FC,
         false,
         false,
         TRUE,
         {"\xC3\xA9\xC3\xBC\xE6\x97\xA5 x"},
         {0, 4},
         {0, 4},
         1},
        {"overtype",
         t,
         {0, 2},
         {0, 2},
         TXATTR_OVERTYPE,
         0x00FC,
         false,
         false,
         TRUE,
         {"\xC3\xA9\xC3\xBC x"},
         {0, 4},
         {0, 4},
         1},
        {"word right",
         t,
         {0, 0},
         {0, 0},
         0,
         tx::VKEY_WORD_RIGHT,
         false,
         true,
         TRUE,
         t,
         {0, 6},
         {0, 6},
         0},
    };
    // Uses the same checks as the table above, so moves by whole characters must also leave the
    // screen matching the model.
    for (const KeyCase& c : cases)
        run(c);
}

// Overtype is a delete followed by an insert, so the insert has to be known to work before the old
// character goes. Two ways to fail are tried: a character that cannot be converted and a paragraph
// with no room left.
TEST(Keys, OvertypeDeletesNothingWhenTheNewCharacterCannotGoIn)
{
    {
        // In the C locale a character above 0x7F has no multibyte form.
        KeyedEdit e(kText, TXATTR_OVERTYPE);
        // The caret stands before "b", the character that would be lost if the delete came before
        // the conversion.
        e.select({0, 1}, {0, 1});
        // The key counts as handled even though nothing could be typed; the text and the count of
        // changes show that it had no effect.
        EXPECT_EQ(e.key(0xE9), TRUE);
        EXPECT_EQ(e.model.text(), kText);
        EXPECT_EQ(e.host.changes, 0);
    }
    // Switched only after the first block, which depends on the C locale. From here 0xE9 does have
    // a multibyte form, so what stops it below is the lack of room.
    ASSERT_TRUE(use_utf8());
    // A paragraph that fills its room and may grow no further: a two-byte character in place
    // of a one-byte one does not fit.
    KeyedEdit e({std::string(tx::kMaxGrownLength - 59, 'a')}, TXATTR_OVERTYPE);
    // The room is read from the paragraph's own block. Appending capacity - 1 - length characters
    // leaves one byte of the block over: with a capacity of 100 and a length of 60, 39 more bring
    // the length to 99.
    const tx::Paragraph& p = *e.model.cb.pars[0].block;
    ASSERT_TRUE(
        tx::zebvi_tm_append(e.model.cb, 0, std::string(p.capacity - 1 - p.length, 'a').c_str()));
    // Checks the setup, not the key. Were the paragraph not past kMaxGrownLength, the block might
    // still be able to grow and the character could go in.
    ASSERT_GT(p.length, tx::kMaxGrownLength);
    // Taken before the key so that the comparison below would notice even one missing "a"; in a
    // run of equal letters a lost one shows only in the length.
    const std::vector<std::string> full = e.model.text();
    e.select({0, 3}, {0, 3});
    // Starts after the append, so the list of errors holds those of the key and nothing from
    // filling the paragraph.
    ErrorCapture errors;
    e.key(0xE9);
    // Exactly one message is expected: unlike the character without a multibyte form, a lack of
    // room is reported.
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{tx::kWrongState});
    EXPECT_EQ(e.model.text(), full);
    EXPECT_EQ(e.anchor(), (Place{0, 3}));
    // The parent must not hear of a change that did not take place.
    EXPECT_EQ(e.host.changes, 0);
    EXPECT_EQ(e.model.screen.rows, e.model.screen.fresh(e.model.cb));
}

// Both keys delete next to an empty selection, and they have to work while the selection is
// hidden.
TEST(Keys, BackspaceAndDeleteWorkInAnEditThatLostTheFocus)
{
    KeyedEdit e(kText);
    // The flag is set by hand, without any change of focus, so the test depends on the state bit
    // alone.
    e.model.cb.state |= tx::TXSTATE_HIDDEN_SEL;
    e.select({0, 2}, {0, 2});
    ErrorCapture errors;
    // Backspace at 2 takes "b" and leaves "a cd" with the caret at 1; delete then takes the blank
    // after it, which gives "acd". Two keys, two changes.
    EXPECT_EQ(e.key(8), TRUE);
    EXPECT_EQ(e.key(tx::VKEY_DELETE, false, true), TRUE);
    EXPECT_TRUE(errors.seen().empty());
    EXPECT_EQ(e.model.text(), (std::vector<std::string>{"acd", "ef"}));
    EXPECT_EQ(e.host.changes, 2);
    // Deleting must not bring the selection back into view: the flag has to outlast both keys.
    EXPECT_NE(e.model.cb.state & tx::TXSTATE_HIDDEN_SEL, 0);
}

// Covers the edges of typing: a full edit, one without paragraphs, and a caret whose paragraph is
// gone.
TEST(Keys, TypingAtTheCharacterLimitOrIntoAnEmptyEdit)
{
    KeyedEdit limited(kText);
    // The text already has seven characters, five of them in the paragraph typed into, so not one
    // more fits under a limit of 5.
    limited.model.cb.char_limit = 5;
    limited.select({0, 1}, {0, 1});
    ErrorCapture errors;
    // Reaching the limit is silent: the key returns TRUE, but there is no error, no change and no
    // notice to the parent.
    EXPECT_EQ(limited.key('x'), TRUE);
    EXPECT_EQ(limited.model.text(), kText);
    EXPECT_EQ(limited.host.changes, 0);
    EXPECT_TRUE(errors.seen().empty());

    // An empty list adds no paragraph, so typing has to make the first one before the character
    // can go in. The parent still hears of one change, not two.
    KeyedEdit empty({});
    EXPECT_EQ(empty.key('x'), TRUE);
    EXPECT_EQ(empty.model.text(), std::vector<std::string>{"x"});
    EXPECT_EQ(empty.anchor(), (Place{0, 1}));
    EXPECT_EQ(empty.host.changes, 1);

    // After the last paragraph was removed the anchor names the place after it.
    KeyedEdit removed(kText);
    // The selection is put into the second paragraph while that still exists, since at() needs a
    // real place.
    removed.select({1, 1}, {1, 1});
    ASSERT_TRUE(tx::delete_par(removed.model.cb, 1));
    // With one paragraph left, index 1 is the place just after the last. Typing there makes a new
    // paragraph, so "y" does not end up in "ab cd".
    removed.model.cb.anchor.par = 1;
    removed.model.cb.caret = removed.model.cb.anchor;
    EXPECT_EQ(removed.key('y'), TRUE);
    EXPECT_EQ(removed.model.text(), (std::vector<std::string>{"ab cd", "y"}));
    // Two paragraphs exist by now, so index 5 lies beyond even the place after the last one. Here
    // the key is refused with FALSE and an error.
    removed.model.cb.anchor.par = 5;
    removed.model.cb.caret = removed.model.cb.anchor;
    EXPECT_EQ(removed.key('z'), FALSE);
    // The capture has been running since the first edit of this test, so a single id also proves
    // that none of the earlier keys raised an error.
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{tx::kSizeTooBig});
}

// The notice to the parent must be the last use of the control block, as the block may be gone
// when the call returns.
TEST(Keys, TheParentMayDestroyTheEditWhenToldOfAChange)
{
    // One key for each way of changing the text: an insertion, a deletion and a paragraph split.
    for (const int ch : {int{'x'}, 8, 13}) {
        RecordingHost host;
        // Held by pointer, unlike in KeyedEdit, so that the callback can destroy it in the middle
        // of a key.
        auto model = std::make_unique<Model>();
        model->add(kText);
        model->cb.host = &host;
        host.live = &model->cb;
        model->cb.anchor = at(model->cb, {0, 2});
        model->cb.caret = model->cb.anchor;
        // host.live is cleared before the model goes, so the host is not left pointing at a
        // destroyed control block.
        host.on_change = [&] {
            host.live = nullptr;
            model.reset();
        };
        // The control block passed here by reference is destroyed during the call, so the TRUE has
        // to be returned without reading the block again.
        EXPECT_EQ(tx::zebvi_tm_char(model->cb, ch, false, false), TRUE);
        // Shows that the callback really ran and that the key went on to return after the edit was
        // gone.
        EXPECT_EQ(model, nullptr);
        EXPECT_EQ(host.changes, 1);
    }
}

}  // namespace
}  // namespace zeb::test
