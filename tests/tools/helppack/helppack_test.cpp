// helppack: what it writes, and how it reports bad descriptions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/scratch_dir.h"
#include "tests/tools/respack/respack_run.h"

namespace zeb::test {
namespace {

// Runs helppack on descriptions written to a scratch directory and checks either the exact bytes
// of the packed file or the exit status and error text. Pictures that a description names must be
// written to the same directory before it is packed. The expected bytes are built by hand, so a
// change in the file layout has to be repeated here.
void write(const std::string& path, std::string_view bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The file names are fixed, so a second call in the same directory replaces the description and
// the output of the first.
Outcome pack(const ScratchDir& dir, std::string_view toml)
{
    write(dir.at("in.toml"), toml);
    return run_program({HELPPACK_PATH, dir.at("in.toml"), "-o", dir.at("out.csc")});
}

// Writes the lowest byte first, as BMP headers need: 54 becomes 36 00 00 00. It overwrites and
// never grows the string, so the four bytes must already exist.
void put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        bytes[at + static_cast<std::size_t>(k)] = static_cast<char>(value >> (8 * k));
}

// A 2 x 3 picture of 24 bits, rows padded to 8 bytes.
std::string tiny_bmp(std::uint32_t compression = 0)
{
    // 14 bytes of file header, 40 of info header and three rows. A row is 2 pixels of 3 bytes, 6
    // in all, padded to 8, which makes 78 bytes together. Fields not set below keep the filler.
    std::string bytes(54 + 3 * 8, '\x7f');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    put32(bytes, 10, 54);
    put32(bytes, 14, 40);
    put32(bytes, 18, 2);
    put32(bytes, 22, 3);
    // Two 16-bit fields in one write: 1 plane in the low half, 24 bits per pixel in the high half.
    put32(bytes, 26, 1 | 24 << 16);
    put32(bytes, 30, compression);
    return bytes;
}

TEST(Helppack, WritesHeaderTopicsAndPictures)
{
    ScratchDir dir;
    write(dir.at("p.bmp"), tiny_bmp());
    const Outcome outcome = pack(dir, R"(
title = "T"
[[topic]]
id = 9
title = "Nine"
keywords = ["k"]
body = "a{jump 12 go}{picture p.bmp}{margin 20}b{{c{byte 233}"
[[topic]]
id = 3
kind = 2
title = "Three"
body = ""
)");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const std::string file = read_text(dir.at("out.csc"));
    EXPECT_EQ(file.substr(0, 24), "ZEBFILE 200" + std::string(13, ' '));
    EXPECT_EQ(file.substr(32, 8), "00000002");
    // The title and its zero byte, eight digits, then the first character of topic 3's record. The
    // literals are split because an octal escape would swallow the digits after it, and the length
    // is given because the bytes contain zeros.
    EXPECT_EQ(file.substr(80, 11), std::string("T\0"
                                               "00000000",
                                               10) +
                                       "3");
    // The index comes last, topic 3 first.
    const std::size_t index = std::stoul(file.substr(24, 8));
    // Two entries of eight decimal digits each, and nothing after them.
    ASSERT_EQ(index + 16, file.size());
    const std::size_t three = std::stoul(file.substr(index, 8));
    EXPECT_EQ(file.substr(three, 15), std::string("3\0\2Three\0"
                                                  "0\0"
                                                  "0\0"
                                                  "0\0",
                                                  15));
    const std::string bmp = tiny_bmp();
    // The link and the picture become control bytes followed by their arguments as text; 2 and 3
    // are the picture's width and height. The doubled brace comes out as one, and {byte 233} as
    // the single byte E9.
    const std::string body = std::string(
                                 "a\x10"
                                 "12 go\x10\x05"
                                 "1\0"
                                 "2\0"
                                 "3\0",
                                 15) +
                             std::to_string(bmp.size()) + '\0' + bmp +
                             "\x14"
                             "20 b{c\xe9\x04";
    const std::size_t nine = std::stoul(file.substr(index + 8, 8));
    const std::string line = std::string(
        "9\0\0Nine\0"
        "0\0"
        "0\0"
        "1\0k\0",
        16);
    EXPECT_EQ(file.substr(nine, line.size()), line);
    // Eight digits and the terminator. The body is 15 + 2 + 1 + 78 + 9 = 105 bytes here, so the
    // record says 00000105.
    char length[9];
    std::snprintf(length, sizeof length, "%08zu", body.size());
    EXPECT_EQ(file.substr(nine + line.size(), 8 + body.size()), length + body);
}

TEST(Helppack, ReportsFileLineAndReason)
{
    ScratchDir dir;
    write(dir.at("packed.bmp"), tiny_bmp(1));
    struct Case {
        const char* toml{};
        const char* expected{};  // after "in.toml:"
        const char* also = "";
    };
    // A missing or bad id or title is reported at the line of the topic's header, while an error
    // inside a multi-line body is reported at its own line: the {tab 3} stands two lines below the
    // one that opens the body, hence 6.
    const Case cases[] = {
        {"title = \"a\"\n[[topic]]\nid = 1\n", "2: 'title' is missing"},
        {"[[topic]]\nid = 1\ntitle = \"x\"\nbody = \"\"\"\none\ntwo {tab 3}\"\"\"\n",
         "6: '{tab}' takes no argument"},
        {"[[topic]]\nid = 1\ntitle = \"x\"\nbody = \"{jump x}\"\n",
         "4: a link needs a topic id above 0"},
        {"[[topic]]\nid = 1\ntitle = \"x\"\nbody = \"{picture packed.bmp}\"\n", "4: the picture '",
         "only uncompressed ones"},
        {"[[topic]]\nid = 1\ntitle = \"x\"\nbody = \"{picture none.bmp}\"\n",
         "4: cannot read the picture"},
        {"[[topic]]\nid = 1\ntitle = \"x\"\nbody = \"a\\u0004\"\n",
         "4: the text holds the control"},
        {"[[topic]]\nid = 1\ntitle = \"x\"\nbody = \"\"\n[[topic]]\nid = 1\ntitle = \"y\"\n"
         "body = \"\"\n",
         "5: topic 1 is described twice, first on line 1"},
        {"[[topic]]\nid = 0\ntitle = \"x\"\nbody = \"\"\n", "2: 'id' must be a whole number"},
        {"colour = 3\n", "1: unknown key 'colour'"},
        {"title = [\n", "1: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toml);
        const Outcome outcome = pack(dir, c.toml);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.errors.find(dir.at("in.toml") + ":" + c.expected), std::string::npos)
            << outcome.errors;
        EXPECT_NE(outcome.errors.find(c.also), std::string::npos) << outcome.errors;
    }
    // One character over the limit, so the boundary itself is tested.
    std::string long_title =
        "[[topic]]\nid = 1\nbody = \"\"\ntitle = \"" + std::string(256, 'x') + "\"\n";
    EXPECT_NE(pack(dir, long_title).errors.find(":4: 'title' is longer than 255"),
              std::string::npos);
}

}  // namespace
}  // namespace zeb::test
