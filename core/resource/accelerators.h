// The texts of a menu item's accelerator: what the menu shows and the X translation.
#pragma once

#include <span>

#include "zeb/windef.h"

namespace zeb::res {

// Writes the shown text ("Ctrl+Shift+S") and the translation ("Ctrl Shift <Key>S") of the
// accelerator, each terminated; false, with nothing written, for a key that has no name. A
// few dozen bytes hold any of them.
bool accelerator_texts(const ACCEL_ENTRY& accel, std::span<char> text, std::span<char> translation);

}  // namespace zeb::res
