// Every primitive through Ghostscript: ink where the figure is and nowhere else, on pages
// portrait, sideways, at half scale and on legal paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "print/figures.h"
#include "print/fonts.h"
#include "print/images.h"
#include "print/tools.h"
#include "tests/print/document_fixture.h"
#include "zeb/font.h"
#include "zeb/image.h"

namespace {

using zeb::test::Document;
using zeb::test::Raster;

// Prints to a document, renders it to pixels and looks for ink at computed places. The figure
// tests lay one primitive in each cell of a grid, map every cell's box to the rendered page,
// require ink inside it, blank it out and expect the remainder to be empty. The font tests compare
// the widths of inked lines instead. Settings such as scale, paper and orientation go into the
// record before the document is opened, and the same record later feeds the mapping from dots to
// pixels.
constexpr int kDpi = 20;
// Cells are 600 dots apart and figures span 400, so 200 dots stay free between neighbours. At 300
// dots an inch and half scale that is still over 6 pixels, more than the 2 by which each box is
// grown.
constexpr int kCell = 600;
constexpr int kSpan = 400;

// One page variant to draw all figures on. The name also becomes the suffix of the test's name, so
// it must consist of characters GoogleTest accepts there.
struct PageSetup {
    const char* name;
    bool sideways;
    long scale;
    bool legal;
};

// Where a window dot lands on the rendered page, in pixels.
struct PageMap {
    // Held by reference: the record must outlive the map, and later changes to it change the
    // result.
    const PRINT_REC& r;
    int dpi = kDpi;
    // Leaves the scale out, because the margin and the sheet keep their size when the drawing is
    // scaled.
    double points(long dots) const { return static_cast<double>(dots) * 72.0 / r.resolution; }
    void at(int x, int y, int& column, int& row) const
    {
        // Points for each dot. With 300 dots an inch at scale 50 this is 0.12, so x = 100 lies 18
        // + 12 = 30 points across, which is column 8 at 20 dpi.
        const double s = 72.0 / r.resolution * static_cast<double>(r.scale) / 100.0;
        const double margin = points(r.margin);
        double across = margin + s * x;
        double down = margin + s * y;
        // On a sideways page x runs down the sheet and y runs from its right edge to the left. The
        // record's page height is then the sheet's width: 2550 dots are 612 points, so x = y = 100
        // at full scale lands 570 points across and 42 down.
        if (r.sideways != 0) {
            across = points(r.page_height) - margin - s * y;
            down = margin + s * x;
        }
        column = static_cast<int>(across * dpi / 72.0);
        row = static_cast<int>(down * dpi / 72.0);
    }
    // The pixel box of a window box, grown by some pixels on every side.
    void box(const RECT& b, int grow, int& left, int& top, int& right, int& bottom) const
    {
        int c0 = 0;
        int r0 = 0;
        int c1 = 0;
        int r1 = 0;
        at(b.left, b.top, c0, r0);
        at(b.right, b.bottom, c1, r1);
        // The corners are sorted again because on a sideways page the window's top left corner
        // becomes the upper right one of the box.
        left = std::min(c0, c1) - grow;
        right = std::max(c0, c1) + grow;
        top = std::min(r0, r1) - grow;
        bottom = std::max(r0, r1) + grow;
    }
};

using Figure = std::function<void(zeb::PrintWindow*, const RECT&)>;

POINT point(int x, int y)
{
    // The vertical coordinate is the first member of a POINT, so going through this helper keeps x
    // and y from being swapped.
    return POINT{static_cast<short>(y), static_cast<short>(x)};
}

std::vector<Figure> figures(IMAGE image)
{
    // Each entry must keep its ink within the box it is given, give or take two pixels, or the
    // final check for stray ink fails. The image is captured as a handle and has to exist until
    // the last figure is drawn.
    return {
        [](zeb::PrintWindow* pw, const RECT& b) { zeb::zebvi_pr_draw_rect(pw, &b); },
        [](zeb::PrintWindow* pw, const RECT& b) { zeb::zebvi_pr_draw_roundrect(pw, &b, 160, 100); },
        [](zeb::PrintWindow* pw, const RECT& b) { zeb::zebvi_pr_draw_oval(pw, &b); },
        [](zeb::PrintWindow* pw, const RECT& b) {
            zeb::zebvi_pr_draw_pie(pw, &b, b.right, b.top, b.left, b.top);
        },
        [](zeb::PrintWindow* pw, const RECT& b) {
            zeb::zebvi_pr_draw_arc(pw, &b, b.right, b.top, b.left, b.bottom);
        },
        [](zeb::PrintWindow* pw, const RECT& b) {
            zeb::zebvi_pr_move_to(pw, point(b.left, b.top));
            zeb::zebvi_pr_draw_line(pw, point(b.right, b.bottom));
        },
        [](zeb::PrintWindow* pw, const RECT& b) {
            // The ends lie 40 dots inside the box, which leaves room for ink that reaches past
            // them.
            zeb::zebvi_pr_move_to(pw, point(b.left + 40, b.bottom - 40));
            zeb::zebvi_pr_draw_aline(pw, point(b.right - 40, b.top + 40), TRUE, TRUE);
            // The pen is at the end: the next line starts there.
            zeb::zebvi_pr_draw_line(pw, point(b.right - 40, b.bottom - 40));
        },
        [](zeb::PrintWindow* pw, const RECT& b) {
            const POINT p[] = {point(b.left, b.bottom), point((b.left + b.right) / 2, b.top),
                               point(b.right, b.bottom)};
            zeb::zebvi_pr_draw_polygon(pw, p, 3);
        },
        [](zeb::PrintWindow* pw, const RECT& b) {
            const POINT p[] = {point(b.left, b.top), point(b.right, b.top), point(b.left, b.bottom),
                               point(b.right, b.bottom)};
            zeb::zebvi_pr_draw_polyline(pw, p, 4);
        },
        [](zeb::PrintWindow* pw, const RECT& b) {
            // The baseline is 100 dots above the lower edge, and the letters have no descenders.
            zeb::zebvi_pr_draw_text(pw, b.left, b.bottom - 100, "HHHH", -1);
        },
        [image](zeb::PrintWindow* pw, const RECT& b) {
            const RECT from{0, 0, 8, 8};
            zeb::zebvi_pr_draw_image(pw, image, &b, &from);
        },
        [](zeb::PrintWindow* pw, const RECT& b) {
            const CBRUSH hatch{PATTERN_DIAGCROSS, 0};
            zeb::zebvi_pr_set_cbrush(pw, &hatch);
            zeb::zebvi_pr_draw_rect(pw, &b);
            // The brush stays set on the window, so a solid one is put back for whatever is drawn
            // afterwards.
            const CBRUSH solid{PATTERN_SOLID, 0};
            zeb::zebvi_pr_set_cbrush(pw, &solid);
        },
    };
}

class Rendering : public ::testing::TestWithParam<PageSetup> {};

TEST_P(Rendering, EachFigureInksItsPlaceAndNothingElse)
{
    const PageSetup& setup = GetParam();
    Document d;
    d.record()->scale = setup.scale;
    // The size is given upright and turned by the next call, so this order matters.
    if (setup.legal)
        zebk_print_set_page_size(d.record(), 8.5, 14, 0);
    zebk_print_set_page_orient(d.record(), setup.sideways ? 1 : 0);
    ASSERT_TRUE(d.open(setup.name));
    ASSERT_TRUE(zebk_print_open_page(d.record()));
    const CPEN pen{20, PATTERN_SOLID, PEN_STYLE_SOLID, 0};
    zeb::zebvi_pr_set_cpen(d.window(), &pen);
    FONT font = zebv_font_create();
    zebv_font_set_family(font, "helvetica");
    zebv_font_set_size(font, 24);
    zeb::zebvi_pr_set_font(d.window(), font);
    // The text figure is drawn after this, so the window must be able to print without the
    // caller's font handle.
    zebv_font_destroy(font);
    IMAGE image = zebv_image_create(IMAGE_FORMAT_DIRECT, 8, 8);
    const RECT all{0, 0, 8, 8};
    zebv_image_fill_rect(image, 0x202020, &all);

    const std::vector<Figure> list = figures(image);
    std::vector<RECT> boxes;
    // The printable width decides the grid: 2400 dots hold 4 columns, and 3150 on a sideways page
    // hold 5.
    const int columns = static_cast<int>(d.record()->printable_width / kCell);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Cells fill row by row. With 4 columns, figure 5 is in column 1 of row 1, so both x and y
        // are 100 + 600 = 700.
        const int x = 100 + static_cast<int>(i) % columns * kCell;
        const int y = 100 + static_cast<int>(i) / columns * kCell;
        boxes.push_back(RECT{static_cast<short>(y), static_cast<short>(x),
                             static_cast<short>(y + kSpan), static_cast<short>(x + kSpan)});
        list[i](d.window(), boxes.back());
    }
    zebv_image_destroy(image);
    ASSERT_TRUE(zebk_print_close_page(d.record()));
    d.close();
    const std::vector<Raster> pages = d.render(kDpi);
    ASSERT_EQ(pages.size(), 1U);
    const Raster& page = pages[0];
    // The sheet is rendered upright even when the drawing is turned, so the height depends on the
    // paper alone: 220 pixels, or 280 for legal.
    EXPECT_EQ(page.height, setup.legal ? 14 * kDpi : 11 * kDpi);

