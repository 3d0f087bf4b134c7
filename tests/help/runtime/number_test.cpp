// The number fields of help files, the byte-order reader and bounded multibyte copies.
#include "help/runtime/number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>

#include "help/runtime/multibyte.h"
#include "tests/help/runtime/problems.h"

namespace {

// Rewinds after writing, so the first read starts at offset 0. The text ends at its first NUL, and
// closing the stream also removes the temporary file.
std::FILE* stream_of(const char* bytes)
{
    std::FILE* file = std::tmpfile();
    std::fputs(bytes, file);
    std::rewind(file);
    return file;
}

TEST(HelpNumbers, LongwordFieldsAreEightDecimalCharacters)
{
    std::FILE* file = stream_of("0000012300001024tail");
    EXPECT_EQ(helpu_read_longword_num(file, 0), 123);
    // An offset of -1 reads on from the current position: the first field ended at 8, so this is
    // the same field that offset 8 names below.
    EXPECT_EQ(helpu_read_longword_num(file, -1), 1024);
    EXPECT_EQ(helpu_read_longword_num(file, 8), 1024);
    std::fclose(file);
}

TEST(HelpNumbers, AFailedSeekIsReported)
{
    zeb::test::ProblemCapture problems;
    std::FILE* file = stream_of("00000001");
    // Unlike -1, any such negative offset is really sought; the seek fails and the result is -1.
    EXPECT_EQ(helpu_read_longword_num(file, -5), -1);
    std::fclose(file);
    ASSERT_EQ(problems.seen().size(), 1u);
    EXPECT_EQ(problems.seen()[0].code, 100);
    EXPECT_EQ(problems.seen()[0].text, "HELP error: 100!\nSeek error reading longword number\n");
}

TEST(HelpNumbers, LittleEndianValuesReadAlike)
{
    EXPECT_EQ(helpu_i386_byte_word_diff(), 3);  // the hosts this builds on
    constexpr unsigned char bytes[] = {0x00, 0x34, 0x12, 0x78, 0x56, 0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(helpu_i386_comp(bytes, 1, 2), 0x1234);
    EXPECT_EQ(helpu_i386_comp(bytes, 1, 4), 0x56781234);
    // The bytes FE FF make 0xFFFE, which is sign-extended from two bytes to -2.
    EXPECT_EQ(helpu_i386_comp(bytes, 5, 2), -2);
    EXPECT_EQ(helpu_i386_comp(bytes, 5, 4), -2);
}

// The size counts bytes including the closing NUL, while characters counts whole multibyte
// characters.
struct Fill {
    const char* text;
    size_t size;
    int characters;
    const char* copy;
};

TEST(HelpMultibyte, CopiesWholeCharactersThatFit)
{
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    // In the first case 4 bytes leave 3 for text: one two-byte character fits, and half of the
    // next is not copied.
    const Fill cases[] = {
        {"\xc3\xa9\xc3\xa8\xc3\xa0", 4, 1, "\xc3\xa9"},
        {"\xc3\xa9\xc3\xa8\xc3\xa0", 7, 3, "\xc3\xa9\xc3\xa8\xc3\xa0"},
        {"ab", 1, 0, ""},
        {"a\xe9z", 10, 1, "a"},  // Latin-1 is no character here
        {"", 5, 0, ""},
    };
    for (const Fill& c : cases) {
        char out[16];
        std::memset(out, '#', sizeof out);
        EXPECT_EQ(hlp_fill_mb_buffer(out, c.text, c.size), c.characters) << c.text;
        EXPECT_STREQ(out, c.copy);
    }
    char untouched = '#';
    // With size 0 there is no room even for the NUL, so nothing may be written.
    EXPECT_EQ(hlp_fill_mb_buffer(&untouched, "abc", 0), 0);
    EXPECT_EQ(untouched, '#');
}

}  // namespace
