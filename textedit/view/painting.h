// Painting an edit: its frame and background, its lines with tabs, and the selection inverted.
#pragma once

#include <cstdint>

#include "textedit/model/control_block.h"

namespace zeb::tx {

// Paints the whole edit, or with only_if_needed just what meets the area being repainted.
// Nothing while the edit is suspended.
void zebvi_tv_update(txcb& cb, bool only_if_needed);
// Paints lines first to last of the paragraph where they show; nothing while suspended.
void zebvi_tv_update_par(txcb& cb, std::uint16_t par, std::uint16_t first, std::uint16_t last);
// Paints the lines from the first place to the second where they show.
void update_range(txcb& cb, std::uint16_t par1, std::uint16_t line1, std::uint16_t par2,
                  std::uint16_t line2, bool only_if_needed);

// Makes the drawn highlight the selection (on) or nothing (off), painting only the lines
// whose inversion changes.
void zebvi_tv_set_hilite(txcb& cb, bool on);

}  // namespace zeb::tx
