// Start-up without a display: the configuration copy, the fallback resources, the NumLock
// modifier, the icon and cursor table and the checks before the display is opened.
#include "xm/app/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/errors.h"
#include "xm/app/icon_table.h"

namespace {

struct LocaleCase {
    const char* lc_all;
    const char* lc_ctype;
    const char* lang;
    bool japanese;
};

// The first variable that is set, in the order LC_ALL, LC_CTYPE, LANG, decides alone, and its
// value must begin with "ja": C in LC_ALL beats ja_JP in LANG, and "j" is too short.
constexpr LocaleCase kLocaleCases[] = {
    {nullptr, nullptr, nullptr, false},  {nullptr, nullptr, "ja_JP", true},
    {nullptr, nullptr, "ja", true},      {"C", nullptr, "ja_JP", false},
    {nullptr, "ja_JP.eucJP", "C", true}, {"", nullptr, "ja_JP", false},
    {nullptr, nullptr, "j", false},      {"ja_JP.UTF-8", "C", "C", true},
};

// The environment stays changed from one case to the next, so each variable has to be either
// replaced or removed.
void set_or_unset(const char* name, const char* value)
{
    if (value != nullptr)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

TEST(Startup, FallbackResourcesFollowTheFirstLocaleVariableThatIsSet)
{
    for (const LocaleCase& c : kLocaleCases) {
        set_or_unset("LC_ALL", c.lc_all);
        set_or_unset("LC_CTYPE", c.lc_ctype);
        set_or_unset("LANG", c.lang);
        const char* const* resources = zeb::fallback_resources();
        ASSERT_NE(resources, nullptr);
        EXPECT_STREQ(resources[0], "*multiClickTime: 500");
        const std::string font_list = resources[1];
        EXPECT_EQ(font_list.rfind("*fontList: fixed", 0), 0U);
        // c.lang may be null here; googletest prints that as (null).
        EXPECT_EQ(font_list == "*fontList: fixed", !c.japanese) << c.lang;
        // The list ends with a null pointer, which is how Xt finds the end of the fallback
        // resources.
        EXPECT_EQ(resources[2], nullptr);
    }
}

TEST(Startup, JapaneseFontListIsOneEntryOfThreeFonts)
{
    setenv("LANG", "ja_JP", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_CTYPE");
    const std::string blanks(17, ' ');
    // The semicolons join the names into one font set and the closing colon ends it, as Motif's
    // font list syntax has it; a comma would start another entry.
    EXPECT_EQ(std::string(zeb::fallback_resources()[1]),
              "*fontList: fixed;" + blanks +
                  "-sun-gothic-medium-r-normal--16-140-75-75-c-70-jisx0201.1976-0;" + blanks +
                  "-sun-gothic-medium-r-normal--16-140-75-75-c-140-jisx0208.1983-0;" + blanks +
                  "-*-gothic-medium-r-normal--*-140-*-*-*-*-*-*:");
}

long no_handler(WINDOW, EVENT*)
{
    return 0;
}

TEST(Startup, CopyOfTheConfigurationTakesTheProgramNameForAMissingBaseName)
{
    struct NameCase {
        const char* argv0;
        const char* base_name;
    };
    const std::string long_name(300, 'n');
    const NameCase cases[] = {
        {"/usr/bin/app", "app"},      {"app", "app"}, {"./dir/", ""}, {nullptr, ""},
        {long_name.c_str(), nullptr},
    };
    int data = 0;
    for (const NameCase& c : cases) {
        const APP_CONFIG config{3, 0, "App", nullptr, "Tasks"};
        const zeb::AppConfigCopy copy = zeb::copy_configuration(config, c.argv0, &data, no_handler);
        // The name is what follows the last slash, so "./dir/" leaves nothing. A null base_name in
        // the case marks the long program name, of which 255 of the 300 characters are kept.
        const std::string expected =
            c.base_name != nullptr ? c.base_name : long_name.substr(0, 255);
        EXPECT_EQ(copy.base_name, expected);
        EXPECT_EQ(copy.menubar_id, 3);
        // The configuration has 0 here, which selects the default id; 9001 below is taken as
        // given.
        EXPECT_EQ(copy.about_id, 9050);
        EXPECT_STREQ(copy.app_name, "App");
        EXPECT_STREQ(copy.task_title, "Tasks");
        EXPECT_EQ(copy.app_data, &data);
        EXPECT_EQ(copy.task_handler, &no_handler);
    }
    const APP_CONFIG named{0, 9001, "App", "Named", nullptr};
    const zeb::AppConfigCopy copy = zeb::copy_configuration(named, "/bin/x", nullptr, nullptr);
    EXPECT_EQ(copy.base_name, named.base_name);
    EXPECT_EQ(copy.about_id, 9001);
}

// A modifier map of 8 modifiers with 2 key codes each; key code 77 is NumLock.
constexpr unsigned char kNumLock = 77;

// 0xFF7F is the keysym of NumLock; every other key code answers as the letter a, so only the slot
// set by the test can match.
unsigned long keysym_of(_XDisplay*, unsigned char keycode)
{
    return keycode == kNumLock ? 0xFF7F : 0x61;
}

// A slot is the modifier's index times 2 plus the place of the key code. With -1 NumLock is
// nowhere in the map, and the previous mask comes back.
long mask_with_numlock_at(int slot, long previous = 0)
{
    unsigned char map[16] = {50, 62, 66, 0, 37, 105, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (slot >= 0)
        map[slot] = kNumLock;
    return zeb::numlock_mask(nullptr, map, 2, keysym_of, previous);
}

// The mask is 1 shifted by the modifier's index: slot 9 gives 9 / 2 = 4 and 1 << 4 = 16. Slot 3
// gives index 1, which is Lock.
TEST(Startup, NumLockMaskIsTheBitOfTheModifierThatHoldsIt)
{
    EXPECT_EQ(mask_with_numlock_at(6), 8);     // Mod1
    EXPECT_EQ(mask_with_numlock_at(8), 16);    // Mod2
    EXPECT_EQ(mask_with_numlock_at(9), 16);    // Mod2, second key code
    EXPECT_EQ(mask_with_numlock_at(15), 128);  // Mod5
    EXPECT_EQ(mask_with_numlock_at(-1), 0);
    EXPECT_EQ(mask_with_numlock_at(-1, 32), 32);
    // Shift, Lock and Control are not searched.
    EXPECT_EQ(mask_with_numlock_at(3, 64), 64);
}

unsigned char icon_bits[] = {0xFF, 0x00};

TEST(Startup, IconTableAnswersExactNamesAndIdsUntilItsEnd)
{
    // Before a table has been set, a lookup answers null.
    EXPECT_EQ(zeb::zebxi_xres_load("ICON", 1), nullptr);
    XRES_ICON icon{};
    zeb_xres_build_icon(&icon, 2, 8, icon_bits);
    XRES_CURSOR cursor{};
    zeb_xres_build_cursor(&cursor, 16, 16, 7, 14, icon_bits);
    // Name and id must both match, but the kind of object behind them is not checked: CURSOR 1011
    // answers an icon.
    XRES_ENTRY table[] = {{"ICON", 1, &icon},
                          {"CURSOR", 11, &cursor},
                          {"CURSOR", 1011, &icon},
                          {"", 2, &icon},
                          {"ICON", 2, &cursor}};
    zeb::zebxi_xres_init(table);
    EXPECT_EQ(zeb::zebxi_xres_load("ICON", 1), &icon);
    EXPECT_EQ(zeb::zebxi_xres_load("CURSOR", 11), &cursor);
    EXPECT_EQ(zeb::zebxi_xres_load("CURSOR", 1011), &icon);
    EXPECT_EQ(zeb::zebxi_xres_load("icon", 1), nullptr);
    EXPECT_EQ(zeb::zebxi_xres_load("CURSOR", 1), nullptr);
    EXPECT_EQ(zeb::zebxi_xres_load("ICON", 2), nullptr);  // after the end
    EXPECT_EQ(zeb::zebxi_xres_load(nullptr, 1), nullptr);
    EXPECT_EQ(icon.height, 2);
    EXPECT_EQ(icon.width, 8);
    EXPECT_EQ(cursor.hot_x, 7);
    EXPECT_EQ(cursor.hot_y, 14);

    XRES_ENTRY other[] = {{"ICON", 1, &cursor}, {nullptr, 0, nullptr}};
    zeb::zebxi_xres_init(other);
    EXPECT_EQ(zeb::zebxi_xres_load("ICON", 1), &icon);  // the first table stays
}

TEST(Startup, NoApplicationTableMeansNoIconsOrCursors)
{
    // Since the first table stays, this test needs a process in which no other table was set;
    // after the test above, ICON 1 would still be found.
    zeb::zebxi_xres_init(zeb_xres_create_table());
    EXPECT_EQ(zeb::zebxi_xres_load("ICON", 1), nullptr);
    EXPECT_EQ(zeb::zebxi_xres_load("CURSOR", 11), nullptr);
}

TEST(Startup, ApplicationWithoutANameIsRefusedAfterTheReleaseIsPrinted)
{
    char program[] = "/usr/bin/app";
    char option[] = "-zebrev";
    char* argv[] = {program, option, nullptr};
    for (const char* name : {static_cast<const char*>(nullptr), ""}) {
        const APP_CONFIG config{0, 0, name, nullptr, "Tasks"};
        zeb::test::ErrorCapture errors;
        testing::internal::CaptureStderr();
        zebk_app_create(2, argv, nullptr, no_handler, &config);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "ZEB/XM 5. 7.00\n");
        EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{0x00348532});
    }
    zeb::test::ErrorCapture errors;
    // A count of 1 hides the option that is still in argv. A null configuration gets the same
    // message as a missing name.
    zebk_app_create(1, argv, nullptr, no_handler, nullptr);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{0x00348532});
}

}  // namespace
