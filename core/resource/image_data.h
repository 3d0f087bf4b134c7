// The data of an image resource as a read stream for the image readers.
#pragma once

#include "zeb/iostr.h"

namespace zeb::res {

// What is left of the image's data; the reader stands at its next byte.
struct ImageData {
    long size;
    long remaining;
};

// A read stream that takes at most the data's remaining bytes from the resource reader. The
// caller destroys it; NULL when memory fails.
iostr* image_data_stream(ImageData& data);

}  // namespace zeb::res
