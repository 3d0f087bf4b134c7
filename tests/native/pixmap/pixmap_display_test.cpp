// Pixmap windows and pictures copied into real windows, scaled, mirrored and clipped, and
// read back from the server: every visible pixel must be the one an unclipped draw puts there,
// and the source must never change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "native/pixmap/copy_plan.h"
#include "native/pixmap/picture.h"
#include "native/pixmap/pixmap.h"
#include "tests/support/errors.h"
#include "tests/xm/support/running_toolkit.h"
#include "tests/xm/support/shown_window.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"
#include "zeb/attr.h"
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
                             COLOR_BLUE,  COLOR_YELLOW, COLOR_CYAN};

COLOR pattern(int x, int y)
{
    return kColors[(x / 3 + 2 * (y / 2)) % 6];
}

// Draws the pattern over the rectangle of the window through an image.
void draw_pattern(WINDOW win, const RECT& rect)
{
    const short width = static_cast<short>(rect.right - rect.left);
    const short height = static_cast<short>(rect.bottom - rect.top);
    IMAGE image = zebv_image_create(IMAGE_FORMAT_DIRECT, width, height);
    for (short y = 0; y < height; ++y) {
        for (short x = 0; x < width; ++x)
            zebv_image_set_pixel(image, x, y, pattern(x, y));
    }
    const RECT all{0, 0, height, width};
    zebk_dwin_draw_image(win, image, &rect, &all);
    zebv_image_destroy(image);
}

// The source line that an unclipped draw from `from` to `to` puts at destination line d.
int source_line(int d, short to_start, short to_end, short from_start, short from_end)
{
    const int length = std::abs(to_end - to_start);
    int offset = d - std::min(to_start, to_end);
    if ((to_end < to_start) != (from_end < from_start))
        offset = length - 1 - offset;
    return std::min(from_start, from_end) + std::abs(from_end - from_start) * offset / length;
}

// The window's pixels after copying from the source's pixels over white.
Pixels expected_copy(WINDOW win, const Pixels& source, const RECT& to, const RECT& from)
{
    Pixels p{kWidth, kHeight, {}};
    const unsigned long white = pixel_of(win, COLOR_WHITE);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool inside = x >= std::min(to.left, to.right) &&
                                x < std::max(to.left, to.right) &&
                                y >= std::min(to.top, to.bottom) && y < std::max(to.top, to.bottom);
            p.values.push_back(
                inside ? source.at(source_line(x, to.left, to.right, from.left, from.right),
                                   source_line(y, to.top, to.bottom, from.top, from.bottom))
                       : white);
        }
    }
    return p;
}

struct Copy {
    const char* name;
    RECT to;
    RECT from;
};

// Against a source of 100 by 60.
const Copy kCopies[] = {
    {"unscaled", {10, 20, 70, 120}, {0, 0, 60, 100}},
    {"unscaled, cut at the left and top", {-5, -7, 55, 93}, {0, 0, 60, 100}},
    {"a part of the source", {30, 30, 50, 70}, {10, 20, 30, 60}},
    {"doubled", {0, 0, 120, 200}, {0, 0, 60, 100}},
    {"mirrored by the destination", {0, 150, 60, 50}, {0, 0, 60, 100}},
    {"mirrored by the source", {0, 0, 60, 100}, {60, 0, 0, 100}},
    {"mirrored twice and cut at the top left", {50, 70, -10, -30}, {0, 0, 60, 100}},
    {"100 to 99 and 60 to 59", {3, 3, 62, 102}, {0, 0, 60, 100}},
    {"widened and cut at the left", {0, -50, 60, 150}, {0, 0, 60, 100}},
    {"both axes scaled and mirrored, cut at the bottom right",
     {150, 300, 270, 180},
     {60, 0, 0, 100}},
};

struct Surface {
    const char* name;
    int depth;
    VisualClass visual;
};

const Surface kSurfaces[] = {
    {"TrueColor24", 24, VisualClass::server_default},
    {"PseudoColor8", 8, VisualClass::pseudo_color},
};

