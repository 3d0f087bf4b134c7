/*
 * Feeds the image code from strings and collects its output in strings, and turns pictures into
 * netpbm files and back so that external tools can check the results. Both stream classes hand
 * themselves to the stream as its context, and the static callbacks fetch the object from there to
 * reach its bytes. Picture is the common currency: write_pnm makes a tool's input, run starts the
 * tool, and read_pnm and pixels_of give pixel lists in the same order and colour layout, ready to
 * be compared.
 */
#include "tests/core/image/image_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "xm/app/attributes.h"
#include "zeb/attr.h"

namespace zeb::test {

// The stream keeps a pointer to this object, so the object must stay at its address and outlive
// any use of the stream; copying is deleted for that reason. stream_ is the last member, hence the
// bytes are in place before the stream exists.
MemoryInput::MemoryInput(std::string bytes)
    : bytes_(std::move(bytes)), stream_(zebv_iostr_create_read(this, get_bytes, num_bytes))
{
}

MemoryInput::~MemoryInput()
{
    zebv_iostr_destroy(stream_);
}

// Gives what is left when less than count remains, and -1 once nothing is. With 17 bytes held, two
// requests for 12 return 12 and 5, and a third returns -1. A request for 0 bytes returns 0 and is
// no error.
long MemoryInput::get_bytes(iostr* stream, long count, void* buffer)
{
    auto* self = static_cast<MemoryInput*>(zebv_iostr_get_context(stream));
    const std::size_t left = self->bytes_.size() - self->at_;
    const std::size_t n = std::min(left, static_cast<std::size_t>(count));
    if (n == 0)
        return count == 0 ? 0 : -1;
    std::memcpy(buffer, self->bytes_.data() + self->at_, n);
    self->at_ += n;
    return static_cast<long>(n);
}

// Tells the whole length, however much has been read already.
long MemoryInput::num_bytes(iostr* stream)
{
    return static_cast<long>(
        static_cast<MemoryInput*>(zebv_iostr_get_context(stream))->bytes_.size());
}

MemoryOutput::MemoryOutput(long limit)
    : limit_(limit), stream_(zebv_iostr_create_write(this, put_bytes))
{
}

MemoryOutput::~MemoryOutput()
{
    zebv_iostr_destroy(stream_);
}

long MemoryOutput::put_bytes(iostr* stream, long count, const void* data)
{
    auto* self = static_cast<MemoryOutput*>(zebv_iostr_get_context(stream));
    // A write goes in whole or not at all: with a limit of 20 and 14 bytes held, a write of 40
    // returns -1 and leaves the 14. Reaching the limit exactly is allowed.
    if (self->limit_ >= 0 && static_cast<long>(self->bytes_.size()) + count > self->limit_)
        return -1;
    self->bytes_.append(static_cast<const char*>(data), static_cast<std::size_t>(count));
    return count;
}

void write_pnm(const std::string& path, const Picture& picture, bool bitmap)
{
    std::ostringstream out;
    if (bitmap) {
        out << "P4\n" << picture.width << ' ' << picture.height << '\n';
        for (int y = 0; y < picture.height; ++y) {
            // Rows start on a byte boundary, so 13 pixels take (13 + 7) / 8 = 2 bytes, and the
            // spare bits stay 0. Pixel 9 is bit 0x80 >> 1 = 0x40 of byte 1.
            std::string row(static_cast<std::size_t>((picture.width + 7) / 8), '\0');
            for (int x = 0; x < picture.width; ++x) {
                if (picture.at(x, y) == 0)  // black is a set bit
                    row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
            }
            out << row;
        }
    } else {
        out << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
        // The casts keep the low 8 bits, so 0x123456 goes out as 12 34 56.
        for (const unsigned p : picture.pixels)
            out << static_cast<char>(p >> 16) << static_cast<char>(p >> 8) << static_cast<char>(p);
    }
    write_file(path, out.str());
}

namespace {

// The next header number of a netpbm file, past blanks and comments.
bool header_number(const std::string& bytes, std::size_t& at, int& value)
{
    for (;;) {
        while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at])))
            ++at;
        if (at < bytes.size() && bytes[at] == '#') {
            while (at < bytes.size() && bytes[at] != '\n')
                ++at;
            continue;
        }
        break;
    }
    // On success at stands just behind the last digit, with the following blank unread. read_pnm
    // relies on that to find the raster. Without a digit value is left as it was.
    if (at == bytes.size() || !std::isdigit(static_cast<unsigned char>(bytes[at])))
        return false;
    value = 0;
    while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at])))
        value = value * 10 + (bytes[at++] - '0');
    return true;
}

}  // namespace

Picture read_pnm(const std::string& path)
{
    const std::string bytes = read_file(path);
    Picture picture;
    if (bytes.size() < 2 || bytes[0] != 'P')
        return {};
    const char kind = bytes[1];
    std::size_t at = 2;
    int maxval = 1;
    // The calls share at, so their order is the order of the fields. A P4 file has no maximum, and
    // maxval keeps its 1; for the other kinds nothing but 255 is taken, so samples need no
    // scaling.
    if (!header_number(bytes, at, picture.width) || !header_number(bytes, at, picture.height) ||
        (kind != '4' && !header_number(bytes, at, maxval)) || maxval != (kind == '4' ? 1 : 255))
        return {};
    ++at;  // the one blank before the raster
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            unsigned p = 0;
            if (kind == '4') {
                const std::size_t i =
                    at + static_cast<std::size_t>(y * ((picture.width + 7) / 8) + x / 8);
                // A bit missing from a short file counts as white, whereas a missing sample in the
                // two kinds below counts as black.
                p = i < bytes.size() && (byte(i) & (0x80 >> (x % 8))) != 0 ? 0 : 0xFFFFFF;
            } else if (kind == '5') {
                const std::size_t i = at + static_cast<std::size_t>(y * picture.width + x);
                // Repeats the grey in all three channels: 0x80 becomes 0x808080.
                p = i < bytes.size() ? byte(i) * 0x010101U : 0;
            } else if (kind == '6') {
                const std::size_t i = at + 3 * static_cast<std::size_t>(y * picture.width + x);
                p = i + 2 < bytes.size() ? byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2) : 0;
            } else {
                return {};
            }
            picture.pixels.push_back(p);
        }
    }
    return picture;
}

bool run(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

// A file that cannot be opened gives an empty string, which read_pnm turns into an empty picture,
// so a failed tool shows up as a difference in the comparison.
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces an existing file. The stream closes on return, so a command started next finds the
// bytes on disk.
void write_file(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

Picture pixels_of(IMAGE image)
{
    Picture picture;
    short width = 0;
    short height = 0;
    zebv_image_get_dimensions(image, &width, &height);
    picture.width = width;
    picture.height = height;
    for (short y = 0; y < height; ++y) {
        // The mask drops whatever a pixel carries above its 24 colour bits, so that the list can
        // equal one from read_pnm.
        for (short x = 0; x < width; ++x)
            picture.pixels.push_back(
                static_cast<unsigned>(zebv_image_get_pixel(image, x, y) & 0xFFFFFF));
    }
    return picture;
}

void set_display_class(long display_class)
{
    // The table is set up here on each call, before the value is stored, so a test need not do it
    // first.
    zeb::zebxi_init_sys_attr_table();
    zeb::zebxi_set_value_internal(nullptr, ATTR_DISPLAY_CLASS, display_class);
}

}  // namespace zeb::test
