// The colour swatches of the draw-tools dialog and the groups they form.
#pragma once

#include "core/dialog/ctools_dialog.h"

namespace zeb::ctools {

// The dialog record of any window inside the dialog.
CtoolsDialog& dialog_of(WINDOW win);

// The working colour that the group's swatches choose.
COLOR& group_color(CtoolsDialog& dialog, SwatchGroup group);

// The colour that the dialog and its windows clear to.
COLOR background_color();

// Makes the group's eleven standard swatches and its custom swatch in the face.
void create_swatches(CtoolsDialog& dialog, WINDOW face, SwatchGroup group);

// Selects the first standard swatch whose colour matches the group's colour in its low 24
// bits, none when no standard colour does, and has the group repainted.
void reselect(CtoolsDialog& dialog, SwatchGroup group);

// Has the brush page's pattern area repainted.
void redraw_patterns(const CtoolsDialog& dialog);

// The brush page's pattern area.
constexpr RECT kPatternArea{140, 10, 230, 220};

}  // namespace zeb::ctools