class PixmapDisplay : public ::testing::TestWithParam<Surface> {
protected:
    PixmapDisplay() : toolkit_(options()) {}

    static ToolkitOptions options()
    {
        ToolkitOptions o;
        o.server.screens = {ScreenSpec{640, 480, GetParam().depth}};
        o.server.visual_class = GetParam().visual;
        o.server.window_manager = false;
        return o;
    }

    RunningToolkit toolkit_;
};

TEST_P(PixmapDisplay, APixmapWindowCopiesAsAnUnclippedDrawWouldShowIt)
{
    WINDOW win = zeb::test::shown_window("Copies", kWidth, kHeight);
    ASSERT_NE(win, nullptr);
    WINDOW pixmap = zebk_pmap_create(win, 0, 100, 60);
    ASSERT_NE(pixmap, nullptr);
    EXPECT_EQ(zebk_pmap_is_valid(pixmap), TRUE);
    draw_pattern(pixmap, RECT{0, 0, 60, 100});
    const zeb::XResourceId x_pixmap = zeb::record(pixmap)->pixmap;
    const Pixels source = read_pixels(x_pixmap, 100, 60);
    ASSERT_EQ(source.at(4, 2), pixel_of(win, pattern(4, 2)));

    for (const Copy& c : kCopies) {
        SCOPED_TRACE(c.name);
        zeb::test::fill_window(win, COLOR_WHITE, kWidth, kHeight);
        zebk_dwin_draw_pmap(win, pixmap, &c.to, &c.from);
        EXPECT_EQ(differences(read_pixels(zeb::test::client_of(win), kWidth, kHeight),
                              expected_copy(win, source, c.to, c.from)),
                  "");
    }
    EXPECT_EQ(differences(read_pixels(x_pixmap, 100, 60), source), "");
    zebk_vobj_destroy(pixmap);
}

// A print window receives the visible part as an image, each pixel as the screen shows it.
TEST_P(PixmapDisplay, TheImageForAPrintWindowHoldsTheVisiblePartUnstretched)
{
    WINDOW win = zeb::test::shown_window("Print", kWidth, kHeight);
    ASSERT_NE(win, nullptr);
    WINDOW pixmap = zebk_pmap_create(win, 0, 100, 60);
    draw_pattern(pixmap, RECT{0, 0, 60, 100});
    const zeb::XResourceId x_pixmap = zeb::record(pixmap)->pixmap;
    const Pixels source = read_pixels(x_pixmap, 100, 60);
    const RECT page{0, 0, kHeight, kWidth};
    for (const Copy& c : kCopies) {
        SCOPED_TRACE(c.name);
        const auto plan = zeb::plan_copy(c.to, c.from, page);
        ASSERT_TRUE(plan.has_value());
        IMAGE image = zeb::pixmap_part_image(x_pixmap, *plan);
        ASSERT_NE(image, nullptr);
        short width = 0;
        short height = 0;
        zebv_image_get_dimensions(image, &width, &height);
        EXPECT_EQ(width, plan->visible.right - plan->visible.left);
        EXPECT_EQ(height, plan->visible.bottom - plan->visible.top);
        const Pixels expected = expected_copy(win, source, c.to, c.from);
        long wrong = 0;
        for (short y = 0; y < height; ++y) {
            for (short x = 0; x < width; ++x)
                wrong += pixel_of(win, zebv_image_get_pixel(image, x, y) & 0xFFFFFF) !=
                                 expected.at(plan->visible.left + x, plan->visible.top + y)
                             ? 1
                             : 0;
        }
        EXPECT_EQ(wrong, 0);
        zebv_image_destroy(image);
    }
    zebk_vobj_destroy(pixmap);
}

