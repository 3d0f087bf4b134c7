/* The notebook model: pages, tabs and the face windows that show them.

   A notebook is named by its control window (WC_NOTEBOOK). Tabs and pages are numbered from 0.
   Misuse (a notebook without a model, a tab or page that does not exist) reports 0x00570000
   ("Internal error") and gives the failure value; memory that fails reports 0x00510000
   ("Failed to allocate memory"). */
#ifndef ZEB_NOTEBK_H
#define ZEB_NOTEBK_H

#include "zeb/types.h"
#include "zeb/windef.h"

ZEB_BEGIN_DECLS

struct EVENT;

/* The model of one notebook, owned by its control. */
typedef struct zeb_notebk_head* NOTEBK_HEAD;

/* Called for each page by zebv_notebk_enum_pages; FALSE ends the walk. */
typedef BOOLEAN (*NOTEBK_ENUM_FUNCTION)(WINDOW notebook, short tab, short page, void* data);

/* The tabs of a notebook go along the top edge (the default) or along the bottom edge. */
#define CTL_FLAG_TABS_TOP 0x800000L
#define CTL_FLAG_TABS_BOTTOM 0x100000L

/* The model */

/* A new model without tabs, owned by the caller until a notebook holds it; NULL when memory
   fails. */
ZEB_API NOTEBK_HEAD zebv_notebk_create(void);
/* Destroys every tab, then the model, and leaves the notebook without one. */
ZEB_API void zebv_notebk_destroy(WINDOW notebook);

/* Inserts a tab before the tab at the index (at the end past the last one). The title is
   copied, and the image copied at the size that the first tab image fixed for all; both may
   be NULL. */
ZEB_API void zebv_notebk_add_tab(WINDOW notebook, short index, const char* title, IMAGE image);
/* Inserts a page into the tab, placed as zebv_notebk_add_tab places tabs. The title is copied;
   the data stays the caller's. */
ZEB_API void zebv_notebk_add_page(WINDOW notebook, short tab, short index, const char* title,
                                  void* data);
/* Removes the page and destroys its face. */
ZEB_API void zebv_notebk_rem_page(WINDOW notebook, short tab, short page);
/* Removes every page of the tab and the tab itself, without redrawing the notebook. */
ZEB_API void zebv_notebk_destroy_tab(WINDOW notebook, short tab);
/* Removes the tab with its pages and redraws the notebook. */
ZEB_API void zebv_notebk_rem_tab(WINDOW notebook, short tab);

/* Faces */

/* Creates the page's face: an invisible borderless child of the notebook over its page area,
   with the mask, handler and data. The face, or NULL when it cannot be made. */
ZEB_API WINDOW zebv_notebk_create_face(WINDOW notebook, short tab, short page, long event_mask,
                                       EVENT_HANDLER handler, void* data);
/* The same from a definition array, whose first entry gets the face's type, flags and
   rectangle written into it. */
ZEB_API WINDOW zebv_notebk_create_face_def(WINDOW notebook, short tab, short page, win_def* def,
                                           long event_mask, EVENT_HANDLER handler, void* data);
/* The same from a window resource, which keeps its own definition. */
ZEB_API WINDOW zebv_notebk_create_face_res(WINDOW notebook, short tab, short page, long resource_id,
                                           long event_mask, EVENT_HANDLER handler, void* data);
/* The page's face window, or NULL. */
ZEB_API WINDOW zebv_notebk_get_face(WINDOW notebook, short tab, short page);
/* Makes the window the page's face; the notebook does not take it over otherwise. */
ZEB_API void zebv_notebk_set_face(WINDOW notebook, short tab, short page, WINDOW face);
/* Finds the page that the face shows: the notebook, tab and page, or NULL, -1 and -1. */
ZEB_API void zebv_notebk_get_page_from_face(WINDOW face, WINDOW* notebook, short* tab, short* page);
/* Forgets a face window that is being destroyed: the page that showed it has no face. */
ZEB_API void zebv_notebk_face_is_destroyed(WINDOW face);

/* Data */

/* The caller's data of a page; NULL on error. */
ZEB_API void* zebv_notebk_get_page_data(WINDOW notebook, short tab, short page);
ZEB_API void zebv_notebk_set_page_data(WINDOW notebook, short tab, short page, void* data);
/* The native layer's own data of a page and of a tab. */
ZEB_API void* zebv_notebk_get_internal_page_data(WINDOW notebook, short tab, short page);
ZEB_API void zebv_notebk_set_internal_page_data(WINDOW notebook, short tab, short page, void* data);
ZEB_API void* zebv_notebk_get_internal_tab_data(WINDOW notebook, short tab);
ZEB_API void zebv_notebk_set_internal_tab_data(WINDOW notebook, short tab, void* data);

