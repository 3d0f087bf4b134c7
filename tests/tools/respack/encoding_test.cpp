// The resource data respack writes, read back with a reader of the format's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/support/scratch_dir.h"
#include "tests/tools/respack/resource_data.h"
#include "tests/tools/respack/respack_run.h"
#include "zeb/window.h"

namespace zeb::test {
namespace {

// Compiles descriptions with respack and reads the module back: its named values are collected,
// the numbered blocks joined into one byte stream, and the stream parsed into resources found by
// type and id. Tests then compare raw bytes or decode them into layouts, menus and accelerators.
// The fixture does this in one call and leaves the module's text, values and block numbers for the
// test, so those mean something only after that call. Files that a description reads must be
// written first. The type numbers here are those stored in the index.
enum Type : std::uint16_t {
    kMenu = 0,
    kDialog = 1,
    kAccelerators = 2,
    kString = 3,
    kRaw = 4,
    kWindow = 5,
    kFont = 6,
    kImage = 7
};

// "00 1F a0" to bytes; blanks are for reading.
std::vector<std::uint8_t> bytes_of(std::string_view hex)
{
    std::string digits;
    for (const char ch : hex) {
        if (ch != ' ')
            digits += ch;
    }
    const std::string b = from_hex(digits);
    return {b.begin(), b.end()};
}

// The smallest BMP file header and core header, and four bytes of pixels.
const std::string kTinyBmp = std::string("BM") + std::string(24, '\x01') + "pix!";

class Packing : public ::testing::Test {
protected:
    // Compiles the description with 37-byte blocks and reads back the resource data.
    ResourceData pack(const std::string& toml, std::vector<std::string> more = {})
    {
        dir.file("app.toml", toml);
        // Neither the 12-byte header nor the 12-byte index entries divide evenly into 37 bytes, so
        // records are cut at block ends and the joining is tested as well.
        std::vector<std::string> args{"--block-size", "37"};
        args.insert(args.end(), more.begin(), more.end());
        // The description under test goes last, after any extra ones, so it is the one that wins
        // where ids repeat.
        args.insert(args.end(), {"app.toml", "-o", "app.uil"});
        const Outcome run = run_respack(args);
        EXPECT_EQ(run.status, 0) << run.errors;
        module = read_text("app.uil");
        values = uil_values(module);
        const std::optional<BlockStream> stream = block_stream(values);
        EXPECT_TRUE(stream.has_value());
        // Expectations do not leave the function, so a stream that could not be joined must not be
        // read; the test goes on with empty data and fails there.
        if (!stream)
            return {};
        block_size = stream->size;
        first_block = stream->first;
        std::optional<ResourceData> data = parse_resource_data(stream->data);
        EXPECT_TRUE(data.has_value());
        return data.value_or(ResourceData{});
    }

