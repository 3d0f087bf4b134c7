#include "zeb/codeset.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/core/codeset/map_source.h"
#include "tests/support/errors.h"

namespace {

using zeb::test::Bytes;
using zeb::test::from_unicode_stream;
using zeb::test::MapSource;
using zeb::test::Rows;
using zeb::test::to_unicode_stream;

constexpr MSG_ID kBadMapStream = 0x01510001;
constexpr MSG_ID kInvalidHandle = 0x01220001;

// Translates and returns the bytes written up to the terminator (or up to size without one).
struct Translation {
    long characters;
    Bytes bytes;
};

Translation translate(CODESET_MAP map, const Bytes& source, long size = 64)
{
    Bytes text = source;
    text.insert(text.end(), {0, 0});
    Bytes out(static_cast<std::size_t>(size) + 8, 0xEE);
    const long characters = zebv_str_translate_codeset(
        map, reinterpret_cast<const char*>(text.data()), reinterpret_cast<char*>(out.data()), size);
    std::size_t end = 0;
    while (end < out.size() && out[end] != 0xEE)
        ++end;
    out.resize(end);
    return {characters, out};
}

TEST(CodesetMap, JoinsTheTwoStreamsThroughUnicode)
{
    // The second row of the Unicode side names, as its Unicode value, the target that the first
    // row gives: matching must use the Unicode values as the first stream gave them.
    MapSource from(to_unicode_stream(
        1, {{'a', 0x0041}, {'b', 0x0042}, {'c', 0x00E9}, {'d', 0x0041}, {'e', 0x2603}}));
    MapSource to(from_unicode_stream(1, {{0x0041, 'B'}, {0x0042, 'C'}, {0x00E9, 0x82}}));
    CODESET_MAP map = zebv_str_create_codeset_map(from.stream(), to.stream());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(from.unread(), 0u);
    EXPECT_EQ(to.unread(), 0u);

    // 'd' shares its Unicode value with 'a'; 'e' has no target and is dropped, and so is 'x',
    // which the map does not know; the tab is not in the map either but passes.
    const Translation t = translate(map, {'a', 'b', 'c', 'd', 'e', 'x', '\t'});
    EXPECT_EQ(t.characters, 5);
    EXPECT_EQ(t.bytes, (Bytes{'B', 'C', 0x82, 'B', '\t', 0}));
    zebv_str_destroy_codeset_map(map);
}

TEST(CodesetMap, OneStreamAloneMapsToOrFromUcs2)
{
    MapSource from(to_unicode_stream(1, {{'A', 0x0041}, {0xE9, 0x00E9}, {0xF0, 0x20AC}}));
    CODESET_MAP to_ucs2 = zebv_str_create_codeset_map(from.stream(), nullptr);
    ASSERT_NE(to_ucs2, nullptr);
    // A control character that passes is written two bytes wide like every other.
    EXPECT_EQ(translate(to_ucs2, {'A', '\t', 0xE9, 'B', 0xF0}).bytes,
              (Bytes{0x00, 'A', 0x00, '\t', 0x00, 0xE9, 0x20, 0xAC, 0}));

    MapSource to(from_unicode_stream(1, {{0x0041, 'A'}, {0x00E9, 0xE9}, {0x0141, 0xA3}}));
    CODESET_MAP from_ucs2 = zebv_str_create_codeset_map(nullptr, to.stream());
    ASSERT_NE(from_ucs2, nullptr);
    // A zero high byte does not end a two-byte text; only a zero character does.
    const Translation t = translate(from_ucs2, {0x00, 'A', 0x01, 0x41, 0x00, 0x0A, 0x00, 0xE9});
    EXPECT_EQ(t.characters, 4);
    EXPECT_EQ(t.bytes, (Bytes{'A', 0xA3, '\n', 0xE9, 0}));

    zebv_str_destroy_codeset_map(to_ucs2);
    zebv_str_destroy_codeset_map(from_ucs2);
}

TEST(CodesetMap, StopsBeforeTheCharacterThatPassesTheSize)
{
    MapSource from(to_unicode_stream(1, {{'A', 0x0041}, {'B', 0x0042}}));
    CODESET_MAP map = zebv_str_create_codeset_map(from.stream(), nullptr);
    ASSERT_NE(map, nullptr);
    const Translation cut = translate(map, {'A', 'B'}, 3);
    EXPECT_EQ(cut.characters, 1);
    EXPECT_EQ(cut.bytes, (Bytes{0x00, 'A'}));  // no terminator
    const Translation cut_control = translate(map, {'A', '\n'}, 3);
    EXPECT_EQ(cut_control.characters, 1);
    EXPECT_EQ(cut_control.bytes, (Bytes{0x00, 'A'}));
    // The terminator lies just beyond a translation that fills the size exactly.
    const Translation full = translate(map, {'A', 'B'}, 4);
    EXPECT_EQ(full.characters, 2);
    EXPECT_EQ(full.bytes, (Bytes{0x00, 'A', 0x00, 'B', 0}));
    zebv_str_destroy_codeset_map(map);
}

TEST(CodesetMap, StreamsThatHandOverFewBytesAtATimeAreReadWhole)
{
    MapSource from(to_unicode_stream(2, {{0x8140, 0x3000}, {0x8141, 0x3001}}), 3);
    MapSource to(from_unicode_stream(2, {{0x3000, 0xA140}, {0x3001, 0xA142}}), 1);
    CODESET_MAP map = zebv_str_create_codeset_map(from.stream(), to.stream());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(translate(map, {0x81, 0x41, 0x81, 0x40}).bytes, (Bytes{0xA1, 0x42, 0xA1, 0x40, 0}));
    zebv_str_destroy_codeset_map(map);
}

TEST(CodesetMap, BadStreamsGiveNoMap)
{
    const Bytes good = to_unicode_stream(1, {{'A', 0x0041}});
    Bytes short_table = good;
    short_table.pop_back();
    struct Case {
        const char* what;
        Bytes from;
        std::optional<Bytes> to;
    };
    const Case cases[] = {
        {"short header", {1, 1, 0}, std::nullopt},
        {"kind 2", {2, 1, 0, 1, 'A', 0, 'A'}, std::nullopt},
        {"code size 0", {1, 0, 0, 1, 0, 'A'}, std::nullopt},
        {"code size 3", {1, 3, 0, 1, 0, 0, 'A', 0, 'A'}, std::nullopt},
        {"no entries", {1, 1, 0, 0}, std::nullopt},
        {"short table", short_table, std::nullopt},
        {"bad second stream", good, Bytes{1, 4, 0, 1, 0, 'A', 'A'}},
        {"short second table", good, Bytes{1, 2, 0, 2, 0, 'A', 0, 'A'}},
        {"empty second stream", good, Bytes{}},
    };
    for (const Case& c : cases) {
        zeb::test::ErrorCapture errors;
        MapSource from(c.from);
        MapSource to(c.to.value_or(Bytes{}));
        iostr* second = c.to.has_value() ? to.stream() : nullptr;
        EXPECT_EQ(zebv_str_create_codeset_map(from.stream(), second), nullptr) << c.what;
        EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kBadMapStream}) << c.what;
    }

    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebv_str_create_codeset_map(nullptr, nullptr), nullptr);
    iostr* writer = zebv_iostr_create_write(nullptr, nullptr);
    EXPECT_EQ(zebv_str_create_codeset_map(writer, nullptr), nullptr);
    zebv_iostr_destroy(writer);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kBadMapStream, kBadMapStream}));
}

