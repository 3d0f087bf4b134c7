// Images drawn into real windows on every kind of screen, read back from the server and
// compared pixel by pixel with the image; and pixels captured back into images.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "core/window/record.h"
#include "native/draw/caret.h"
#include "native/image/ximage_format.h"
#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "tests/xm/support/running_toolkit.h"
#include "tests/xm/support/shown_window.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"
#include "zeb/dwin.h"
#include "zeb/image.h"
#include "zeb/pixmap.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

namespace {

using zeb::test::differences;
using zeb::test::pixel_of;
using zeb::test::Pixels;
using zeb::test::read_pixels;
using zeb::test::RunningToolkit;
using zeb::test::ScreenSpec;
using zeb::test::ToolkitOptions;
using zeb::test::VisualClass;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr COLOR kColors[] = {COLOR_BLACK, COLOR_RED,    COLOR_GREEN,
                             COLOR_BLUE,  COLOR_YELLOW, COLOR_WHITE};

// Stripes of three columns and bands of two rows in six colours: no two neighbours along
// either axis agree, so a shift or a mirror shows.
COLOR pattern(int x, int y)
{
    return kColors[(x / 3 + 2 * (y / 2)) % 6];
}

// The colour without its standard-colour tag, as a direct image holds it.
COLOR rgb(COLOR color)
{
    return color & 0xFFFFFF;
}

IMAGE patterned_image(int format, short width, short height)
{
    IMAGE image = zebv_image_create(format, width, height);
    if (format == IMAGE_FORMAT_INDEXED) {
        zebv_image_set_ncolors(image, 6);
        for (int i = 0; i < 6; ++i)
            zebv_image_set_clut(image, i, kColors[i]);
    }
    for (short y = 0; y < height; ++y) {
        for (short x = 0; x < width; ++x)
            zebv_image_set_pixel(image, x, y, pattern(x, y));
    }
    return image;
}

// What the window should show after drawing the image over white: the same transfer into a
// direct image of the window's size, as pixels of the window's palette.
Pixels expected_pixels(WINDOW win, IMAGE image, const RECT& destination, const RECT& source)
{
    IMAGE plane = zebv_image_create(IMAGE_FORMAT_DIRECT, kWidth, kHeight);
    const RECT all{0, 0, kHeight, kWidth};
    zebv_image_fill_rect(plane, COLOR_WHITE, &all);
    zebv_image_transfer(plane, image, &destination, &source);
    Pixels p{kWidth, kHeight, {}};
    for (short y = 0; y < kHeight; ++y) {
        for (short x = 0; x < kWidth; ++x)
            p.values.push_back(pixel_of(win, zebv_image_get_pixel(plane, x, y)));
    }
    zebv_image_destroy(plane);
    return p;
}

struct Surface {
    const char* name;
    int depth;
    VisualClass visual;
};

const Surface kSurfaces[] = {
    {"PseudoColor8", 8, VisualClass::pseudo_color},
    {"StaticColor8", 8, VisualClass::static_color},
    {"TrueColor16", 16, VisualClass::server_default},
    {"TrueColor24", 24, VisualClass::server_default},
};

class ImageDisplay : public ::testing::TestWithParam<Surface> {
protected:
    static ToolkitOptions options()
    {
        ToolkitOptions o;
        o.server.screens = {ScreenSpec{640, 480, GetParam().depth}};
        o.server.visual_class = GetParam().visual;
        o.server.window_manager = false;
        return o;
    }
};

TEST_P(ImageDisplay, AnUnscaledImageShowsEachOfItsPixels)
{
    RunningToolkit toolkit(options());
    WINDOW win = zeb::test::shown_window("Image", kWidth, kHeight);
    ASSERT_NE(win, nullptr);
    for (int format : {IMAGE_FORMAT_DIRECT, IMAGE_FORMAT_INDEXED}) {
        SCOPED_TRACE(format);
        IMAGE image = patterned_image(format, 50, 30);
        const RECT source{0, 0, 30, 50};
        const RECT destination{7, 11, 37, 61};
        zebk_dwin_draw_image(win, image, &destination, &source);
        const Pixels seen = read_pixels(zeb::test::client_of(win), kWidth, kHeight);
        long wrong = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 50; ++x)
                wrong += seen.at(11 + x, 7 + y) != pixel_of(win, pattern(x, y)) ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0);
        zebv_image_destroy(image);
    }
}

