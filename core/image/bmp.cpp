// Windows and OS/2 bitmap files: uncompressed 1, 4, 8 and 24 bits read, 1, 8 and 24 written.
#include <algorithm>
#include <cstring>
#include <span>

#include "core/error/report.h"
#include "core/image/image.h"
#include "core/image/readers.h"
#include "core/memory/allocator.h"
#include "zeb/errmsg.h"
#include "zeb/image.h"

namespace {

constexpr MSG_ID kInvalidImageFormat = 0x01640003;

constexpr long kFileHeaderSize = 14;
constexpr long kCoreHeaderSize = 12;
// 36 bytes end just behind the count of used colours, the last field that read_header takes, so
// this shorter header supplies all that is needed.
constexpr long kShortInfoHeaderSize = 36;
constexpr long kInfoHeaderSize = 40;
constexpr long kMaxBlock = 65535;  // header and palette together
// The largest value of a 16-bit short; read_pixels narrows both sides to short and relies on this
// limit.
constexpr long kMaxSide = 32767;
constexpr int kMaxPalette = 256;

// Reads the file in blocks through the stream's get_bytes; the fields of a block are taken
// little-endian, and a field that the block does not hold reads as 0.
class BlockReader {
public:
    explicit BlockReader(iostr* stream) : stream_(stream) {}

    bool read(long count)
    {
        // The block is emptied first, so after a failed read its fields give 0 instead of bytes
        // from the block before. The buffer only grows and may be longer than the block, hence
        // size_ and not the buffer's own size marks the end. A count of 0 succeeds without
        // touching the stream.
        at_ = 0;
        size_ = 0;
        if (count < 0 || !zeb::try_grow([&] {
                if (buffer_.size() < static_cast<std::size_t>(count))
                    buffer_.resize(static_cast<std::size_t>(count));
            }))
            return false;
        if (count > 0 && stream_->get_bytes(stream_, count, buffer_.data()) != count)
            return false;
        size_ = static_cast<std::size_t>(count);
        return true;
    }
    std::span<const unsigned char> block() const { return {buffer_.data(), size_}; }
    std::size_t position() const { return at_; }
    // Clamping keeps at_ from passing size_; field subtracts the two as unsigned numbers and would
    // otherwise see a huge remainder.
    void skip_to(std::size_t position) { at_ = std::min(position, size_); }

