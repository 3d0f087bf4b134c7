// Faults in descriptions: each names its file and line, fails the run and leaves no output.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/scratch_dir.h"
#include "tests/tools/respack/respack_run.h"

namespace zeb::test {
namespace {

// One row is one run of the BadInputs test below: toml is written as app.toml and packed, and the
// messages must open with app.toml and this line, then hold the reason. The separate tests after
// the table cover what a single description cannot show: several inputs with several faults, the
// menu bar option and the command line.
struct BadInput {
    // The name becomes the end of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char* name;
    const char* toml;
    int line;
    // An empty reason is found in any text, so the toml_syntax row pins down only the file and the
    // line.
    const char* reason;  // a part of the message
};

// Each row is meant to hold a single fault, as the test compares its line with the first message
// only. In rect_beyond_16_bits each number fits in 16 signed bits, but 32000 + 1000 = 33000 is
// above 32767, so the sum must be checked too; rect_huge uses the largest signed 64-bit integer.
// image_not_bmp names app.toml itself, a file sure to exist without being a picture, while
// nowhere.bmp is never written.
const BadInput kBadInputs[] = {
    {"toml_syntax", "[strings]\n1 = \"open\n", 2, ""},
    {"unknown_kind", "[strings]\n1 = \"a\"\n[widgets.1]\nx = 1\n", 3, "unknown resource kind"},
    {"id_not_a_number", "[fonts.abc]\nfamily = \"x\"\nsize = 1\n", 1, "not an id"},
    {"id_zero", "[strings]\n0 = \"a\"\n", 2, "not an id"},
    {"id_too_large", "[strings]\n40000 = \"a\"\n", 2, "not an id"},
    {"id_leading_zero", "[strings]\n07 = \"a\"\n", 2, "not an id"},
    {"string_not_text", "[strings]\n1 = 5\n", 2, "must be a string"},
    {"string_with_zero", "[strings]\n1 = \"a\\u0000b\"\n", 2, "zero character"},
    {"misspelt_field", "[windows.1]\nrect = [0, 0, 1, 1]\ntitel = \"x\"\n", 3,
     "unknown field 'titel'"},
    {"unknown_window_kind", "[windows.1]\nkind = \"round\"\nrect = [0, 0, 1, 1]\n", 2,
     "unknown kind 'round'"},
    {"unknown_flag", "[windows.1]\nrect = [0, 0, 1, 1]\nflags = [\n  \"resize\",\n  \"wobbly\"]\n",
     5, "unknown window flag 'wobbly'"},
    {"flag_bits_not_stored", "[windows.1]\nrect = [0, 0, 1, 1]\nflags = [0x40000]\n", 3,
     "cannot be stored"},
    {"rect_short", "[windows.1]\nrect = [0, 0, 1]\n", 2, "four integers"},
    {"rect_beyond_16_bits", "[windows.1]\nrect = [32000, 0, 1000, 1]\n", 2, "beyond"},
    {"rect_huge", "[windows.1]\nrect = [0, 0, 9223372036854775807, 1]\n", 2, "beyond"},
    {"rect_missing", "[dialogs.1]\ntitle = \"x\"\n", 1, "'rect'"},
    {"control_without_id",
     "[windows.1]\nrect = [0, 0, 1, 1]\n[[windows.1.controls]]\nkind = \"edit\"\nrect = [0, 0, 1, "
     "1]\n",
     3, "needs an 'id'"},
    {"control_id_twice",
     "[windows.1]\nrect = [0, 0, 1, 1]\ncontrols = [\n { kind = \"edit\", id = 2, rect = [0, 0, 1, "
     "1] },\n { kind = \"text\", id = 2, rect = [0, 0, 1, 1] },\n]\n",
     5, "used twice"},
    {"text_edit_flags",
     "[windows.1]\nrect = [0, 0, 1, 1]\ncontrols = [{ kind = \"text-edit\", id = 1, rect = [0, 0, "
     "1, 1], flags = [\"disabled\"] }]\n",
     3, "only other controls than text edits take 'flags'"},
    {"icon_on_button",
     "[windows.1]\nrect = [0, 0, 1, 1]\ncontrols = [{ kind = \"push-button\", id = 1, rect = [0, "
     "0, 1, 1], icon = 3 }]\n",
     3, "only icon controls take 'icon'"},
    {"submenu_without_item", "[menus.1]\nitems = [\n  [{ title = \"a\", tag = 1 }],\n]\n", 3,
     "must follow the item"},
    {"checked_not_checkable",
     "[menus.1]\nbar = false\nitems = [\n  { title = \"a\", tag = 1, checked = true },\n]\n", 4,
     "must be checkable"},
    {"item_without_tag", "[menus.1]\nitems = [\n  { title = \"a\" },\n]\n", 3, "needs a 'tag'"},
    {"checkable_submenu",
     "[menus.1]\nbar = false\nitems = [\n  { title = \"a\", tag = 1, checkable = true }, [],\n]\n",
     4, "at most one of"},
    {"separator_title", "[menus.1]\nbar = false\nitems = [{ separator = true, title = \"x\" }]\n",
     3, "no title"},
    {"bad_key", "[menus.1]\nitems = [\n  { title = \"a\", tag = 1, accel = \"Ctrl+Pause\" },\n]\n",
     3, "unknown key 'Pause'"},
    {"bad_modifier", "[accelerators.5]\nentries = [\n  { tag = 1, key = \"Hyper+A\" },\n]\n", 3,
     "unknown modifier 'Hyper'"},
    {"accel_on_cascade",
     "[menus.1]\nitems = [\n  { title = \"a\", tag = 1, accel = \"F1\" }, [],\n]\n", 3,
     "only plain and checkable items"},
    {"mnemonic_at_end", "[menus.1]\nitems = [\n  { title = \"Open~\", tag = 1 },\n]\n", 3, "'~'"},
    {"separator_on_bar", "[menus.1]\nitems = [\n  { title = \"a\", tag = 1 },\n  \"-\",\n]\n", 4,
     "set bar = false"},
    {"font_menu_without_styles",
     "[menus.1]\nitems = [\n  { title = \"Font\", tag = 32065 }, [\n    { title = \"Plain\", tag = "
     "32366 },\n  ],\n]\n",
     1, "no style item 32367"},
    {"key_twice_for_a_tag",
     "[menus.1]\nbar = false\nitems = [\n  { title = \"a\", tag = 1, accel = \"F1\" },\n  { title "
     "= \"b\", tag = 1, accel = \"F2\" },\n]\n",
     5, "has the key F1 already"},
    {"accelerator_tag_twice",
     "[accelerators.5]\nentries = [\n  { tag = 1, key = \"A\" },\n  { tag = 1, key = \"B\" },\n]\n",
     4, "has tag 1 already"},
    {"image_not_bmp", "[images.1]\nfile = \"app.toml\"\n", 2, "not a BMP file"},
    {"image_missing", "[images.1]\nfile = \"nowhere.bmp\"\n", 2, "cannot read"},
    {"raw_two_sources", "[raw.1]\ntext = \"a\"\nhex = \"00\"\n", 1, "exactly one of"},
    {"raw_bad_digit", "[raw.1]\nhex = \"0G\"\n", 2, "not a hexadecimal digit"},
    {"raw_odd_digits", "[raw.1]\nhex = \"012\"\n", 2, "odd number"},
    {"font_without_size", "[fonts.1]\nfamily = \"times\"\n", 1, "needs a 'size'"},
    {"font_bad_xlfd", "[fonts.1]\nfamily = \"times\"\nsize = 10\nxlfd = \"times\"\n", 4,
     "X font name"},
    {"font_style_not_kept", "[fonts.1]\nfamily = \"times\"\nsize = 10\nstyle = [0x4]\n", 4,
     "cannot be stored"},
    {"icon_ragged", "[icons.1]\nrows = [\n  \"##\",\n  \"#\",\n]\n", 4, "as wide as the first"},
    {"icon_colour", "[icons.1]\nrows = [\"#x\"]\n", 2, "'#', '.' and ' '"},
    {"user_data_tag", "[images.1]\nfile = \"x.bmp\"\nexternal = true\ndata = { x = \"a\" }\n", 4,
     "not a tag"},
    {"user_data_not_text", "[images.1]\nfile = \"x.bmp\"\nexternal = true\ndata = { 1 = 2 }\n", 4,
     "must be a string"},
};

// The fixture holds no state; it only ties the tests to BadInput as their parameter type.
class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, NameTheirFileAndLineAndWriteNothing)
{
    const BadInput& c = GetParam();
    ScratchDir dir;
    dir.file("app.toml", c.toml);
    // The output directory is made before the run, so that a missing directory cannot be what
    // fails it, and because is_empty throws for a path that does not exist.
    dir.dir("out");
    const Outcome run = run_respack({"app.toml", "-o", "out/app.uil"});
    EXPECT_NE(run.status, 0);
    const std::string where = "app.toml:" + std::to_string(c.line) + ": ";
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the messages begin with, for example, "app.toml:2: ". Any other message printed before it
    // fails the row.
    EXPECT_EQ(run.errors.rfind(where, 0), 0u) << run.errors;
    EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
    // Checking the whole directory, not just app.uil, also catches a partial or temporary file
    // left under another name.
    EXPECT_TRUE(std::filesystem::is_empty(dir.at("out")));
}

// The generator replaces the default numbering, so a failing row shows as
// Respack/BadInputs.NameTheirFileAndLineAndWriteNothing/id_zero and can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Respack, BadInputs, ::testing::ValuesIn(kBadInputs),
                         [](const ::testing::TestParamInfo<BadInput>& input) {
                             return std::string(input.param.name);
                         });

