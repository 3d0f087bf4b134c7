// The window dump: a picture's pixels in one buffer of the clipboard's picture format. Every
// header field is a 32-bit value in the host's order; the colour entries are 16 bytes each.
#pragma once

#include <cstdint>
#include <optional>

#include "zeb/types.h"

namespace zeb {

constexpr std::uint32_t kDumpVersion = 7;
constexpr int kDumpFields = 25;
constexpr std::uint32_t kDumpFixedHeader = 100;  // the fields; the name follows
constexpr char kDumpName[] = "zebdump";
constexpr int kDumpColorSize = 16;

struct DumpHeader {
    std::uint32_t header_size;
    std::uint32_t file_version;
    std::uint32_t pixmap_format;
    std::uint32_t pixmap_depth;
    std::uint32_t pixmap_width;
    std::uint32_t pixmap_height;
    std::uint32_t x_offset;
    std::uint32_t byte_order;
    std::uint32_t bitmap_unit;
    std::uint32_t bitmap_bit_order;
    std::uint32_t bitmap_pad;
    std::uint32_t bits_per_pixel;
    std::uint32_t bytes_per_line;
    std::uint32_t visual_class;
    std::uint32_t red_mask;
    std::uint32_t green_mask;
    std::uint32_t blue_mask;
    std::uint32_t bits_per_rgb;
    std::uint32_t colormap_entries;
    std::uint32_t ncolors;
    std::uint32_t window_width;
    std::uint32_t window_height;
    std::uint32_t window_x;
    std::uint32_t window_y;
    std::uint32_t window_border_width;
};
static_assert(sizeof(DumpHeader) == kDumpFields * 4);

// Reads the header at the start of a dump, byte-swapped when the lowest byte of its size is
// odd, and checks that it describes an image that can exist. Nothing after error 0x0025EA60
// (another version) or 0x0025EA61 (sizes, format, padding, row length or colour count that
// are impossible or overflow).
std::optional<DumpHeader> read_dump_header(const unsigned char* dump, bool& swapped);
// Bytes of image data that the header describes.
std::uint64_t dump_image_size(const DumpHeader& header);

// Frees a dump still locked when a picture is destroyed, with warning 0x0064EA63.
void unlock_dump_of_destroyed_picture();

}  // namespace zeb
