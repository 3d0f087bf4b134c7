// Pictures of topic bodies: the file form is read and decoded, drawn once into a pixmap
// window, and copied from there whenever the topic is drawn.
#pragma once

#include <string_view>

#include "help/viewer/layout/box.h"
#include "help/viewer/records.h"

namespace zeb::help {

// Reads the picture in file form at the start of `text` (right after its code 5): four
// decimal numbers, each closed by a NUL (type, width, height, byte length), then that many
// bytes of a BMP file. Returns the position after the image bytes, or NULL when the header or
// the bytes run past the text (the picture is unreadable). With a record, it fills type,
// width, height and length and decodes the image into it (NULL when the bytes are not a
// readable BMP; the caller owns the image).
const char* helpi_scan_picture(std::string_view text, PictureRecord* record);

// Draws the record's image into a new pixmap window of its size for the help window, destroys
// the image and marks the record converted. Returns the record's length (32), or 0 when the
// pixmap cannot be made (the image is kept).
int helpi_convert_bitmap(PerWindow* pw, PictureRecord* record);

// A record as the body holds it, wherever it lies: the body keeps records unaligned.
PictureRecord picture_at(const char* text);

// The picture's size; scaled by the horizontal print scale while the window prints.
Box hlp_get_image_dim(const PerWindow* pw, const PictureRecord& record);

// Copies the picture's pixmap into the drawing window with its top-left corner at the
// position; a top above the window shows the picture's lower part from the window's top.
// Nothing without a pixmap.
void helpg_draw_pict(HelpInfo* info, PerWindow* pw, const PictureRecord& record, Point position);

// Destroys the pixmap windows of the window's image list and frees the list.
void helpg_dispose_images(HelpInfo* info, PerWindow* pw);

}  // namespace zeb::help
