// The view of a text edit on a private X server: after every change the window shows, pixel
// for pixel, what a full repaint draws.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/xm/support/running_toolkit.h"
#include "tests/xm/support/shown_window.h"
#include "textedit/model/editing.h"
#include "textedit/model/layout.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "textedit/view/caret.h"
#include "textedit/view/draw_context.h"
#include "textedit/view/edit_view.h"
#include "textedit/view/geometry.h"
#include "textedit/view/painting.h"
#include "xm/app/startup.h"
#include "zeb/dwin.h"
#include "zeb/font.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace zeb::test {
namespace {

using tx::TextPos;

// Size of the child window. The edit's rectangles are set in from these, so drawing that strays
// outside them still lands in pixels that get compared.
constexpr int kWidth = 180;
constexpr int kHeight = 120;
// Three different colours, so that text, background and frame drawn in each other's place show up
// as differing pixels.
constexpr COLOR kText = 0x102030;
constexpr COLOR kBackground = 0xF0E8D0;
constexpr COLOR kFrame = 0x0000C0;

// The edit that paint_handler draws. The handler is given just a window and an event, so the scene
// is found through this pointer. There is one slot, so two scenes must not be alive at once.
tx::txcb* painted = nullptr;

// Ignores updates while no edit is registered, which covers those that arrive while a scene is
// still being built or is already being torn down.
long paint_handler(WINDOW, EVENT* event)
{
    if (event->type == E_UPDATE && painted != nullptr)
        tx::paint_exposed(*painted);
    return 0;
}

ToolkitOptions bare_server()
{
    ToolkitOptions options;
    // Without a window manager, no frames or placement from one take part in what the tests see.
    options.server.window_manager = false;
    return options;
}

// An edit in a child window whose repaints the view makes.
class EditScene {
public:
    // Builds the control block by hand instead of creating an edit through the interface, so each
    // field the view reads is set here or stays zero.
    explicit EditScene(std::uint16_t attributes = TXATTR_WRAP | TXATTR_BORDER)
    {
        doc_ = shown_window("Edit", kWidth + 20, kHeight + 20);
        EXPECT_NE(doc_, nullptr);
        // RECT takes top, left, bottom, right, which is why the height comes before the width.
        const RECT place{5, 5, 5 + kHeight, 5 + kWidth};
        child_ = zebk_win_create(W_PLAIN, &place, "", 0, doc_, 0, EVENT_MASK_BIT(E_UPDATE),
                                 paint_handler, nullptr);
        EXPECT_NE(child_, nullptr);
        // X discards drawing into a window that is not viewable, and its pixels cannot be read
        // back, so nothing may be drawn until the server reports the child as mapped.
        EXPECT_TRUE(pump_until([&] {
            XWindowAttributes a{};
            const Window w = client_of(child_);
            return w != 0 && XGetWindowAttributes(zeb_display, w, &a) != 0 &&
                   a.map_state == IsViewable;
        }));
        font_ = zebv_font_create();
        zebv_font_set_family(font_, "courier");
        zebv_font_set_size(font_, 10);
        // The font is tied to the child before its metrics are read, so that they are the metrics
        // for that window.
        zebv_font_set_win(font_, child_);
        int leading = 0;
        int ascent = 0;
        int descent = 0;
        zebk_font_get_metrics(font_, &leading, &ascent, &descent);

        cb.magic = tx::kControlMagic;
        cb.id = 1;
        cb.attributes = attributes;
        cb.window = child_;
        // The outer rectangle is set in 2 pixels from the child and the view 4 more, which leaves
        // a view of 168 by 108 pixels with room around it for the frame.
        cb.outer = RECT{2, 2, kHeight - 2, kWidth - 2};
        cb.view = RECT{6, 6, kHeight - 6, kWidth - 6};
        cb.font = font_;
        cb.ascent = static_cast<std::int16_t>(ascent);
        cb.descent = static_cast<std::int16_t>(descent);
        // Two pixels are added to the font's own height: an ascent of 9 and a descent of 3 would
        // give lines of 14.
        cb.line_height = static_cast<std::uint16_t>(ascent + descent + 2);
        cb.text_color = kText;
        cb.background_color = kBackground;
        cb.frame_color = kFrame;
        cb.tab_stop = 4;
        // Measured through the control block, so it must come after the window and the font are
        // set.
        cb.average_width = tx::measure_average_width(cb);
        cb.text_view = &tx::edit_view();
        // Comes last, so that an update cannot paint from a half-filled control block.
        painted = &cb;
    }
    // The order matters. The handler and the active edit let go of the control block first, then
    // the drawing context is restored, and the text and the font are released after that.
    ~EditScene()
    {
        painted = nullptr;
        tx::set_active_edit(nullptr);
        tx::zebvi_tv_restore_win_ctx();
        tx::free_text(cb);
        zebv_font_destroy(font_);
    }
    // The global pointer refers to this object's control block, and the destructor releases its
    // text and font, so a copy would release them twice.
    EditScene(const EditScene&) = delete;
    EditScene& operator=(const EditScene&) = delete;

