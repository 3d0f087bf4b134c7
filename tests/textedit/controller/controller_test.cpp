// The text edit controller on a private X server: ids, clicks, drags out of the view, focus,
// keys and Edit commands, and an application that destroys the edit in the middle of its work.
#include "textedit/controller/controller.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <string>
#include <vector>

#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "tests/xm/support/running_toolkit.h"
#include "tests/xm/support/shown_window.h"
#include "textedit/model/keys.h"
#include "textedit/model/layout.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "textedit/model/scrolling.h"
#include "textedit/view/draw_context.h"
#include "textedit/view/painting.h"
#include "xm/input/mouse.h"
#include "zeb/attr.h"
#include "zeb/dwin.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace zeb::test {
namespace {

using tx::TextPos;

constexpr int kWidth = 200;
constexpr int kHeight = 120;

// Serves both as the window's event handler and as the target of send(), so real and made-up
// events reach the controller by the same path. The result is kept while the window's drawing
// context is put back.
long forward(WINDOW win, EVENT* event)
{
    const BOOLEAN used = tx::zebvi_tc_process_event(win, event);
    tx::zebvi_tv_restore_win_ctx();
    return used;
}

ToolkitOptions bare_server()
{
    ToolkitOptions options;
    options.server.window_manager = false;
    return options;
}

// One plain window inside a document window, in which each test creates its edits. The toolkit is
// a member, so it outlives the destructor's body: edits and font are released while it still runs.
class TextController : public ::testing::Test {
protected:
    TextController() : toolkit_(bare_server())
    {
        zebk_vobj_set_attr(nullptr, ATTR_TX_MODE, 1);
        doc_ = shown_window("Edits", kWidth + 20, kHeight + 20);
        EXPECT_NE(doc_, nullptr);
        // The order is top, left, bottom, right, so the height comes before the width.
        const RECT place{5, 5, 5 + kHeight, 5 + kWidth};
        win = zebk_win_create(W_PLAIN, &place, "", 0, doc_, 0, -1L, forward, nullptr);
        EXPECT_NE(win, nullptr);
        // Mapping is asynchronous, and the pixels of a window can be read back only once it is
        // viewable. The id is checked first because the client window may not exist yet.
        EXPECT_TRUE(pump_until([&] {
            XWindowAttributes a{};
            const Window w = client_of(win);
            return w != 0 && XGetWindowAttributes(zeb_display, w, &a) != 0 &&
                   a.map_state == IsViewable;
        }));
        font_ = zebv_font_create();
        zebv_font_set_family(font_, "courier");
        zebv_font_set_size(font_, 10);
    }
    ~TextController() override
    {
        // Ids count from 1, and slots stay counted after their edit is gone, so the validity check
        // skips those that a test has already destroyed.
        for (unsigned long id = 1; id <= tx::slot_count(); ++id) {
            if (tx::zebvi_tc_is_valid(id) != FALSE)
                tx::zebvi_tc_destroy(id);
        }
        zebv_font_destroy(font_);
    }

    unsigned long create(RECT rect, std::uint16_t attributes = TXATTR_WRAP | TXATTR_BORDER)
    {
        const unsigned long id = tx::zebvi_tc_create(win, &rect, attributes, font_, 0, 0, 0, 0);
        tx::zebvi_tv_restore_win_ctx();
        return id;
    }
    unsigned long create_filled(const std::vector<std::string>& pars,
                                std::uint16_t attributes = TXATTR_WRAP | TXATTR_BORDER |
                                                           TXATTR_AUTO_VSCROLL)
    {
        // The block stays locked only while the paragraphs go in. Later reads through edit() take
        // no lock, so a reference from there is good only while the edit lives.
        const unsigned long id = create(RECT{0, 0, kHeight, kWidth}, attributes);
        tx::txcb* cb = tx::zebvi_tc_lock_txcb(id);
        for (const std::string& p : pars)
            EXPECT_TRUE(tx::add_par(*cb, 0xFFFF, p));
        tx::zebvi_tc_unlock_txcb(id);
        tx::zebvi_tv_restore_win_ctx();
        return id;
    }
    // The block of a live edit; read between operations only.
    static tx::txcb& edit(unsigned long id) { return *tx::slot(id)->block; }

