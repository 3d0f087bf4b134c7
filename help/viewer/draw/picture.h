// Pictures of topic bodies: the file form read into an image, and the pixmaps drawn from it.
#pragma once

#include <string_view>

#include "help/viewer/records.h"

namespace zeb::help {

// Reads the picture in file form at the start of `text` (right after its code 5): four
// decimal numbers, each ended by a NUL, then that many bytes of a BMP file. Returns the
// position after the image bytes, or NULL when the header or the image runs past the text.
// With a record, fills type, width, height and length, and the image (NULL when the bytes are
// not a readable BMP; the caller owns it).
const char* helpi_scan_picture(std::string_view text, PictureRecord* record);

// Draws the record's image into a new pixmap window of its size, destroys the image and sets
// the type to kPictureConverted. Returns the record's length, 32, or 0 when no pixmap could be
// made (the image is then still the record's).
int helpi_convert_bitmap(PerWindow* pw, PictureRecord* record);

// Destroys every pixmap window of the window's image list and frees the list.
void helpg_dispose_images(HelpInfo* info, PerWindow* pw);

}  // namespace zeb::help
