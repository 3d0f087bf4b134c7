// Images and image definitions from the image resources.
#include <algorithm>
#include <cstring>
#include <memory>

#include "core/error/report.h"
#include "core/resource/image_data.h"
#include "zeb/furl.h"
#include "zeb/image.h"
#include "zeb/memory.h"
#include "zeb/res.h"

namespace {

constexpr MSG_ID kNoMemory = 0x01510001;

long get_bytes(iostr* stream, long count, void* buffer)
{
    auto* data = static_cast<zeb::res::ImageData*>(zebv_iostr_get_context(stream));
    const long length = std::min(count, data->remaining);
    if (length <= 0 || furl_read_bytes(length, buffer) != length)
        return -1;
    data->remaining -= length;
    return length;
}

long num_bytes(iostr* stream)
{
    return static_cast<zeb::res::ImageData*>(zebv_iostr_get_context(stream))->size;
}

struct ImageDefFree {
    void operator()(FURL_IMAGE_DEF* def) const noexcept { furl_free_image_def(def); }
};
using ImageDefPtr = std::unique_ptr<FURL_IMAGE_DEF, ImageDefFree>;

}  // namespace

namespace zeb::res {

iostr* image_data_stream(ImageData& data)
{
    return zebv_iostr_create_read(&data, get_bytes, num_bytes);
}

}  // namespace zeb::res

extern "C" {

ZEB_API IMAGE zebv_res_get_image(int id)
{
    const ImageDefPtr def(furl_get_image_def(id));
    if (def == nullptr)
        return nullptr;
    if ((def->flags & FURL_IMAGE_EXTERNAL) != 0)
        return zebv_image_read(def->filename);
    zeb::res::ImageData data{};
    data.size = furl_get_image_size(id);
    data.remaining = data.size;
    if (data.size < 0)
        return nullptr;
    iostr* stream = zeb::res::image_data_stream(data);
    if (stream == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNoMemory);
        return nullptr;
    }
    IMAGE image = zebv_image_read_bmp(stream);
    zebv_iostr_destroy(stream);
    return image;
}

ZEB_API FURL_IMAGE_DEF* zebv_res_get_image_def(int id)
{
    const ImageDefPtr def(furl_get_image_def(id));
    if (def == nullptr)
        return nullptr;
    const std::size_t name_size = std::strlen(def->filename) + 1;
    auto* copy = static_cast<FURL_IMAGE_DEF*>(zebv_mem_alloc(sizeof(FURL_IMAGE_DEF) + name_size));
    if (copy == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNoMemory);
        return nullptr;
    }
    copy->flags = def->flags;
    copy->filename = reinterpret_cast<char*>(copy + 1);
    std::memcpy(copy->filename, def->filename, name_size);
    return copy;
}

}  // extern "C"
