/*
 * Splits the bytes of an element into pieces that the toolkit can measure or draw. run_width and
 * draw_run share that split, so a measured width agrees with what is drawn in the same font.
 */
#include "help/viewer/draw/run_text.h"

#include <cstddef>

#include <zeb/attr.h>
#include <zeb/dwin.h>
#include <zeb/str.h>

namespace zeb::help {
namespace {

bool multibyte()
{
    return zebk_vobj_get_attr(nullptr, ATTR_MULTIBYTE) != 0;
}

// Calls piece(text, count) for each stretch of whole characters, count in the unit the text
// calls take, and for each undecodable byte with the text "?".
template <typename Piece>
void for_each_piece(const char* text, long bytes, Piece piece)
{
    if (!multibyte()) {
        if (bytes > 0)
            piece(text, bytes);
        return;
    }
    const char* stretch = text;
    long characters = 0;
    for (long at = 0; at < bytes;) {
        wchar_t character = 0;
        const int n =
            linux_mbtowc_patch(&character, text + at, static_cast<std::size_t>(bytes - at));
        // For "ab", a bad byte and "c" the calls are ("ab", 2), ("?", 1) and ("c", 1). A NUL
        // counts as bad too, and so does a character cut off by the end of the element.
        if (n > 0 && character != 0) {
            ++characters;
            at += n;
            continue;
        }
        if (characters > 0)
            piece(stretch, characters);
        piece("?", 1);
        // One byte is skipped, so the loop moves on even where nothing decodes.
        ++at;
        stretch = text + at;
        characters = 0;
    }
    if (characters > 0)
        piece(stretch, characters);
}

}  // namespace

int run_width(WINDOW window, const char* text, long bytes)
{
    int width = 0;
    for_each_piece(text, bytes, [&](const char* piece, long count) {
        width += zebk_dwin_get_text_width(window, piece, count);
    });
    return width;
}

void draw_run(WINDOW window, int x, int y, const char* text, long bytes)
{
    for_each_piece(text, bytes, [&](const char* piece, long count) {
        zebk_dwin_draw_text(window, x, y, piece, count);
        // Pieces 14 and 7 wide start at x and x + 14.
        x += zebk_dwin_get_text_width(window, piece, count);
    });
}

}  // namespace zeb::help