    ScratchDir dir;
    std::string module;
    std::map<std::string, std::string> values;
    int block_size = 0;
    int first_block = 0;
};

const char* const kEveryKind = R"(
[strings]
7 = "Hi"

[raw.8]
hex = "00FF10"

[accelerators.9002]
entries = [{ tag = 401, key = "Alt+F4" }, { tag = 5, key = "Ctrl+Shift+S" }]

[fonts.1000]
family = "times"
size = 12
style = ["bold", "italic"]
xlfd = "-a-b"

[images.800]
file = "logo.bmp"
external = true
data = { 1 = "alt" }

[images.801]
file = "tiny.bmp"

[menus.300]
bar = false
items = [
    { title = "~Cut", tag = 301, accel = "Ctrl+X" },
    "-",
    { title = "Sub", tag = 5 }, [
        { title = "A~~b", tag = 6, checkable = true, checked = true, disabled = true },
    ],
]

[windows.500]
kind = "plain"
title = "W"
rect = [1, 2, 30, 40]
menubar = 100
flags = ["close", "no-menubar"]
data = { 1 = "d" }
controls = [
    { kind = "push-button", id = 3, title = "OK", rect = [5, 6, 7, 8], flags = ["disabled", "default"] },
    { kind = "text-edit", id = 4, title = "t", rect = [0, 0, 10, 10], font = 1000, attributes = ["wrap", "invisible"], margin = 2, limit = 99 },
    { kind = "icon", id = 5, icon = 700, rect = [-1, -2, 3, 4], units = "dialog" },
]

[dialogs.600]
kind = "modeless"
rect = [0, 0, 10, 10]
flags = ["invisible"]
)";

TEST_F(Packing, EveryKindHasItsExactBytes)
{
    dir.file("tiny.bmp", kTinyBmp);
    const ResourceData data = pack(kEveryKind);
    struct Golden {
        std::uint16_t type, id;
        const char* bytes;
    };
    // Bits and ids can be traced by hand. "Ctrl+Shift+S" is key 0053 with modifiers 1 | 2 = 3.
    // Table 9001 is described nowhere: it comes from the accel of menu item 301 (012D). The xlfd
    // "-a-b" is stored as "X1101/a/b". In the menu, "A~~b" keeps one tilde, 417E62, and its three
    // states add up to 0007.
    const Golden golden[] = {
        {kString, 7, "4869"},
        {kRaw, 8, "00FF10"},
        {kAccelerators, 9002, "0002 0191 014E 0004  0005 0053 0003"},
        {kAccelerators, 9001, "0001 012D 0058 0001"},
        {kFont, 1000, "000C 00000003 0005 74696D6573 0009 5831313031 2F612F62"},
        {kImage, 800, "00000001 0008 6C6F676F2E626D70 0001 0001 0003 616C74 00000000"},
        {kMenu, 300,
         "0003"
         "  012D 0043 0000 0003 437574 0000"
         "  7CFF 0000 0008 0000 0000"
         "  0005 0000 0010 0003 537562 0000"
         "    0001 0006 0000 0007 0003 417E62 0000"},
        {kWindow, 500,
         "0004"
         "  0001 0000 0001 0002 001E 0028 0064 00000402 0000 0000 0001 57 0001 0001 0001 64"
         "  0006 0003 0005 0006 0007 0008 0000 00000005 0000 0000 0002 4F4B 0000"
         "  000E 0004 0000 0000 000A 000A 0000 00000000 0000 03E8 0001 74 0000"
         "    00008002 0002 0063"
         "  000F 0005 FFFF FFFE 0003 0004 02BC 00000000 0002 0000 0000 0000"},
        {kDialog, 600, "0001  0005 0000 0000 0000 000A 000A 0000 00000001 0000 0000 0000 0000"},
    };
    for (const Golden& g : golden) {
        SCOPED_TRACE("type " + std::to_string(g.type) + " id " + std::to_string(g.id));
        // The id is not repeated in a resource's own bytes; it is known from the index alone, so
        // the lookup tests it.
        const auto found = data.find(g.type, g.id);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, bytes_of(g.bytes));
    }
    const auto image = data.find(kImage, 801);
    ASSERT_TRUE(image.has_value());
    // Not external, the name's length and "tiny.bmp", no data, then the size of the picture: 2 +
    // 24 + 4 = 30 bytes, 1E. The file itself follows unchanged. Image 800 is external, so it ends
    // with size 0 and its file need not exist.
    const std::vector<std::uint8_t> head = bytes_of("00000000 0008 74696E792E626D70 0000 0000001E");
    ASSERT_EQ(image->size(), head.size() + kTinyBmp.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), image->begin()));
    EXPECT_TRUE(std::equal(kTinyBmp.begin(), kTinyBmp.end(),
                           image->begin() + static_cast<std::ptrdiff_t>(head.size())));
    // Image 801 is checked apart from the table, hence the one more. Any resource respack added
    // beyond these would fail here.
    EXPECT_EQ(data.index.size(), std::size(golden) + 1);
}