    const PageMap map{*d.record()};
    // Blanking is done on a copy, so the ink of each figure is still counted on the untouched
    // page.
    Raster rest = page;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        map.box(boxes[i], 0, left, top, right, bottom);
        // More inked pixels than half the box's width are asked for, a bound low enough for a
        // single thin line yet out of reach of a few stray dots.
        EXPECT_GT(page.ink_in(left, top, right, bottom), (right - left) / 2) << left << "," << top;
        // Two more pixels on each side allow for the pen's width and for rounding; the loops below
        // cut the box to the raster.
        map.box(boxes[i], 2, left, top, right, bottom);
        for (int y = std::max(top, 0); y <= std::min(bottom, rest.height - 1); ++y) {
            for (int x = std::max(left, 0); x <= std::min(right, rest.width - 1); ++x)
                rest.grey[static_cast<std::size_t>(y * rest.width + x)] = 255;
        }
    }
    EXPECT_EQ(rest.ink_in(0, 0, rest.width - 1, rest.height - 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, Rendering,
                         ::testing::Values(PageSetup{"portrait", false, 100, false},
                                           PageSetup{"sideways", true, 100, false},
                                           PageSetup{"half", false, 50, false},
                                           PageSetup{"legal", false, 100, true}),
                         [](const auto& each) { return std::string(each.param.name); });

// The width of the ink of the text line in the row band.
int ink_width(const Raster& r, int top, int bottom)
{
    // Starting from opposite extremes makes a band without ink return a negative width, which no
    // comparison here takes for a line of text. The result is the distance between the outer
    // columns, one less than their count.
    int first = r.width;
    int last = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < r.width; ++x) {
            if (r.ink(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return last - first;
}

TEST(RenderedFonts, TimesStaysTimesOnTheNextPageAndAfterAClip)
{
    Document d;
    ASSERT_TRUE(d.open());
    // The same eight letters each time, so a difference in width comes from the font.
    auto line = [&](int y) { zeb::zebvi_pr_draw_text(d.window(), 100, y, "HHHHHHHH", -1); };
    FONT font = zebv_font_create();
    zebv_font_set_size(font, 48);
    zebv_font_set_family(font, "courier");
    zeb::zebvi_pr_set_font(d.window(), font);
    zebk_print_open_page(d.record());
    line(300);
    zebv_font_set_family(font, "times");
    zeb::zebvi_pr_set_font(d.window(), font);
    line(700);
    zebk_print_close_page(d.record());
    // No font is set for the second page: it has to carry over from the first one.
    zebk_print_open_page(d.record());
    line(300);
    // Large enough to cover the text, so the clip can affect the font but not cut the line.
    const RECT clip{0, 0, 3000, 2400};
    zeb::zebvi_pr_set_clip(d.window(), &clip);
    line(700);
    zebk_print_close_page(d.record());
    zebv_font_destroy(font);
    d.close();
    const std::vector<Raster> pages = d.render(36);
    ASSERT_EQ(pages.size(), 2U);
    // Rows of the baselines 300 and 700 dots at 36 dpi, margin included.
    const int courier = ink_width(pages[0], 30, 44);
    // The baseline at 700 dots falls on row (700 + 75) * 36 / 300 = 93, and the band takes the 15
    // rows above it.
    const int times = ink_width(pages[0], 78, 92);
    // The gap must exceed the tolerance of 1 used below, or a line that fell back to Courier could
    // pass for Times.
    EXPECT_GT(times - courier, 5);
    EXPECT_NEAR(ink_width(pages[1], 30, 44), times, 1);
    EXPECT_NEAR(ink_width(pages[1], 78, 92), times, 1);
}

// Text and figures share the page's coordinates: a text spans, in the rendered pixels, the
// width the driver measures for it in dots, whatever the resolution and scale of the record.
TEST(RenderedFonts, TextSpansItsMeasuredWidthAtEveryResolutionAndScale)
{
    struct Case {
        short resolution;
        long scale;
    };
    for (const Case c : {Case{300, 100}, Case{300, 300}, Case{100, 100}, Case{100, 250}}) {
        SCOPED_TRACE(std::to_string(c.resolution) + " dpi, scale " + std::to_string(c.scale));
        Document d;
        d.record()->resolution = c.resolution;
        // A quarter of an inch at either resolution: 75 or 25 dots. The page size is set
        // afterwards so that it is worked out from the new resolution and margin.
        d.record()->margin = c.resolution / 4;
        d.record()->scale = c.scale;
        ASSERT_TRUE(zebk_print_set_page_size(d.record(), 8.5, 11, 0));
        ASSERT_TRUE(d.open());
        ASSERT_TRUE(zebk_print_open_page(d.record()));
        FONT font = zebv_font_create();
        zebv_font_set_family(font, "times");
        zebv_font_set_size(font, 12);
        zeb::zebvi_pr_set_font(d.window(), font);
        zebv_font_destroy(font);
        const long width = zeb::zebvi_pr_get_text_width(d.window(), "Hello World", -1);
        // A hollow pen draws no outline, so the bar is exactly as wide as the measured text.
        const CPEN none{1, PATTERN_HOLLOW, PEN_STYLE_SOLID, 0};
        zeb::zebvi_pr_set_cpen(d.window(), &none);
        const CBRUSH black{PATTERN_SOLID, 0};
        zeb::zebvi_pr_set_cbrush(d.window(), &black);
        // The members run top, left, bottom, right; the bar starts at x = 40 like the text, well
        // above it.
        const RECT bar{40, 40, 60, static_cast<short>(40 + width)};
        zeb::zebvi_pr_draw_rect(d.window(), &bar);
        const int baseline = 120;
        zeb::zebvi_pr_draw_text(d.window(), 40, baseline, "Hello World", -1);
        ASSERT_TRUE(zebk_print_close_page(d.record()));
        d.close();
        const std::vector<Raster> pages = d.render(72);
        ASSERT_EQ(pages.size(), 1U);

        const PageMap map{*d.record(), 72};
        int column = 0;
        int bar_top = 0;
        int bar_bottom = 0;
        int text_top = 0;
        int text_bottom = 0;
        map.at(0, bar.top, column, bar_top);
        map.at(0, bar.bottom - 1, column, bar_bottom);
        // Half the font's size above the baseline: at 300 dpi 12 points are 50 dots, so the band
        // starts at 120 - 25 = 95, clear of the bar that ends at 60.
        map.at(0, baseline - 12 * c.resolution / 72 / 2, column, text_top);
        map.at(0, baseline - 1, column, text_bottom);
        const int bar_width = ink_width(pages[0], bar_top, bar_bottom);
        // Guards against a missing or tiny bar, with which the comparison below would prove
        // nothing.
        ASSERT_GT(bar_width, 20);
        // The tolerance grows with the width, since letters do not fill their measured width to
        // the edge: a bar of 60 pixels allows 2, one of 200 allows 6.
        EXPECT_NEAR(ink_width(pages[0], text_top, text_bottom), bar_width, 1 + bar_width / 40);
    }
}

}  // namespace
