// Many resources read back in small blocks, and cut or damaged data that must fail cleanly.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/core/resource/resource_data.h"
#include "tests/support/errors.h"
#include "zeb/font.h"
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

// The id both damage tests look for; the nesting test expects it once per refused read.
constexpr MSG_ID kCorrupted = 0x01570001;

std::string numbered(const char* what, int i)
{
    return what + std::to_string(i);
}

// Gives a window, an edit and a button whose fields all follow from i, so a reader can check them
// without a table. For i = 75 the kind is 4, width and edit limit are 75, the button id is 76 and
// its title has 25 letters.
std::vector<Entry> window_of(int i)
{
    Entry window{};
    window.kind = static_cast<std::uint16_t>(i % 2 == 0 ? 0 : 4);
    window.width = static_cast<std::int16_t>(i);
    window.title = numbered("window ", i);
    window.data = {{1, numbered("data ", i)}};
    Entry edit{};
    edit.kind = 14;
    edit.id = static_cast<std::uint16_t>(i);
    edit.limit = static_cast<std::uint16_t>(i);
    Entry button{};
    button.kind = 6;
    button.id = static_cast<std::uint16_t>(i + 1);
    button.title = std::string(static_cast<std::size_t>(i % 50), 'b');
    return {window, edit, button};
}

// The inner item has id 1 and its data carries tag 3, which is the pair the tests pass to
// furl_get_menu_userdata.
std::vector<Item> menu_of(int i)
{
    return {Item{static_cast<std::uint16_t>(i),
                 'a',
                 0x10,
                 numbered("menu ", i),
                 {{2, "m"}},
                 {Item{1, 0, 0, "inner", {{3, numbered("inner ", i)}}, {}}}},
            Item{2, 0, 0x8, "", {}, {}}};
}

// Eight resources of each id, one of every type, their contents told apart by the id.
ResourceFile many(int ids)
{
    ResourceFile file;
    for (int i = 1; i <= ids; ++i) {
        const auto id = static_cast<std::uint16_t>(i);
        file.add(zeb::test::kWindow, id, zeb::test::entries(window_of(i)))
            .add(zeb::test::kDialog, id, zeb::test::entries(window_of(i + 1)))
            .add(zeb::test::kMenu, id, zeb::test::menu(menu_of(i)))
            .add(zeb::test::kAccels, id, zeb::test::accels({{id, 'A', 1}, {2, 127, 0}}))
            .add(zeb::test::kString, id, std::string(static_cast<std::size_t>(i * 7 % 3000), 's'))
            .add(zeb::test::kRaw, id, numbered("raw ", i))
            .add(zeb::test::kFont, id,
                 zeb::test::font(id, 1, numbered("family", i),
                                 i % 3 == 0 ? numbered("native", i) : ""))
            .add(zeb::test::kImage, id,
                 zeb::test::image(0, numbered("file", i), {{4, numbered("image ", i)}},
                                  Bytes(static_cast<std::size_t>(i), 0x42)));
    }
    return file;
}

// Takes over the text and frees it. A null becomes "(null)", so a failed read shows up as a
// mismatch in the caller's check instead of a crash.
std::string taken(char* text)
{
    std::string copy = text != nullptr ? text : "(null)";
    zebv_mem_free(text);
    return copy;
}

// Asks for every resource the index names in every way there is, and lets go of it all.
void read_everything()
{
    // Nothing is asserted in here: the damage tests use it to drive the readers over bad data.
    // Results go straight to the release functions, so those must cope with whatever a failed read
    // returns.
    const int count = furl_get_nbr_res();
    for (int index = 0; index < count; ++index) {
        int type = 0;
        int id = 0;
        if (!furl_get_res_idx_info(index, nullptr, &type, &id))
            continue;
        // The type from the index does not choose the call. The id goes to all the readers,
        // whichever type a damaged index claims for it.
        zebv_res_free_win_def(zebv_res_get_win_def(id));
        zebv_res_free_win_def(zebv_res_get_dlg_def(id));
        zebv_res_free_menu_tree(zebv_res_get_menu(id));
        zebv_mem_free(furl_get_accels(id));
        zebv_mem_free(furl_get_string(id));
        zebv_mem_free(furl_get_raw(id));
        zebv_font_destroy(zebv_res_get_font(id));
        zebv_mem_free(zebv_res_get_image_def(id));
        zebv_mem_free(furl_get_window_userdata(id, 0, 1));
        // The button numbered id + 1 carries no data, and the dialog's controls start at id + 1,
        // so this call and the next search for something the intact file does not have.
        zebv_mem_free(furl_get_window_userdata(id, id + 1, 1));
        zebv_mem_free(furl_get_dialog_userdata(id, id, 1));
        zebv_mem_free(furl_get_menu_userdata(id, 1, 3));
        zebv_mem_free(furl_get_image_userdata(id, 4));
        const long size = furl_get_image_size(id);
        // The size comes from the file. Without this test a negative one would turn into a huge
        // size_t and a huge allocation.
        if (size > 0) {
            Bytes pixels(static_cast<std::size_t>(size));
            furl_read_bytes(size, pixels.data());
        }
    }
    // The array ends with a null entry and may itself be null. The fonts are destroyed one by one
    // before the array holding them is freed.
    FONT* map = zebv_res_get_font_map_array();
    for (FONT* f = map; f != nullptr && *f != nullptr; ++f)
        zebv_font_destroy(*f);
    zebv_mem_free(map);
}

