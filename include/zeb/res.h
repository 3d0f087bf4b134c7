/* Access to the application's resources: the portable resource data (windows, dialogs, menus,
   accelerators, fonts, images and their user data), the strings and raw blocks of the UID files,
   and the table of UID files that make up the open hierarchy. */
#ifndef ZEB_RES_H
#define ZEB_RES_H

#include "zeb/slist.h"
#include "zeb/types.h"
#include "zeb/windef.h"

ZEB_BEGIN_DECLS

struct FURL_IMAGE_DEF;

/* The resource block stream: the resource data kept in the UID files as numbered raw blocks,
   read as one byte stream (see r_fopen). */
typedef struct R_FILE R_FILE;

/* The accelerator table that every menu takes its accelerators from. */
#define RES_ID_ACCELERATORS 9001
/* The raw block that holds the header of the resource block stream. */
#define RES_ID_STREAM_HEADER 10000

/* Opening and closing */

/* Opens the resource data (the name is not used: the data always comes from the UID files).
   When attribute 716 or 717 names a string resource, that string, cut to 512 characters,
   becomes a new base name or task title of the start-up configuration. FALSE when the data
   does not open, a named string is missing or memory fails. */
ZEB_API BOOLEAN zebv_res_open(const char* unused);
/* Forgets the added UID files, closes the resource data and frees the texts that
   zebv_res_open put into the configuration, which gets its own texts back. */
ZEB_API void zebv_res_close(void);

/* Definitions. Arrays and trees belong to the caller, who frees them with the free function
   below. */

/* The window's definition array, each text edit's font resolved (NULL for font id 0 or a font
   that is missing). NULL when the window is missing (0x01530003) or its data is corrupt. */
ZEB_API win_def* zebv_res_get_win_def(int id);
/* The dialog's definition array as the data has it: a text edit's font field holds the font
   resource id. NULL when the dialog is missing (0x01530003) or its data is corrupt. */
ZEB_API win_def* zebv_res_get_dlg_def(int id);
/* Frees a definition array with everything it owns; NULL is ignored. Fonts that are NULL or
   unresolved ids are passed over; any other font that is not valid reports 0x01220003 and is
   not destroyed. */
ZEB_API void zebv_res_free_win_def(win_def* defs);
/* The menu's tree with the key translations and accelerator texts of the accelerator table
   RES_ID_ACCELERATORS; NULL when the menu is missing or corrupt, or memory fails. */
ZEB_API MENU_ITEM* zebv_res_get_menu(int id);
/* The accelerator table RES_ID_ACCELERATORS, ended by a zero entry; freed with zebv_mem_free.
   NULL when there is none. The argument is not used. */
ZEB_API ACCEL_ENTRY* zebv_res_get_menu_accels(int unused);
/* Frees a menu tree with its texts and submenus; NULL is ignored. */
ZEB_API void zebv_res_free_menu_tree(MENU_ITEM* tree);

/* Other resources */

/* A new font from the font resource: family, style, size and native descriptor. NULL when it
   is missing or corrupt. */
ZEB_API FONT zebv_res_get_font(int id);
/* Every font resource that has a native descriptor, as new fonts in a new array ended by
   NULL; the caller destroys the fonts and frees the array. NULL when there is none, and after
   0x01510001 when memory fails. The walk ends at an index entry that cannot be read. */
ZEB_API FONT* zebv_res_get_font_map_array(void);
/* The image resource: read from its file when it names an external one, else from the BMP
   data that follows it. NULL when it is missing or cannot be read. */
ZEB_API IMAGE zebv_res_get_image(int id);
/* A new definition of the image resource, in one block freed with zebv_mem_free; NULL when it
   is missing, and after 0x01510001 when memory fails. */
ZEB_API struct FURL_IMAGE_DEF* zebv_res_get_image_def(int id);
/* The user data text with the tag of a window's or dialog's entry (control id 0: the window or
   dialog itself), of a menu's item, or of an image, as a new text freed with zebv_mem_free.
   NULL when there is none. */
