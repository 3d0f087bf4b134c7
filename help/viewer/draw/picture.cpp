/*
 * Reads pictures from topic bodies, turns them into pixmaps and copies those to the drawing
 * window. helpi_scan_picture checks the header and decodes the bytes into an image;
 * helpi_convert_bitmap trades that image for a pixmap, and helpg_draw_pict works from the pixmap
 * alone. The size used for layout and drawing comes from the header, not from the decoded image.
 */
#include "help/viewer/draw/picture.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <zeb/dwin.h>
#include <zeb/image.h>
#include <zeb/iostr.h>
#include <zeb/pixmap.h>
#include <zeb/str.h>
#include <zeb/win.h>

#include "help/runtime/list.h"

namespace zeb::help {
namespace {

// The bytes of one picture that the BMP reader has not taken yet.
struct ImageBytes {
    const char* at;
    long left;
};

// The reader's callback. It asks for at most 65535 bytes at a time, as the stream's 16-bit
// counts allow; a larger request is served in part.
long slurp_bytes(iostr* stream, long count, void* destination)
{
    auto* bytes = static_cast<ImageBytes*>(zebv_iostr_get_context(stream));
    // The end of the bytes is answered with -1, a request for nothing with 0. With 100000 bytes
    // left, a request for 80000 gets 65535 and leaves 34465.
    if (bytes->left <= 0)
        return -1;
    const long taken = std::min({count, bytes->left, 65535L});
    if (taken <= 0)
        return 0;
    std::memcpy(destination, bytes->at, static_cast<std::size_t>(taken));
    bytes->at += taken;
    bytes->left -= taken;
    return taken;
}

// One NUL-closed decimal field of the header; false when its NUL lies beyond the end.
bool header_field(const char*& at, const char* end, long& value)
{
    // The parser is given no length, so the closing NUL must be found inside the text first;
    // otherwise it could read past the end.
    const void* nul = std::memchr(at, '\0', static_cast<std::size_t>(end - at));
    if (nul == nullptr)
        return false;
    value = zebv_str_parse_long(at, nullptr, 10);
    at = static_cast<const char*>(nul) + 1;
    return true;
}

long scaled(long value, long numerator, long denominator)
{
    // A ratio that is not set leaves the value alone and avoids a division by zero; 300 at 600/96
    // becomes 1875.
    if (numerator <= 0 || denominator <= 0)
        return value;
    return value * numerator / denominator;
}

}  // namespace

const char* helpi_scan_picture(std::string_view text_view, PictureRecord* record)
{
    if (text_view.empty())
        return nullptr;
    const char* text = text_view.data();
    const char* end = text + text_view.size();
    long fields[4] = {};
    const char* at = text;
    for (long& field : fields) {
        if (!header_field(at, end, field))
            return nullptr;
    }
    const long width = fields[1];
    const long height = fields[2];
    const long length = fields[3];
    // The length is compared with the bytes that remain, so no pointer past the text is formed.
    // Width and height must fit the record's shorts. The record is still untouched when this
    // fails.
    if (length < 0 || length > end - at || width < 0 || width > SHRT_MAX || height < 0 ||
        height > SHRT_MAX)
        return nullptr;

    if (record != nullptr) {
        *record = PictureRecord{};
        record->type = static_cast<int>(std::clamp<long>(fields[0], INT_MIN, INT_MAX));
        record->width = static_cast<short>(width);
        record->height = static_cast<short>(height);
        record->length = length;
        // The stream reads through this local, so it is destroyed before the local goes out of
        // scope. Bytes that do not decode leave a null image, but the scan still steps over them.
        ImageBytes bytes{at, length};
        if (iostr* stream = zebv_iostr_create_read(&bytes, slurp_bytes, nullptr)) {
            record->image = zebv_image_read_bmp(stream);
            zebv_iostr_destroy(stream);
        }
    }
    return at + length;
}

int helpi_convert_bitmap(PerWindow* pw, PictureRecord* record)
{
    if (record->image == nullptr || record->width <= 0 || record->height <= 0)
        return 0;
    WINDOW pixmap = zebk_pmap_create(pw->window, 0, record->width, record->height);
    if (pixmap == nullptr)
        return 0;
    // The pixmap has the header's size and the image its own, so the image is stretched or shrunk
    // where they differ.
    const RECT whole{0, 0, record->height, record->width};
    short image_width = 0;
    short image_height = 0;
    zebv_image_get_dimensions(record->image, &image_width, &image_height);
    const RECT source{0, 0, image_height, image_width};
    zebk_dwin_draw_image(pixmap, record->image, &whole, &source);
    zebv_image_destroy(record->image);
    // Cleared so that no later user of the record meets the destroyed image.
    record->image = nullptr;
    record->pixmap = pixmap;
    record->type = kPictureConverted;
    return static_cast<int>(sizeof(PictureRecord));
}

PictureRecord picture_at(const char* text)
{
    // The copy carries the same pixmap handle as the body, but changing its fields does not change
    // the body.
    PictureRecord record{};
    std::memcpy(&record, text, sizeof(record));
    return record;
}

Box hlp_get_image_dim(const PerWindow* pw, const PictureRecord& record)
{
    Box size{record.height, record.width};
    if (pw != nullptr && pw->view != nullptr && (pw->view->flags & kViewPrinting) != 0) {
        // Both directions use the same ratio, which keeps the picture's proportions.
        size.height = static_cast<int>(scaled(size.height, pw->print_h_num, pw->print_h_den));
        size.width = static_cast<int>(scaled(size.width, pw->print_h_num, pw->print_h_den));
    }
    return size;
}

void helpg_draw_pict(HelpInfo*, PerWindow* pw, const PictureRecord& record, Point position)
{
    if (record.pixmap == nullptr || pw->view == nullptr || record.width <= 0 || record.height <= 0)
        return;
    const Box size = hlp_get_image_dim(pw, record);
    if (size.height <= 0 || size.width <= 0)
        return;
    RECT source{0, 0, record.height, record.width};
    int top = position.top;
    // For a picture of 100 rows drawn 200 high at top -30, 30 * 100 / 200 = 15 rows are hidden;
    // rows 15 to 99 then fill the window from 0 to 170.
    if (top < 0) {
        // The rows above the window are left out, counted in the pixmap's own rows.
        const long hidden = static_cast<long>(-top) * record.height / size.height;
        if (hidden >= record.height)
            return;
        source.top = static_cast<short>(hidden);
        top = 0;
    }
    const int bottom = position.top + size.height;
    if (top > SHRT_MAX || bottom > SHRT_MAX)
        return;
    const RECT destination{static_cast<short>(top), static_cast<short>(position.left),
                           static_cast<short>(bottom),
                           static_cast<short>(std::min(position.left + size.width, SHRT_MAX + 0))};
    zebk_dwin_draw_pmap(pw->view->drawing, record.pixmap, &destination, &source);
}

void helpg_dispose_images(HelpInfo*, PerWindow* pw)
{
    HelpList list = pw->images;
    if (list == nullptr)
        return;
    HelpListNode* last = list->prev;
    // The walk leaves out the first and last nodes of the list and destroys the pixmaps between
    // them. The list is freed afterwards, since the walk still reads its nodes.
    for (HelpListNode* node = list->next != nullptr ? list->next->next : nullptr;
         node != nullptr && node != last; node = node->next) {
        auto* pixmap = reinterpret_cast<WINDOW>(node->value);
        if (zebk_pmap_is_valid(pixmap))
            zebk_vobj_destroy(pixmap);
    }
    helpu_llist_dispose(list);
    pw->images = nullptr;
}

}  // namespace zeb::help
