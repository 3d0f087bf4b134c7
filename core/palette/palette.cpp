// Palettes: creation, references and deferred destruction, the default palette of each
// screen, and the settings the portable layer keeps.
#include "core/palette/palette.h"

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "core/window/record.h"
#include "zeb/attr.h"
#include "zeb/memory.h"
#include "zeb/palette.h"

namespace {

using zeb::live_palette;
using zeb::PaletteRecord;

constexpr MSG_ID kFailedToAllocate = 0x00510000;
constexpr MSG_ID kFailedToCreate = 0x00520000;

// The slot that the native layer fills with each screen's default palette as screens change.
struct DefaultPalette {
    PALETTE slot;
};

constinit zeb::ModuleContext<DefaultPalette> default_palette;

// The native side is destroyed while the record is still in the live set. The record then leaves
// the set before its memory is freed, so live_palette refuses an old handle without reading it.
void free_palette(PaletteRecord* p)
{
    zebk_palet_destroy(zeb::palette_handle(p));
    zeb::live::remove(p);
    p->magic = 0;
    zebv_mem_free(p);
}

// The live set is asked first, so the magic is read only through a pointer it knows as a window.
zeb::WindowRecord* live_window(WINDOW win)
{
    zeb::WindowRecord* w = zeb::record(win);
    if (!zeb::live::contains(w, zeb::live::Kind::window) || w->head.magic != WINDOW_MAGIC)
        return nullptr;
    return w;
}

}  // namespace

namespace zeb {

// Frees nothing itself. zebv_palet_destroy ignores a permanent palette without marking it, so the
// destroy call has to come after this one.
void palette_clear_permanent(PALETTE palette)
{
    if (PaletteRecord* p = live_palette(palette))
        p->permanent = FALSE;
}

}  // namespace zeb

extern "C" {

ZEB_API PALETTE zebv_palet_create(int type)
{
    // Zeroed memory means no references, no colours and neither flag set. The capacity is not set
    // here either, and zebv_palet_add_colors stores nothing while it is zero.
    auto* p = static_cast<PaletteRecord*>(zebv_mem_zalloc(sizeof(PaletteRecord)));
    if (p == nullptr || !zeb::live::add(p, zeb::live::Kind::palette)) {
        zebv_mem_free(p);
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAllocate);
        return nullptr;
    }
    p->magic = zeb::kPaletteMagic;
    p->type = type;
    p->tolerance = zeb::kDefaultTolerance;
    const PALETTE palette = zeb::palette_handle(p);
    // Called last, when the record is live and has its type and tolerance. If it fails,
    // free_palette still calls zebk_palet_destroy, which must therefore cope with a palette that
    // was not fully created.
    if (zebk_palet_create(palette) == FALSE) {
        free_palette(p);
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAllocate);
        return nullptr;
    }
    return palette;
}

ZEB_API BOOLEAN zebv_palet_is_valid(PALETTE palette)
{
    return live_palette(palette) != nullptr ? TRUE : FALSE;
}

// Frees at once when no window counts the palette. With two references it only sets the mark, and
// the second zebv_palet_set_referenced with FALSE frees it.
ZEB_API void zebv_palet_destroy(PALETTE palette)
{
    PaletteRecord* p = live_palette(palette);
    if (p == nullptr || p->permanent != FALSE)
        return;
    p->destroy_pending = TRUE;
    if (p->references <= 0)
        free_palette(p);
}

ZEB_API void zebv_palet_set_referenced(PALETTE palette, BOOLEAN referenced)
{
    PaletteRecord* p = live_palette(palette);
    if (p == nullptr)
        return;
    if (referenced != FALSE) {
        ++p->references;
        return;
    }
    // The screen window holds the default palette without ever having counted it.
    if (p->references > 0)
        --p->references;
    // Reaching zero is not enough: a palette that nobody asked to destroy stays alive without
    // references.
    if (p->references == 0 && p->destroy_pending != FALSE && p->permanent == FALSE)
        free_palette(p);
}

ZEB_API void zebv_palet_map_win(PALETTE palette, WINDOW win)
{
    const zeb::WindowRecord* w = live_window(win);
    if (live_palette(palette) == nullptr || w == nullptr)
        return;
    const auto* side = static_cast<const zeb::SideBlock*>(w->side_block);
    const PALETTE former = side != nullptr ? side->palette : nullptr;
    // Counted first: a palette mapped again to its window must not reach zero on the way.
    zebv_palet_set_referenced(palette, TRUE);
    // May free the former palette, if its destruction was pending and this was its last reference.
    if (former != nullptr)
        zebv_palet_set_referenced(former, FALSE);
    zebk_palet_map_win(palette, win);
}

ZEB_API PALETTE* zebv_get_default_palette_ptr(void)
{
    return &default_palette->slot;
}

ZEB_API PALETTE zebv_palet_default(void)
{
    // Asked before the slot is read, since the native layer may fill the slot. An empty slot with
    // FALSE here gives NULL and creates nothing.
    const bool screen = zebk_palet_default() != FALSE;
    PALETTE& slot = default_palette->slot;
    if (slot != nullptr || !screen)
        return slot;
    const PALETTE palette =
        zebv_palet_create(static_cast<int>(zebk_vobj_get_attr(nullptr, ATTR_DEFAULT_PALETTE_TYPE)));
    if (palette == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToCreate);
        return nullptr;
    }
    // From here zebv_palet_destroy leaves the palette alone until palette_clear_permanent is
    // called.
    zeb::palette_record(palette)->permanent = TRUE;
    slot = palette;
    return palette;
}

ZEB_API int zebv_palet_get_type(PALETTE palette)
{
    const PaletteRecord* p = live_palette(palette);
    return p != nullptr ? p->type : 0;
}

ZEB_API short zebv_palet_get_size(PALETTE palette)
{
    const PaletteRecord* p = live_palette(palette);
    return p != nullptr ? static_cast<short>(p->capacity) : 0;
}

ZEB_API short zebv_palet_get_ncolors(PALETTE palette)
{
    const PaletteRecord* p = live_palette(palette);
    return p != nullptr ? static_cast<short>(p->count) : 0;
}

ZEB_API short zebv_palet_get_tolerance(PALETTE palette)
{
    const PaletteRecord* p = live_palette(palette);
    return p != nullptr ? static_cast<short>(p->tolerance) : 0;
}

// Applies to later additions only; colours already stored stay. A negative value is kept as a
// large unsigned one: -1 becomes 65535, beyond any distance, so every further colour counts as
// near enough once the palette has one.
ZEB_API void zebv_palet_set_tolerance(PALETTE palette, short tolerance)
{
    if (PaletteRecord* p = live_palette(palette))
        p->tolerance = static_cast<unsigned short>(tolerance);
}

}  // extern "C"
