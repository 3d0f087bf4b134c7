// Text between the toolkit and xclip, through the Motif clipboard and through PRIMARY.
#include <gtest/gtest.h>

#include <string>

#include "tests/xm/clipboard/clipboard_scene.h"
#include "zeb/attr.h"
#include "zeb/cb.h"

namespace {

using zeb::test::ClipboardScene;
using zeb::test::copy;
using zeb::test::paste;

struct Way {
    long mode;
    const char* selection;  // the one xclip uses to reach it
};

void PrintTo(const Way& way, std::ostream* out)
{
    *out << "mode " << way.mode;
}

class XclipText : public testing::TestWithParam<Way> {};

TEST_P(XclipText, GoesToXclipAndComesBack)
{
    ClipboardScene scene(GetParam().mode);
    const std::string selection = GetParam().selection;

    ASSERT_TRUE(copy(CB_TEXT, nullptr, "copied by zeb"));
    EXPECT_TRUE(zebk_cb_has_format(CB_TEXT, nullptr));
    EXPECT_EQ(paste(CB_TEXT), "copied by zeb");
    EXPECT_EQ(scene.run("xclip -o -selection " + selection + " -t STRING"), "copied by zeb");

    ASSERT_TRUE(
        scene.run("printf 'typed elsewhere' | xclip -i -selection " + selection + " -t STRING"));
    ASSERT_TRUE(scene.foreign_owner(selection == "primary" ? "PRIMARY" : "CLIPBOARD"));
    EXPECT_TRUE(zebk_cb_has_format(CB_TEXT, nullptr));
    EXPECT_EQ(paste(CB_TEXT), "typed elsewhere");
}

INSTANTIATE_TEST_SUITE_P(Modes, XclipText, testing::Values(Way{0, "clipboard"}, Way{1, "primary"}),
                         [](const auto& p) { return "Mode" + std::to_string(p.param.mode); });

// The server keeps the time of the last change of owner. A claim at the time of the clear
// that ended this process's ownership is older than that once two others have selected.
TEST(XclipSelection, ClaimsPrimaryAgainAfterTwoForeignSelections)
{
    ClipboardScene scene(1);
    ASSERT_TRUE(copy(CB_TEXT, nullptr, "first"));
    for (const char* text : {"one", "two"}) {
        ASSERT_TRUE(scene.run(std::string("printf ") + text + " | xclip -i -selection primary"));
        ASSERT_TRUE(scene.pump_until([&] {
            return scene.run("xclip -o -selection primary -t STRING") == std::string(text);
        }));
    }

    ASSERT_TRUE(copy(CB_TEXT, nullptr, "claimed again"));
    EXPECT_EQ(scene.owner("PRIMARY"), scene.shell());
    EXPECT_EQ(scene.run("xclip -o -selection primary -t STRING"), "claimed again");
}

TEST(XclipSelection, ModeTwoServesTheMotifClipboardAndOnlyTheStandardTargetsOfPrimary)
{
    ClipboardScene scene(2);
    ASSERT_TRUE(copy(CB_TEXT, nullptr, "both ways"));
    EXPECT_EQ(scene.owner("PRIMARY"), scene.shell());
    EXPECT_EQ(paste(CB_TEXT), "both ways");
    EXPECT_EQ(scene.run("xclip -o -selection clipboard -t STRING"), "both ways");
    EXPECT_EQ(scene.run("xclip -o -selection primary -t STRING"), std::nullopt);
}

TEST(XclipSelection, AnEmptyClipboardHasTextOnlyWhenTextIsNotLookedFor)
{
    ClipboardScene scene(0);
    EXPECT_FALSE(zebk_cb_has_format(CB_TEXT, nullptr));
    EXPECT_EQ(paste(CB_TEXT), std::nullopt);
    zebk_vobj_set_attr(nullptr, ATTR_CB_CHECK_TEXT, 0);
    EXPECT_TRUE(zebk_cb_has_format(CB_TEXT, nullptr));
}

}  // namespace
