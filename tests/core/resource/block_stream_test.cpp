// The resource block stream over raw blocks.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string>

#include "tests/core/resource/resource_data.h"
#include "zeb/res.h"

namespace {

using zeb::test::BlockServer;
using zeb::test::Bytes;

// Each byte equals its own offset (sizes here stay below 256), so a byte read back tells where the
// stream was.
Bytes counting(std::size_t size)
{
    Bytes data(size);
    std::iota(data.begin(), data.end(), static_cast<unsigned char>(0));
    return data;
}

// Opens on construction, so a BlockServer must already be in place; declared after the server, the
// stream is closed before the server goes. A failed open leaves file null, and r_fclose is given
// that null too.
struct Stream {
    R_FILE* file = r_fopen("");
    ~Stream() { r_fclose(file); }
};

TEST(BlockStream, HeaderNeedsThreeFieldsAndBlocksThatExist)
{
    struct Case {
        const char* header;
        bool opens;
    };
    // The fields are data size, first block and block size. 100 blocks of 1 byte from 32767 would
    // need numbers up to 32866. 100 bytes in blocks of 37 take three blocks, so a start at 9999
    // would cover 9999 to 10001.
    const Case cases[] = {
        {"100 1 37", true},
        {"  100\n1\t37 trailing", true},
        {"0 1 37", true},
        {"100 1", false},
        {"", false},
        {"x 1 37", false},
        {"100 1 0", false},
        {"100 1 -37", false},
        {"-1 1 37", false},
        {"100 0 37", false},
        {"100 1 40000", false},
        {"100 32767 1", false},  // blocks past the last number
        {"100 9999 37", false},  // the data would run across the header's block
        {"100 10000 37", false},
        {"100 10001 37", true},
        {"99999999999999999999 1 37", false},
    };
    for (const Case& c : cases) {
        BlockServer server(counting(100));
        server.header = c.header;
        Stream stream;
        EXPECT_EQ(stream.file != nullptr, c.opens) << '"' << c.header << '"';
        ASSERT_FALSE(server.capacities.empty());
        EXPECT_EQ(server.capacities.front(), 512);
    }
    BlockServer server(counting(100));
    server.missing.insert(10000);
    EXPECT_EQ(Stream().file, nullptr);
}

TEST(BlockStream, ReadsAcrossBlocksAndStopsAtTheEnd)
{
    const Bytes data = counting(100);
    // Blocks 5, 6 and 7 hold bytes 0-36, 37-73 and 74-99, so the 50 bytes from position 30 are
    // joined from pieces of 7, 37 and 6.
    BlockServer server(data, 37, 5);
    Stream stream;
    ASSERT_NE(stream.file, nullptr);

    unsigned char out[100] = {};
    ASSERT_EQ(r_fseek(stream.file, 30, SEEK_SET), 0);
    EXPECT_EQ(r_fread(out, 1, 50, stream.file), 50u);
    EXPECT_TRUE(std::equal(out, out + 50, data.begin() + 30));
    EXPECT_EQ(server.capacities.back(), 38);  // the block and its terminator

    // Whole items only, up to the end of the data.
    r_fseek(stream.file, -10, SEEK_END);
    // Ten bytes are left from 90. Two items of four fit, and the position stops at 98, after the
    // last whole item.
    EXPECT_EQ(r_fread(out, 4, 5, stream.file), 2u);
    EXPECT_EQ(out[0], 90);
    EXPECT_EQ(r_fread(out, 1, 1, stream.file), 1u);
    EXPECT_EQ(out[0], 98);

    r_fseek(stream.file, -5, SEEK_CUR);
    EXPECT_EQ(r_fread(out, 1, 1, stream.file), 1u);
    EXPECT_EQ(out[0], 94);
    r_fseek(stream.file, 0, SEEK_END);
    EXPECT_EQ(r_fread(out, 1, 1, stream.file), 0u);
}

TEST(BlockStream, MissingOrShortBlocksAndBadPositionsEndTheRead)
{
    const Bytes data = counting(100);
    {
        BlockServer server(data, 37);
        server.missing.insert(2);
        Stream stream;
        unsigned char out[100];
        EXPECT_EQ(r_fread(out, 10, 10, stream.file), 3u);  // 37 bytes: three whole items
        // Position 80 lies in block 3, which is served, so the failed read before it does not
        // spoil the stream.
        r_fseek(stream.file, 80, SEEK_SET);
        EXPECT_EQ(r_fread(out, 1, 20, stream.file), 20u);
    }
    {
        BlockServer server(data, 37);
        // Block 1 gives 36 of its 37 bytes, and then none of it counts, not even the 10 bytes
        // asked for.
        server.short_by[1] = 1;
        Stream stream;
        unsigned char out[100];
        EXPECT_EQ(r_fread(out, 1, 10, stream.file), 0u);
        // The last block is short by right: the data ends in it.
        r_fseek(stream.file, 74, SEEK_SET);
        EXPECT_EQ(r_fread(out, 1, 26, stream.file), 26u);
    }
    {
        BlockServer server(data, 37);
        Stream stream;
        unsigned char out[100];
        r_fseek(stream.file, -1, SEEK_SET);
        EXPECT_EQ(r_fread(out, 1, 1, stream.file), 0u);
        r_fseek(stream.file, 1, SEEK_SET);
        // 1 + LONG_MAX does not fit in a long; the read that follows has to find nothing instead
        // of using a wrapped position.
        r_fseek(stream.file, LONG_MAX, SEEK_CUR);
        EXPECT_EQ(r_fread(out, 1, 1, stream.file), 0u);
        r_fseek(stream.file, 0, SEEK_SET);
        // The byte count overflows size_t, so nothing is read and the position stays at 0: the
        // next read still gets all 100 bytes as 50 items.
        EXPECT_EQ(r_fread(out, SIZE_MAX, 2, stream.file), 0u);
        EXPECT_EQ(r_fread(out, 2, SIZE_MAX, stream.file), 50u);
        EXPECT_EQ(r_fread(nullptr, 1, 1, stream.file), 0u);
        EXPECT_EQ(r_fread(out, 1, 1, nullptr), 0u);
    }
}

}  // namespace
