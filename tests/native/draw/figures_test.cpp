// The rules of single figures, scrolling and the repaint test, and what drawing costs, on a
// true-colour screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <X11/Intrinsic.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "native/draw/angles.h"
#include "native/draw/draw_state.h"
#include "native/draw/figure.h"
#include "native/draw/gc.h"
#include "native/draw/live_window.h"
#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/app/startup.h"
#include "xm/window/create.h"
#include "xm/window/task_window.h"
#include "xm/window/widget_query.h"
#include "zeb/app.h"
#include "zeb/dwin.h"
#include "zeb/win.h"

namespace {

using zeb::record;
using zeb::test::ErrorCapture;
using zeb::test::RunningToolkit;
using zeb::test::ToolkitOptions;

// Kept small so that expected pixel counts can be worked out by hand: a fully covered pixmap
// counts 16 * 16 = 256 marks.
constexpr int kSize = 16;
// Outline and fill are switched off separately: the hollow pen leaves the fill alone, and the
// hollow brush leaves the outline alone.
constexpr CPEN kHollowPen{1, PATTERN_HOLLOW, PEN_STYLE_SOLID, COLOR_BLACK};
constexpr CPEN kBlackPen{1, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_BLACK};
constexpr CBRUSH kBlackBrush{PATTERN_SOLID, COLOR_BLACK};
constexpr CBRUSH kHollowBrush{PATTERN_HOLLOW, COLOR_BLACK};

// Paints nothing on E_UPDATE, so the black pixels a test counts come from its own drawing calls.
long quiet_handler(WINDOW, EVENT*)
{
    return 0;
}

// Without a window manager, nothing outside the test reframes or resizes the shown window, so
// exact client sizes such as 120 by 100 can be expected.
ToolkitOptions true_colour()
{
    ToolkitOptions o;
    o.server.window_manager = false;
    return o;
}

class FiguresTest : public ::testing::Test {
protected:
    FiguresTest() : toolkit_(true_colour()) {}
    // The body of a destructor runs before the members are destroyed, so toolkit_ is still running
    // and zeb_display can still take the XFreePixmap calls.
    ~FiguresTest() override
    {
        for (Pixmap p : pixmaps_)
            XFreePixmap(zeb_display, p);
    }

