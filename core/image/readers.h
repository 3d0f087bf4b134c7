// Recognising the image file types, for reading a file of unknown type.
#pragma once

#include "zeb/iostr.h"
#include "zeb/types.h"

extern "C" {

// TRUE when the stream begins with a BMP header that the reader accepts: the signature, sizes
// it can hold and a bit count of 1, 4, 8 or 24.
BOOLEAN zebvi_image_is_bmp(iostr* stream);
// TRUE when the stream holds the width and height defines of an X bitmap and its opening brace.
BOOLEAN zebvi_image_is_xbm(iostr* stream);
// TRUE when the stream holds the declaration and the values of an X pixmap.
BOOLEAN zebvi_image_is_xpm(iostr* stream);
// Always FALSE.
BOOLEAN zebvi_image_is_macpict(iostr* stream);

}  // extern "C"
