// Pixmap windows, the toolkit's X pixmaps, and copying a pixmap into a window.
#pragma once

#include "core/window/record.h"
#include "zeb/types.h"

struct _XImage;  // Xlib's XImage

namespace zeb {

// Makes an X pixmap of the size at the depth of the window's screen, on the window's client X
// window or, for windows without one, on the root window of the window's screen. 0 after
// error 0x00737925 on the window, also for a side outside 1 to 32767. The toolkit remembers
// its size until zebki_pmap_free_xpixmap.
XResourceId zebki_pmap_create_xpixmap(WINDOW win, int width, int height);
// Frees a pixmap of the toolkit; 0 is ignored.
void zebki_pmap_free_xpixmap(XResourceId pixmap);
// The size of a drawable: remembered for the toolkit's pixmaps, asked of the server for any
// other. false when the server knows no such drawable.
bool drawable_size(XResourceId drawable, int& width, int& height);

// The whole pixmap read into a new X image, all planes, ZPixmap; NULL when it cannot be read.
// The caller destroys it with XDestroyImage.
_XImage* zebki_pmap_xpixmap_to_ximage(XResourceId pixmap);

// Destroys the pixmap window's user clip and frees its X pixmap; the record stays.
void zebki_pmap_destroy(WINDOW win);

// Copies the source part of the X pixmap, which lies on the current screen, into the
// destination rectangle of the window, scaled to fit and mirrored along an axis on which the
// two rectangles run in opposite directions. The source pixmap is never changed. FALSE after
// an error when the scaled copy cannot be made.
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
