/* Control operations. */
#ifndef ZEB_CTL_H
#define ZEB_CTL_H

#include "zeb/slist.h"
#include "zeb/types.h"
#include "zeb/windef.h"

ZEB_BEGIN_DECLS

/* Creation */

/* Creates the control of a definition entry in a top-level, child or dialog window, with the
   entry's flags (CTL_FLAG_), colours and font and the application data. Returns the new
   control, or NULL when none with the entry's id exists afterwards. A parent of another
   kind or an unknown type is fatal. */
ZEB_API WINDOW zebk_ctl_create_def(win_def* def, WINDOW parent, void* app_data);
/* Creates a control of the type (not WC_ICON: icons need a definition) in a top-level or
   child window, placed by rect in pixels, without colours or font. A NULL rect, an icon or a
   parent of another kind is fatal. */
ZEB_API WINDOW zebk_ctl_create(int type, const RECT* rect, const char* title, WINDOW parent,
                               long flags, void* app_data, int id);
/* The newest control of a top-level, child or dialog window with the id, or NULL. */
ZEB_API WINDOW zebk_win_get_ctl(WINDOW win, int id);
/* Clicks a push button as the mouse would: it shows pressed, its E_CONTROL is queued. Other
   controls are left alone. */
ZEB_API void zebk_ctl_activate(WINDOW ctl);
/* Makes a push button the default button of its own container; other controls are left
   alone. */
ZEB_API void zebk_ctl_set_default_border(WINDOW ctl);
/* At start-up: loads the fill character of password edits (string 31408, "*" without it). */
ZEB_API void zebk_init_password(void);
/* 0 when the creation flags suit the control type, else 0x01520004 ("Failed to create
   control"). Nothing is dispatched. */
ZEB_API MSG_ID zebv_ctl_check_flags(int type, long flags);

/* The portable layer's font setter: zebk_ctl_set_font with what it keeps of the font. */
ZEB_API void zebv_ctl_set_font(WINDOW ctl, FONT font);

/* Callbacks */

/* The id of the control, as its E_CONTROL carries it. An invalid control is fatal. */
ZEB_API int zebk_ctl_get_id(WINDOW ctl);

/* List boxes, drop-down lists and combo boxes
 *
 * Indexes are zero-based. A window that is not one of these controls is fatal, and so is a
 * combo box where an operation says "not for combo boxes". An index past the end is the
 * warning 0x01250003 ("Value too high") and FALSE. No operation sends an E_CONTROL. */

/* The number of items. */
ZEB_API int zebk_list_count_all(WINDOW ctl);
/* The number of selected items; not for combo boxes. */
ZEB_API int zebk_list_count_sel(WINDOW ctl);
/* Whether the item is selected; not for combo boxes. A negative index is fatal. */
ZEB_API BOOLEAN zebk_list_is_sel(WINDOW ctl, int index);
/* Copies the first line of the item into the buffer of size bytes, whole characters,
   terminated. A negative index is fatal; a list without items' array reports 0x01570001.
   FALSE when nothing was copied. */
ZEB_API BOOLEAN zebk_list_get_elt(WINDOW ctl, int index, char* buffer, int size);
/* A new SLIST of the selected items, each with its index as data; the caller destroys it.
   NULL when memory fails. Not for combo boxes. */
ZEB_API SLIST zebk_list_get_sel(WINDOW ctl);
/* The same for every item. */
ZEB_API SLIST zebk_list_get_all(WINDOW ctl);
/* Copies the first selected item into the buffer; FALSE when none is selected. Not for
   combo boxes. */
ZEB_API BOOLEAN zebk_list_get_first_sel(WINDOW ctl, char* buffer, int size);
/* The index of the first selected item, -1 when none is. Not for combo boxes. */
ZEB_API int zebk_list_get_sel_index(WINDOW ctl);
/* Selects or deselects the item at the index, or with -1 every item, and scrolls a selected
   one into view. A drop-down list shows its selected item; selecting all of it is fatal. Not
   for combo boxes. */
ZEB_API BOOLEAN zebk_list_set_sel(WINDOW ctl, int index, BOOLEAN select);
/* Removes the item. A negative index is fatal. */
ZEB_API BOOLEAN zebk_list_rem(WINDOW ctl, int index);
/* Inserts a text, or every text of an SLIST in order, at the index (-1 appends); an SLIST
   stays the caller's. A text's line breaks make an item of several lines. The first item of
   a drop-down list is selected. FALSE when an element of the list has no text; the ones
   before it are in. An index below -1 is fatal. */
ZEB_API BOOLEAN zebk_list_add(WINDOW ctl, int index, const char* text_or_list);
/* Inserts a text, or each text of an SLIST in order, at the index (-1 appends), each as the
   control's format handler rewrites it: a handler's -1 leaves the text out, and so does its
   NULL for an element of a list. An empty drop-down list that gains items selects its first.
   FALSE when an element of the list has no text. */
