// The fonts of a help file's font table: made from their specifications and measured once,
// on an off-screen window, when the file's first window is made.
#pragma once

#include "help/viewer/records.h"

namespace zeb::help {

// A font specification in its portable form: "family,size,style,style...".
struct FontSpec {
    const char* family;  // one of the standard families, "fixed" for an unknown word
    long size;           // 12 when missing or 0
    long style;          // FONT_STYLE_ bits up to the first unknown word
};

// Reads the portable form of a specification.
FontSpec parse_font_spec(const char* spec);

// Whether the specification names a native font of the window's font system: the text before
// its first '/' is the system's platform name, in any case.
bool is_native_font_spec(WINDOW window, const char* spec);

// Makes the entry's font the window's drawing font.
void helpgi_set_font(HelpInfo* info, WINDOW window, const FontEntry* entry);

// Creates the entry's font from the specification (the default font for NULL or an empty
// one) and measures it on the window. For the default entry, code '0', the help file's tab
// width becomes the width of "WWWW" in the window's font.
void helpg_get_font_info(HelpInfo* info, WINDOW window, const char* spec, FontEntry* entry);

// Creates and measures every font of the help file's table, once per file.
void helpv_map_fonts(HelpInfo* info);

}  // namespace zeb::help
