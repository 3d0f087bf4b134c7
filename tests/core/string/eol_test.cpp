// Splitting data into lines. The data lies in blocks of exactly its size, without
// terminator, so that a read past the end shows under the address sanitizer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/core/string/text_mode.h"
#include "tests/support/errors.h"
#include "zeb/str.h"

namespace {

constexpr MSG_ID kInvalidMultibyte = 0x01220010;

// Equality is defaulted so that whole vectors of lines can be compared in one expectation. PrintTo
// below lets a failure show both text and code.
struct Line {
    std::string text;
    // As the cases below show, 0 marks a line whose end is the same as that of the first line, 1
    // an end that differs from it, and 2 a line closed by the end of the data or by a NUL.
    int code;
    bool operator==(const Line&) const = default;
};

void PrintTo(const Line& line, std::ostream* out)
{
    *out << testing::PrintToString(line.text) << "/" << line.code;
}

// Every line of the data, in a block of its exact size.
std::vector<Line> lines_of(const std::string& data)
{
    // An array of zero elements still has a non-null address, so empty data reaches the function
    // as a start with size 0 and not as a request to go on with an earlier scan.
    const auto block = std::make_unique<char[]>(data.size());
    data.copy(block.get(), data.size());
    std::vector<Line> lines;
    const char* start = block.get();
    const auto size = static_cast<long>(data.size());
    // The first call hands over the block and later ones pass null, which continues the scan from
    // the position the function keeps itself. The guard ends the loop after 100 lines, so a scan
    // that keeps returning lines fails the comparison and does not hang.
    for (int guard = 0; guard < 100; ++guard, start = nullptr) {
        // If a line came back without its length being set, -1 would become a huge size and the
        // string constructor would throw.
        long length = -1;
        int code = -1;
        const char* line = zebv_str_find_eol(start, size, &length, &code);
        if (line == nullptr)
            break;
        lines.push_back({std::string(line, static_cast<std::size_t>(length)), code});
    }
    return lines;
}

struct EolCase {
    std::string data;
    std::vector<Line> lines;
};

// In the second case the first line sets "\n" as the usual end. "\r\n" and the lone "\r" differ
// from it and give 1, and the last "\n" gives 0 again. The third case shows that "\n\r" is taken
// as one line end, not as an empty line between two. A NUL ends the data: "ab\0cd" yields "ab"
// alone, and a leading NUL yields no line.
const EolCase kCases[] = {
    {"a\r\nb\nc", {{"a", 0}, {"b", 1}, {"c", 2}}},
    {"a\nb\r\nc\rd\n", {{"a", 0}, {"b", 1}, {"c", 1}, {"d", 0}}},
    {"x\n\ry\nz", {{"x", 0}, {"y", 1}, {"z", 2}}},
    {"\n\nx", {{"", 0}, {"", 0}, {"x", 2}}},
    {"\r\n\r\n", {{"", 0}, {"", 0}}},
    {"a\r", {{"a", 0}}},
    {"x\r\ny\r", {{"x", 0}, {"y", 1}}},
    {std::string("ab\0cd", 5), {{"ab", 2}}},
    {std::string("\0cd", 3), {}},
    {"", {}},
};

TEST(EolMultibyte, SplitsLinesAndTellsTheirEnds)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kEucJp, true));
    for (const EolCase& c : kCases)
        EXPECT_EQ(lines_of(c.data), c.lines) << testing::PrintToString(c.data);
    EXPECT_EQ(lines_of("\xa4\xa2\n\xb4\xc1"),
              (std::vector<Line>{{"\xa4\xa2", 0}, {"\xb4\xc1", 2}}));
}

TEST(EolSingleByte, SplitsLinesAndTellsTheirEnds)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kEucJp, false));
    for (const EolCase& c : kCases)
        EXPECT_EQ(lines_of(c.data), c.lines) << testing::PrintToString(c.data);
}

TEST(EolMultibyte, ACharacterCutByTheEndOfTheDataIsBytes)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    zeb::test::ErrorCapture errors;
    // The two bytes left of a three-byte character stay in the line as they are, and each of them
    // posts its own warning.
    EXPECT_EQ(lines_of("ab\xe3\x81"), (std::vector<Line>{{"ab\xe3\x81", 2}}));
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>(2, kInvalidMultibyte));
}

TEST(EolMultibyte, RefusesNegativeSizesAndScansWithoutData)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    zeb::test::ErrorCapture errors;
    // 77 is a value that none of these calls would store, so finding it again after the two
    // refused calls shows that they left the length alone.
    long length = 77;
    int code = 77;
    EXPECT_EQ(zebv_str_find_eol(nullptr, 5, &length, &code), nullptr);
    EXPECT_EQ(zebv_str_find_eol("abc", -1, &length, &code), nullptr);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{0x01250001, 0x01250004}));
    EXPECT_EQ(length, 77);

    const char* data = "one\n";
    EXPECT_EQ(zebv_str_find_eol(data, 4, &length, &code), data);
    // Null now continues the scan started just above. Its four bytes are used up, so the result is
    // null while length and code keep the values of the line "one".
    EXPECT_EQ(zebv_str_find_eol(nullptr, 0, &length, &code), nullptr);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(code, 0);
}

}  // namespace
