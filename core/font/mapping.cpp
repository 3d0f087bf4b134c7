// Mapping a logical font to a native font for the window it is drawn in: the fonts already
// in the cache, the application's font mapper, the font map of the resources, and the native
// layer's own choice, in that order.
#include <cstring>
#include <string_view>
#include <utility>

#include <strings.h>

#include "core/error/frame.h"
#include "core/error/report.h"
#include "core/font/font.h"
#include "core/font/font_info.h"
#include "core/memory/allocator.h"
#include "core/memory/live.h"
#include "core/window/record.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/font.h"
#include "zeb/idmap.h"
#include "zeb/memory.h"
#include "zeb/res.h"

namespace {

using zeb::FontInfo;
using zeb::FontRecord;

constexpr MSG_ID kInternalStateUnexpected = 0x01570003;

// The toolkit reads only the low 16 bits of what a hook answers.
constexpr long kHookAnswer = 0xFFFF;

using FontMapper = long (*)(FONT font);

bool window_is_live(WINDOW win)
{
    const zeb::WindowRecord* w = zeb::record(win);
    return zeb::live::contains(w, zeb::live::Kind::window) && w->head.magic == WINDOW_MAGIC;
}

// A font is mapped once its descriptor names a native font that serves its window.
bool check_mapped(FONT font, FontRecord& f)
{
    if (f.desc != 0 && window_is_live(f.window) && zebv_font_has_valid_native_desc(font) != FALSE &&
        zebk_font_is_mapped(font) != FALSE)
        f.mapped = 1;
    return f.mapped != 0;
}

// A cached font that serves the font: the same descriptor, or, for a font without one, the
// same family, size and style with a descriptor that mapping chose. Searched from the slot
// used last backwards, so that the font just drawn is found first.
FONT cached_match(const FontRecord& f)
{
    const FontInfo& info = zeb::font_info();
    if (info.used == 0)
        return nullptr;
    const long start =
        info.most_recent >= 0 && info.most_recent < info.used ? info.most_recent : info.used - 1;
    for (long step = 0; step < info.used; ++step) {
        const FONT cached = info.fonts[(start - step + info.used) % info.used];
        const FontRecord& c = *zeb::font_record(cached);
        if (c.desc == 0 || c.printer != f.printer)
            continue;
        if (f.desc != 0
                ? c.desc == f.desc
                : c.derived != 0 && c.family == f.family && c.size == f.size && c.style == f.style)
            return cached;
    }
    return nullptr;
}

void take_cached(FONT font, FontRecord& f, FONT cached)
{
    const FontRecord& c = *zeb::font_record(cached);
    if (f.desc == 0) {
        f.desc = c.desc;
        f.derived = 1;
    }
    f.desc_valid = c.desc_valid;
    zebk_font_copy(font, cached, 0x1);
}

// Asks the application's font mapper; false when the font did not survive it.
bool ask_mapper(FONT font)
{
    const auto mapper = reinterpret_cast<FontMapper>(zebk_vobj_get_attr(nullptr, ATTR_FONT_MAPPER));
    if (mapper == nullptr)
        return true;
    const unsigned short before = zeb::font_record(font)->desc;
    long answer = 0;
    {
        const zeb::ErrorFrame frame(nullptr, ERRFRM_KIND_ORDINARY);
        answer = mapper(font);
    }
    FontRecord* f = zeb::live_font(font);
    if (f == nullptr)
        return false;
    if ((answer & kHookAnswer) != 0 && f->desc != before)
        f->derived = 1;
    return true;
}

bool first_token_is(FONT font, const char* platform)
{
    int length = 0;
    const char* token = zebv_font_get_native_token(font, 0, &length);
    return token != nullptr && platform != nullptr &&
           std::string_view(token, static_cast<std::size_t>(length)) == platform;
}

bool serves(const FontRecord& entry, const FontRecord& f)
{
    const char* family = zebv_idmap_name(entry.family);
    const char* wanted = zebv_idmap_name(f.family);
    return family != nullptr && wanted != nullptr && strcasecmp(family, wanted) == 0 &&
           (entry.style == f.style || (entry.style & FONT_STYLE_ANY) != 0) &&
           (entry.size == f.size || entry.size == 0);
}

// Gives the font a descriptor of the entry, with the style and size that the entry leaves
// open filled in from the font.
void take_entry(FONT font, FONT entry)
{
    zebv_font_set_native_desc(font, zebv_font_get_native_desc(entry, FALSE));
    const FontRecord& f = *zeb::font_record(font);
    zeb::MemPtr<char> completed;
    if ((zebk_font_get_style_mapped(font) & FONT_STYLE_ANY) != 0)
        completed.reset(
            zebk_font_update_wildcard_style(f.style, zebv_font_get_native_desc(font, FALSE)));
    if (zebk_font_get_size_mapped(font) == 0) {
        const char* desc =
            completed != nullptr ? completed.get() : zebv_font_get_native_desc(font, FALSE);
        zeb::MemPtr<char> sized(zebk_font_update_wildcard_size(f.size, desc));
        if (sized != nullptr)
            completed = std::move(sized);
    }
    if (completed != nullptr)
        zebv_font_set_native_desc(font, completed.get());
}

void map_from_font_map(FONT font, FontRecord& f)
{
    FONT* map = zeb::loaded_font_map();
    if (map == nullptr)
        return;
    const unsigned short before = f.desc;
    const char* platform = zebk_font_get_plat_name(f.window);
    for (FONT* entry = map; *entry != nullptr; ++entry) {
        const FontRecord* e = zeb::live_font(*entry);
        if (e == nullptr || !first_token_is(*entry, platform) || !serves(*e, f))
            continue;
        take_entry(font, *entry);
        if (zebv_font_has_valid_native_desc(font) != FALSE)
            break;
    }
    if (f.desc != before)
        f.derived = 1;
}

}  // namespace

