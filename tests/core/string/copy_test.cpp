// Copying, appending, duplicating and measuring texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/core/string/text_mode.h"
#include "tests/support/errors.h"
#include "zeb/memory.h"
#include "zeb/str.h"

namespace {

constexpr MSG_ID kInvalidMultibyte = 0x01220010;

// "aあz" in UTF-8: five bytes, three characters.
constexpr const char* kMixed = "a\xe3\x81\x82z";

TEST(CopyMultibyte, ByCharacters)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    char out[16];
    std::memset(out, '#', sizeof out);
    // The text ends before the count does, so its five bytes are followed by a terminator, which
    // is counted too: 6.
    EXPECT_EQ(zebv_str_copy_n_char(out, kMixed, 5), 6);
    EXPECT_STREQ(out, kMixed);

    std::memset(out, '#', sizeof out);
    // Two characters take 1 + 3 = 4 bytes. The count is used up, so no terminator follows.
    EXPECT_EQ(zebv_str_copy_n_char(out, kMixed, 2), 4);
    EXPECT_EQ(std::string(out, 5), "a\xe3\x81\x82#");

    EXPECT_EQ(zebv_str_copy_n_char(out, kMixed, 0), 0);
    EXPECT_EQ(zebv_str_copy_n_char(out, nullptr, 3), 0);
    EXPECT_EQ(zebv_str_copy_n_char(nullptr, kMixed, 3), 0);

    zeb::test::ErrorCapture errors;
    std::memset(out, '#', sizeof out);
    // The bad byte is replaced by a space, so the result is three bytes and the terminator. The
    // literal is split because "b" is a hex digit and would join the escape before it.
    EXPECT_EQ(zebv_str_copy_n_char(out,
                                   "a\xff"
                                   "b",
                                   9),
              4);
    EXPECT_STREQ(out, "a b");
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kInvalidMultibyte});
}

TEST(CopyMultibyte, BySizeNeverSplitsACharacter)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    struct Case {
        long size;
        long result;
        const char* written;  // then '#'
    };
    // Size 3 would cut the three-byte character after two bytes, so the copy stops after "a". Size
    // 6 is the first with room for the terminator, which then counts.
    const Case cases[] = {
        {0, 0, ""},
        {1, 1, "a"},
        {3, 1, "a"},  // the three-byte character needs four
        {4, 4, "a\xe3\x81\x82"},
        {5, 5, kMixed},
        {6, 6, "a\xe3\x81\x82z\0"},
    };
    for (const Case& c : cases) {
        char out[8];
        std::memset(out, '#', sizeof out);
        EXPECT_EQ(zebv_str_copy_n_size(out, kMixed, c.size), c.result) << c.size;
        const std::size_t length = static_cast<std::size_t>(c.result);
        EXPECT_EQ(std::memcmp(out, c.written, length), 0) << c.size;
        // The byte behind the reported result must still be filler, so nothing was written past
        // it. The largest result is 6, which stays inside the buffer.
        EXPECT_EQ(out[length], '#') << c.size;
    }

    zeb::test::ErrorCapture errors;
    char out[8];
    // A continuation byte with no lead byte also becomes a space, giving two characters and a
    // terminator.
    EXPECT_EQ(zebv_str_copy_n_size(out, "\x80z", 8), 3);
    EXPECT_STREQ(out, " z");
    EXPECT_TRUE(errors.saw(kInvalidMultibyte));
}

TEST(CopySingleByte, IsTheLibrarysStrncpy)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, false));
    char out[8];
    std::memset(out, '#', sizeof out);
    // Bytes are copied without regard to characters, so the second one is cut after two of its
    // three bytes.
    EXPECT_EQ(zebv_str_copy_n_size(out, kMixed, 3), 3);
    EXPECT_EQ(std::string(out, 4), "a\xe3\x81#");
    // Like strncpy, the rest of the count is filled with zeros: two letters and four zeros make 6,
    // and the seventh byte is left alone.
    EXPECT_EQ(zebv_str_copy_n_char(out, "ab", 6), 6);
    EXPECT_EQ(std::string(out, 7), std::string("ab\0\0\0\0#", 7));
}

