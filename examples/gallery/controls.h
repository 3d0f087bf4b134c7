// The gallery's controls section: one native control of each kind, made from the window
// resource of the gallery's resource description, and a line that tells what the user did
// last.
#pragma once

#include "zeb/types.h"

// The ids of the section's controls, as the resource description gives them.
enum GalleryControl {
    kButtonsBox = 1,
    kPushButton = 2,
    kCheckBox = 3,
    kRed = 4,
    kGreen = 5,
    kBlue = 6,
    kIcon = 7,
    kScrollBarsBox = 8,
    kHorizontalBar = 9,
    kVerticalBar = 10,
    kEdit = 12,
    kPassword = 14,
    kListBox = 16,
    kDropDown = 18,
    kComboBox = 20,
    kLastEvent = 21,
};

// Adds the controls panel to the gallery window; the panel, or NULL when the resource is
// missing.
WINDOW controls_section(WINDOW gallery);
