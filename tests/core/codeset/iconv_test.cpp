// Maps built from streams made of the system's own conversion tables must translate every
// character as the system converts it.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include <iconv.h>

#include "tests/core/codeset/map_source.h"
#include "zeb/codeset.h"

namespace {

using zeb::test::Bytes;
using zeb::test::MapSource;
using zeb::test::Rows;

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (ok())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // The conversion of one text, or nothing where the target has no character for it.
    std::optional<Bytes> operator()(Bytes input) const
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        Bytes output(16);
        char* in = reinterpret_cast<char*>(input.data());
        char* out = reinterpret_cast<char*>(output.data());
        std::size_t in_left = input.size();
        std::size_t out_left = output.size();
        if (iconv(cd_, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1))
            return std::nullopt;
        output.resize(output.size() - out_left);
        return output;
    }

private:
    iconv_t cd_;
};

std::uint16_t code_of(const Bytes& bytes)
{
    return bytes.size() == 2 ? static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]) : bytes[0];
}

Bytes ucs2(std::uint32_t unicode)
{
    return {static_cast<unsigned char>(unicode >> 8), static_cast<unsigned char>(unicode & 0xFF)};
}

bool is_surrogate(std::uint32_t unicode)
{
    return unicode >= 0xD800 && unicode <= 0xDFFF;
}

// The table of a set to Unicode over the given codes, each as code_size bytes.
Rows to_unicode_rows(const char* set, const std::vector<std::uint16_t>& codes,
                     unsigned char code_size)
{
    Converter decode("UCS-2BE", set);
    EXPECT_TRUE(decode.ok()) << set;
    Rows rows;
    for (std::uint16_t code : codes) {
        const Bytes source = code_size == 2 ? ucs2(code) : Bytes{static_cast<unsigned char>(code)};
        const std::optional<Bytes> unicode = decode(source);
        if (unicode && unicode->size() == 2)
            rows.emplace_back(code, code_of(*unicode));
    }
    return rows;
}

// The table of Unicode to a set: every character of the Basic Multilingual Plane that the
// set encodes in code_size bytes.
Rows from_unicode_rows(const char* set, unsigned char code_size)
{
    Converter encode(set, "UCS-2BE");
    EXPECT_TRUE(encode.ok()) << set;
    Rows rows;
    for (std::uint32_t unicode = 1; unicode <= 0xFFFF; ++unicode) {
        if (is_surrogate(unicode))
            continue;
        const std::optional<Bytes> code = encode(ucs2(unicode));
        if (code && code->size() == code_size)
            rows.emplace_back(static_cast<std::uint16_t>(unicode), code_of(*code));
    }
    return rows;
}

// The translation of a text into a set of width bytes a character; nothing when no
// character came out.
std::optional<Bytes> translate(CODESET_MAP map, Bytes text, std::size_t width)
{
    text.insert(text.end(), {0, 0});
    Bytes out(text.size() * 2 + 2, 0xEE);
    const long characters = zebv_str_translate_codeset(
        map, reinterpret_cast<const char*>(text.data()), reinterpret_cast<char*>(out.data()),
        static_cast<long>(out.size() - 1));
    if (characters <= 0)
        return std::nullopt;
    const std::size_t length = static_cast<std::size_t>(characters) * width;
    EXPECT_EQ(out[length], 0) << "terminator";
    out.resize(length);
    return out;
}

std::vector<std::uint16_t> single_bytes()
{
    std::vector<std::uint16_t> codes;
    for (std::uint16_t b = 1; b <= 0xFF; ++b)
        codes.push_back(b);
    return codes;
}