ZEB_API BOOLEAN zebv_list_add(WINDOW ctl, int index, const char* text_or_list);
/* Removes every item. A combo box keeps the text of its field. */
ZEB_API void zebk_list_clear(WINDOW ctl);
/* Hides the list's repainting until zebk_list_resume, for many changes in a row. */
ZEB_API void zebk_list_suspend(WINDOW ctl);
ZEB_API void zebk_list_resume(WINDOW ctl);

/* Text and toggles
 *
 * No operation sends an E_CONTROL. A window of another type is fatal. */

/* The selection of an edit field or combo box, or the insertion position as both start and
   end when nothing is selected. */
ZEB_API void zebk_ctl_get_text_sel(WINDOW ctl, long* start, long* end);
/* Selects the characters from start to end of an edit field or combo box and gives it the
   keyboard focus; an end past the text is its end. A start not below the end puts the
   insertion position at the end and selects nothing. */
ZEB_API void zebk_ctl_set_text_sel(WINDOW ctl, long start, long end);
/* The state of a check box or radio button. */
ZEB_API BOOLEAN zebk_ctl_is_checked(WINDOW ctl);
/* Checks or unchecks a check box; a radio button is fatal. */
ZEB_API void zebk_ctl_set_checked(WINDOW ctl, BOOLEAN checked);
/* Checks ctl and unchecks every other radio button of the group's count. */
ZEB_API void zebk_ctl_check_radio_button(WINDOW ctl, const WINDOW* group, int count);

/* Scroll bars: the horizontal or vertical one of a top-level or child window, or a
   scroll-bar control itself. A scroll bar whose proportion is 0 (as it starts) shows a thumb
   of a tenth of its range, and every position from its minimum to its maximum can be set.
   A window without that scroll bar reports 0x01650002, a control that is no scroll bar
   0x01230001, and nothing changes; another kind of window or a wrong selector is fatal. */
typedef enum SBAR_TYPE { SBAR_HORIZONTAL = 0, SBAR_VERTICAL = 1, SBAR_CONTROL = 2 } SBAR_TYPE;

/* The position of the thumb, from the minimum to the maximum less the thumb. */
ZEB_API int zebk_sbar_get_pos(WINDOW win, SBAR_TYPE which);
/* Sets the position, kept between the minimum and the maximum less the thumb. */
ZEB_API void zebk_sbar_set_pos(WINDOW win, SBAR_TYPE which, int position);
/* The size of the thumb; 0 while the proportion is 0. */
ZEB_API int zebk_sbar_get_proportion(WINDOW win, SBAR_TYPE which);
/* A proportion larger than the range warns 0x01250003 and the range grows by it; a negative
   one is the error 0x01250004. */
ZEB_API void zebk_sbar_set_proportion(WINDOW win, SBAR_TYPE which, int proportion);
/* Either out-pointer may be NULL. */
ZEB_API void zebk_sbar_get_range(WINDOW win, SBAR_TYPE which, int* min, int* max);
/* A minimum above the maximum warns 0x01250004 and the range is that one position; an equal
   maximum becomes the minimum plus one. */
ZEB_API void zebk_sbar_set_range(WINDOW win, SBAR_TYPE which, int min, int max);

/* Fonts and colours
 *
 * Colour components: 2 foreground, 4 the control's face, 8 the surface around it, 16 the
 * focus highlight, 64 a scroll bar's trough, 128 a button's arm or a toggle's select colour.
 * A control's own colours override its window's, which override the application's
 * (attribute 715), which override Motif's. An invalid control is fatal. */

/* The colours Motif gives controls of the type, ended by the pair {0, -1}; the caller frees
   them with zebv_mem_free. NULL for a type without any. */
ZEB_API COLOR_PAIR* zebk_ctl_get_native_colors(int type);
/* A copy of the control's own colours, ended by a pair of component 0; the caller frees it.
   NULL when it has none. */
ZEB_API COLOR_PAIR* zebk_ctl_get_colors(WINDOW ctl);
/* Adds or replaces (remove FALSE) or takes out (remove TRUE) the listed components of the
   control's own colours, NULL pairs all of them, and shows the result. */
ZEB_API void zebk_ctl_set_colors(WINDOW ctl, const COLOR_PAIR* pairs, BOOLEAN remove);
/* The control's own font, owned by the control; NULL when it has the default one. */
ZEB_API FONT zebk_ctl_get_font(WINDOW ctl);
/* Gives the control the font (mapped for it), or without one its parent's control font or
   the default control font; the control keeps its size, and a list its items and
   selection. */
ZEB_API void zebk_ctl_set_font(WINDOW ctl, FONT font);

ZEB_END_DECLS

#endif
