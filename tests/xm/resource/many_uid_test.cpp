// many.uid, 600 resources of every kind that uil compiled in 37-byte blocks, read back through
// the UID files as their description made them, with and without the read cache; then its
// blocks cut short or damaged, which every read must survive and answer cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/resource/reader.h"
#include "tests/core/resource/resource_data.h"
#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "tests/tools/respack/many_resources.h"
#include "tests/xm/resource/motif_display.h"
#include "zeb/attr.h"
#include "zeb/font.h"
#include "zeb/furl.h"
#include "zeb/memory.h"
#include "zeb/res.h"
#include "zeb/slist.h"
#include "zeb/window.h"

namespace {

namespace many = zeb::test::many;
using zeb::test::blocks_in_use;
using zeb::test::BlockServer;
using zeb::test::Bytes;
using zeb::test::ErrorCapture;
using zeb::test::MotifDisplay;

const char* const kManyUid = MANY_UID;
constexpr char kNull[] = "null";
// respack gives a separator the highest tag below 32000 that its menu leaves free.
constexpr int kSeparatorTag = 31999;
// The key code of F1; F2 to F16 follow it.
constexpr int kF1 = 331;

struct Key {
    int type;
    int id;
    bool operator==(const Key&) const = default;
};

// Not a resource: the index and what is made of all of it.
constexpr Key kWholeData{-1, 0};

std::string key_name(Key key)
{
    if (key == kWholeData)
        return "the whole data";
    return "type " + std::to_string(key.type) + " id " + std::to_string(key.id);
}

// Every resource of the description, in the order of the index.
std::vector<Key> described_keys()
{
    std::vector<Key> keys;
    const auto add = [&](int type, many::Ids ids) {
        for (int id = ids.first; id <= ids.last; ++id)
            keys.push_back({type, id});
    };
    add(FURL_TYPE_MENU, many::kMenus);
    add(FURL_TYPE_DIALOG, many::kDialogs);
    add(FURL_TYPE_ACCELERATORS, {many::kMenuAccelerators, many::kMenuAccelerators});
    add(FURL_TYPE_ACCELERATORS, many::kAcceleratorTables);
    add(FURL_TYPE_STRING, many::kStrings);
    add(FURL_TYPE_RAW, many::kRaw);
    add(FURL_TYPE_WINDOW, many::kWindows);
    add(FURL_TYPE_FONT, many::kFonts);
    add(FURL_TYPE_IMAGE, many::kImages);
    return keys;
}

// What the reader hands out and what the description says are both written as text, in the
// same words, so that the two compare whole. Each described() frees what it is given.

std::string quoted(const char* text)
{
    return text != nullptr ? '"' + std::string(text) + '"' : kNull;
}

std::string taken(char* text)
{
    std::string result = quoted(text);
    zebv_mem_free(text);
    return result;
}

RECT rect_of(many::Box b)
{
    RECT r{};
    r.left = static_cast<short>(b.x);
    r.top = static_cast<short>(b.y);
    r.right = static_cast<short>(b.x + b.width);
    r.bottom = static_cast<short>(b.y + b.height);
    return r;
}

// An entry of a definition array: its type, rectangle, title and units, then what its kind
// holds.
std::string entry_line(int type, const RECT& r, const char* title, int units,
                       const std::vector<long>& values)
{
    std::ostringstream line;
    line << type << " (" << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom << ") "
         << quoted(title) << " units " << units;
    for (const long value : values)
        line << ' ' << value;
    return line.str() + '\n';
}

bool is_window(int type)
{
    return type == W_DOC || type == W_PLAIN || type == W_DBL || type == W_NO_BORDER ||
           type == W_MODAL_DOC;
}

std::string described(win_def* defs)
{
    if (defs == nullptr)
        return kNull;
    std::string out;
    for (const win_def* d = defs; d->type != 0; ++d) {
        std::vector<long> values;
        if (is_window(d->type))
            values = {d->u.win.menubar_id, d->u.win.flags, d->u.win.menu != nullptr,
                      d->u.win.font != nullptr};
        else if (d->type == W_MODAL || d->type == W_MODELESS)
            values = {d->u.dlg.flags, d->u.dlg.font != nullptr};
        else if (d->type == WC_TEXTEDIT)
            values = {d->u.tx.attributes,
                      static_cast<long>(reinterpret_cast<std::uintptr_t>(d->u.tx.font)),
                      d->u.tx.margin, d->u.tx.limit, d->u.tx.id};
        else
            values = {d->u.ctl.id, d->u.ctl.icon_id, d->u.ctl.flags, d->u.ctl.font != nullptr};
        values.push_back(d->colors != nullptr);
        out += entry_line(d->type, d->rect, d->title, d->units, values);
    }
    zebv_res_free_win_def(defs);
    return out;
}

std::string item_line(int depth, int tag, const char* text, int mnemonic, int flags,
                      const char* accel_text, const char* translation)
{
    return std::string(2 * static_cast<std::size_t>(depth), ' ') + std::to_string(tag) + ' ' +
           quoted(text) + " mnemonic " + std::to_string(mnemonic) + " flags " +
           std::to_string(flags) + ' ' + quoted(accel_text) + ' ' + quoted(translation) + '\n';
}

void add_items(std::string& out, const MENU_ITEM* items, int depth)
{
    for (const MENU_ITEM* item = items; item->tag != 0; ++item) {
        out += item_line(depth, item->tag, item->text, item->mnemonic, item->flags,
                         item->accel_text, item->key_translation);
        if (item->submenu != nullptr)
            add_items(out, item->submenu, depth + 1);
    }
}

std::string described(MENU_ITEM* menu)
{
    if (menu == nullptr)
        return kNull;
    std::string out;
    add_items(out, menu, 0);
    zebv_res_free_menu_tree(menu);
    return out;
}

std::string accel_line(int tag, int key, int modifiers)
{
    return std::to_string(tag) + ' ' + std::to_string(key) + ' ' + std::to_string(modifiers) + '\n';
}

std::string described(ACCEL_ENTRY* accels)
{
    if (accels == nullptr)
        return kNull;
    std::string out;
    for (const ACCEL_ENTRY* a = accels; a->tag != 0 || a->key != 0 || a->modifiers != 0; ++a)
        out += accel_line(a->tag, a->key, a->modifiers);
    zebv_mem_free(accels);
    return out;
}

std::string font_line(long size, long style, const char* family, const char* native)
{
    return std::to_string(size) + ' ' + std::to_string(style) + ' ' + quoted(family) + ' ' +
           quoted(native);
}

std::string described(FURL_FONT_DEF* def)
{
    if (def == nullptr)
        return kNull;
    std::string out = font_line(def->size, def->style, def->family, def->native);
    furl_free_font_def(def);
    return out;
}

std::string described(FONT font)
{
    if (font == nullptr)
        return kNull;
    std::string out = font_line(zebv_font_get_size(font), zebv_font_get_style(font),
                                zebv_font_get_family(font), "");
    zebv_font_destroy(font);
    return out;
}

std::string image_line(long flags, const char* file)
{
    return std::to_string(flags) + ' ' + quoted(file);
}

std::string described(FURL_IMAGE_DEF* def)
{
    if (def == nullptr)
        return kNull;
    std::string out = image_line(def->flags, def->filename);
    zebv_mem_free(def);
    return out;
}

std::string bytes_line(const unsigned char* bytes, std::size_t size)
{
    std::string out = std::to_string(size) + ':';
    for (std::size_t i = 0; i < size; ++i)
        out += ' ' + std::to_string(bytes[i]);
    return out;
}

// The image data that follows the image's definition.
std::string image_bytes(int id)
{
    const long size = furl_get_image_size(id);
    if (size < 0)
        return kNull;
    Bytes bytes(static_cast<std::size_t>(size));
    if (size > 0 && furl_read_bytes(size, bytes.data()) != size)
        return kNull;
    return bytes_line(bytes.data(), bytes.size());
}

// The whole index, entry by entry.
std::string index_listing()
{
    std::string out;
    const int count = furl_get_nbr_res();
    for (int index = 0; index < count; ++index) {
        long size = 0;
        int type = 0;
        int id = 0;
        if (furl_get_res_idx_info(index, &size, &type, &id) == FALSE)
            return kNull;
        out += std::to_string(type) + ' ' + std::to_string(id) + ' ' + std::to_string(size) + '\n';
    }
    return out;
}

// Fonts with a native descriptor: none in the description.
std::string font_map()
{
    FONT* map = zebv_res_get_font_map_array();
    if (map == nullptr)
        return kNull;
    std::string out;
    for (FONT* font = map; *font != nullptr; ++font)
        out += described(*font) + '\n';
    zebv_mem_free(map);
    return out;
}

// One way of reading a resource, and what it gave.
struct Reading {
    std::string text;
    bool may_be_absent;  // NULL is also the answer when there is nothing to find
    bool reported;
};

// Reads the resource in every way the reader hands it out. The errors that each reading
// dispatches are told apart.
std::vector<Reading> read_back(Key key, ErrorCapture& errors)
{
    std::vector<Reading> out;
    const auto read = [&](bool may_be_absent, auto&& reader) {
        errors.clear();
        std::string text = reader();
        out.push_back({std::move(text), may_be_absent, !errors.seen().empty()});
    };
    const int id = key.id;
    switch (key.type) {
        case FURL_TYPE_MENU:
            read(false, [&] { return described(zebv_res_get_menu(id)); });
            // Down to the deepest item, which has no data.
            read(true,
                 [&] { return taken(zebv_res_get_menu_data(id, many::menu_tag(id) + 3, 1)); });
            break;
        case FURL_TYPE_DIALOG:
            read(false, [&] { return described(zebv_res_get_dlg_def(id)); });
            // Past the text edit's tail to a control that is not there.
            read(true, [&] { return taken(zebv_res_get_dlg_data(id, 3, 1)); });
            break;
        case FURL_TYPE_ACCELERATORS:
            read(false, [&] { return described(furl_get_accels(id)); });
            break;
        case FURL_TYPE_STRING:
            read(false, [&] { return taken(furl_get_string(id)); });
            break;
        case FURL_TYPE_RAW:
            read(false, [&] { return taken(furl_get_raw(id)); });
            break;
        case FURL_TYPE_WINDOW:
            read(false, [&] { return described(zebv_res_get_win_def(id)); });
            read(true, [&] { return taken(zebv_res_get_win_data(id, 0, many::kWindowDataTag)); });
            read(true, [&] { return taken(zebv_res_get_win_data(id, 1, many::kWindowDataTag)); });
            break;
        case FURL_TYPE_FONT:
            read(false, [&] { return described(furl_get_font_def(id)); });
            read(false, [&] { return described(zebv_res_get_font(id)); });
            break;
        case FURL_TYPE_IMAGE:
            read(false, [&] { return described(zebv_res_get_image_def(id)); });
            read(true, [&] { return taken(zebv_res_get_image_data(id, many::kImageDataTag)); });
            read(false, [&] { return image_bytes(id); });
            break;
        default:
            read(false, index_listing);
            read(true, font_map);
    }
    return out;
}

// What the description says each of the readings above gives.
std::vector<std::string> expected(Key key)
{
    const int id = key.id;
    switch (key.type) {
        case FURL_TYPE_MENU: {
            const int tag = many::menu_tag(id);
            const std::string item = "Item " + std::to_string(tag + 1);
            const std::string letter(1, many::menu_key(id));
            const std::string menu =
                item_line(0, tag, "File", 'F', MENU_ITEM_ENABLED, nullptr, nullptr) +
                item_line(1, tag + 1, item.c_str(), 0, MENU_ITEM_ENABLED,
                          ("Ctrl+" + letter).c_str(), ("Ctrl <Key>" + letter).c_str()) +
                item_line(1, kSeparatorTag, "", 0, MENU_ITEM_ENABLED | MENU_ITEM_SEPARATOR, nullptr,
                          nullptr) +
                item_line(1, tag + 2, "Sub", 0, MENU_ITEM_ENABLED, nullptr, nullptr) +
                item_line(2, tag + 3, "Deep", 0,
                          MENU_ITEM_ENABLED | MENU_ITEM_CHECKABLE | MENU_ITEM_CHECKED, nullptr,
                          nullptr);
            return {menu, kNull};
        }
        case FURL_TYPE_DIALOG: {
            constexpr int kChars = 1;
            constexpr long kChecked = 0x4;
            constexpr long kWrap = 0x2;
            const std::string dialog =
                entry_line(W_MODAL, rect_of(many::kDialogBox), many::dialog_title(id).c_str(),
                           kChars, {0, 0, 0}) +
                entry_line(WC_CHECKBOX, rect_of(many::kCheckBox), many::kCheckTitle, kChars,
                           {1, 0, kChecked, 0, 0}) +
                entry_line(WC_TEXTEDIT, rect_of(many::kTextEditBox), "", kChars,
                           {kWrap, many::kTextEditFont, 0, many::kTextEditLimit, 2, 0});
            return {dialog, kNull};
        }
        case FURL_TYPE_ACCELERATORS: {
            std::string table;
            if (id == many::kMenuAccelerators) {
                for (int menu = many::kMenus.first; menu <= many::kMenus.last; ++menu)
                    table += accel_line(many::menu_tag(menu) + 1, many::menu_key(menu), ACCEL_CTRL);
            } else {
                table = accel_line(id - 9000, kF1 + many::function_key(id) - 1, 0);
            }
            return {table};
        }
        case FURL_TYPE_STRING:
            return {quoted(many::string_text(id).c_str())};
        case FURL_TYPE_RAW:
            return {quoted(many::raw_text(id).c_str())};
        case FURL_TYPE_WINDOW: {
            std::string window =
                entry_line(W_DOC, rect_of(many::kWindowBox), many::window_title(id).c_str(), 0,
                           {0, WIN_FLAG_RESIZE | WIN_FLAG_CLOSE, 0, 0, 0});
            for (int button = 1; button <= many::button_count(id); ++button)
                window += entry_line(WC_PUSHBUTTON, rect_of(many::button_box(button)),
                                     many::button_title(button).c_str(), 0, {button, 0, 0, 0, 0});
            return {window, quoted(many::window_data(id).c_str()), kNull};
        }
        case FURL_TYPE_FONT:
            return {font_line(many::font_size(id), FONT_STYLE_BOLD, many::kFontFamily, ""),
                    font_line(many::font_size(id), FONT_STYLE_BOLD, many::kFontFamily, "")};
        case FURL_TYPE_IMAGE:
            if (many::is_external(id))
                return {image_line(FURL_IMAGE_EXTERNAL, many::image_file(id).c_str()), kNull,
                        bytes_line(nullptr, 0)};
            return {image_line(0, many::image_file(id).c_str()),
                    quoted(many::image_data(id).c_str()),
                    bytes_line(many::kTinyBmp, sizeof many::kTinyBmp)};
        default:
            return {};
    }
}

// The stream's header and data as the UID file holds them, fetched block by block.
struct Blocks {
    std::string header;
    Bytes data;
    long first = 0;
    long size = 0;
};

Blocks fetch_blocks()
{
    Blocks blocks;
    char text[512];
    long length = 0;
    if (zebk_res_get_rawdata(RES_ID_STREAM_HEADER, text, sizeof text, &length) == FALSE)
        return blocks;
    blocks.header.assign(text, static_cast<std::size_t>(length));
    long total = 0;
    std::istringstream(blocks.header) >> total >> blocks.first >> blocks.size;
    std::vector<char> buffer(static_cast<std::size_t>(blocks.size) + 1);
    for (long k = 0; k * blocks.size < total; ++k) {
        if (zebk_res_get_rawdata(static_cast<int>(blocks.first + k), buffer.data(), blocks.size + 1,
                                 &length) == FALSE)
            return {};
        blocks.data.insert(blocks.data.end(), buffer.begin(), buffer.begin() + length);
    }
    return blocks;
}

class ManyUid : public ::testing::Test {
protected:
    void SetUp() override
    {
        // First, before anything allocates: it counts the blocks that are left behind.
        zeb::test::install_failing_allocator();
        ASSERT_TRUE(zebk_res_init(kManyUid) && zebk_res_use_res(1) == 1);
        zebk_vobj_set_attr(nullptr, ATTR_UID_FILENAME, reinterpret_cast<long>(kManyUid));
    }

