// Fonts made from the font resources, and the font map that their native descriptors form.
#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "core/resource/conversions.h"
#include "zeb/font.h"
#include "zeb/furl.h"
#include "zeb/memory.h"
#include "zeb/res.h"

namespace {

constexpr MSG_ID kNoMemory = 0x01510001;
constexpr long kMapGrowth = 10;

struct FontDefFree {
    void operator()(FURL_FONT_DEF* def) const noexcept { furl_free_font_def(def); }
};
using FontDefPtr = std::unique_ptr<FURL_FONT_DEF, FontDefFree>;

bool has_native(const FURL_FONT_DEF& def)
{
    return def.native != nullptr && def.native[0] != '\0';
}

FONT font_of(const FURL_FONT_DEF& def)
{
    FONT font = zebv_font_create();
    if (font == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNoMemory);
        return nullptr;
    }
    zebv_font_set_family(font, def.family);
    zebv_font_set_style(font, static_cast<long>(furl_flag_convert_long(
                                  static_cast<unsigned long>(def.style), zeb::furl::kFontStyles)));
    zebv_font_set_size(font, def.size);
    // Last: each of the other setters drops the descriptor.
    if (has_native(def))
        zebv_font_set_native_desc(font, def.native);
    return font;
}

void destroy_map(FONT* map)
{
    for (FONT* f = map; f != nullptr && *f != nullptr; ++f)
        zebv_font_destroy(*f);
    zebv_mem_free(map);
}

}  // namespace

extern "C" {

ZEB_API FONT zebv_res_get_font(int id)
{
    const FontDefPtr def(furl_get_font_def(id));
    return def != nullptr ? font_of(*def) : nullptr;
}

ZEB_API FONT* zebv_res_get_font_map_array(void)
{
    FONT* map = nullptr;
    long count = 0;
    long capacity = 0;
    const int resources = furl_get_nbr_res();
    for (int index = 0; index < resources; ++index) {
        int type = 0;
        int id = 0;
        // An index that cannot be read has been reported once; the rest of it would be too.
        if (furl_get_res_idx_info(index, nullptr, &type, &id) == FALSE)
            break;
        if (type != FURL_TYPE_FONT)
            continue;
        const FontDefPtr def(furl_get_font_def(id));
        if (def == nullptr || !has_native(*def))
            continue;
        // One slot more than the fonts, for the NULL that ends the array.
        if (count + 1 >= capacity) {
            auto* grown = static_cast<FONT*>(zebv_mem_realloc(
                map, static_cast<unsigned long>(capacity + kMapGrowth) * sizeof(FONT)));
            if (grown == nullptr) {
                ZEB_REPORT(nullptr, SEV_ERROR, kNoMemory);
                destroy_map(map);
                return nullptr;
            }
            map = grown;
            map[count] = nullptr;
            capacity += kMapGrowth;
        }
        FONT font = font_of(*def);
        if (font == nullptr) {
            destroy_map(map);
            return nullptr;
        }
        map[count++] = font;
        map[count] = nullptr;
    }
    return map;
}

}  // extern "C"
