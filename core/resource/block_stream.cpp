// The resource data as one seekable byte stream over the numbered raw blocks of the UID files.
#include "core/resource/block_stream.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>

#include "core/memory/module_context.h"
#include "zeb/memory.h"

struct R_FILE {
    long total_size;
    long position;  // negative or past the end: nothing to read
    short block_size;
    short first_block;
    short loaded_block;  // the block in the buffer; 0 for none
    char* buffer;        // block size + 1 bytes
};

namespace {

// Raw block numbers are 16-bit and positive; the number of the header is no data block.
constexpr long kLastBlock = 32767;
constexpr long kHeaderCapacity = 512;

struct StreamInfo {
    zeb::res::BlockFetch fetch;
};

void init_stream_info(StreamInfo& info)
{
    info.fetch = zebk_res_get_rawdata;
}

constinit zeb::ModuleContext<StreamInfo, init_stream_info> stream_info;

struct Header {
    long total_size;
    long first_block;
    long block_size;
};

// One decimal number after optional blanks; the text moves past it.
bool take_number(std::string_view& text, long& value)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return false;
    text.remove_prefix(start);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{})
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// The three numbers of the header, and whether every position of the data has a block number
// of its own that is neither past the last one nor the header's.
bool parse_header(std::string_view text, Header& header)
{
    if (!take_number(text, header.total_size) || !take_number(text, header.first_block) ||
        !take_number(text, header.block_size))
        return false;
    if (header.total_size < 0 || header.block_size < 1 || header.block_size > kLastBlock ||
        header.first_block < 1 || header.first_block > kLastBlock)
        return false;
    if (header.total_size == 0)
        return true;
    const long last = header.first_block + (header.total_size - 1) / header.block_size;
    return last <= kLastBlock &&
           (header.first_block > RES_ID_STREAM_HEADER || last < RES_ID_STREAM_HEADER);
}

// Brings the block that holds the position into the buffer; false when it is missing or
// holds fewer bytes than its place in the data needs.
bool load_block(R_FILE& stream, long index)
{
    const long number = stream.first_block + index;
    if (stream.loaded_block == number)
        return true;
    stream.loaded_block = 0;
    const long needed =
        std::min<long>(stream.block_size, stream.total_size - index * stream.block_size);
    long length = 0;
    if (stream_info->fetch(static_cast<int>(number), stream.buffer, stream.block_size + 1L,
                           &length) == FALSE ||
        length < needed)
        return false;
    stream.loaded_block = static_cast<short>(number);
    return true;
}

}  // namespace

namespace zeb::res {

BlockFetch set_block_fetch(BlockFetch fetch)
{
    const BlockFetch previous = stream_info->fetch;
    stream_info->fetch = fetch != nullptr ? fetch : zebk_res_get_rawdata;
    return previous;
}

long stream_size(const R_FILE& stream)
{
    return stream.total_size;
}

}  // namespace zeb::res

extern "C" {

ZEB_API R_FILE* r_fopen(const char*)
{
    char text[kHeaderCapacity] = {};
    long length = 0;
    if (stream_info->fetch(RES_ID_STREAM_HEADER, text, kHeaderCapacity, &length) == FALSE)
        return nullptr;
    Header header{};
    if (!parse_header(std::string_view(text, static_cast<std::size_t>(
                                                 std::clamp(length, 0L, kHeaderCapacity - 1))),
                      header))
        return nullptr;

    auto* stream = static_cast<R_FILE*>(zebv_mem_zalloc(sizeof(R_FILE)));
    if (stream == nullptr)
        return nullptr;
    stream->buffer =
        static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(header.block_size) + 1));
    if (stream->buffer == nullptr) {
        zebv_mem_free(stream);
        return nullptr;
    }
    stream->total_size = header.total_size;
    stream->block_size = static_cast<short>(header.block_size);
    stream->first_block = static_cast<short>(header.first_block);
    return stream;
}

ZEB_API int r_fseek(R_FILE* stream, long offset, int whence)
{
    if (stream == nullptr)
        return 0;
    long base = 0;
    switch (whence) {
        case SEEK_SET:
            break;
        case SEEK_CUR:
            base = stream->position;
            break;
        case SEEK_END:
            base = stream->total_size;
            break;
        default:
            return 0;
    }
    long position = -1;
    if (__builtin_add_overflow(base, offset, &position))
        position = -1;
    stream->position = position;
    return 0;
}

ZEB_API size_t r_fread(void* buffer, size_t size, size_t count, R_FILE* stream)
{
    if (stream == nullptr || buffer == nullptr || size == 0 || count == 0 || stream->position < 0 ||
        stream->position >= stream->total_size)
        return 0;
    const size_t available = static_cast<size_t>(stream->total_size - stream->position);
    const size_t wanted = count > available / size ? available - available % size : size * count;

    auto* out = static_cast<char*>(buffer);
    size_t done = 0;
    while (done < wanted) {
        const long index = stream->position / stream->block_size;
        if (!load_block(*stream, index))
            break;
        const long within = stream->position % stream->block_size;
        const long in_block =
            std::min<long>(stream->block_size, stream->total_size - index * stream->block_size);
        const size_t take = std::min(static_cast<size_t>(in_block - within), wanted - done);
        std::memcpy(out + done, stream->buffer + within, take);
        done += take;
        stream->position += static_cast<long>(take);
    }
    return done / size;
}

ZEB_API void r_fclose(R_FILE* stream)
{
    if (stream == nullptr)
        return;
    zebv_mem_free(stream->buffer);
    zebv_mem_free(stream);
}

}  // extern "C"
