// X fonts: the native part of a font and the font database built at start-up.
#pragma once

#include "core/font/font.h"
#include "core/font/text_measure.h"
#include "native/font/xlfd.h"
#include "zeb/font.h"

// The native part of a FONT.
struct zeb_native_font {
    char name[256];  // the X font name the font is mapped to; empty when it is not
    void* x_font;    // the loaded XFontStruct, or XFontSet in multibyte mode; normally NULL,
                     // since loaded fonts are handed to the font cache
    short verified;  // the name is known to name a font the server has
};

struct _XOC;  // Xlib's XFontSet

namespace zeb {

// A font set of the name for the locale, or NULL; the charsets it lacks are named on standard
// output and counted in missing_count (when not NULL).
_XOC* create_font_set(const char* name, int* missing_count);

// The native part of a live font, or NULL.
inline zeb_native_font* native_font(FONT font)
{
    FontRecord* f = live_font(font);
    return f != nullptr ? f->native : nullptr;
}

// Records that the font's name was found on the server. A name too long for an X font was
// not stored, and nothing is recorded for it.
inline bool mark_found(FONT font)
{
    zeb_native_font* n = native_font(font);
    if (n == nullptr || n->name[0] == '\0')
        return false;
    n->verified = 1;
    return true;
}

// Builds the font database from the font patterns of the application's string resources
// (built-in patterns while it has none), asking the server which fonts each one lists.
// Nothing without a display.
void zebki_font_init();
// Frees the font database.
void zebki_font_free();
// The point sizes that the font's database row lists, ended by -1 (0 stands for a scalable
// font); NULL when no row serves the font. Owned by the database.
const int* zebki_font_get_point_sizes(FONT font);
// FONT_STYLE_BOLD when the font's family has a bold row in the database, FONT_STYLE_ITALIC
// when it has an italic one.
long zebki_font_get_styles(FONT font);

}  // namespace zeb
