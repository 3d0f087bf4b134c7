// Definitions, menus with their accelerator texts, fonts and images as the toolkit hands them out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/resource/image_data.h"
#include "tests/core/resource/resource_data.h"
#include "tests/support/errors.h"
#include "zeb/font.h"
#include "zeb/furl.h"
#include "zeb/memory.h"
#include "zeb/res.h"

namespace {

using zeb::test::Accel;
using zeb::test::BlockServer;
using zeb::test::Bytes;
using zeb::test::Entry;
using zeb::test::ErrorCapture;
using zeb::test::Item;
using zeb::test::ResourceFile;

// Reported when a window definition is freed whose font field points at something that is not a
// font.
constexpr MSG_ID kInvalidFont = 0x01220003;

// Accelerators and what they show and translate to; NULL where the key has no name.
struct AccelCase {
    Accel accel;
    const char* text;
    const char* translation;
};

// The tags run from 1 without gaps, because the menu test finds an item at index tag - 1. Modifier
// bit 0x1 shows as Ctrl, 0x2 as Shift and 0x4 as Alt, which is translated to Meta. The order in
// the text is fixed as Ctrl, Alt, Shift, as entry 7 with all three bits shows. A key without a
// name loses its modifiers too: entry 4 has Ctrl set and still gets neither text.
const AccelCase kAccelCases[] = {
    {{1, 'S', 0x1 | 0x2}, "Ctrl+Shift+S", "Ctrl Shift <Key>S"},
    {{2, 331, 0}, "F1", "<Key>F1"},
    {{3, 329, 0x1}, "Ctrl+Cut", "Ctrl <Key>osfCut"},
    {{4, 5, 0x1}, nullptr, nullptr},
    {{5, 127, 0}, "Del", "<Key>osfDelete"},
    {{6, '/', 0x1}, "Ctrl+/", "Ctrl <Key>slash"},
    {{7, 'q', 0x1 | 0x2 | 0x4}, "Ctrl+Alt+Shift+q", "Ctrl Meta Shift <Key>q"},
    {{8, '7', 0x4}, "Alt+7", "Meta <Key>7"},
    {{9, 346, 0}, "F16", "<Key>F16"},
    {{10, 327, 0x2}, "Shift+Keypad9", "Shift <Key>KP_9"},
    {{11, 13, 0}, "Return", "<Key>Return"},
    {{12, 0xE9, 0}, "\xE9", "<Key>eacute"},
    {{13, 0x85, 0}, nullptr, nullptr},
    {{14, 400, 0}, nullptr, nullptr},
};

// Builds the resource file that most cases read: seven resources, with the same font 300 used by a
// window and by a dialog so that their treatment can be compared.
ResourceFile sample()
{
    Entry window{};
    window.kind = 0;
    window.title = "Editor";
    Entry bold_edit{};
    bold_edit.kind = 14;
    bold_edit.font_id = 300;
    Entry plain_edit{};
    plain_edit.kind = 14;
    Entry lost_edit{};
    lost_edit.kind = 14;
    // No font with this id is in the file. The reader has to cope with the dangling reference.
    lost_edit.font_id = 999;
    Entry dialog{};
    dialog.kind = 5;
    Entry dialog_edit{};
    dialog_edit.kind = 14;
    dialog_edit.font_id = 300;

    std::vector<Item> inner;
    std::vector<zeb::test::Accel> accels;
    for (const AccelCase& c : kAccelCases) {
        // One submenu item for each accelerator, joined to it by the tag alone.
        inner.push_back(Item{c.accel.tag, 0, 0, "item", {}, {}});
        accels.push_back(c.accel);
    }
    accels.push_back({1, 'X', 0});  // only the first entry of a tag counts

    ResourceFile file;
    file.add(zeb::test::kWindow, 1, zeb::test::entries({window, bold_edit, plain_edit, lost_edit}))
        .add(zeb::test::kDialog, 2, zeb::test::entries({dialog, dialog_edit}))
        .add(zeb::test::kMenu, 3, zeb::test::menu({Item{100, 0, 0x10, "All", {}, inner}}))
        .add(zeb::test::kAccels, RES_ID_ACCELERATORS, zeb::test::accels(accels))
        .add(zeb::test::kFont, 300, zeb::test::font(14, 0x1 | 0x4 | 0x2000000, "helvetica", ""))
        .add(zeb::test::kFont, 301, zeb::test::font(9, 0, "fixed", "-misc-fixed-*"))
        .add(zeb::test::kImage, 400, zeb::test::image(0, "in.bmp", {}, Bytes{1, 2, 3, 4, 5}));
    return file;
}

class Access : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(furl_begin("")); }
    void TearDown() override { furl_end(); }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it is there
    // for the whole time between furl_begin and furl_end.
    BlockServer server{sample().bytes(), 37};
};

