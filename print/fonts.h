// Printer fonts: what the window-system layer asks of the PostScript driver for the fonts of
// print windows.
#pragma once

#include "zeb/print.h"
#include "zeb/types.h"

namespace zeb {

struct PrintWindow;

// Makes the font the print window's current font; TRUE.
BOOLEAN zebvi_pr_set_font(PrintWindow* pw, FONT font);
// The print window's font, or a new copy of it (which the caller destroys) when copy is set.
FONT zebvi_pr_get_font(PrintWindow* pw, BOOLEAN copy);
// Whether the font's descriptor names a printer font.
BOOLEAN zebvi_pr_font_has_valid_native_desc(FONT font);
// The platform token of printer font descriptors, "POS01".
const char* zebvi_pr_font_get_plat_name();

// The current font's leading, ascent and descent in printer dots (each out pointer may be
// NULL); TRUE.
BOOLEAN zebvi_pr_get_font_metrics(PrintWindow* pw, int* leading, int* ascent, int* descent);
// The width in dots of the text in the current font: length characters (bytes in
// single-byte mode), negative up to the terminator.
long zebvi_pr_get_text_width(PrintWindow* pw, const char* text, long length);
// The family, style bits and size of the printer font that the font's descriptor names; the
// family is a lasting text.
const char* zebvi_pr_get_family_mapped(FONT font);
long zebvi_pr_get_style_mapped(FONT font);
long zebvi_pr_get_size_mapped(FONT font);

// The print job of a print window.
PRINT_REC* zebvi_pr_get_print_rec(PrintWindow* pw);
// The printer's families, styles and sizes, as the font lists of the window system give
// them; each fills at most max entries and answers how many.
int zebvi_pr_fmap_get_families(PRINT_REC* print_record, char** names, int max);
int zebvi_pr_fmap_get_family_styles(PRINT_REC* print_record, const char* family, long* styles,
                                    int max);
int zebvi_pr_fmap_get_familysize_styles(PRINT_REC* print_record, const char* family, long size,
                                        long* styles, int max);
int zebvi_pr_fmap_get_family_sizes(PRINT_REC* print_record, const char* family, long* sizes,
                                   BOOLEAN* scalable, int max);
int zebvi_pr_fmap_get_familystyle_sizes(PRINT_REC* print_record, const char* family, long style,
                                        long* sizes, BOOLEAN* scalable, int max);

// The PostScript name of a family and style, with a final "-" where the plain face has no
// suffix of its own; empty for a family the driver does not know. Copied into the name buffer
// of size bytes.
void zebvi_pr_get_font_name(char* name, long size, const char* family, long style);
// The printer descriptor of a PostScript name at a size, as POS01/Family/Style/Size, in
// toolkit memory that the caller frees; NULL when memory fails.
char* zebvi_pr_font_name_cvt(const char* name, long size);

// The index of the font list's entry of that name, a new one at the end if need be; -1
// when memory fails.
short add_font(PrintWindow& pw, const char* name);
// Reads the entry's metrics from its AFM file unless it has them; false when there is none.
bool load_afm(PrintWindow& pw, const char* name);
// Writes the "f" line that sets the current font, when there is one.
void write_current_font(PrintWindow& pw);

}  // namespace zeb
