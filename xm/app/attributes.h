// The attribute table inside the Motif layer: start-up fills it, window initialisation and the
// multi-screen support write rows that applications may not.
#pragma once

#include <span>

#include "native/screen/screen_facts.h"
#include "xm/window/widget_query.h"
#include "zeb/attr.h"

namespace zeb {

// Writes a row without the settable and start-up checks (the screen and task windows are
// stored this way). An unknown id is fatal.
void zebxi_set_value_internal(WINDOW win, long id, long value);

// Fills the display rows of attr_tbl and lets every row be used.
void zebxi_init_sys_attr_table();
// Checks that the rows are sorted by id and fills their display rows from the screen in use;
// an unsorted table names the offending index on standard error, is fatal and answers false.
bool zebxi_init_any_sys_attr_table(ATTR* rows, int count);
// Fills the display rows among the given ones from the facts.
void fill_display_rows(std::span<ATTR> rows, const ScreenFacts& facts);

// The row of attr_tbl with the id; an unknown id is fatal and answers NULL.
ATTR* zebxi_find_attr_cell(long id);
// The row with the id among sorted rows, or NULL.
ATTR* zebxi_find_any_attr_cell(long id, ATTR* rows, int count);
// Orders an int key against a row: the key minus the row's id.
int zebxi_compare_function(const void* key, const void* row);

// A colour as the attribute answers it: 0xRRGGBB from the high bytes of the channels.
long rgb_word(const Rgb16& color);

}  // namespace zeb
