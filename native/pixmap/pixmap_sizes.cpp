/*
 * Keeps a list of pixmap sizes in the process, so that they can be looked up without a round trip
 * to the X server. An entry has to be forgotten when its pixmap is freed, because X can reuse the
 * id and a lookup takes the first match.
 */
#include "native/pixmap/pixmap_sizes.h"

#include <algorithm>

#include "core/memory/allocator.h"
#include "core/memory/module_context.h"

namespace zeb {
namespace {

struct PixmapSize {
    XResourceId pixmap;
    int width;
    int height;
};

struct Sizes {
    Vector<PixmapSize> known;
};

void term_sizes(Sizes& s)
{
    // Swapping with an empty vector releases the storage, which clear() would keep.
    Vector<PixmapSize>().swap(s.known);
}

constinit ModuleContext<Sizes, nullptr, term_sizes> sizes;

}  // namespace

void remember_pixmap_size(XResourceId pixmap, int width, int height)
{
    if (pixmap != 0)
        try_grow([&] { sizes->known.push_back(PixmapSize{pixmap, width, height}); });
}

void forget_pixmap_size(XResourceId pixmap)
{
    Vector<PixmapSize>& known = sizes->known;
    const auto found = std::find_if(known.begin(), known.end(),
                                    [&](const PixmapSize& s) { return s.pixmap == pixmap; });
    // The order is free, so the last entry fills the gap.
    if (found != known.end()) {
        *found = known.back();
        known.pop_back();
    }
}

bool remembered_pixmap_size(XResourceId pixmap, int& width, int& height)
{
    for (const PixmapSize& s : sizes->known) {
        if (s.pixmap == pixmap) {
            width = s.width;
            height = s.height;
            return true;
        }
    }
    return false;
}

}  // namespace zeb
