// The exported text edit functions in both modes, on a private X server: each case runs in a
// process of its own, so the mode attribute is read afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/window/alive.h"
#include "tests/support/errors.h"
#include "tests/xm/support/running_toolkit.h"
#include "tests/xm/support/shown_window.h"
#include "textedit/interface/child_windows.h"
#include "zeb/attr.h"
#include "zeb/dwin.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/slist.h"
#include "zeb/tx.h"
#include "zeb/win.h"

namespace zeb::test {
namespace {

// The id expected for a handle that names no edit, as AnIdThatNamesNoEditIsTheInternalError
// checks.
constexpr MSG_ID kInternalError = 0x01740001;
// The id expected when a paragraph number is past the last one, such as removing paragraph 3 of
// three.
constexpr MSG_ID kSizeTooBig = 0x01260002;
constexpr int kWidth = 240;
constexpr int kHeight = 160;

ToolkitOptions bare_server()
{
    ToolkitOptions options;
    options.server.window_manager = false;
    return options;
}

// What the parent of child-window edits hears, and what it does on hearing it.
struct ParentLog {
    std::vector<EVENT> controls;
    bool destroy_on_change = false;
};
// The window handler is a plain function and can't reach the fixture, so the log goes through this
// pointer. The fixture sets it to its own log and clears it at the end; while it is null, control
// events are dropped.
ParentLog* parent_log = nullptr;

// A direct-id application passes its window's events to the edits, E_DESTROY among them.
long parent_handler(WINDOW win, EVENT* event)
{
    if (event->type != E_CONTROL) {
        zebv_tx_process_event(win, event);
        return 0;
    }
    if (parent_log == nullptr)
        return 0;
    // The event is stored by value, so a test can still read it after the handler has returned and
    // the edit is gone.
    parent_log->controls.push_back(*event);
    // Kind 0 is what typing a character sends. Destroying the edit here happens inside its own
    // notification, while the call that raised the event is still running.
    if (parent_log->destroy_on_change && event->v.ctl.ctl.ctl_data.tx.tx_kind == 0)
        zebv_tx_destroy(reinterpret_cast<TXEDIT>(event->v.ctl.ctl.ctl_win));
    return 0;
}

EVENT typed(int ch)
{
    EVENT e{};
    e.type = E_CHAR;
    e.v.chr.ch = ch;
    return e;
}

// Joins the lines of a paragraph with nothing between them, so wrapping doesn't show, and puts a
// line feed between paragraphs. An edit without paragraphs gives an empty string.
std::string text_of(TXEDIT tx)
{
    std::string all;
    for (unsigned short par = 0; par < zebv_tx_get_num_pars(tx); ++par) {
        if (par > 0)
            all += '\n';
        // The third argument selects the step: 0 before the first line of a paragraph, 1 to fetch
        // a line, 2 after the last. The calls must stay paired around the loop, once for each
        // paragraph.
        zebv_tx_get_line(tx, par, 0, 0, nullptr);
        for (unsigned short line = 0; line < zebv_tx_get_num_par_lines(tx, par); ++line) {
            long length = 0;
            const char* text = zebv_tx_get_line(tx, par, 1, line, &length);
            // The length comes from the call, so the text is not assumed to end in a zero.
            all.append(text, static_cast<std::size_t>(length));
        }
        zebv_tx_get_line(tx, par, 2, 0, nullptr);
    }
    return all;
}

// Builds a document window with a plain window inside it, which becomes the parent of the edits.
// The two derived fixtures differ only in the mode they pass, so make() and the log serve both.
class TextInterface : public ::testing::Test {
protected:
    explicit TextInterface(bool direct_ids) : toolkit_(bare_server())
    {
        // The mode is set before any window or edit is made, so that whatever reads it first finds
        // the value this case wants.
        zebk_vobj_set_attr(nullptr, ATTR_TX_MODE, direct_ids ? 1 : 0);
        doc_ = shown_window("Edits", kWidth + 20, kHeight + 20);
        EXPECT_NE(doc_, nullptr);
        // A RECT is given as top, left, bottom, right, so the height comes before the width: this
        // one is {5, 5, 165, 245} in a document 260 wide and 180 high.
        const RECT place{5, 5, 5 + kHeight, 5 + kWidth};
        parent_ = zebk_win_create(W_PLAIN, &place, "", 0, doc_, 0, -1, parent_handler, nullptr);
        EXPECT_NE(parent_, nullptr);
        parent_log = &log_;
    }
    // The inner window goes before the one that holds it, and the log pointer is cleared last, so
    // events sent during the destruction still have a log. A test that destroys a window itself
    // must set its member to null.
    ~TextInterface() override
    {
        if (parent_ != nullptr)
            zebk_vobj_destroy(parent_);
        if (doc_ != nullptr)
            zebk_vobj_destroy(doc_);
        parent_log = nullptr;
    }