    BOOLEAN send(EVENT event) { return static_cast<BOOLEAN>(forward(win, &event)); }
    // Takes the horizontal coordinate first, while POINT stores the vertical one first. A move
    // carries no button even during a drag, so the controller has to remember the press itself.
    BOOLEAN mouse(int type, long h, long v, bool shift = false)
    {
        EVENT e{};
        e.type = type;
        e.v.mouse.where = POINT{static_cast<short>(v), static_cast<short>(h)};
        e.v.mouse.shift = shift ? TRUE : FALSE;
        e.v.mouse.button = type == E_MOUSE_MOVE ? MOUSE_BUTTON_NONE : MOUSE_BUTTON_LEFT;
        return send(e);
    }
    BOOLEAN key(int ch, bool is_virtual = false)
    {
        EVENT e{};
        e.type = E_CHAR;
        e.v.chr.ch = ch;
        e.v.chr.virtual_key = is_virtual ? TRUE : FALSE;
        return send(e);
    }
    // The window x and y of a character of a row of an edit.
    POINT point_of(unsigned long id, long row, long character)
    {
        // The row counts from the top of the view, not of the text. Courier has one width for all
        // characters, so the width of "x" serves for each. With a line height of 12 and a width of
        // 6, row 0 and character 6 give left + 37 and top + 2, just right of the character's edge,
        // where a click puts the caret before it.
        const tx::txcb& cb = edit(id);
        const long w = tx::zebvi_tm_get_line_width(cb, "x", 1, 0);
        return POINT{static_cast<short>(cb.view.top + row * cb.line_height + 2),
                     static_cast<short>(cb.view.left + character * w + 1)};
    }
    // Empty when the window equals a full repaint of the edit.
    std::string against_full_repaint(unsigned long id)
    {
        // Pending updates are drawn first, so the first picture shows what incremental drawing
        // left behind. Redrawing the edit and comparing then exposes stale text, highlighting or
        // carets that a plain look at the state would miss.
        zebk_dwin_update(win);
        tx::zebvi_tv_restore_win_ctx();
        const Pixels seen = shown();
        tx::zebvi_tv_update(edit(id), false);
        tx::zebvi_tv_restore_win_ctx();
        return differences(seen, shown());
    }
    Pixels shown()
    {
        XWindowAttributes a{};
        XGetWindowAttributes(zeb_display, client_of(win), &a);
        return read_pixels(client_of(win), a.width, a.height);
    }

    WINDOW win = nullptr;

private:
    RunningToolkit toolkit_;
    WINDOW doc_ = nullptr;
    FONT font_ = nullptr;
};

// The two parts of a text position that the tests compare; the others are left out.
struct Place {
    std::uint16_t par;
    std::uint64_t character;
};

void expect_at(const TextPos& pos, Place place)
{
    EXPECT_EQ(pos.par, place.par);
    EXPECT_EQ(pos.character, place.character);
}

TEST_F(TextController, IdsAreSlotsThatComeBackAndAClickGoesToTheLowest)
{
    // The window has no menu bar, so keeping its Edit menu up to date reports nothing.
    const ErrorCapture errors;
    // The two edits overlap: the first spans 0 to 120 across and 0 to 60 down, the second 60 to
    // 190 and 30 to 100. The click at 80, 40 lies in both and goes to id 1, although id 2 was
    // active.
    EXPECT_EQ(create(RECT{0, 0, 60, 120}), 1UL);
    EXPECT_EQ(create(RECT{30, 60, 100, 190}), 2UL);
    EXPECT_EQ(tx::zebvi_tc_get_active(win), 2UL);
    EXPECT_TRUE(mouse(E_MOUSE_DOWN, 80, 40));
    EXPECT_EQ(tx::zebvi_tc_get_active(win), 1UL);
    EXPECT_TRUE(mouse(E_MOUSE_UP, 80, 40));
    // The first release ended the drag, so a second one has nothing to end and is not used.
    EXPECT_FALSE(mouse(E_MOUSE_UP, 80, 40));
    EXPECT_TRUE(tx::zebvi_tc_destroy(1));
    // The freed slot is taken again before a new one is added, which is why the slot count stays
    // at 2.
    EXPECT_EQ(create(RECT{0, 0, 60, 120}), 1UL);
    EXPECT_EQ(tx::slot_count(), 2UL);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{});
}