TEST(CodesetMap, StaleAndForgedHandlesAreRefused)
{
    MapSource from(to_unicode_stream(1, {{'A', 0x0041}}));
    CODESET_MAP map = zebv_str_create_codeset_map(from.stream(), nullptr);
    ASSERT_NE(map, nullptr);
    {
        zeb::test::ErrorCapture errors;
        zebv_str_dump_codeset_map(map);
        EXPECT_TRUE(errors.seen().empty());
    }
    zebv_str_destroy_codeset_map(map);

    // A record that merely carries the magic is no map either.
    struct {
        long magic = 97171;
        std::uint16_t sizes[3] = {1, 1, 0};
    } forged;
    const CODESET_MAP bad[] = {map, reinterpret_cast<CODESET_MAP>(&forged), nullptr};
    for (CODESET_MAP handle : bad) {
        zeb::test::ErrorCapture errors;
        char out[8] = "kept";
        EXPECT_EQ(zebv_str_translate_codeset(handle, "A", out, sizeof out), -1);
        EXPECT_STREQ(out, "kept");
        zebv_str_dump_codeset_map(handle);
        zebv_str_destroy_codeset_map(handle);
        ASSERT_EQ(errors.seen().size(), 3u);
        for (const zeb::test::Seen& seen : errors.seen()) {
            EXPECT_EQ(seen.id, kInvalidHandle);
            EXPECT_EQ(seen.severity, SEV_ERROR);
        }
    }
}

}  // namespace
