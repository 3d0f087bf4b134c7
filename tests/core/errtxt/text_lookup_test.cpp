/*
 * Checks where the text for a message id comes from: a cache of recent texts, the application's
 * text file, the built-in table, or failing these a line made from the id itself. The file is
 * found in the start-up directory and overrides the table id by id. Naming a file empties the
 * cache, so that texts remembered from the old file are not served for the new one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include "core/errtxt/builtin_texts.h"
#include "tests/support/startup_dir.h"
#include "zeb/attr.h"
#include "zeb/errtxt.h"

namespace {

using zeb::test::StartupDir;

// length may be at most 256, the size of the buffer behind it.
std::string text(MSG_ID id, long length = 64)
{
    char buffer[256];
    return zebv_errtxt_get_text(id, buffer, length);
}

TEST(TextLookup, WithoutAFileTextsComeFromTheTableOrNameTheId)
{
    const StartupDir dir;
    // An id without a text is taken apart: 0x7F3A0010 gives category 3/10 from its digits 3 and A,
    // and number 16 from its low half. With a leading byte of 0, as in 0x00999999, the line says
    // STD instead of NUM.
    const struct {
        MSG_ID id;
        const char* text;
    } cases[] = {
        {0x01510001, "Failed to allocate heap memory"},
        {0x01830007, "No room for recusive API mark"},
        {0x00510000, "Failed to allocate memory"},
        {0x01820006, "%s\n%s\n%s\n%s\n"},
        {0x01999999, "MSG 0x01999999 [CAT 9/9 NUM 39321 ]"},
        {0x00999999, "MSG 0x00999999 [CAT 9/9 STD 39321 ]"},
        {0x7F3A0010, "MSG 0x7f3a0010 [CAT 3/10 NUM 16 ]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(c.id), c.text);
}

TEST(TextLookup, BuiltinIdsAreUnique)
{
    std::set<MSG_ID> ids;
    for (const zeb::BuiltinText& row : zeb::kBuiltinTexts)
        EXPECT_TRUE(ids.insert(row.id).second) << std::hex << row.id;
}

TEST(TextLookup, FileLinesReplaceBuiltinTexts)
{
    const StartupDir dir;
    // An empty text or a line with no quote does not count, so 0x01510003 and 0x01510004 fall back
    // to the table. 0x01999999 is in no table row, so the file can also add ids.
    dir.write("ERRCODES.TXT",
              "# texts of this application\n"
              "22085633 \"Heap\\tgone\" the decimal form\n"
              "0x01510002 \"Global \\\"gone\\\"\"\n"
              "0x01510002 \"the second line for an id is not read\"\n"
              "0x01510003 \"\"\n"
              "0x01510004 no quote\n"
              "0x01999999 \"Numbered by the application\"\n");
    EXPECT_EQ(text(0x01510001), "Heap\tgone");
    EXPECT_EQ(text(0x01510002), "Global \"gone\"");
    EXPECT_EQ(text(0x01510003), "Failed to allocate stack space");
    EXPECT_EQ(text(0x01510004), "Failed to allocate resource");
    EXPECT_EQ(text(0x01999999), "Numbered by the application");
    EXPECT_EQ(text(0x01510005), "Failed to allocate object");
}

TEST(TextLookup, LongLinesDoNotSpillIntoTheNextLine)
{
    const StartupDir dir;
    // The 1, the blank, the quote and 252 letters make 255 characters, so a reader taking the line
    // in pieces of that size would find 0x01510005 at the start of the next piece.
    dir.write("ERRCODES.TXT", "1 \"" + std::string(252, 'a') + "0x01510005 \"tail\"\n");
    EXPECT_EQ(text(0x01510005), "Failed to allocate object");
    // Even with 256 bytes to fill, the text from the file ends after 63 characters.
    EXPECT_EQ(text(1, 256), std::string(63, 'a'));
}

// The file stays open; rewriting it in place shows which texts are read from it again.
TEST(TextLookup, SixteenRecentTextsAreServedFromTheCache)
{
    const StartupDir dir;
    auto file = [](const char* version) {
        std::string lines;
        for (int id = 1; id <= 17; ++id)
            lines += std::to_string(id) + " \"" + version + std::to_string(id) + "\"\n";
        return lines;
    };
    dir.write("ERRCODES.TXT", file("old "));
    // Seventeen texts pass through sixteen places, so afterwards 1 has been pushed out and 2 is
    // the oldest.
    for (int id = 1; id <= 17; ++id)
        EXPECT_EQ(text(id), "old " + std::to_string(id));
    dir.write("ERRCODES.TXT", file("new "));
    EXPECT_EQ(text(17), "old 17");
    // This use makes 2 the newest, so 3 is the one to give way when 1 is read again.
    EXPECT_EQ(text(2), "old 2");
    EXPECT_EQ(text(1), "new 1");  // the least recent text had to make room
    EXPECT_EQ(text(3), "new 3");  // it gave its place to 1
    EXPECT_EQ(text(2), "old 2");
}

TEST(TextLookup, NamingAFileEmptiesTheCache)
{
    const StartupDir dir;
    dir.write("ERRCODES.TXT", "0x01510001 \"first\"\n");
    dir.write("other.txt", "0x01510001 \"second\"\n");
    EXPECT_EQ(text(0x01510001), "first");
    zebk_vobj_set_attr(nullptr, ATTR_ERRTXT_FILENAME, reinterpret_cast<long>("other.txt"));
    EXPECT_STREQ(zebv_errtxt_get_filename(), "other.txt");
    EXPECT_EQ(text(0x01510001), "second");
    zebv_errtxt_set_filename(nullptr);
    EXPECT_STREQ(zebv_errtxt_get_filename(), "ERRCODES.TXT");
    EXPECT_EQ(text(0x01510001), "first");

    zebv_errtxt_set_filename(std::string(300, 'n').c_str());
    EXPECT_EQ(std::string(zebv_errtxt_get_filename()), std::string(255, 'n'));
    // No file has the cut name, so the table answers.
    EXPECT_EQ(text(0x01510001), "Failed to allocate heap memory");
}

TEST(TextLookup, TextIsCutToTheBuffer)
{
    const StartupDir dir;
    EXPECT_EQ(text(0x01510001, 8), "Failed ");
    EXPECT_EQ(text(0x01510001, 1), "");
    EXPECT_EQ(zebv_errtxt_get_text(0x01510001, nullptr, 64), nullptr);
    char untouched = 'u';
    // With a length of 0 not even a terminator may be written.
    zebv_errtxt_get_text(0x01510001, &untouched, 0);
    EXPECT_EQ(untouched, 'u');
}

TEST(TextLookup, FileIsReadFromTheStartupDirectoryAndTheCurrentOneIsKept)
{
    const StartupDir dir;
    dir.write("ERRCODES.TXT", "0x01510001 \"from the start-up directory\"\n");
    std::filesystem::create_directory("elsewhere");
    std::filesystem::current_path("elsewhere");
    const auto here = std::filesystem::current_path();
    EXPECT_EQ(text(0x01510001), "from the start-up directory");
    EXPECT_EQ(std::filesystem::current_path(), here);
}

}  // namespace
