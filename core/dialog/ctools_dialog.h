// The draw-tools dialog: a notebook of up to four pages on which the user edits a set of
// drawing tools. It edits a working copy and writes the caller's tools only on OK.
#pragma once

#include "zeb/event.h"
#include "zeb/tools.h"
#include "zeb/types.h"

namespace zeb {

// Which pages show, by the bits of the caller's page flags.
constexpr long kCtoolsPen = 0x01;
constexpr long kCtoolsPenPattern = 0x02;
constexpr long kCtoolsBrush = 0x04;
constexpr long kCtoolsForeground = 0x08;
constexpr long kCtoolsBackground = 0x10;
constexpr long kCtoolsPenBrushColors = 0x20;
constexpr long kCtoolsAdvanced = 0x40;
constexpr long kCtoolsEverything = 0x80;

// The four groups of colour swatches, eleven standard colours each.
enum class SwatchGroup { pen = 0, brush = 1, foreground = 2, background = 3 };
constexpr int kSwatchGroups = 4;
constexpr int kStandardColors = 11;
constexpr int kSwatches = kSwatchGroups * kStandardColors;
constexpr int kBrushPatterns = 8;

// The dialog record: the application data of the dialog and of every window inside it. It
// lives in the frame of the caller, whom the modal dialog holds until it is destroyed.
struct CtoolsDialog {
    CTOOLS* tools;  // the caller's, written on OK
    long pages;
    CTOOLS work;
    BOOLEAN selected[kSwatches];  // by group: pen 0-10, brush 11-21, foreground, background
    WINDOW swatches[kSwatches];
    COLOR standard[kStandardColors];
    WINDOW custom[kSwatchGroups];
    WINDOW notebook;
    WINDOW pen_face;
    WINDOW brush_face;
    int brush_patterns[kBrushPatterns + 1];  // entries 1 to 8
    RECT pattern_boxes[kBrushPatterns];
    BOOLEAN result;  // TRUE once the user confirmed
};

// The handlers of the dialog, of its four page faces, of every standard swatch and of every
// custom swatch; each takes the dialog record as its window's application data.
long zebvi_ctools_dlg_event_handler(WINDOW dialog, EVENT* event);
long zebvi_ctools_pen_event_handler(WINDOW face, EVENT* event);
long zebvi_ctools_brush_event_handler(WINDOW face, EVENT* event);
long zebvi_ctools_color_event_handler(WINDOW face, EVENT* event);
long zebvi_ctools_advanced_event_handler(WINDOW face, EVENT* event);
long zebvi_ctools_swatch_event_handler(WINDOW swatch, EVENT* event);
long zebvi_ctools_custom_event_handler(WINDOW swatch, EVENT* event);

// Checks the radio button of the control id and clears the others of the consecutive ids from
// first to last.
void zebvi_ctools_check_radio(WINDOW win, int id, int first, int last);

}  // namespace zeb
