// BMP files: netpbm's files read, written back and judged by netpbm; exact headers written;
// write errors; cut and hostile headers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/core/image/image_fixtures.h"
#include "tests/support/scratch_dir.h"
#include "zeb/image.h"

namespace {

using zeb::test::MemoryInput;
using zeb::test::MemoryOutput;
using zeb::test::Picture;

// Builds the number from its highest byte down, as BMP stores the lowest byte first: 28 00 00 00
// gives 0x28, or 40. The caller must see to it that at + size lies within the string, since
// nothing is checked here.
unsigned le(const std::string& bytes, std::size_t at, int size)
{
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The same arguments give the same pixels, so a picture can be compared after a round trip. With 3
// to 256 colours the index i % colors is multiplied by an odd number modulo 2^24, which keeps
// different indices different and holds the picture to at most that many colours. With 1000 the
// values spread freely and suit only the 24-bit cases.
Picture picture_of(int width, int height, int colors)
{
    Picture p{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned i = static_cast<unsigned>(x * 7 + y * 3);
            if (colors == 2)
                p.pixels.push_back(i % 3 == 0 ? 0 : 0xFFFFFF);
            else if (colors <= 256)
                p.pixels.push_back((i % static_cast<unsigned>(colors)) * 0x0A1B2Du & 0xFFFFFF);
            else
                p.pixels.push_back((i * 0x3C5D7Bu + static_cast<unsigned>(y)) & 0xFFFFFF);
        }
    }
    return p;
}

// One ppmtobmp run and what must come of it. colors picks the branch in picture_of, and the value
// 2 also makes the input a PBM. bits and os2 describe the header netpbm should write, format the
// image the reader should make of it.
struct NetpbmCase {
    const char* name;
    int colors;
    int width;
    int height;
    const char* flags;
    int bits;
    bool os2;
    int format;
};

const NetpbmCase kNetpbm[] = {
    {"1 bit from a PBM", 2, 13, 5, "", 1, false, IMAGE_FORMAT_MONO},
    {"4 bits", 11, 7, 4, "-bpp=4", 4, false, IMAGE_FORMAT_INDEXED},
    {"8 bits", 40, 9, 6, "-bpp=8", 8, false, IMAGE_FORMAT_INDEXED},
    {"24 bits", 1000, 5, 7, "-bpp=24", 24, false, IMAGE_FORMAT_DIRECT},
    {"OS/2 8 bits", 40, 11, 3, "-os2 -bpp=8", 8, true, IMAGE_FORMAT_INDEXED},
    {"OS/2 4 bits", 9, 3, 3, "-os2 -bpp=4", 4, true, IMAGE_FORMAT_INDEXED},
    {"OS/2 24 bits", 1000, 6, 2, "-os2 -bpp=24", 24, true, IMAGE_FORMAT_DIRECT},
};

TEST(Bmp, NetpbmFilesAreReadAndComeBackEqual)
{
    zeb::test::ScratchDir dir;
    for (const NetpbmCase& c : kNetpbm) {
        SCOPED_TRACE(c.name);
        const Picture picture = picture_of(c.width, c.height, c.colors);
        zeb::test::write_pnm(dir.at("in.pnm"), picture, c.colors == 2);
        ASSERT_TRUE(zeb::test::run("ppmtobmp " + std::string(c.flags) + " " + dir.at("in.pnm") +
                                   " > " + dir.at("in.bmp") + " 2>/dev/null"));
        const std::string file = zeb::test::read_file(dir.at("in.bmp"));
        // The highest field read below ends at byte 30 (offset 28, 2 bytes), so a shorter file has
        // to stop the test before le() reads past its end.
        ASSERT_GT(file.size(), 30u);
        // The info header starts at byte 14 with its own size: 12 for OS/2, 40 for Windows. The
        // depth follows width, height and planes, so it sits at 14 + 4 + 2 + 2 + 2 = 24 in the
        // first and at 14 + 4 + 4 + 4 + 2 = 28 in the second. These two checks show that the flags
        // really produced the variant under test.
        EXPECT_EQ(le(file, 14, 4), c.os2 ? 12u : 40u);
        EXPECT_EQ(le(file, c.os2 ? 24 : 28, 2), static_cast<unsigned>(c.bits));

        IMAGE image = zebv_image_read_bmp_from_fn(dir.at("in.bmp").c_str());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(zebv_image_get_format(image), c.format);
        EXPECT_EQ(zeb::test::pixels_of(image).pixels, picture.pixels);

        FILE* out = std::fopen(dir.at("out.bmp").c_str(), "wb");
        ASSERT_NE(out, nullptr);
        iostr* stream = zebv_iostr_create_fwrite(out, fwrite);
        EXPECT_TRUE(zebv_image_write_winbmp(image, stream));
        // The stream goes before the FILE it writes through. fclose must then come before bmptopnm
        // runs, because bytes may still wait in the stdio buffer.
        zebv_iostr_destroy(stream);
        std::fclose(out);
        zebv_image_destroy(image);

        ASSERT_TRUE(zeb::test::run("bmptopnm " + dir.at("out.bmp") + " > " + dir.at("back.pnm") +
                                   " 2>/dev/null"));
        // bmptopnm may answer with PBM, PGM or PPM, and read_pnm turns each into 0xRRGGBB. Height
        // needs no check of its own: equal widths and equal pixel lists imply it.
        const Picture back = zeb::test::read_pnm(dir.at("back.pnm"));
        EXPECT_EQ(back.width, c.width);
        EXPECT_EQ(back.pixels, picture.pixels);
    }
}

// Paints a checkerboard that is white where x + y is even. On an INDEXED image white lands on
// index 1, as a new table starts with black and white, and the byte patterns expected below rest
// on that.
IMAGE image_of(int format, short width, short height)
{
    IMAGE image = zebv_image_create(format, width, height);
    for (short y = 0; y < height; ++y) {
        for (short x = 0; x < width; ++x)
            zebv_image_set_pixel(image, x, y, (x + y) % 2 == 0 ? 0xFFFFFF : 0x000000);
    }
    return image;
}

TEST(Bmp, WriterHeadersHoldTheSizesAndThePalette)
{
    // Three pixels of 3 bytes make 9, padded to 12, so two rows take 24. With 14 + 40 = 54 bytes
    // of headers the file is 78 bytes long.
    IMAGE direct = image_of(IMAGE_FORMAT_DIRECT, 3, 2);
    MemoryOutput direct_out;
    ASSERT_TRUE(zebv_image_write_winbmp(direct, direct_out.stream()));
    const std::string& d = direct_out.bytes();
    ASSERT_EQ(d.size(), 78u);
    EXPECT_EQ(d.substr(0, 2), "BM");
    EXPECT_EQ(le(d, 2, 4), 78u);
    EXPECT_EQ(le(d, 10, 4), 54u);
    EXPECT_EQ(le(d, 28, 2), 24u);
    EXPECT_EQ(le(d, 34, 4), 24u);  // two rows of 12 bytes

    IMAGE mono = image_of(IMAGE_FORMAT_MONO, 9, 2);
    zebv_image_set_clut(mono, 0, 0x123456);  // written black and white all the same
    MemoryOutput mono_out;
    ASSERT_TRUE(zebv_image_write_winbmp(mono, mono_out.stream()));
    const std::string& m = mono_out.bytes();
    // The two palette entries of 4 bytes move the pixels to 54 + 8 = 62. Nine pixels need 2 bytes,
    // padded to 4 a row.
    EXPECT_EQ(le(m, 10, 4), 62u);
    EXPECT_EQ(m.substr(54, 8), std::string("\0\0\0\0\xFF\xFF\xFF\0", 8));
    EXPECT_EQ(m.size(), 62u + 2 * 4);
    // The top row has white at even x, and a set bit means white, so its first eight pixels are
    // 10101010, or 0xAA. The bottom row, stored first, would start with 0x55.
    EXPECT_EQ(static_cast<unsigned char>(m[62 + 4]), 0xAAu);  // the top row comes last

    IMAGE indexed = image_of(IMAGE_FORMAT_INDEXED, 5, 1);
    // Entries 0 and 1 stay black and white, so the pixels already drawn keep their indices. Entry
    // 16 is the last one written and becomes 0x010203 * 16 = 0x102030.
    for (int i = 2; i < 17; ++i)
        zebv_image_set_clut(indexed, i, 0x010203u * static_cast<unsigned>(i));
    zebv_image_set_ncolors(indexed, 17);
    MemoryOutput indexed_out;
    ASSERT_TRUE(zebv_image_write_winbmp(indexed, indexed_out.stream()));
    const std::string& x = indexed_out.bytes();
    // 54 + 17 * 4 = 122. The writer stores the 17 entries in use instead of all 256, and gives
    // that count both as colours used (byte 46) and as colours important (byte 50).
    EXPECT_EQ(le(x, 10, 4), 122u);
    EXPECT_EQ(le(x, 46, 4), 17u);
    EXPECT_EQ(le(x, 50, 4), 17u);
    // An entry is stored blue, green, red, 0, so reading it as a little-endian number gives
    // 0xRRGGBB again.
    EXPECT_EQ(le(x, 54 + 4 * 16, 4), 0x102030u);
    EXPECT_EQ(x.size(), 122u + 8);
    // Five index bytes are padded with zeroes to 8.
    EXPECT_EQ(x.substr(122, 8), std::string("\1\0\1\0\1\0\0\0", 8));

    zebv_image_destroy(direct);
    zebv_image_destroy(mono);
    zebv_image_destroy(indexed);
}

TEST(Bmp, WriterFailsWhenAnyPartCannotBeWritten)
{
    IMAGE image = image_of(IMAGE_FORMAT_INDEXED, 4, 3);
    // The file takes 54 bytes of headers, 8 of palette and 3 rows of 4, 74 in all. A limit of 62
    // leaves no room for the rows, and 66 has room for one of the three.
    for (const long limit : {0L, 20L, 54L + 8, 54L + 8 + 4})  // header, palette, the rows
    {
        MemoryOutput out(limit);
        EXPECT_FALSE(zebv_image_write_winbmp(image, out.stream())) << limit;
    }
    // A limit equal to the file size must pass, which shows that the failures above come from the
    // limit and not from the image.
    MemoryOutput enough(54 + 8 + 12);
    EXPECT_TRUE(zebv_image_write_winbmp(image, enough.stream()));

    FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    // Without a buffer fwrite itself meets the full device and reports it. With one, the small
    // file could be accepted and the error would show up no earlier than fclose, after the writer
    // had returned.
    std::setvbuf(full, nullptr, _IONBF, 0);
    iostr* stream = zebv_iostr_create_fwrite(full, fwrite);
    EXPECT_FALSE(zebv_image_write_winbmp(image, stream));
    zebv_iostr_destroy(stream);
    std::fclose(full);
    zebv_image_destroy(image);
}

// A BMP of the given fields, with rows of the bytes given or of pixel data to fill them.
struct BmpFile {
    // The defaults describe a valid 3 by 2 picture of 24 bits whose rows take 12 bytes each, so a
    // test changes just the fields it is about. The fields are not checked against one another,
    // which lets contradictory headers be built.
    unsigned header_size = 40;
    long width = 3;
    long height = 2;
    unsigned bits = 24;
    unsigned compression = 0;
    unsigned colors_used = 0;
    // A negative value lets bytes() work the offset out. Any other value is written as it stands,
    // and the file is cut or filled up to match.
    long offset = -1;  // after header and palette
    std::vector<unsigned> palette;
    std::string rows;  // one byte more than the rows when empty

