// The resource data read from the raw blocks of a real UID file, with the titles, definitions,
// menus, fonts and strings that the toolkit makes of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "tests/support/errors.h"
#include "tests/xm/resource/motif_display.h"
#include "xm/app/attributes.h"
#include "xm/app/startup.h"
#include "zeb/attr.h"
#include "zeb/font.h"
#include "zeb/furl.h"
#include "zeb/memory.h"
#include "zeb/res.h"
#include "zeb/str.h"

namespace {

using zeb::test::ErrorCapture;
using zeb::test::MotifDisplay;
using zeb::test::open_primary;
using zeb::test::uid_path;

// A real UID file is read through the resource calls, and the results are checked as an
// application would receive them. The fixture opens the file and names it in an attribute; tests
// that need definitions, menus or titles then put their reads between zebv_res_open and
// zebv_res_close, while plain strings are read without that step. Definitions, menus, fonts and
// data blocks are released by the test once checked. An ErrorCapture around reads that should
// succeed shows that they report nothing.
constexpr MSG_ID kNotFound = 0x01530003;

class UidResourceData : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open_primary("first"));
        // The attribute receives the address of the text as a long, so the string is a fixture
        // member that lasts as long as the test.
        zebk_vobj_set_attr(nullptr, ATTR_UID_FILENAME, reinterpret_cast<long>(primary_.c_str()));
    }

    // Declared before the path and built before SetUp runs, so the display exists when the file is
    // opened.
    MotifDisplay motif_;
    const std::string primary_ = uid_path("first");
};

TEST_F(UidResourceData, OpeningReplacesTheTitlesThatTheAttributesName)
{
    zeb::zebxi_init_sys_attr_table();
    // Known titles are set first, so that closing can be seen to put them back.
    _GS.base_name = "base";
    _GS.task_title = "task";
    zebk_vobj_set_attr(nullptr, ATTR_TITLE_STRING_ID, 40);
    zebk_vobj_set_attr(nullptr, ATTR_TEXT2_STRING_ID, 41);
    ASSERT_TRUE(zebv_res_open(""));
    EXPECT_EQ(zebv_res_get_num(), 6);
    EXPECT_STREQ(_GS.base_name, "Application from resources");
    EXPECT_STREQ(_GS.task_title, "Task window from resources");
    zebv_res_close();
    EXPECT_STREQ(_GS.base_name, "base");
    EXPECT_STREQ(_GS.task_title, "task");
    EXPECT_EQ(zebv_res_get_fp(), nullptr);

    // A longer title is cut, and terminated.
    zebk_vobj_set_attr(nullptr, ATTR_TITLE_STRING_ID, 42);
    ASSERT_TRUE(zebv_res_open(""));
    // 512 characters are kept, with the terminator after them.
    EXPECT_EQ(std::strlen(_GS.base_name), 512u);
    EXPECT_EQ(std::string(_GS.base_name, 12), "012345678901");
    zebv_res_close();

    ErrorCapture errors;
    // Title 42 can still be found and only string 99 is missing. The open fails as a whole: one
    // error, base_name still "base", and no file left open.
    zebk_vobj_set_attr(nullptr, ATTR_TEXT2_STRING_ID, 99);
    EXPECT_FALSE(zebv_res_open(""));
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kNotFound});
    EXPECT_STREQ(_GS.base_name, "base");
    EXPECT_EQ(zebv_res_get_fp(), nullptr);
    // Both ids go back to 0, so that a later zebv_res_open does not look for string 99 again.
    zebk_vobj_set_attr(nullptr, ATTR_TITLE_STRING_ID, 0);
    zebk_vobj_set_attr(nullptr, ATTR_TEXT2_STRING_ID, 0);
}

