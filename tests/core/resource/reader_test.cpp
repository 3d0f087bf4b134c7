// Opening the resource data, its paged index and the read cache.
#include <gtest/gtest.h>

#include <string>

#include "tests/core/resource/resource_data.h"
#include "tests/support/errors.h"
#include "zeb/furl.h"
#include "zeb/memory.h"

namespace {

using zeb::test::BlockServer;
using zeb::test::Bytes;
using zeb::test::ErrorCapture;
using zeb::test::ResourceFile;

constexpr MSG_ID kNoStream = 0x01540001;
constexpr MSG_ID kReadFailed = 0x01560001;
constexpr MSG_ID kCorrupted = 0x01570001;

// Opens the data over a server of its own. The constructor body runs once the server is in place,
// and furl_end runs before the server member is destroyed, also when opening failed.
struct OpenFile {
    explicit OpenFile(const Bytes& data, long block_size = 37) : server(data, block_size)
    {
        opened = furl_begin("") != FALSE;
    }
    ~OpenFile() { furl_end(); }

    // The blocks fetched while the step runs.
    template <typename Step>
    long fetches_of(Step&& step)
    {
        // The difference of two counts; 0 means that the step was answered from memory.
        const long before = server.fetches;
        step();
        return server.fetches - before;
    }

    BlockServer server;
    bool opened = false;
};

std::string text_of(char* text)
{
    std::string copy = text != nullptr ? text : "(null)";
    zebv_mem_free(text);
    return copy;
}

TEST(ResourceReader, OpensOnlySoundData)
{
    ResourceFile file;
    file.add(zeb::test::kString, 1, "one").add(zeb::test::kString, 2, "two");
    {
        OpenFile open(file.bytes());
        ASSERT_TRUE(open.opened);
        EXPECT_EQ(furl_get_nbr_res(), 2);
        EXPECT_EQ(furl_get_version(), 4);
        EXPECT_NE(furl_get_fp(), nullptr);
        EXPECT_EQ(text_of(furl_get_string(2)), "two");
    }
    // The inner scope has closed the data, which resets the stream and the count.
    EXPECT_EQ(furl_get_fp(), nullptr);
    EXPECT_EQ(furl_get_nbr_res(), 0);

    const Bytes whole = file.bytes();
    Bytes index_past_end = whole;
    // Bytes 8 to 11 of the header hold the index offset, high byte first. Six bytes of text put
    // the index at 18; the new low byte makes it 240, in a file of 42 bytes.
    index_past_end[11] = 0xF0;
    struct Case {
        const char* what;
        Bytes data;
        MSG_ID id;
    };
    const Case cases[] = {
        {"magic", file.bytes(0xDEADC0DF), kCorrupted},
        {"version 3", file.bytes(0xDEADC0DE, 3), kCorrupted},
        {"short header", Bytes(whole.begin(), whole.begin() + 11), kReadFailed},
        {"index past the end", index_past_end, kCorrupted},
    };
    for (const Case& c : cases) {
        // Created before the data is opened, because the error is raised in OpenFile's
        // constructor.
        ErrorCapture errors;
        OpenFile open(c.data);
        EXPECT_FALSE(open.opened) << c.what;
        EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{c.id}) << c.what;
        EXPECT_EQ(furl_get_fp(), nullptr) << c.what;
    }

    ErrorCapture errors;
    BlockServer server(file.bytes());
    // Without block 10000 the stream itself does not open, which is reported differently from a
    // header that cannot be read.
    server.missing.insert(10000);
    EXPECT_EQ(furl_begin(""), FALSE);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kNoStream});
}

TEST(ResourceReader, FindsEntriesOnEveryPageOfTheIndex)
{
    // 300 strings with even ids: two pages, of 256 and 44 entries.
    ResourceFile file;
    // Even ids leave gaps, so an odd id is absent even where it lies between two entries.
    for (int i = 1; i <= 300; ++i)
        file.add(zeb::test::kString, static_cast<std::uint16_t>(2 * i), "s" + std::to_string(i));
    OpenFile open(file.bytes(), 100);
    ASSERT_TRUE(open.opened);

    for (const int i : {1, 128, 256, 257, 300})
        EXPECT_EQ(text_of(furl_get_string(2 * i)), "s" + std::to_string(i)) << i;

    long size = 0;
    int type = -1;
    int id = 0;
    // Positions count from 0: 255 is the last entry of the first page, with id 2 * 256 = 512, and
    // 256 the first of the second, with id 514 and the four bytes "s257".
    EXPECT_TRUE(furl_get_res_idx_info(255, &size, &type, &id));
    EXPECT_EQ(id, 512);
    EXPECT_TRUE(furl_get_res_idx_info(256, &size, &type, &id));
    EXPECT_EQ(id, 514);
    EXPECT_EQ(type, zeb::test::kString);
    EXPECT_EQ(size, 4);
    EXPECT_TRUE(furl_get_res_idx_info(299, nullptr, nullptr, &id));
    EXPECT_EQ(id, 600);
    EXPECT_FALSE(furl_get_res_idx_info(300, &size, &type, &id));
    EXPECT_FALSE(furl_get_res_idx_info(-1, &size, &type, &id));

    // A key between the two pages' ranges, or past both, is absent without any reading.
    EXPECT_EQ(open.fetches_of([] { EXPECT_FALSE(furl_find_res(zeb::test::kString, 513)); }), 0);
    // The type outranks the id in the sort order, so raw 2 comes after every string in spite of
    // its low id.
    EXPECT_EQ(open.fetches_of([] { EXPECT_FALSE(furl_find_res(zeb::test::kRaw, 2)); }), 0);
    // Id 3 lies within the first page's range, so here the page itself has to be searched.
    EXPECT_FALSE(furl_find_res(zeb::test::kString, 3));
}