TEST_P(PixmapDisplay, APictureRecordsItsRectangleAndDrawsItAgainScaledAndMirrored)
{
    WINDOW win = zeb::test::shown_window("Pictures", kWidth, kHeight);
    ASSERT_NE(win, nullptr);
    zeb::test::fill_window(win, COLOR_WHITE, kWidth, kHeight);
    const RECT recorded{10, 10, 30, 50};
    ASSERT_EQ(zebk_dwin_open_pict(win, &recorded), TRUE);
    draw_pattern(win, recorded);
    PICTURE picture = zebk_dwin_close_pict(win);
    ASSERT_EQ(zebk_pict_is_valid(picture), TRUE);
    // Drawing went into the picture, not the window.
    EXPECT_EQ(read_pixels(zeb::test::client_of(win), kWidth, kHeight).at(12, 12),
              pixel_of(win, COLOR_WHITE));

    const zeb::XResourceId x_pixmap = zeb::live_picture(picture)->pixmap;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(zeb::drawable_size(x_pixmap, width, height));
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 20);
    const Pixels source = read_pixels(x_pixmap, 40, 20);
    EXPECT_EQ(source.at(7, 3), pixel_of(win, pattern(7, 3)));

    const Copy draws[] = {
        {"doubled", {100, 100, 140, 180}, {0, 0, 20, 40}},
        {"mirrored twice", {60, 90, 40, 50}, {0, 0, 20, 40}},
        {"half off the window", {-10, -20, 10, 20}, {0, 0, 20, 40}},
    };
    for (const Copy& d : draws) {
        SCOPED_TRACE(d.name);
        zeb::test::fill_window(win, COLOR_WHITE, kWidth, kHeight);
        zebk_dwin_draw_pict(win, picture, &d.to);
        EXPECT_EQ(differences(read_pixels(zeb::test::client_of(win), kWidth, kHeight),
                              expected_copy(win, source, d.to, d.from)),
                  "");
    }
    EXPECT_EQ(differences(read_pixels(x_pixmap, 40, 20), source), "");
    zebk_pict_destroy(picture);
    EXPECT_EQ(zebk_pict_is_valid(picture), FALSE);
}

INSTANTIATE_TEST_SUITE_P(Screens, PixmapDisplay, ::testing::ValuesIn(kSurfaces),
                         [](const ::testing::TestParamInfo<Surface>& s) {
                             return std::string(s.param.name);
                         });

ToolkitOptions plain_screen()
{
    ToolkitOptions o;
    o.server.window_manager = false;
    return o;
}

// A side that X would refuse with BadValue is a failed creation, with no X error.
TEST(PixmapWindows, ASideOutsideOneTo32767IsAFailedCreation)
{
    RunningToolkit toolkit(plain_screen());
    const zeb::test::ErrorCapture errors;
    const int sides[][2] = {{0, 10}, {10, 0}, {-3, 10}, {32768, 1}, {1, 40000}};
    for (const auto& side : sides) {
        EXPECT_EQ(zebk_pmap_create(xm_task_win, 0, side[0], side[1]), nullptr);
    }
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>(5, 0x00737925));
    WINDOW largest = zebk_pmap_create(xm_task_win, 0, 32767, 1);
    EXPECT_NE(largest, nullptr);
    zebk_vobj_destroy(largest);
}

TEST(PixmapWindows, OnlyALivePixmapWindowIsValid)
{
    RunningToolkit toolkit(plain_screen());
    WINDOW doc = zeb::test::shown_window("Doc", 50, 50);
    WINDOW pixmap = zebk_pmap_create(doc, 0, 5, 5);
    int not_a_window = 0;
    EXPECT_EQ(zebk_pmap_is_valid(pixmap), TRUE);
    EXPECT_EQ(zebk_pmap_is_valid(doc), FALSE);
    EXPECT_EQ(zebk_pmap_is_valid(&not_a_window), FALSE);
    EXPECT_EQ(zebk_pmap_is_valid(nullptr), FALSE);
    zebk_vobj_destroy(pixmap);
    EXPECT_EQ(zebk_pmap_is_valid(pixmap), FALSE);
}

