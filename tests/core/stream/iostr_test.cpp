/*
 * Checks streams built over stdio files and over a caller's own functions, calling them through
 * the function pointers in the iostr itself. Creation fills in the pointers that suit a reader or
 * a writer, and the tests check that others stay null. The context handed over at creation is what
 * callbacks get back from zebv_iostr_get_context, and it is how they find their data. The stream
 * does not own that context: the tests destroy the stream first and close the file themselves.
 */
#include "zeb/iostr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A temporary file holding the given bytes, positioned at its start.
FILE* file_with(const std::string& content)
{
    // tmpfile can fail, and the null is passed on, so callers assert on the result before using
    // it.
    FILE* file = std::tmpfile();
    if (file != nullptr) {
        std::fwrite(content.data(), 1, content.size(), file);
        std::rewind(file);
    }
    return file;
}

TEST(FileStream, ReadsBytesAndLines)
{
    FILE* file = file_with("first line\nsecond\nlast");
    ASSERT_NE(file, nullptr);
    iostr* stream = zebv_iostr_create_fread(file, fread, fgets, fseek, ftell);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(zebv_iostr_get_context(stream), file);
    EXPECT_EQ(stream->put_bytes, nullptr);

    char line[32];
    // The newline is consumed but neither stored nor counted, which gives 10 for "first line".
    EXPECT_EQ(stream->get_string(stream, sizeof line, line), 10);
    EXPECT_STREQ(line, "first line");
    // The whole file is counted, newlines included: 10 + 1 + 6 + 1 + 4 = 22.
    EXPECT_EQ(stream->num_bytes(stream), 22);  // and the position stays
    // A size of 4 leaves room for three characters and the terminator. The rest of the line,
    // "ond", waits for the next call.
    EXPECT_EQ(stream->get_string(stream, 4, line), 3);
    EXPECT_STREQ(line, "sec");
    EXPECT_EQ(stream->get_string(stream, sizeof line, line), 3);
    EXPECT_STREQ(line, "ond");
    EXPECT_EQ(stream->get_string(stream, sizeof line, line), 4);
    EXPECT_STREQ(line, "last");
    EXPECT_EQ(stream->get_string(stream, sizeof line, line), -1);

    std::rewind(file);
    char bytes[32];
    EXPECT_EQ(stream->get_bytes(stream, 5, bytes), 5);
    EXPECT_EQ(std::string(bytes, 5), "first");
    // Asking for nothing gives 0, which stays distinct from the -1 at the end of the data.
    EXPECT_EQ(stream->get_bytes(stream, 0, bytes), 0);
    EXPECT_EQ(stream->get_bytes(stream, 100, bytes), 17);  // a short read gives what there was
    EXPECT_EQ(stream->get_bytes(stream, 1, bytes), -1);

    zebv_iostr_destroy(stream);
    std::rewind(file);  // the file outlives its stream
    EXPECT_EQ(std::fgetc(file), 'f');
    std::fclose(file);
}

TEST(FileStream, SizeOfAnUnseekableFileIsUnknown)
{
    // The seek fails while the tell would answer 7, so getting -1 shows that the failed seek
    // decides. The null file is harmless because neither stub touches it.
    iostr* stream = zebv_iostr_create_fread(
        nullptr, fread, fgets, [](FILE*, long, int) { return -1; }, [](FILE*) { return 7L; });
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->num_bytes(stream), -1);
    zebv_iostr_destroy(stream);
}

// Reports half of the bytes asked for, so a write of 4 looks like 2, as on a full disk.
std::size_t writes_half(const void*, std::size_t size, std::size_t count, FILE*)
{
    return size * count / 2;
}

TEST(FileStream, WritesAllOrFails)
{
    FILE* file = file_with("");
    ASSERT_NE(file, nullptr);
    iostr* stream = zebv_iostr_create_fwrite(file, fwrite);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->get_bytes, nullptr);
    EXPECT_EQ(stream->get_string, nullptr);
    EXPECT_EQ(stream->num_bytes, nullptr);
    EXPECT_EQ(stream->put_bytes(stream, 5, "hello"), 5);
    zebv_iostr_destroy(stream);
    std::rewind(file);
    char back[8] = {};
    // Asks for 8 bytes and gets the 5 written; the zeroed buffer supplies the terminator for the
    // comparison below.
    EXPECT_EQ(std::fread(back, 1, sizeof back, file), 5u);
    EXPECT_STREQ(back, "hello");

    stream = zebv_iostr_create_fwrite(file, writes_half);
    // A partial write is a failure as a whole: the result is -1, not the 2 bytes reported.
    EXPECT_EQ(stream->put_bytes(stream, 4, "abcd"), -1);
    zebv_iostr_destroy(stream);
    std::fclose(file);
}

