// Nearest colours among the entries of colour tables, as images are drawn and converted to
// indexed form. A colour table is an array of COLOR; an entry marked COLOR_UNUSED is skipped.
// Distance is the largest of the three absolute differences of the 8-bit channels.
#pragma once

#include "zeb/types.h"

namespace zeb {

inline int red_of(COLOR color)
{
    return static_cast<int>((color >> 16) & 0xFF);
}
inline int green_of(COLOR color)
{
    return static_cast<int>((color >> 8) & 0xFF);
}
inline int blue_of(COLOR color)
{
    return static_cast<int>(color & 0xFF);
}
inline bool is_usable(COLOR entry)
{
    return (entry & COLOR_UNUSED) == 0;
}
int color_distance(COLOR a, COLOR b);

// The index of the first usable entry nearest to the colour; 0 when no entry is usable.
int zebvi_color_to_pix8(COLOR color, const COLOR* table, int count);

// Fills all 256 entries of the map: map[i] is the destination index nearest to source colour
// i (of equally near ones the last). Source entries that are unusable or beyond the count
// keep the index of the previous mapping; a repeated call is answered from memory. Counts
// above 256 count as 256.
void zebvi_map_clut(const COLOR* source, int source_count, const COLOR* destination,
                    int destination_count, unsigned char* map);

// A handle on an inverse colour table: 4096 cells over the top four bits of each channel that
// answer the nearest entry of one colour table at once. Tables are shared: asking again for
// the same colour table gives a new handle on the table already built.
struct ColorItable;

// A new handle for the colour table, freed with zebvi_free_color_itable; NULL when memory
// fails before the table is complete. A count above 256 is fatal ("Too many colors").
ColorItable* zebvi_compute_color_itable(const COLOR* table, int count);
// The index for the colour: that of the entry nearest to the centre of the colour's cell, or
// where entries of the table fall into the cell, the nearest of them (of equally near ones the
// last).
int zebvi_color_to_pix8_itable(COLOR color, ColorItable* handle);
// Drops the handle; the table goes with its last handle. NULL is ignored.
void zebvi_free_color_itable(ColorItable* handle);

}  // namespace zeb
