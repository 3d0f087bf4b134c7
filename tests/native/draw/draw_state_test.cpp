// The drawing context as pens, brushes, modes, clips and stipples leave it, read back from a
// private X server with a true-colour and with a pseudo-colour screen.
#include "native/draw/draw_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "core/font/font_info.h"
#include "native/draw/gc.h"
#include "native/draw/stipples.h"
#include "native/font/font_db.h"
#include "native/palette/color_pixel.h"
#include "tests/support/errors.h"
#include "tests/support/gui/xserver.h"
#include "tests/support/window_records.h"
#include "xm/app/startup.h"
#include "zeb/dwin.h"
#include "zeb/memory.h"

namespace {

using zeb::record;
using zeb::test::ErrorCapture;
using zeb::test::ScreenSpec;
using zeb::test::ServerOptions;
using zeb::test::VisualClass;
using zeb::test::XServer;

// 48 by 24 leaves room for the 22 pixel lines and the 16 pixel rows read back below.
constexpr int kWidth = 48;
constexpr int kHeight = 24;

struct ScreenKind {
    const char* name;
    int depth;
    VisualClass visual;
};

const ScreenKind kScreens[] = {{"TrueColor24", 24, VisualClass::true_color},
                               {"PseudoColor8", 8, VisualClass::pseudo_color}};

// Whether each pixel of a 16 by 16 pattern is set, as the patterns are meant to look.
using Shape = bool (*)(int x, int y);

// Runs the drawing code on a private server without starting the toolkit, so SetUp fills the
// display, screen and depth globals by hand. The windows are bare records with a pixmap to draw
// on. A test changes a window's tools, calls a zebki_dwin function to load them into zeb_draw_gc,
// then checks the context's values or the pixels it leaves.
class DrawStateTest : public ::testing::TestWithParam<ScreenKind> {
protected:
    void SetUp() override
    {
        ServerOptions options;
        options.screens = {ScreenSpec{320, 200, GetParam().depth}};
        options.visual_class = GetParam().visual;
        options.window_manager = false;
        server_ = std::make_unique<XServer>(options);
        zeb_display = XOpenDisplay(server_->name().c_str());
        ASSERT_NE(zeb_display, nullptr);
        zeb_screen = DefaultScreen(zeb_display);
        zeb_depth = DefaultDepth(zeb_display, zeb_screen);
        // The pixel masks and the pixmaps depend on zeb_depth, so a server that gave another depth
        // stops the test here.
        ASSERT_EQ(zeb_depth, GetParam().depth);
        root_ = RootWindow(zeb_display, zeb_screen);
        // A context of the fixture's own, so that clearing a pixmap leaves zeb_draw_gc as the code
        // under test set it.
        painter_ = XCreateGC(zeb_display, root_, 0, nullptr);
    }
    void TearDown() override
    {
        // The pixmap and the regions are reached through the record, so they are released before
        // the record is destroyed.
        for (WINDOW win : windows_) {
            XFreePixmap(zeb_display, record(win)->pixmap);
            if (record(win)->user_clip != nullptr)
                XDestroyRegion(record(win)->user_clip);
            if (record(win)->expose_clip != nullptr)
                XDestroyRegion(record(win)->expose_clip);
            zeb::test::destroy_window(win);
        }
        // Freeing server objects needs the connection, so the display is closed after this.
        XFreeGC(zeb_display, painter_);
        XCloseDisplay(zeb_display);
        zeb_display = nullptr;
    }

    static unsigned long black() { return BlackPixel(zeb_display, zeb_screen); }
    static unsigned long white() { return WhitePixel(zeb_display, zeb_screen); }
    static unsigned long pixel_of(COLOR color)
    {
        return zeb::zebki_palet_color_to_pixel(nullptr, color);
    }
    // A pixel as a drawable of the screen's depth holds it.
    static unsigned long stored(unsigned long pixel) { return pixel & ((1UL << zeb_depth) - 1); }