    MotifDisplay motif_;
    const std::vector<Key> keys_ = described_keys();
};

class ManyUidReadBack : public ManyUid, public ::testing::WithParamInterface<long> {};

TEST_P(ManyUidReadBack, EveryResourceIsWhatTheDescriptionSays)
{
    ErrorCapture errors;
    // Modules make their contexts on first use and keep them: a first round makes them before
    // the count starts.
    ASSERT_TRUE(zebv_res_open(""));
    for (const Key key : keys_)
        read_back(key, errors);
    zebv_res_close();
    const long before = blocks_in_use();

    ASSERT_TRUE(zebv_res_open(""));
    zebv_res_set_cache_size(GetParam());
    ASSERT_EQ(furl_get_nbr_res(), static_cast<int>(keys_.size()));

    // The index lists the description, sorted, across its three pages.
    std::istringstream index(index_listing());
    for (const Key key : keys_) {
        Key listed{};
        long size = 0;
        index >> listed.type >> listed.id >> size;
        EXPECT_EQ(listed, key) << key_name(key);
        if (key.type == FURL_TYPE_STRING) {
            EXPECT_EQ(size, static_cast<long>(many::string_text(key.id).size()));
        } else if (key.type == FURL_TYPE_RAW) {
            EXPECT_EQ(size, static_cast<long>(many::raw_text(key.id).size()));
        }
    }

    // Out of the index's order, so that pages are swapped in and out and the cache drops blocks.
    for (std::size_t k = 0, i = 0; k < keys_.size(); ++k, i = (i + 7) % keys_.size()) {
        const Key key = keys_[i];
        const std::vector<Reading> readings = read_back(key, errors);
        const std::vector<std::string> wanted = expected(key);
        ASSERT_EQ(readings.size(), wanted.size()) << key_name(key);
        for (std::size_t r = 0; r < readings.size(); ++r) {
            EXPECT_EQ(readings[r].text, wanted[r]) << key_name(key) << " reading " << r;
            EXPECT_FALSE(readings[r].reported) << key_name(key) << " reading " << r;
        }
    }
    EXPECT_EQ(font_map(), kNull);
    EXPECT_TRUE(errors.seen().empty());

    // The strings of the UID file itself.
    char buffer[32];
    for (int id = many::kStrings.first; id <= many::kStrings.last; ++id)
        EXPECT_EQ(quoted(zebv_res_get_str(id, buffer, sizeof buffer)),
                  quoted(many::string_text(id).c_str()));
    SLIST list = zebv_res_get_str_list(many::kStrings.last, many::kStrings.first);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(zebv_slist_count(list), many::kStrings.last - many::kStrings.first + 1);
    for (int id = many::kStrings.first; id <= many::kStrings.last; ++id)
        EXPECT_EQ(quoted(zebv_slist_get_elt(list, id - many::kStrings.first, nullptr)),
                  quoted(many::string_text(id).c_str()));
    zebv_slist_destroy(list);

    zebv_res_close();
    EXPECT_EQ(blocks_in_use(), before);
}

INSTANTIATE_TEST_SUITE_P(CacheBudgets, ManyUidReadBack, ::testing::Values(0L, 10000L));

// The same blocks served from memory, whole or damaged, in place of the UID file's.
class DamagedManyUid : public ManyUid {
protected:
    void SetUp() override
    {
        ManyUid::SetUp();
        if (HasFatalFailure())
            return;
        blocks_ = fetch_blocks();
        ASSERT_FALSE(blocks_.data.empty());
        targets_ = keys_;
        targets_.push_back(kWholeData);
        for (std::size_t k = 0; k < targets_.size(); ++k)
            all_.push_back(k);
        BlockServer server(blocks_.data, blocks_.size, blocks_.first);
        ASSERT_EQ(server.header, blocks_.header);
        ASSERT_TRUE(furl_begin(""));
        for (const Key key : targets_) {
            intact_.push_back(read_back(key, errors_));
            readings_ += intact_.back().size();
        }
        furl_end();
        ASSERT_TRUE(errors_.seen().empty());
    }

