// Images under the names of the outside interface library, with its argument checks.
#include "help/runtime/window.h"
#include "help/wrappers/refusal.h"
#include "zeb/help.h"
#include "zeb/rect.h"

namespace {

using namespace zeb::help::wrappers;

// Guards the toolkit's image functions. A call marks its public name, makes the argument checks it
// has in order, and on the first failure sends a message and returns a failure value without doing
// the work. IMAGE_CHECK covers image handles and WRAP_CHECK the other conditions; both need
// kSource. Rectangles are treated more softly: an empty one can end the call quietly, and a
// reversed one is repaired with a warning while the call goes on. Nothing is kept between calls.
constexpr const char* kSource = "timage";
// The failure value of the two functions that return a COLOR, zeb_image_get_clut and
// zeb_image_get_pixel.
constexpr COLOR kNoColor = static_cast<COLOR>(-1);
// Both limits are inclusive; zeb_image_set_ncolors clamps to them.
constexpr int kLeastColors = 2;
constexpr int kMostColors = 256;

// The first failed image check, or 0.
MSG_ID image_fault(IMAGE image)
{
    // Null is tested first, so it gets an id of its own and never reaches zebv_image_is_valid.
    if (image == nullptr)
        return kNullImage;
    return zebv_image_is_valid(image) != FALSE ? 0 : kInvalidImage;
}

// What follows the image is the wrapper's failure value; with nothing there the macro becomes a
// plain return for a void wrapper. The fault variable lives only inside the if, so one wrapper can
// check two images, as zeb_image_transfer does. __LINE__ is the line of the wrapper's check.
#define IMAGE_CHECK(image, ...)                                    \
    do {                                                           \
        if (const MSG_ID fault = image_fault(image); fault != 0) { \
            refuse(kSource, __LINE__, fault);                      \
            return __VA_ARGS__;                                    \
        }                                                          \
    } while (false)

// Equal edges count as reversed: left 5 with right 5 gives true, and so does left 10 with right 4.
// One bad axis is enough.
bool is_reversed(const RECT& r)
{
    return r.left >= r.right || r.top >= r.bottom;
}

// The rectangle to use: a reversed one is repaired into spare, with a warning.
const RECT* repaired(const RECT* rect, RECT& spare, int line)
{
    // A well-ordered rectangle comes back as the caller's own pointer, and spare stays untouched.
    if (!is_reversed(*rect))
        return rect;
    // The line is passed in so that the message points at the place of the call and not at this
    // helper. It is only a warning because the work goes on.
    refuse(kSource, line, kRectangleFormat, SEV_WARNING);
    // The result may point into spare, so spare must outlive every use of the returned pointer.
    return zebv_rect_repair_ptr(rect, &spare);
}

// The checks that transfers and pixmap reads share on their two rectangles; false when the
// call is to do nothing.
bool two_rectangles(const RECT*& first, const RECT*& second, RECT& first_spare, RECT& second_spare)
{
    // Both callers pass their destination as first and their source as second.
    if (first == nullptr) {
        refuse(kSource, __LINE__, kNullHandle);
        return false;
    }
    // With an empty destination there is nothing to do, so the call ends without a message.
    if (zebv_rect_is_empty(first) != FALSE)
        return false;
    // An empty source is refused, with the same id as a null one. The destination was tested
    // earlier, so when both are empty no message goes out.
    if (second == nullptr || zebv_rect_is_empty(second) != FALSE) {
        refuse(kSource, __LINE__, kNullHandle);
        return false;
    }
    // The parameters are references to the caller's pointers, so these assignments change what the
    // caller hands to the toolkit afterwards. The spares are the caller's locals so that they last
    // that long. When both rectangles are reversed, the warning for the second comes first.
    second = repaired(second, second_spare, __LINE__);
    first = repaired(first, first_spare, __LINE__);
    return true;
}

}  // namespace

