// Decoding windows, dialogs, menus, accelerators, fonts, images, texts and user data.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/core/resource/resource_data.h"
#include "tests/support/errors.h"
#include "zeb/furl.h"
#include "zeb/memory.h"
#include "zeb/res.h"

namespace {

using zeb::test::BlockServer;
using zeb::test::Bytes;
using zeb::test::Entry;
using zeb::test::ErrorCapture;
using zeb::test::Item;
using zeb::test::ResourceFile;

constexpr MSG_ID kNotFound = 0x01530003;

// Takes ownership of the text and frees it after copying, so a pointer can be passed once only.
// Null becomes "(null)", because a std::string cannot be built from a null pointer and the cases
// need something to compare.
std::string text_of(char* text)
{
    std::string copy = text != nullptr ? text : "(null)";
    zebv_mem_free(text);
    return copy;
}

// A document window with a push button, a text edit, an icon and a radio button.
std::vector<Entry> window_entries()
{
    // The window's own entry keeps id 0, which is how the user data lookup addresses the window
    // instead of a control.
    Entry window{};
    window.kind = 0;
    window.x = 10;
    window.y = 20;
    window.width = 300;
    window.height = 200;
    window.extra_id = 200;
    window.flags = 0x400 | 0x2000 | 0x1;
    window.units = 1;
    window.title = "Main";
    window.data = {{1, "window one"}, {2, "window two"}};

    Entry button{};
    button.kind = 6;
    button.id = 101;
    button.x = -5;
    button.y = 7;
    button.width = 40;
    button.height = 20;
    button.flags = 0x2 | 0x8000 | 0x4000;  // 0x4000 has no control flag
    button.title = "OK";
    button.data = {{7, "button"}};

    Entry edit{};
    edit.kind = 14;
    edit.id = 102;
    edit.width = 100;
    edit.height = 50;
    edit.font_id = 300;
    // Of these four bits, only 0x1 and 0x8000 are expected in the decoded attributes.
    edit.attributes = 0x1 | 0x20 | 0x40 | 0x8000;
    edit.margin = 4;
    edit.limit = 1000;
    edit.units = 7;  // no such units: pixels
    edit.data = {{9, "edit"}};

    Entry icon{};
    icon.kind = 15;
    icon.id = 103;
    icon.extra_id = 77;
    icon.flags = 0x1000;

    // Placed after the text edit on purpose: an edit is written with 8 extra bytes at its end, and
    // a reader that does not step over them would misread this entry.
    Entry radio{};
    radio.kind = 7;
    radio.id = 104;
    radio.title = "Pick";
    radio.data = {{3, "after the edit"}};
    return {window, button, edit, icon, radio};
}

std::vector<Entry> dialog_entries()
{
    Entry dialog{};
    dialog.kind = 4;
    dialog.flags = 0x1;
    dialog.title = "Ask";
    // The dialog and its text control both use tag 5, so a lookup that ignored the control id
    // would return the wrong string.
    dialog.data = {{5, "dialog five"}};
    Entry edit{};
    edit.kind = 14;
    edit.id = 3;
    edit.font_id = 301;
    Entry text{};
    text.kind = 12;
    text.id = 4;
    text.data = {{5, "text five"}};
    return {dialog, edit, text};
}

std::vector<Item> menu_items()
{
    Item open{1, 'O', 0x0, "Open", {{1, "open data"}}, {}};
    Item save{2, 'S', 0x1, "Save", {}, {}};
    // 0x10 marks an item with a submenu and has no flag of its own in the decoded menu; 0x4 and
    // 0x2 become checked and checkable. Items 32 and 321 take the nesting to three levels.
    Item recent{3,
                'R',
                0x14 | 0x2,
                "Recent",
                {},
                {Item{31, 0, 0x2, "One", {}, {}},
                 Item{32, 0, 0x10, "More", {}, {Item{321, 0, 0x8, "", {{4, "deep"}}, {}}}}}};
    // Its data lies behind the whole of the nested menus, so finding it requires walking over
    // every level of them.
    Item quit{4, 'Q', 0x8, "", {{2, "quit data"}}, {}};
    return {open, save, recent, quit};
}

// One file with a resource of each type. Raw 8 has a zero byte inside it to show that its length
// does not come from a terminator, and images 400 and 401 are the embedded and the external form.
ResourceFile sample()
{
    ResourceFile file;
    file.add(zeb::test::kWindow, 100, zeb::test::entries(window_entries()))
        .add(zeb::test::kDialog, 50, zeb::test::entries(dialog_entries()))
        .add(zeb::test::kMenu, 200, zeb::test::menu(menu_items()))
        .add(zeb::test::kAccels, 9001,
             zeb::test::accels({{1, 'O', 0x1}, {2, 'S', 0x1 | 0x2 | 0x4}, {3, 27, 0x8}}))
        .add(zeb::test::kString, 7, "seven")
        .add(zeb::test::kRaw, 8, std::string("ra\0w", 4))
        .add(zeb::test::kFont, 300, zeb::test::font(14, 0x1 | 0x4, "helvetica", ""))
        .add(zeb::test::kFont, 301, zeb::test::font(10, 0x2, "courier", "-*-courier-*"))
        .add(zeb::test::kImage, 400,
             zeb::test::image(0, "", {{6, "image six"}}, Bytes{'B', 'M', 1, 2, 3}))
        .add(zeb::test::kImage, 401, zeb::test::image(1, "/tmp/picture.bmp", {}, {}));
    return file;
}

// The server is a member, so it exists before SetUp opens the data and outlives the furl_end in
// TearDown. With blocks of 37 bytes, the larger resources have to be joined from several blocks.
class Decoding : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(furl_begin("")); }
    void TearDown() override { furl_end(); }

    BlockServer server{sample().bytes(), 37};
};