ZEB_API char* zebv_res_get_win_data(int win_id, int ctl_id, int tag);
ZEB_API char* zebv_res_get_dlg_data(int dlg_id, int ctl_id, int tag);
ZEB_API char* zebv_res_get_menu_data(int menu_id, int item_tag, int tag);
ZEB_API char* zebv_res_get_image_data(int image_id, int tag);
/* String resources of the UID files, as zebk_res_get_str and zebk_res_get_str_list. */
ZEB_API char* zebv_res_get_str(int id, char* buffer, int size);
ZEB_API SLIST zebv_res_get_str_list(int first, int last);

/* The resource data's index and stream, as the furl_ functions of the same names. */
ZEB_API BOOLEAN zebv_res_get_info(int index, long* size, int* type, int* id);
ZEB_API int zebv_res_get_num(void);
ZEB_API R_FILE* zebv_res_get_fp(void);
ZEB_API BOOLEAN zebv_res_seek(int type, int id);
ZEB_API void zebv_res_set_cache_size(long budget);

/* Looks up the string resource id for a text that has a default of its own: copies its whole
   characters that fit into size bytes, as zebv_str_copy_n_size does, and returns what that
   returns. Reports nothing; -1 when there is no such string or the resources are not open. */
ZEB_API long zebvi_res_find_str(long id, char* buffer, long size);

/* The resource block stream. Its header, raw block RES_ID_STREAM_HEADER, holds the total size,
   the number of the first block and the block size as decimal text; block k of the data is raw
   block first + k. */

/* Opens the stream (the name is not used); NULL when the header is missing or malformed, or
   memory fails. Closed with r_fclose. */
ZEB_API R_FILE* r_fopen(const char* unused);
/* Moves the position: whence 0 from the start, 1 from the position, 2 from the end. Always 0;
   a position outside the data makes the reads that follow read nothing. */
ZEB_API int r_fseek(R_FILE* stream, long offset, int whence);
/* Reads count items of size bytes at the position, up to the end of the data or a block that
   is missing or short; the number of whole items read. */
ZEB_API size_t r_fread(void* buffer, size_t size, size_t count, R_FILE* stream);
/* Closes the stream; NULL is ignored. */
ZEB_API void r_fclose(R_FILE* stream);

/* UID resources */

/* Copies the string resource "ZEB_STR_<id>" into size bytes as zebv_str_copy_n_size does
   (never splitting a character, the terminator only when it fits) and returns the buffer.
   NULL after 0x01530003 when there is no such string. */
ZEB_API char* zebk_res_get_str(int id, char* buffer, int size);
/* The strings of every id from the smaller bound to the larger, in that order, in a new string
   list with data 0. NULL after 0x01530003 when one is missing, or when memory fails. */
ZEB_API SLIST zebk_res_get_str_list(int first, int last);
/* Decodes the raw block "BOK_<block>", text of hexadecimal digit pairs, into the buffer and
   terminates it; at most capacity - 1 bytes are decoded. The number of bytes goes to length
   when it is not NULL. FALSE, without a message, when the block is missing or is not
   hexadecimal text. */
ZEB_API BOOLEAN zebk_res_get_rawdata(int block, char* buffer, long capacity, long* length);

/* The UID files of the hierarchy, in search order: where several define a name, the first
   wins. Each file has a small positive handle; the primary file has handle 1. */

/* Empties the table and, for a name, makes it the primary file. FALSE when memory fails. */
ZEB_API BOOLEAN zebk_res_init(const char* name);
/* Adds a UID file at the end of the search order; the next zebk_res_use_res opens it. Its
   handle, or 0 when the name is NULL, the file cannot be opened, or memory fails (0x01510001).
   A handle freed by zebk_res_remove_res may be given again. */
ZEB_API int zebk_res_add_res(const char* name);
/* Moves the file to the front of the search order and reopens the hierarchy. The handle, or 0
   after 0x01220001 for a handle that names no file; a hierarchy that does not open is fatal. */
ZEB_API int zebk_res_use_res(int handle);
/* Removes a file from the table; the open hierarchy keeps it until the next
   zebk_res_use_res. FALSE for a handle that names no file. */
ZEB_API BOOLEAN zebk_res_remove_res(int handle);
/* Forgets every file and opens the primary one again (attribute 714, else the application
   name with ".uid"). */
ZEB_API void zebk_res_remove_all_res(void);

ZEB_END_DECLS

#endif