    std::string bytes() const
    {
        std::string h;
        // Writes the low bytes, lowest first. A negative width or height comes through the cast as
        // two's complement: -2 in 4 bytes is FE FF FF FF.
        const auto put = [&h](unsigned long value, int size) {
            for (int i = 0; i < size; ++i)
                h.push_back(static_cast<char>(value >> (8 * i)));
        };
        put(header_size, 4);
        // The 12-byte header has 16-bit sizes and ends after the depth. The other branch writes 36
        // bytes whatever header_size says, then adds zeroes up to that size, so a size of 20
        // changes the field and the layout stays.
        if (header_size == 12) {
            put(static_cast<unsigned long>(width), 2);
            put(static_cast<unsigned long>(height), 2);
            put(1, 2);
            put(bits, 2);
        } else {
            put(static_cast<unsigned long>(width), 4);
            put(static_cast<unsigned long>(height), 4);
            put(1, 2);
            put(bits, 2);
            put(compression, 4);
            put(0, 4);
            put(0, 4);
            put(0, 4);
            put(colors_used, 4);
            while (h.size() < header_size)
                h.push_back('\0');
        }
        // Entries follow the header directly: 3 bytes each after a 12-byte header, otherwise 4
        // with a zero on top.
        for (const unsigned color : palette)
            put(color, header_size == 12 ? 3 : 4);
        // The file header takes 14 bytes, so the default picture, with 40 bytes of header and no
        // palette, starts its rows at 54.
        const long start = offset >= 0 ? offset : static_cast<long>(14 + h.size());
        std::string file = "BM";
        const auto put_file = [&file](unsigned long value) {
            for (int i = 0; i < 4; ++i)
                file.push_back(static_cast<char>(value >> (8 * i)));
        };
        // File size and reserved fields stay 0, and the forms that must load do so all the same:
        // the reader cannot depend on the stored size.
        put_file(0);
        put_file(0);
        put_file(static_cast<unsigned long>(start));
        file += h;
        // With an offset given, the file is cut or padded so that the rows begin just there. The
        // 14 bytes of file header are kept even when the field holds less, such as 10.
        if (offset >= 0)
            file.resize(static_cast<std::size_t>(std::max(14L, offset)), '\0');
        return file + rows;
    }
};

// The bytes run 0x01, 0x0E, 0x1B and so on, and none of the 24 used for the default picture is
// zero. A pixel read as 0 therefore did not come from the file.
std::string rows_of(long row_size, long height)
{
    std::string rows;
    for (long i = 0; i < row_size * height; ++i)
        rows.push_back(static_cast<char>(i * 13 + 1));
    return rows;
}

TEST(Bmp, ReaderTakesTheFormsItKnows)
{
    {  // 4 bits, width 3: one index a byte, 0 beyond the width
        BmpFile f;
        f.bits = 4;
        f.width = 3;
        f.height = 1;
        f.palette = {0x000000, 0x112233, 0x445566, 0x778899};
        f.colors_used = 4;
        // The high half of a byte is the left pixel: 0x12 0x30 holds the indices 1, 2, 3 and an
        // unused 0. The two bytes are padded to 4.
        f.rows = std::string("\x12\x30\0\0", 4);
        MemoryInput in(f.bytes());
        IMAGE image = zebv_image_read_bmp(in.stream());
        ASSERT_NE(image, nullptr);
        const unsigned char* row = zebv_image_get_scanline(image, 0);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(row), 4), std::string("\1\2\3\0", 4));
        EXPECT_EQ(zebv_image_get_ncolors(image), 4);
        EXPECT_EQ(zebv_image_get_pixel(image, 2, 0), 0x778899u);
        zebv_image_destroy(image);
    }
    {  // a 108-byte header: the palette follows it
        BmpFile f;
        f.header_size = 108;
        f.bits = 8;
        f.width = 1;
        f.height = 1;
        // colors_used stays 0, which at 8 bits stands for the full 256 entries. The palette begins
        // at 14 + 108 = 122, and a reader assuming a 40-byte header would miss entry 200, the one
        // the pixel 0xC8 names.
        f.palette.assign(256, 0);
        f.palette[200] = 0xABCDEF;
        f.rows = std::string("\xC8\0\0\0", 4);
        MemoryInput in(f.bytes());
        IMAGE image = zebv_image_read_bmp(in.stream());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(zebv_image_get_ncolors(image), 256);
        EXPECT_EQ(zebv_image_get_pixel(image, 0, 0), 0xABCDEFu);
        zebv_image_destroy(image);
    }
    {  // 24 bits read as uncompressed whatever the compression field says
        BmpFile f;
        f.compression = 3;
        f.rows = rows_of(12, 2);
        MemoryInput in(f.bytes());
        IMAGE image = zebv_image_read_bmp(in.stream());
        ASSERT_NE(image, nullptr);
        // The first file row is the bottom one, stored blue, green, red.
        EXPECT_EQ(zebv_image_get_pixel(image, 0, 1), 0x1B0E01u);
        zebv_image_destroy(image);
    }
    {  // a file cut short in its top row still loads
        BmpFile f;
        // The bottom row is whole and the top row has 5 of its 12 bytes. The first top pixel is
        // among those 5, yet it must read as 0: the incomplete row is dropped.
        f.rows = rows_of(12, 2).substr(0, 12 + 5);
        MemoryInput in(f.bytes());
        IMAGE image = zebv_image_read_bmp(in.stream());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(zebv_image_get_pixel(image, 0, 0), 0u);
        zebv_image_destroy(image);
    }
}