    void add(const std::vector<std::string>& pars)
    {
        // Index 0xFFFF puts each paragraph after the last, so the edit has them in the order of
        // the list.
        for (const std::string& p : pars)
            ASSERT_TRUE(tx::add_par(cb, 0xFFFF, p));
        repaint();
    }
    void repaint()
    {
        // Draws at once, without waiting for an update event. The drawing context is given back
        // afterwards, as it is after each piece of drawing in these tests.
        tx::zebvi_tv_update(cb, false);
        tx::zebvi_tv_restore_win_ctx();
    }
    // Puts the top line at the nth line of the text and repaints.
    void scroll_to(long n)
    {
        std::uint16_t par = 0;
        while (par + 1 < cb.par_count && n >= cb.pars[par].lines)
            n -= cb.pars[par++].lines;
        cb.first_par = par;
        // An n beyond the end of the text is cut back to the last line.
        cb.first_line = static_cast<std::uint16_t>(std::min<long>(n, cb.pars[par].lines - 1));
        // top_number repeats what first_par and first_line say, as a line number counted from the
        // start of the text. The three have to be changed together before anything is drawn.
        cb.top_number = tx::zebvi_tm_lines_between(cb, 0, 0, cb.first_par, cb.first_line);
        repaint();
    }
    // The line and character in the result fit the layout at the time of the call, so take
    // positions anew after an edit that may have moved the text.
    TextPos at(std::uint16_t par, std::size_t offset) const
    {
        TextPos pos{};
        EXPECT_TRUE(tx::set_position(cb, par, offset, pos));
        return pos;
    }
    // What the window shows now, its pending repaints made.
    Pixels shown()
    {
        // Has the pending updates delivered now, which runs paint_handler for the areas the last
        // change left to be repainted. Reading without this would compare a window that is not
        // finished.
        zebk_dwin_update(child_);
        tx::zebvi_tv_restore_win_ctx();
        return read_client();
    }
    Pixels read_client()
    {
        XWindowAttributes a{};
        XGetWindowAttributes(zeb_display, client_of(child_), &a);
        return read_pixels(client_of(child_), a.width, a.height);
    }
    // Empty when the window equals a full repaint.
    std::string against_full_repaint()
    {
        // Must be read before repaint(), which draws over the very pixels that a partial repaint
        // may have left wrong.
        const Pixels seen = shown();
        repaint();
        return differences(seen, read_client());
    }

