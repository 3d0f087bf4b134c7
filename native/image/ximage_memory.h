// Who frees the pixels of an X image: Xlib frees its own with the image, but pixels that the
// toolkit allocated must never reach the C library's free.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "zeb/memory.h"

namespace zeb {

// Destroys an X image whose pixels are toolkit memory: they are taken off the image first and
// freed by the toolkit's allocator.
inline void destroy_ximage_over_toolkit_memory(XImage* image)
{
    if (image == nullptr)
        return;
    char* pixels = image->data;
    image->data = nullptr;
    XDestroyImage(image);
    zebv_mem_free(pixels);
}

// An X image that Xlib made, pixels and all, destroyed at the end of the scope.
class XImageOwner {
public:
    explicit XImageOwner(XImage* image) : image_(image) {}
    ~XImageOwner()
    {
        if (image_ != nullptr)
            XDestroyImage(image_);
    }
    XImageOwner(const XImageOwner&) = delete;
    XImageOwner& operator=(const XImageOwner&) = delete;

    XImage* get() const { return image_; }

private:
    XImage* image_;
};

}  // namespace zeb