TEST_F(Decoding, WindowEntriesTakeTheToolkitsTypesAndFlags)
{
    win_def* defs = furl_get_window(100);
    ASSERT_NE(defs, nullptr);
    const win_def& window = defs[0];
    EXPECT_EQ(window.type, 1);
    EXPECT_EQ(window.rect.left, 10);
    EXPECT_EQ(window.rect.top, 20);
    // The file stores a width and a height, the decoded rectangle the far edges: 10 + 300 = 310
    // and 20 + 200 = 220.
    EXPECT_EQ(window.rect.right, 310);
    EXPECT_EQ(window.rect.bottom, 220);
    EXPECT_EQ(window.units, 1);
    EXPECT_STREQ(window.title, "Main");
    EXPECT_EQ(window.u.win.menubar_id, 200);
    EXPECT_EQ(window.u.win.flags, 0x800 | 0x8000 | 0x1);
    // Only the menu bar's id is carried over; decoding a window does not load menu 200, although
    // the file has it.
    EXPECT_EQ(window.u.win.menu, nullptr);
    EXPECT_EQ(window.colors, nullptr);

    const win_def& button = defs[1];
    EXPECT_EQ(button.type, 12);
    EXPECT_EQ(button.u.ctl.id, 101);
    EXPECT_EQ(button.u.ctl.flags, 0x4 | 0x10000);
    EXPECT_EQ(button.rect.left, -5);
    // -5 + 40 = 35. The stored 16 bits must be read as signed; read as unsigned, -5 would be
    // 65531.
    EXPECT_EQ(button.rect.right, 35);

    const win_def& edit = defs[2];
    EXPECT_EQ(edit.type, 23);
    // 0x8001 does not fit in a positive short, so the expected value is cast as well and both
    // sides compare as -32767.
    EXPECT_EQ(edit.u.tx.attributes, static_cast<short>(0x1 | 0x8000));
    // The pointer field carries the font's id as a plain number, so it must not be dereferenced.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(edit.u.tx.font), 300u);
    EXPECT_EQ(edit.u.tx.margin, 4);
    EXPECT_EQ(edit.u.tx.limit, 1000);
    EXPECT_EQ(edit.u.tx.id, 102);
    EXPECT_EQ(edit.units, 0);
    EXPECT_STREQ(edit.title, "");

    EXPECT_EQ(defs[3].type, 24);
    EXPECT_EQ(defs[3].u.ctl.icon_id, 77);
    EXPECT_EQ(defs[3].u.ctl.flags, 0x80);
    EXPECT_EQ(defs[4].type, 13);
    EXPECT_STREQ(defs[4].title, "Pick");
    // No count is returned. Five entries are followed by one of type 0, and that is where a caller
    // has to stop.
    EXPECT_EQ(defs[5].type, 0);
    // The references taken above point into this array and are dead from here on; defs is then
    // reused for the dialog.
    zebv_res_free_win_def(defs);

    defs = furl_get_dialog(50);
    ASSERT_NE(defs, nullptr);
    EXPECT_EQ(defs[0].type, 10);
    EXPECT_EQ(defs[0].u.dlg.flags, 0x2);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(defs[1].u.tx.font), 301u);
    EXPECT_EQ(defs[2].type, 18);
    EXPECT_EQ(defs[3].type, 0);
    zebv_res_free_win_def(defs);
}