    // Zeroed at the start, so the fields that the constructor does not mention, such as the scroll
    // origin and the selection, begin at 0.
    tx::txcb cb{};

private:
    WINDOW doc_ = nullptr;
    WINDOW child_ = nullptr;
    FONT font_ = nullptr;
};

// Starts a toolkit for each test. Scenes are locals of the test body, so they are gone before the
// toolkit member is destroyed.
class TextView : public ::testing::Test {
protected:
    TextView() : toolkit_(bare_server()) {}
    RunningToolkit toolkit_;
};

// Makes each random change twice, once in the edit and once in a plain vector of strings, then
// compares the text and the pixels after every step.
TEST_F(TextView, SeededRandomEditsLookLikeAFullRepaint)
{
    EditScene scene;
    tx::txcb& cb = scene.cb;
    const std::vector<std::string> pieces{"a",  "bb",   " ",          " ",
                                          "\t", "word", "longerword", "wrapping along a line "};
    // The mirror of the edit's text. It starts with an empty paragraph and a tab, and it carries
    // on from the first seed to the second, as the scene does.
    std::vector<std::string> text{"first paragraph of the text", "", "third\tone"};
    scene.add(text);
    // Fixed seeds make a failing step come back on the next run with the same standard library.
    for (unsigned seed : {1u, 2u}) {
        std::mt19937 random(seed);
        // Gives 0 to n - 1, so n must be at least 1; with 0 the upper bound would wrap round.
        // Offsets use size() + 1, which lets the end of a paragraph be picked and keeps an empty
        // one valid.
        auto pick = [&](std::size_t n) {
            return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
        };
        // Joins up to four pieces. The result can be empty, which the insertion below leaves out
        // and the added paragraph accepts.
        auto some_text = [&] {
            std::string s;
            for (std::size_t n = pick(5); n > 0; --n)
                s += pieces[pick(pieces.size())];
            return s;
        };
        for (int step = 0; step < 250; ++step) {
            const auto par = static_cast<std::uint16_t>(pick(text.size()));
            const std::size_t offset = pick(text[par].size() + 1);
            const std::size_t op = pick(8);
            // The model keeps the selection's places through edits; the editing operations
            // take the highlight away first, as the interface does.
            if (op != 2 && op != 6 && op != 7)
                tx::zebvi_tv_set_hilite(cb, false);
            switch (op) {
                case 0: {
                    const std::string s = some_text();
                    // The mirror changes only if the edit took the text, so a refused insertion
                    // does not set the two apart.
                    TextPos pos = scene.at(par, offset);
                    if (!s.empty() && tx::insert_str(cb, s, pos))
                        text[par].insert(offset, s);
                    break;
                }
                case 1: {
                    // The two ends are picked independently and then put in order. Equal ends are
                    // kept, so deleting an empty range is tried as well.
                    std::size_t to = pick(text[par].size() + 1);
                    std::size_t from = offset;
                    if (to < from)
                        std::swap(from, to);
                    const TextPos a = scene.at(par, from);
                    const TextPos b = scene.at(par, to);
                    ASSERT_TRUE(
                        tx::delete_in_par(cb, par, a.line, a.character, b.line, b.character));
                    text[par].erase(from, to - from);
                    break;
                }
                case 2: {
                    auto other = static_cast<std::uint16_t>(pick(text.size()));
                    std::size_t other_at = pick(text[other].size() + 1);
                    std::uint16_t first = par;
                    std::size_t from = offset;
                    // Puts the two places in text order, first by paragraph and then by offset, so
                    // that the mirror can be cut from first to other.
                    if (other < par || (other == par && other_at < offset)) {
                        std::swap(first, other);
                        std::swap(from, other_at);
                    }
                    cb.anchor = scene.at(first, from);
                    cb.caret = scene.at(other, other_at);
                    tx::zebvi_tv_set_hilite(cb, true);
                    // Half the time the highlight is left standing, so that a following scroll is
                    // drawn with a selection in view.
                    if (pick(2) == 0)
                        break;
                    ASSERT_TRUE(tx::delete_selection(cb));
                    if (first == other) {
                        text[first].erase(from, other_at - from);
                    } else {
                        // Joins what is before the selection to what is after it: "abc" from 1 and
                        // "xyz" up to 2 give "az". The paragraphs after the first, up to and
                        // including the last one touched, then go.
                        text[first] = text[first].substr(0, from) + text[other].substr(other_at);
                        text.erase(text.begin() + first + 1, text.begin() + other + 1);
                    }
                    break;
                }
                case 3:
                    // Stops splitting above 30 paragraphs, which keeps the text from growing
                    // without end.
                    if (text.size() > 30)
                        break;
                    ASSERT_TRUE(tx::do_char_return(cb, scene.at(par, offset)));
                    // The tail is copied into the new paragraph before it is cut from the old one;
                    // the other way round it would be lost.
                    text.insert(text.begin() + par + 1, text[par].substr(offset));
                    text[par].erase(offset);
                    break;
                case 4: {
                    if (text.size() > 30)
                        break;
                    const std::string s = some_text();
                    ASSERT_TRUE(tx::add_par(cb, par, s));
                    text.insert(text.begin() + par, s);
                    break;
                }
                case 5:
                    // The last paragraph is never removed, since the next step has to pick one
                    // from the mirror.
                    if (text.size() < 2)
                        break;
                    ASSERT_TRUE(tx::delete_par(cb, par));
                    text.erase(text.begin() + par);
                    break;
                case 6:
                    tx::zebvi_tv_set_hilite(cb, false);
                    break;
                default:
                    // Any line of the text can come to the top, the last one included, which
                    // leaves most of the view empty.
                    scene.scroll_to(
                        static_cast<long>(pick(static_cast<std::size_t>(cb.line_total))));
                    break;
            }
            tx::zebvi_tv_restore_win_ctx();
            std::vector<std::string> now;
            // Built from each block's stored length, so a wrong length shows up even where the
            // characters are right.
            for (std::uint16_t p = 0; p < cb.par_count; ++p)
                now.emplace_back(cb.pars[p].block->text, cb.pars[p].block->length);
            // The text is compared before the pixels, because a window drawn from the wrong text
            // would say nothing about the repainting.
            ASSERT_EQ(now, text) << "seed " << seed << " step " << step;
            ASSERT_EQ(scene.against_full_repaint(), "") << "seed " << seed << " step " << step;
        }
    }
}

// The partial repaints that once left wrong pixels.
TEST_F(TextView, KnownRepaintFaultsLookLikeAFullRepaint)
{
    // Long enough to wrap over several lines in a view 168 pixels wide, so that changes to it
    // alter the number of lines.
    const std::string words =
        "one two three four five six seven eight nine ten eleven twelve "
        "thirteen fourteen fifteen sixteen seventeen eighteen";
    const struct {
        const char* name;
        std::vector<std::string> text;
        long top;
        // Applied to a scene already drawn and scrolled to top. An ASSERT that fails inside leaves
        // just this function, and the pixel comparison after it still runs.
        void (*change)(EditScene&);
    } cases[] = {
        {"a paragraph losing lines below kept ones",
         {"kept line", words, "after", "and after"},
         0,
         [](EditScene& s) {
             // Takes 80 characters out of the middle, so the paragraph needs fewer lines: those
             // below move up while "kept line" stays where it is.
             const TextPos a = s.at(1, 10);
             const TextPos b = s.at(1, 90);
             ASSERT_TRUE(tx::delete_in_par(s.cb, 1, a.line, a.character, b.line, b.character));
         }},
        {"a paragraph growing in the middle",
         {"kept line", "short", "after", "and after"},
         0,
         [](EditScene& s) {
             // The other way round: the paragraph gains lines and pushes the two after it down.
             TextPos pos = s.at(1, 2);
             ASSERT_TRUE(tx::insert_str(s.cb, " many words that wrap over lines ", pos));
         }},
        {"a change above the top line",
         {words, words, "below", "further"},
         5,
         [](EditScene& s) {
             // Both changes happen on the first line of the text or before it, above the line at
             // the top of the view, so the text in view gets new line and paragraph numbers.
             TextPos pos = s.at(0, 3);
             ASSERT_TRUE(tx::insert_str(s.cb, " several more words that wrap ", pos));
             ASSERT_TRUE(tx::add_par(s.cb, 0, "added at the start"));
         }},
        {"the last paragraph removed",
         {"one", "two", words},
         0,
         [](EditScene& s) { ASSERT_TRUE(tx::delete_par(s.cb, 2)); }},
        {"a selection across lines deleted",
         {words, "x", words},
         1,
         [](EditScene& s) {
             // Runs from the first paragraph into the third, so deleting it removes "x" and two
             // paragraph ends. It is highlighted first, and no trace of that may be left.
             s.cb.anchor = s.at(0, 20);
             s.cb.caret = s.at(2, 30);
             tx::zebvi_tv_set_hilite(s.cb, true);
             ASSERT_TRUE(tx::delete_selection(s.cb));
         }},
        {"the caret shown before painting",
         {"short", "lines"},
         0,
         [](EditScene& s) {
             tx::set_active_edit(&s.cb);
             // Without wrapping, the inserted letters stay on one line, which runs past the right
             // edge of the view.
             s.cb.attributes &= static_cast<std::uint16_t>(~TXATTR_WRAP);
             TextPos pos = s.at(0, 5);
             ASSERT_TRUE(tx::insert_str(s.cb, std::string(10, 'W'), pos));
             // The insertion has moved pos to the end of the new letters, so the caret stands
             // there, and the second insertion goes on from the same place.
             s.cb.anchor = s.cb.caret = pos;
             // Called straight after the insertion, with no update handled by the test in between,
             // so showing the caret meets a window that may still have repaints to come.
             tx::zebvi_tv_show_caret(s.cb, false);
             ASSERT_TRUE(tx::insert_str(s.cb, std::string(80, 'W'), pos));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so a wrong pixel in one cannot carry over into the next.
        EditScene scene;
        scene.add(c.text);
        scene.scroll_to(c.top);
        c.change(scene);
        tx::zebvi_tv_restore_win_ctx();
        EXPECT_EQ(scene.against_full_repaint(), "");
    }
}

// A line far wider than a window coordinate reaches shows what its start alone shows, whether
// the view is at its start or scrolled far along it: nothing past 16 bits wraps into the view.
TEST_F(TextView, AVeryLongLineIsDrawnOnlyWhereItShows)
{
    // Counts upwards so that the text differs all along the line; with a repeated pattern, a piece
    // drawn at the wrong place could look right.
    std::string line;
    for (int i = 0; line.size() < 16000; ++i)
        line += std::to_string(i) + " ";
    const struct {
        const char* name;
        std::size_t from;  // the character at the view's left
    } cases[] = {{"at its start", 0}, {"scrolled far along", 12000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pixels whole;
        Pixels part;
        {
            // Without TXATTR_WRAP the text stays on one line. The braces end this scene before the
            // next begins, since both use the one painted pointer.
            EditScene scene(TXATTR_BORDER);
            // A hundred characters are enough: the check below puts the average above 4 pixels, so
            // they reach well beyond the 168 pixels of the view.
            scene.add({line.substr(c.from, 100)});
            part = scene.shown();
        }
        {
            EditScene scene(TXATTR_BORDER);
            scene.add({line});
            // Makes sure that the line is wider than 65535 pixels, the most that 16 bits can
            // count; a shorter one would leave the test nothing to catch.
            ASSERT_GT(tx::zebvi_tm_get_line_width(scene.cb, line.c_str(),
                                                  static_cast<long>(line.size()), 0),
                      70000);
            // Scrolls by the width of the text before the chosen character, which brings that
            // character to the view's left edge, where the short line starts in the other scene.
            // For character 0 this is 0.
            scene.cb.h_origin =
                tx::zebvi_tm_get_line_width(scene.cb, line.c_str(), static_cast<long>(c.from), 0);
            scene.repaint();
            whole = scene.shown();
        }
        // A coordinate that wrapped would bring a far part of the line into the view, and the two
        // pictures would differ.
        EXPECT_EQ(differences(whole, part), "");
    }
}

// A point outside the text still gives a place: above the view the first line is used, below the
// last line the end of the text, and beside a line its nearer end.
TEST_F(TextView, PointsMapToTheNearestPlaceInTheText)
{
    EditScene scene;
    scene.add({"first line", "second", "third and last"});
    const tx::txcb& cb = scene.cb;
    // The font has a fixed pitch, so the width of one "x" serves for every letter in the rows.
    const long w = tx::zebvi_tm_get_line_width(cb, "x", 1, 0);
    const long left = cb.view.left;
    const long row = cb.line_height;
    // In "nearest boundary", 3 * w - w / 3 lies two thirds of the way into the third character, so
    // it is nearer to boundary 3 than to 2. The 14 in "below the last line" is the length of
    // "third and last", although the point is at the left edge.
    const struct {
        const char* name;
        long h;
        long v;
        TextPos expected;
    } cases[] = {
        {"above the view", left + 2 * w, cb.view.top - 30, {0, 0, 2, 0}},
        {"left of the view", 0, cb.view.top + row + 1, {1, 0, 0, 0}},
        {"nearest boundary", left + 3 * w - w / 3, cb.view.top + 2 * row + 1, {2, 0, 3, 0}},
        {"below the last line", left, cb.view.bottom - 1, {2, 0, 14, 0}},
        {"right of a short line", cb.view.right + 50, cb.view.top + row + 1, {1, 0, 6, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextPos pos{};
        // POINT takes the vertical coordinate first, as RECT does.
        tx::zebvi_tv_pixel_to_pos(cb, POINT{static_cast<short>(c.v), static_cast<short>(c.h)}, pos);
        // The paragraph, line and character are compared; the fourth value of the expected
        // positions is just a filler and is not checked.
        EXPECT_EQ(pos.par, c.expected.par);
        EXPECT_EQ(pos.line, c.expected.line);
        EXPECT_EQ(pos.character, c.expected.character);
    }
}

}  // namespace
}  // namespace zeb::test