    // The default rectangle is 100 high and 190 wide. The control id is left at 0, which the tests
    // rely on when they look an edit up by id.
    TXEDIT make(long attributes = TXATTR_WRAP | TXATTR_BORDER, RECT rect = {10, 10, 110, 200})
    {
        return zebv_tx_create(parent_, &rect, attributes, nullptr, 0, 0);
    }

    // Declared first, so it is made before the windows and outlives the destructor body that
    // destroys them.
    RunningToolkit toolkit_;
    WINDOW doc_ = nullptr;
    WINDOW parent_ = nullptr;
    ParentLog log_;
};

// In this mode a handle is a small number, not a window, and events reach the edits through
// parent_handler.
class DirectIds : public TextInterface {
protected:
    DirectIds() : TextInterface(true) {}
};

// In this mode a handle is the edit's own window and can be cast to WINDOW and back.
class ChildWindows : public TextInterface {
protected:
    ChildWindows() : TextInterface(false) {}
};

TEST_F(DirectIds, HandlesAreIdsDrawnIntoTheApplicationsWindow)
{
    const TXEDIT first = make();
    const TXEDIT second = make(TXATTR_WRAP, RECT{120, 10, 150, 200});
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first), 1u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(second), 2u);
    EXPECT_EQ(zebv_tx_get_win(first), parent_);
    EXPECT_EQ(zebv_tx_get_next_tx(nullptr, nullptr), first);
    // A null window walks the edits of every window, while a given one limits the walk to its own.
    // The document counts as having none, although it holds the window the edits are in.
    EXPECT_EQ(zebv_tx_get_next_tx(first, parent_), second);
    EXPECT_EQ(zebv_tx_get_next_tx(second, nullptr), nullptr);
    EXPECT_EQ(zebv_tx_get_next_tx(nullptr, doc_), nullptr);

    EVENT outside{};
    outside.type = E_MOUSE_DOWN;
    // The coordinate 230 is beyond 200, the largest edge of either edit, so the point is outside
    // both whichever axis it lies on.
    outside.v.mouse.where = POINT{155, 230};
    EXPECT_FALSE(zebv_tx_process_event(parent_, &outside));
    EXPECT_TRUE(log_.controls.empty());

    EXPECT_TRUE(zebv_tx_destroy(first));
    EXPECT_FALSE(zebv_tx_is_valid(first));
    // The second edit still holds 2, so the new one gets the freed 1 rather than 3.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(make()), 1u);
}