TEST_F(Packing, HeaderIndexAndBlocksFollowTheFormat)
{
    dir.file("tiny.bmp", kTinyBmp);
    const ResourceData data = pack(kEveryKind);
    EXPECT_EQ(data.version, 4);
    EXPECT_EQ(block_size, 37);
    EXPECT_EQ(first_block, 1);
    // The index is sorted by type, then id, and padded with zeros to a whole page of 256
    // entries, which ends the data.
    for (std::size_t i = 1; i < data.index.size(); ++i) {
        const IndexEntry& a = data.index[i - 1];
        const IndexEntry& b = data.index[i];
        EXPECT_TRUE(a.type < b.type || (a.type == b.type && a.id < b.id)) << i;
    }
    // A page is 256 entries of 12 bytes, 3072 bytes, however few of them are in use.
    EXPECT_EQ(data.bytes.size(), data.index_offset + 256 * 12);
    EXPECT_TRUE(std::all_of(data.bytes.begin() + data.index_offset + 12 * data.index.size(),
                            data.bytes.end(), [](std::uint8_t b) { return b == 0; }));
    // Resources lie between the header and the index without overlapping.
    std::vector<IndexEntry> by_offset = data.index;
    std::sort(by_offset.begin(), by_offset.end(),
              [](const IndexEntry& a, const IndexEntry& b) { return a.offset < b.offset; });
    // Starts past the 12-byte header. Gaps between resources are allowed; only a start before the
    // previous end is not.
    std::uint32_t end = 12;
    for (const IndexEntry& e : by_offset) {
        EXPECT_GE(e.offset, end);
        end = e.offset + e.size;
    }
    EXPECT_LE(end, data.index_offset);
    // No block beyond those the header counts, and every line within uil's limit.
    const std::size_t blocks = (data.bytes.size() + 36) / 37;
    EXPECT_EQ(values.count("BOK_" + std::to_string(blocks + 1)), 0u);
    std::istringstream lines(module);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 132u) << line;
}

// Each flag by name must reach the toolkit as its own bit, whatever bit the file keeps it in.
TEST_F(Packing, FlagNamesDecodeToTheToolkitBits)
{
    struct Case {
        const char* table;  // the description of one resource, with {} for the flag name
        Type type;
        // Position in the decoded layout: 0 is the window or dialog itself, 1 its first control.
        std::size_t entry;
        std::vector<std::pair<const char*, long>> flags;
    };
    // The expected values are the toolkit's, not the file's. A default, disabled button is stored
    // as 5, for example, while the toolkit's bits for it are 0x8 and 0x1. Attributes of a text
    // edit are read from the same decoded field as flags.
    const Case cases[] = {
        {"[windows.{id}]\nrect = [0, 0, 1, 1]\nflags = [\"{}\"]\n",
         kWindow,
         0,
         {{"resize", WIN_FLAG_RESIZE},
          {"close", WIN_FLAG_CLOSE},
          {"hscroll", WIN_FLAG_HSCROLL},
          {"vscroll", WIN_FLAG_VSCROLL},
          {"invisible", WIN_FLAG_INVISIBLE},
          {"disabled", WIN_FLAG_DISABLED},
          {"iconizable", WIN_FLAG_ICONIZABLE},
          {"iconized", WIN_FLAG_ICONIZED},
          {"no-menubar", WIN_FLAG_NO_MENUBAR},
          {"place", WIN_FLAG_PLACE},
          {"no-modal-loop", WIN_FLAG_NO_MODAL_LOOP}}},
        {"[dialogs.{id}]\nrect = [0, 0, 1, 1]\nflags = [\"{}\"]\n",
         kDialog,
         0,
         {{"disabled", 0x1}, {"invisible", 0x2}}},
        {"[windows.{id}]\nrect = [0, 0, 1, 1]\ncontrols = [{ kind = \"edit\", id = 1, rect = [0, "
         "0, 1, 1], flags = [\"{}\"] }]\n",
         kWindow,
         1,
         {{"disabled", 0x1},
          {"checked", 0x4},
          {"default", 0x8},
          {"invisible", 0x10},
          {"group", 0x20},
          {"display-only", 0x200},
          {"extended", 0x400},
          {"left", 0x2000},
          {"center", 0x4000},
          {"right", 0x8000},
          {"password", 0x10000}}},
        {"[windows.{id}]\nrect = [0, 0, 1, 1]\ncontrols = [{ kind = \"text-edit\", id = 1, rect "
         "= [0, 0, 1, 1], attributes = [\"{}\"] }]\n",
         kWindow,
         1,
         {{"read-only", 0x1},
          {"wrap", 0x2},
          {"auto-vscroll", 0x4},
          {"auto-hscroll", 0x8},
          {"border", 0x10},
          {"one-paragraph", 0x80},
          {"no-copy", 0x100},
          {"no-cut", 0x200},
          {"no-paste", 0x400},
          {"no-menu-update", 0x800},
          {"clear-always", 0x1000},
          {"overtype", 0x2000},
          {"disabled", 0x4000},
          {"invisible", 0x8000}}},
    };
    // Each flag gets a resource of its own, so a wrong bit cannot hide behind another flag. All of
    // them are compiled in one run.
    std::string toml;
    int id = 1;
    for (const Case& c : cases) {
        for (const auto& [name, bit] : c.flags) {
            std::string t = c.table;
            // Ids count up across all the cases, 1 to 38, which keeps them unique and clear of the
            // 999 used below.
            t.replace(t.find("{id}"), 4, std::to_string(id++));
            t.replace(t.find("{}"), 2, name);
            toml += t;
        }
    }
    // Unnamed bits travel as integers too.
    toml += "[windows.999]\nrect = [0, 0, 1, 1]\nflags = [0x40, 0x200, 0x1000]\n";
    const ResourceData data = pack(toml);

    // The second walk takes the same order from the same start, so the id alone tells which flag a
    // resource was made for. Adding or reordering cases is fine as long as both loops stay alike.
    id = 1;
    for (const Case& c : cases) {
        for (const auto& [name, bit] : c.flags) {
            SCOPED_TRACE(name);
            const auto bytes = data.find(c.type, static_cast<std::uint16_t>(id++));
            ASSERT_TRUE(bytes.has_value());
            const auto entries = decode_layout(*bytes);
            ASSERT_TRUE(entries.has_value());
            EXPECT_EQ((*entries)[c.entry].flags, bit);
        }
    }
    const auto unnamed = decode_layout(data.find(kWindow, 999).value());
    // The three integers are combined into 0x1240 and come back unchanged.
    EXPECT_EQ(unnamed.value()[0].flags, 0x40 | 0x200 | 0x1000);
}