    // A pixmap window of kSize by kSize, white, with the default tools and no clip.
    WINDOW pixmap_window()
    {
        // The empty window has no drawable of its own. The test creates the pixmap, stores it in
        // the record by hand and keeps it in pixmaps_, because the fixture is what frees it.
        const WINDOW win = zeb::zebxi_new_empty_window(W_PIXMAP, xm_task_win);
        const Pixmap p = XCreatePixmap(zeb_display, DefaultRootWindow(zeb_display), kSize, kSize,
                                       static_cast<unsigned int>(zeb_depth));
        pixmaps_.push_back(p);
        record(win)->pixmap = p;
        CTOOLS tools{};
        zebv_app_get_default_ctools(&tools);
        zebk_dwin_set_draw_ctools(win, &tools);
        // The contents of a new X pixmap are undefined, so it has to be whitened before marks can
        // be counted.
        clear(win);
        return win;
    }
    // A shown document window.
    WINDOW shown_window(EVENT_HANDLER handler = quiet_handler)
    {
        // RECT is ordered top, left, bottom, right, with the last two exclusive. This one is
        // therefore 130 - 10 = 120 wide and 110 - 10 = 100 high.
        const RECT rect{10, 10, 110, 130};
        WINDOW win = zebk_win_create(W_DOC, &rect, "Figures", 0, xm_task_win, WIN_FLAG_NO_MENUBAR,
                                     EVENT_MASK_BIT(E_UPDATE), handler, nullptr);
        EXPECT_NE(win, nullptr);
        // Waits until the server reports the client window as viewable. Drawing into an unmapped
        // window is lost, and XGetImage on one is an X error. The client id is tested against 0
        // first because asking for the attributes of window 0 would be an error too.
        EXPECT_TRUE(zeb::test::pump_until([&] {
            XWindowAttributes a{};
            const Window client = zeb::widget_window(record(win)->client_widget);
            return client != 0 && XGetWindowAttributes(toolkit_.observer(), client, &a) != 0 &&
                   a.map_state == IsViewable;
        }));
        return win;
    }
    static void clear(WINDOW win)
    {
        // Uses a fresh GC, which has no clip, instead of the library's drawing calls. The whole
        // pixmap turns white whatever clip, pen or brush the window has, and the window's tools
        // stay as the test set them.
        GC gc = XCreateGC(zeb_display, record(win)->pixmap, 0, nullptr);
        XSetForeground(zeb_display, gc, WhitePixel(zeb_display, zeb_screen));
        XFillRectangle(zeb_display, record(win)->pixmap, gc, 0, 0, kSize, kSize);
        XFreeGC(zeb_display, gc);
    }
    // The rows of a drawable, '#' where it is not white.
    static std::vector<std::string> rows(Drawable d, int width = kSize, int height = kSize)
    {
        XSync(zeb_display, False);
        // A window passed here must be viewable and the area must lie inside it, or the server
        // answers with an error and no image. The image belongs to the caller and is released
        // below.
        XImage* image = XGetImage(zeb_display, d, 0, 0, static_cast<unsigned int>(width),
                                  static_cast<unsigned int>(height), AllPlanes, ZPixmap);
        std::vector<std::string> all;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x)
                row += XGetPixel(image, x, y) == WhitePixel(zeb_display, zeb_screen) ? '.' : '#';
            all.push_back(row);
        }
        XDestroyImage(image);
        return all;
    }
    // Counts every pixel that is not white, so any colour is a mark, not just black.
    static int marked(WINDOW win)
    {
        int count = 0;
        for (const std::string& row : rows(record(win)->pixmap)) {
            for (char c : row)
                count += c == '#' ? 1 : 0;
        }
        return count;
    }

    RunningToolkit toolkit_;
    std::vector<Pixmap> pixmaps_;
};