TEST_F(TextController, ClicksSelectAndShiftClicksExtend)
{
    const unsigned long id = create_filled({"hello world again", "second"});
    // The steps build on each other, each starting from the selection the last one left. After the
    // second it runs from 6 to 12; the shift click at 2 lies before it, so the anchor moves to the
    // far end and the selection becomes 2 to 12.
    const struct {
        const char* name;
        long character;
        bool shift;
        Place anchor;
        Place caret;
    } steps[] = {
        {"a click puts the caret", 6, false, {0, 6}, {0, 6}},
        {"shift extends from it", 12, true, {0, 6}, {0, 12}},
        {"shift left of it keeps the later end", 2, true, {0, 12}, {0, 2}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        const POINT p = point_of(id, 0, s.character);
        EXPECT_TRUE(mouse(E_MOUSE_DOWN, p.h, p.v, s.shift));
        // The window holds the pointer trap from press to release, so that a drag can go on
        // outside it.
        EXPECT_EQ(zebxi_get_trapped_window(), win);
        EXPECT_TRUE(mouse(E_MOUSE_UP, p.h, p.v));
        EXPECT_EQ(zebxi_get_trapped_window(), nullptr);
        expect_at(edit(id).anchor, s.anchor);
        expect_at(edit(id).caret, s.caret);
    }
    EXPECT_EQ(against_full_repaint(id), "");
}

TEST_F(TextController, AReadOnlyEditThatCopiesNothingTakesTheClickWithoutSelecting)
{
    const unsigned long other = create(RECT{0, 0, 60, 90});
    const unsigned long id = create(RECT{0, 100, 60, 200}, TXATTR_READ_ONLY | TXATTR_NO_COPY);
    // The other edit is made active first, so that the click visibly changes the active one. No
    // trap follows, and so the later move is not taken for a drag.
    tx::zebvi_tc_set_active(other);
    EXPECT_TRUE(mouse(E_MOUSE_DOWN, 150, 20));
    EXPECT_EQ(tx::zebvi_tc_get_active(win), id);
    EXPECT_EQ(zebxi_get_trapped_window(), nullptr);
    EXPECT_FALSE(mouse(E_MOUSE_MOVE, 150, 30));
}

TEST_F(TextController, ADragBelowTheViewScrollsAndSelects)
{
    std::vector<std::string> pars;
    pars.reserve(40);
    for (int i = 0; i < 40; ++i)
        pars.push_back("line " + std::to_string(i));
    const unsigned long id = create_filled(pars);
    const POINT start = point_of(id, 0, 2);
    EXPECT_TRUE(mouse(E_MOUSE_DOWN, start.h, start.v));
    // Each move lies 30 below the window's edit area. Repeating it lets the view scroll step by
    // step, with the caret following the text that comes into view.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(mouse(E_MOUSE_MOVE, start.h, kHeight + 30));
    const tx::txcb& cb = edit(id);
    EXPECT_GT(cb.first_par, 0);
    expect_at(cb.anchor, {0, 2});
    // The caret has gone further than one view of lines from the top, so the selection covers text
    // that was hidden when the drag began.
    EXPECT_GT(cb.caret.par, tx::zebvi_tm_view_lines(cb));
    EXPECT_EQ(against_full_repaint(id), "");
    EXPECT_TRUE(mouse(E_MOUSE_UP, start.h, kHeight + 30));
    EXPECT_EQ(zebxi_get_trapped_window(), nullptr);
}

TEST_F(TextController, ADragEndsWithAPressOutsideOrWithItsEdit)
{
    // Both cases start with a double click, which begins a drag by words. The drag must give up
    // the trap either way, and the move afterwards must go unused although 20, 30 lies inside the
    // edit's area.
    const struct {
        const char* name;
        bool destroy;
    } cases[] = {{"a second press outside every edit", false}, {"the edit destroyed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned long id = create(RECT{0, 0, 60, 100});
        EXPECT_TRUE(mouse(E_MOUSE_DBL, 20, 20));
        EXPECT_EQ(zebxi_get_trapped_window(), win);
        if (c.destroy) {
            EXPECT_TRUE(tx::zebvi_tc_destroy(id));
        } else {
            // The edit ends at 100 across and 60 down, so 150, 100 misses it; the press is
            // reported as unused but still ends the drag.
            EXPECT_FALSE(mouse(E_MOUSE_DOWN, 150, 100));
            EXPECT_EQ(edit(id).state & tx::TXSTATE_WORD_DRAG, 0);
        }
        EXPECT_EQ(zebxi_get_trapped_window(), nullptr);
        EXPECT_FALSE(mouse(E_MOUSE_MOVE, 20, 30));
        if (!c.destroy) {
            EXPECT_TRUE(tx::zebvi_tc_destroy(id));
        }
    }
}

TEST_F(TextController, LosingTheFocusHidesTheSelectionAndGainingItBringsItBack)
{
    const unsigned long id = create_filled({"some words here"});
    tx::txcb& cb = edit(id);
    const POINT a = point_of(id, 0, 2);
    const POINT b = point_of(id, 0, 9);
    mouse(E_MOUSE_DOWN, a.h, a.v);
    mouse(E_MOUSE_MOVE, b.h, b.v);
    mouse(E_MOUSE_UP, b.h, b.v);
    EVENT focus{};
    focus.type = E_FOCUS;
    focus.v.focus.active = FALSE;
    // The controller acts on focus events yet reports them as unused.
    EXPECT_FALSE(send(focus));
    EXPECT_NE(cb.state & tx::TXSTATE_HIDDEN_SEL, 0);
    // Hiding collapses only the highlighted range. Anchor and caret keep 2 and 9, from which the
    // range is rebuilt when the focus returns.
    EXPECT_EQ(tx::zebvi_tm_compare_pos(cb.hilite_start, cb.hilite_end), 0);
    EXPECT_EQ(against_full_repaint(id), "");
    focus.v.focus.active = TRUE;
    EXPECT_FALSE(send(focus));
    EXPECT_EQ(cb.state & tx::TXSTATE_HIDDEN_SEL, 0);
    expect_at(cb.hilite_start, {0, 2});
    expect_at(cb.hilite_end, {0, 9});
    expect_at(cb.anchor, {0, 2});
    expect_at(cb.caret, {0, 9});
}

struct ScrollSeen {
    unsigned long destroy = 0;  // the id the callback destroys, 0: none
    std::vector<std::vector<long>> calls;
};
// A global, because the callback receives no pointer to data of the caller's. It is reset in each
// round.
ScrollSeen scroll_seen;

void scroll_callback(TXEDIT edit, unsigned short first, unsigned short total, long origin)
{
    const auto id = reinterpret_cast<unsigned long>(edit);
    // Logged before the edit may be destroyed, so the call is on record in both cases. The handle
    // is the id itself, cast to a pointer type.
    scroll_seen.calls.push_back({static_cast<long>(id), first, total, origin});
    if (scroll_seen.destroy == id)
        tx::zebvi_tc_destroy(id);
}

// Enter splits the paragraph deep inside a wrap, which tells the callback of the new line
// total; the callback may destroy the edit there.
TEST_F(TextController, TheScrollCallbackHearsOfTypingAndMayDestroyTheEdit)
{
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroying" : "listening");
        const unsigned long id = create_filled({"ab"});
        // Set after filling, so the calls contain only what the key causes.
        scroll_seen = ScrollSeen{destroy ? id : 0, {}};
        edit(id).scroll_callback = scroll_callback;
        EXPECT_TRUE(key('\r'));
        // Exactly one call is expected, with a total of 2: "ab" was one line, and Enter at its
        // start adds another. The key counts as used even when the edit has gone by the time it
        // returns.
        EXPECT_EQ(scroll_seen.calls,
                  (std::vector<std::vector<long>>{{static_cast<long>(id), 0xFFFF, 2, -1}}));
        EXPECT_EQ(tx::zebvi_tc_is_valid(id) != FALSE, !destroy);
        if (!destroy) {
            EXPECT_EQ(edit(id).par_count, 2);
            EXPECT_TRUE(tx::zebvi_tc_destroy(id));
        }
    }
}

TEST_F(TextController, KeysGoToTheActiveEditAndAnUnknownKeyKeepsTheSelection)
{
    // Both edits cover the same rectangle, so only the active id decides which of them gets the
    // key. Creating the second made it active.
    const unsigned long first = create_filled({"abc"});
    const unsigned long second = create_filled({"xyz"});
    EXPECT_EQ(tx::zebvi_tc_get_active(win), second);
    tx::zebvi_tc_set_active(first);
    EXPECT_TRUE(key('Q'));
    EXPECT_EQ(std::string(edit(first).pars[0].block->text), "Qabc");
    EXPECT_EQ(std::string(edit(second).pars[0].block->text), "xyz");
    tx::txcb& cb = edit(first);
    // A selection from 1 to 3 is set directly in the block. A key that replaced it would change
    // "Qabc", and one that dropped it would make the comparison 0 instead of -1.
    cb.anchor = TextPos{0, 0, 1, 0};
    cb.caret = TextPos{0, 0, 3, 0};
    EXPECT_TRUE(key(0x3F4, true));  // F5, which the edit does not know
    EXPECT_EQ(std::string(cb.pars[0].block->text), "Qabc");
    EXPECT_EQ(tx::zebvi_tm_compare_pos(cb.anchor, cb.caret), -1);
}

TEST_F(TextController, ClearWithoutASelectionDeletesTheNextCharacterWhenAlwaysEnabled)
{
    const unsigned long id =
        create_filled({"abc"}, TXATTR_WRAP | TXATTR_BORDER | TXATTR_CLEAR_ALWAYS);
    // The focus change goes through the X server, so the command waits until the toolkit sees it.
    zebk_scr_set_focus_vobj(win);
    ASSERT_TRUE(pump_until([&] { return zebk_scr_get_focus_vobj() == win; }));
    EVENT command{};
    command.type = E_COMMAND;
    command.v.cmd.tag = 32045;
    EXPECT_TRUE(send(command));
    // With nothing selected and the caret at the start, the "a" after the caret goes.
    EXPECT_EQ(std::string(edit(id).pars[0].block->text), "bc");
    command.v.cmd.tag = 32046;
    EXPECT_FALSE(send(command));
}

// An application may end with edits whose windows never told them to go; the toolkit's
// teardown frees them with everything they hold.
TEST(TextControllerTeardown, FreesTheEditsAliveAtExit)
{
#if defined(__SANITIZE_ADDRESS__)
    // The allocator's own count judges the edits; the rest of the teardown is not looked at.
    __lsan_disable();
#endif
    // Installed before the toolkit starts, so that the blocks it allocates are known to
    // holds_block.
    install_failing_allocator();
    RunningToolkit toolkit(bare_server());
    zebk_vobj_set_attr(nullptr, ATTR_TX_MODE, 1);
    const WINDOW doc = shown_window("Edits", kWidth, kHeight);
    ASSERT_NE(doc, nullptr);
    const RECT rect{0, 0, kHeight, kWidth};
    std::vector<const void*> held;
    for (int i = 0; i < 2; ++i) {
        const unsigned long id = tx::zebvi_tc_create(doc, &rect, TXATTR_WRAP, nullptr, 0, 0, 0, 0);
        tx::txcb* cb = tx::zebvi_tc_lock_txcb(id);
        ASSERT_NE(cb, nullptr);
        EXPECT_TRUE(tx::add_par(*cb, 0xFFFF, "alive at exit"));
        // One block of each sort an edit owns: its control block, font, paragraph array and first
        // paragraph. After the teardown these pointers are only looked up, never followed.
        held.insert(held.end(), {cb, cb->font, cb->pars, cb->pars[0].block});
        tx::zebvi_tc_unlock_txcb(id);
        tx::zebvi_tv_restore_win_ctx();
    }
    // Without this check a block the allocator never knew would pass the test below for the wrong
    // reason.
    for (const void* block : held)
        ASSERT_TRUE(holds_block(block));
    zebv_static_destroy();
    for (const void* block : held)
        EXPECT_FALSE(holds_block(block));
}

}  // namespace
}  // namespace zeb::test
