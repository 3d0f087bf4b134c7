// Logical font objects: creation, attributes, attaching to a window and copying.
#include "core/font/font.h"

#include <cstring>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "core/window/record.h"
#include "zeb/font.h"
#include "zeb/idmap.h"
#include "zeb/memory.h"

namespace {

using zeb::FontRecord;
using zeb::live_font;

constexpr MSG_ID kFailedToAllocateHeapMemory = 0x01510001;
constexpr long kDefaultSize = 12;
constexpr char kDefaultFamily[] = "system";

// The native copy of the name (1) and of the loaded font (2).
constexpr long kNativeCopyAll = 0x3;

// FONT_COPY_WINDOW is not among these. copy_some takes the native part along only when all five
// are asked for; with fewer, the destination would hold a native font that need not match its own
// attributes.
constexpr long kCopyAttributes = FONT_COPY_FAMILY | FONT_COPY_SIZE | FONT_COPY_STYLE |
                                 FONT_COPY_NATIVE_DESC | FONT_COPY_APP_DATA;
constexpr long kCopyLook =
    FONT_COPY_FAMILY | FONT_COPY_SIZE | FONT_COPY_STYLE | FONT_COPY_NATIVE_DESC;

// Tests for the whole set, not for an overlap: flags 0x1 against wanted 0x3 gives false, where a
// plain test for a nonzero result would give true.
bool all_of(long flags, long wanted)
{
    return (flags & wanted) == wanted;
}

const zeb::WindowRecord* window_record(WINDOW win)
{
    // The live set is asked before the magic is read, so a handle to a destroyed window yields
    // NULL here without its memory being touched.
    const zeb::WindowRecord* w = zeb::record(win);
    if (!zeb::live::contains(w, zeb::live::Kind::window) || w->head.magic != WINDOW_MAGIC)
        return nullptr;
    return w;
}

// A font prints when its window is a print window, or a pixmap made for one.
bool prints(WINDOW win)
{
    const zeb::WindowRecord* w = window_record(win);
    if (w == nullptr)
        return false;
    const int type = zeb::effective_type(*w);
    if (type == W_PRINT)
        return true;
    if (type != W_PIXMAP)
        return false;
    // The parent gets the same check as the pixmap. The search stops there: a pixmap whose parent
    // is another pixmap does not count as printing.
    const zeb::WindowRecord* parent = window_record(w->head.parent);
    return parent != nullptr && zeb::effective_type(*parent) == W_PRINT;
}

// Id 0 stands for no name, so passing NULL to a setter clears the family or descriptor.
unsigned short name_id(const char* name)
{
    return name != nullptr ? zebv_idmap_id(name) : 0;
}

// Ends the mapping but keeps a descriptor that was set explicitly, so the next zebv_font_map
// starts from it. A derived one is cleared in the record and in the native part alike, which
// leaves mapping free to choose again for another window or other attributes.
void unmap(FONT font, FontRecord& f)
{
    f.mapped = 0;
    zebk_font_unmap(font);
    f.desc_valid = 0;
    if (f.derived != 0) {
        f.desc = 0;
        f.derived = 0;
        zebk_font_set_native_desc(font, nullptr);
    }
}

void set_desc(FONT font, FontRecord& f, const char* desc)
{
    // Names are compared by id. Setting the descriptor that the font already has returns here and
    // leaves the mapping intact.
    const unsigned short id = name_id(desc);
    if (id == f.desc)
        return;
    // This must come before the new id is stored: if the old descriptor was derived, unmap zeroes
    // desc and would wipe out the new one.
    unmap(font, f);
    f.desc = id;
    f.desc_valid = 0;
    f.derived = 0;
    zebk_font_set_native_desc(font, desc);
}

// What every setter does before it stores a changed value.
void forget_mapping(FONT font, FontRecord& f)
{
    // If the descriptor was derived, unmap has already removed it and set_desc returns at once, 0
    // being equal to 0. An explicit descriptor survives unmap and is dropped by the second call. A
    // caller that changes attributes and also wants a descriptor must therefore set the descriptor
    // last.
    unmap(font, f);
    set_desc(font, f, nullptr);
}

void set_win(FONT font, FontRecord& f, WINDOW win)
{
    if (win == f.window)
        return;
    // Asked while the record still holds the old window. A font that the native layer finds good
    // for the new window as well stays mapped, and zebv_font_map then returns without searching
    // again.
    if (f.window != nullptr && zebk_font_needs_remap(font, win) != 0)
        unmap(font, f);
    f.window = win;
    // Kept in the record because the search of the font cache compares it, so that printer fonts
    // and screen fonts do not serve each other.
    f.printer = prints(win) ? 1 : 0;
}

void copy_whole(FONT destination, FontRecord& d, FONT source, const FontRecord& s)
{
    // The native pointer and the magic are left out on purpose: each record owns its own native
    // part, and only the contents of that part are copied, by the call at the end.
    d.family = s.family;
    d.style = s.style;
    d.size = s.size;
    d.desc = s.desc;
    d.desc_valid = s.desc_valid;
    d.derived = s.derived;
    d.app_data = s.app_data;
    d.window = s.window;
    d.printer = s.printer;
    d.mapped = s.mapped;
    zebk_font_copy(destination, source, kNativeCopyAll);
}

void copy_some(FONT destination, FontRecord& d, FONT source, const FontRecord& s, long flags)
{
    // This value lasts only if the native part is copied too. Otherwise unmap resets it to 0 just
    // below, and the destination has to be mapped again.
    d.mapped = s.mapped;
    const bool native_copied = all_of(flags, kCopyAttributes);
    if (native_copied)
        zebk_font_copy(destination, source, kNativeCopyAll);
    else
        unmap(destination, d);

    if ((flags & FONT_COPY_FAMILY) != 0)
        d.family = s.family;
    if ((flags & FONT_COPY_STYLE) != 0)
        d.style = s.style;
    if ((flags & FONT_COPY_SIZE) != 0)
        d.size = s.size;
    if ((flags & FONT_COPY_NATIVE_DESC) != 0) {
        d.desc = s.desc;
        d.desc_valid = s.desc_valid;
        // Without the native part's copy the name must still follow the descriptor.
        if (!native_copied)
            zebk_font_set_native_desc(destination, zebv_idmap_name(s.desc));
    }
    if ((flags & FONT_COPY_APP_DATA) != 0)
        d.app_data = s.app_data;
    if ((flags & FONT_COPY_WINDOW) != 0) {
        set_win(destination, d, s.window);
        d.printer = s.printer;
    }
    // A descriptor stays derived only if the family, size and style it was chosen for came along.
    // With just the family and the descriptor copied, it counts as explicit and survives a later
    // unmap.
    d.derived = all_of(flags, kCopyLook) ? s.derived : 0;

    // A copied native font only serves the destination's window if it would serve the
    // source's.
    if (d.mapped != 0 && (flags & FONT_COPY_NATIVE_DESC) != 0 && (flags & FONT_COPY_WINDOW) == 0) {
        // Runs after derived is settled, so that unmap also removes a copied descriptor that
        // mapping had chosen.
        if (s.window == nullptr || window_record(s.window) == nullptr ||
            zebk_font_needs_remap(destination, s.window) != 0)
            unmap(destination, d);
    }
}

}  // namespace

