// The page setup dialog's choices, as they go into a print record.
#pragma once

#include "zeb/print.h"

namespace zeb {

// What the dialog's controls say when the user confirms: -1 where no radio button of a group
// is checked.
struct PageChoices {
    int image_mode;
    int paper;
    int sideways;
    const char* scale;
};

// Stores the choices: the paper's page in the orientation, printable sizes, and the scale
// kept within 1 to 1000.
void apply_page_choices(PRINT_REC& r, const PageChoices& choices);

}  // namespace zeb
