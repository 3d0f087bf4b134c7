// The colour dialog on real screens, a direct-colour one and one of colour cells, answered
// with real clicks and drags.
#include <gtest/gtest.h>

#include <string>

#include <X11/Intrinsic.h>

#include "native/pixmap/pixmap.h"
#include "native/xt/arguments.h"
#include "tests/xm/dialog/choosers/modal_script.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/dialog/color/color_cube.h"
#include "zeb/ctl.h"
#include "zeb/dm.h"
#include "zeb/event.h"
#include "zeb/win.h"

namespace {

using namespace zeb::test;
namespace cube = zeb::color_cube;

constexpr int kRedBar = 32601;
constexpr int kRedText = 32602;
constexpr int kGreenBar = 32605;
constexpr int kBlueBar = 32603;
constexpr int kOk = 32608;
constexpr int kCancel = 32607;

inline constexpr zeb::xt::Resource<Pixmap> background_pixmap{"backgroundPixmap"};

TEST(ColorCube, GridOfARedBar200Wide)
{
    const cube::Geometry g = cube::geometry(200);
    EXPECT_EQ(g.width, 200);
    EXPECT_EQ(g.n, 74);
    EXPECT_EQ(g.height, 124);
    EXPECT_EQ(g.x0, 114);
    EXPECT_EQ(g.y0, 62);

    // The faces meet in white at the corner, and every face starts there.
    struct Seen {
        int points = 0;
        int white_corners = 0;
    } seen;
    cube::for_each_point(
        g,
        [](const cube::Point& p, void* data) {
            auto& s = *static_cast<Seen*>(data);
            ++s.points;
            if (p.x == 114 && p.y == 62 && p.rgb == 0xFFFFFF)
                ++s.white_corners;
        },
        &seen);
    EXPECT_EQ(seen.points, 4 * 74 * 74);
    EXPECT_EQ(seen.white_corners, 3);  // green, red and blue

    // Too narrow a bar gives no grid rather than a division by zero.
    seen = {};
    cube::for_each_point(
        cube::geometry(24),
        [](const cube::Point&, void* data) { ++static_cast<Seen*>(data)->points; }, &seen);
    EXPECT_EQ(seen.points, 0);
}

WINDOW dialog()
{
    return window_titled("Colour");
}

WINDOW ctl(int id)
{
    return zebk_win_get_ctl(dialog(), id);
}

int position(int bar)
{
    return zebk_sbar_get_pos(ctl(bar), SBAR_CONTROL);
}

unsigned long positions()
{
    return (static_cast<unsigned long>(position(kRedBar)) << 16) |
           (static_cast<unsigned long>(position(kGreenBar)) << 8) |
           static_cast<unsigned long>(position(kBlueBar));
}

std::string title(int id)
{
    char text[32] = "";
    zebk_vobj_get_title(ctl(id), text, sizeof text);
    return text;
}

// The middle of the swatch below the cube: the red bar is at x 10, the cube 124 high.
ScreenPoint swatch()
{
    return on_screen(dialog(), 110, 149);
}

Step shown_with(unsigned long rgb, Display* observer)
{
    return [rgb, observer] {
        return dialog() != nullptr && zeb::record(dialog())->mapped != 0 &&
               color_at(observer, swatch()) == rgb;
    };
}

Step click(Display* observer, int id, int x = -1)
{
    return [observer, id, x] {
        click_at(observer, on_screen(ctl(id), x));
        return true;
    };
}

struct Screen {
    const char* name;
    int depth;
    VisualClass visual;
};

class ColorDialog : public ::testing::TestWithParam<Screen> {};

// A page step of the red bar, a drag of it, and a click into the cube's green face: each time
// the swatch shows what the bars say, and OK returns the colour on the screen.
TEST_P(ColorDialog, ReturnsTheColourOnTheScreen)
{
    ServerOptions options;
    options.screens = {ScreenSpec{640, 480, GetParam().depth}};
    options.visual_class = GetParam().visual;
    RunningToolkit toolkit(ToolkitOptions{options});
    Display* observer = toolkit.observer();

    COLOR color = 0x00336699;
    unsigned long picked = 0;
    const ScreenPoint* face = nullptr;
    ScreenPoint face_point{};
    run_steps({
        shown_with(0x336699, observer),
        [&] {
            EXPECT_EQ(title(kRedText), "51");
            return true;
        },
        click(observer, kRedBar, 3),  // left of the thumb: one step down
        [&] { return title(kRedText) == "50" && color_at(observer, swatch()) == 0x326699; },
        [&] {
            // Press on the thumb, where position 50 of 255 plus a thumb of 25 puts it, and
            // drag it a hundred pixels to the right.
            const ScreenPoint from = on_screen(ctl(kRedBar), 45);
            move_pointer(observer, 0, from.x, from.y);
            press_button(observer, Button1, true);
            for (int dx = 10; dx <= 100; dx += 10)
                move_pointer(observer, 0, from.x + dx, from.y);
            press_button(observer, Button1, false);
            return true;
        },
        [&] { return position(kRedBar) > 100 && color_at(observer, swatch()) == positions(); },
        [&] {
            face_point = on_screen(dialog(), 138, 49);
            face = &face_point;
            picked = color_at(observer, face_point);
            click_at(observer, face_point);
            return true;
        },
        [&] { return positions() == picked && color_at(observer, swatch()) == picked; },
        click(observer, kOk),
    });
    const BOOLEAN changed = zebv_dm_post_color_sel(&color, 0);
    EXPECT_TRUE(steps_done());
    EXPECT_NE(face, nullptr);
    EXPECT_EQ(changed, TRUE);
    EXPECT_EQ(color, picked);
}

INSTANTIATE_TEST_SUITE_P(Screens, ColorDialog,
                         ::testing::Values(Screen{"TrueColor24", 24, VisualClass::true_color},
                                           Screen{"PseudoColor8", 8, VisualClass::pseudo_color}),
                         [](const auto& shown) { return std::string(shown.param.name); });

// Picking reads the cube's own picture: with the window's left half off the screen the server
// has no image of the area to give, and asking it for one was a fatal X error.
TEST(ColorDialogPicking, WorksWithTheWindowHalfOffTheScreen)
{
    RunningToolkit toolkit;
    Display* observer = toolkit.observer();
    COLOR color = 0x00808080;
    unsigned long picked = 0;
    run_steps({
        shown_with(0x808080, observer),
        [&] {
            RECT where{};
            zebk_vobj_get_outer_rect(dialog(), &where);
            const RECT moved{100, -180, static_cast<short>(100 + where.bottom - where.top),
                             static_cast<short>(-180 + where.right - where.left)};
            zebk_vobj_move(dialog(), &moved);
            return true;
        },
        [&] { return on_screen(dialog(), 0, 0).x < 0; },
        [&] {
            const ScreenPoint point = on_screen(dialog(), 190, 62);  // the green face's edge
            EXPECT_GE(point.x, 0);
            picked = color_at(observer, point);
            click_at(observer, point);
            return true;
        },
        [&] { return positions() == picked; },
        click(observer, kOk),
    });
    EXPECT_EQ(zebv_dm_post_color_sel(&color, 0), TRUE);
    EXPECT_TRUE(steps_done());
    EXPECT_EQ(color, picked);
}

// Cancel and the window manager's close change nothing; OK on the colour as it came keeps the
// caller's word, standard-colour tag and all. The troughs' pixmaps go with the dialog.
TEST(ColorDialogAnswers, ChangeTheColourOnlyWhenTheUserChoseAnother)
{
    RunningToolkit toolkit;
    Display* observer = toolkit.observer();
    struct Answer {
        COLOR color;
        bool step_first;
        int button;  // 0: closed by the window manager
    };
    constexpr Answer kAnswers[] = {
        {COLOR_RED, false, kOk},
        {0x00123456, true, kCancel},
        {0x00123456, true, 0},
    };
    for (const Answer& answer : kAnswers) {
        SCOPED_TRACE(answer.button);
        COLOR color = answer.color;
        Pixmap troughs[3] = {};
        std::vector<Step> steps{shown_with(answer.color & 0xFFFFFF, observer)};
        steps.push_back([&] {
            int i = 0;
            for (const int id : {kRedBar, kGreenBar, kBlueBar})
                troughs[i++] = zeb::xt::get(zeb::record(ctl(id))->main_widget, background_pixmap);
            return true;
        });
        if (answer.step_first) {
            steps.push_back(click(observer, kRedBar, 3));
            steps.push_back([] { return title(kRedText) == "17"; });
        }
        if (answer.button != 0) {
            steps.push_back(click(observer, answer.button));
        } else {
            steps.push_back([] {
                EVENT close{};
                close.type = E_CLOSE;
                zebk_win_dispatch_event(dialog(), &close);
                return true;
            });
        }
        run_steps(std::move(steps));
        EXPECT_EQ(zebv_dm_post_color_sel(&color, 0), FALSE);
        EXPECT_TRUE(steps_done());
        EXPECT_EQ(color, answer.color);
        for (const Pixmap trough : troughs) {
            int width = 0;
            int height = 0;
            EXPECT_NE(trough, 0u);
            EXPECT_FALSE(zeb::drawable_size(trough, width, height)) << "a trough outlived it";
        }
    }
}

}  // namespace
