// Pictures written as window dumps and read back, and dumps whose headers lie.
#include "native/pixmap/dump.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <X11/Xlib.h>

#include "native/pixmap/picture.h"
#include "native/pixmap/pixmap.h"
#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "tests/xm/support/running_toolkit.h"
#include "tests/xm/support/shown_window.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"
#include "zeb/dwin.h"
#include "zeb/image.h"
#include "zeb/pixmap.h"
#include "zeb/win.h"

namespace {

using zeb::DumpHeader;
using zeb::test::differences;
using zeb::test::read_pixels;
using zeb::test::RunningToolkit;
using zeb::test::ScreenSpec;
using zeb::test::ToolkitOptions;
using zeb::test::VisualClass;

constexpr MSG_ID kWrongVersion = 0x0025EA60;
constexpr MSG_ID kBadHeader = 0x0025EA61;
constexpr MSG_ID kNoVisual = 0x0025EA62;
constexpr MSG_ID kDestroyedWhileLocked = 0x0064EA63;

ToolkitOptions screen(int depth, VisualClass visual = VisualClass::server_default)
{
    ToolkitOptions o;
    o.server.screens = {ScreenSpec{640, 480, depth}};
    o.server.visual_class = visual;
    o.server.window_manager = false;
    return o;
}

// A picture of 40 by 20 in stripes of three colours.
PICTURE striped_picture()
{
    WINDOW win = zeb::test::shown_window("Recorded", 60, 40);
    const RECT rect{10, 10, 30, 50};
    zebk_dwin_open_pict(win, &rect);
    IMAGE image = zebv_image_create(IMAGE_FORMAT_DIRECT, 40, 20);
    const COLOR colors[] = {COLOR_RED, COLOR_GREEN, COLOR_BLUE};
    for (short y = 0; y < 20; ++y) {
        for (short x = 0; x < 40; ++x)
            zebv_image_set_pixel(image, x, y, colors[(x / 4 + y / 3) % 3]);
    }
    const RECT all{0, 0, 20, 40};
    zebk_dwin_draw_image(win, image, &rect, &all);
    zebv_image_destroy(image);
    return zebk_dwin_close_pict(win);
}

zeb::test::Pixels pixels_of(PICTURE picture)
{
    const zeb::PictureRecord* p = zeb::live_picture(picture);
    return p != nullptr ? read_pixels(p->pixmap, 40, 20) : zeb::test::Pixels{};
}

std::vector<unsigned char> locked_dump(PICTURE picture)
{
    long size = 0;
    const auto* dump = static_cast<const unsigned char*>(zebk_pict_lock(picture, &size));
    std::vector<unsigned char> copy(dump, dump + size);
    zebk_pict_unlock(picture);
    return copy;
}

DumpHeader header_of(const std::vector<unsigned char>& dump)
{
    DumpHeader h{};
    if (dump.size() >= sizeof h)
        std::memcpy(&h, dump.data(), sizeof h);
    return h;
}

struct Screen {
    const char* name;
    int depth;
    VisualClass visual;
    std::uint32_t colors;  // entries the dump carries
};

class Dumps : public ::testing::TestWithParam<Screen> {};

TEST_P(Dumps, ADumpComesBackAsTheSamePicture)
{
    zeb::test::install_failing_allocator();
    RunningToolkit toolkit(screen(GetParam().depth, GetParam().visual));
    PICTURE picture = striped_picture();
    ASSERT_NE(picture, nullptr);
    // The stripes were recorded: neighbouring stripes differ.
    ASSERT_NE(pixels_of(picture).at(0, 0), pixels_of(picture).at(4, 0));
    const long blocks = zeb::test::blocks_in_use();

    long size = 0;
    const void* dump = zebk_pict_lock(picture, &size);
    ASSERT_NE(dump, nullptr);
    const DumpHeader h = header_of(std::vector<unsigned char>(
        static_cast<const unsigned char*>(dump), static_cast<const unsigned char*>(dump) + size));
    EXPECT_EQ(h.header_size, 108U);
    EXPECT_EQ(h.file_version, 7U);
    EXPECT_EQ(h.pixmap_width, 40U);
    EXPECT_EQ(h.pixmap_height, 20U);
    EXPECT_EQ(h.pixmap_depth, static_cast<std::uint32_t>(GetParam().depth));
    EXPECT_EQ(h.ncolors, GetParam().colors);
    EXPECT_EQ(std::string(static_cast<const char*>(dump) + 100), "zebdump");
    EXPECT_EQ(size, static_cast<long>(108 + 16 * h.ncolors + h.bytes_per_line * 20));

    RECT rect{-1, -1, -1, -1};
    PICTURE copy = zebk_pict_create(dump, 0, &rect);
    zebk_pict_unlock(picture);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(rect.bottom, 20);
    EXPECT_EQ(rect.right, 40);
    EXPECT_EQ(differences(pixels_of(copy), pixels_of(picture)), "");
    zebk_pict_destroy(copy);
    EXPECT_EQ(zeb::test::blocks_in_use(), blocks);
    zebk_pict_destroy(picture);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Dumps,
    ::testing::Values(Screen{"TrueColor24", 24, VisualClass::server_default, 0},
                      Screen{"PseudoColor8", 8, VisualClass::pseudo_color, 256}),
    [](const ::testing::TestParamInfo<Screen>& s) { return std::string(s.param.name); });

TEST(DumpLock, DestroyingALockedPictureWarnsAndFreesTheDump)
{
    RunningToolkit toolkit(screen(24));
    PICTURE picture = striped_picture();
    long size = 0;
    ASSERT_NE(zebk_pict_lock(picture, &size), nullptr);
    const zeb::test::ErrorCapture errors;
    zebk_pict_destroy(picture);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kDestroyedWhileLocked});
    // The next lock is a first one again.
    PICTURE other = striped_picture();
    EXPECT_NE(zebk_pict_lock(other, &size), nullptr);
    zebk_pict_unlock(other);
    zebk_pict_destroy(other);
}