    // A pixmap window, white all over, with the default tools.
    WINDOW pixmap_window()
    {
        const WINDOW win = zeb::test::make_window(WK_PIXMAP, W_PIXMAP);
        record(win)->pixmap = XCreatePixmap(zeb_display, root_, kWidth, kHeight,
                                            static_cast<unsigned int>(zeb_depth));
        // In XOR mode the foreground is the pen's pixel XORed with the pixel of this colour. Over
        // white that cancels out: white ^ (red ^ white) = red.
        record(win)->xor_color = COLOR_WHITE;
        windows_.push_back(win);
        clear(win);
        // This also puts the shared context back to its defaults, so make the windows before
        // loading a pen or brush whose state is to be checked.
        zeb::zebki_dwin_tools_init(win);
        return win;
    }
    void clear(WINDOW win) const
    {
        XSetForeground(zeb_display, painter_, white());
        XFillRectangle(zeb_display, record(win)->pixmap, painter_, 0, 0, kWidth, kHeight);
    }
    static Region region(short x, short y, unsigned short width, unsigned short height)
    {
        // The caller owns the result; the tests hand it to a window record, from which TearDown
        // destroys it.
        Region r = XCreateRegion();
        XRectangle rect{x, y, width, height};
        XUnionRectWithRegion(&rect, r, r);
        return r;
    }

    static XGCValues context(unsigned long mask)
    {
        XGCValues values{};
        // XGetGCValues answers from Xlib's own copy of the context and cannot report a clip region
        // or a dash list, which is why the tests of those draw and read pixels back.
        EXPECT_NE(XGetGCValues(zeb_display, zeb_draw_gc, mask, &values), 0);
        return values;
    }
    static std::vector<unsigned long> pixels(zeb::XResourceId drawable, int width, int height)
    {
        // XGetImage waits for the server's reply, so drawing requested earlier on this connection
        // is done when the pixels arrive. They are stored row by row, pixel (x, y) at y * width +
        // x.
        XImage* image = XGetImage(zeb_display, drawable, 0, 0, static_cast<unsigned int>(width),
                                  static_cast<unsigned int>(height), AllPlanes, ZPixmap);
        std::vector<unsigned long> result;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                result.push_back(XGetPixel(image, x, y));
        }
        XDestroyImage(image);
        return result;
    }
    // Which pixels of a row of the window are not white.
    static std::string row(WINDOW win, int y, int width)
    {
        std::string marks;
        // Reads rows 0 to y and marks the last one: for y 2 and width 22 that is 66 pixels, of
        // which 44 to 65 are used.
        const std::vector<unsigned long> all = pixels(record(win)->pixmap, width, y + 1);
        for (int x = 0; x < width; ++x)
            marks += all[static_cast<std::size_t>(y * width + x)] != white() ? '#' : '.';
        return marks;
    }
    // Draws a thin horizontal line with the window's pen over x 0 to 21 of row 2.
    static void draw_line(WINDOW win)
    {
        // Both are loaded, because the foreground of an XOR pen gives the right colour only when
        // the X function is XOR too.
        zeb::zebki_dwin_mode(win);
        zeb::zebki_dwin_pen(win);
        XDrawLine(zeb_display, record(win)->pixmap, zeb_draw_gc, 0, 2, 21, 2);
    }
    // Fills the whole window with the context as it is.
    static void fill(WINDOW win)
    {
        XFillRectangle(zeb_display, record(win)->pixmap, zeb_draw_gc, 0, 0, kWidth, kHeight);
    }

    std::unique_ptr<XServer> server_;
    Window root_ = 0;
    GC painter_ = nullptr;

private:
    std::vector<WINDOW> windows_;
};