TEST_F(UidResourceData, DefinitionsFontsAndUserData)
{
    ASSERT_TRUE(zebv_res_open(""));
    ErrorCapture errors;
    win_def* window = zebv_res_get_win_def(100);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window[0].type, 1);
    EXPECT_STREQ(window[0].title, "Main");
    EXPECT_EQ(window[0].rect.right, 310);
    EXPECT_EQ(window[0].u.win.menubar_id, 200);
    EXPECT_EQ(window[0].u.win.flags, 0x800);
    EXPECT_EQ(window[1].type, 23);
    EXPECT_EQ(window[1].u.tx.id, 5);
    // In a window definition the font field holds a real FONT, which the font calls accept.
    FONT font = window[1].u.tx.font;
    ASSERT_TRUE(zebv_font_is_valid(font));
    EXPECT_STREQ(zebv_font_get_family(font), "helvetica");
    EXPECT_EQ(zebv_font_get_size(font), 12);
    EXPECT_EQ(zebv_font_get_style(font), 0x1);
    // An entry of type 0 ends the array.
    EXPECT_EQ(window[2].type, 0);
    zebv_res_free_win_def(window);

    win_def* dialog = zebv_res_get_dlg_def(300);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog[0].type, 10);
    EXPECT_EQ(dialog[0].u.dlg.flags, 0x2);
    // In this dialog the same field holds the number 600 in place of a font object, so it is
    // compared as an integer and must not be passed to the font calls.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(dialog[1].u.tx.font), 600u);
    EXPECT_EQ(dialog[1].u.tx.limit, 100);
    zebv_res_free_win_def(dialog);

    FONT fixed = zebv_res_get_font(601);
    EXPECT_STREQ(zebv_font_get_native_desc(fixed, FALSE), "-misc-fixed-*");
    zebv_font_destroy(fixed);
    FONT* map = zebv_res_get_font_map_array();
    ASSERT_NE(map, nullptr);
    EXPECT_STREQ(zebv_font_get_family(map[0]), "fixed");
    EXPECT_EQ(map[1], nullptr);
    // The array ends with a null entry; the font in it and the array itself are released
    // separately.
    zebv_font_destroy(map[0]);
    zebv_mem_free(map);

    char* data = zebv_res_get_win_data(100, 0, 1);
    EXPECT_STREQ(data, "main data");
    zebv_mem_free(data);
    // 103 is the tag of an item within menu 200, and 1 the tag of the data attached to it.
    data = zebv_res_get_menu_data(200, 103, 1);
    EXPECT_STREQ(data, "find help");
    zebv_mem_free(data);
    EXPECT_TRUE(errors.seen().empty());
    zebv_res_close();
}

TEST_F(UidResourceData, MenusTakeTheirAcceleratorsFromTheTable)
{
    ASSERT_TRUE(zebv_res_open(""));
    MENU_ITEM* menu = zebv_res_get_menu(200);
    ASSERT_NE(menu, nullptr);
    EXPECT_STREQ(menu[0].text, "File");
    EXPECT_EQ(menu[0].accel_text, nullptr);
    const MENU_ITEM* items = menu[0].submenu;
    ASSERT_NE(items, nullptr);
    struct Case {
        const char* text;
        const char* accel_text;
        const char* translation;
    };
    // The shown text and the translation differ: Delete becomes Motif's virtual key osfDelete, and
    // "/" has to be spelled as the keysym name slash.
    const Case cases[] = {
        {"Save", "Ctrl+S", "Ctrl <Key>S"},
        {"Delete", "Del", "<Key>osfDelete"},
        {"Find", "Ctrl+/", "Ctrl <Key>slash"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(items[i].text, cases[i].text);
        EXPECT_STREQ(items[i].accel_text, cases[i].accel_text);
        EXPECT_STREQ(items[i].key_translation, cases[i].translation);
    }
    // A tag of 0 ends the submenu after its three items.
    EXPECT_EQ(items[3].tag, 0);
    zebv_res_free_menu_tree(menu);
    zebv_res_close();
}

TEST_F(UidResourceData, StringsReplaceBuiltInTextsQuietly)
{
    char buffer[32];
    ASSERT_NE(zebv_res_get_str(11, buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "eleven");

    ErrorCapture errors;
    EXPECT_STREQ(zebv_str_getstr(10, buffer, sizeof buffer, "built in"), "ten");
    // String 2 falls back to the built-in text, and the capture shows that this is not reported as
    // an error.
    EXPECT_STREQ(zebv_str_getstr(2, buffer, sizeof buffer, "built in"), "built in");
    // A size of 4 leaves room for three characters and the terminator, so the text is cut to
    // "twe".
    EXPECT_STREQ(zebv_str_getstr(12, buffer, 4, "built in"), "twe");
    EXPECT_TRUE(errors.seen().empty());
}

}  // namespace