// A picture whose pixmap could not be made draws nothing and is destroyed without X calls on
// pixmap 0, which would be X errors.
TEST(Pictures, APictureWithoutAPixmapIsDrawnAndDestroyedQuietly)
{
    RunningToolkit toolkit(plain_screen());
    WINDOW win = zeb::test::shown_window("Empty", 50, 50);
    ASSERT_NE(win, nullptr);
    PICTURE empty = zeb::zebki_pict_wrap(0, 0);
    ASSERT_NE(empty, nullptr);
    const RECT to{0, 0, 20, 20};
    zebk_dwin_draw_pict(win, empty, &to);
    long size = -1;
    EXPECT_EQ(zebk_pict_lock(empty, &size), nullptr);
    EXPECT_EQ(size, 0);
    zebk_pict_destroy(empty);
    XSync(zeb_display, False);
}

TEST(Pictures, XImagesAndPixmapsConvertBothWays)
{
    RunningToolkit toolkit(plain_screen());
    WINDOW pixmap = zebk_pmap_create(xm_task_win, 0, 30, 20);
    draw_pattern(pixmap, RECT{0, 0, 20, 30});
    const zeb::XResourceId x_pixmap = zeb::record(pixmap)->pixmap;
    XImage* image = zebk_pict_to_ximage(x_pixmap);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 30);
    EXPECT_EQ(image->height, 20);
    const unsigned long copy = zebk_ximage_to_pict(image);
    ASSERT_NE(copy, 0UL);
    EXPECT_EQ(differences(read_pixels(copy, 30, 20), read_pixels(x_pixmap, 30, 20)), "");
    XDestroyImage(image);
    zeb::zebki_pmap_free_xpixmap(copy);
    zebk_vobj_destroy(pixmap);
}

}  // namespace

namespace {

// A pixmap is scaled on its own screen, with that screen's context, and reaches a window of
// another screen as an image; a context of the wrong screen would be an X error.
TEST(PixmapsOnTwoScreens, APixmapOfOneScreenDrawsIntoAWindowOfTheOther)
{
    ToolkitOptions o;
    o.server.screens = {ScreenSpec{640, 480, 24}, ScreenSpec{400, 300, 8}};
    o.server.window_manager = false;
    o.multi_screen = true;
    RunningToolkit toolkit(o);
    zebk_vobj_set_attr(nullptr, ATTR_CREATION_SCREEN, 1);
    WINDOW deep = zeb::test::shown_window("Deep", kWidth, kHeight);
    zebk_vobj_set_attr(nullptr, ATTR_CREATION_SCREEN, 2);
    WINDOW shallow = zeb::test::shown_window("Shallow", kWidth, kHeight);
    ASSERT_NE(deep, nullptr);
    ASSERT_NE(shallow, nullptr);
    WINDOW deep_pixmap = zebk_pmap_create(deep, 0, 100, 60);
    WINDOW shallow_pixmap = zebk_pmap_create(shallow, 0, 100, 60);
    ASSERT_NE(deep_pixmap, nullptr);
    ASSERT_NE(shallow_pixmap, nullptr);
    draw_pattern(deep_pixmap, RECT{0, 0, 60, 100});
    draw_pattern(shallow_pixmap, RECT{0, 0, 60, 100});

    const RECT from{0, 0, 60, 100};
    const RECT to{10, 210, 130, 10};  // doubled and mirrored
    for (WINDOW pixmap : {shallow_pixmap, deep_pixmap}) {
        for (WINDOW win : {deep, shallow}) {
            SCOPED_TRACE(std::string(win == deep ? "deep" : "shallow") + " window, " +
                         (pixmap == deep_pixmap ? "deep" : "shallow") + " pixmap");
            zeb::test::fill_window(win, COLOR_WHITE, kWidth, kHeight);
            zebk_dwin_draw_pmap(win, pixmap, &to, &from);
            const Pixels seen = read_pixels(zeb::test::client_of(win), kWidth, kHeight);
            long wrong = 0;
            for (int y = 10; y < 130; ++y) {
                for (int x = 10; x < 210; ++x) {
                    const COLOR want = pattern(source_line(x, to.left, to.right, 0, 100),
                                               source_line(y, to.top, to.bottom, 0, 60));
                    wrong += seen.at(x, y) != pixel_of(win, want) ? 1 : 0;
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
    zebk_vobj_destroy(deep_pixmap);
    zebk_vobj_destroy(shallow_pixmap);
}

}  // namespace
