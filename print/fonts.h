// Printer fonts: what the window-system layer asks of the PostScript driver for the fonts of
// print windows.
#pragma once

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

}  // namespace zeb