TEST_F(Decoding, MenusNestAndTurnTheDisabledBitAround)
{
    MENU_ITEM* menu = furl_get_menu(200);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu[0].tag, 1);
    EXPECT_STREQ(menu[0].text, "Open");
    EXPECT_EQ(menu[0].mnemonic, 'O');
    // The file marks disabled items with 0x1 while the toolkit marks enabled ones, so stored flags
    // of 0 become enabled and a stored 0x1 becomes 0.
    EXPECT_EQ(menu[0].flags, MENU_ITEM_ENABLED);
    EXPECT_EQ(menu[1].flags, 0);
    EXPECT_EQ(menu[2].flags, MENU_ITEM_ENABLED | MENU_ITEM_CHECKED | MENU_ITEM_CHECKABLE);
    ASSERT_NE(menu[2].submenu, nullptr);
    EXPECT_EQ(menu[2].submenu[0].tag, 31);
    EXPECT_EQ(menu[2].submenu[0].flags, MENU_ITEM_ENABLED | MENU_ITEM_CHECKABLE);
    ASSERT_NE(menu[2].submenu[1].submenu, nullptr);
    EXPECT_EQ(menu[2].submenu[1].submenu[0].tag, 321);
    EXPECT_EQ(menu[2].submenu[1].submenu[0].flags, MENU_ITEM_ENABLED | MENU_ITEM_SEPARATOR);
    // Every level ends in its own item with tag 0: here after one item, below after two, and after
    // four at the top.
    EXPECT_EQ(menu[2].submenu[1].submenu[1].tag, 0);
    EXPECT_EQ(menu[2].submenu[2].tag, 0);
    EXPECT_EQ(menu[3].flags, MENU_ITEM_ENABLED | MENU_ITEM_SEPARATOR);
    EXPECT_EQ(menu[3].submenu, nullptr);
    EXPECT_EQ(menu[4].tag, 0);
    EXPECT_EQ(menu[0].accel_text, nullptr);
    zebv_res_free_menu_tree(menu);

    ACCEL_ENTRY* accels = furl_get_accels(9001);
    ASSERT_NE(accels, nullptr);
    EXPECT_EQ(accels[0].modifiers, ACCEL_CTRL);
    EXPECT_EQ(accels[1].modifiers, ACCEL_CTRL | ACCEL_SHIFT | ACCEL_ALT);
    EXPECT_EQ(accels[2].key, 27);
    // The stored 0x8 has no matching modifier and is dropped.
    EXPECT_EQ(accels[2].modifiers, 0);
    EXPECT_EQ(accels[3].tag, 0);
    EXPECT_EQ(accels[3].key, 0);
    zebv_mem_free(accels);
}

TEST_F(Decoding, FontsImagesAndTexts)
{
    FURL_FONT_DEF* font = furl_get_font_def(301);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->size, 10);
    EXPECT_EQ(font->style, 0x2);
    EXPECT_STREQ(font->family, "courier");
    EXPECT_STREQ(font->native, "-*-courier-*");
    furl_free_font_def(font);

    FURL_IMAGE_DEF* image = furl_get_image_def(401);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->flags, FURL_IMAGE_EXTERNAL);
    EXPECT_STREQ(image->filename, "/tmp/picture.bmp");
    furl_free_image_def(image);

    // The size call also leaves the read position at the first pixel byte, so furl_read_bytes must
    // follow it directly, with no other lookup between.
    ASSERT_EQ(furl_get_image_size(400), 5);
    unsigned char pixels[5];
    EXPECT_EQ(furl_read_bytes(5, pixels), 5);
    EXPECT_EQ(pixels[0], 'B');
    EXPECT_EQ(pixels[4], 3);
    // An external image has no pixels, which gives 0; an image that does not exist gives -1.
    EXPECT_EQ(furl_get_image_size(401), 0);

    EXPECT_EQ(text_of(furl_get_string(7)), "seven");
    char* raw = furl_get_raw(8);
    ASSERT_NE(raw, nullptr);
    // Four stored bytes come back with a zero added behind them, hence five compared. The length
    // is given explicitly because the text has a zero inside.
    EXPECT_EQ(std::string(raw, 5), std::string("ra\0w\0", 5));
    zebv_mem_free(raw);
}