TEST_F(Access, WindowsResolveTheirTextEditFontsAndDialogsKeepTheIds)
{
    ErrorCapture errors;
    win_def* defs = zebv_res_get_win_def(1);
    ASSERT_NE(defs, nullptr);
    // The definitions keep the order of the entries in sample(): 1 is the bold edit, 2 the one
    // without a font and 3 the one with the unknown id.
    FONT bold = defs[1].u.tx.font;
    ASSERT_TRUE(zebv_font_is_valid(bold));
    EXPECT_STREQ(zebv_font_get_family(bold), "helvetica");
    EXPECT_EQ(zebv_font_get_size(bold), 14);
    // The font is stored with the style bits 0x1, 0x4 and 0x2000000; bit 0x4 does not appear in
    // the style that is handed out.
    EXPECT_EQ(zebv_font_get_style(bold), 0x1 | 0x2000000);
    EXPECT_EQ(zebv_font_get_native_desc(bold, FALSE), nullptr);
    EXPECT_EQ(defs[2].u.tx.font, nullptr);
    EXPECT_EQ(defs[3].u.tx.font, nullptr);
    zebv_res_free_win_def(defs);
    // The definition owns the fonts resolved for it, so freeing it destroys them. A caller must
    // not keep such a font any longer than the definition.
    EXPECT_FALSE(zebv_font_is_valid(bold));

    defs = zebv_res_get_dlg_def(2);
    ASSERT_NE(defs, nullptr);
    // In a dialog the font field holds the bare id 300 and no font, so it must not be used as a
    // handle. Freeing the dialog accepts the id without reporting an error.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(defs[1].u.tx.font), 300u);
    zebv_res_free_win_def(defs);
    // Also covers the unknown font id 999 above, which gave a null font silently.
    EXPECT_TRUE(errors.seen().empty());
}

TEST_F(Access, FreeingReportsFontsThatAreNotFonts)
{
    win_def* defs = zebv_res_get_win_def(1);
    ASSERT_NE(defs, nullptr);
    int not_a_font = 0;
    // Plants a pointer that is not a font. Freeing reports it once and goes on, and the call with
    // null below is accepted as well.
    defs[0].u.win.font = reinterpret_cast<FONT>(&not_a_font);
    ErrorCapture errors;
    zebv_res_free_win_def(defs);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kInvalidFont});
    zebv_res_free_win_def(nullptr);
}

TEST_F(Access, MenuItemsGetTheirAcceleratorTexts)
{
    MENU_ITEM* menu = zebv_res_get_menu(3);
    ASSERT_NE(menu, nullptr);
    // Tag 100 has no entry in the accelerator table, so the top item stays without a text.
    EXPECT_EQ(menu[0].accel_text, nullptr);
    const MENU_ITEM* items = menu[0].submenu;
    ASSERT_NE(items, nullptr);
    for (const AccelCase& c : kAccelCases) {
        const MENU_ITEM& item = items[c.accel.tag - 1];
        ASSERT_EQ(item.tag, c.accel.tag);
        if (c.text == nullptr) {
            EXPECT_EQ(item.accel_text, nullptr) << c.accel.key;
            EXPECT_EQ(item.key_translation, nullptr) << c.accel.key;
            continue;
        }
        ASSERT_NE(item.accel_text, nullptr) << c.accel.key;
        EXPECT_STREQ(item.accel_text, c.text);
        EXPECT_STREQ(item.key_translation, c.translation);
    }
    zebv_res_free_menu_tree(menu);

    // Returns the raw table, in which the first entry still has its modifiers as flags. The caller
    // frees it.
    ACCEL_ENTRY* accels = zebv_res_get_menu_accels(0);
    ASSERT_NE(accels, nullptr);
    EXPECT_EQ(accels[0].modifiers, ACCEL_CTRL | ACCEL_SHIFT);
    zebv_mem_free(accels);
}