TEST_P(DrawStateTest, TheFirstDrawingCallMakesTheContextsBlackOnWhite)
{
    EXPECT_EQ(zeb_draw_gc, nullptr);
    {
        ErrorCapture errors;
        // Asking with a null window reports one fatal error and returns null. The capture ends
        // with this block, so it sees nothing of the calls that follow.
        EXPECT_EQ(zeb::zebki_dwin_get_copy_gc(nullptr), nullptr);
        ASSERT_EQ(errors.seen().size(), 1u);
        EXPECT_EQ(errors.seen()[0].severity, SEV_FATAL);
    }
    const WINDOW win = pixmap_window();
    const GC draw = zeb::zebki_dwin_get_draw_gc(win);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw, zeb_draw_gc);
    // Asked again, it hands back the same context instead of making another.
    EXPECT_EQ(zeb::zebki_dwin_get_draw_gc(win), draw);
    EXPECT_NE(zeb::zebki_dwin_get_copy_gc(win), nullptr);
    EXPECT_NE(zeb_copy_gc, draw);

    // X starts a context with foreground 0 and background 1, whatever the screen's black and white
    // are, so the code has to set them itself.
    for (GC gc : {zeb_draw_gc, zeb_copy_gc}) {
        XGCValues values{};
        ASSERT_NE(XGetGCValues(zeb_display, gc,
                               GCFunction | GCForeground | GCBackground | GCCapStyle | GCJoinStyle,
                               &values),
                  0);
        EXPECT_EQ(values.function, GXcopy);
        EXPECT_EQ(values.foreground, black());
        EXPECT_EQ(values.background, white());
        EXPECT_EQ(values.cap_style, CapButt);
        EXPECT_EQ(values.join_style, JoinMiter);
    }
}

TEST_P(DrawStateTest, EachDrawModeSetsTheXFunctionOfItsRow)
{
    const WINDOW win = pixmap_window();
    // DRAW_MODE_OR_2 shares GXor with DRAW_MODE_OR, and numbers without a mode, here 8 and -1,
    // fall back to copying.
    const struct {
        int mode;
        int function;
    } cases[] = {{DRAW_MODE_XOR, GXxor},
                 {DRAW_MODE_COPY, GXcopy},
                 {DRAW_MODE_AND, GXand},
                 {DRAW_MODE_OR, GXor},
                 {DRAW_MODE_NOT_COPY, GXcopyInverted},
                 {DRAW_MODE_AND_NOT, GXandInverted},
                 {DRAW_MODE_EQUIV, GXequiv},
                 {DRAW_MODE_OR_2, GXor},
                 {8, GXcopy},
                 {-1, GXcopy}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        zebk_dwin_set_draw_mode(win, c.mode);
        zeb::zebki_dwin_mode(win);
        EXPECT_EQ(context(GCFunction).function, c.function);
        // The cache has to agree with the real context, since loads are skipped on the strength of
        // what is remembered.
        EXPECT_EQ(zeb::context_cache().function, c.function);
    }
}

