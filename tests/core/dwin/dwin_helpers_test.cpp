// The portable helpers over drawing windows, controls and events, on window records made
// without a display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/font/font.h"
#include "native/draw/gc.h"
#include "tests/support/window_records.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/dwin.h"
#include "zeb/font.h"

namespace {

using zeb::record;

constexpr MSG_ID kRefused = 0x01520004;

TEST(ControlFlags, EachTypeTakesItsOwnBitsAndNoExclusivePair)
{
    struct Case {
        int type;
        long flags;
        MSG_ID answer;
    };
    const Case cases[] = {
        {WC_PUSHBUTTON, 0x1, 0},
        {WC_PUSHBUTTON, 0x2, kRefused},
        {WC_PUSHBUTTON, CTL_FLAG_LEFT | CTL_FLAG_CENTER, kRefused},
        {WC_RADIOBUTTON, CTL_FLAG_GROUP | CTL_FLAG_CHECKED, 0},
        {WC_CHECKBOX, CTL_FLAG_GROUP, kRefused},
        {WC_EDIT, CTL_FLAG_PASSWORD, 0},
        {WC_EDIT, CTL_FLAG_CENTER | CTL_FLAG_RIGHT, kRefused},
        {WC_TEXT, 0x800, 0},
        {WC_TEXT, 0x800 | 0x1000, kRefused},
        {WC_LBOX, CTL_FLAG_DISPLAY_ONLY, 0},
        {WC_LBOX, CTL_FLAG_DISPLAY_ONLY | CTL_FLAG_EXTENDED, kRefused},
        {WC_ICON, CTL_FLAG_INVISIBLE | CTL_FLAG_DISABLED, 0},
        {WC_NOTEBOOK, 0x100000, 0},
        {WC_NOTEBOOK, 0x300000, kRefused},
        {WC_NOTEBOOK, 0x900000, kRefused},
        {WC_HTML, CTL_FLAG_INVISIBLE, 0},
        {WC_HTML, CTL_FLAG_DISABLED, kRefused},
        {WC_TEXTEDIT, 0, kRefused},
        {11, 0, kRefused},
        {27, 0, kRefused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zebv_ctl_check_flags(c.type, c.flags), c.answer)
            << c.type << " with 0x" << std::hex << c.flags;
}

TEST(MonoGray, NamedShadesStayAndOthersGoByBrightness)
{
    struct Case {
        COLOR color;
        COLOR grey;
    };
    const Case cases[] = {
        {0xFF0000, COLOR_DKGRAY},  // brightness 20206
        {0x00FF00, COLOR_GRAY},    // 34460
        {0xC0C0C0, COLOR_LTGRAY},  // 49344
        {0x0000FF, COLOR_DKGRAY},   {0xFFFFFF, COLOR_WHITE},      {0x000000, COLOR_BLACK},
        {COLOR_GRAY, COLOR_GRAY},   {COLOR_DKGRAY, COLOR_DKGRAY}, {COLOR_BLACK, COLOR_BLACK},
        {COLOR_WHITE, COLOR_WHITE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zebv_dwin_mono_gray_color(nullptr, c.color), c.grey) << std::hex << c.color;
}

bool same(const CTOOLS& a, const CTOOLS& b)
{
    return a.pen.width == b.pen.width && a.pen.pattern == b.pen.pattern &&
           a.pen.style == b.pen.style && a.pen.color == b.pen.color &&
           a.brush.pattern == b.brush.pattern && a.brush.color == b.brush.color &&
           a.mode == b.mode && a.fore_color == b.fore_color && a.back_color == b.back_color &&
           a.opaque_text == b.opaque_text;
}

class DrawingWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        win_ = zeb::test::make_window(WK_CHILD, W_PLAIN);
        record(win_)->visible = 1;
        record(win_)->menu_or_child_font = zebv_font_create();
        zeb::zebki_dwin_tools_init(win_);
    }
    void TearDown() override
    {
        zebv_font_destroy(record(win_)->menu_or_child_font);
        zeb::test::destroy_window(win_);
    }
    const CTOOLS& tools() const { return record(win_)->tools; }

    WINDOW win_ = nullptr;
};

TEST_F(DrawingWindow, StandardPensAndBrushesGoRoundByNumber)
{
    struct Pen {
        int n;
        int pattern;
        COLOR color;
    };
    const Pen pens[] = {{0, PATTERN_SOLID, COLOR_WHITE},  {1, PATTERN_SOLID, COLOR_BLACK},
                        {2, PATTERN_HOLLOW, COLOR_BLACK}, {3, PATTERN_RUBBER, COLOR_BLACK},
                        {4, PATTERN_SOLID, COLOR_WHITE},  {5, PATTERN_SOLID, COLOR_BLACK},
                        {-1, PATTERN_RUBBER, COLOR_BLACK}};
    constexpr CPEN kOdd{7, PATTERN_NONE, 3, COLOR_RED};
    for (const Pen& p : pens) {
        zebk_dwin_set_cpen(win_, &kOdd);
        zebv_dwin_set_std_cpen(win_, p.n);
        EXPECT_EQ(tools().pen.pattern, p.pattern) << p.n;
        EXPECT_EQ(tools().pen.color, p.color) << p.n;
        EXPECT_EQ(tools().pen.width, 0) << p.n;
        EXPECT_EQ(tools().pen.style, PEN_STYLE_SOLID) << p.n;
    }
    for (const int n : {0, 1, 2, 7}) {
        zebv_dwin_set_std_cbrush(win_, n);
        EXPECT_EQ(tools().brush.pattern, PATTERN_SOLID);
        EXPECT_EQ(tools().brush.color, (n & 1) != 0 ? COLOR_WHITE : COLOR_BLACK) << n;
    }
}

TEST_F(DrawingWindow, ClearingLeavesTheToolsAsTheyWere)
{
    CTOOLS mine = tools();
    mine.pen = CPEN{3, PATTERN_CROSS, 2, COLOR_BLUE};
    mine.brush = CBRUSH{PATTERN_FDIAG, COLOR_GREEN};
    mine.mode = DRAW_MODE_XOR;
    zebk_dwin_set_draw_ctools(win_, &mine);
    zebv_dwin_clear(win_, COLOR_RED);
    EXPECT_TRUE(same(tools(), mine));
}

TEST_F(DrawingWindow, FontHelpersWorkOnTheDrawingFont)
{
    zebv_dwin_set_font_size(win_, 20);
    zebv_dwin_set_font_family(win_, "courier");
    zebv_dwin_set_font_style(win_, 1);
    EXPECT_EQ(zebv_dwin_get_font_size(win_), 20);
    EXPECT_EQ(std::string(zebv_dwin_get_font_family(win_)), "courier");
    EXPECT_EQ(zebv_dwin_get_font_style(win_), 1);

    // The same font again keeps the mapping that completed the drawing font.
    const FONT same_font = zebv_font_create();
    zebv_font_copy(same_font, record(win_)->menu_or_child_font, FONT_COPY_ALL);
    zeb::FontRecord* own = zeb::font_record(record(win_)->menu_or_child_font);
    own->mapped = 1;
    own->derived = 1;
    zebv_dwin_set_font(win_, same_font);
    EXPECT_EQ(own->mapped, 1);
    // Another one replaces it.
    zebv_font_set_size(same_font, 9);
    zebv_dwin_set_font(win_, same_font);
    EXPECT_EQ(zebv_dwin_get_font_size(win_), 9);
    zebv_font_destroy(same_font);
}

TEST(Events, FontEventsAndVirtualKeys)
{
    EVENT event{};
    event.type = E_FONT;
    event.v.font.font = zebv_font_create();
    const FONT chosen = zebv_font_create();
    zebv_font_set_family(chosen, "times");
    zebv_font_set_size(chosen, 18);
    zebv_event_set_font(&event, chosen);
    EXPECT_EQ(zebv_event_get_font(&event), event.v.font.font);
    EXPECT_EQ(zebv_font_get_size(event.v.font.font), 18);
    EXPECT_EQ(std::string(zebv_font_get_family(event.v.font.font)), "times");
    zebv_font_destroy(chosen);
    zebv_font_destroy(event.v.font.font);

    struct Key {
        bool multibyte;
        int ch;
        BOOLEAN flag;
        BOOLEAN virtual_key;
    };
    // Single-byte text knows virtual keys by their high byte, multibyte text by the flag.
    const Key keys[] = {{false, 'A', FALSE, FALSE},
                        {false, 0x141, FALSE, TRUE},
                        {false, 'A', TRUE, FALSE},
                        {true, 0x3042, FALSE, FALSE},
                        {true, 'A', TRUE, TRUE}};
    for (const Key& k : keys) {
        zebk_vobj_set_attr(nullptr, ATTR_MULTIBYTE, k.multibyte ? 1 : 0);
        EVENT key{};
        key.type = E_CHAR;
        key.v.chr.ch = k.ch;
        key.v.chr.virtual_key = k.flag;
        EXPECT_EQ(zebv_event_is_virtual_key(&key), k.virtual_key) << std::hex << k.ch;
    }
}

}  // namespace