TEST_F(Packing, MenusAndTheirAcceleratorsDecode)
{
    // A submenu can be given as a list right after its item or by the item's own items key; both
    // forms appear here.
    const ResourceData data = pack(R"(
[accelerators.9001]
entries = [{ tag = 9, key = "Ctrl+Q" }]

[menus.100]
items = [
    { title = "~File", tag = 1 }, [
        { title = "~Open", tag = 2, accel = "Ctrl+O", data = { 3 = "topic" } },
        { separator = true, tag = 7 },
        "-",
        { title = "Wrap", tag = 4, checkable = true, accel = "F12" },
        { title = "Empty", tag = 5, items = [] },
    ],
    { title = "Quit", tag = 9, mnemonic = "Q" },
]
)");
    const auto menu = decode_menu(data.find(kMenu, 100).value());
    ASSERT_TRUE(menu.has_value());
    ASSERT_EQ(menu->size(), 2u);
    const MenuItem& file = (*menu)[0];
    // The tilde marks the mnemonic and is taken out of the title; "Quit" names its mnemonic apart
    // and has no tilde.
    EXPECT_EQ(file.title, "File");
    EXPECT_EQ(file.mnemonic, 'F');
    EXPECT_TRUE(file.has_submenu);
    ASSERT_EQ(file.submenu.size(), 5u);
    EXPECT_EQ(file.submenu[0].data, (std::vector<TaggedText>{{3, "topic"}}));
    EXPECT_TRUE(file.submenu[0].enabled);
    // A separator without a tag takes the highest application tag the menu leaves free.
    EXPECT_EQ(file.submenu[1].tag, 7);
    EXPECT_TRUE(file.submenu[2].separator);
    EXPECT_EQ(file.submenu[2].tag, 31999);
    EXPECT_TRUE(file.submenu[3].checkable);
    EXPECT_FALSE(file.submenu[3].checked);
    // An empty list still makes a submenu, so the flag and the number of entries have to be
    // checked separately.
    EXPECT_TRUE(file.submenu[4].has_submenu);
    EXPECT_TRUE(file.submenu[4].submenu.empty());
    EXPECT_EQ((*menu)[1].mnemonic, 'Q');
    EXPECT_FALSE((*menu)[1].has_submenu);

    // The table's own entries come first, then the keys of the items in menu order.
    const auto keys = decode_accelerators(data.find(kAccelerators, 9001).value());
    // Modifiers are in toolkit bits after decoding: Ctrl is 0x40 here but 1 in the file. "Quit"
    // has no accel of its own; its key comes from the table, by tag 9.
    EXPECT_EQ(keys, (std::vector<Accelerator>{{9, 'Q', 0x40}, {2, 'O', 0x40}, {4, 342, 0}}));
}