TEST_P(ImageDisplay, ScaledMirroredAndClippedDrawsShowWhatTheTransferGives)
{
    RunningToolkit toolkit(options());
    WINDOW win = zeb::test::shown_window("Scaled", kWidth, kHeight);
    ASSERT_NE(win, nullptr);
    IMAGE image = patterned_image(IMAGE_FORMAT_DIRECT, 300, 120);
    struct Case {
        const char* name;
        RECT destination;
        RECT source;
    };
    const Case cases[] = {
        {"doubled", {0, 0, 200, 200}, {0, 0, 100, 100}},
        {"mirrored left to right", {10, 250, 130, 10}, {0, 0, 120, 240}},
        {"mirrored upside down by the source", {5, 5, 125, 305}, {120, 0, 0, 300}},
        {"300 to 299 and 120 to 119", {3, 4, 122, 303}, {0, 0, 120, 300}},
        {"half off the window, enlarged", {-60, -90, 140, 210}, {0, 0, 100, 150}},
        {"off the right and bottom, mirrored twice", {300, 400, 100, 100}, {0, 0, 120, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zeb::test::fill_window(win, COLOR_WHITE, kWidth, kHeight);
        zebk_dwin_draw_image(win, image, &c.destination, &c.source);
        EXPECT_EQ(differences(read_pixels(zeb::test::client_of(win), kWidth, kHeight),
                              expected_pixels(win, image, c.destination, c.source)),
                  "");
    }
    zebv_image_destroy(image);
}

TEST_P(ImageDisplay, CapturedPixelsComeBackIntoDirectAndIndexedImages)
{
    RunningToolkit toolkit(options());
    WINDOW pixmap = zebk_pmap_create(xm_task_win, 0, 60, 40);
    ASSERT_NE(pixmap, nullptr);
    IMAGE original = patterned_image(IMAGE_FORMAT_DIRECT, 60, 40);
    const RECT all{0, 0, 40, 60};
    zebk_dwin_draw_image(pixmap, original, &all, &all);

    IMAGE direct = zebv_image_create(IMAGE_FORMAT_DIRECT, 60, 40);
    zebk_image_get_from_pmap(direct, pixmap, &all, &all);
    IMAGE indexed = patterned_image(IMAGE_FORMAT_INDEXED, 60, 40);
    zebv_image_fill_rect(indexed, COLOR_WHITE, &all);
    zebk_image_get_from_pmap(indexed, pixmap, &all, &all);
    EXPECT_EQ(zebv_image_get_ncolors(indexed), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(zebv_image_get_clut(indexed, i), kColors[i]);
    long wrong = 0;
    for (short y = 0; y < 40; ++y) {
        for (short x = 0; x < 60; ++x) {
            wrong += zebv_image_get_pixel(direct, x, y) != rgb(pattern(x, y)) ? 1 : 0;
            wrong += zebv_image_get_pixel(indexed, x, y) != pattern(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);

    // A reversed source mirrors the capture.
    const RECT reversed{0, 60, 40, 0};
    zebk_image_get_from_pmap(direct, pixmap, &all, &reversed);
    EXPECT_EQ(zebv_image_get_pixel(direct, 0, 0), rgb(pattern(59, 0)));
    EXPECT_EQ(zebv_image_get_pixel(direct, 59, 39), rgb(pattern(0, 39)));
    for (IMAGE image : {original, direct, indexed})
        zebv_image_destroy(image);
    zebk_vobj_destroy(pixmap);
}

INSTANTIATE_TEST_SUITE_P(Screens, ImageDisplay, ::testing::ValuesIn(kSurfaces),
                         [](const ::testing::TestParamInfo<Surface>& s) {
                             return std::string(s.param.name);
                         });

ToolkitOptions screen_of_depth(int depth, int width = 640, int height = 480)
{
    ToolkitOptions o;
    o.server.screens = {ScreenSpec{width, height, depth}};
    o.server.window_manager = false;
    return o;
}

// Below the image, the band holds no pixels of the image: it must be sent as zeros, not as
// what the band before left in the buffer.
TEST(ImageBands, PixelsBeyondTheImageAreSentAsZero)
{
    RunningToolkit toolkit(screen_of_depth(24, 1100, 500));
    WINDOW win = zeb::test::shown_window("Bands", 1000, 400);
    ASSERT_NE(win, nullptr);
    IMAGE image = zebv_image_create(IMAGE_FORMAT_DIRECT, 1000, 300);
    const RECT all{0, 0, 300, 1000};
    zebv_image_fill_rect(image, COLOR_RED, &all);
    // 1000 columns make bands of 200 rows: the second band is half image, half beyond it.
    const RECT reach{0, 0, 400, 1000};
    zebk_dwin_draw_image(win, image, &reach, &reach);
    const Pixels seen = read_pixels(zeb::test::client_of(win), 1000, 400);
    EXPECT_EQ(seen.at(500, 299), pixel_of(win, COLOR_RED));
    long nonzero = 0;
    for (int y = 300; y < 400; ++y) {
        for (int x = 0; x < 1000; ++x)
            nonzero += seen.at(x, y) != 0 ? 1 : 0;
    }
    EXPECT_EQ(nonzero, 0);
    zebv_image_destroy(image);
}

// The band's X image holds toolkit memory, which Xlib must not free: the toolkit keeps the
// band for the next draw, and no block is lost.
TEST(ImageBands, TheBandBufferGoesBackToTheToolkit)
{
    zeb::test::install_failing_allocator();
    RunningToolkit toolkit(screen_of_depth(24));
    WINDOW win = zeb::test::shown_window("Buffer", kWidth, kHeight);
    ASSERT_NE(win, nullptr);
    // The first draw makes what lasts; the second one's band is larger, a block of its own.
    IMAGE small = patterned_image(IMAGE_FORMAT_DIRECT, 10, 10);
    IMAGE image = patterned_image(IMAGE_FORMAT_DIRECT, 100, 100);
    const RECT a{0, 0, 10, 10};
    zebk_dwin_draw_image(win, small, &a, &a);
    const long before = zeb::test::blocks_in_use();
    const RECT rect{0, 0, 100, 100};
    zebk_dwin_draw_image(win, image, &rect, &rect);
    EXPECT_EQ(zeb::test::blocks_in_use(), before);
    zebv_image_destroy(small);
    zebv_image_destroy(image);
}

// When the band cannot be allocated nothing is drawn, and the caret comes back: drawing again
// must not find it still hidden for drawing.
TEST(ImageBands, AFailedBandShowsTheCaretAgain)
{
    zeb::test::install_failing_allocator();
    RunningToolkit toolkit(screen_of_depth(24));
    WINDOW win = zeb::test::shown_window("Caret", kWidth, kHeight);
    ASSERT_NE(win, nullptr);
    zebk_win_set_caret_pos(win, POINT{20, 20});
    zebk_win_set_caret_visible(win, TRUE);
    IMAGE image = patterned_image(IMAGE_FORMAT_DIRECT, 200, 100);
    const RECT small{0, 0, 10, 10};
    zebk_dwin_draw_image(win, image, &small, &small);

    // A wider draw needs a larger band than the one kept.
    const zeb::test::ErrorCapture errors;
    zeb::test::fail_allocation(1);
    const RECT rect{0, 0, 100, 200};
    zebk_dwin_draw_image(win, image, &rect, &rect);
    EXPECT_TRUE(zeb::test::allocation_failed());
    EXPECT_EQ(zeb::record(win)->caret.hide_bits & (1U << zeb::kCaretHiddenForDrawing), 0U);
    zebk_dwin_draw_image(win, image, &rect, &rect);
    for (const auto& seen : errors.seen())
        EXPECT_NE(seen.severity, SEV_FATAL) << std::hex << seen.id;
    zebv_image_destroy(image);
}

// 16-bit pixels are written in the byte order of the X image, whatever the host's.
TEST(ImageFormat, SixteenBitPixelsFollowTheImagesByteOrder)
{
    RunningToolkit toolkit(screen_of_depth(16));
    WINDOW win = zeb::test::shown_window("Order", kWidth, kHeight);
    ASSERT_NE(win, nullptr);
    PALETTE palette = zebv_vobj_get_palet(win);
    IMAGE source = patterned_image(IMAGE_FORMAT_DIRECT, 4, 1);
    for (int order : {LSBFirst, MSBFirst}) {
        SCOPED_TRACE(order);
        static char data[8];
        XImage* x = XCreateImage(zeb_display, DefaultVisual(zeb_display, zeb_screen), 16, ZPixmap,
                                 0, data, 4, 1, 16, 8);
        ASSERT_NE(x, nullptr);
        x->byte_order = order;
        imformat into{};
        ASSERT_TRUE(zeb::ximage_to_imformat(into, x, palette));
        imformat from{};
        zebvi_zebimage_to_imformat(&from, source);
        const RECT rect{0, 0, 1, 4};
        zebvi_transfer_image_buf(&rect, &rect, &rect, &into, &rect, &rect, &from);
        for (int i = 0; i < 4; ++i) {
            const auto* p = reinterpret_cast<const unsigned char*>(data + 2 * i);
            const unsigned value =
                order == MSBFirst ? (p[0] << 8 | p[1]) : static_cast<unsigned>(p[1] << 8 | p[0]);
            EXPECT_EQ(value, pixel_of(win, pattern(i, 0))) << i;
        }
        x->data = nullptr;
        XDestroyImage(x);
    }
    zebv_image_destroy(source);
}

}  // namespace
