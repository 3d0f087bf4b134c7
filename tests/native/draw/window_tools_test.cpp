// A window's tools, font and pen position as the application sets and reads them; no
// display is needed for any of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/font/font.h"
#include "native/draw/gc.h"
#include "tests/support/errors.h"
#include "tests/support/window_records.h"
#include "zeb/app.h"
#include "zeb/dwin.h"
#include "zeb/font.h"
#include "zeb/memory.h"

namespace {

using zeb::record;
using zeb::test::ErrorCapture;

// The width and style differ from each other, so a setter that mixed up the fields would be
// noticed.
constexpr CPEN kPen{3, PATTERN_SOLID, 2, COLOR_RED};
constexpr CBRUSH kBrush{PATTERN_CROSS, COLOR_BLUE};

// Compares field by field, because padding bytes in the structs need not match. A field added to
// CTOOLS has to be added here too.
bool same(const CTOOLS& a, const CTOOLS& b)
{
    return a.pen.width == b.pen.width && a.pen.pattern == b.pen.pattern &&
           a.pen.style == b.pen.style && a.pen.color == b.pen.color &&
           a.brush.pattern == b.brush.pattern && a.brush.color == b.brush.color &&
           a.mode == b.mode && a.fore_color == b.fore_color && a.back_color == b.back_color &&
           a.opaque_text == b.opaque_text;
}

// Windows as the constructor makes them: top-level windows with a drawing and a menu font,
// child and pixmap windows with a drawing font.
class WindowToolsTest : public ::testing::Test {
protected:
    // Builds a bare record with the fonts its kind calls for. In a top-level window
    // menu_or_child_font holds the menu font, while in child and pixmap windows it holds the
    // drawing font; print windows get neither. The fixture owns the result and frees it in
    // TearDown.
    WINDOW window(long kind, int type, bool visible = true)
    {
        const WINDOW win = zeb::test::make_window(kind, type);
        zeb::WindowRecord& w = *record(win);
        w.visible = visible ? 1 : 0;
        if (kind == WK_TOPLEVEL)
            w.window_font = zebv_font_create();
        if (kind != WK_PRINT)
            w.menu_or_child_font = zebv_font_create();
        zeb::zebki_dwin_tools_init(win);
        windows_.push_back(win);
        return win;
    }
    void TearDown() override
    {
        // The fonts go first, because they are reached through the record that destroy_window
        // takes away.
        for (WINDOW win : windows_) {
            zebv_font_destroy(record(win)->window_font);
            zebv_font_destroy(record(win)->menu_or_child_font);
            zeb::test::destroy_window(win);
        }
    }

private:
    std::vector<WINDOW> windows_;
};

TEST_F(WindowToolsTest, NewWindowsStartWithTheDefaultTools)
{
    CTOOLS defaults{};
    zebv_app_get_default_ctools(&defaults);
    CTOOLS tools{};
    // The getter fills the caller's struct and returns that same pointer.
    EXPECT_EQ(zebk_dwin_get_draw_ctools(window(WK_CHILD, W_PLAIN), &tools), &tools);
    EXPECT_TRUE(same(tools, defaults));
}

TEST_F(WindowToolsTest, SettersStoreWhatTheyAreGiven)
{
    const WINDOW win = window(WK_TOPLEVEL, W_DOC);
    zebk_dwin_set_cpen(win, &kPen);
    zebk_dwin_set_cbrush(win, &kBrush);
    zebk_dwin_set_draw_mode(win, 42);  // not checked; it draws as copy
    CTOOLS tools{};
    zebk_dwin_get_draw_ctools(win, &tools);
    EXPECT_EQ(tools.pen.width, 3);
    EXPECT_EQ(tools.pen.style, 2);
    EXPECT_EQ(tools.pen.color, COLOR_RED);
    EXPECT_EQ(tools.brush.pattern, PATTERN_CROSS);
    EXPECT_EQ(tools.brush.color, COLOR_BLUE);
    EXPECT_EQ(tools.mode, 42);

    tools.opaque_text = TRUE;
    tools.mode = DRAW_MODE_XOR;
    // A hidden pixmap window takes the whole set of tools, so storing them does not depend on
    // being visible.
    const WINDOW other = window(WK_PIXMAP, W_PIXMAP, false);
    zebk_dwin_set_draw_ctools(other, &tools);
    CTOOLS back{};
    EXPECT_TRUE(same(*zebk_dwin_get_draw_ctools(other, &back), tools));
}

TEST_F(WindowToolsTest, TextColoursKeepOnlyTheirRgbBits)
{
    const WINDOW win = window(WK_CHILD, W_PLAIN);
    // The top byte is dropped and the lower three stay: COLOR_UNUSED | 0xABCDEF is kept as
    // 0xABCDEF, and 0x123456 passes unchanged.
    const struct {
        COLOR given;
        COLOR kept;
    } cases[] = {{COLOR_WHITE, 0xFFFFFF},
                 {COLOR_DKGRAY, 0x404040},
                 {0x123456, 0x123456},
                 {COLOR_UNUSED | 0xABCDEF, 0xABCDEF}};
    for (const auto& c : cases) {
        zebk_dwin_set_fore_color(win, c.given);
        zebk_dwin_set_back_color(win, c.given);
        EXPECT_EQ(record(win)->tools.fore_color, c.kept);
        EXPECT_EQ(record(win)->tools.back_color, c.kept);
    }
}

TEST_F(WindowToolsTest, PenPositionMovesForVisibleAndPixmapWindowsOnly)
{
    const struct {
        long kind;
        int type;
        bool visible;
        bool moves;
    } cases[] = {{WK_TOPLEVEL, W_DOC, true, true},
                 {WK_CHILD, W_PLAIN, false, false},
                 {WK_PIXMAP, W_PIXMAP, false, true}};
    short n = 1;
    for (const auto& c : cases) {
        // The position is one shared value and not a field of the window, so it is reset before
        // each case. As n grows, the cases use (1, 2), (2, 3) and (3, 4), and a value left from an
        // earlier case cannot pass for a new one.
        zeb::current_point() = POINT{0, 0};
        zebk_dwin_draw_set_pos(window(c.kind, c.type, c.visible),
                               POINT{n, static_cast<short>(n + 1)});
        EXPECT_EQ(zeb::current_point().v, c.moves ? n : 0);
        EXPECT_EQ(zeb::current_point().h, c.moves ? n + 1 : 0);
        ++n;
    }
}

TEST_F(WindowToolsTest, SetFontChangesTheDrawingFontButNotItsWindowOrTheMenuFont)
{
    const WINDOW top = window(WK_TOPLEVEL, W_DOC);
    const WINDOW child = window(WK_CHILD, W_PLAIN);
    const FONT drawing = record(top)->window_font;
    const FONT menu = record(top)->menu_or_child_font;
    // The two fonts are tied to different windows, so the checks can tell whether set_font takes
    // over the owner along with the attributes.
    zebv_font_set_win(drawing, top);

    FONT given = zebv_font_create();
    zebv_font_set_family(given, "courier");
    zebv_font_set_size(given, 18);
    zebv_font_set_style(given, FONT_STYLE_BOLD);
    zebv_font_set_win(given, child);
    zebk_dwin_set_font(top, given);

    EXPECT_EQ(zebk_dwin_get_font(top, FALSE), drawing);
    EXPECT_TRUE(zebv_font_attrs_match(drawing, given));
    EXPECT_EQ(zebv_font_get_win(drawing), top);
    // The menu font keeps the size and family it was created with.
    EXPECT_EQ(zebv_font_get_size(menu), 12);
    EXPECT_STREQ(zebv_font_get_family(menu), "system");

    // For a child the drawing font is the other field of the record, and set_font must find it
    // there.
    zebk_dwin_set_font(child, given);
    EXPECT_EQ(zebk_dwin_get_font(child, FALSE), record(child)->menu_or_child_font);
    EXPECT_TRUE(zebv_font_attrs_match(zebk_dwin_get_font(child, FALSE), given));

    // TRUE asks for a separate font, which the caller has to destroy. FALSE hands out the window's
    // own, which TearDown destroys.
    FONT copy = zebk_dwin_get_font(top, TRUE);
    ASSERT_NE(copy, drawing);
    EXPECT_TRUE(zebv_font_attrs_match(copy, drawing));
    EXPECT_EQ(zebv_font_get_win(copy), top);
    zebv_font_destroy(copy);
    zebv_font_destroy(given);
}

TEST_F(WindowToolsTest, PrintWindowsKeepTheirToolsInThePrinter)
{
    const WINDOW print = window(WK_PRINT, W_PRINT);
    // Taken by value before the setters run, so it can show that the record stayed as it was.
    const CTOOLS before = record(print)->tools;
    // The window has no document, so the driver refuses each call it is handed.
    zeb::test::ErrorCapture errors;
    CTOOLS tools{};
    tools.pen = kPen;
    zebk_dwin_set_cpen(print, &kPen);
    zebk_dwin_set_cbrush(print, &kBrush);
    zebk_dwin_set_draw_mode(print, DRAW_MODE_XOR);
    zebk_dwin_set_fore_color(print, COLOR_RED);
    zebk_dwin_set_back_color(print, COLOR_RED);
    zebk_dwin_set_draw_ctools(print, &tools);
    EXPECT_TRUE(same(record(print)->tools, before));
    EXPECT_TRUE(errors.saw(0x34E684));

    zeb::current_point() = POINT{0, 0};
    // The print window counts as visible here, yet the position stays put: its kind decides.
    zebk_dwin_draw_set_pos(print, POINT{5, 5});
    EXPECT_EQ(zeb::current_point().v, 0);
}

TEST_F(WindowToolsTest, WindowsThatAreNotLiveAndMissingRecordsAreFatal)
{
    const WINDOW good = window(WK_CHILD, W_PLAIN);
    FONT font = zebv_font_create();
    // Made without the fixture's helper, so that TearDown does not destroy it a second time.
    const WINDOW freed = zeb::test::make_window(WK_CHILD, W_PLAIN);
    zeb::test::destroy_window(freed);
    // Static, so the lambdas can use it without capturing it.
    static CTOOLS tools;
    using Call = std::function<void(WINDOW)>;
    const std::vector<Call> calls = {
        [](WINDOW w) { zebk_dwin_set_cpen(w, &kPen); },
        [](WINDOW w) { zebk_dwin_set_cbrush(w, &kBrush); },
        [](WINDOW w) { zebk_dwin_set_draw_mode(w, 0); },
        [](WINDOW w) { zebk_dwin_set_fore_color(w, 0); },
        [](WINDOW w) { zebk_dwin_set_back_color(w, 0); },
        [](WINDOW w) { zebk_dwin_set_draw_ctools(w, &tools); },
        [](WINDOW w) { zebk_dwin_get_draw_ctools(w, &tools); },
        [font](WINDOW w) { zebk_dwin_set_font(w, font); },
        [](WINDOW w) { EXPECT_EQ(zebk_dwin_get_font(w, TRUE), nullptr); },
        [](WINDOW w) {
            zebk_dwin_draw_set_pos(w, POINT{1, 1});
        },
    };
    std::vector<MSG_ID> ids;
    for (const Call& call : calls) {
        for (WINDOW bad : {static_cast<WINDOW>(nullptr), freed}) {
            // A new capture for each call lets the test ask for exactly one error from it.
            ErrorCapture errors;
            call(bad);
            ASSERT_EQ(errors.seen().size(), 1u);
            EXPECT_EQ(errors.seen()[0].severity, SEV_FATAL);
            // Each call adds two ids, first for null and then for the freed window, so call k has
            // entries 2k and 2k + 1. The ten calls fill 20 entries, and the five null-record cases
            // follow with one each.
            ids.push_back(errors.seen()[0].id);
        }
    }

    const std::vector<std::function<void()>> null_records = {
        [good] { zebk_dwin_set_cpen(good, nullptr); },
        [good] { zebk_dwin_set_cbrush(good, nullptr); },
        [good] { zebk_dwin_set_draw_ctools(good, nullptr); },
        [good] { EXPECT_EQ(zebk_dwin_get_draw_ctools(good, nullptr), nullptr); },
        [good] { zebk_dwin_set_font(good, nullptr); },
    };
    for (const auto& call : null_records) {
        ErrorCapture errors;
        call();
        ASSERT_EQ(errors.seen().size(), 1u);
        EXPECT_EQ(errors.seen()[0].severity, SEV_FATAL);
        ids.push_back(errors.seen()[0].id);
    }
    // Each check has an id of its own, the same whatever the bad handle.
    for (std::size_t i = 0; i + 1 < 2 * calls.size(); i += 2)
        EXPECT_EQ(ids[i], ids[i + 1]);
    std::vector<MSG_ID> sites;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Keeps one id from each pair and all of the null-record ids, 15 in total.
        if (i >= 2 * calls.size() || i % 2 == 0)
            sites.push_back(ids[i]);
    }
    std::sort(sites.begin(), sites.end());
    // Equal ids stand side by side after sorting, so finding no such pair means that all are
    // different. A new check that reuses an id would fail here.
    EXPECT_EQ(std::adjacent_find(sites.begin(), sites.end()), sites.end());
    zebv_font_destroy(font);
}

}  // namespace
