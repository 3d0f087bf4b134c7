// The readers of the resource kinds that have an inner structure.
#pragma once

#include <optional>

#include "tools/respack/model.h"
#include "tools/respack/toml_fields.h"

namespace respack {

std::optional<Layout> read_window(std::uint16_t id, Fields& fields);
std::optional<Layout> read_dialog(std::uint16_t id, Fields& fields);
std::optional<Menu> read_menu(std::uint16_t id, Fields& fields);

}  // namespace respack
