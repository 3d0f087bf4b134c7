// The gallery's Dialogs menu: one item for each standard box and dialog.
#pragma once

// Opens the box of a Dialogs menu item and answers true; false for a tag of another menu.
bool dialogs_command(short tag);
