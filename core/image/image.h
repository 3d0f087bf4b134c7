// The image record behind every IMAGE, shared by the portable image code and the native one.
#pragma once

#include "zeb/image.h"
#include "zeb/types.h"

namespace zeb {

// Rows are padded to this many bytes, as native images are, so that a row converts in place.
constexpr int kScanlinePadding = 4;
// The longest row that an image may have.
constexpr long kMaxRowBytes = 32767;
// Entries of the colour table of an indexed image; a mono image has two.
constexpr int kIndexedColors = 256;
constexpr int kMonoColors = 2;

struct ImageRecord {
    int format;  // IMAGE_FORMAT_
    short width;
    short height;
    long horizontal_resolution;
    long vertical_resolution;
    short row_bytes;
    unsigned char* pixels;  // height rows of row_bytes bytes, row 0 first
    COLOR* clut;            // 256 entries (indexed), 2 (mono), none (direct)
    int ncolors;            // in use; indexed and mono only
};

inline ImageRecord* image_record(IMAGE image)
{
    return reinterpret_cast<ImageRecord*>(image);
}
inline IMAGE image_handle(ImageRecord* record)
{
    return reinterpret_cast<IMAGE>(record);
}

// Bytes per row for the format and width, or -1 when the row would be longer than
// kMaxRowBytes; 0 for an unknown format.
long image_row_bytes(int format, long width);

}  // namespace zeb

extern "C" {

// The colour table of an indexed or mono image; NULL for a direct one.
COLOR* zebvi_image_get_clut(IMAGE image);
// Bytes per row; 0 for NULL.
short zebvi_image_get_scanline_size(IMAGE image);

}  // extern "C"
