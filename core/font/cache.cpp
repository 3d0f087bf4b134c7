// The font cache: a fixed number of loaded fonts, found by descriptor from the one used last
// and replaced round robin.
#include <algorithm>
#include <limits>
#include <utility>

#include "core/error/report.h"
#include "core/font/font.h"
#include "core/font/font_info.h"
#include "core/memory/module_context.h"
#include "zeb/attr.h"
#include "zeb/font.h"
#include "zeb/memory.h"

namespace {

using zeb::FontInfo;
using zeb::FontRecord;

constexpr MSG_ID kFailedToAllocateHeapMemory = 0x01510001;
constexpr MSG_ID kInternalStateUnexpected = 0x01570003;
constexpr MSG_ID kInvalidFontHandle = 0x01220003;

constexpr long kLeastCapacity = 4;

void init_font_info(FontInfo& info)
{
    info = FontInfo{};
    info.most_recent = -1;
    info.active = -1;
}

constinit zeb::ModuleContext<FontInfo, init_font_info> font_context;

const FontRecord& cached(const FontInfo& info, long slot)
{
    return *zeb::font_record(info.fonts[slot]);
}

void release_slots(FontInfo& info)
{
    if (info.fonts != nullptr) {
        for (long i = 0; i < info.capacity; ++i)
            zebv_font_destroy(info.fonts[i]);
    }
    zebv_mem_free(info.fonts);
    zebv_mem_free(info.use_counts);
    init_font_info(info);
}

template <typename T>
T* allocate_slots(long capacity)
{
    if (static_cast<unsigned long>(capacity) >
        std::numeric_limits<unsigned long>::max() / sizeof(T))
        return nullptr;
    return static_cast<T*>(zebv_mem_zalloc(static_cast<unsigned long>(capacity) * sizeof(T)));
}

bool fill_slots(FontInfo& info, long capacity)
{
    info.fonts = allocate_slots<FONT>(capacity);
    info.use_counts = allocate_slots<long>(capacity);
    if (info.fonts == nullptr || info.use_counts == nullptr)
        return false;
    info.capacity = capacity;
    for (long i = 0; i < capacity; ++i) {
        info.fonts[i] = zebv_font_create();
        if (info.fonts[i] == nullptr)
            return false;
    }
    return true;
}

// The slot of a cached font moved from `from` to `to`, or was dropped when `to` is -1.
void follow_slot(long& index, long from, long to)
{
    if (index == from)
        index = to;
}

}  // namespace

namespace zeb {

FontInfo& font_info()
{
    return font_context.get();
}

}  // namespace zeb

extern "C" {

ZEB_API void zebv_font_init_cache(void)
{
    FontInfo& info = font_context.get();
    release_slots(info);
    const long capacity =
        std::max(zebk_vobj_get_attr(nullptr, ATTR_FONT_CACHE_SIZE), kLeastCapacity);
    if (!fill_slots(info, capacity)) {
        release_slots(info);
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAllocateHeapMemory);
    }
}

ZEB_API void zebv_font_term_cache(void)
{
    release_slots(font_context.get());
}

ZEB_API BOOLEAN zebv_font_cache_find(FONT font, FONT* found)
{
    if (found != nullptr)
        *found = nullptr;
    FontInfo& info = font_context.get();
    const FontRecord* f = zeb::live_font(font);
    if (f == nullptr || f->desc == 0 || info.used == 0)
        return FALSE;
    const long start =
        info.most_recent >= 0 && info.most_recent < info.used ? info.most_recent : info.used - 1;
    for (long step = 0; step < info.used; ++step) {
        const long slot = (start - step + info.used) % info.used;
        if (cached(info, slot).desc != f->desc)
            continue;
        info.most_recent = slot;
        info.active = slot;
        if (found != nullptr)
            *found = info.fonts[slot];
        return TRUE;
    }
    return FALSE;
}

ZEB_API BOOLEAN zebv_font_find_in_cache(FONT font)
{
    return zebv_font_cache_find(font, nullptr);
}

ZEB_API BOOLEAN zebv_font_cache_put(FONT font, FONT* cached_font)
{
    if (cached_font != nullptr)
        *cached_font = nullptr;
    FontInfo& info = font_context.get();
    if (info.capacity == 0) {
        ZEB_REPORT(font, SEV_ERROR, kInternalStateUnexpected);
        return FALSE;
    }
    if (zeb::live_font(font) == nullptr)
        return FALSE;
    const long slot = info.used < info.capacity ? info.used++ : (info.most_recent + 1) % info.used;
    zebv_font_copy(info.fonts[slot], font, FONT_COPY_ALL);
    info.use_counts[slot] = 0;
    info.most_recent = slot;
    info.active = slot;
    if (cached_font != nullptr)
        *cached_font = info.fonts[slot];
    return TRUE;
}

ZEB_API void zebv_font_put_in_cache(FONT font)
{
    zebv_font_cache_put(font, nullptr);
}

ZEB_API void zebv_font_cache_release(FONT cached_font)
{
    FontInfo& info = font_context.get();
    for (long slot = 0; slot < info.capacity; ++slot) {
        if (info.fonts[slot] != cached_font)
            continue;
        if (info.use_counts[slot] > 0)
            --info.use_counts[slot];
        return;
    }
    ZEB_REPORT(cached_font, SEV_ERROR, kInvalidFontHandle);
}

ZEB_API FONT zebv_font_get_active_cached(void)
{
    const FontInfo& info = font_context.get();
    return info.active >= 0 && info.active < info.used ? info.fonts[info.active] : nullptr;
}

ZEB_API void zebv_font_clear_cache(void)
{
    FontInfo& info = font_context.get();
    for (long slot = 0; slot < info.used; ++slot)
        zebv_font_set_native_desc(info.fonts[slot], nullptr);
    info.used = 0;
    // No slot holds a font any more, so none is the one last used or loaded.
    info.most_recent = -1;
    info.active = -1;
}

ZEB_API void zebv_font_clear_cached_print(void)
{
    FontInfo& info = font_context.get();
    for (long slot = 0; slot < info.used;) {
        if (cached(info, slot).printer == 0) {
            ++slot;
            continue;
        }
        zebv_font_set_native_desc(info.fonts[slot], nullptr);
        const long last = info.used - 1;
        std::swap(info.fonts[slot], info.fonts[last]);
        std::swap(info.use_counts[slot], info.use_counts[last]);
        follow_slot(info.most_recent, slot, -1);
        follow_slot(info.active, slot, -1);
        follow_slot(info.most_recent, last, slot);
        follow_slot(info.active, last, slot);
        --info.used;
    }
}

ZEB_API BOOLEAN zebv_font_attrs_match(FONT a, FONT b)
{
    const FontRecord* fa = zeb::live_font(a);
    const FontRecord* fb = zeb::live_font(b);
    if (fa == nullptr || fb == nullptr)
        return FALSE;
    return fa->size == fb->size && fa->style == fb->style && fa->family == fb->family &&
                   fa->app_data == fb->app_data && fa->desc == fb->desc
               ? TRUE
               : FALSE;
}

}  // extern "C"