TEST_F(Decoding, UserDataOfEntriesItemsAndImages)
{
    struct Case {
        char* found;
        const char* expected;
    };
    // The lookups run while this array is built, and each text found belongs to the case until
    // text_of frees it. The absent ones differ: tag 4 is missing from an entry that exists, 999 is
    // no entry, and 55 is no window.
    const Case cases[] = {
        {furl_get_window_userdata(100, 0, 2), "window two"},
        {furl_get_window_userdata(100, 101, 7), "button"},
        {furl_get_window_userdata(100, 102, 9), "edit"},
        {furl_get_window_userdata(100, 104, 3), "after the edit"},  // past the text edit's tail
        {furl_get_window_userdata(100, 104, 4), "(null)"},
        {furl_get_window_userdata(100, 999, 3), "(null)"},
        {furl_get_dialog_userdata(50, 0, 5), "dialog five"},
        {furl_get_dialog_userdata(50, 4, 5), "text five"},
        {furl_get_menu_userdata(200, 1, 1), "open data"},
        {furl_get_menu_userdata(200, 321, 4), "deep"},
        {furl_get_menu_userdata(200, 4, 2), "quit data"},  // after the submenus
        {furl_get_menu_userdata(200, 2, 1), "(null)"},
        {furl_get_image_userdata(400, 6), "image six"},
        {furl_get_image_userdata(401, 6), "(null)"},
        {furl_get_window_userdata(55, 0, 1), "(null)"},
    };
    // EXPECT rather than ASSERT, so that a mismatch does not end the loop before the remaining
    // texts are freed.
    for (const Case& c : cases)
        EXPECT_EQ(text_of(c.found), c.expected) << c.expected;
}

TEST_F(Decoding, OnlyMissingStringsWindowsAndDialogsAreReported)
{
    ErrorCapture errors;
    EXPECT_EQ(furl_get_string(1), nullptr);
    EXPECT_EQ(furl_get_window(1), nullptr);
    EXPECT_EQ(furl_get_dialog(1), nullptr);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kNotFound, kNotFound, kNotFound}));
    // Emptied so that the final check covers the calls below alone.
    errors.clear();

    EXPECT_EQ(furl_get_raw(1), nullptr);
    EXPECT_EQ(furl_get_menu(1), nullptr);
    EXPECT_EQ(furl_get_accels(1), nullptr);
    EXPECT_EQ(furl_get_font_def(1), nullptr);
    EXPECT_EQ(furl_get_image_def(1), nullptr);
    EXPECT_EQ(furl_get_image_size(1), -1);
    EXPECT_EQ(furl_get_menu_userdata(1, 1, 1), nullptr);
    EXPECT_TRUE(errors.seen().empty());
}

TEST(FlagConversion, RowsAddTheirBitsAndInvertedRowsTheirAbsence)
{
    constexpr FURL_CVT rows[] = {
        {0x1, 0x40, FALSE}, {0x2, 0x8000, FALSE}, {0x4, 0x1, TRUE}, {0, 0, FALSE}};
    // With no bit set, just the inverted row for 0x4 applies and adds 0x1. For 0x7 the first two
    // rows give 0x40 + 0x8000 and the inverted one adds nothing. 0xFFF8 leaves 0x4 clear, and its
    // other bits have no row.
    EXPECT_EQ(furl_flag_convert(0x0, rows), 0x1);
    EXPECT_EQ(furl_flag_convert(0x7, rows), 0x8040);
    EXPECT_EQ(furl_flag_convert(0xFFF8, rows), 0x1);
    EXPECT_EQ(furl_flag_convert(0x7, nullptr), 0);

    constexpr FURL_CVT_LONG long_rows[] = {
        {0x80000000UL, 0x1, FALSE}, {0x1, 0x100000, FALSE}, {0, 0, FALSE}};
    // The top bit becomes 0x1 and the lowest 0x100000, which shows that both directions work
    // beyond 16 bits.
    EXPECT_EQ(furl_flag_convert_long(0x80000001UL, long_rows), 0x100001UL);
}

}  // namespace