// An index that cannot be read, or that places a resource outside the data, is a failure and
// says so: it is not a resource that is missing.
TEST(ResourceReader, ReportsAnIndexItCannotUse)
{
    ResourceFile file;
    file.add(zeb::test::kRaw, 1, "raw")
        .add(zeb::test::kFont, 2, zeb::test::font(10, 0, "times", "fixed"));
    const Bytes whole = file.bytes();
    {
        OpenFile open(whole, 8);
        ASSERT_TRUE(open.opened);
        // Blocks count from 1, so this is the last one. The file has 59 bytes: 58 / 8 + 1 = 8,
        // which holds the end of the index. It is removed after opening, since the failure is
        // meant to come with the first use of the index.
        open.server.missing.insert(static_cast<int>(whole.size() - 1) / 8 + 1);
        ErrorCapture errors;
        EXPECT_FALSE(furl_find_res(zeb::test::kRaw, 1));
        EXPECT_EQ(furl_get_raw(1), nullptr);
        EXPECT_FALSE(furl_get_res_idx_info(0, nullptr, nullptr, nullptr));
        EXPECT_EQ(zebv_res_get_font_map_array(), nullptr);
        // One error for each of the four calls: a failed read of the index is neither remembered
        // as absence nor reported twice.
        EXPECT_EQ(errors.ids(), std::vector<MSG_ID>(4, kReadFailed));
    }

    // The size of the first entry, raw 1, reaches past the end.
    Bytes outside = whole;
    // An entry is 12 bytes: id, type, size, offset. Byte 4 of the first of two entries is the high
    // byte of its size, which grows from 3 to 0x7F000003.
    outside[whole.size() - 2 * 12 + 4] = 0x7F;
    OpenFile open(outside);
    ASSERT_TRUE(open.opened);
    ErrorCapture errors;
    EXPECT_EQ(furl_get_raw(1), nullptr);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kCorrupted});
}

TEST(ResourceReader, CachesResourcesOfSixteenTo2000Bytes)
{
    ResourceFile file;
    for (const int size : {15, 16, 2000, 2001})
        file.add(zeb::test::kRaw, static_cast<std::uint16_t>(size),
                 std::string(static_cast<std::size_t>(size), 'x'));
    // Blocks of 4 bytes are smaller than any resource here, so a read that bypasses the cache has
    // to fetch.
    OpenFile open(file.bytes(), 4);
    ASSERT_TRUE(open.opened);

    for (const int size : {15, 16, 2000, 2001}) {
        ASSERT_TRUE(furl_find_res(zeb::test::kRaw, size));
        std::string out(static_cast<std::size_t>(size), '\0');
        const long fetched =
            open.fetches_of([&] { EXPECT_EQ(furl_read_bytes(size, out.data()), size); });
        // Finding a resource already loads it if its size is within the limits, so reading it
        // afterwards fetches nothing.
        EXPECT_EQ(fetched == 0, size == 16 || size == 2000) << size;
        EXPECT_EQ(out, std::string(static_cast<std::size_t>(size), 'x'));
    }

    furl_set_cache_size(0);
    ASSERT_TRUE(furl_find_res(zeb::test::kRaw, 16));
    char out[16];
    EXPECT_GT(open.fetches_of([&] { EXPECT_EQ(furl_read_bytes(16, out), 16); }), 0);
    std::string beyond(100000, '\0');
    EXPECT_EQ(furl_read_bytes(100000, beyond.data()), 0) << "past the end of the data";
}

TEST(ResourceReader, DropsTheOldestBlocksFirst)
{
    ResourceFile file;
    for (std::uint16_t id = 1; id <= 3; ++id)
        file.add(zeb::test::kRaw, id, std::string(20, static_cast<char>('a' + id)));
    OpenFile open(file.bytes(), 4);
    // Room for two resources of 20 bytes: finding the third pushes out the first.
    furl_set_cache_size(40);
    for (const int id : {1, 2, 3})
        ASSERT_TRUE(furl_find_res(zeb::test::kRaw, id));
    EXPECT_EQ(open.fetches_of([] { furl_find_res(zeb::test::kRaw, 3); }), 0);
    EXPECT_EQ(open.fetches_of([] { furl_find_res(zeb::test::kRaw, 2); }), 0);
    EXPECT_GT(open.fetches_of([] { furl_find_res(zeb::test::kRaw, 1); }), 0);

    // A smaller budget drops blocks at once.
    furl_set_cache_size(20);
    // Resource 1 was loaded last and fills the 20 bytes alone, so 3 has to be fetched again and
    // then takes its place.
    EXPECT_GT(open.fetches_of([] { furl_find_res(zeb::test::kRaw, 3); }), 0);
    EXPECT_EQ(open.fetches_of([] { furl_find_res(zeb::test::kRaw, 3); }), 0);
}

}  // namespace
