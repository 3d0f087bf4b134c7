/* The resource file reader: the application's portable resource data, read through the
   resource block stream. All numbers in the data are big-endian; the data is checked as it is
   read, and corrupt data gives the failure value after 0x01570001. */
#ifndef ZEB_FURL_H
#define ZEB_FURL_H

#include "zeb/res.h"
#include "zeb/types.h"
#include "zeb/windef.h"

ZEB_BEGIN_DECLS

/* Resource types. */
#define FURL_TYPE_MENU 0
#define FURL_TYPE_DIALOG 1
#define FURL_TYPE_ACCELERATORS 2
#define FURL_TYPE_STRING 3
#define FURL_TYPE_RAW 4
#define FURL_TYPE_WINDOW 5
#define FURL_TYPE_FONT 6
#define FURL_TYPE_IMAGE 7

/* Image flags. */
#define FURL_IMAGE_EXTERNAL 0x1 /* the image is the file named by the definition */

/* A font resource. */
typedef struct FURL_FONT_DEF {
    short size; /* points */
    long style; /* as the data has it */
    char* family;
    char* native; /* the native descriptor; empty for none */
} FURL_FONT_DEF;

/* An image resource. */
typedef struct FURL_IMAGE_DEF {
    long flags; /* FURL_IMAGE_ */
    char* filename;
} FURL_IMAGE_DEF;

/* One row of a flag conversion table: the toolkit bit is set when the file bit is set (or,
   for an inverted row, clear). A table ends with a file bit of 0. */
typedef struct FURL_CVT {
    unsigned short file_bit;
    unsigned short bit;
    BOOLEAN inverted;
} FURL_CVT;

/* The same row for flag words of a long. */
typedef struct FURL_CVT_LONG {
    unsigned long file_bit;
    unsigned long bit;
    BOOLEAN inverted;
} FURL_CVT_LONG;

/* Opens the resource data (the name is not used). FALSE after 0x01540001 when the stream does
   not open, 0x01560001 when the header cannot be read, 0x01570001 for a wrong magic or
   version or an index outside the data. An open file is closed first. */
ZEB_API BOOLEAN furl_begin(const char* unused);
/* Closes the stream and frees the index pages and the read cache. */
ZEB_API void furl_end(void);
/* The number of resources, the version and the stream of the open file; 0 or NULL when none
   is open. */
ZEB_API int furl_get_nbr_res(void);
ZEB_API int furl_get_version(void);
ZEB_API R_FILE* furl_get_fp(void);
/* The index entry at a position from 0 to the count - 1; FALSE beyond, when no file is open,
   and after 0x01560001 when the index cannot be read. Each out pointer may be NULL. */
ZEB_API BOOLEAN furl_get_res_idx_info(int index, long* size, int* type, int* id);
/* Positions the reader at the resource and loads it into the read cache; FALSE when it is
   missing, after 0x01560001 when the index cannot be read, and after 0x01570001 when the
   index places the resource outside the data. */
ZEB_API BOOLEAN furl_find_res(int type, int id);

/* Decoders. Each result is new and belongs to the caller: texts and accelerator arrays are
   freed with zebv_mem_free, definition arrays with zebv_res_free_win_def, menu trees with
   zebv_res_free_menu_tree. A missing resource gives NULL, and reports 0x01530003 only for a
   string, window or dialog; an index that furl_find_res reports is reported by them too. */

/* The bytes of a string or raw data resource as a zero-terminated text. */
ZEB_API char* furl_get_string(int id);
ZEB_API char* furl_get_raw(int id);
/* A definition array, ended by an entry of type 0. A text edit's font field holds its font
   resource id. */
ZEB_API win_def* furl_get_window(int id);
ZEB_API win_def* furl_get_dialog(int id);
/* A menu tree without accelerator texts. */
ZEB_API MENU_ITEM* furl_get_menu(int id);
/* An accelerator table, modifiers as ACCEL_ bits, ended by a zero entry. */
ZEB_API ACCEL_ENTRY* furl_get_accels(int id);
/* Font and image definitions, freed with their free functions (NULL is ignored). */
ZEB_API FURL_FONT_DEF* furl_get_font_def(int id);
ZEB_API void furl_free_font_def(FURL_FONT_DEF* def);
ZEB_API FURL_IMAGE_DEF* furl_get_image_def(int id);
ZEB_API void furl_free_image_def(FURL_IMAGE_DEF* def);
/* The size of an image's data, the reader left at its first byte; -1 when the image is
   missing or its data does not fit in the resource. */
ZEB_API long furl_get_image_size(int id);
/* The user data text with the tag of a window's or dialog's entry (control id 0: the first
   entry), of a menu's item (searched in submenus too), or of an image. NULL when there is
   none. */
ZEB_API char* furl_get_window_userdata(int win_id, int ctl_id, int tag);
ZEB_API char* furl_get_dialog_userdata(int dlg_id, int ctl_id, int tag);
ZEB_API char* furl_get_menu_userdata(int menu_id, int item_tag, int tag);
ZEB_API char* furl_get_image_userdata(int image_id, int tag);

/* Reads at the reader's position, through the read cache; the length, or 0 when not all of it
   could be read. */
ZEB_API long furl_read_bytes(long length, void* buffer);
/* Sets the byte budget of the read cache (10000 after opening; below 0 counts as 0) and drops
   the oldest blocks until the cache fits. */
ZEB_API void furl_set_cache_size(long budget);

/* The toolkit bits of the file bits, converted by the table. */
ZEB_API unsigned short furl_flag_convert(unsigned short bits, const FURL_CVT* table);
ZEB_API unsigned long furl_flag_convert_long(unsigned long bits, const FURL_CVT_LONG* table);

ZEB_END_DECLS

#endif