    // Opens what is served, with the cache budget, and reads the targets with these positions,
    // each reading checked against the intact one; false when it does not open, which must be
    // reported. Every round gives back all the memory it took.
    template <typename Check>
    bool read_back_targets(long budget, const std::vector<std::size_t>& which, const Check& check)
    {
        const long before = blocks_in_use();
        errors_.clear();
        const bool opened = furl_begin("") != FALSE;
        EXPECT_TRUE(opened || !errors_.seen().empty());
        if (opened) {
            furl_set_cache_size(budget);
            for (const std::size_t k : which) {
                const std::vector<Reading> readings = read_back(targets_[k], errors_);
                for (std::size_t r = 0; r < readings.size(); ++r)
                    check(targets_[k], readings[r], intact_[k][r]);
            }
        }
        furl_end();
        EXPECT_EQ(blocks_in_use(), before);
        return opened;
    }

    ErrorCapture errors_;
    Blocks blocks_;
    std::vector<Key> targets_;  // every resource, then the whole data
    std::vector<std::size_t> all_;
    std::vector<std::vector<Reading>> intact_;
    std::size_t readings_ = 0;
};

// The stream ends early: its header still tells the whole size, with the blocks past the cut
// missing and the last one short, or it tells the size of what is left. What is still there
// reads as before; anything else fails and says so.
TEST_F(DamagedManyUid, CutStreamsReadWhatIsLeftOrFailReported)
{
    const long whole = static_cast<long>(blocks_.data.size());
    // The index is padded to whole pages, and the padding is never read.
    const long padding_cut = whole - 1;
    const long cuts[] = {
        0,          11, 12, 40, whole / 4, whole / 2, whole * 3 / 4, whole * 7 / 8, whole - 3000,
        padding_cut};
    for (const long cut : cuts) {
        for (const bool header_tells_cut : {false, true}) {
            for (const long budget : {10000L, 0L}) {
                SCOPED_TRACE("cut at " + std::to_string(cut) + (header_tells_cut ? ", told" : "") +
                             ", budget " + std::to_string(budget));
                BlockServer server(Bytes(blocks_.data.begin(), blocks_.data.begin() + cut),
                                   blocks_.size, blocks_.first);
                if (!header_tells_cut)
                    server.header = blocks_.header;
                std::size_t unchanged = 0;
                const auto check = [&](Key key, const Reading& got, const Reading& intact) {
                    if (got.text == intact.text) {
                        ++unchanged;
                        return;
                    }
                    EXPECT_EQ(got.text, kNull) << key_name(key);
                    EXPECT_TRUE(got.reported) << key_name(key);
                };
                const bool opened = read_back_targets(budget, all_, check);
                if (cut == padding_cut) {
                    EXPECT_TRUE(opened);
                    EXPECT_EQ(unchanged, readings_);
                }
            }
        }
    }
}

// Single bytes changed in the data, and characters of the stream's header. A change in one
// resource leaves every other one as it was, and a definition that fails says so; a change in
// the header or the index may lose anything, but cleanly.
TEST_F(DamagedManyUid, MutatedBlocksFailCleanly)
{
    // Where each resource lies, in the order of the data; the rest is the file header and the
    // index.
    struct Place {
        long offset;
        long size;
        std::size_t target;
    };
    std::vector<Place> places;
    {
        BlockServer server(blocks_.data, blocks_.size, blocks_.first);
        ASSERT_TRUE(furl_begin(""));
        for (std::size_t k = 0; k < keys_.size(); ++k) {
            zeb::furl::IndexEntry entry{};
            ASSERT_TRUE(zeb::furl::find(keys_[k].type, keys_[k].id, entry)) << key_name(keys_[k]);
            places.push_back({entry.offset, entry.size, k});
        }
        furl_end();
    }
    std::sort(places.begin(), places.end(),
              [](const Place& a, const Place& b) { return a.offset < b.offset; });
    const auto holder = [&](long at) {
        return std::find_if(places.begin(), places.end(), [&](const Place& p) {
            return p.offset <= at && at < p.offset + p.size;
        });
    };

    std::mt19937 random(20240611);
    for (std::size_t at = 0; at < blocks_.header.size(); ++at) {
        std::string header = blocks_.header;
        header[at] = static_cast<char>(header[at] ^ (1 + random() % 255));
        SCOPED_TRACE("header " + header);
        BlockServer server(blocks_.data, blocks_.size, blocks_.first);
        server.header = header;
        read_back_targets(10000, all_, [](Key, const Reading&, const Reading&) {});
    }

    constexpr int kRounds = 300;
    for (int round = 0; round < kRounds; ++round) {
        Bytes data = blocks_.data;
        const auto at = static_cast<long>(random() % data.size());
        unsigned char& byte = data[static_cast<std::size_t>(at)];
        byte = static_cast<unsigned char>(byte ^ (1 + random() % 255));
        SCOPED_TRACE("byte " + std::to_string(at));

        // What the byte may change: the resource that holds it and what is made of it (menus take
        // their accelerator texts from table 9001, the font map is made of the fonts), or anything
        // for a byte of the header or the index. Those are read, with the resources beside it in
        // the data and a spread of the others.
        const auto place = holder(at);
        const bool in_resource = place != places.end();
        const Key changed = in_resource ? targets_[place->target] : kWholeData;
        const auto touched = [&](Key key) {
            return key == changed || (changed.type == FURL_TYPE_FONT && key == kWholeData) ||
                   (changed == Key{FURL_TYPE_ACCELERATORS, many::kMenuAccelerators} &&
                    key.type == FURL_TYPE_MENU);
        };
        std::vector<std::size_t> which;
        for (std::size_t k = 0; k < targets_.size(); ++k) {
            if ((k < keys_.size() && k % 30 == 0) || touched(targets_[k]))
                which.push_back(k);
        }
        if (in_resource && place != places.begin())
            which.push_back(std::prev(place)->target);
        if (in_resource && std::next(place) != places.end())
            which.push_back(std::next(place)->target);

        const auto check = [&](Key key, const Reading& got, const Reading& intact) {
            if (!in_resource)
                return;  // the header or the index: anything may be lost
            if (!touched(key)) {
                EXPECT_EQ(got.text, intact.text) << key_name(key);
            } else if (got.text == kNull && !got.may_be_absent) {
                EXPECT_TRUE(got.reported) << key_name(key);
            }
        };
        BlockServer server(data, blocks_.size, blocks_.first);
        read_back_targets(round % 2 == 0 ? 10000 : 0, which, check);
    }
}

}  // namespace