// Each header field that the reader trusts, set to a value it must refuse.
TEST(DumpHeaders, ImpossibleHeadersAreRefusedWithTheirMessage)
{
    RunningToolkit toolkit(screen(24));
    PICTURE picture = striped_picture();
    const std::vector<unsigned char> good = locked_dump(picture);
    zebk_pict_destroy(picture);

    struct Lie {
        const char* name;
        void (*change)(DumpHeader&);
        MSG_ID refusal;
    };
    const Lie lies[] = {
        {"version 6", [](DumpHeader& h) { h.file_version = 6; }, kWrongVersion},
        {"header shorter than its fields", [](DumpHeader& h) { h.header_size = 98; }, kBadHeader},
        {"header far too long", [](DumpHeader& h) { h.header_size = 0x7FFFFFF0; }, kBadHeader},
        {"no width", [](DumpHeader& h) { h.pixmap_width = 0; }, kBadHeader},
        {"height above 32767", [](DumpHeader& h) { h.pixmap_height = 40000; }, kBadHeader},
        {"width that overflows", [](DumpHeader& h) { h.pixmap_width = 0xFFFFFFFF; }, kBadHeader},
        {"unknown format", [](DumpHeader& h) { h.pixmap_format = 7; }, kBadHeader},
        {"padding of 12", [](DumpHeader& h) { h.bitmap_pad = 12; }, kBadHeader},
        {"bitmap unit of 0", [](DumpHeader& h) { h.bitmap_unit = 0; }, kBadHeader},
        {"rows shorter than the pixels", [](DumpHeader& h) { h.bytes_per_line = 40; }, kBadHeader},
        {"rows that overflow", [](DumpHeader& h) { h.bytes_per_line = 0xFFFFFFF0; }, kBadHeader},
        {"3 bits a pixel", [](DumpHeader& h) { h.bits_per_pixel = 3; }, kBadHeader},
        {"more colours than the map has", [](DumpHeader& h) { h.ncolors = h.colormap_entries + 1; },
         kBadHeader},
        {"a colour count that overflows", [](DumpHeader& h) { h.ncolors = 0xFFFFFFFF; },
         kBadHeader},
        {"a byte order of 2", [](DumpHeader& h) { h.byte_order = 2; }, kBadHeader},
        {"depth 12", [](DumpHeader& h) { h.pixmap_depth = 12; }, kNoVisual},
        {"depth 2", [](DumpHeader& h) { h.pixmap_depth = 2; }, kNoVisual},
        {"a class the screen lacks", [](DumpHeader& h) { h.visual_class = PseudoColor; },
         kNoVisual},
    };
    for (const Lie& lie : lies) {
        SCOPED_TRACE(lie.name);
        std::vector<unsigned char> dump = good;
        DumpHeader h = header_of(dump);
        lie.change(h);
        std::memcpy(dump.data(), &h, sizeof h);
        const zeb::test::ErrorCapture errors;
        RECT rect{};
        EXPECT_EQ(zebk_pict_create(dump.data(), 0, &rect), nullptr);
        EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{lie.refusal});
    }
}

}  // namespace
