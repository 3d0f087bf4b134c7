// The families, sizes and styles that font dialogs and menus offer for a window: the native
// layer's, completed with the standard families and the font map of the resources.
#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include <strings.h>

#include "core/font/font.h"
#include "core/font/font_info.h"
#include "core/memory/live.h"
#include "core/window/record.h"
#include "print/fonts.h"
#include "zeb/font.h"
#include "zeb/idmap.h"
#include "zeb/memory.h"
#include "zeb/res.h"

namespace {

using zeb::FontRecord;

constexpr std::array<const char*, 4> kStandardFamilies = {"system", "courier", "helvetica",
                                                          "times"};
constexpr long kSmallestScaled = 1;
constexpr long kLargestScaled = 128;

// The print job whose printer a print window's fonts come from; NULL for every other window.
PRINT_REC* print_record(WINDOW win)
{
    const zeb::WindowRecord* w = zeb::record(win);
    if (!zeb::live::contains(w, zeb::live::Kind::window) || w->head.magic != WINDOW_MAGIC ||
        zeb::kind_proper(*w) != WK_PRINT)
        return nullptr;
    return zeb::zebvi_pr_get_print_rec(w->part.print);
}

// The fonts of the resources' font map, read on first need.
std::span<const FONT> font_map()
{
    FONT* map = zeb::loaded_font_map();
    std::size_t count = 0;
    while (map != nullptr && map[count] != nullptr)
        ++count;
    return {map, count};
}

const FontRecord* entry_of(FONT entry, const char* family)
{
    const FontRecord* e = zeb::live_font(entry);
    const char* name = e != nullptr ? zebv_idmap_name(e->family) : nullptr;
    return name != nullptr && family != nullptr && std::strcmp(name, family) == 0 ? e : nullptr;
}

// Adds a copy of the family unless a name of the list equals it ignoring case.
int add_family(char** names, int count, int max, const char* family)
{
    if (family == nullptr || count >= max)
        return count;
    for (int i = 0; i < count; ++i) {
        if (names[i] != nullptr && strcasecmp(names[i], family) == 0)
            return count;
    }
    const std::size_t size = std::strlen(family) + 1;
    auto* copy = static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(size)));
    if (copy == nullptr)
        return count;
    std::memcpy(copy, family, size);
    names[count] = copy;
    return count + 1;
}

int add_value(long* values, int count, int max, long value)
{
    if (count >= max || std::find(values, values + count, value) != values + count)
        return count;
    values[count] = value;
    return count + 1;
}

int scalable_answer(long* sizes, BOOLEAN* scalable, int max)
{
    *scalable = TRUE;
    sizes[0] = kSmallestScaled;
    if (max == 1)
        return 1;
    sizes[1] = kLargestScaled;
    return 2;
}

// The native sizes, then those of the font map entries of the family that the filter takes,
// unless the native layer found the family scalable.
template <typename Filter>
int add_map_sizes(int count, const char* family, long* sizes, BOOLEAN* scalable, int max,
                  Filter takes)
{
    if (*scalable != FALSE)
        return count;
    for (const FONT entry : font_map()) {
        const FontRecord* e = entry_of(entry, family);
        if (e == nullptr || !takes(*e))
            continue;
        if (e->size == 0)
            return scalable_answer(sizes, scalable, max);
        count = add_value(sizes, count, max, e->size);
    }
    return count;
}

// The native styles, then the style of the first font map entry of the family that the
// filter takes.
template <typename Filter>
int add_map_style(int count, const char* family, long* styles, int max, Filter takes)
{
    for (const FONT entry : font_map()) {
        const FontRecord* e = entry_of(entry, family);
        if (e != nullptr && takes(*e))
            return add_value(styles, count, max, e->style);
    }
    return count;
}

}  // namespace

extern "C" {

ZEB_API int zebv_fmap_get_families(WINDOW win, char** names, int max)
{
    if (names == nullptr || max <= 0)
        return 0;
    int count = std::clamp(zebk_fmap_get_families(print_record(win), names, max), 0, max);
    for (const char* family : kStandardFamilies)
        count = add_family(names, count, max, family);
    for (const FONT entry : font_map())
        count = add_family(names, count, max, zebv_font_get_family(entry));
    return count;
}

ZEB_API int zebv_fmap_get_family_sizes(WINDOW win, const char* family, long* sizes,
                                       BOOLEAN* scalable, int max)
{
    BOOLEAN ignored = FALSE;
    BOOLEAN& flag = scalable != nullptr ? *scalable : ignored;
    flag = FALSE;
    if (sizes == nullptr || max <= 0)
        return 0;
    const int count = std::clamp(
        zebk_fmap_get_family_sizes(print_record(win), family, sizes, &flag, max), 0, max);
    return add_map_sizes(count, family, sizes, &flag, max, [](const FontRecord&) { return true; });
}

ZEB_API int zebv_fmap_get_familystyle_sizes(WINDOW win, const char* family, long style, long* sizes,
                                            BOOLEAN* scalable, int max)
{
    BOOLEAN ignored = FALSE;
    BOOLEAN& flag = scalable != nullptr ? *scalable : ignored;
    flag = FALSE;
    if (sizes == nullptr || max <= 0)
        return 0;
    const int count = std::clamp(
        zebk_fmap_get_familystyle_sizes(print_record(win), family, style, sizes, &flag, max), 0,
        max);
    return add_map_sizes(count, family, sizes, &flag, max, [style](const FontRecord& e) {
        return e.style == style || (e.style & FONT_STYLE_ANY) != 0;
    });
}

ZEB_API int zebv_fmap_get_family_styles(WINDOW win, const char* family, long* styles, int max)
{
    if (styles == nullptr || max <= 0)
        return 0;
    const int count =
        std::clamp(zebk_fmap_get_family_styles(print_record(win), family, styles, max), 0, max);
    return add_map_style(count, family, styles, max, [](const FontRecord&) { return true; });
}

ZEB_API int zebv_fmap_get_familysize_styles(WINDOW win, const char* family, long size, long* styles,
                                            int max)
{
    if (styles == nullptr || max <= 0)
        return 0;
    const int count = std::clamp(
        zebk_fmap_get_familysize_styles(print_record(win), family, size, styles, max), 0, max);
    return add_map_style(count, family, styles, max,
                         [size](const FontRecord& e) { return e.size == size || e.size == 0; });
}

}  // extern "C"
