// The font database: for each of the standard families in each of four styles, the X font
// pattern that serves it and the point sizes the server has for that pattern.
#pragma once

#include <span>
#include <string_view>

#include "zeb/types.h"

namespace zeb {

struct FontDbRow {
    const char* family;
    long style;        // FONT_STYLE_BOLD and FONT_STYLE_ITALIC bits
    long resource_id;  // string resource of the row's comma-separated patterns
    char* pattern;     // the pattern the server listed fonts for; NULL: the row is absent
    int* sizes;        // point sizes of those fonts, ended by -1; 0 stands for a scalable one
    BOOLEAN scalable;
};

constexpr int kFontDbRowCount = 16;

struct FontDb {
    FontDbRow rows[kFontDbRowCount];
    FONT scratch;  // the "system" font that stands in when the server lists nothing
};

FontDb& font_db();

// Fills the row from the first of the comma-separated patterns that the server lists fonts
// for; failing that, from the first pattern with its foundry fields open, and then from a
// server font of the row's family and style at any size. false when the row stays absent.
bool build_row(FontDbRow& row, std::string_view patterns);

// The row that serves a family and style: the family's row of that style when it is there,
// else the nearest style the family has (italic before bold for bold italic), else plain.
// -1 when the family has no row or the chosen row is absent.
int select_row(std::span<const FontDbRow> rows, const char* family, long style);
// The plain row of the database family whose name equals the family ignoring case; -1 for a
// family the database does not know.
int font_get_database_index(const char* family);

// The size to ask of a row for a font of the wanted size: the wanted size on a scalable row,
// else the largest listed size not above it, else the smallest listed one. -1 without sizes.
long choose_size(const FontDbRow& row, long wanted);

// Gives the font the descriptor of its database row at the nearest size; false when no row
// serves it.
bool font_database_map(FONT font);

}  // namespace zeb
