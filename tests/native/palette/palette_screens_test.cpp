// Palettes of a display with a true-colour and a pseudo-colour screen: each screen converts
// through its own default palette and colour records.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include "native/palette/color_pixel.h"
#include "native/palette/screen_colors.h"
#include "native/screen/screen.h"
#include "tests/support/errors.h"
#include "tests/support/window_records.h"
#include "tests/xm/support/running_toolkit.h"
#include "zeb/palette.h"

namespace {

using zeb::test::RunningToolkit;
using zeb::test::ToolkitOptions;

ToolkitOptions true_and_pseudo_colour()
{
    ToolkitOptions options;
    options.server.screens = {{320, 200, 24}, {320, 200, 8}};
    options.multi_screen = true;
    return options;
}

XColor shown(Display* display, int screen, unsigned long pixel)
{
    XColor c{};
    c.pixel = pixel;
    XQueryColor(display, DefaultColormap(display, screen), &c);
    return c;
}

TEST(PaletteScreens, EachScreenConvertsThroughItsOwnPalette)
{
    RunningToolkit toolkit(true_and_pseudo_colour());
    ASSERT_EQ(zeb::zebxi_multih_get_num_screens(), 2);
    const PALETTE first = zeb::screen_record(1)->palette;
    const PALETTE second = zeb::screen_record(2)->palette;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(zeb::zebki_palet_visual_class(first), TrueColor);
    EXPECT_EQ(zeb::zebki_palet_visual_class(second), PseudoColor);
    EXPECT_NE(zeb::screen_record(1)->color_info, zeb::screen_record(2)->color_info);

    // The same colours in turn on both screens, through the current screen's default palette.
    Display* observer = toolkit.observer();
    for (COLOR color : {COLOR_RED, COLOR_BLUE, COLOR_WHITE, COLOR_RED}) {
        zeb::zebxi_set_screen_from_handle(1);
        EXPECT_EQ(*zebv_get_default_palette_ptr(), first);
        const unsigned long on_first = zeb::zebki_palet_color_to_pixel(nullptr, color);
        zeb::zebxi_set_screen_from_handle(2);
        EXPECT_EQ(*zebv_get_default_palette_ptr(), second);
        const unsigned long on_second = zeb::zebki_palet_color_to_pixel(nullptr, color);
        XSync(zeb_display, False);
        const XColor a = shown(observer, 0, on_first);
        const XColor b = shown(observer, 1, on_second);
        EXPECT_EQ(a.red >> 8, (color >> 16) & 0xFF) << std::hex << color;
        EXPECT_EQ(a.blue >> 8, color & 0xFF) << std::hex << color;
        // The pseudo-colour palette's nearest colour to a primary is that primary.
        EXPECT_EQ(b.red >> 8, (color >> 16) & 0xFF) << std::hex << color;
        EXPECT_EQ(b.blue >> 8, color & 0xFF) << std::hex << color;
    }
    zeb::zebxi_set_screen_from_handle(1);
}

TEST(PaletteScreens, PaletteBelongsToTheCreationScreen)
{
    RunningToolkit toolkit(true_and_pseudo_colour());
    ASSERT_EQ(zeb::zebxi_multih_get_num_screens(), 2);
    zeb::zebxi_set_window_creation_screen(2);
    const PALETTE palette = zebv_palet_create(3);
    zeb::zebxi_set_window_creation_screen(1);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(zeb::zebki_palet_visual_class(palette), PseudoColor);
    EXPECT_EQ(zebv_palet_get_ncolors(palette), 16);

    // Mapped to a window of the other screen, it is refused.
    const WINDOW win = zeb::test::make_window(WK_TOPLEVEL, W_DOC);
    zeb::record(win)->screen = 1;
    {
        const zeb::test::ErrorCapture capture;
        zebk_palet_map_win(palette, win);
        EXPECT_TRUE(capture.saw(0x0034C105));
    }
    zeb::record(win)->screen = 2;
    {
        const zeb::test::ErrorCapture capture;
        zebk_palet_map_win(palette, win);
        EXPECT_TRUE(capture.seen().empty());
    }
    zeb::test::destroy_window(win);
    zebv_palet_destroy(palette);

    // The screens' records go with the screens, what they hold with them.
    zeb::zebxi_multihead_free();
}

}  // namespace