TEST_F(FiguresTest, RectanglesFillAndOutlineByTheirRules)
{
    const WINDOW win = pixmap_window();
    // The rectangles are top, left, bottom, right: {1, 1, 4, 6} covers rows 1 to 3 and columns 1
    // to 5, and the outline stays inside that area. Without a pen, a side of one pixel costs one
    // pixel of the other side: {1, 1, 4, 2} has three rows but marks only rows 1 and 2. In the
    // last case top equals bottom, so not even the black pen leaves a mark.
    const struct {
        const char* name;
        CPEN pen;
        CBRUSH brush;
        RECT rect;
        std::vector<std::string> drawn;  // rows 0 to 4, columns 0 to 6
    } cases[] = {
        {"outline",
         kBlackPen,
         kHollowBrush,
         {1, 1, 4, 6},
         {".......", ".#####.", ".#...#.", ".#####.", "......."}},
        {"fill without a pen covers the rectangle",
         kHollowPen,
         kBlackBrush,
         {1, 1, 4, 6},
         {".......", ".#####.", ".#####.", ".#####.", "......."}},
        {"one pixel wide without a pen is one short",
         kHollowPen,
         kBlackBrush,
         {1, 1, 4, 2},
         {".......", ".#.....", ".#.....", ".......", "......."}},
        {"one pixel high without a pen is one short",
         kHollowPen,
         kBlackBrush,
         {1, 1, 2, 6},
         {".......", ".####..", ".......", ".......", "......."}},
        {"hollow pen and brush draw nothing",
         kHollowPen,
         kHollowBrush,
         {1, 1, 4, 6},
         {".......", ".......", ".......", ".......", "......."}},
        {"to the client edge",
         kHollowPen,
         kBlackBrush,
         {3, 4, 0x7FFF, 0x7FFF},
         {".......", ".......", ".......", "....###", "....###"}},
        {"empty",
         kBlackPen,
         kBlackBrush,
         {2, 2, 2, 6},
         {".......", ".......", ".......", ".......", "......."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one pixmap, so the marks of the previous case have to go first.
        clear(win);
        zebk_dwin_set_cpen(win, &c.pen);
        zebk_dwin_set_cbrush(win, &c.brush);
        zebk_dwin_draw_rect(win, &c.rect);
        std::vector<std::string> got = rows(record(win)->pixmap);
        // Only the top left 5 rows by 7 columns are compared. The case that runs to the client
        // edge also marks pixels beyond them.
        got.resize(5);
        for (std::string& row : got)
            row.resize(7);
        EXPECT_EQ(got, c.drawn);
    }
}

TEST_F(FiguresTest, SmallCornersMakeAPlainRectangleAndTheFillKeepsToItsOwnClip)
{
    const WINDOW a = pixmap_window();
    const WINDOW b = pixmap_window();
    zebk_dwin_set_cpen(b, &kHollowPen);
    zebk_dwin_set_cbrush(b, &kBlackBrush);
    const RECT box{0, 0, kSize, kSize};
    // One corner measure of 0 or 1 is enough to give square corners, even when the other is 12:
    // all 256 pixels are filled.
    for (const auto& [width, height] : {std::pair{0, 12}, std::pair{1, 12}, std::pair{12, 1}}) {
        clear(b);
        zebk_dwin_draw_roundrect(b, &box, width, height);
        EXPECT_EQ(marked(b), kSize * kSize) << width << " by " << height;
    }
    clear(b);
    zebk_dwin_draw_roundrect(b, &box, 6, 6);
    const int rounded = marked(b);
    // Only a lower bound, 192 of 256 pixels, is required, because the exact pixels of a rounded
    // corner are the server's choice. The count itself is kept as the reference for the second
    // drawing below.
    EXPECT_GT(rounded, 12 * kSize);

    // The rounded fill of b, drawn right after a, must not stay in a's clip.
    Region left = XCreateRegion();
    XRectangle half{0, 0, 4, kSize};
    XUnionRectWithRegion(&half, left, left);
    // The clip is put straight into the record, so clip_dirty must be set by hand as well to mark
    // it as changed.
    record(a)->user_clip = left;
    record(a)->clip_dirty = 1;
    const RECT dot{0, 0, 2, 2};
    // Makes a the window drawn last, with its clip of 4 columns in use. If that clip stayed for b,
    // at most 4 * 16 = 64 pixels could be marked, well below the rounded count.
    zebk_dwin_draw_rect(a, &dot);
    clear(b);
    zebk_dwin_draw_roundrect(b, &box, 6, 6);
    EXPECT_EQ(marked(b), rounded);
    XDestroyRegion(left);
    // The record still points at the region just destroyed, so the pointer is cleared before
    // anything else can use the window.
    record(a)->user_clip = nullptr;
}

TEST_F(FiguresTest, ANewPixmapWindowLoadsItsOwnClipEvenAtARecycledAddress)
{
    const WINDOW a = pixmap_window();
    Region corner = XCreateRegion();
    XRectangle piece{0, 0, 2, 2};
    XUnionRectWithRegion(&piece, corner, corner);
    record(a)->user_clip = corner;
    record(a)->clip_dirty = 1;
    zebk_dwin_set_cbrush(a, &kBlackBrush);
    const RECT all{0, 0, kSize, kSize};
    zebk_dwin_draw_rect(a, &all);
    // Shows that the 2 by 2 clip of a really was in force: 4 pixels marked out of 256.
    EXPECT_EQ(marked(a), 4);

    // As though b had the address of a window that was drawn last and then destroyed.
    const WINDOW b = pixmap_window();
    // With last_win equal to b, a comparison of handles alone would take the clip in use for b's
    // own. The corner of a would then limit the drawing to 4 pixels instead of 256.
    zeb::context_cache().last_win = b;
    zebk_dwin_set_cbrush(b, &kBlackBrush);
    zebk_dwin_draw_rect(b, &all);
    EXPECT_EQ(marked(b), kSize * kSize);
    XDestroyRegion(corner);
    record(a)->user_clip = nullptr;
}

TEST_F(FiguresTest, TheLinePenMovesUnlessTheWindowIsHidden)
{
    const WINDOW pixmap = pixmap_window();
    WINDOW shown = shown_window();
    // A hollow pen still moves the point although it marks nothing, while a hidden window does
    // neither. The hidden case comes before the shown one, which leaves the window's visible flag
    // at 1 again.
    const struct {
        const char* name;
        WINDOW win;
        bool visible;
        CPEN pen;
        bool moves;
        int pixels;
    } cases[] = {
        {"solid pen", pixmap, true, kBlackPen, true, 8},
        {"hollow pen draws nothing and moves", pixmap, true, kHollowPen, true, 0},
        {"hidden window", shown, false, kBlackPen, false, 0},
        {"shown window", shown, true, kBlackPen, true, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the library's flag changes. The window stays mapped on the server, so its pixels
        // can still be read back and shown to be untouched.
        record(c.win)->visible = c.visible ? 1 : 0;
        const Drawable target = zeb::window_drawable(*record(c.win));
        GC white = XCreateGC(zeb_display, target, 0, nullptr);
        XSetForeground(zeb_display, white, WhitePixel(zeb_display, zeb_screen));
        XFillRectangle(zeb_display, target, white, 0, 0, kSize, kSize);
        XFreeGC(zeb_display, white);

        // The current point is not kept per window and the previous case may have moved it, so it
        // is set again each time. POINT is vertical first: this is row 3, column 2.
        zeb::current_point() = POINT{3, 2};
        zebk_dwin_set_cpen(c.win, &c.pen);
        zebk_dwin_draw_line(c.win, POINT{3, 9});
        // The line runs along row 3 from column 2 to column 9. Both ends are drawn, which gives
        // the 8 pixels expected below.
        EXPECT_EQ(zeb::current_point().h, c.moves ? 9 : 2);
        int count = 0;
        for (const std::string& row : rows(target)) {
            for (char ch : row)
                count += ch == '#' ? 1 : 0;
        }
        EXPECT_EQ(count, c.pixels);
    }
}

TEST(WedgeAngles, RaysTowardPointsGiveTheArcCounterClockwise)
{
    // A box of 40 by 20 pixels whose centre is (20, 10).
    const zeb::Oval oval = zeb::oval_of(zeb::Box{0, 0, 40, 20});
    // Angles are in 64ths of a degree, the unit of X arcs, counted counter-clockwise from the
    // right, while y grows downwards. Offsets are scaled by the half axes first: (40, 0) lies 20
    // right and 10 up, which becomes 1 and 1, so 45 degrees and not about 27. A negative
    // difference gains a full turn: from 225 to 45 is -180, so the extent is 180. Two equal
    // directions give 0, not a whole oval.
    const struct {
        int x0, y0, x1, y1;
        int start, extent;
    } cases[] = {
        {30, 10, 20, 0, 0, 90 * 64},          // right to top
        {20, 0, 30, 10, 90 * 64, 270 * 64},   // top round to the right
        {10, 10, 20, 20, 180 * 64, 90 * 64},  // left to bottom
        {20, 10, 30, 10, 360 * 64, 0},        // the centre is 360, the right 0
        {40, 0, 40, 0, 45 * 64, 0},           // stretched to the box: the corner is 45
        {0, 20, 40, 0, 225 * 64, 180 * 64},   // bottom-left corner to top-right corner
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1);
        const zeb::ArcAngles angles = zeb::arc_angles(oval, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(angles.start, c.start);
        EXPECT_EQ(angles.extent, c.extent);
    }
    // The negative half tells this rounding apart from adding 0.5 and taking the floor, which
    // would give -2.
    EXPECT_EQ(zeb::round_half_away(-2.5), -3);
    EXPECT_EQ(zeb::round_half_away(2.5), 3);
}

// What the E_UPDATE of a scroll repaints: whether it was sent, and whether a point of the band
// left behind and a point of the copied part need painting.
struct ScrollUpdate {
    // Counts the E_UPDATE events; the two answers below are those of the latest one.
    int updates;
    // The probes are inputs, set by the test before it scrolls; the handler fills in the answers.
    RECT band_probe;
    RECT copied_probe;
    bool band_needed;
    bool copied_needed;
};
// Shared by the test and note_update at file scope, because the handler receives only the window
// and the event.
ScrollUpdate scroll_update{};

long note_update(WINDOW win, EVENT* event)
{
    if (event->type == E_UPDATE) {
        ++scroll_update.updates;
        // The question is put while the E_UPDATE is being handled, since the area to repaint is
        // what that event is about. The handler paints nothing, so the copied pixels stay as the
        // scroll left them.
        scroll_update.band_needed =
            zebk_dwin_is_update_needed(win, &scroll_update.band_probe) != FALSE;
        scroll_update.copied_needed =
            zebk_dwin_is_update_needed(win, &scroll_update.copied_probe) != FALSE;
    }
    return 0;
}

// Takes x before y but builds the RECT as top, left, bottom, right: pixel(12, 30) is {30, 12, 31,
// 13}, exactly one pixel.
RECT pixel(int x, int y)
{
    return RECT{static_cast<short>(y), static_cast<short>(x), static_cast<short>(y + 1),
                static_cast<short>(x + 1)};
}

TEST_F(FiguresTest, ScrollingCopiesAndRepaintsOnlyTheBandsItLeaves)
{
    WINDOW win = shown_window(note_update);
    const Window client = zeb::widget_window(record(win)->client_widget);
    // The rectangle (10, 10) to (50, 40) is scrolled.
    const struct {
        // Scrolling by 5 and 3 uncovers columns 10 to 14 and rows 10 to 12, so x = 12 is in the
        // band. Scrolling by -5 and -3 uncovers columns 45 to 49 and rows 37 to 39, so x = 48 is.
        // A shift of 60 exceeds the width of 40: the whole rectangle needs painting, and the probe
        // that must not be repainted, (5, 5), lies outside it.
        const char* name;
        int dh, dv;
        RECT band_probe;    // left behind: repainted
        RECT copied_probe;  // copied: not repainted
    } cases[] = {
        {"down and right", 5, 3, pixel(12, 30), pixel(30, 30)},
        {"up and left", -5, -3, pixel(48, 20), pixel(20, 20)},
        {"more than its size", 60, 0, pixel(30, 30), pixel(5, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whitens the whole client area of 100 rows by 120 columns, so the dot of the previous
        // case cannot be taken for this one's.
        zebk_dwin_set_cpen(win, &kHollowPen);
        const CBRUSH white{PATTERN_SOLID, COLOR_WHITE};
        zebk_dwin_set_cbrush(win, &white);
        const RECT all{0, 0, 100, 120};
        zebk_dwin_draw_rect(win, &all);
        zebk_dwin_set_cbrush(win, &kBlackBrush);
        const RECT dot{20, 20, 22, 22};
        zebk_dwin_draw_rect(win, &dot);
        zeb::test::pump_until([] { return true; });

        // Reset after the pump, so updates delivered earlier are not counted. The answers start as
        // the opposite of what is expected, so a handler that did not run fails the checks instead
        // of passing by default.
        scroll_update = ScrollUpdate{0, c.band_probe, c.copied_probe, false, true};
        const RECT area{10, 10, 40, 50};
        zebk_dwin_scroll_rect(win, &area, c.dh, c.dv);
        // No events are pumped in between, so the E_UPDATE has to arrive before the scroll call
        // returns.
        EXPECT_EQ(scroll_update.updates, 1);
        EXPECT_TRUE(scroll_update.band_needed);
        EXPECT_FALSE(scroll_update.copied_needed);

        // The dot moved with the copy; a band wider than the rectangle copies nothing.
        const std::vector<std::string> after = rows(client, 60, 50);
        // The rectangle is 40 wide. With 5 and 3 the dot at (20, 20) is found at (25, 23), with -5
        // and -3 at (15, 17). With 60 nothing is copied and note_update paints nothing, so the dot
        // is still at (20, 20).
        const bool copied = c.dh < 40;
        const auto x = static_cast<std::size_t>(copied ? 20 + c.dh : 20);
        const auto y = static_cast<std::size_t>(copied ? 20 + c.dv : 20);
        EXPECT_EQ(after[y][x], '#');
    }
}

// Destroys its window in the first E_UPDATE once armed.
bool destroy_armed = false;

long destroy_on_update(WINDOW win, EVENT* event)
{
    if (event->type == E_UPDATE && destroy_armed) {
        // Disarmed before the destruction, so another E_UPDATE arriving meanwhile cannot destroy
        // the window a second time.
        destroy_armed = false;
        zebk_vobj_destroy(win);
    }
    return 0;
}

TEST_F(FiguresTest, AWindowDestroyedByItsUpdateIsLeftAloneAfterScrolling)
{
    WINDOW win = shown_window(destroy_on_update);
    // Pumped before arming, so that an update left over from showing the window does not destroy
    // it ahead of the scroll.
    zeb::test::pump_until([] { return true; });
    // With the caret on, any caret work the scroll does after the update would meet the destroyed
    // window.
    zebk_win_set_caret_visible(win, TRUE);
    const RECT area{0, 0, 50, 60};
    ErrorCapture errors;
    destroy_armed = true;
    zebk_dwin_scroll_rect(win, &area, 0, 10);
    // The flag is cleared only inside the handler, so this proves that the window was destroyed
    // during the scroll call.
    EXPECT_FALSE(destroy_armed);
    EXPECT_FALSE(zeb::survived(win));
    // Events still on their way to the destroyed window are handled while errors are being
    // captured. Errors below SEV_FATAL are accepted.
    zeb::test::pump_until([] { return true; });
    for (const auto& seen : errors.seen())
        EXPECT_NE(seen.severity, SEV_FATAL) << std::hex << seen.id;
}

TEST_F(FiguresTest, TheRepaintTestAnswersFromTheExposedArea)
{
    WINDOW win = shown_window();
    const WINDOW pixmap = pixmap_window();
    const RECT inside{5, 5, 10, 10};
    const RECT outside{50, 50, 60, 60};
    // With the expose_clip the window already has, even an area far from any exposure counts as
    // needing paint, and so does one in a pixmap window.
    EXPECT_EQ(zebk_dwin_is_update_needed(win, &outside), TRUE);
    EXPECT_EQ(zebk_dwin_is_update_needed(pixmap, &outside), TRUE);

    // The record's own clip is kept and put back before the test destroys its region, so the
    // record is not left pointing at freed memory.
    zeb::RegionRef saved = record(win)->expose_clip;
    Region exposed = XCreateRegion();
    XRectangle part{0, 0, 20, 20};
    XUnionRectWithRegion(&part, exposed, exposed);
    // The exposed part is 20 by 20 pixels from the corner: {5, 5, 10, 10} falls within it and {50,
    // 50, 60, 60} wholly outside.
    record(win)->expose_clip = exposed;
    EXPECT_EQ(zebk_dwin_is_update_needed(win, &inside), TRUE);
    EXPECT_EQ(zebk_dwin_is_update_needed(win, &outside), FALSE);
    // A hidden window needs no painting, even where the exposed area covers the rectangle.
    record(win)->visible = 0;
    EXPECT_EQ(zebk_dwin_is_update_needed(win, &inside), FALSE);
    record(win)->visible = 1;
    record(win)->expose_clip = saved;
    XDestroyRegion(exposed);
}

TEST_F(FiguresTest, InvalidatingTheWholeClientAreaSendsOneExposure)
{
    WINDOW win = shown_window();
    const Window client = zeb::widget_window(record(win)->client_widget);
    // The sync brings in every Expose that showing the window has caused so far. The loop then
    // discards them, so the event read later comes from the invalidation.
    XSync(zeb_display, False);
    XEvent event{};
    while (XCheckTypedWindowEvent(zeb_display, client, Expose, &event) != 0) {
    }
    zebk_dwin_invalidate_rect(win, nullptr);
    XSync(zeb_display, False);
    ASSERT_NE(XCheckTypedWindowEvent(zeb_display, client, Expose, &event), 0);
    // The first Expose must already cover the full client area, 120 by 100. Had the exposure been
    // split into pieces, the first would be smaller.
    EXPECT_EQ(event.xexpose.x, 0);
    EXPECT_EQ(event.xexpose.y, 0);
    EXPECT_EQ(event.xexpose.width, 120);
    EXPECT_EQ(event.xexpose.height, 100);
}

TEST_F(FiguresTest, StandardPensAndBrushesRepeatByNumber)
{
    const WINDOW win = pixmap_window();
    // The four pens repeat in both directions: 5 gives the same as 1, and -1 the same as 3. A
    // plain C remainder would not do for the latter, as -1 % 4 is -1.
    const struct {
        int number;
        int pattern;
        COLOR color;
    } pens[] = {{0, PATTERN_SOLID, COLOR_WHITE},  {1, PATTERN_SOLID, COLOR_BLACK},
                {2, PATTERN_HOLLOW, COLOR_BLACK}, {3, PATTERN_RUBBER, COLOR_BLACK},
                {5, PATTERN_SOLID, COLOR_BLACK},  {-1, PATTERN_RUBBER, COLOR_BLACK}};
    for (const auto& p : pens) {
        zebv_dwin_set_std_cpen(win, p.number);
        EXPECT_EQ(record(win)->tools.pen.pattern, p.pattern) << p.number;
        EXPECT_EQ(record(win)->tools.pen.color, p.color) << p.number;
    }
    zebv_dwin_set_std_cbrush(win, 3);
    EXPECT_EQ(record(win)->tools.brush.color, COLOR_WHITE);
    zebv_dwin_set_std_cbrush(win, 4);
    EXPECT_EQ(record(win)->tools.brush.color, COLOR_BLACK);
}

TEST_F(FiguresTest, BadHandlesAndArgumentsAreFatal)
{
    const WINDOW pixmap = pixmap_window();
    const WINDOW task = xm_task_win;
    const RECT rect{0, 0, 4, 4};
    const POINT point{1, 1};
    // Lambdas without captures convert to plain function pointers, so calls of different shapes
    // fit one table. null_argument replaces both shared pointers with null; the text and scroll
    // cases write their null inside the lambda and leave it false.
    const struct {
        const char* name;
        void (*call)(WINDOW, const RECT*, const POINT*);
        WINDOW win;
        bool null_argument;
    } cases[] = {
        {"rect of no window",
         [](WINDOW w, const RECT* r, const POINT*) { zebk_dwin_draw_rect(w, r); }, nullptr, false},
        {"rect of a task window",
         [](WINDOW w, const RECT* r, const POINT*) { zebk_dwin_draw_rect(w, r); }, task, false},
        {"NULL rect", [](WINDOW w, const RECT* r, const POINT*) { zebk_dwin_draw_oval(w, r); },
         pixmap, true},
        {"NULL polygon",
         [](WINDOW w, const RECT*, const POINT* p) { zebk_dwin_draw_polygon(w, p, 3); }, pixmap,
         true},
        {"NULL text",
         [](WINDOW w, const RECT*, const POINT*) { zebk_dwin_draw_text(w, 0, 0, nullptr, -1); },
         pixmap, false},
        {"text on a task window",
         [](WINDOW w, const RECT*, const POINT*) { zebk_text_draw(w, 0, 0, "x", -1); }, task,
         false},
        {"scroll without a rect",
         [](WINDOW w, const RECT*, const POINT*) { zebk_dwin_scroll_rect(w, nullptr, 1, 1); },
         pixmap, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that exactly one error has to come from this call alone.
        ErrorCapture errors;
        c.call(c.win, c.null_argument ? nullptr : &rect, c.null_argument ? nullptr : &point);
        // An assertion rather than an expectation, because the next line reads the first element
        // and must not run on an empty list.
        ASSERT_EQ(errors.seen().size(), 1u);
        EXPECT_EQ(errors.seen()[0].severity, SEV_FATAL);
    }
}

// On a true-colour screen, drawing the same figures again asks nothing of the server and
// allocates nothing, and lines in one pen go out as one request.
TEST(DrawingCost, RepeatedFiguresAllocateNothingAndWaitForNothing)
{
    // Installed before the toolkit starts. This is why the test does not use the fixture, whose
    // toolkit is already running when the body begins.
    zeb::test::install_failing_allocator();
    RunningToolkit toolkit(true_colour());
    const RECT rect{10, 10, 110, 130};
    WINDOW win = zebk_win_create(W_DOC, &rect, "Cost", 0, xm_task_win, WIN_FLAG_NO_MENUBAR, 0,
                                 quiet_handler, nullptr);
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(
        zeb::test::pump_until([&] { return zeb::widget_window(record(win)->client_widget) != 0; }));
    const CPEN dashed{1, PATTERN_SOLID, PEN_STYLE_DASHED, COLOR_BLUE};
    const CBRUSH hatch{PATTERN_CROSS, COLOR_RED};
    static const POINT star[] = {{5, 5}, {40, 20}, {10, 40}, {30, 2}};
    // The set mixes fills, outlines, arrows and text, so the tools change between figures and a
    // repeated round has to cope with those changes too.
    const auto figures = [&] {
        zebk_dwin_set_cbrush(win, &hatch);
        zebk_dwin_draw_rect(win, &rect);
        zebk_dwin_draw_oval(win, &rect);
        zebk_dwin_draw_roundrect(win, &rect, 10, 10);
        zebk_dwin_draw_pie(win, &rect, 100, 20, 20, 100);
        zebk_dwin_draw_polygon(win, star, 4);
        zebk_dwin_draw_polyline(win, star, 4);
        zebk_dwin_draw_aline(win, POINT{50, 50}, TRUE, TRUE);
        zebk_dwin_draw_text(win, 10, 30, "Again", -1);
    };
    zebk_dwin_set_cpen(win, &dashed);
    // The first round may allocate and ask the server for what this pen, brush and font need; only
    // the later rounds must do without.
    figures();
    // Reads everything the server has to say about the first round, so the number of the last
    // processed request stands still unless a later round waits for a reply.
    XSync(zeb_display, False);

    zeb::test::fail_allocation(0);
    // Xlib advances this number when it reads a reply, event or error. If it is the same after
    // five rounds, no figure made a round trip.
    const unsigned long processed = LastKnownRequestProcessed(zeb_display);
    for (int round = 0; round < 5; ++round)
        figures();
    EXPECT_EQ(zeb::test::allocations_requested(), 0);
    EXPECT_EQ(LastKnownRequestProcessed(zeb_display), processed);

    // The first line brings the pen's colour back after the text; the others add nothing.
    zebk_dwin_draw_line(win, POINT{0, 100});
    // NextRequest is the number the next request will get, so the difference counts the requests
    // begun by the loop.
    const unsigned long before = NextRequest(zeb_display);
    for (short i = 0; i < 20; ++i) {
        zebk_dwin_draw_set_pos(win, POINT{i, 0});
        zebk_dwin_draw_line(win, POINT{i, 100});
    }
    // Xlib joins consecutive lines drawn with an unchanged GC into one request. Twenty lines
    // therefore add one at most, or none if they join the request of the line before the loop; a
    // GC change between lines would break the run.
    EXPECT_LE(NextRequest(zeb_display) - before, 1u);
}

}  // namespace
