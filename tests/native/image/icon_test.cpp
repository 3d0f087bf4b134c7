// Icons of the application's resource table drawn into windows and pixmaps.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include "native/image/draw.h"
#include "tests/support/errors.h"
#include "tests/xm/support/running_toolkit.h"
#include "tests/xm/support/shown_window.h"
#include "xm/app/icon_table.h"
#include "xm/app/startup.h"
#include "zeb/app.h"
#include "zeb/dwin.h"

namespace {

using zeb::test::pixel_of;
using zeb::test::Pixels;
using zeb::test::read_pixels;

constexpr int kArrowId = 7;
constexpr int kSide = 10;

// A 10 by 10 arrow, two bytes a row, least significant bit leftmost.
const unsigned char kArrowBits[] = {
    0x01, 0x00, 0x03, 0x00, 0x07, 0x00, 0x0F, 0x00, 0x1F, 0x00,
    0x3F, 0x00, 0x7F, 0x00, 0xFF, 0x00, 0xFF, 0x01, 0xFF, 0x03,
};

// Works out the expected pixel independently of the drawing code. For (9, 9) the byte is 2 * 9 + 1
// = 19, which holds 0x03, and its bit 1 is set; for (1, 0) it is byte 0, 0x01, whose bit 1 is
// clear. Both coordinates must be from 0 to 9.
bool arrow_bit(int x, int y)
{
    return (kArrowBits[2 * y + x / 8] >> (x % 8) & 1) != 0;
}

XRES_ICON arrow{kSide, kSide, kArrowBits};
// The entry of nulls marks the end of the table.
XRES_ENTRY table[] = {{"ICON", kArrowId, &arrow}, {nullptr, 0, nullptr}};

}  // namespace

// Defined between the two unnamed namespaces because inside one it would have internal linkage,
// and code in other files could not link to it.
extern "C" XRES_ENTRY* zeb_xres_create_table(void)
{
    return table;
}

namespace {

zeb::test::ToolkitOptions without_window_manager()
{
    zeb::test::ToolkitOptions o;
    o.server.window_manager = false;
    return o;
}

class Icons : public ::testing::Test {
protected:
    // toolkit_ is initialised before this body runs, so the toolkit is up when the table is
    // registered and the window made. win_ can still be null, which each test checks first.
    Icons()
    {
        zeb::zebxi_xres_init(zeb_xres_create_table());
        win_ = zeb::test::shown_window("Icons", 60, 40);
    }
    // This body runs before toolkit_ is destroyed, so the icons are released while the toolkit is
    // still running.
    ~Icons() override { zeb::zebki_icon_free(); }

    // How many pixels of the icon drawn at (x, y) are not in the colours of its bits.
    long wrong_pixels(int x, int y, COLOR fore, COLOR back)
    {
        // Reads the whole 60 by 40 window, so the icon must lie fully inside it: x at most 50 and
        // y at most 30, neither negative.
        const Pixels seen = read_pixels(zeb::test::client_of(win_), 60, 40);
        long wrong = 0;
        for (int j = 0; j < kSide; ++j) {
            for (int i = 0; i < kSide; ++i) {
                const COLOR want = arrow_bit(i, j) ? fore : back;
                wrong += seen.at(x + i, y + j) != pixel_of(win_, want) ? 1 : 0;
            }
        }
        return wrong;
    }

    zeb::test::RunningToolkit toolkit_{without_window_manager()};
    WINDOW win_ = nullptr;
};

TEST_F(Icons, AnIconShowsItsBitsInTheForeColourOnTheBackColour)
{
    ASSERT_NE(win_, nullptr);
    zebk_dwin_set_fore_color(win_, COLOR_RED);
    zebk_dwin_set_back_color(win_, COLOR_YELLOW);
    zebk_dwin_draw_icon(win_, 5, 8, kArrowId);
    EXPECT_EQ(wrong_pixels(5, 8, COLOR_RED, COLOR_YELLOW), 0);

    // The pixmap kept for the icon is remade in the new colours.
    zebk_dwin_set_fore_color(win_, COLOR_BLUE);
    zebk_dwin_draw_icon(win_, 30, 20, kArrowId);
    EXPECT_EQ(wrong_pixels(30, 20, COLOR_BLUE, COLOR_YELLOW), 0);
    // Drawn over the red arrow left from the first draw: all 100 pixels must change to the new
    // colours, with no red remaining.
    zebk_dwin_draw_icon(win_, 5, 8, kArrowId);
    EXPECT_EQ(wrong_pixels(5, 8, COLOR_BLUE, COLOR_YELLOW), 0);
}

TEST_F(Icons, AnIconOffTheWindowsEdgeShowsItsVisiblePart)
{
    ASSERT_NE(win_, nullptr);
    zebk_dwin_set_fore_color(win_, COLOR_BLACK);
    zebk_dwin_set_back_color(win_, COLOR_WHITE);
    // Four columns and three rows fall outside, which leaves 6 by 7 pixels. Window pixel (0, 0)
    // shows bit (4, 3), clear in 0x0F and so white; (0, 1) shows bit (4, 4), set in 0x1F and so
    // black.
    zebk_dwin_draw_icon(win_, -4, -3, kArrowId);
    const Pixels seen = read_pixels(zeb::test::client_of(win_), 60, 40);
    long wrong = 0;
    for (int j = 0; j < kSide - 3; ++j) {
        for (int i = 0; i < kSide - 4; ++i)
            wrong +=
                seen.at(i, j) != pixel_of(win_, arrow_bit(i + 4, j + 3) ? COLOR_BLACK : COLOR_WHITE)
                    ? 1
                    : 0;
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Icons, AnIconThatTheTableLacksIsAFatalInternalAssertion)
{
    ASSERT_NE(win_, nullptr);
    // The capture has to exist before the draw, which asks for id 8 while the table's one icon has
    // id 7.
    const zeb::test::ErrorCapture errors;
    zebk_dwin_draw_icon(win_, 0, 0, kArrowId + 1);
    EXPECT_TRUE(errors.saw(0x0034909C));
}

}  // namespace