TEST(ConcatMultibyte, AppendsCharactersAndTerminates)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kEucJp, true));
    char text[16] = "x";
    // Two characters of two bytes each are added, so the text grows from one byte to five, and the
    // destination is returned.
    EXPECT_EQ(zebv_str_concat_n_char(text, "\xa4\xa2\xb4\xc1q", 2), text);
    EXPECT_STREQ(text, "x\xa4\xa2\xb4\xc1");
    zebv_str_concat_n_char(text, "yz", 9);
    EXPECT_STREQ(text, "x\xa4\xa2\xb4\xc1yz");
    zebv_str_concat_n_char(text, "never", 0);
    EXPECT_STREQ(text, "x\xa4\xa2\xb4\xc1yz");
    EXPECT_EQ(zebv_str_concat_n_char(nullptr, "a", 1), nullptr);
}

TEST(ConcatSingleByte, AppendsBytes)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kEucJp, false));
    char text[16] = "x";
    // The count means bytes here, so three of them end in the middle of the second character.
    zebv_str_concat_n_char(text, "\xa4\xa2\xb4\xc1q", 3);
    EXPECT_STREQ(text, "x\xa4\xa2\xb4");
    zebv_str_concat_n_char(text, nullptr, 3);
    EXPECT_STREQ(text, "x\xa4\xa2\xb4");
}

TEST(Duplicate, CopiesIntoToolkitMemory)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    char* copy = zebv_str_duplicate(kMixed);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, kMixed);
    zebv_mem_free(copy);
    EXPECT_EQ(zebv_str_duplicate(nullptr), nullptr);
}

// Stands in for an allocator with no memory left; the stubs below complete the set.
void* refuse(unsigned long)
{
    return nullptr;
}
void* refuse_realloc(void*, unsigned long)
{
    return nullptr;
}
void ignore(void*) {}

TEST(Duplicate, ReportsExhaustedMemory)
{
    const ZEB_MEM_FUNCTIONS none{refuse, ignore, refuse_realloc, refuse};
    // Installed before any of the calls under test, so their allocations fail.
    zebv_mem_set_functions(&none);
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    zeb::test::ErrorCapture errors;
    EXPECT_EQ(zebv_str_duplicate("abc"), nullptr);
    // Equal texts give 0 as well, so the error list is what shows that this call ran out of
    // memory.
    EXPECT_EQ(zebv_str_compare_ignoring_case("abc", "ABC"), 0);
    EXPECT_EQ(zebv_str_collate_ignoring_case("abc", "ABC"), -1);
    EXPECT_EQ(zebv_str_find_char_set("abc", "c"), nullptr);
    EXPECT_FALSE(zebv_str_match("abc", "a*", TRUE));
    // One report for each of the five calls above.
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>(5, 0x01510001));
}

TEST(MeasureMultibyte, CharactersAndTheirBytes)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kEucJp, true));
    // "aｱ丂" with a half-width katakana (two bytes) and a supplementary kanji (three).
    const char* text = "a\x8e\xb1\x8f\xb0\xa1";
    // The characters take 1, 2 and 3 bytes, 6 in all.
    EXPECT_EQ(zebv_str_get_char_count(text), 3);
    EXPECT_EQ(zebv_str_get_char_count(nullptr), 0);
    EXPECT_EQ(zebv_str_get_n_char_size(text, 2), 3);
    // A count beyond the end gives the size of the whole text, and a negative one gives 0.
    EXPECT_EQ(zebv_str_get_n_char_size(text, 9), 6);
    EXPECT_EQ(zebv_str_get_n_char_size(text, -1), 0);
    long bytes = -1;
    // Five bytes hold the first two characters but not all of the third, so 2 are counted and they
    // take 3 bytes.
    EXPECT_EQ(zebv_str_get_n_char_count(text, 5, &bytes), 2);
    EXPECT_EQ(bytes, 3);
    EXPECT_EQ(zebv_str_get_n_char_count(text, 6, nullptr), 3);
}

TEST(MeasureSingleByte, Bytes)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kEucJp, false));
    const char* text = "a\x8e\xb1\x8f\xb0\xa1";
    EXPECT_EQ(zebv_str_get_char_count(text), 6);
    EXPECT_EQ(zebv_str_get_n_char_size(text, 2), 2);
    EXPECT_EQ(zebv_str_get_n_char_size(text, 9), 6);
    long bytes = -1;
    // Each byte counts as a character, so both results are 5.
    EXPECT_EQ(zebv_str_get_n_char_count(text, 5, &bytes), 5);
    EXPECT_EQ(bytes, 5);
    // A null text also sets the byte count, replacing the 5 left from the call before with 0.
    EXPECT_EQ(zebv_str_get_n_char_count(nullptr, 5, &bytes), 0);
    EXPECT_EQ(bytes, 0);
}

}  // namespace