TEST_F(Access, MenusWithoutAnAcceleratorTableHaveNoTexts)
{
    ResourceFile file;
    file.add(zeb::test::kMenu, 3, zeb::test::menu({Item{1, 0, 0, "Alone", {}, {}}}));
    // SetUp has already opened the sample file. It is closed first so that furl_begin can start
    // again on the file without accelerators.
    furl_end();
    BlockServer alone(file.bytes());
    ASSERT_TRUE(furl_begin(""));
    ErrorCapture errors;
    MENU_ITEM* menu = zebv_res_get_menu(3);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu[0].accel_text, nullptr);
    zebv_res_free_menu_tree(menu);
    // A missing table is an ordinary result: null comes back and nothing is reported.
    EXPECT_EQ(zebv_res_get_menu_accels(0), nullptr);
    EXPECT_TRUE(errors.seen().empty());
}

TEST_F(Access, TheFontMapHoldsTheFontsWithNativeDescriptors)
{
    // The array ends with a null entry and holds only font 301, the one with a native descriptor.
    // The caller owns both the fonts and the array, so the font is destroyed before the array is
    // freed.
    FONT* map = zebv_res_get_font_map_array();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map[0], nullptr);
    EXPECT_STREQ(zebv_font_get_native_desc(map[0], FALSE), "-misc-fixed-*");
    EXPECT_EQ(zebv_font_get_size(map[0]), 9);
    EXPECT_EQ(map[1], nullptr);
    zebv_font_destroy(map[0]);
    zebv_mem_free(map);
}

TEST_F(Access, ImageDefinitionsAndData)
{
    FURL_IMAGE_DEF* def = zebv_res_get_image_def(400);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->flags, 0);
    EXPECT_STREQ(def->filename, "in.bmp");
    zebv_mem_free(def);
    EXPECT_EQ(zebv_res_get_image_def(401), nullptr);
    EXPECT_EQ(zebv_res_get_image(401), nullptr);

    zeb::res::ImageData data{furl_get_image_size(400), 0};
    // remaining starts at the full size, as nothing of the image has been read yet.
    data.remaining = data.size;
    iostr* stream = zeb::res::image_data_stream(data);
    ASSERT_NE(stream, nullptr);
    unsigned char out[8] = {};
    EXPECT_EQ(stream->num_bytes(stream), 5);
    // The image has 5 bytes. The first read takes 3, the second asks for 8 and gets the last 2,
    // and only a read at the end returns -1. A short count is therefore not an error.
    EXPECT_EQ(stream->get_bytes(stream, 3, out), 3);
    EXPECT_EQ(stream->get_bytes(stream, 8, out + 3), 2);
    EXPECT_EQ(stream->get_bytes(stream, 8, out), -1);
    EXPECT_EQ(out[4], 5);
    zebv_iostr_destroy(stream);
}

TEST_F(Access, TheReadersIndexThroughTheResourceInterface)
{
    EXPECT_EQ(zebv_res_get_num(), 7);
    // Both interfaces use the same file pointer. That is why the seek through zebv_res_seek below
    // decides where furl_read_bytes starts.
    EXPECT_EQ(zebv_res_get_fp(), furl_get_fp());
    int type = -1;
    int id = 0;
    long size = 0;
    ASSERT_TRUE(zebv_res_get_info(0, &size, &type, &id));
    // The menu has index 0 although the window was added first, so an index does not follow the
    // order of adding.
    EXPECT_EQ(type, zeb::test::kMenu);
    EXPECT_TRUE(zebv_res_seek(zeb::test::kFont, 301));
    zebv_res_set_cache_size(0);
    std::uint16_t point_size = 0;
    // The read still starts at font 301 after the cache size was set to 0. The size 9 is stored as
    // the bytes 00 09, which a little-endian machine loads as 0x0900, or 9 << 8.
    ASSERT_EQ(furl_read_bytes(2, &point_size), 2);
    EXPECT_EQ(point_size, 9 << 8);  // big-endian in the data
}

}  // namespace