extern "C" {

ZEB_API FONT zebv_font_create(void)
{
    // Zeroed memory is already a valid unmapped font: no window, no descriptor, style 0. Only the
    // size and family need defaults.
    auto* f = static_cast<FontRecord*>(zebv_mem_zalloc(sizeof(FontRecord)));
    if (f == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAllocateHeapMemory);
        return nullptr;
    }
    f->native = zebk_font_create();
    if (f->native == nullptr || !zeb::live::add(f, zeb::live::Kind::font)) {
        zebv_mem_free(f->native);
        zebv_mem_free(f);
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAllocateHeapMemory);
        return nullptr;
    }
    f->magic = zeb::kFontMagic;
    f->size = kDefaultSize;
    f->family = zebv_idmap_id(kDefaultFamily);
    return zeb::font_handle(f);
}

ZEB_API BOOLEAN zebv_font_destroy(FONT font)
{
    FontRecord* f = live_font(font);
    if (f == nullptr)
        return FALSE;
    // The native part goes first, while the handle still passes live_font. The record leaves the
    // live set before its memory is freed, so the set does not hold a pointer to freed memory.
    zebk_font_destroy(font);
    f->magic = zeb::kDeadFontMagic;
    f->native = nullptr;
    zeb::live::remove(f);
    zebv_mem_free(f);
    return TRUE;
}

ZEB_API BOOLEAN zebv_font_is_valid(FONT font)
{
    return live_font(font) != nullptr ? TRUE : FALSE;
}

ZEB_API const char* zebv_font_get_family(FONT font)
{
    const FontRecord* f = live_font(font);
    return f != nullptr ? zebv_idmap_name(f->family) : nullptr;
}

ZEB_API long zebv_font_get_size(FONT font)
{
    const FontRecord* f = live_font(font);
    return f != nullptr ? f->size : 0;
}

ZEB_API long zebv_font_get_style(FONT font)
{
    const FontRecord* f = live_font(font);
    return f != nullptr ? f->style : 0;
}

ZEB_API void* zebv_font_get_app_data(FONT font)
{
    const FontRecord* f = live_font(font);
    return f != nullptr ? f->app_data : nullptr;
}

