// The native part of a font: the X font name it is mapped to and the X font it holds.
#include <cstdio>
#include <cstring>
#include <string_view>

#include <X11/Xlib.h>

#include "core/memory/live.h"
#include "core/window/record.h"
#include "native/font/xfont.h"
#include "native/font/xlfd.h"
#include "print/fonts.h"
#include "xm/app/startup.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/registry.h"

namespace {

using zeb::native_font;

const zeb::WindowRecord* print_window(WINDOW win)
{
    // The liveness test has to come before the magic and the kind, since both are read through w.
    const zeb::WindowRecord* w = zeb::record(win);
    if (!zeb::live::contains(w, zeb::live::Kind::window) || w->head.magic != WINDOW_MAGIC ||
        zeb::kind_proper(*w) != WK_PRINT)
        return nullptr;
    return w;
}

bool prints(FONT font)
{
    const zeb::FontRecord* f = zeb::live_font(font);
    return f != nullptr && print_window(f->window) != nullptr;
}

// x_font is a void pointer whose real type follows zeb_mb_aware, so the mode must be the same here
// as when the font was loaded. Without a display the pointer is only cleared.
void release_x_font(zeb_native_font& n)
{
    if (n.x_font != nullptr && zeb_display != nullptr) {
        if (zeb_mb_aware != FALSE)
            XFreeFontSet(zeb_display, static_cast<XFontSet>(n.x_font));
        else
            XFreeFont(zeb_display, static_cast<XFontStruct*>(n.x_font));
    }
    n.x_font = nullptr;
}

// Whether a font set of the name covers every charset of the locale.
bool font_set_complete(const char* name)
{
    // The set is opened only to learn what it lacks. A set can exist and still lack charsets, so a
    // non-null result alone is not enough.
    int missing_count = 0;
    XFontSet set = zeb::create_font_set(name, &missing_count);
    if (set == nullptr)
        return false;
    XFreeFontSet(zeb_display, set);
    return missing_count == 0;
}

bool platform_is_x(FONT font)
{
    int length = 0;
    const char* token = zebv_font_get_native_token(font, 0, &length);
    return token != nullptr &&
           std::string_view(token, static_cast<std::size_t>(length)) == zeb::xlfd::kPlatformName;
}

}  // namespace

extern "C" {

ZEB_API zeb_native_font* zebk_font_create(void)
{
    return static_cast<zeb_native_font*>(zebv_mem_zalloc(sizeof(zeb_native_font)));
}

ZEB_API void zebk_font_destroy(FONT font)
{
    zeb::FontRecord* f = zeb::live_font(font);
    if (f == nullptr || f->native == nullptr)
        return;
    release_x_font(*f->native);
    zebv_mem_free(f->native);
    // Clearing the pointer makes a second call return early instead of freeing twice.
    f->native = nullptr;
}

// Keeps the name, so that zebk_font_load can load from it right after this call. With verified
// cleared, the next validity check asks the server again.
ZEB_API void zebk_font_free_resources(FONT font)
{
    zeb_native_font* n = native_font(font);
    if (n == nullptr)
        return;
    release_x_font(*n);
    n->verified = 0;
}

ZEB_API void zebk_font_unmap(FONT font)
{
    zebk_font_free_resources(font);
}

// Bit 0x2 moves the X font and leaves the source with NULL; bit 0x1 copies the name with its
// verified mark. The destination loses its old X font whatever the flags are, so copying a font to
// itself must stop early or its X font would be lost.
ZEB_API void zebk_font_copy(FONT destination, FONT source, long flags)
{
    zeb_native_font* d = native_font(destination);
    zeb_native_font* s = native_font(source);
    if (d == nullptr || s == nullptr || d == s)
        return;
    // An X font has one owner, so that it is freed once: the destination takes it over.
    release_x_font(*d);
    if ((flags & 0x2) != 0) {
        d->x_font = s->x_font;
        s->x_font = nullptr;
    }
    if ((flags & 0x1) != 0) {
        std::memcpy(d->name, s->name, sizeof d->name);
        d->verified = s->verified;
    }
}

ZEB_API void zebk_font_set_native_desc(FONT font, const char* desc)
{
    zeb_native_font* n = native_font(font);
    if (n == nullptr)
        return;
    // The old name goes first, so a missing, short or overlong descriptor leaves the font
    // unmapped.
    n->verified = 0;
    n->name[0] = '\0';
    // A separate buffer, because wildcard_fields reads its source while it writes. The name has at
    // most 199 characters and the nine font set fields add at most one each, when empty, so 208
    // characters fit in the 256 bytes of n->name.
    char name[zeb::xlfd::kNameBuffer];
    if (desc == nullptr || !zeb::xlfd::name_of_desc(desc, name))
        return;
    // A font set takes the fonts of every charset of the locale, so the fields that tie a
    // name to one charset or foundry are left open.
    if (zeb_mb_aware != FALSE)
        zeb::xlfd::wildcard_fields(name, zeb::xlfd::kFontSetFields, n->name);
    else
        std::memcpy(n->name, name, sizeof name);
}

ZEB_API BOOLEAN zebk_font_has_valid_native_desc(FONT font)
{
    zeb_native_font* n = native_font(font);
    if (n == nullptr)
        return FALSE;
    if (prints(font))
        return zeb::zebvi_pr_font_has_valid_native_desc(font);
    // A verified name spares the round trip. A miss is not remembered, so the server is asked
    // again next time.
    if (n->verified != 0)
        return TRUE;
    if (n->name[0] == '\0' || !platform_is_x(font) || zeb_display == nullptr)
        return FALSE;
    if (zeb_mb_aware != FALSE)
        return font_set_complete(n->name) ? TRUE : FALSE;
    int count = 0;
    char** names = XListFonts(zeb_display, n->name, 1, &count);
    if (names != nullptr)
        XFreeFontNames(names);
    if (count == 0)
        return FALSE;
    n->verified = 1;
    return TRUE;
}

ZEB_API const char* zebk_font_get_plat_name(WINDOW win)
{
    return print_window(win) != nullptr ? zeb::zebvi_pr_font_get_plat_name()
                                        : zeb::xlfd::kPlatformName;
}

// A font needs mapping again when it moves between a print window and another kind: screen to
// print gives TRUE, print to print FALSE. An invalid window on either side gives TRUE.
ZEB_API BOOLEAN zebk_font_needs_remap(FONT font, WINDOW win)
{
    const WINDOW own = zebv_font_get_win(font);
    if (zebv_vobj_is_valid(own) == FALSE || zebv_vobj_is_valid(win) == FALSE)
        return TRUE;
    return (print_window(own) != nullptr) != (print_window(win) != nullptr) ? TRUE : FALSE;
}

}  // extern "C"

namespace zeb {

XFontSet create_font_set(const char* name, int* missing_count)
{
    char** missing = nullptr;
    int count = 0;
    char* fallback = nullptr;
    // The caller owns the set. The missing list is freed here, while fallback belongs to the set
    // and must not be freed.
    XFontSet set = XCreateFontSet(zeb_display, name, &missing, &count, &fallback);
    for (int i = 0; i < count; ++i)
        std::printf("missing charset: %s\n", missing[i]);
    if (missing != nullptr)
        XFreeStringList(missing);
    if (missing_count != nullptr)
        *missing_count = count;
    return set;
}

}  // namespace zeb
