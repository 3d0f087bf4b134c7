/*
 * Decodes topic lines, topic bodies and index entries from an open help file and checks sizes as
 * it goes. helpi_find_topic turns a topic number into an offset, helpi_read_topicline decodes the
 * line there, and helpi_read_body reads on from wherever the stream then stands. The position of
 * info->stream is therefore shared state: a call that moves it between those steps changes what
 * the next one reads.
 */
#include "help/viewer/file/topic_line.h"

#include <cstring>

#include <sys/stat.h>
#include <zeb/errmsg.h>
#include <zeb/str.h>

#include "core/error/report.h"
#include "help/runtime/memory.h"
#include "help/runtime/number.h"
#include "help/viewer/records.h"

namespace zeb::help {
namespace {

// A keyword count is decimal text of at most this many characters, and fits a byte.
constexpr int kMaxCountText = 47;
constexpr long kMaxKeywords = 255;
// From this version on a topic line has a kind byte after the topic number, and the next and
// previous topics after the title. For version 199 these are not read and come out as 0.
constexpr int kFirstVersionWithLinks = 200;
constexpr MSG_ID kReadError = 0x005971B6;
constexpr char kEndCode = 4;

char* copy_string(const char* text)
{
    const std::size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(helpu_malloc(size, __FILE__, __LINE__));
    if (copy != nullptr)
        std::memcpy(copy, text, size);
    return copy;
}

long decimal(const char* text)
{
    return zebv_str_parse_long(text, nullptr, 10);
}

}  // namespace

bool helpi_scan(std::FILE* stream, char (&buffer)[kMaxFileString + 1], int limit)
{
    // Runs one step past the limit so that a string of exactly that length still finds its NUL:
    // with a limit of 47, n goes from 0 to 47, which is 48 reads.
    for (int n = 0; n <= limit; ++n) {
        const int c = std::fgetc(stream);
        if (c == EOF) {
            buffer[n] = '\0';
            return false;
        }
        buffer[n] = static_cast<char>(c);
        if (c == '\0')
            return true;
    }
    buffer[limit] = '\0';
    return false;
}

long helpi_get_topic_loc(std::FILE* stream, long offset)
{
    return helpu_read_longword_num(stream, offset);
}

long helpi_file_size(std::FILE* stream)
{
    // Asks the descriptor rather than seeking to the end, so the stream's place stays put for the
    // read that follows in helpi_read_body.
    struct stat st {};
    if (stream == nullptr || fstat(fileno(stream), &st) != 0)
        return -1;
    return static_cast<long>(st.st_size);
}

void helpi_free_keywords(char** keywords, int count)
{
    if (keywords == nullptr)
        return;
    for (int k = 0; k < count; ++k)
        helpu_free(keywords[k], __FILE__, __LINE__);
    helpu_free(keywords, __FILE__, __LINE__);
}

int helpi_read_topicline(HelpInfo* info, long offset, long* id, char** title, unsigned char* kind,
                         long* next, long* previous, unsigned char* keyword_count, char*** keywords)
{
    // Cleared before the first check, so that each early -1 leaves the caller with nothing to
    // free.
    if (title != nullptr)
        *title = nullptr;
    if (keywords != nullptr)
        *keywords = nullptr;
    std::FILE* stream = info->stream;
    const long size = helpi_file_size(stream);
    if (offset <= 0 || offset >= size || std::fseek(stream, offset, SEEK_SET) != 0)
        return -1;

    char field[kMaxFileString + 1];
    if (!helpi_scan(stream, field))
        return -1;
    const long topic = decimal(field);

    int topic_kind = 0;
    if (info->version >= kFirstVersionWithLinks) {
        topic_kind = std::fgetc(stream);
        if (topic_kind == EOF)
            return -1;
    }
    if (!helpi_scan(stream, field))
        return -1;
    char* title_copy = nullptr;
    if (title != nullptr && (title_copy = copy_string(field)) == nullptr)
        return -1;

    long next_topic = 0;
    long previous_topic = 0;
    bool good = true;
    if (info->version >= kFirstVersionWithLinks) {
        good = helpi_scan(stream, field);
        // Converting before looking at good is harmless, because helpi_scan ends the buffer with a
        // NUL even when it fails.
        next_topic = decimal(field);
        good = good && helpi_scan(stream, field);
        previous_topic = decimal(field);
    }
    good = good && helpi_scan(stream, field, kMaxCountText);
    const long count = good ? decimal(field) : -1;
    // A failed scan arrives here as -1. The upper limit also keeps the count within the output
    // byte, where 256 would turn into 0.
    if (count < 0 || count > kMaxKeywords) {
        helpu_free(title_copy, __FILE__, __LINE__);
        return -1;
    }

    char** words = nullptr;
    if (keywords != nullptr && count > 0) {
        // Zeroed, because a failure part way frees all count entries: if the third copy of five
        // fails, the last three are still NULL.
        words = static_cast<char**>(
            helpu_zalloc(static_cast<unsigned long>(count) * sizeof(char*), __FILE__, __LINE__));
        good = words != nullptr;
    }
    for (long k = 0; good && k < count; ++k) {
        good = helpi_scan(stream, field);
        if (good && words != nullptr)
            good = (words[k] = copy_string(field)) != nullptr;
    }
    if (!good) {
        helpi_free_keywords(words, static_cast<int>(count));
        helpu_free(title_copy, __FILE__, __LINE__);
        return -1;
    }

    if (id != nullptr)
        *id = topic;
    if (title != nullptr)
        *title = title_copy;
    if (kind != nullptr)
        *kind = static_cast<unsigned char>(topic_kind);
    if (next != nullptr)
        *next = next_topic;
    if (previous != nullptr)
        *previous = previous_topic;
    if (keyword_count != nullptr)
        *keyword_count = static_cast<unsigned char>(count);
    if (keywords != nullptr)
        *keywords = words;
    return 0;
}

TopicBody helpi_read_body(HelpInfo* info)
{
    TopicBody body;
    const long wanted = helpu_read_longword_num(info->stream, -1);
    if (wanted <= 0)
        return body;
    const long here = std::ftell(info->stream);
    const long size = helpi_file_size(info->stream);
    // What the file still holds bounds the allocation, not the number it claims: with a size of
    // 1000, a place of 900 and 500 wanted, 100 bytes are read.
    const long there = here < 0 || size < here ? 0 : size - here;
    const long length = wanted < there ? wanted : there;
    body.bytes = static_cast<char*>(
        helpu_malloc(static_cast<unsigned long>(length) + 2, __FILE__, __LINE__));
    if (body.bytes == nullptr)
        return body;
    const std::size_t got =
        std::fread(body.bytes, 1, static_cast<std::size_t>(length), info->stream);
    if (std::ferror(info->stream) != 0 || got == 0)
        ZEB_REPORT(nullptr, SEV_ERROR, kReadError);
    body.length = static_cast<long>(got);
    // These two bytes are the 2 added to the allocation; they follow what was really read, so a
    // short read is closed off too.
    body.bytes[got] = kEndCode;
    body.bytes[got + 1] = '\0';
    return body;
}

// The search relies on topic numbers that ascend in the table and the index. Without a table each
// probe reads a topic line and moves the stream; with one the stream is not touched.
long helpi_find_topic(HelpInfo* info, long topic)
{
    long low = 0;
    long high = info->topic_count - 1;
    while (low <= high) {
        const long middle = low + (high - low) / 2;
        long offset = 0;
        long id = 0;
        if (info->topics != nullptr) {
            offset = info->topics[middle].line_offset;
            id = info->topics[middle].topic_id;
        } else {
            // Index entries are 8 digits wide with nothing between them, so entry 3 lies 24 bytes
            // into the index.
            offset = helpi_get_topic_loc(info->stream, info->index_offset + 8 * middle);
            if (helpi_read_topicline(info, offset, &id, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr) != 0)
                return 0;
        }
        if (id == topic)
            return offset;
        if (id < topic)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return 0;
}

}  // namespace zeb::help
