// Byte streams over a stdio file or over the caller's functions.
#include "zeb/iostr.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "zeb/memory.h"
#include "zeb/str.h"

namespace {

// A character decodes in at most this many bytes.
constexpr std::size_t kMaxCharBytes = 16;

iostr* new_stream(void* context)
{
    auto* stream = static_cast<iostr*>(zebv_mem_zalloc(sizeof(iostr)));
    if (stream != nullptr)
        stream->context = context;
    return stream;
}

FILE* file_of(const iostr* stream)
{
    return static_cast<FILE*>(stream->context);
}

// A short read gives the short count; readers compare it with what they asked for.
long fget_bytes(iostr* stream, long count, void* buffer)
{
    if (count < 0 || (buffer == nullptr && count > 0) || stream->read_fn == nullptr)
        return -1;
    const std::size_t read =
        stream->read_fn(buffer, 1, static_cast<std::size_t>(count), file_of(stream));
    if (read == 0 && count != 0)
        return -1;
    return static_cast<long>(read);
}

long fget_string(iostr* stream, long size, char* buffer)
{
    if (size < 1 || buffer == nullptr || stream->gets_fn == nullptr)
        return -1;
    const int limit = size > INT_MAX ? INT_MAX : static_cast<int>(size);
    if (stream->gets_fn(buffer, limit, file_of(stream)) == nullptr)
        return -1;
    // The newline is the line's last character, which in a multibyte text need not be its
    // last byte's own character.
    const long count = zebv_str_get_char_count(buffer);
    if (count > 0) {
        char* last = buffer + zebv_str_get_n_char_size(buffer, count - 1);
        wchar_t character = 0;
        if (linux_mbtowc_patch(&character, last, kMaxCharBytes) > 0 && character == L'\n')
            *last = '\0';
    }
    return static_cast<long>(std::strlen(buffer));
}

long fnum_bytes(iostr* stream)
{
    if (stream->seek_fn == nullptr || stream->tell_fn == nullptr)
        return -1;
    FILE* file = file_of(stream);
    const long position = stream->tell_fn(file);
    long size = -1;
    if (stream->seek_fn(file, 0, SEEK_END) == 0)
        size = stream->tell_fn(file);
    stream->seek_fn(file, position, SEEK_SET);
    return size;
}

long fput_bytes(iostr* stream, long count, const void* data)
{
    if (count < 0 || (data == nullptr && count > 0) || stream->write_fn == nullptr)
        return -1;
    const std::size_t written =
        stream->write_fn(data, 1, static_cast<std::size_t>(count), file_of(stream));
    return written == static_cast<std::size_t>(count) ? count : -1;
}

// Reads a line of a caller's stream one byte at a time, so that it never reads past the
// line's end. A newline counts only as a character of its own, not as the last byte of a
// longer one. The end of the data (get_bytes giving 0 or -1) ends the line read so far; only
// when nothing was read is the result -1.
long user_get_string(iostr* stream, long size, char* buffer)
{
    if (size < 1 || buffer == nullptr)
        return -1;
    long start = 0;  // where the current character began
    for (long i = 0; i < size - 1; ++i) {
        if (stream->get_bytes(stream, 1, buffer + i) <= 0) {
            buffer[i] = '\0';
            return i > 0 ? i : -1;
        }
        if (buffer[i] == '\0')
            return i;
        buffer[i + 1] = '\0';  // the counting below stops here
        long bytes = 0;
        if (zebv_str_get_n_char_count(buffer + start, i - start + 1, &bytes) > 0) {
            if (i == start && buffer[i] == '\n') {
                buffer[i] = '\0';
                return i;
            }
            start = i + 1;
        }
    }
    buffer[size - 1] = '\0';
    return size - 1;
}

long no_bytes(iostr*, long, void*)
{
    return -1;
}

long no_room(iostr*, long, const void*)
{
    return -1;
}

}  // namespace

extern "C" {

ZEB_API iostr* zebv_iostr_create_fread(FILE* file, IOSTR_READ_FN read_fn, IOSTR_GETS_FN gets_fn,
                                       IOSTR_SEEK_FN seek_fn, IOSTR_TELL_FN tell_fn)
{
    iostr* stream = new_stream(file);
    if (stream == nullptr)
        return nullptr;
    stream->read_fn = read_fn;
    stream->gets_fn = gets_fn;
    stream->seek_fn = seek_fn;
    stream->tell_fn = tell_fn;
    stream->get_bytes = fget_bytes;
    stream->get_string = fget_string;
    stream->num_bytes = fnum_bytes;
    return stream;
}

ZEB_API iostr* zebv_iostr_create_fwrite(FILE* file, IOSTR_WRITE_FN write_fn)
{
    iostr* stream = new_stream(file);
    if (stream == nullptr)
        return nullptr;
    stream->write_fn = write_fn;
    stream->put_bytes = fput_bytes;
    return stream;
}

ZEB_API iostr* zebv_iostr_create_read(void* context, IOSTR_GET_BYTES get_bytes,
                                      IOSTR_NUM_BYTES num_bytes)
{
    iostr* stream = new_stream(context);
    if (stream == nullptr)
        return nullptr;
    stream->get_bytes = get_bytes != nullptr ? get_bytes : no_bytes;
    stream->get_string = user_get_string;
    stream->num_bytes = num_bytes;
    return stream;
}

ZEB_API iostr* zebv_iostr_create_write(void* context, IOSTR_PUT_BYTES put_bytes)
{
    iostr* stream = new_stream(context);
    if (stream == nullptr)
        return nullptr;
    stream->put_bytes = put_bytes != nullptr ? put_bytes : no_room;
    return stream;
}

ZEB_API void* zebv_iostr_get_context(iostr* stream)
{
    return stream != nullptr ? stream->context : nullptr;
}

ZEB_API void zebv_iostr_destroy(iostr* stream)
{
    zebv_mem_free(stream);
}

}  // extern "C"