// Every fault of a run is told, not just the first; a fault in any input stops the output.
TEST(Respack, ReportsEveryFaultOfEveryInput)
{
    ScratchDir dir;
    dir.file("a.toml", "[strings]\n1 = 2\n");
    dir.file("b.toml", "[strings]\n1 = \"fine\"\n2 = 3\n[raw.1]\n");
    const Outcome run = run_respack({"a.toml", "b.toml", "-o", "out.uil"});
    EXPECT_NE(run.status, 0);
    // These look anywhere in the messages, so the order in which the inputs are reported is left
    // open.
    EXPECT_NE(run.errors.find("a.toml:2: "), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("b.toml:3: "), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("b.toml:4: "), std::string::npos) << run.errors;
    EXPECT_FALSE(std::filesystem::exists("out.uil"));
}

// Menu 7 exists in both runs, but with bar = false it does not count as a menu bar.
TEST(Respack, TheTaskWindowsMenuBarMustExist)
{
    ScratchDir dir;
    dir.file("app.toml", "[menus.7]\nbar = false\nitems = []\n");
    const Outcome missing = run_respack({"--menubar", "7", "app.toml", "-o", "out.uil"});
    EXPECT_NE(missing.status, 0);
    EXPECT_EQ(missing.errors.rfind("app.toml:1: the task window's menu bar 7", 0), 0u)
        << missing.errors;
    EXPECT_FALSE(std::filesystem::exists("out.uil"));

    // The same file without its bar line now packs, which shows that a menu is a bar by default
    // and that bar = false alone made the first run fail.
    dir.file("app.toml", "[menus.7]\nitems = []\n");
    EXPECT_EQ(run_respack({"--menubar", "7", "app.toml", "-o", "out.uil"}).status, 0);
}

TEST(Respack, RefusesABadCommandLine)
{
    ScratchDir dir;
    dir.file("app.toml", "");
    // In turn: no output, no input, a block size too small, one too large, and an unknown option.
    // The vector type is spelled out because nested braces give the loop no type to deduce.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"app.toml"},
             {"-o", "out.uil"},
             {"--block-size", "0", "app.toml", "-o", "out.uil"},
             {"--block-size", "32001", "app.toml", "-o", "out.uil"},
             {"--colour", "app.toml", "-o", "out.uil"},
         }) {
        const Outcome run = run_respack(args);
        // A bad command line has its own status, 2; the tests of faulty descriptions ask only for
        // a status other than 0.
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_NE(run.errors.find("usage:"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists("out.uil"));
}

}  // namespace
}  // namespace zeb::test