TEST_F(DirectIds, ParagraphsAndSelectionThroughTheInterface)
{
    const TXEDIT tx = make();
    ASSERT_TRUE(zebv_tx_add_par(tx, 0xFFFF, "alpha beta"));
    ASSERT_TRUE(zebv_tx_add_par(tx, 0xFFFF, "gamma"));
    // Inserting at 0 moves the others down, giving zero, alpha beta, gamma. The append then
    // extends the last paragraph and set_par replaces the middle one.
    ASSERT_TRUE(zebv_tx_add_par(tx, 0, "zero"));
    ASSERT_TRUE(zebv_tx_append(tx, 0xFFFF, " delta"));
    ASSERT_TRUE(zebv_tx_set_par(tx, 1, "one"));
    EXPECT_EQ(text_of(tx), "zero\none\ngamma delta");
    EXPECT_EQ(zebv_tx_get_num_pars(tx), 3);
    EXPECT_EQ(zebv_tx_get_num_chars(tx, 2, 0), 11);

    // 0xFFFF on every field is the end of the text; the ends come back in text order.
    zebv_tx_set_sel(tx, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 2);
    // Nine is in none of the results expected below, so a value the call failed to write would
    // show.
    unsigned short p1 = 9;
    unsigned short l1 = 9;
    unsigned short c1 = 9;
    unsigned short p2 = 9;
    unsigned short l2 = 9;
    unsigned short c2 = 9;
    zebv_tx_get_sel(tx, &p1, &l1, &c1, &p2, &l2, &c2);
    EXPECT_EQ((std::vector<int>{p1, l1, c1, p2, l2, c2}), (std::vector<int>{0, 0, 2, 2, 0, 11}));
    zebv_tx_set_sel(tx, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF);
    zebv_tx_get_sel(tx, &p1, &l1, &c1, &p2, &l2, &c2);
    EXPECT_EQ((std::vector<int>{p1, l1, c1, p2, l2, c2}), (std::vector<int>{2, 0, 11, 2, 0, 11}));
    // A line beyond the paragraph's selects to its end.
    zebv_tx_set_sel(tx, 1, 7, 0, 1, 0, 1);
    zebv_tx_get_sel(tx, &p1, &l1, &c1, &p2, &l2, &c2);
    EXPECT_EQ((std::vector<int>{p1, l1, c1, p2, l2, c2}), (std::vector<int>{1, 0, 1, 1, 0, 3}));

    {
        // With three paragraphs the last valid number is 2. The capture has a block of its own, so
        // it covers just this call.
        ErrorCapture errors;
        EXPECT_FALSE(zebv_tx_rem_par(tx, 3));
        EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kSizeTooBig}));
    }
    EXPECT_TRUE(zebv_tx_rem_par(tx, 0));
    EXPECT_EQ(text_of(tx), "one\ngamma delta");
    EXPECT_TRUE(zebv_tx_clear(tx));
    // Clearing leaves no paragraph at all, not a single empty one, so code that reads paragraph 0
    // must check the count first.
    EXPECT_EQ(zebv_tx_get_num_pars(tx), 0);
    EXPECT_EQ(zebv_tx_get_num_lines(tx), 0);
    // Nothing to select in an empty edit.
    zebv_tx_set_sel(tx, 0, 0, 0, 0, 0, 1);
}

TEST_F(DirectIds, PropertiesAreStoredAsTheInterfaceSays)
{
    const TXEDIT tx = make();
    // A negative margin is stored as 0, while 120 is kept as given.
    zebv_tx_set_margin(tx, -5);
    EXPECT_EQ(zebv_tx_get_margin(tx), 0);
    zebv_tx_set_margin(tx, 120);
    EXPECT_EQ(zebv_tx_get_margin(tx), 120);
    zebv_tx_set_tabstop(tx, 0);
    EXPECT_EQ(zebv_tx_get_tabstop(tx), 0);
    zebv_tx_set_limit(tx, 12);
    EXPECT_EQ(zebv_tx_get_limit(tx), 12);
    int data = 0;
    zebv_tx_set_data(tx, &data);
    EXPECT_EQ(zebv_tx_get_data(tx), &data);
    EXPECT_EQ(zebv_tx_get_cid(tx), 0);

    // Each call gives a new font object that the caller owns, so both are destroyed here.
    const FONT a = zebv_tx_get_font(tx);
    const FONT b = zebv_tx_get_font(tx);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    zebv_font_destroy(a);
    zebv_font_destroy(b);

    RECT outer{};
    RECT view{};
    EXPECT_EQ(zebv_tx_get_rect(tx, &outer), &outer);
    EXPECT_EQ(zebv_tx_get_view(tx, &view), &view);
    EXPECT_EQ((std::vector<int>{outer.top, outer.left, outer.bottom, outer.right}),
              (std::vector<int>{10, 10, 110, 200}));
    // The border insets the view by 4 on each side: 10 + 4 = 14, 110 - 4 = 106 and 200 - 4 = 196.
    EXPECT_EQ((std::vector<int>{view.top, view.left, view.bottom, view.right}),
              (std::vector<int>{14, 14, 106, 196}));
    // Taking the border away moves the view out to the outer rectangle.
    zebv_tx_set_attr(tx, TXATTR_WRAP);
    zebv_tx_get_view(tx, &view);
    EXPECT_EQ((std::vector<int>{view.top, view.left, view.bottom, view.right}),
              (std::vector<int>{10, 10, 110, 200}));
    const RECT moved{20, 30, 60, 90};
    zebv_tx_move(tx, &moved);
    zebv_tx_get_rect(tx, &outer);
    EXPECT_EQ((std::vector<int>{outer.top, outer.left, outer.bottom, outer.right}),
              (std::vector<int>{20, 30, 60, 90}));

    // The caller gets an allocated array that ends with an entry whose component is 0, and must
    // release it with zebv_mem_free.
    COLOR_PAIR* native = zebv_tx_get_native_colors();
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native[0].component, TX_COLOR_TEXT);
    EXPECT_EQ(native[0].color, COLOR_BLACK);
    EXPECT_EQ(native[1].component, TX_COLOR_BACKGROUND);
    EXPECT_EQ(native[1].color, COLOR_WHITE);
    EXPECT_EQ(native[2].component, TX_COLOR_FRAME);
    EXPECT_EQ(native[3].component, 0);
    zebv_mem_free(native);
}

