/*
 * Aborts on an image that fails the validity check or reports a negative size, then reads its
 * pixels and colour table and destroys it.
 */
#include "fuzz/image_check.h"

#include <cstdlib>

#include "zeb/image.h"

namespace zeb::fuzz {

void check_and_destroy(IMAGE image)
{
    if (image == nullptr)
        return;
    if (zebv_image_is_valid(image) == FALSE)
        std::abort();
    short width = 0;
    short height = 0;
    zebv_image_get_dimensions(image, &width, &height);
    if (width < 0 || height < 0)
        std::abort();
    // A checksum the optimiser cannot drop.
    volatile COLOR sum = 0;
    // A short counter cannot overflow: even at height 32767 the loop ends when y reaches 32767.
    for (short y = 0; y < height; ++y) {
        for (short x = 0; x < width; ++x)
            sum = sum + zebv_image_get_pixel(image, x, y);
    }
    const int colors = zebv_image_get_ncolors(image);
    for (int i = 0; i < colors; ++i)
        sum = sum + zebv_image_get_clut(image, i);
    zebv_image_destroy(image);
}

}  // namespace zeb::fuzz
