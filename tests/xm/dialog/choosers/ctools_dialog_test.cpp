// The draw-tools dialog in the running toolkit, answered with real clicks and keys.
#include "core/dialog/ctools_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include <X11/keysym.h>

#include "core/window/record.h"
#include "tests/support/errors.h"
#include "tests/support/gui/xserver.h"
#include "tests/xm/dialog/choosers/modal_script.h"
#include "tests/xm/support/running_toolkit.h"
#include "zeb/ctl.h"
#include "zeb/dm.h"
#include "zeb/dwin.h"
#include "zeb/notebk.h"
#include "zeb/win.h"

namespace {

using namespace zeb::test;
using zeb::CtoolsDialog;

constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kReset = 1;
constexpr int kWidth = 2;
constexpr int kDashed = 9;
constexpr int kRubber = 12;
constexpr int kOpaque = 4;
constexpr int kModes = 3;

// Swatch indexes within a group, in the dialog's order of standard colours.
constexpr int kMagenta = 0;
constexpr int kBlue = 1;
constexpr int kRed = 3;
constexpr int kYellow = 4;
constexpr int kGreen = 5;
constexpr int kBlack = 6;
constexpr int kGroup = 11;

constexpr CTOOLS kCallerTools{
    {3, PATTERN_SOLID, PEN_STYLE_SOLID, 0x00FF0000},  // red without its tag
    {PATTERN_SOLID, COLOR_BLUE},
    DRAW_MODE_COPY,
    COLOR_BLACK,
    COLOR_WHITE,
    FALSE,
};

Display* observer = nullptr;  // the test's own connection

bool same(const CTOOLS& a, const CTOOLS& b)
{
    return a.pen.width == b.pen.width && a.pen.pattern == b.pen.pattern &&
           a.pen.style == b.pen.style && a.pen.color == b.pen.color &&
           a.brush.pattern == b.brush.pattern && a.brush.color == b.brush.color &&
           a.mode == b.mode && a.fore_color == b.fore_color && a.back_color == b.back_color &&
           a.opaque_text == b.opaque_text;
}

WINDOW dialog()
{
    return window_titled("Drawing Tools");
}

CtoolsDialog& record()
{
    return *static_cast<CtoolsDialog*>(reinterpret_cast<WINDOW_HEAD*>(dialog())->app_data);
}

WINDOW notebook()
{
    return record().notebook;
}

WINDOW face(short tab)
{
    return zebv_notebk_get_face(notebook(), tab, 0);
}

WINDOW ctl(short tab, int id)
{
    return zebk_win_get_ctl(face(tab), id);
}

bool shown(WINDOW win)
{
    return win != nullptr && zeb::record(win)->visible != 0;
}

std::string text_of(WINDOW win)
{
    char text[64] = "";
    zebk_vobj_get_title(win, text, sizeof text);
    return text;
}

Step wait_shown()
{
    return [] { return dialog() != nullptr && notebook() != nullptr && shown(face(0)); };
}

Step front(short tab)
{
    return [tab] {
        if (!shown(face(tab)))
            zebv_notebk_set_front_page(notebook(), tab, 0);
        return shown(face(tab));
    };
}

Step click_on(const std::function<WINDOW()>& target, int x = -1, int y = -1)
{
    return [target, x, y] {
        click_at(observer, on_screen(target(), x, y));
        return true;
    };
}

Step click_swatch(int index)
{
    return click_on([index] { return record().swatches[index]; });
}

Step type_width(const char* keys)
{
    return [keys] {
        click_at(observer, on_screen(ctl(0, kWidth)));
        type_key(observer, XK_End);
        for (int i = 0; i < 6; ++i)
            type_key(observer, XK_BackSpace);
        for (const char* k = keys; *k != '\0'; ++k)
            type_key(observer, static_cast<unsigned char>(*k));
        // Leaves the field for a button that the tests set anyway.
        click_at(observer, on_screen(ctl(0, kDashed)));
        return true;
    };
}

// Each set of page flags shows its tabs, in the order pen, brush, colours, advanced; the
// pen-pattern buttons work only with the flags that ask for them.
TEST(CtoolsDialog, PageFlagsChooseTheTabs)
{
    RunningToolkit toolkit;
    observer = toolkit.observer();
    struct Case {
        long pages;
        const char* tabs;
        bool pen_patterns;
    };
    constexpr Case kCases[] = {
        {0x04, "Brush", false},
        {0x40, "Advanced", false},
        {0x80, "Pen Brush Colours Advanced", true},
        {0x01, "Pen", false},
        {0x02, "Pen", true},
        {0x18, "Colours", false},
        {0x20, "Pen Brush Colours", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pages);
        CTOOLS tools = kCallerTools;
        std::string tabs;
        bool patterns = false;
        run_steps({
            wait_shown(),
            [&] {
                for (short t = 0; t < zebv_notebk_get_num_tabs(notebook()); ++t) {
                    char title[32] = "";
                    zebv_notebk_get_tab_title(notebook(), t, title, sizeof title);
                    tabs += (t == 0 ? "" : " ") + std::string(title);
                }
                const WINDOW rubber = ctl(0, kRubber);
                patterns = rubber != nullptr && zeb::record(rubber)->enabled != 0;
                return true;
            },
            click_on([] { return zebk_win_get_ctl(dialog(), kCancel); }),
        });
        EXPECT_EQ(zebv_dm_post_ctools_sel(&tools, c.pages), FALSE);
        EXPECT_TRUE(steps_done());
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_EQ(patterns, c.pen_patterns);
        EXPECT_TRUE(same(tools, kCallerTools));
    }
}

// Every page changed by the mouse and keys, the pen page reset and exposed on the way: OK
// returns the values the pages show.
TEST(CtoolsDialog, OkReturnsWhatThePagesShow)
{
    RunningToolkit toolkit;
    observer = toolkit.observer();
    CTOOLS tools = kCallerTools;
    run_steps({
        wait_shown(),
        [] {
            // The pen's colour matches red in its low 24 bits; red's swatch is the one of that
            // name, though the resources are in the order of the names.
            EXPECT_TRUE(record().selected[kRed]);
            RECT red{};
            RECT magenta{};
            zebk_vobj_get_outer_rect(record().swatches[kRed], &red);
            zebk_vobj_get_outer_rect(record().swatches[kMagenta], &magenta);
            EXPECT_EQ(red.left - magenta.left, 90);  // red's place in the first row
            EXPECT_EQ(red.top, magenta.top);
            EXPECT_EQ(text_of(ctl(0, kWidth)), "3");
            return true;
        },
        click_swatch(kBlue),
        click_on([] { return ctl(0, kDashed); }),
        [] { return record().work.pen.color == COLOR_BLUE && record().work.pen.style == 2; },
        // Reset takes the caller's pen again and selects its swatch, so that repainting the
        // swatches does not bring the blue back.
        click_on([] { return ctl(0, kReset); }),
        [] { return record().selected[kRed] != FALSE && record().work.pen.style == 0; },
        [] {
            for (int i = 0; i < kGroup; ++i)
                zebk_dwin_invalidate_rect(record().swatches[i], nullptr);
            return true;
        },
        [] { return true; },
        [] {
            EXPECT_EQ(record().work.pen.color & 0xFFFFFF, 0xFF0000u);
            EXPECT_FALSE(record().selected[kBlue]);
            return true;
        },
        click_swatch(kGreen),
        click_on([] { return ctl(0, kDashed); }),
        click_on([] { return ctl(0, kRubber); }),
        type_width("1x2"),
        [] { return text_of(ctl(0, kWidth)) == "12" && record().work.pen.width == 12; },

        front(1),
        click_on([] { return face(1); }, 190, 165),  // the fourth box: vertical lines
        click_swatch(kGroup + kYellow),
        [] { return record().work.brush.pattern == PATTERN_VERT; },

        front(2),
        click_swatch(2 * kGroup + kMagenta),
        click_swatch(3 * kGroup + kBlack),
        [] { return record().work.back_color == COLOR_BLACK; },

        front(3),
        click_on([] { return ctl(3, kOpaque); }),
        click_on([] { return ctl(3, kModes); }, 20, 8),  // the first mode, then two down
        [] {
            type_key(observer, XK_Down);
            type_key(observer, XK_Down);
            return true;
        },
        [] { return record().work.mode == DRAW_MODE_XOR && record().work.opaque_text != FALSE; },
        click_on([] { return zebk_win_get_ctl(dialog(), kOk); }),
    });
    EXPECT_EQ(zebv_dm_post_ctools_sel(&tools, 0x80), TRUE);
    EXPECT_TRUE(steps_done());
    EXPECT_EQ(tools.pen.width, 12);
    EXPECT_EQ(tools.pen.pattern, PATTERN_RUBBER);
    EXPECT_EQ(tools.pen.style, PEN_STYLE_DASHED);
    EXPECT_EQ(tools.pen.color, COLOR_GREEN);
    EXPECT_EQ(tools.brush.pattern, PATTERN_VERT);
    EXPECT_EQ(tools.brush.color, COLOR_YELLOW);
    EXPECT_EQ(tools.fore_color, COLOR_MAGENTA);
    EXPECT_EQ(tools.back_color, COLOR_BLACK);
    EXPECT_EQ(tools.mode, DRAW_MODE_XOR);
    EXPECT_EQ(tools.opaque_text, TRUE);
}

// A width of 0, at the start too, and one above 32767 are refused, and the field then shows 1,
// selected; letters never stay in it. Cancel leaves the caller's tools alone, the dashed style
// that leaving the field chose too.
TEST(CtoolsDialog, RefusedWidthsBecomeOne)
{
    RunningToolkit toolkit;
    observer = toolkit.observer();
    ErrorCapture capture;
    CTOOLS tools = kCallerTools;
    tools.pen.width = 0;
    const CTOOLS before = tools;
    const auto refused_with = [&](MSG_ID id) {
        return [&capture, id] {
            long start = -1;
            long end = -1;
            zebk_ctl_get_text_sel(ctl(0, kWidth), &start, &end);
            if (!capture.saw(id) || text_of(ctl(0, kWidth)) != "1" || start != 0 || end != 1)
                return false;
            EXPECT_EQ(record().work.pen.width, 1);
            capture.clear();
            return true;
        };
    };
    run_steps({
        wait_shown(),
        refused_with(0x01250001),
        type_width("99999"),
        refused_with(0x01250003),
        type_width("0"),
        refused_with(0x01250001),
        type_width("a7"),
        [] { return text_of(ctl(0, kWidth)) == "7" && record().work.pen.width == 7; },
        click_on([] { return zebk_win_get_ctl(dialog(), kCancel); }),
    });
    EXPECT_EQ(zebv_dm_post_ctools_sel(&tools, 0x03), FALSE);
    EXPECT_TRUE(steps_done());
    EXPECT_TRUE(same(tools, before));
}

}  // namespace