TEST_P(DrawStateTest, PensSetWidthStyleAndColour)
{
    const WINDOW win = pixmap_window();
    // Widths 0 and 1 both become X's thin line of width 0, while 2 and 5 stay as they are. Line
    // styles 1 and 2 give dashes, and so does the rubber pattern with style 0, except in XOR mode,
    // where the line is solid.
    const struct {
        const char* name;
        CPEN pen;
        int mode;
        int width;
        int line_style;
    } cases[] = {
        {"thin solid", {1, PATTERN_SOLID, 0, COLOR_RED}, DRAW_MODE_COPY, 0, LineSolid},
        {"wide solid", {5, PATTERN_SOLID, 0, COLOR_BLUE}, DRAW_MODE_COPY, 5, LineSolid},
        {"dotted", {0, PATTERN_SOLID, 1, COLOR_GREEN}, DRAW_MODE_COPY, 0, LineOnOffDash},
        {"dashed", {2, PATTERN_HORZ, 2, 0x123456}, DRAW_MODE_COPY, 2, LineOnOffDash},
        {"rubber band", {1, PATTERN_RUBBER, 0, COLOR_BLACK}, DRAW_MODE_COPY, 0, LineOnOffDash},
        {"rubber band in XOR", {1, PATTERN_RUBBER, 0, COLOR_BLACK}, DRAW_MODE_XOR, 0, LineSolid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zebk_dwin_set_cpen(win, &c.pen);
        zebk_dwin_set_draw_mode(win, c.mode);
        zeb::zebki_dwin_pen(win);
        const XGCValues values = context(GCLineWidth | GCLineStyle | GCFillStyle | GCForeground);
        EXPECT_EQ(values.line_width, c.width);
        EXPECT_EQ(values.line_style, c.line_style);
        // A hatch pattern in the pen, as in the dashed case, does not reach the fill style: lines
        // are drawn in the plain pen colour.
        EXPECT_EQ(values.fill_style, FillSolid);
        const unsigned long colour = pixel_of(c.pen.color);
        EXPECT_EQ(values.foreground,
                  c.mode == DRAW_MODE_XOR ? colour ^ pixel_of(COLOR_WHITE) : colour);
    }

    // A hollow pen draws nothing, so its colour and style stay as they were.
    const CPEN hollow{4, PATTERN_HOLLOW, 1, COLOR_YELLOW};
    zebk_dwin_set_cpen(win, &hollow);
    zeb::zebki_dwin_pen(win);
    // The style and colour checked here are left from the last case above, the solid XOR line in
    // black; of the hollow pen only the width of 4 has been loaded.
    const XGCValues values = context(GCLineWidth | GCLineStyle | GCForeground);
    EXPECT_EQ(values.line_width, 4);
    EXPECT_EQ(values.line_style, LineSolid);
    EXPECT_EQ(values.foreground, pixel_of(COLOR_BLACK) ^ pixel_of(COLOR_WHITE));
}

// The context remembers which window's pen or brush it holds and skips loading it again; any
// other change of the context must make the next load happen.
TEST_P(DrawStateTest, ALoadIsSkippedOnlyWhileTheContextStillHoldsIt)
{
    // The two pens differ in width and in colour, so a load skipped by mistake shows in both
    // checks.
    const WINDOW a = pixmap_window();
    const WINDOW b = pixmap_window();
    const CPEN red{1, PATTERN_SOLID, 0, COLOR_RED};
    const CPEN blue{3, PATTERN_SOLID, 0, COLOR_BLUE};
    const CBRUSH green{PATTERN_SOLID, COLOR_GREEN};
    zebk_dwin_set_cpen(a, &red);
    zebk_dwin_set_cbrush(a, &green);
    zebk_dwin_set_cpen(b, &blue);
    // Checks that the context holds this pen; a pen of width 1 reads back as X width 0.
    const auto holds = [](const CPEN& pen) {
        SCOPED_TRACE(pen.width);
        const XGCValues values = context(GCLineWidth | GCForeground);
        EXPECT_EQ(values.foreground, pixel_of(pen.color));
        EXPECT_EQ(values.line_width, pen.width == 1 ? 0 : pen.width);
    };

    // Neither pen changes between the rounds, only the window does. The second round fails if a
    // load is skipped merely because the window's own pen is unchanged.
    for (int round = 0; round < 2; ++round) {
        zeb::zebki_dwin_pen(a);
        holds(red);
        zeb::zebki_dwin_pen(b);
        holds(blue);
    }
    zeb::zebki_dwin_pen(a);
    // The brush puts its green into the foreground that the pen also uses. Window a's pen was the
    // last pen loaded, but the next call must still load it again.
    zeb::zebki_dwin_brush(a);
    zeb::zebki_dwin_pen(a);
    holds(red);

    // An arrowhead outlines itself with a thin line; the line after it has the pen's width.
    zebk_dwin_set_cpen(a, &blue);
    zeb::zebki_dwin_pen(a);
    // The line is drawn from the current point, so this has to be set before the call.
    zeb::current_point() = POINT{10, 4};
    zebk_dwin_draw_aline(a, POINT{10, 40}, TRUE, FALSE);
    // Width 3 and blue must be in the context again without another call to zebki_dwin_pen.
    holds(blue);
}

TEST_P(DrawStateTest, DashedPensDrawTheirDashLists)
{
    // Pens in colour 0, the black the context knows, on white.
    const WINDOW win = pixmap_window();
    // The marks show the dash lists. The dashed pen draws 7 pixels and skips 7, so 0 to 6 and 14
    // to 20 are set; the dotted one draws 1 and skips 4, setting 0, 5, 10, 15 and 20. The rubber
    // band looks like the dashed pen, but is solid in XOR mode.
    const struct {
        const char* name;
        CPEN pen;
        int mode;
        const char* drawn;
    } cases[] = {
        {"dashed", {1, PATTERN_SOLID, 2, 0}, DRAW_MODE_COPY, "#######.......#######."},
        {"dotted", {1, PATTERN_SOLID, 1, 0}, DRAW_MODE_COPY, "#....#....#....#....#."},
        {"rubber band", {1, PATTERN_RUBBER, 0, 0}, DRAW_MODE_COPY, "#######.......#######."},
        {"solid", {1, PATTERN_SOLID, 0, 0}, DRAW_MODE_COPY, "######################"},
        {"rubber band in XOR", {1, PATTERN_RUBBER, 0, 0}, DRAW_MODE_XOR, "######################"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Marks from the case before would show in the gaps, and the XOR line needs white below it
        // to come out black.
        clear(win);
        zebk_dwin_set_cpen(win, &c.pen);
        zebk_dwin_set_draw_mode(win, c.mode);
        draw_line(win);
        EXPECT_EQ(row(win, 2, 22), c.drawn);
    }
}

TEST_P(DrawStateTest, SolidBrushesSetTheirColourAndHollowOnesNothing)
{
    const WINDOW win = pixmap_window();
    const CBRUSH red{PATTERN_SOLID, COLOR_RED};
    zebk_dwin_set_cbrush(win, &red);
    zeb::zebki_dwin_brush(win);
    XGCValues values = context(GCForeground | GCFillStyle);
    EXPECT_EQ(values.foreground, pixel_of(COLOR_RED));
    EXPECT_EQ(values.fill_style, FillSolid);

    // Only the mode changes here, not the brush, yet the foreground has to be worked out again
    // because XOR needs another pixel.
    zebk_dwin_set_draw_mode(win, DRAW_MODE_XOR);
    zeb::zebki_dwin_brush(win);
    EXPECT_EQ(context(GCForeground).foreground, pixel_of(COLOR_RED) ^ pixel_of(COLOR_WHITE));

    // These patterns paint nothing, so their blue must not reach the foreground, which keeps the
    // XORed red from before.
    for (int pattern : {PATTERN_NONE, PATTERN_HOLLOW}) {
        const CBRUSH none{pattern, COLOR_BLUE};
        zebk_dwin_set_cbrush(win, &none);
        zeb::zebki_dwin_brush(win);
        EXPECT_EQ(context(GCForeground).foreground, pixel_of(COLOR_RED) ^ pixel_of(COLOR_WHITE));
    }
}

TEST_P(DrawStateTest, HatchedBrushesTileTheirPatternInBrushAndBackColours)
{
    // The shapes give the set pixels by formula. FDIAG sets (1, 0) and (0, 1), where x + y is 1.
    // The 16 added for BDIAG keeps x - y from going negative, since y reaches 15. DIAGCROSS has
    // two diagonals in each 8 pixel cell: row 3 sets x 1, from (3 + 6) % 8, and x 5, from (16 - 3)
    // % 8.
    const struct {
        int pattern;
        Shape shape;
    } cases[] = {
        {PATTERN_HORZ, [](int, int y) { return y % 4 == 0; }},
        {PATTERN_VERT, [](int x, int) { return x % 4 == 0; }},
        {PATTERN_FDIAG, [](int x, int y) { return (x + y) % 4 == 1; }},
        {PATTERN_BDIAG, [](int x, int y) { return (x - y + 16) % 4 == 2; }},
        {PATTERN_CROSS, [](int x, int y) { return y % 4 == 0 || x % 4 == 0; }},
        {PATTERN_DIAGCROSS,
         [](int x, int y) { return x % 8 == (y + 6) % 8 || x % 8 == (16 - y) % 8; }},
    };
    const WINDOW win = pixmap_window();
    zebk_dwin_set_back_color(win, COLOR_YELLOW);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const CBRUSH hatch{c.pattern, COLOR_BLUE};
        zebk_dwin_set_cbrush(win, &hatch);
        zeb::zebki_dwin_brush(win);
        // Xlib returns the id of the tile's pixmap, so the pattern can be read from the tile
        // itself without filling anything.
        const XGCValues values = context(GCFillStyle | GCTile);
        EXPECT_EQ(values.fill_style, FillTiled);
        const std::vector<unsigned long> tile = pixels(values.tile, 16, 16);
        // Mismatches are counted, so a wrong pattern gives one failure with a number and not up to
        // 256 of them.
        int wrong = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // An image holds only as many bits per pixel as the tile is deep, so the expected
                // pixel is cut down in the same way. Clear bits of the hatch take the window's
                // back colour.
                const unsigned long expected =
                    stored(pixel_of(c.shape(x, y) ? COLOR_BLUE : 0xFFFF00));
                wrong += tile[static_cast<std::size_t>(16 * y + x)] != expected ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_P(DrawStateTest, HatchTilesAreMadeOncePerColourPair)
{
    const WINDOW win = pixmap_window();
    const CBRUSH cross{PATTERN_CROSS, COLOR_BLUE};
    zebk_dwin_set_cbrush(win, &cross);
    zeb::zebki_dwin_brush(win);
    const Pixmap first = context(GCTile).tile;

    // A solid brush in between takes the cross out of the context, so the next load has to find
    // the first tile again.
    const CBRUSH solid{PATTERN_SOLID, COLOR_RED};
    zebk_dwin_set_cbrush(win, &solid);
    zeb::zebki_dwin_brush(win);
    zebk_dwin_set_cbrush(win, &cross);
    zeb::zebki_dwin_brush(win);
    EXPECT_EQ(context(GCTile).tile, first);

    // The brush stays as it is. The new back colour alone calls for another tile, because both
    // colours are part of the tile's pixels.
    zebk_dwin_set_back_color(win, COLOR_GREEN);
    zeb::zebki_dwin_brush(win);
    const Pixmap second = context(GCTile).tile;
    EXPECT_NE(second, first);
    // Index 3 of the 2 by 2 read is x 1, y 1, which is off the cross, since its lines run where x
    // or y is a multiple of 4.
    EXPECT_EQ(pixels(second, 2, 2)[3], stored(pixel_of(0x00FF00)));  // (1, 1) is background
}

TEST_P(DrawStateTest, GreyStipplesHaveTheirBits)
{
    // A deeper screen shows greys as they are and has no stipples.
    zeb::Stipples* own = zeb::zebki_dwin_init_stipples(zeb_screen, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->light_gray, 0u);
    EXPECT_EQ(own->gray, 0u);
    EXPECT_EQ(own->dark_gray, 0u);
    // The structure is allocated for the caller, who has to free it.
    zebv_mem_free(own);

    // Made all the same, they hold the screen's black where a bit is set.
    const zeb::Stipples made = zeb::make_gray_stipples(zeb_screen);
    // Light sets one pixel in four, at x 0, 4, 8 and 12 on even rows and 2, 6, 10 and 14 on odd
    // ones. Medium is a chessboard, and dark is the exact opposite of light.
    const struct {
        const char* name;
        zeb::XResourceId pixmap;
        Shape shape;
    } cases[] = {
        {"light", made.light_gray, [](int x, int y) { return x % 4 == (y % 2 == 0 ? 0 : 2); }},
        {"medium", made.gray, [](int x, int y) { return (x + y) % 2 == 0; }},
        {"dark", made.dark_gray, [](int x, int y) { return x % 4 != (y % 2 == 0 ? 0 : 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.pixmap, 0u);
        const std::vector<unsigned long> bits = pixels(c.pixmap, 16, 16);
        int wrong = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // A stipple has one bit per pixel, so only the lowest bit of the screen's black or
                // white is left in it.
                const unsigned long expected = (c.shape(x, y) ? black() : white()) & 1;
                wrong += bits[static_cast<std::size_t>(16 * y + x)] != expected ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_P(DrawStateTest, EachWindowDrawsInItsOwnClipAndAnUnchangedClipIsNotSetAgain)
{
    const WINDOW a = pixmap_window();
    const WINDOW b = pixmap_window();
    // Row 1, read below, crosses both clips: a's covers x 0 to 3 and b's x 10 to 13.
    record(a)->user_clip = region(0, 0, 4, 4);
    record(b)->user_clip = region(10, 0, 4, 4);
    // The regions are written straight into the records, so they have to be marked changed by
    // hand.
    record(a)->clip_dirty = 1;
    record(b)->clip_dirty = 1;

    // In the second round the marks are already cleared, so a clip has to be set again just
    // because the other window drew last.
    for (int round = 0; round < 2; ++round) {
        for (WINDOW win : {a, b}) {
            clear(win);
            zeb::zebki_dwin_clip(win);
            fill(win);
        }
        EXPECT_EQ(row(a, 1, 16), "####............");
        EXPECT_EQ(row(b, 1, 16), "..........####..");
    }

    // Once set, a window's clip is a hint the context keeps until the clip is marked changed.
    zeb::zebki_dwin_clip(a);
    XRectangle more{4, 0, 2, 4};
    // The region now reaches x 5 but is not marked, so the next call leaves the context with the
    // old clip.
    XUnionRectWithRegion(&more, record(a)->user_clip, record(a)->user_clip);
    clear(a);
    zeb::zebki_dwin_clip(a);
    fill(a);
    EXPECT_EQ(row(a, 1, 16), "####............");
    // With the mark set, the same call loads the grown region and then clears the mark.
    record(a)->clip_dirty = 1;
    zeb::zebki_dwin_clip(a);
    fill(a);
    EXPECT_EQ(row(a, 1, 16), "######..........");
    EXPECT_EQ(record(a)->clip_dirty, 0);

    // While an exposure is repainted, only its part of the clip is drawn.
    record(a)->expose_clip = region(2, 0, 8, 4);
    // The exposure covers x 2 to 9 and the window's clip x 0 to 5, so their overlap, x 2 to 5, is
    // what gets drawn.
    record(a)->clip_dirty = 1;
    clear(a);
    zeb::zebki_dwin_clip(a);
    fill(a);
    EXPECT_EQ(row(a, 1, 16), "..####..........");
}

TEST_P(DrawStateTest, ToolsInitialisationPutsTheContextBackToBlackOnWhite)
{
    const WINDOW win = pixmap_window();
    const CPEN red{1, PATTERN_SOLID, 0, COLOR_RED};
    zebk_dwin_set_cpen(win, &red);
    zebk_dwin_set_draw_mode(win, DRAW_MODE_XOR);
    // Leaves the shared context with an XORed red foreground, which the next window's
    // initialisation has to undo.
    zeb::zebki_dwin_pen(win);

    const WINDOW fresh = pixmap_window();
    const XGCValues values = context(GCForeground | GCBackground);
    EXPECT_EQ(values.foreground, black());
    EXPECT_EQ(values.background, white());
    EXPECT_EQ(record(fresh)->tools.mode, DRAW_MODE_COPY);
    // Both remembered XOR pixels must be dropped: they depend on a window's xor_color, which may
    // differ in the next window.
    EXPECT_EQ(zeb::context_cache().xor_.newer.color, zeb::kNoColor);
    EXPECT_EQ(zeb::context_cache().xor_.older.color, zeb::kNoColor);
    // Black is known without asking the palette again.
    EXPECT_EQ(zeb::zebki_dwin_fg_pixel(nullptr, 0), black());
    EXPECT_EQ(zeb::zebki_dwin_bg_pixel(nullptr, 0xFFFFFF), white());
}

// A brush and a pen take turns in the foreground; each keeps its own pixel, and a third colour
// pushes out the one used longest ago.
TEST_P(DrawStateTest, ForegroundPixelsOfTakingTurnsColoursStayTrue)
{
    // Called for its side effect on the shared context; the window itself is not needed.
    pixmap_window();
    // With two colours remembered, red and blue fill both places and are then found again. Green
    // pushes out red, blue is found, red pushes out green, green pushes out blue, and the last two
    // are found.
    const COLOR turns[] = {COLOR_RED,  COLOR_BLUE, COLOR_RED,   COLOR_BLUE,  COLOR_GREEN,
                           COLOR_BLUE, COLOR_RED,  COLOR_GREEN, COLOR_GREEN, COLOR_RED};
    for (const COLOR color : turns)
        EXPECT_EQ(zeb::zebki_dwin_fg_pixel(nullptr, color),
                  zeb::zebki_palet_color_to_pixel(nullptr, color))
            << std::hex << color;
}

TEST_P(DrawStateTest, StartUpPreparesStipplesFontsAndTheFontDatabase)
{
    zeb::zebki_dwin_draw_init();
    ASSERT_NE(zeb::zeb_current_stipples, nullptr);
    EXPECT_EQ(zeb::zeb_current_stipples->gray, 0u);
    // Start-up gives the font table room for 24 entries, and the free below has to bring that back
    // to 0.
    EXPECT_EQ(zeb::font_info().capacity, 24);
    // The database's patterns are the application's resources, which this test has none of.
    zeb::zebki_dwin_draw_free();
    EXPECT_EQ(zeb::font_info().capacity, 0);
    EXPECT_EQ(zeb::font_db().rows[0].pattern, nullptr);
}

// Each screen of a display gets contexts of its own, made on its root window.
TEST(ScreenContexts, EveryScreenHasItsOwnPair)
{
    ServerOptions options;
    // The screens differ in depth, and X refuses a context on a drawable of another root or depth,
    // so a pair made for the wrong screen fails when it draws.
    options.screens = {ScreenSpec{320, 200, 24}, ScreenSpec{200, 100, 8}};
    options.window_manager = false;
    XServer server(options);
    zeb_display = XOpenDisplay(server.name().c_str());
    ASSERT_NE(zeb_display, nullptr);
    for (int screen = 0; screen < 2; ++screen) {
        SCOPED_TRACE(screen);
        GC draw = nullptr;
        GC copy = nullptr;
        zeb::zebki_dwin_create_gc(screen, &draw, &copy);
        ASSERT_NE(draw, nullptr);
        ASSERT_NE(copy, nullptr);
        XGCValues values{};
        ASSERT_NE(XGetGCValues(zeb_display, draw, GCForeground | GCBackground, &values), 0);
        EXPECT_EQ(values.foreground, BlackPixel(zeb_display, screen));
        EXPECT_EQ(values.background, WhitePixel(zeb_display, screen));
        // The contexts draw on the screen's own drawables, of its own depth.
        const Pixmap target =
            XCreatePixmap(zeb_display, RootWindow(zeb_display, screen), 4, 4,
                          static_cast<unsigned int>(DefaultDepth(zeb_display, screen)));
        XFillRectangle(zeb_display, target, draw, 0, 0, 4, 4);
        XImage* image = XGetImage(zeb_display, target, 0, 0, 4, 4, AllPlanes, ZPixmap);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(XGetPixel(image, 3, 3), BlackPixel(zeb_display, screen));
        XDestroyImage(image);
        XFreePixmap(zeb_display, target);
        zeb::zebki_dwin_free_gc(draw);
        zeb::zebki_dwin_free_gc(copy);
    }
    // A null context has to be accepted here too.
    zeb::zebki_dwin_free_gc(nullptr);
    XCloseDisplay(zeb_display);
    zeb_display = nullptr;
}

// The function names the runs, so the test names end in TrueColor24 or PseudoColor8; gtest does
// not accept spaces or punctuation there.
INSTANTIATE_TEST_SUITE_P(Screens, DrawStateTest, ::testing::ValuesIn(kScreens),
                         [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