// The edit draws in its own colours, font and clip; the window gets its own back after every
// operation, whatever the edit drew.
TEST_F(DirectIds, EveryOperationLeavesTheWindowItsOwnContext)
{
    // This clip and the font size 17 are set before the edit exists. The clip differs from the
    // edit's rectangle, so one left behind by the edit would be noticed.
    const RECT own_clip{1, 2, 30, 40};
    zebk_dwin_set_clip(parent_, &own_clip);
    zebv_dwin_set_font_size(parent_, 17);
    const TXEDIT tx = make();
    // Reads the clip and the font size back from the window. The name passed in tells which
    // operation a failure followed.
    const auto unchanged = [&](const char* after) {
        RECT clip{};
        zebk_dwin_get_clip(parent_, &clip);
        EXPECT_EQ((std::vector<int>{clip.top, clip.left, clip.bottom, clip.right}),
                  (std::vector<int>{1, 2, 30, 40}))
            << after;
        EXPECT_EQ(zebv_dwin_get_font_size(parent_), 17) << after;
    };
    unchanged("create");
    zebv_tx_add_par(tx, 0xFFFF, "some text that is long enough to wrap in the edit's view");
    unchanged("add_par");
    zebv_tx_set_sel(tx, 0, 0, 2, 0, 1, 3);
    unchanged("set_sel");
    EVENT key = typed('x');
    zebv_tx_process_event(parent_, &key);
    unchanged("process_event");
    zebv_tx_scroll_vert(tx, -1);
    unchanged("scroll_vert");
    zebv_tx_set_colors(tx, COLOR_RED, COLOR_BLUE, COLOR_YELLOW);
    // The update is asked for before the check, so painting caused by the new colours is covered
    // too.
    zebk_dwin_update(parent_);
    unchanged("set_colors");
    zebv_tx_set_tabstop(tx, 3);
    unchanged("set_tabstop");
}

TEST_F(DirectIds, AnIdThatNamesNoEditIsTheInternalError)
{
    const TXEDIT tx = make();
    ASSERT_TRUE(zebv_tx_destroy(tx));
    ErrorCapture errors;
    EXPECT_FALSE(zebv_tx_add_par(tx, 0, "x"));
    EXPECT_EQ(zebv_tx_get_num_pars(tx), 0);
    // Each of the two calls reports once, and the count comes back as 0.
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kInternalError, kInternalError}));
    // Emptied so that the last expectation concerns only the calls that must stay silent.
    errors.clear();
    // The control id is asked for without a report, and validity never reports.
    EXPECT_EQ(zebv_tx_get_cid(tx), 0);
    EXPECT_FALSE(zebv_tx_is_valid(tx));
    EXPECT_FALSE(zebv_tx_is_valid(nullptr));
    EXPECT_TRUE(errors.ids().empty());
}

// The scroll callback may destroy the edit inside the operation that moved the view.
TXEDIT doomed = nullptr;
void destroy_on_scroll(TXEDIT tx, unsigned short, unsigned short, long)
{
    if (tx == doomed && doomed != nullptr) {
        // Cleared before the destruction, so a further scroll callback for this edit can't destroy
        // it twice. The null also shows the test that the callback ran.
        doomed = nullptr;
        zebv_tx_destroy(tx);
    }
}

