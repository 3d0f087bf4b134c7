// The font object behind every FONT, shared by the portable font layer and the native one.
#pragma once

#include <cstdint>

#include "core/memory/live.h"
#include "zeb/font.h"
#include "zeb/types.h"

namespace zeb {

constexpr long kFontMagic = 0x6A6AFA5A;
// What a destroyed font holds, sign-extended as the 32-bit value it is.
constexpr long kDeadFontMagic = static_cast<std::int32_t>(0x959505A5U);

struct FontRecord {
    zeb_native_font* native;
    long magic;
    WINDOW window;
    long size;
    void* app_data;
    long style;                // FONT_STYLE_ bits
    unsigned short family;     // id map id of the family name; 0 none
    unsigned short desc;       // id map id of the native descriptor; 0 none
    unsigned char printer;     // the window prints, itself or as a pixmap of a print window
    unsigned char mapped;      // the font is mapped to a native font
    unsigned char desc_valid;  // the native part holds a font loaded for the descriptor
    unsigned char derived;     // mapping chose the descriptor; it goes when the font unmaps
};

inline FontRecord* font_record(FONT font)
{
    return reinterpret_cast<FontRecord*>(font);
}
inline FONT font_handle(FontRecord* f)
{
    return reinterpret_cast<FONT>(f);
}

// The record of a live font, or NULL for anything else; the magic is read only for a
// pointer that the live set knows.
inline FontRecord* live_font(FONT font)
{
    FontRecord* f = font_record(font);
    if (!live::contains(f, live::Kind::font) || f->magic != kFontMagic)
        return nullptr;
    return f;
}

}  // namespace zeb