/* Positions */

/* The number of tabs, and of pages of a tab; 0 on error. */
ZEB_API short zebv_notebk_get_num_tabs(WINDOW notebook);
ZEB_API short zebv_notebk_get_num_pages(WINDOW notebook, short tab);
/* The page that shows when the tab is in front: -1 while the tab has no pages, and for a tab
   that does not exist. */
ZEB_API short zebv_notebk_tab_get_top_page(WINDOW notebook, short tab);
ZEB_API void zebv_notebk_tab_set_top_page(WINDOW notebook, short tab, short page);
/* The front tab and its top page (-1 and -1 when there is none) and that page's face, or
   NULL. Either out pointer may be NULL. */
ZEB_API WINDOW zebv_notebk_get_front_page(WINDOW notebook, short* tab, short* page);
/* Brings an existing page to the front: the parent hears of it by an E_CONTROL. */
ZEB_API void zebv_notebk_set_front_page(WINDOW notebook, short tab, short page);
/* The position after, or before, a page: the next page of the tab, else the first of the
   next tab (the last of the previous one); -1 and -1 past either end. */
ZEB_API void zebv_notebk_get_next_page(WINDOW notebook, short tab, short page, short* next_tab,
                                       short* next_page);
ZEB_API void zebv_notebk_get_prev_page(WINDOW notebook, short tab, short page, short* prev_tab,
                                       short* prev_page);
/* Calls the function for every page in order; FALSE when a call returned FALSE, else TRUE. */
ZEB_API BOOLEAN zebv_notebk_enum_pages(WINDOW notebook, NOTEBK_ENUM_FUNCTION function, void* data);

/* Titles and images */

/* Copies the title ("" when there is none) into the buffer, cut to whole characters and always
   terminated within the size; the buffer, or NULL on error. */
ZEB_API char* zebv_notebk_get_page_title(WINDOW notebook, short tab, short page, char* buffer,
                                         long size);
ZEB_API char* zebv_notebk_get_tab_title(WINDOW notebook, short tab, char* buffer, long size);
/* Keeps a copy of the title, NULL for none; the stored title itself may be passed. */
ZEB_API void zebv_notebk_set_page_title(WINDOW notebook, short tab, short page, const char* title);
ZEB_API void zebv_notebk_set_tab_title(WINDOW notebook, short tab, const char* title);
/* The tab's copy of its image, owned by the notebook; NULL when it has none. */
ZEB_API IMAGE zebv_notebk_get_tab_image(WINDOW notebook, short tab);
/* Keeps a copy of the image at the common tab-image size, NULL for none; the stored copy
   itself may be passed. */
ZEB_API void zebv_notebk_set_tab_image(WINDOW notebook, short tab, IMAGE image);

/* The native notebook, told of every change of its model */

/* The notebook's model, or NULL. */
ZEB_API NOTEBK_HEAD zebk_notebk_get_notebk_head(WINDOW notebook);
/* Gives the notebook another model; NULL leaves it without one. */
ZEB_API void zebk_notebk_set_notebk_head(WINDOW notebook, NOTEBK_HEAD head);
ZEB_API void zebk_notebk_add_tab(WINDOW notebook, short tab, const char* title, IMAGE image);
ZEB_API void zebk_notebk_rem_tab(WINDOW notebook, short tab);
ZEB_API void zebk_notebk_add_page(WINDOW notebook, short tab, short page, const char* title);
ZEB_API void zebk_notebk_rem_page(WINDOW notebook, short tab, short page);
ZEB_API void zebk_notebk_set_tab_title(WINDOW notebook, short tab, const char* title);
ZEB_API void zebk_notebk_set_page_title(WINDOW notebook, short tab, short page, const char* title);
ZEB_API void zebk_notebk_set_tab_image(WINDOW notebook, short tab, IMAGE image);
/* Shows the page in front, tells the parent by an E_CONTROL and gives the face the focus. */
ZEB_API void zebk_notebk_set_front_page(WINDOW notebook, short tab, short page);
/* The rectangle of a face in the notebook's client coordinates. */
ZEB_API void zebk_notebk_get_face_rect(WINDOW notebook, RECT* rect);
/* Tab images need no list of their own here; always 1. */
ZEB_API long zebk_notebk_destroy_image_list(WINDOW notebook);

ZEB_END_DECLS

#endif
