/* The standard message boxes. Each returns when the box has been closed. */
#ifndef ZEB_DM_H
#define ZEB_DM_H

#include "zeb/printf.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Show the formatted text in a warning or an error box. With attribute 13008 set the format
   is shown as it stands. */
ZEB_API void zebv_dm_post_warning_va(const char* format, ...) ZEB_PRINTF_FORMAT(1, 2);
ZEB_API void zebv_dm_post_error_va(const char* format, ...) ZEB_PRINTF_FORMAT(1, 2);
/* Shows the formatted text in the fatal box and then destroys the application. */
ZEB_API void zebv_dm_post_fatal_exit_va(const char* format, ...) ZEB_PRINTF_FORMAT(1, 2);

/* The about box and the font selection dialog, which menus open */

/* Shows the application's about box until it is dismissed. */
ZEB_API void zebv_dm_post_about_box(void);
/* Lets the user choose a font, preset from and written into font; with a window the choice is
   also sent to it as E_FONT. The options and extra argument go to the application's font
   dialog hook (attribute 801) or the native dialog. TRUE when a font was chosen. */
ZEB_API BOOLEAN zebv_dm_post_font_sel(WINDOW win, FONT font, long options, long extra);

ZEB_END_DECLS

#endif