ZEB_API WINDOW zebv_font_get_win(FONT font)
{
    const FontRecord* f = live_font(font);
    return f != nullptr ? f->window : nullptr;
}

ZEB_API BOOLEAN zebv_font_is_mapped(FONT font)
{
    const FontRecord* f = live_font(font);
    return f != nullptr && f->mapped != 0 ? TRUE : FALSE;
}

// With copy FALSE the result is the id map's own text, and the caller must neither change nor free
// it. With copy TRUE the caller owns a new block from zebv_mem_alloc.
ZEB_API char* zebv_font_get_native_desc(FONT font, BOOLEAN copy)
{
    const FontRecord* f = live_font(font);
    if (f == nullptr || f->desc == 0)
        return nullptr;
    const char* desc = zebv_idmap_name(f->desc);
    if (desc == nullptr || copy == FALSE)
        return const_cast<char*>(desc);
    const std::size_t size = std::strlen(desc) + 1;
    auto* duplicate = static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(size)));
    if (duplicate == nullptr) {
        ZEB_REPORT(font, SEV_ERROR, kFailedToAllocateHeapMemory);
        return nullptr;
    }
    std::memcpy(duplicate, desc, size);
    return duplicate;
}

// The token is not cut off at its slash, so callers need the length. For "a/b/c", index 1 gives
// "b/c" with length 1. Index 3 or a negative index gives the empty end of the text with length 0;
// NULL means there is no descriptor text.
ZEB_API const char* zebv_font_get_native_token(FONT font, int index, int* length)
{
    if (length != nullptr)
        *length = 0;
    const FontRecord* f = live_font(font);
    const char* token = f != nullptr ? zebv_idmap_name(f->desc) : nullptr;
    if (token == nullptr)
        return nullptr;
    if (index < 0)
        return token + std::strlen(token);
    for (; index > 0; --index) {
        const char* slash = std::strchr(token, '/');
        if (slash == nullptr)
            return token + std::strlen(token);
        token = slash + 1;
    }
    if (length != nullptr)
        *length = static_cast<int>(std::strcspn(token, "/"));
    return token;
}

// Compares ids only, so two live fonts that both have no descriptor are equal.
ZEB_API BOOLEAN zebv_font_compare_native_desc(FONT a, FONT b)
{
    const FontRecord* fa = live_font(a);
    const FontRecord* fb = live_font(b);
    return fa != nullptr && fb != nullptr && fa->desc == fb->desc ? TRUE : FALSE;
}

ZEB_API void zebv_font_set_family(FONT font, const char* family)
{
    FontRecord* f = live_font(font);
    if (f == nullptr)
        return;
    const unsigned short id = name_id(family);
    // A font without a family does not stop here even if the new name is NULL too, so its mapping
    // is dropped anyway.
    if (f->family != 0 && f->family == id)
        return;
    forget_mapping(font, *f);
    f->family = id;
}

ZEB_API void zebv_font_set_size(FONT font, long size)
{
    FontRecord* f = live_font(font);
    if (f == nullptr || f->size == size)
        return;
    forget_mapping(font, *f);
    f->size = size;
}

ZEB_API void zebv_font_set_style(FONT font, long style)
{
    FontRecord* f = live_font(font);
    if (f == nullptr || f->style == style)
        return;
    forget_mapping(font, *f);
    f->style = style;
}

ZEB_API void zebv_font_set_app_data(FONT font, void* data)
{
    FontRecord* f = live_font(font);
    if (f == nullptr || f->app_data == data)
        return;
    // The data takes no part in matching the font map, but an application's font mapper can read
    // it from the font, so a change calls for a new mapping.
    forget_mapping(font, *f);
    f->app_data = data;
}

ZEB_API void zebv_font_set_native_desc(FONT font, const char* desc)
{
    FontRecord* f = live_font(font);
    if (f != nullptr)
        set_desc(font, *f, desc);
}

ZEB_API void zebv_font_set_win(FONT font, WINDOW win)
{
    FontRecord* f = live_font(font);
    if (f != nullptr)
        set_win(font, *f, win);
}

ZEB_API void zebv_font_unmap(FONT font)
{
    FontRecord* f = live_font(font);
    if (f != nullptr)
        unmap(font, *f);
}

ZEB_API void zebv_font_copy(FONT destination, FONT source, long flags)
{
    FontRecord* d = live_font(destination);
    const FontRecord* s = live_font(source);
    // Copying a font to itself must stop here, since the partial copy would unmap the very record
    // it reads from.
    if (d == nullptr || s == nullptr || d == s || flags == 0)
        return;
    if (flags == FONT_COPY_ALL)
        copy_whole(destination, *d, source, *s);
    else
        copy_some(destination, *d, source, *s, flags);
}

}  // extern "C"
