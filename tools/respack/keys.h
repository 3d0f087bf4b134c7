// Accelerator keys: how a description writes them, how the file stores them and how a menu
// bar of the UID file shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/respack/model.h"

namespace respack {

// Reads "Ctrl+Shift+S", "F1" or "Alt+Del": modifiers Ctrl, Shift and Alt, then a letter, a
// digit or a virtual key by its label. On failure, says why in reason.
std::optional<Key> parse_key(std::string_view text, std::string& reason);

// The modifiers as the file stores them: 0x1 Ctrl, 0x2 Shift, 0x4 Alt.
std::uint16_t file_modifiers(std::uint16_t modifiers);

// The accelerator as a menu shows it, "Ctrl+Shift+S", and as an X translation,
// "Ctrl Shift <Key>S": the same texts the toolkit builds for menus made from the resource data.
std::string accelerator_text(const Key& key);
std::string key_translation(const Key& key);

}  // namespace respack