TEST(CodesetIconv, Latin1ToCp850ThroughUnicode)
{
    MapSource from(
        zeb::test::to_unicode_stream(1, to_unicode_rows("ISO-8859-1", single_bytes(), 1)));
    MapSource to(zeb::test::from_unicode_stream(1, from_unicode_rows("CP850", 1)));
    CODESET_MAP map = zebv_str_create_codeset_map(from.stream(), to.stream());
    ASSERT_NE(map, nullptr);

    const Converter direct("CP850", "ISO-8859-1");
    ASSERT_TRUE(direct.ok());
    Bytes all;
    Bytes expected_all;
    int mapped = 0;
    for (std::uint16_t b : single_bytes()) {
        const Bytes source{static_cast<unsigned char>(b)};
        const std::optional<Bytes> expected = direct(source);
        EXPECT_EQ(translate(map, source, 1), expected) << "Latin-1 byte " << b;
        all.push_back(source[0]);
        if (expected) {
            expected_all.insert(expected_all.end(), expected->begin(), expected->end());
            ++mapped;
        }
    }
    // Everything but the C1 controls, which the target lacks.
    EXPECT_EQ(mapped, 255 - 32);
    EXPECT_EQ(translate(map, all, 1), expected_all);
    zebv_str_destroy_codeset_map(map);
}

TEST(CodesetIconv, OneSideUcs2)
{
    MapSource latin1(
        zeb::test::to_unicode_stream(1, to_unicode_rows("ISO-8859-1", single_bytes(), 1)));
    CODESET_MAP to_ucs2 = zebv_str_create_codeset_map(latin1.stream(), nullptr);
    ASSERT_NE(to_ucs2, nullptr);
    const Converter decode("UCS-2BE", "ISO-8859-1");
    for (std::uint16_t b : single_bytes()) {
        const Bytes source{static_cast<unsigned char>(b)};
        EXPECT_EQ(translate(to_ucs2, source, 2), decode(source)) << "Latin-1 byte " << b;
    }

    MapSource cp850(zeb::test::from_unicode_stream(1, from_unicode_rows("CP850", 1)));
    CODESET_MAP from_ucs2 = zebv_str_create_codeset_map(nullptr, cp850.stream());
    ASSERT_NE(from_ucs2, nullptr);
    const Converter encode("CP850", "UCS-2BE");
    for (std::uint32_t unicode = 1; unicode <= 0xFFFF; ++unicode) {
        if (is_surrogate(unicode))
            continue;
        const std::optional<Bytes> expected = encode(ucs2(unicode));
        ASSERT_EQ(translate(from_ucs2, ucs2(unicode), 1), expected) << "U+" << std::hex << unicode;
    }

    zebv_str_destroy_codeset_map(to_ucs2);
    zebv_str_destroy_codeset_map(from_ucs2);
}

TEST(CodesetIconv, DoubleByteSetsJoin)
{
    std::vector<std::uint16_t> gbk_codes;
    for (std::uint16_t high = 0x81; high <= 0xFE; ++high) {
        for (std::uint16_t low = 0x40; low <= 0xFE; ++low) {
            if (low != 0x7F)
                gbk_codes.push_back(static_cast<std::uint16_t>(high << 8 | low));
        }
    }
    const Rows gbk = to_unicode_rows("GBK", gbk_codes, 2);
    const Rows big5 = from_unicode_rows("BIG5", 2);
    ASSERT_GT(gbk.size(), 20000u);
    ASSERT_GT(big5.size(), 13000u);
    MapSource from(zeb::test::to_unicode_stream(2, gbk));
    MapSource to(zeb::test::from_unicode_stream(2, big5));
    CODESET_MAP map = zebv_str_create_codeset_map(from.stream(), to.stream());
    ASSERT_NE(map, nullptr);

    const Converter direct("BIG5", "GBK");
    ASSERT_TRUE(direct.ok());
    int mapped = 0;
    for (std::uint16_t code : gbk_codes) {
        const std::optional<Bytes> expected = direct(ucs2(code));
        if (expected && expected->size() != 2)
            continue;
        ASSERT_EQ(translate(map, ucs2(code), 2), expected) << "GBK " << std::hex << code;
        mapped += expected ? 1 : 0;
    }
    EXPECT_GT(mapped, 5000);
    zebv_str_destroy_codeset_map(map);
}

}  // namespace
