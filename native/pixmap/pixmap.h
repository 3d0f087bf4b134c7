// Pixmap windows.
#pragma once

#include "core/window/record.h"
#include "zeb/types.h"

namespace zeb {

// Destroys the pixmap window's user clip and frees its X pixmap; the record stays.
void zebki_pmap_destroy(WINDOW win);
// Copies the source part of the X pixmap scaled into the destination rectangle of the window;
// FALSE when nothing could be drawn.
BOOLEAN zebki_pmap_draw(WINDOW win, XResourceId pixmap, const RECT* destination,
                        const RECT* source);

// Starts recording the window's drawing into a picture of the rectangle; FALSE when its pixmap
// cannot be made.
BOOLEAN zebki_pict_open(WINDOW win, const RECT* rect);
// Ends the recording and answers the picture, which the caller destroys.
PICTURE zebki_pict_close(WINDOW win);
// Draws the picture scaled into the destination rectangle.
void zebki_pict_draw(WINDOW win, PICTURE picture, const RECT* destination);

}  // namespace zeb
