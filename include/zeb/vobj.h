/* Questions and settings that apply to any view object: windows, dialogs and controls. */
#ifndef ZEB_VOBJ_H
#define ZEB_VOBJ_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Converts count points from the client coordinates of one window to those of another (the
   task and screen windows: the screen). Print windows, a negative count and a NULL array are
   fatal. */
ZEB_API void zebk_vobj_translate_points(WINDOW from, WINDOW to, POINT* points, int count);

ZEB_END_DECLS

#endif