TEST_F(DirectIds, AScrollCallbackThatDestroysTheEditEndsTheOperation)
{
    const TXEDIT tx = make();
    zebv_tx_set_scroll_callback(tx, destroy_on_scroll);
    doomed = tx;
    // The edit goes from no lines to at least one, which calls the callback inside this call. The
    // handle is already dead when it returns, so its result is not checked.
    zebv_tx_add_par(tx, 0xFFFF, "the line total changes");
    EXPECT_EQ(doomed, nullptr);
    EXPECT_FALSE(zebv_tx_is_valid(tx));
    // The slot is free again, and a new edit takes it.
    EXPECT_EQ(make(), tx);
}

TEST_F(ChildWindows, AnEditIsAChildWindowThatTellsItsParent)
{
    const TXEDIT tx = make();
    ASSERT_NE(tx, nullptr);
    const WINDOW child = reinterpret_cast<WINDOW>(tx);
    EXPECT_EQ(effective_type(*record(child)), WC_TEXTEDIT);
    EXPECT_TRUE(zebv_tx_is_valid(tx));
    EXPECT_FALSE(zebv_tx_is_valid(reinterpret_cast<TXEDIT>(parent_)));
    EXPECT_EQ(zebv_tx_get_win(tx), parent_);
    EXPECT_EQ(zebv_tx_get_next_tx(nullptr, parent_), tx);
    EXPECT_EQ(zebv_tx_get_next_tx(nullptr, doc_), nullptr);
    EXPECT_FALSE(zebv_tx_is_scroll_update());

    EVENT key = typed('a');
    // Here the call takes nothing: the key counts only when dispatched to the child. If both
    // routes typed it, the text below would be "aab".
    EXPECT_FALSE(zebv_tx_process_event(child, &key));
    zebk_win_dispatch_event(child, &key);
    key = typed('b');
    zebk_win_dispatch_event(child, &key);
    EXPECT_EQ(text_of(tx), "ab");
    ASSERT_EQ(log_.controls.size(), 2u);
    const EVENT& e = log_.controls[0];
    EXPECT_EQ(e.v.ctl.ctl.ctl_type, WC_TEXTEDIT);
    EXPECT_EQ(e.v.ctl.ctl.ctl_win, child);
    EXPECT_EQ(e.v.ctl.ctl.ctl_data.tx.tx_kind, 0);
    EXPECT_EQ(e.v.ctl.ctl.ctl_data.tx.tx_flag, 0);

    EVENT focus{};
    focus.type = E_FOCUS;
    focus.v.focus.active = TRUE;
    zebk_win_dispatch_event(child, &focus);
    ASSERT_EQ(log_.controls.size(), 3u);
    // Kind 1 reports the focus, and the flag is 1 because the event said active.
    EXPECT_EQ(log_.controls[2].v.ctl.ctl.ctl_data.tx.tx_kind, 1);
    EXPECT_EQ(log_.controls[2].v.ctl.ctl.ctl_data.tx.tx_flag, 1);
}

TEST_F(ChildWindows, TheParentMayDestroyTheEditWhileHearingOfAChange)
{
    const TXEDIT tx = make();
    const WINDOW child = reinterpret_cast<WINDOW>(tx);
    // The handler destroys the edit on its first change, so the dispatch below returns to a window
    // that no longer exists. Lookup by id and the walk must then find nothing.
    log_.destroy_on_change = true;
    EVENT key = typed('a');
    zebk_win_dispatch_event(child, &key);
    EXPECT_EQ(log_.controls.size(), 1u);
    EXPECT_FALSE(is_live_window(child));
    EXPECT_EQ(zebv_tx_get_tx(parent_, 0), nullptr);
    EXPECT_EQ(zebv_tx_get_next_tx(nullptr, nullptr), nullptr);
}

