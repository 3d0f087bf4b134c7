// Palettes on a private X server of each visual class: their life, their colours, and the
// pixels that colours become, read back from the server.
#include "core/palette/palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "core/palette/cube_colors.h"
#include "native/palette/color_pixel.h"
#include "native/palette/native_palette.h"
#include "tests/support/errors.h"
#include "tests/support/gui/xserver.h"
#include "tests/support/window_records.h"
#include "xm/app/startup.h"
#include "zeb/palette.h"

namespace {

using zeb::test::ErrorCapture;
using zeb::test::ScreenSpec;
using zeb::test::ServerOptions;
using zeb::test::VisualClass;
using zeb::test::XServer;

constexpr MSG_ID kFailedToAllocate = 0x00510000;

std::vector<std::string> x_errors;

int record_x_error(Display* display, XErrorEvent* event)
{
    char text[128];
    XGetErrorText(display, event->error_code, text, sizeof text);
    x_errors.push_back(std::string(text) + " in request " + std::to_string(event->request_code));
    return 0;
}

// The toolkit's connection to a private server of one screen, as start-up leaves it.
class Screen {
public:
    Screen(int depth, VisualClass visual)
    {
        ServerOptions options;
        options.screens = {ScreenSpec{200, 100, depth}};
        options.visual_class = visual;
        options.window_manager = false;
        server_ = std::make_unique<XServer>(options);
        zeb_display = XOpenDisplay(server_->name().c_str());
        if (zeb_display == nullptr)
            return;
        zeb_screen = DefaultScreen(zeb_display);
        zeb_depth = DefaultDepth(zeb_display, zeb_screen);
        x_errors.clear();
        XSetErrorHandler(record_x_error);
    }
    ~Screen()
    {
        if (zeb_display != nullptr) {
            XSync(zeb_display, False);
            XCloseDisplay(zeb_display);
        }
        zeb_display = nullptr;
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Another client of the same server.
    Display* other() const { return server_->display(); }

private:
    std::unique_ptr<XServer> server_;
};

unsigned short channel16(COLOR color, int shift)
{
    return static_cast<unsigned short>(((color >> shift) & 0xFF) * 257);
}

XColor query(Display* display, Colormap colormap, unsigned long pixel)
{
    XColor c{};
    c.pixel = pixel;
    XQueryColor(display, colormap, &c);
    return c;
}

// What the server makes of the colour on its default colormap, asked by another client.
XColor allocated_elsewhere(Display* display, COLOR color)
{
    XColor c{};
    c.red = channel16(color, 16);
    c.green = channel16(color, 8);
    c.blue = channel16(color, 0);
    c.flags = DoRed | DoGreen | DoBlue;
    const Colormap map = DefaultColormap(display, DefaultScreen(display));
    EXPECT_NE(XAllocColor(display, map, &c), 0) << std::hex << color;
    XFreeColors(display, map, &c.pixel, 1, 0);
    XSync(display, False);
    return c;
}

std::string rgb16(const XColor& c)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04x/%04x/%04x", c.red, c.green, c.blue);
    return text;
}

// ---------------------------------------------------------------------------------------------
// Colour to pixel on every class

struct VisualCase {
    const char* name;
    int depth;
    VisualClass visual;
};

void PrintTo(const VisualCase& c, std::ostream* out)
{
    *out << c.name;
}

const VisualCase kVisuals[] = {
    {"StaticGray8", 8, VisualClass::static_gray},   {"GrayScale8", 8, VisualClass::gray_scale},
    {"StaticColor8", 8, VisualClass::static_color}, {"PseudoColor8", 8, VisualClass::pseudo_color},
    {"TrueColor8", 8, VisualClass::true_color},     {"DirectColor8", 8, VisualClass::direct_color},
    {"TrueColor15", 15, VisualClass::true_color},   {"TrueColor16", 16, VisualClass::true_color},
    {"TrueColor24", 24, VisualClass::true_color},
};

const COLOR kColors[] = {COLOR_BLACK, COLOR_WHITE, COLOR_RED,    0x336699, 0x808080,
                         0x123456,    0xFBF205,    COLOR_DKGRAY, 0x00AA00, 0xC0FFEE};

class ColorToPixel : public ::testing::TestWithParam<VisualCase> {};

TEST_P(ColorToPixel, PixelShowsTheColourTheVisualCanShow)
{
    const Screen screen(GetParam().depth, GetParam().visual);
    ASSERT_NE(zeb_display, nullptr);
    ASSERT_EQ(zeb_depth, GetParam().depth);
    const PALETTE palette = zebv_palet_default();
    ASSERT_NE(palette, nullptr);
    const int visual_class = zeb::zebki_palet_visual_class(palette);
    ASSERT_EQ(visual_class, static_cast<int>(GetParam().visual));
    const Colormap own_map = zeb::native_view(palette).native->colormap->colormap;

    std::vector<unsigned long> first;
    for (COLOR color : kColors) {
        const unsigned long pixel = zeb::zebki_palet_color_to_pixel(palette, color);
        first.push_back(pixel);
        if (visual_class == DirectColor || (visual_class == TrueColor && zeb_depth < 24)) {
            // Each channel's component is its intensity's top bits.
            int shifts[3];
            int bits[3];
            zeb::zebki_palet_get_rgb_masks(palette, &shifts[0], &bits[0], &shifts[1], &bits[1],
                                           &shifts[2], &bits[2]);
            unsigned long expected = 0;
            for (int ch = 0; ch < 3; ++ch)
                expected |= ((color >> (16 - 8 * ch)) & 0xFF) >> (8 - bits[ch]) << shifts[ch];
            EXPECT_EQ(pixel, expected) << std::hex << color;
            // A TrueColor visual shows the colour within a step of each channel. DirectColor's
            // colormap is never set on a window; the colormap of its own holds linear ramps.
            const XColor c = query(
                zeb_display,
                visual_class == DirectColor ? own_map : DefaultColormap(zeb_display, zeb_screen),
                pixel);
            const unsigned short got[3] = {c.red, c.green, c.blue};
            for (int ch = 0; ch < 3; ++ch) {
                const long want = static_cast<long>((color >> (16 - 8 * ch)) & 0xFF);
                EXPECT_LE(std::labs((got[ch] >> 8) - want), 256L >> bits[ch])
                    << std::hex << color << " channel " << ch;
            }
            continue;
        }
        // On a colormap the palette's nearest colour is what is shown; a direct visual shows
        // the colour itself.
        COLOR wanted = color & 0xFFFFFF;
        if (visual_class != TrueColor) {
            const int index = zebv_palet_find_rgb_pos(palette, color, nullptr);
            ASSERT_GE(index, 0);
            COLOR colors[PALETTE_MAX_COLORS];
            zebv_palet_get_colors(palette, colors, PALETTE_MAX_COLORS);
            wanted = colors[index];
        }
        const XColor expected = allocated_elsewhere(screen.other(), wanted);
        const XColor shown = query(screen.other(), DefaultColormap(screen.other(), 0), pixel);
        EXPECT_EQ(rgb16(shown), rgb16(expected)) << std::hex << color << " as " << wanted;
        EXPECT_EQ(pixel, expected.pixel) << std::hex << color;
    }

    // Asked again, every class answers from what it knows: not a single request.
    const unsigned long before = NextRequest(zeb_display);
    for (std::size_t i = 0; i < std::size(kColors); ++i)
        EXPECT_EQ(zeb::zebki_palet_color_to_pixel(palette, kColors[i]), first[i]);
    EXPECT_EQ(NextRequest(zeb_display), before);
    EXPECT_EQ(x_errors, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Visuals, ColorToPixel, ::testing::ValuesIn(kVisuals),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ColorToPixel, DirectVisualsDescribeTheirChannels)
{
    const Screen screen(16, VisualClass::true_color);
    const PALETTE palette = zebv_palet_default();
    int s[3];
    int b[3];
    zeb::zebki_palet_get_rgb_masks(palette, &s[0], &b[0], &s[1], &b[1], &s[2], &b[2]);
    EXPECT_EQ(std::vector<int>(s, s + 3), (std::vector<int>{11, 5, 0}));
    EXPECT_EQ(std::vector<int>(b, b + 3), (std::vector<int>{5, 6, 5}));
    EXPECT_EQ(zeb::zebki_palet_is_linear(palette), FALSE);
    EXPECT_EQ(zeb::zebki_palet_bits_per_pixel(palette), 16);
    const unsigned short* write[3];
    const unsigned char* read[3];
    zeb::zebki_palet_get_rgb_tables(palette, &read[0], &read[1], &read[2], &write[0], &write[1],
                                    &write[2]);
    ASSERT_NE(write[0], nullptr);
    // Runs of 8, 4 and 8 intensities share a component value.
    EXPECT_EQ(write[0][7], write[0][0]);
    EXPECT_NE(write[0][8], write[0][7]);
    EXPECT_EQ(write[1][3], write[1][0]);
    EXPECT_NE(write[1][4], write[1][3]);
    EXPECT_EQ(write[0][255], 0xF800);
    EXPECT_EQ(write[1][255], 0x07E0);
    EXPECT_EQ(read[0][31], 0xFF);
    EXPECT_EQ(zebv_palet_get_ncolors(palette), 256);
}

TEST(ColorToPixel, TrueColor24IsLinear)
{
    const Screen screen(24, VisualClass::true_color);
    const PALETTE palette = zebv_palet_default();
    EXPECT_EQ(zeb::zebki_palet_is_linear(palette), TRUE);
    EXPECT_EQ(zeb::zebki_palet_bits_per_pixel(palette), 32);
}

// ---------------------------------------------------------------------------------------------
// Life of a palette

// A window that may hold a palette of its own.
struct PaletteWindow {
    PaletteWindow() : win(zeb::test::make_window(WK_TOPLEVEL, W_DOC))
    {
        zeb::record(win)->side_block = &side;
    }
    ~PaletteWindow()
    {
        zeb::record(win)->side_block = nullptr;
        zeb::test::destroy_window(win);
    }
    PaletteWindow(const PaletteWindow&) = delete;
    PaletteWindow& operator=(const PaletteWindow&) = delete;
    // As the outside interface sets a window's palette.
    void set(PALETTE palette)
    {
        zebv_palet_map_win(palette, win);
        side.palette = palette;
    }
    // As the window's destruction lets it go.
    void release()
    {
        zebv_palet_set_referenced(side.palette, FALSE);
        side.palette = nullptr;
    }
    zeb::SideBlock side{};
    WINDOW win;
};

TEST(PaletteLife, DestroyedWhileMappedLastsUntilTheWindowLetsGo)
{
    const Screen screen(24, VisualClass::true_color);
    const PALETTE palette = zebv_palet_create(3);
    ASSERT_NE(palette, nullptr);
    PaletteWindow window;
    window.set(palette);
    zebv_palet_destroy(palette);
    EXPECT_EQ(zebv_palet_is_valid(palette), TRUE);
    EXPECT_EQ(zebv_palet_get_ncolors(palette), 16);

    // Mapped to its window once more, the pending palette still has its window.
    window.set(palette);
    EXPECT_EQ(zebv_palet_is_valid(palette), TRUE);

    // A second palette takes the window's place; then the first has no window left.
    const PALETTE other = zebv_palet_create(4);
    window.set(other);
    EXPECT_EQ(zebv_palet_is_valid(palette), FALSE);
    window.release();
    EXPECT_EQ(zebv_palet_is_valid(other), TRUE);
    zebv_palet_destroy(other);
    EXPECT_EQ(zebv_palet_is_valid(other), FALSE);
    zebv_palet_destroy(other);  // a freed palette is ignored
}

TEST(PaletteLife, DefaultPaletteIsPermanentAndOfTheAttributesType)
{
    const Screen screen(24, VisualClass::true_color);
    const PALETTE palette = zebv_palet_default();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(zebv_palet_get_type(palette), 1);
    EXPECT_EQ(*zebv_get_default_palette_ptr(), palette);
    zebv_palet_destroy(palette);
    EXPECT_EQ(zebv_palet_is_valid(palette), TRUE);
    EXPECT_EQ(zebv_palet_default(), palette);
    // The screen window holds it without having counted it.
    zebv_palet_set_referenced(palette, FALSE);
    EXPECT_EQ(zebv_palet_is_valid(palette), TRUE);
}

TEST(PaletteLife, TypeWithoutColoursMakesNoPalette)
{
    const Screen screen(24, VisualClass::true_color);
    const ErrorCapture capture;
    EXPECT_EQ(zebv_palet_create(0), nullptr);
    EXPECT_TRUE(capture.saw(kFailedToAllocate));
    EXPECT_EQ(zebv_palet_create(9), nullptr);
}

TEST(PaletteColors, AddedWhenFartherThanTheToleranceWhileThereIsRoom)
{
    const Screen screen(24, VisualClass::true_color);
    const PALETTE palette = zebv_palet_create(3);
    ASSERT_EQ(zebv_palet_get_tolerance(palette), 5);
    ASSERT_EQ(zebv_palet_get_size(palette), 256);
    const COLOR near[] = {0x050505, 0xFAFAFA, 0xBBBBC0};  // 5 from black, white, grey
    EXPECT_EQ(zebv_palet_add_colors(palette, near, 3), 0);
    const COLOR far[] = {0x060606, 0x07080D, 0x060606};  // the repeat is within reach
    EXPECT_EQ(zebv_palet_add_colors(palette, far, 3), 2);
    COLOR colors[PALETTE_MAX_COLORS];
    ASSERT_EQ(zebv_palet_get_colors(palette, colors, PALETTE_MAX_COLORS), 18);
    EXPECT_EQ(colors[16], 0x060606U);
    EXPECT_EQ(colors[17], 0x07080DU);
    EXPECT_EQ(zebv_palet_get_colors(palette, colors, 4), 4);
    EXPECT_EQ(colors[3], zeb::kCube16[3]);

    zebv_palet_set_tolerance(palette, 0);
    const COLOR tagged[] = {COLOR_RED | COLOR_UNUSED};
    EXPECT_EQ(zebv_palet_add_colors(palette, tagged, 1), 1);
    EXPECT_EQ(zebv_palet_get_colors(palette, colors, PALETTE_MAX_COLORS), 19);
    EXPECT_EQ(colors[18], 0xFF0000U);

    // A full palette takes no more.
    const PALETTE full = zebv_palet_create(4);
    EXPECT_EQ(zebv_palet_get_ncolors(full), 256);
    const COLOR odd[] = {0x010203};
    zebv_palet_set_tolerance(full, 0);
    EXPECT_EQ(zebv_palet_add_colors(full, odd, 1), 0);
    zebv_palet_destroy(palette);
    zebv_palet_destroy(full);
}

// ---------------------------------------------------------------------------------------------
// A shared colormap that another client fills

std::vector<unsigned long> allocate_every_free_cell(Display* display)
{
    const Colormap map = DefaultColormap(display, DefaultScreen(display));
    std::vector<unsigned long> cells;
    unsigned long pixel = 0;
    while (XAllocColorCells(display, map, False, nullptr, 0, &pixel, 1) != 0)
        cells.push_back(pixel);
    return cells;
}

int free_cells(Display* display)
{
    const std::vector<unsigned long> cells = allocate_every_free_cell(display);
    const Colormap map = DefaultColormap(display, DefaultScreen(display));
    std::vector<unsigned long> copy = cells;
    if (!copy.empty())
        XFreeColors(display, map, copy.data(), static_cast<int>(copy.size()), 0);
    XSync(display, False);
    return static_cast<int>(cells.size());
}

TEST(SharedColormap, FullMapFallsBackAndTheCellsComeBackWithThePalettes)
{
    const Screen screen(8, VisualClass::pseudo_color);
    ASSERT_NE(zeb_display, nullptr);
    const int free_at_start = free_cells(screen.other());

    // The sixteen colours of the first palette take fourteen cells: black and white are
    // there. Its brick red is one of the cells the server had already given out.
    const COLOR brick = 0xAA5555;
    const PALETTE first = zebv_palet_create(3);
    ASSERT_NE(first, nullptr);
    zebv_palet_set_tolerance(first, 0);
    ASSERT_EQ(zebv_palet_add_colors(first, &brick, 1), 1);
    std::vector<unsigned long> held;
    held.reserve(zeb::kCube16.size());

    for (COLOR c : zeb::kCube16)
        held.push_back(zeb::zebki_palet_color_to_pixel(first, c));
    const unsigned long brick_pixel = zeb::zebki_palet_color_to_pixel(first, brick);
    XSync(zeb_display, False);
    const int took = free_at_start - free_cells(screen.other());
    EXPECT_EQ(took, 14);

    // Then another client takes every cell that is left.
    const std::vector<unsigned long> taken = allocate_every_free_cell(screen.other());
    ASSERT_EQ(static_cast<int>(taken.size()), free_at_start - took);

    // The second palette has the sixteen colours, one 3 away from a yellow held already and
    // one 9 away from the brick red.
    const PALETTE second = zebv_palet_create(3);
    zebv_palet_set_tolerance(second, 0);
    const COLOR near_yellow = 0xF8F205;
    const COLOR far_red = 0xB35E5E;
    const COLOR added[] = {near_yellow, far_red};
    ASSERT_EQ(zebv_palet_add_colors(second, added, 2), 2);
    zebv_palet_set_tolerance(second, 5);

    const ErrorCapture capture;
    for (std::size_t i = 0; i < zeb::kCube16.size(); ++i)
        EXPECT_EQ(zeb::zebki_palet_color_to_pixel(second, zeb::kCube16[i]), held[i]) << i;
    // Within the tolerance of a held cell: shared, with a reference.
    EXPECT_EQ(zeb::zebki_palet_color_to_pixel(second, near_yellow), held[5]);
    // Beyond it: the nearest cell that other clients held, without a reference.
    const zeb::ScreenColorInfo& info = *zeb::native_view(first).native->screen_colors;
    EXPECT_EQ(zeb::zebki_palet_color_to_pixel(second, far_red), brick_pixel);
    EXPECT_EQ(info.cells[brick_pixel].references, 1);
    EXPECT_EQ(info.cells[held[5]].references, 3);
    EXPECT_TRUE(capture.seen().empty());
    const std::set<unsigned long> theirs(taken.begin(), taken.end());

    // The lookup table shows each colour at its pixel.
    const COLOR* clut = zeb::zebki_palet_get_clut(second);
    ASSERT_NE(clut, nullptr);
    EXPECT_EQ(clut[held[5]], zeb::kCube16[5]);
    EXPECT_EQ(clut[theirs.empty() ? 0 : *theirs.begin()], COLOR{COLOR_UNUSED});

    // The shared cells stay while the first palette holds them, and come back with it. The
    // borrowed cell was not the second palette's to give back.
    zebv_palet_destroy(second);
    EXPECT_EQ(info.cells[brick_pixel].references, 1);
    EXPECT_EQ(info.cells[held[5]].references, 1);
    XSync(zeb_display, False);
    EXPECT_EQ(free_cells(screen.other()), 0);
    zebv_palet_destroy(first);
    XSync(zeb_display, False);
    EXPECT_EQ(free_cells(screen.other()), took);
    EXPECT_EQ(x_errors, std::vector<std::string>{});
}

TEST(SharedColormap, PixelsBeyondTheTablesAreNeverLookedUpThere)
{
    const Screen screen(8, VisualClass::pseudo_color);
    const PALETTE palette = zebv_palet_create(3);
    ASSERT_NE(palette, nullptr);
    zeb::zebki_palet_color_to_pixel(palette, COLOR_BLACK);
    // As a colormap deeper than the palette's 256 entries would give them.
    zeb::NativePalette& native = *zeb::native_view(palette).native;
    native.pixels[1] = zeb::EntryPixel{300, true};
    native.pixels[2] = zeb::EntryPixel{70000, false};
    const COLOR* clut = zeb::zebki_palet_get_clut(palette);
    ASSERT_NE(clut, nullptr);
    EXPECT_EQ(std::count(clut, clut + 256, zeb::kCube16[1]), 0);
    zebv_palet_destroy(palette);
    EXPECT_EQ(x_errors, std::vector<std::string>{});
}

}  // namespace