extern "C" {

ZEB_API IMAGE zeb_image_create(int format, short width, short height)
{
    const zeb::ApiMark mark("zeb_image_create");
    return zebv_image_create(format, width, height);
}

ZEB_API void zeb_image_destroy(IMAGE image)
{
    const zeb::ApiMark mark("zeb_image_destroy");
    IMAGE_CHECK(image);
    zebv_image_destroy(image);
}

ZEB_API IMAGE zeb_image_duplicate(IMAGE image)
{
    const zeb::ApiMark mark("zeb_image_duplicate");
    IMAGE_CHECK(image, nullptr);
    return zebv_image_duplicate(image);
}

ZEB_API void zeb_image_fill_rect(IMAGE image, COLOR color, const RECT* rect)
{
    const zeb::ApiMark mark("zeb_image_fill_rect");
    IMAGE_CHECK(image);
    WRAP_CHECK(rect != nullptr, kNullHandle);
    // Emptiness is tested before order, so a rectangle that counts as empty ends the call silently
    // and gets no reversal warning.
    if (zebv_rect_is_empty(rect) != FALSE)
        return;
    RECT spare{};
    zebv_image_fill_rect(image, color, repaired(rect, spare, __LINE__));
}

ZEB_API COLOR zeb_image_get_clut(IMAGE image, int index)
{
    const zeb::ApiMark mark("zeb_image_get_clut");
    IMAGE_CHECK(image, kNoColor);
    // The format is tested before the index, so the colour count is asked for only when the image
    // is indexed.
    WRAP_CHECK(zebv_image_get_format(image) == IMAGE_FORMAT_INDEXED, kIncorrectObjectType,
               kNoColor);
    // With 16 colours the indexes 0 to 15 pass, while -1 and 16 are refused.
    WRAP_CHECK(index >= 0 && index <= zebv_image_get_ncolors(image) - 1, kBadValue, kNoColor);
    return zebv_image_get_clut(image, index);
}

ZEB_API void zeb_image_get_dimensions(IMAGE image, short* width, short* height)
{
    const zeb::ApiMark mark("zeb_image_get_dimensions");
    IMAGE_CHECK(image);
    WRAP_CHECK(width != nullptr, kNullHandle);
    WRAP_CHECK(height != nullptr, kNullHandle);
    zebv_image_get_dimensions(image, width, height);
}

ZEB_API int zeb_image_get_format(IMAGE image)
{
    const zeb::ApiMark mark("zeb_image_get_format");
    IMAGE_CHECK(image, 0);
    return zebv_image_get_format(image);
}

ZEB_API void zeb_image_get_from_pmap(IMAGE image, WINDOW pixmap, const RECT* destination,
                                     const RECT* source)
{
    const zeb::ApiMark mark("zeb_image_get_from_pmap");
    IMAGE_CHECK(image);
    WRAP_CHECK(pixmap != nullptr, kNullPixmap);
    // is_window comes first so that has_kind is asked only about real windows. A dead handle and a
    // window of another kind give the same id.
    WRAP_CHECK(zeb::help::is_window(pixmap) && zeb::help::has_kind(pixmap, WK_PIXMAP),
               kInvalidPixmap);
    RECT first_spare{};
    RECT second_spare{};
    // After a true result, destination and source may point at the spares above instead of the
    // caller's rectangles.
    if (two_rectangles(destination, source, first_spare, second_spare))
        zebk_image_get_from_pmap(image, pixmap, destination, source);
}

ZEB_API int zeb_image_get_ncolors(IMAGE image)
{
    const zeb::ApiMark mark("zeb_image_get_ncolors");
    IMAGE_CHECK(image, -1);
    return zebv_image_get_ncolors(image);
}

ZEB_API COLOR zeb_image_get_pixel(IMAGE image, short x, short y)
{
    const zeb::ApiMark mark("zeb_image_get_pixel");
    IMAGE_CHECK(image, kNoColor);
    WRAP_CHECK(zebv_image_is_valid_pos(image, x, y) != FALSE, kBadValue, kNoColor);
    return zebv_image_get_pixel(image, x, y);
}

ZEB_API void zeb_image_get_resolution(IMAGE image, long* horizontal, long* vertical)
{
    const zeb::ApiMark mark("zeb_image_get_resolution");
    IMAGE_CHECK(image);
    WRAP_CHECK(horizontal != nullptr, kNullHandle);
    WRAP_CHECK(vertical != nullptr, kNullHandle);
    zebv_image_get_resolution(image, horizontal, vertical);
}

ZEB_API unsigned char* zeb_image_get_scanline(IMAGE image, short row)
{
    const zeb::ApiMark mark("zeb_image_get_scanline");
    IMAGE_CHECK(image, nullptr);
    // Starting from zero means that every row is refused if the height is not filled in.
    short width = 0;
    short height = 0;
    zebv_image_get_dimensions(image, &width, &height);
    // Rows count from 0: a height of 10 accepts 0 to 9 and refuses -1 and 10.
    WRAP_CHECK(row >= 0 && row < height, kBadValue, nullptr);
    return zebv_image_get_scanline(image, row);
}

ZEB_API IMAGE zeb_image_read(const char* path)
{
    const zeb::ApiMark mark("zeb_image_read");
    WRAP_CHECK(path != nullptr, kNullHandle, nullptr);
    return zebv_image_read(path);
}

ZEB_API IMAGE zeb_image_read_bmp(const char* path)
{
    const zeb::ApiMark mark("zeb_image_read_bmp");
    WRAP_CHECK(path != nullptr, kNullHandle, nullptr);
    // A path goes to the reader ending in _from_fn and a stream to the one without that ending;
    // the other formats below are paired in the same way.
    return zebv_image_read_bmp_from_fn(path);
}

ZEB_API IMAGE zeb_image_read_bmp_from_iostr(iostr* stream)
{
    const zeb::ApiMark mark("zeb_image_read_bmp_from_iostr");
    WRAP_CHECK(stream != nullptr, kNullHandle, nullptr);
    return zebv_image_read_bmp(stream);
}

ZEB_API IMAGE zeb_image_read_macpict(const char* path)
{
    const zeb::ApiMark mark("zeb_image_read_macpict");
    WRAP_CHECK(path != nullptr, kNullHandle, nullptr);
    return zebv_image_read_macpict_from_fn(path);
}

ZEB_API IMAGE zeb_image_read_macpict_from_iostr(iostr* stream)
{
    const zeb::ApiMark mark("zeb_image_read_macpict_from_iostr");
    WRAP_CHECK(stream != nullptr, kNullHandle, nullptr);
    return zebv_image_read_macpict(stream);
}

ZEB_API IMAGE zeb_image_read_xbm(const char* path)
{
    const zeb::ApiMark mark("zeb_image_read_xbm");
    WRAP_CHECK(path != nullptr, kNullHandle, nullptr);
    return zebv_image_read_xbm_from_fn(path);
}

ZEB_API IMAGE zeb_image_read_xbm_from_iostr(iostr* stream)
{
    const zeb::ApiMark mark("zeb_image_read_xbm_from_iostr");
    WRAP_CHECK(stream != nullptr, kNullHandle, nullptr);
    return zebv_image_read_xbm(stream);
}

ZEB_API IMAGE zeb_image_read_xpm(const char* path)
{
    const zeb::ApiMark mark("zeb_image_read_xpm");
    WRAP_CHECK(path != nullptr, kNullHandle, nullptr);
    return zebv_image_read_xpm_from_fn(path);
}

ZEB_API IMAGE zeb_image_read_xpm_from_iostr(iostr* stream)
{
    const zeb::ApiMark mark("zeb_image_read_xpm_from_iostr");
    WRAP_CHECK(stream != nullptr, kNullHandle, nullptr);
    return zebv_image_read_xpm(stream);
}

ZEB_API void zeb_image_set_clut(IMAGE image, int index, COLOR color)
{
    const zeb::ApiMark mark("zeb_image_set_clut");
    IMAGE_CHECK(image);
    zebv_image_set_clut(image, index, color);
}

ZEB_API void zeb_image_set_ncolors(IMAGE image, int count)
{
    const zeb::ApiMark mark("zeb_image_set_ncolors");
    IMAGE_CHECK(image);
    // A count out of range is clamped without a message: 1 becomes 2, 300 becomes 256, and 16 goes
    // through as it is.
    zebv_image_set_ncolors(image, count < kLeastColors  ? kLeastColors
                                  : count > kMostColors ? kMostColors
                                                        : count);
}

ZEB_API void zeb_image_set_pixel(IMAGE image, short x, short y, COLOR color)
{
    const zeb::ApiMark mark("zeb_image_set_pixel");
    IMAGE_CHECK(image);
    // This is the test zeb_image_get_pixel uses, so both accept the same positions of an image.
    WRAP_CHECK(zebv_image_is_valid_pos(image, x, y) != FALSE, kBadValue);
    zebv_image_set_pixel(image, x, y, color);
}

ZEB_API void zeb_image_set_resolution(IMAGE image, long horizontal, long vertical)
{
    const zeb::ApiMark mark("zeb_image_set_resolution");
    IMAGE_CHECK(image);
    zebv_image_set_resolution(image, horizontal, vertical);
}

ZEB_API void zeb_image_transfer(IMAGE destination, IMAGE source, const RECT* destination_rect,
                                const RECT* source_rect)
{
    const zeb::ApiMark mark("zeb_image_transfer");
    // The destination is checked first, so with two bad images only the destination is reported.
    IMAGE_CHECK(destination);
    IMAGE_CHECK(source);
    RECT first_spare{};
    RECT second_spare{};
    if (two_rectangles(destination_rect, source_rect, first_spare, second_spare))
        zebv_image_transfer(destination, source, destination_rect, source_rect);
}

ZEB_API BOOLEAN zeb_image_write_macpict_to_iostr(IMAGE image, iostr* stream)
{
    const zeb::ApiMark mark("zeb_image_write_macpict_to_iostr");
    // Here the stream is tested before the image, so when both are null the message is kNullHandle
    // and not kNullImage.
    WRAP_CHECK(stream != nullptr, kNullHandle, FALSE);
    IMAGE_CHECK(image, FALSE);
    return zebv_image_write_macpict(image, stream);
}

ZEB_API BOOLEAN zeb_image_write_bmp_to_iostr(IMAGE image, iostr* stream)
{
    const zeb::ApiMark mark("zeb_image_write_bmp_to_iostr");
    WRAP_CHECK(stream != nullptr, kNullHandle, FALSE);
    IMAGE_CHECK(image, FALSE);
    return zebv_image_write_winbmp(image, stream);
}

}  // extern "C"
