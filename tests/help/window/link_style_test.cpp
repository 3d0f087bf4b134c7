// Link styles and colours read from the viewer's string resources.
#include <gtest/gtest.h>

#include <zeb/tools.h>

#include "help/viewer/window/topic_window.h"
#include "help/viewer/window/view.h"

namespace zeb::test {
namespace {

using help::LinkLook;

// Fields that are empty, unknown or refused must leave the start values in place.
constexpr COLOR kStartText = 0x0000FF88;
constexpr COLOR kStartBack = COLOR_WHITE;

struct StyleCase {
    const char* text;
    bool color_display;
    LinkLook expected;
};

TEST(HelpLinkStyle, FieldsChangeOnlyWhatTheyNameAndTheDisplayAllows)
{
    // In order: text colour, background colour, underline on or off, and the underline's pen
    // style.
    const LinkLook start{kStartText, kStartBack, 1, PEN_STYLE_SOLID};
    // A text holds up to three fields parted by commas: text colour, background and underline.
    // Blanks around a field and the case of its letters do not matter. The word none clears the
    // underline but leaves the pen style. Each field is judged by itself: in "red,white,dotted"
    // without colour, red is refused while white and dotted still apply.
    const StyleCase cases[] = {
        {"blue , yellow , none", true, {COLOR_BLUE, COLOR_YELLOW, 0, PEN_STYLE_SOLID}},
        {"RED,Black,Dashed", true, {COLOR_RED, COLOR_BLACK, 1, PEN_STYLE_DASHED}},
        // Without colour, red is refused and the link keeps its text colour.
        {"red,white,dotted", false, {kStartText, COLOR_WHITE, 1, PEN_STYLE_DOTTED}},
        {"0x00123456", true, {0x00123456, kStartBack, 1, PEN_STYLE_SOLID}},
        {"0x00123456,black", false, {kStartText, COLOR_BLACK, 1, PEN_STYLE_SOLID}},
        // Empty and unknown fields, and anything after the third, change nothing.
        {",,", true, start},
        {"purple,  ,wavy", true, start},
        {" green\t,white,solid,extra", true, {COLOR_GREEN, COLOR_WHITE, 1, PEN_STYLE_SOLID}},
        {"", true, start},
    };
    for (const StyleCase& c : cases) {
        // Each case needs a fresh copy, since set_link_attrs writes only the fields it changes and
        // would carry one case's result into the next.
        LinkLook look = start;
        help::set_link_attrs(c.text, &look, c.color_display);
        EXPECT_EQ(look.text, c.expected.text) << c.text;
        EXPECT_EQ(look.back, c.expected.back) << c.text;
        EXPECT_EQ(look.underline, c.expected.underline) << c.text;
        EXPECT_EQ(look.underline_style, c.expected.underline_style) << c.text;
    }
}

TEST(HelpLinkStyle, ColoursByNameOrNumber)
{
    COLOR color = 0;
    EXPECT_TRUE(help::decode_color("LtGray", &color));
    EXPECT_EQ(color, COLOR_LTGRAY);
    EXPECT_TRUE(help::decode_color("0x00FF0000", &color));
    EXPECT_EQ(color, 0x00FF0000u);
    // A failed decode must leave its output alone, so this 7 has to survive both calls below.
    color = 7;
    EXPECT_FALSE(help::decode_color("lightgray", &color));
    EXPECT_FALSE(help::decode_color("12", &color)) << "a number must start with 0";
    EXPECT_EQ(color, 7u);
}

}  // namespace
}  // namespace zeb::test

// The help menu's tags of the viewer's own windows become requests; other tags leave the
// request as it was.
TEST(HelpMenuTags, MapToTopicsOfTheWindowOrFixedOnes)
{
    zeb::help::HelpInfo info{};
    const struct {
        short tag;
        int code;
        long topic;
    } cases[] = {
        {32451, zeb::help::kRenderTopic, 32001},  // no association of the window
        {32453, zeb::help::kRenderTopic, 32001}, {32452, zeb::help::kRenderTopic, 32000},
        {32454, zeb::help::kRenderTopic, 32005}, {32455, zeb::help::kRenderTopic, 32001},
        {32456, zeb::help::kRenderTopic, 32002}, {32459, zeb::help::kRenderTopic, 32007},
        {32461, zeb::help::kRenderTopic, 32009}, {32462, zeb::help::kRenderTopic, 32006},
        {32460, zeb::help::kRenderNothing, 77},  {32457, zeb::help::kRenderNothing, 77},
        {1, zeb::help::kRenderNothing, 77},
    };
    for (const auto& c : cases) {
        // No mapped row of the table expects topic 77, so finding it afterwards shows that the
        // request was not touched.
        zeb::help::RenderRequest request{zeb::help::kRenderNothing, nullptr, 77};
        // The result tells only whether the tag was mapped: 32452 gives 1 and topic 32000, while
        // 32457 gives 0 and the request keeps its 77.
        const int mapped = zeb::help::helpi_map_tag_to_disp(&info, nullptr, c.tag, &request);
        EXPECT_EQ(mapped, c.code != zeb::help::kRenderNothing ? 1 : 0) << c.tag;
        EXPECT_EQ(request.code, c.code) << c.tag;
        EXPECT_EQ(request.topic_id, c.topic) << c.tag;
    }
}