// A caller's stream over a text, handing out one byte at a time whatever is asked.
struct TextSource {
    std::string text;
    std::size_t at = 0;

    // Reports the end with 0, where ends_with_minus_one below uses -1; the line reader has to
    // accept both.
    static long get_bytes(iostr* stream, long count, void* buffer)
    {
        auto* self = static_cast<TextSource*>(zebv_iostr_get_context(stream));
        if (count < 1 || self->at == self->text.size())
            return 0;
        *static_cast<char*>(buffer) = self->text[self->at++];
        return 1;
    }
};

TEST(CallerStream, ReadsLinesByteByByte)
{
    // The length is given because the text contains a zero byte, at which the plain constructor
    // would stop.
    TextSource source{std::string("ab\n\nlong line\nzero\0rest\nend", 27)};
    iostr* stream = zebv_iostr_create_read(&source, TextSource::get_bytes, nullptr);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->num_bytes, nullptr);
    EXPECT_EQ(stream->put_bytes, nullptr);

    struct Expected {
        long size;
        long length;
        const char* line;
    };
    // The rows run in order over one stream. With size 5, "long line" comes out in pieces of at
    // most four characters: "long", " lin" and "e".
    const Expected lines[] = {
        {16, 2, "ab"},   {16, 0, ""},    {5, 4, "long"},
        {5, 4, " lin"},  {5, 1, "e"},    {16, 4, "zero"},  // a zero byte ends a line
        {16, 4, "rest"}, {16, 3, "end"},                   // so does the end of the data
        {16, -1, ""},                                      // after which nothing is left
    };
    for (const Expected& expected : lines) {
        char buffer[16];
        // The filler shows that a terminator was written, also in the last row, where the result
        // is -1 and the buffer must still become an empty text.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(stream->get_string(stream, expected.size, buffer), expected.length)
            << expected.line;
        EXPECT_STREQ(buffer, expected.line);
    }
    zebv_iostr_destroy(stream);
}

// A source whose get_bytes reports the end with -1.
long ends_with_minus_one(iostr* stream, long count, void* buffer)
{
    // The context is the address of the caller's pointer, so each byte read moves that pointer
    // forward.
    auto* text = static_cast<const char**>(zebv_iostr_get_context(stream));
    if (count < 1 || **text == '\0')
        return -1;
    *static_cast<char*>(buffer) = *(*text)++;
    return 1;
}

TEST(CallerStream, EitherEndKeepsALastLineWithoutNewline)
{
    const char* text = "one\ntwo";
    iostr* stream = zebv_iostr_create_read(&text, ends_with_minus_one, nullptr);
    ASSERT_NE(stream, nullptr);
    char buffer[16];
    EXPECT_EQ(stream->get_string(stream, sizeof buffer, buffer), 3);
    // The source ends with -1 after "two", yet the collected characters are returned first; the -1
    // comes with the next call.
    EXPECT_EQ(stream->get_string(stream, sizeof buffer, buffer), 3);
    EXPECT_STREQ(buffer, "two");
    EXPECT_EQ(stream->get_string(stream, sizeof buffer, buffer), -1);
    zebv_iostr_destroy(stream);
}

TEST(CallerStream, MissingFunctionsFail)
{
    // Creation succeeds without any functions; the failure shows when the stream is used.
    iostr* reader = zebv_iostr_create_read(nullptr, nullptr, nullptr);
    ASSERT_NE(reader, nullptr);
    char buffer[8];
    EXPECT_EQ(reader->get_bytes(reader, 4, buffer), -1);
    EXPECT_EQ(reader->get_string(reader, sizeof buffer, buffer), -1);
    zebv_iostr_destroy(reader);

    int context = 0;
    iostr* writer = zebv_iostr_create_write(&context, nullptr);
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(zebv_iostr_get_context(writer), &context);
    EXPECT_EQ(writer->get_bytes, nullptr);
    EXPECT_EQ(writer->put_bytes(writer, 4, "abcd"), -1);
    zebv_iostr_destroy(writer);
    // Destroying null is allowed and does nothing.
    zebv_iostr_destroy(nullptr);
}

}  // namespace