TEST_F(Packing, LaterDescriptionsReplaceResourcesOfTheSameId)
{
    // Passed ahead of the fixture's own description, so string 2 and raw 5 are replaced while
    // string 1 survives.
    dir.file("base.toml", "[strings]\n1 = \"one\"\n2 = \"two\"\n[raw.5]\ntext = \"old\"\n");
    const ResourceData data =
        pack("[strings]\n2 = \"zwei\"\n3 = \"drei\"\n[raw.5]\ntext = \"new\"\n", {"base.toml"});
    // Strings are also written to the module as named literals, so a replacement has to show up
    // both there and in the resource data.
    EXPECT_EQ(values["ZEB_STR_1"], "one");
    EXPECT_EQ(values["ZEB_STR_2"], "zwei");
    EXPECT_EQ(values["ZEB_STR_3"], "drei");
    EXPECT_EQ(data.find(kString, 2), bytes_of("7A776569"));
    EXPECT_EQ(data.find(kRaw, 5), bytes_of("6E6577"));
    // Strings 1, 2 and 3 and one raw resource: the replaced ones leave no second entry.
    EXPECT_EQ(data.index.size(), 4u);
}

TEST_F(Packing, StringsKeepEveryByteInTheirLiterals)
{
    // What the description means once its TOML escapes are resolved: quotes of both kinds, a
    // backslash, control characters and a two-byte character. The 300 letters are longer than a
    // module line of 132 characters may be, so the literal cannot stay on one line.
    const std::string text = "it's a \\ \"q\"\n\tline \xC3\xA9 " + std::string(300, 'x');
    const ResourceData data = pack("[strings]\n4 = \"it's a \\\\ \\\"q\\\"\\n\\tline \u00e9 " +
                                   std::string(300, 'x') + "\"\n");
    EXPECT_EQ(values["ZEB_STR_4"], text);
    // The same text must also be in the resource data, where no quoting applies.
    const auto stored = data.find(kString, 4).value();
    EXPECT_EQ(std::string(stored.begin(), stored.end()), text);
}

// The data outgrows the numbers below the header block: it starts after it.
TEST_F(Packing, ManyBlocksAreNumberedPastTheHeaderBlock)
{
    // Two hex digits make a byte, so this is 10000 bytes. With one-byte blocks, the header and the
    // index page bring it to at least 10000 + 12 + 3072 = 13084 blocks.
    dir.file("big.toml", "[raw.1]\nhex = \"" + std::string(2 * 10000, 'A') + "\"\n");
    // Run directly, because the fixture's own call fixes the block size at 37.
    const Outcome run = run_respack({"--block-size", "1", "big.toml", "-o", "big.uil"});
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto big = uil_values(read_text("big.uil"));
    const std::optional<BlockStream> stream = block_stream(big);
    ASSERT_TRUE(stream.has_value());
    EXPECT_EQ(stream->first, 10001);
    EXPECT_EQ(big.count("BOK_1"), 0u);
    // One value for each data block and one for the header block; nothing is left over at the low
    // numbers.
    EXPECT_EQ(big.size(), static_cast<std::size_t>(stream->total) + 1);
    EXPECT_TRUE(parse_resource_data(stream->data).has_value());

    // At least 23000 + 12 + 3072 = 26084 blocks. This must end in an error that tells the user
    // what to change, not in a module.
    dir.file("huge.toml", "[raw.1]\nhex = \"" + std::string(2 * 23000, 'A') + "\"\n");
    const Outcome refused = run_respack({"--block-size", "1", "huge.toml", "-o", "huge.uil"});
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.errors.find("choose larger blocks"), std::string::npos) << refused.errors;
}

}  // namespace
}  // namespace zeb::test