    unsigned long field(int bytes)
    {
        // A field that is only partly there does not move the position either.
        if (size_ - at_ < static_cast<std::size_t>(bytes))
            return 0;
        unsigned long value = 0;
        // Runs from the last byte down to the first, so the first ends up lowest: the bytes 36 00
        // 00 00 (hex) give 0x36, that is 54.
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | buffer_[at_ + static_cast<std::size_t>(i)];
        at_ += static_cast<std::size_t>(bytes);
        return value;
    }
    unsigned long u8() { return field(1); }
    unsigned long u16() { return field(2); }
    unsigned long u32() { return field(4); }

private:
    iostr* stream_;
    zeb::Vector<unsigned char> buffer_;
    std::size_t at_ = 0;
    std::size_t size_ = 0;
};

struct BmpHeader {
    unsigned long offset = 0;
    long width = 0;
    long height = 0;
    unsigned long bits = 0;
    unsigned long compression = 0;
    int format = 0;
    // Bytes of one row in the file, padding included. The image pads its rows by its own rule, so
    // the two lengths can differ.
    long row_size = 0;
    int palette_length = 0;
    COLOR palette[kMaxPalette] = {};
};

long signed32(unsigned long value)
{
    // The value passes through 32 bits so that the sign survives where long has 64: 0xFFFFFFFF
    // becomes -1 and not 4294967295. Without this a negative height would not be recognised as
    // one.
    return static_cast<long>(static_cast<int>(static_cast<unsigned>(value)));
}

int palette_length(unsigned long bits, unsigned long used)
{
    // A count of 0 stands for the full palette of the depth, such as 16 colours for 4 bits. At 24
    // bits it stays 0. Larger counts are cut to the 256 entries that BmpHeader can hold.
    if (used == 0 && bits <= 8)
        used = 1UL << bits;
    return static_cast<int>(std::min<unsigned long>(used, kMaxPalette));
}

void read_palette(BlockReader& in, BmpHeader& header, int entry_size)
{
    // Entries are stored blue first, with a fourth unused byte in the longer form. Entries beyond
    // the end of the block come out black, since their fields read as 0.
    for (int i = 0; i < header.palette_length; ++i) {
        const unsigned long blue = in.u8();
        const unsigned long green = in.u8();
        const unsigned long red = in.u8();
        if (entry_size == 4)
            in.u8();
        header.palette[i] = red << 16 | green << 8 | blue;
    }
}

int format_for(unsigned long bits)
{
    // Depths without a case give 0, which read_header turns into a refusal. 4-bit pixels are
    // widened to a byte each by fill_row and therefore share the indexed format with 8-bit ones.
    switch (bits) {
        case 1:
            return IMAGE_FORMAT_MONO;
        case 4:
        case 8:
            return IMAGE_FORMAT_INDEXED;
        case 24:
            return IMAGE_FORMAT_DIRECT;
        default:
            return 0;
    }
}

// Top-down files (a negative height) and sides that an image cannot have are refused, and so
// are headers that do not fit before the pixel data.
bool read_header(BlockReader& in, BmpHeader& header)
{
    if (!in.read(kFileHeaderSize) || in.u8() != 'B' || in.u8() != 'M')
        return false;
    in.u32();  // file size
    in.u32();  // reserved
    header.offset = in.u32();
    // The first test must come first: with an offset below 14 the unsigned subtraction in the
    // second would wrap.
    if (header.offset < kFileHeaderSize || header.offset - kFileHeaderSize > kMaxBlock)
        return false;
    // The block spans everything between the file header and the pixels, for example 40 bytes at
    // offset 54. Once it is read, the stream stands at the first pixel row and read_pixels can go
    // on without seeking.
    const auto block = static_cast<long>(header.offset - kFileHeaderSize);
    if (!in.read(block))
        return false;

    // The header's own size tells the two layouts apart: 12 bytes with 16-bit sides and 3-byte
    // palette entries, or the longer form with 32-bit sides and 4-byte entries.
    const unsigned long size = in.u32();
    if (size == kCoreHeaderSize) {
        if (block < kCoreHeaderSize)
            return false;
        header.width = static_cast<long>(in.u16());
        header.height = static_cast<long>(in.u16());
        in.u16();  // planes
        header.bits = in.u16();
        header.palette_length = header.bits <= 8 ? palette_length(header.bits, 0) : 0;
        read_palette(in, header, 3);
    } else {
        // Sizes between the known ones, such as 38, are refused. A longer header is accepted as
        // long as it lies within the block.
        if ((size != kShortInfoHeaderSize && size < kInfoHeaderSize) ||
            size > static_cast<unsigned long>(block))
            return false;
        header.width = signed32(in.u32());
        header.height = signed32(in.u32());
        in.u16();  // planes
        header.bits = in.u16();
        header.compression = in.u32();
        in.u32();  // image size
        in.u32();  // horizontal resolution
        in.u32();  // vertical resolution
        header.palette_length = palette_length(header.bits, in.u32());
        // The palette begins where the header ends, not where the last field was taken: a 40-byte
        // header has 4 more bytes to pass, a 108-byte one has 72.
        in.skip_to(size);
        read_palette(in, header, 4);
    }
    if (header.width < 0 || header.width > kMaxSide || header.height < 0 ||
        header.height > kMaxSide)
        return false;
    header.format = format_for(header.bits);
    // Rounds the row up to whole 32-bit units: 10 pixels of 24 bits are 240 bits, which makes 8
    // units or 32 bytes.
    header.row_size = (header.width * static_cast<long>(header.bits) + 31) / 32 * 4;
    return header.format != 0;
}

// Every row but the top one must be there; a stream that knows its size shows at once when a
// header promises more than the file holds, before the image is made.
bool rows_may_fit(iostr* stream, const BmpHeader& header)
{
    if (stream->num_bytes == nullptr || header.height == 0)
        return true;
    const long total = stream->num_bytes(stream);
    // A negative total is taken as an unknown size and lets the file pass. With offset 54, rows of
    // 32 bytes and a height of 10, at least 54 + 9 * 32 = 342 bytes are needed.
    return total < 0 ||
           static_cast<long>(header.offset) + header.row_size * (header.height - 1) <= total;
}

void fill_row(const BmpHeader& header, std::span<const unsigned char> file_row, unsigned char* row,
              long row_bytes)
{
    switch (header.bits) {
        case 1:
        case 8:
            // At these depths file and image pack their pixels alike, so the row is copied as it
            // is. The shorter length is used because the paddings may differ.
            std::memcpy(row, file_row.data(),
                        static_cast<std::size_t>(std::min<long>(row_bytes, header.row_size)));
            break;
        case 4:
            for (long i = 0; i < header.width; ++i) {
                // Two pixels share a byte, the left one in the high half: 0x3A gives index 3 and
                // then 10.
                const unsigned char byte = file_row[static_cast<std::size_t>(i / 2)];
                row[i] = static_cast<unsigned char>(i % 2 == 0 ? byte >> 4 : byte & 0x0F);
            }
            break;
        default:
            for (long i = 0; i < header.width; ++i) {
                const unsigned char* p = file_row.data() + 3 * i;
                // The file has blue, green, red; the image wants a colour word with red in bits 16
                // to 23. The word goes in through memcpy because the row is only a byte pointer.
                const COLOR color = static_cast<COLOR>(p[2]) << 16 | p[1] << 8 | p[0];
                std::memcpy(row + i * static_cast<long>(sizeof(COLOR)), &color, sizeof color);
            }
            break;
    }
}

IMAGE read_pixels(BlockReader& in, const BmpHeader& header)
{
    IMAGE image = zebv_image_create(header.format, static_cast<short>(header.width),
                                    static_cast<short>(header.height));
    if (image == nullptr)
        return nullptr;
    const long row_bytes = zebvi_image_get_scanline_size(image);
    // The file starts with the bottom row, so y counts down. That is why a shortened file lacks
    // its top: a missing row 0 keeps the zeros from zebv_image_create, while a gap in any lower
    // row discards the image.
    for (long y = header.height - 1; y >= 0; --y) {
        if (!in.read(header.row_size)) {
            // A file cut short in its top row still shows the rest.
            if (y == 0)
                break;
            zebv_image_destroy(image);
            return nullptr;
        }
        fill_row(header, in.block(), zebv_image_get_scanline(image, static_cast<short>(y)),
                 row_bytes);
    }
    if (header.format != IMAGE_FORMAT_DIRECT) {
        // For a mono image the count is fixed at two whatever is passed, and zebv_image_set_clut
        // ignores entries beyond its table, so a longer palette in the file does no harm.
        zebv_image_set_ncolors(image, header.palette_length);
        for (int i = 0; i < header.palette_length; ++i)
            zebv_image_set_clut(image, i, header.palette[i]);
    }
    return image;
}

// Writes the low byte first on any machine. The pointer is taken by reference, so it moves on and
// successive calls append.
void put16(unsigned char*& out, unsigned long value)
{
    *out++ = static_cast<unsigned char>(value);
    *out++ = static_cast<unsigned char>(value >> 8);
}

void put32(unsigned char*& out, unsigned long value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

bool put(iostr* stream, const unsigned char* data, long count)
{
    return stream->put_bytes(stream, count, data) == count;
}

bool write_header(IMAGE image, iostr* stream, int bits, int colors, long row_size)
{
    short width = 0;
    short height = 0;
    zebv_image_get_dimensions(image, &width, &height);
    const long offset = kFileHeaderSize + kInfoHeaderSize + 4L * colors;
    // Holds both headers and the longest palette, so colors must not exceed kMaxPalette. With 256
    // colours the pixels begin at 14 + 40 + 1024 = 1078.
    unsigned char bytes[kFileHeaderSize + kInfoHeaderSize + 4 * kMaxPalette] = {};
    unsigned char* out = bytes;
    *out++ = 'B';
    *out++ = 'M';
    put32(out, static_cast<unsigned long>(offset + row_size * height));
    put32(out, 0);
    put32(out, static_cast<unsigned long>(offset));
    put32(out, kInfoHeaderSize);
    put32(out, static_cast<unsigned long>(width));
    // A positive height marks the rows as running from bottom to top, the order in which
    // zebv_image_write_winbmp sends them.
    put32(out, static_cast<unsigned long>(height));
    put16(out, 1);
    put16(out, static_cast<unsigned long>(bits));
    put32(out, 0);
    put32(out, static_cast<unsigned long>(row_size * height));
    put32(out, 0);
    put32(out, 0);
    put32(out, static_cast<unsigned long>(colors));
    put32(out, static_cast<unsigned long>(colors));
    const bool mono = zebv_image_get_format(image) == IMAGE_FORMAT_MONO;
    for (int i = 0; i < colors; ++i) {
        // A mono image is written black and white, whatever its table holds.
        const COLOR color = mono ? (i == 0 ? 0x000000 : 0xFFFFFF) : zebv_image_get_clut(image, i);
        *out++ = static_cast<unsigned char>(color);
        *out++ = static_cast<unsigned char>(color >> 8);
        *out++ = static_cast<unsigned char>(color >> 16);
        *out++ = 0;
    }
    return put(stream, bytes, offset);
}

}  // namespace

extern "C" {

BOOLEAN zebvi_image_is_bmp(iostr* stream)
{
    if (stream == nullptr || stream->get_bytes == nullptr)
        return FALSE;
    // The test parses the header and palette and so uses up bytes of the stream; whoever reads the
    // image afterwards must start from the beginning again. Compression is not looked at, so a
    // run-length file passes here and is still refused by zebv_image_read_bmp.
    BlockReader in(stream);
    BmpHeader header;
    return read_header(in, header) ? TRUE : FALSE;
}

ZEB_API IMAGE zebv_image_read_bmp(iostr* stream)
{
    if (stream == nullptr || stream->get_bytes == nullptr)
        return nullptr;
    BlockReader in(stream);
    BmpHeader header;
    if (!read_header(in, header) || !rows_may_fit(stream, header))
        return nullptr;
    // Run-length data is not read.
    if ((header.bits == 4 || header.bits == 8) && header.compression != 0)
        return nullptr;
    return read_pixels(in, header);
}

ZEB_API BOOLEAN zebv_image_write_winbmp(IMAGE image, iostr* stream)
{
    if (image == nullptr || stream == nullptr || stream->put_bytes == nullptr)
        return FALSE;
    int bits = 0;
    int colors = 0;
    switch (zebv_image_get_format(image)) {
        case IMAGE_FORMAT_DIRECT:
            bits = 24;
            break;
        case IMAGE_FORMAT_MONO:
            bits = 1;
            colors = 2;
            break;
        case IMAGE_FORMAT_INDEXED:
            bits = 8;
            colors = zebv_image_get_ncolors(image);
            break;
        default:
            ZEB_REPORT(nullptr, SEV_FATAL, kInvalidImageFormat);
            return FALSE;
    }
    short width = 0;
    short height = 0;
    zebv_image_get_dimensions(image, &width, &height);
    // Bits are rounded up to bytes and bytes to a multiple of 4: 10 pixels of 24 bits make 30
    // bytes, then 32. For sides above 0 this agrees with the row size that read_header computes.
    const long row_size = ((static_cast<long>(width) * bits - 1) / 8 + 1 + 3) / 4 * 4;
    if (!write_header(image, stream, bits, colors, row_size))
        return FALSE;

    zeb::Vector<unsigned char> buffer;
    if (!zeb::try_grow([&] { buffer.resize(static_cast<std::size_t>(row_size)); }))
        return FALSE;
    const long row_bytes = zebvi_image_get_scanline_size(image);
    for (long y = height - 1; y >= 0; --y) {
        const unsigned char* row = zebv_image_get_scanline(image, static_cast<short>(y));
        // The buffer serves all rows, so it is cleared to keep the padding zero and free of bytes
        // from the row before.
        std::fill(buffer.begin(), buffer.end(), 0);
        if (bits == 24) {
            for (long x = 0; x < width; ++x) {
                COLOR color = 0;
                std::memcpy(&color, row + x * static_cast<long>(sizeof(COLOR)), sizeof color);
                buffer[static_cast<std::size_t>(3 * x)] = static_cast<unsigned char>(color);
                buffer[static_cast<std::size_t>(3 * x + 1)] =
                    static_cast<unsigned char>(color >> 8);
                buffer[static_cast<std::size_t>(3 * x + 2)] =
                    static_cast<unsigned char>(color >> 16);
            }
        } else {
            // An 8-bit row is copied without the image's padding. For mono the packed bits are
            // taken bytewise, up to the shorter of the two padded lengths.
            const long count = bits == 8 ? width : std::min(row_bytes, row_size);
            std::memcpy(buffer.data(), row, static_cast<std::size_t>(count));
        }
        // A failure here leaves the header and earlier rows in the stream; nothing is taken back.
        if (!put(stream, buffer.data(), row_size))
            return FALSE;
    }
    return TRUE;
}

}  // extern "C"