struct HostileCase {
    const char* name{};
    BmpFile file;
    long cut{};  // bytes kept; -1 all
};

// Starts from the valid default picture with its full rows, so a case differs from a loadable file
// by what change does to it. Lambdas without captures convert to the plain function pointer taken
// here.
BmpFile with(void (*change)(BmpFile&))
{
    BmpFile f;
    f.rows = rows_of(12, 2);
    change(f);
    return f;
}

// Sizes of an image are shorts, so 32768 is the first height that does not fit. 30000 by 30000
// does fit, but would need 900,000,000 bytes of pixels where the file has 24. For 16 and 32 bits
// those 24 bytes are enough (two rows of 8 or of 12), so the refusal is about the depth and not
// about missing data.
const HostileCase kHostile[] = {
    {"empty", with([](BmpFile&) {}), 0},
    {"signature only", with([](BmpFile&) {}), 2},
    {"file header only", with([](BmpFile&) {}), 14},
    {"cut in the header", with([](BmpFile&) {}), 30},
    {"cut in the bottom row", with([](BmpFile&) {}), 54 + 6},
    {"not BM", with([](BmpFile& f) {
         f.header_size = 40;
         f.offset = 54;
         f.rows = "x";
     }),
     1},
    {"top-down", with([](BmpFile& f) { f.height = -2; }), -1},
    {"negative width", with([](BmpFile& f) { f.width = -3; }), -1},
    {"too wide", with([](BmpFile& f) {
         f.width = 40000;
         f.bits = 8;
     }),
     -1},
    {"too high", with([](BmpFile& f) {
         f.height = 32768;
         f.bits = 1;
     }),
     -1},
    {"rows that the file lacks", with([](BmpFile& f) {
         f.width = 30000;
         f.height = 30000;
         f.bits = 8;
     }),
     -1},
    {"offset before the header", with([](BmpFile& f) { f.offset = 10; }), -1},
    {"offset far beyond", with([](BmpFile& f) { f.offset = 14 + 65536; }), -1},
    {"offset inside the header", with([](BmpFile& f) { f.offset = 30; }), -1},
    {"header size 20", with([](BmpFile& f) { f.header_size = 20; }), -1},
    {"header size beyond the offset", with([](BmpFile& f) {
         f.header_size = 1000;
         f.offset = 54;
     }),
     -1},
    {"16 bits", with([](BmpFile& f) { f.bits = 16; }), -1},
    {"32 bits", with([](BmpFile& f) { f.bits = 32; }), -1},
    {"2 bits", with([](BmpFile& f) { f.bits = 2; }), -1},
    {"run-length 8 bits", with([](BmpFile& f) {
         f.bits = 8;
         f.compression = 1;
     }),
     -1},
    {"run-length 4 bits", with([](BmpFile& f) {
         f.bits = 4;
         f.compression = 2;
     }),
     -1},
    {"core header, too high", with([](BmpFile& f) {
         f.header_size = 12;
         f.height = 40000;
     }),
     -1},
};

TEST(Bmp, CutAndHostileHeadersGiveNothing)
{
    for (const HostileCase& c : kHostile) {
        std::string bytes = c.file.bytes();
        if (c.name == std::string("not BM"))
            bytes[0] = 'X';
        if (c.cut >= 0)
            bytes.resize(static_cast<std::size_t>(c.cut));
        MemoryInput in(bytes);
        EXPECT_EQ(zebv_image_read_bmp(in.stream()), nullptr) << c.name;
    }
    // Colours used beyond 256 read the first 256.
    BmpFile many;
    many.bits = 8;
    many.width = 1;
    many.height = 1;
    many.colors_used = 100000;
    // 300 entries of 4 bytes put the rows at 54 + 1200 = 1254, so 44 entries lie between the last
    // one kept and the pixels. The pixel 0xFF is the highest index that still has an entry.
    many.palette.assign(300, 0x0F0F0F);
    many.rows = std::string("\xFF\0\0\0", 4);
    MemoryInput in(many.bytes());
    IMAGE image = zebv_image_read_bmp(in.stream());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(zebv_image_get_ncolors(image), 256);
    zebv_image_destroy(image);
}

}  // namespace