// The parameter is the cache size, so the same reads run under different budgets.
class ManyResources : public ::testing::TestWithParam<long> {};

TEST_P(ManyResources, ReadBackInSmallBlocks)
{
    constexpr int kIds = 75;  // 600 resources
    // The server is set up before furl_begin and stays alive until after furl_end, as it supplies
    // the data in between.
    BlockServer server(many(kIds).bytes(), 37);
    ASSERT_TRUE(furl_begin(""));
    furl_set_cache_size(GetParam());
    EXPECT_EQ(furl_get_nbr_res(), 8 * kIds);

    ErrorCapture errors;
    // Walks 75, 68 and so on down to 5, against the order in which the resources were added, so
    // the reads can't follow one forward pass.
    for (int i = kIds; i >= 1; i -= 7) {
        win_def* window = furl_get_window(i);
        ASSERT_NE(window, nullptr) << i;
        EXPECT_STREQ(window[0].title, numbered("window ", i).c_str());
        EXPECT_EQ(window[0].rect.right, i);
        EXPECT_EQ(window[1].u.tx.limit, i);
        EXPECT_EQ(window[2].u.ctl.id, i + 1);
        // window_of gives three entries, so index 3 is the end mark with type 0.
        EXPECT_EQ(window[3].type, 0);
        zebv_res_free_win_def(window);

        MENU_ITEM* menu = furl_get_menu(i);
        ASSERT_NE(menu, nullptr);
        EXPECT_STREQ(menu[0].text, numbered("menu ", i).c_str());
        EXPECT_STREQ(menu[0].submenu[0].text, "inner");
        zebv_res_free_menu_tree(menu);

        EXPECT_EQ(taken(furl_get_string(i)).size(), static_cast<std::size_t>(i * 7 % 3000));
        EXPECT_EQ(taken(furl_get_raw(i)), numbered("raw ", i));
        EXPECT_EQ(taken(furl_get_dialog_userdata(i, 0, 1)), numbered("data ", i + 1));
        EXPECT_EQ(taken(furl_get_menu_userdata(i, 1, 3)), numbered("inner ", i));
        EXPECT_EQ(taken(furl_get_image_userdata(i, 4)), numbered("image ", i));
        EXPECT_EQ(furl_get_image_size(i), i);

        FURL_FONT_DEF* font = furl_get_font_def(i);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->size, i);
        EXPECT_STREQ(font->family, numbered("family", i).c_str());
        furl_free_font_def(font);
    }
    FONT* map = zebv_res_get_font_map_array();
    int fonts = 0;
    for (FONT* f = map; f != nullptr && *f != nullptr; ++f, ++fonts)
        zebv_font_destroy(*f);
    zebv_mem_free(map);
    // Counts the fonts given a native name: 75 / 3 = 25.
    EXPECT_EQ(fonts, kIds / 3);
    EXPECT_TRUE(errors.seen().empty());
    furl_end();
}

INSTANTIATE_TEST_SUITE_P(Budgets, ManyResources, ::testing::Values(0L, 10000L));

Bytes small_file()
{
    return many(2).bytes();
}

// Cuts the file at each possible length, from nothing up to and including the whole file, and
// reads whatever can still be opened. At least one cut has to report corruption.
TEST(DamagedResources, EveryPrefixFailsCleanly)
{
    const Bytes whole = small_file();
    ErrorCapture errors;
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        BlockServer server(Bytes(whole.begin(), whole.begin() + static_cast<long>(length)), 37);
        if (furl_begin("") != FALSE)
            read_everything();
        // Called even when furl_begin failed, so it must accept that state and leave things ready
        // for the next round.
        furl_end();
    }
    EXPECT_TRUE(errors.saw(kCorrupted));
}

TEST(DamagedResources, SingleByteMutationsFailCleanly)
{
    const Bytes whole = small_file();
    // The fixed seed gives the same 3000 mutations on each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    ErrorCapture errors;
    for (int round = 0; round < 3000; ++round) {
        Bytes data = whole;
        const std::size_t at = random() % data.size();
        // The mask lies between 1 and 255 and is never zero, so the chosen byte really changes:
        // 0x42 with mask 1 becomes 0x43.
        data[at] = static_cast<unsigned char>(data[at] ^ (1 + random() % 255));
        BlockServer server(data, 37);
        if (furl_begin("") != FALSE)
            read_everything();
        furl_end();
        errors.clear();
    }
}

TEST(DamagedResources, MenusNestedTooDeepAreRefused)
{
    Item item{1, 0, 0, "leaf", {}, {}};
    // Wraps the leaf 40 times, which makes 41 levels of menu.
    for (int depth = 0; depth < 40; ++depth)
        item = Item{1, 0, 0x10, "level", {}, {item}};
    ResourceFile file;
    file.add(zeb::test::kMenu, 1, zeb::test::menu({item}));
    BlockServer server(file.bytes(), 37);
    ASSERT_TRUE(furl_begin(""));
    ErrorCapture errors;
    EXPECT_EQ(furl_get_menu(1), nullptr);
    // All items have id 1, so looking for item 2 can't end early and has to go down until the
    // depth is refused.
    EXPECT_EQ(furl_get_menu_userdata(1, 2, 1), nullptr);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kCorrupted, kCorrupted}));
    furl_end();
}

}  // namespace
