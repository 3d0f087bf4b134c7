// What respack writes, uil compiles.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "tests/support/scratch_dir.h"
#include "tests/tools/respack/resource_data.h"
#include "tests/tools/respack/respack_run.h"

namespace zeb::test {
namespace {

const std::string kResources = RESOURCES_DIR;

// The first TOML block of the tool's documentation: its full example.
std::string readme_example()
{
    // Gives an empty string when there is no TOML fence, which the test using it asserts against,
    // so a reworked document fails there and not inside respack.
    const std::string readme = read_text(RESPACK_README);
    const std::string fence = "```toml\n";
    const std::size_t start = readme.find(fence);
    if (start == std::string::npos)
        return {};
    const std::size_t end = readme.find("```", start + fence.size());
    return readme.substr(start + fence.size(), end - start - fence.size());
}

TEST(Uil, CompilesTheDocumentedExampleWithTheStandardResources)
{
    ScratchDir dir;
    const std::string example = readme_example();
    ASSERT_FALSE(example.empty());
    dir.file("example.toml", example);
    // The inputs mix two TOML files with a ready-made .uil module. The bare names rely on the
    // scratch directory being the current one.
    const Outcome packed =
        run_respack({"--menubar", "100", kResources + "/standard.toml", "example.toml",
                     kResources + "/scrollbars.uil", "-o", "example.uil"});
    // Stops the test here with respack's own message, as uil would have nothing to compile.
    ASSERT_EQ(packed.status, 0) << packed.errors;
    const Outcome compiled = run_uil({"-o", "example.uid", "example.uil"});
    EXPECT_EQ(compiled.status, 0) << compiled.errors;
    EXPECT_GT(std::filesystem::file_size("example.uid"), 0u);
}

TEST(Uil, CompilesBlocksOfTheLargestSize)
{
    ScratchDir dir;
    // 40000 digits, written twice into the file, make 40000 bytes of raw data: more than one block
    // of 32000, so the first block is certain to be full.
    std::string hex;
    for (int i = 0; i < 40000; ++i)
        hex += "0123456789ABCDEF"[i % 16];
    dir.file("big.toml", "[raw.1]\nhex = \"" + hex + hex + "\"\n");
    ASSERT_EQ(run_respack({"--block-size", "32000", "big.toml", "-o", "big.uil"}).status, 0);
    const std::map<std::string, std::string> values = uil_values(read_text("big.uil"));
    ASSERT_EQ(values.count("BOK_1"), 1u);
    // The block's value is still hex at this point, two digits to the byte: 32000 bytes are 64000
    // characters.
    EXPECT_EQ(values.at("BOK_1").size(), 64000u);
    const Outcome compiled = run_uil({"-o", "big.uid", "big.uil"});
    EXPECT_EQ(compiled.status, 0) << compiled.errors;
}

// Long texts are cut into pieces wherever they stand, escapes unbroken, and come back whole.
TEST(Uil, LongTextsKeepToTheLineLimit)
{
    ScratchDir dir;
    // Each round is 6 bytes once decoded, since the accented letter takes two in UTF-8. Sixty
    // rounds make 360 bytes, far beyond one line, and put quotes, backslashes and non-ASCII bytes
    // at many different distances from the cuts.
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += R"(ab\u00e9'\\)";  // TOML escapes: an e with an acute accent, a backslash
    // The same text stands as a plain string and as a menu title, two places with different
    // surroundings on the line.
    dir.file("long.toml", "[strings]\n1 = \"" + text + "\"\n[menus.2]\nitems = [{ title = \"" +
                              text + "\", tag = 1, accel = \"Ctrl+Alt+Shift+Keypad9\" }]\n");
    ASSERT_EQ(run_respack({"long.toml", "-o", "long.uil"}).status, 0);
    const std::string module = read_text("long.uil");
    std::istringstream lines(module);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 132u) << line;
    std::string expected;
    for (int i = 0; i < 60; ++i)
        expected += "ab\xC3\xA9'\\";
    // The index operator gives an empty string for a missing name, so a lost or malformed value
    // shows as a mismatch. The menu title is not compared; the line limit and uil's run cover it.
    EXPECT_EQ(uil_values(module)["ZEB_STR_1"], expected);
    const Outcome compiled = run_uil({"-o", "long.uid", "long.uil"});
    EXPECT_EQ(compiled.status, 0) << compiled.errors;
}

// The fixture that readers of the resource data test with: made by the build.
TEST(Uil, ManyResourcesInSmallBlocksCompile)
{
    const std::string uid = MANY_UID;
    ASSERT_TRUE(std::filesystem::exists(uid));
    // The module is expected beside the compiled file, with the same stem.
    const std::string module = std::filesystem::path(uid).replace_extension(".uil").string();
    const std::optional<BlockStream> stream = block_stream(uil_values(read_text(module)));
    ASSERT_TRUE(stream.has_value());
    EXPECT_EQ(stream->size, 37);
    // More than 1000 full blocks means at least 37037 bytes, so a block number or size that is off
    // anywhere makes block_stream fail.
    EXPECT_GT(stream->total / 37, 1000);
    const std::optional<ResourceData> data = parse_resource_data(stream->data);
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(data->index.size(), 600u);
    std::map<int, int> kinds;
    for (const IndexEntry& e : data->index)
        ++kinds[e.type];
    // The counts add up to the 600 entries asserted above; a change to the fixture has to update
    // both.
    EXPECT_EQ(kinds, (std::map<int, int>{
                         {0, 60}, {1, 60}, {2, 30}, {3, 210}, {4, 60}, {5, 60}, {6, 60}, {7, 60}}));
    // Two pages of index: every entry of both decodes.
    for (const IndexEntry& e : data->index) {
        // Looks the entry up by type and id instead of using its offset, so find is tested too;
        // value() throws if it finds nothing.
        const auto bytes = data->find(e.type, e.id).value();
        // Types 1 and 5 share the layout format. Types 3, 4, 6 and 7 have no decoder here and
        // count as decoded once find returns them.
        const bool decodes = e.type == 1 || e.type == 5 ? decode_layout(bytes).has_value()
                             : e.type == 0              ? decode_menu(bytes).has_value()
                             : e.type == 2              ? decode_accelerators(bytes).has_value()
                                                        : true;
        EXPECT_TRUE(decodes) << e.type << ' ' << e.id;
    }
}

}  // namespace
}  // namespace zeb::test