namespace zeb {

FONT* loaded_font_map()
{
    FontInfo& info = font_info();
    if (info.font_map_loaded == 0) {
        info.font_map = zebv_res_get_font_map_array();
        info.font_map_loaded = 1;
    }
    return info.font_map;
}

}  // namespace zeb

extern "C" {

ZEB_API void zebv_font_map(FONT font, WINDOW win)
{
    FontRecord* f = zeb::live_font(font);
    if (f == nullptr || (f->mapped != 0 && f->window == win))
        return;
    zebv_font_set_win(font, win);
    if (f->mapped != 0)
        return;

    if (FONT cached = cached_match(*f))
        take_cached(font, *f, cached);
    if (check_mapped(font, *f))
        return;

    if (!ask_mapper(font) || check_mapped(font, *f))
        return;

    if (f->desc != 0 && zebv_font_has_valid_native_desc(font) == FALSE)
        zebv_font_set_native_desc(font, nullptr);
    if (f->desc == 0)
        map_from_font_map(font, *f);

    if (check_mapped(font, *f))
        return;
    zebv_font_map_using_default(font);
    if (f->mapped == 0)
        ZEB_REPORT(font, SEV_ERROR, kInternalStateUnexpected);
}

ZEB_API void zebv_font_map_using_default(FONT font)
{
    FontRecord* f = zeb::live_font(font);
    if (f == nullptr || f->mapped != 0)
        return;
    const unsigned short before = f->desc;
    zebk_font_map_using_default(font);
    if (f->desc != before)
        f->derived = 1;
    check_mapped(font, *f);
}

ZEB_API BOOLEAN zebv_font_make_ready(FONT font)
{
    FontRecord* f = zeb::live_font(font);
    if (f == nullptr)
        return FALSE;
    if (f->mapped == 0)
        zebv_font_map(font, f->window);
    return zebk_font_load(font);
}

ZEB_API BOOLEAN zebv_font_has_valid_native_desc(FONT font)
{
    FontRecord* f = zeb::live_font(font);
    if (f == nullptr)
        return FALSE;
    if (f->desc_valid == 0)
        f->desc_valid = zebk_font_has_valid_native_desc(font) != FALSE ? 1 : 0;
    return f->desc_valid != 0 ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebv_font_native_desc_derived(FONT font)
{
    const FontRecord* f = zeb::live_font(font);
    return f != nullptr && f->derived != 0 ? TRUE : FALSE;
}

ZEB_API void zebv_font_term_url_mappings(void)
{
    FontInfo& info = zeb::font_info();
    if (info.font_map != nullptr) {
        for (FONT* entry = info.font_map; *entry != nullptr; ++entry)
            zebv_font_destroy(*entry);
        zebv_mem_free(info.font_map);
    }
    info.font_map = nullptr;
    info.font_map_loaded = 0;
}

}  // extern "C"
