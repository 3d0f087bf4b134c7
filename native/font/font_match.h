// Finding the X font that comes closest to a font among the fonts the server lists.
#pragma once

#include <string_view>

#include "zeb/types.h"

namespace zeb {

// A perfect score ends the search.
constexpr int kPerfectScore = 500;

// How well an X font name serves a font of that weight, slant and size: weight 300 or 200,
// slant up to 200, size up to 100, less 150 for a registry other than ISO 8859.
int score_font_name(std::string_view name, bool bold, bool italic, long size);

// Gives the font the descriptor of the best-scoring server font of its family, or, when the
// server lists none and system is set, of the "system" font; false when neither gives one.
bool font_fabricate_map(FONT font, bool system = true);

}  // namespace zeb
