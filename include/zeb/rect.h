/* Rectangle arithmetic. Coordinates are signed 16-bit; right and bottom are exclusive. */
#ifndef ZEB_RECT_H
#define ZEB_RECT_H

#include "zeb/types.h"
#include "zeb/windef.h"

ZEB_BEGIN_DECLS

/* Sets the four coordinates; note the order of the arguments. Returns the rectangle. */
ZEB_API RECT* zebv_rect_set(RECT* rect, short left, short top, short right, short bottom);
/* right - left and bottom - top. */
ZEB_API short zebv_rect_get_width(const RECT* rect);
ZEB_API short zebv_rect_get_height(const RECT* rect);
/* Stores the top-left corner in point and returns point. */
ZEB_API POINT* zebv_rect_get_pos(const RECT* rect, POINT* point);
/* Moves the rectangle so that its top-left corner is the point, keeping its size; TRUE. */
ZEB_API BOOLEAN zebv_rect_set_pos(RECT* rect, POINT point);
/* right := left + width; bottom := top + height; both to 0. TRUE. */
ZEB_API BOOLEAN zebv_rect_set_width(RECT* rect, short width);
ZEB_API BOOLEAN zebv_rect_set_height(RECT* rect, short height);
ZEB_API BOOLEAN zebv_rect_set_empty(RECT* rect);
/* Adds dh to left and right and dv to top and bottom. Returns the rectangle. */
ZEB_API RECT* zebv_rect_offset(RECT* rect, short dh, short dv);
/* Whether left <= h < right and top <= v < bottom. */
ZEB_API BOOLEAN zebv_rect_has_point(const RECT* rect, POINT point);
/* Whether the width or the height is 0; an inverted rectangle is not empty. */
ZEB_API BOOLEAN zebv_rect_is_empty(const RECT* rect);
/* result := the overlap of a and b (result may be NULL); TRUE when it is not empty. */
ZEB_API BOOLEAN zebv_rect_intersect(RECT* result, const RECT* a, const RECT* b);
/* Orders the coordinates and makes a zero width or height 1. Returns the rectangle. */
ZEB_API RECT* zebv_rect_repair(RECT* rect);
/* Copies the source to the destination, repairs the copy and returns the destination. */
ZEB_API RECT* zebv_rect_repair_ptr(const RECT* source, RECT* destination);
/* Repairs the invalid rectangles of a definition array, up to its entry of type 0, with a
   warning each. At most room - 1 of them are saved, with their addresses, for
   zebv_rect_restore; the address list is ended by NULL. TRUE when anything was repaired. */
ZEB_API BOOLEAN zebv_rect_repair_windef(win_def* defs, RECT* saved, RECT** addresses, int room);
/* Writes the saved rectangles back to their addresses, up to the NULL address. */
ZEB_API void zebv_rect_restore(const RECT* saved, RECT* const* addresses);

ZEB_END_DECLS

#endif