TEST_F(ChildWindows, EditsShareTheParentsObjectAndGoWithTheParent)
{
    win_def def{};
    def.type = WC_TEXTEDIT;
    def.rect = RECT{10, 10, 60, 200};
    char title[] = "from the definition";
    def.title = title;
    def.u.tx.attributes = TXATTR_WRAP;
    // The id 7 sets this edit apart from the second one, which make() gives id 0.
    def.u.tx.id = 7;
    const TXEDIT first = zebv_tx_create_def(&def, parent_, nullptr);
    const TXEDIT second = make(TXATTR_WRAP, RECT{70, 10, 120, 200});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(text_of(first), "from the definition");
    EXPECT_EQ(zebv_tx_get_cid(first), 7);
    EXPECT_EQ(zebv_tx_get_tx(parent_, 7), first);
    EXPECT_EQ(zebv_tx_get_tx(parent_, 0), second);
    EXPECT_EQ(zebv_tx_get_next_tx(first, parent_), second);

    // Two edits, yet a single object hangs on their parent. The list belongs to the caller and is
    // destroyed after counting.
    SLIST objects = zebv_win_list_qels(parent_);
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(zebv_slist_count(objects), 1);
    zebv_slist_destroy(objects);
    EXPECT_NE(zebv_win_get_qel(doc_, tx_parent_class, 0), nullptr);

    // Neither edit is destroyed by hand. Their handles must turn invalid and their internal ids 1
    // and 2 must be released along with the parent.
    zebk_vobj_destroy(parent_);
    EXPECT_FALSE(zebv_tx_is_valid(first));
    EXPECT_FALSE(zebv_tx_is_valid(second));
    EXPECT_EQ(zebv_tx_get_next_tx(nullptr, nullptr), nullptr);
    EXPECT_EQ(tx::child_of_id(1), nullptr);
    EXPECT_EQ(tx::child_of_id(2), nullptr);
    // Keeps the fixture's destructor from destroying the same window again.
    parent_ = nullptr;
}

TEST_F(ChildWindows, HiddenAndDisabledShowInTheAttributes)
{
    const TXEDIT tx = make(TXATTR_WRAP | TXATTR_INVISIBLE | TXATTR_DISABLED);
    // The two state bits together are 0xC000. Setting attributes without them shows and enables
    // the edit again.
    EXPECT_EQ(zebv_tx_get_attr(tx), TXATTR_WRAP | 0xC000);
    zebv_tx_set_attr(tx, TXATTR_WRAP);
    EXPECT_EQ(zebv_tx_get_attr(tx), TXATTR_WRAP);
    // Hiding goes through the general window call here, so the attribute must follow the window's
    // real state and not just what set_attr was last given.
    zebk_vobj_set_visible(reinterpret_cast<WINDOW>(tx), FALSE);
    EXPECT_EQ(zebv_tx_get_attr(tx), TXATTR_WRAP | TXATTR_INVISIBLE);
}

TEST_F(ChildWindows, ColoursGoIntoTheChildsColourSetAndStay)
{
    const TXEDIT tx = make();
    zebv_tx_add_par(tx, 0xFFFF, "coloured");
    const WINDOW child = reinterpret_cast<WINDOW>(tx);
    zebv_tx_set_colors(tx, COLOR_RED, COLOR_BLUE, COLOR_YELLOW);
    // A reset with no colours given must leave the three set above in place.
    zebv_tx_reset_colors(child, nullptr, FALSE);
    zebk_dwin_update(child);
    // The area read is the default rectangle, 190 wide and 100 high. The point (100, 80) lies well
    // below the single line of text, and (0, 50) is on the left edge.
    const Pixels seen = read_pixels(client_of(child), 190, 100);
    // Inside the view, away from the text: the background colour.
    EXPECT_EQ(seen.at(100, 80), pixel_of(child, COLOR_YELLOW));
    // On the frame.
    EXPECT_EQ(seen.at(0, 50), pixel_of(child, COLOR_BLUE));
}

TEST_F(ChildWindows, MovingKeepsTheViewInsideTheFrame)
{
    const TXEDIT tx = make();
    const RECT moved{20, 20, 100, 150};
    zebv_tx_move(tx, &moved);
    RECT outer{};
    RECT view{};
    zebv_tx_get_rect(tx, &outer);
    // Nothing sets the view directly; it has to be worked out again from the new rectangle, still
    // 4 inside it.
    zebv_tx_get_view(tx, &view);
    EXPECT_EQ((std::vector<int>{outer.top, outer.left, outer.bottom, outer.right}),
              (std::vector<int>{20, 20, 100, 150}));
    // The view in the parent's coordinates: inset by 4 from the child's client area.
    EXPECT_EQ((std::vector<int>{view.top, view.left, view.bottom, view.right}),
              (std::vector<int>{24, 24, 96, 146}));
}

}  // namespace
}  // namespace zeb::test
