/* Help: help files, their topics, associations between the application's windows, dialogs,
   controls and menu items and help topics, and object-click mode. Both help libraries export
   this interface; libzebhelp shows topics in the application's own process, libzebhelpipc in
   a separate viewer program. An application links one of them. */
#ifndef ZEB_HELP_H
#define ZEB_HELP_H

#include <stdio.h>

#include "zeb/errmsg.h"
#include "zeb/event.h"
#include "zeb/filespec.h"
#include "zeb/image.h"
#include "zeb/iostr.h"
#include "zeb/memory.h"
#include "zeb/menu.h"
#include "zeb/types.h"
#include "zeb/vobj.h"
#include "zeb/windef.h"

ZEB_BEGIN_DECLS

/* An open help file. Valid from a successful open to its close; the close invalidates it at
   once, and every entry point then refuses or ignores it. */
typedef struct zeb_help_file* HELP_HANDLE;

/* Flags of zeb_help_open_helpfile (an unsigned long). */
enum HELP_OPEN_FLAG {
    HELP_OPEN_INDEX_ON_DISK = 0x1, /* topics are looked up in the file, not read at open */
    HELP_OPEN_QUIET_MISSING = 0x2, /* a topic the file lacks shows nothing */
    HELP_OPEN_NO_MENU_ASSOC = 0x4, /* no default associations of the help menu tags */
    HELP_OPEN_FILE_TITLE = 0x8,    /* topic windows carry the file's title */
    HELP_OPEN_MODAL_OK = 0x10,     /* help may be shown while a modal dialog has the focus */
    HELP_OPEN_CLOSE_TASK = 0x20    /* closing a topic window closes the task window, once */
};

/* The reserved menu tags of help menus, beside MENU_TAG_HELP_MENU and MENU_TAG_HELP_ABOUT
   (topic 32007) of zeb/menu.h. A request whose topic comes out as 0 shows HELP_TOPIC_DEFAULT
   of zeb/dm.h. */
enum MENU_TAG_HELP {
    MENU_TAG_HELP_OBJECT = 32451,   /* topic of the focused object */
    MENU_TAG_HELP_CONTENTS = 32452, /* topic 32000 */
    MENU_TAG_HELP_WINDOW = 32453,   /* topic of the window, else 32001 */
    MENU_TAG_HELP_32454 = 32454,    /* topic 32005 */
    MENU_TAG_HELP_32455 = 32455,    /* topic 32001 */
    MENU_TAG_HELP_32456 = 32456,    /* topic 32002 */
    MENU_TAG_HELP_SEARCH = 32457,   /* the search dialog */
    MENU_TAG_HELP_OBJCLICK = 32458, /* object-click mode on the window */
    MENU_TAG_HELP_32461 = 32461,    /* topic 32009 */
    MENU_TAG_HELP_32462 = 32462     /* topic 32006 */
};

/* Flavors of zeb_help_get_flavor. */
#define HELP_FLAVOR_VIEWER_PROCESS 3 /* libzebhelpipc */
#define HELP_FLAVOR_IN_PROCESS 4     /* libzebhelp */

/* The public interface. Each entry point checks its arguments and reports the first bad one as
   an error (a NULL handle or pointer 0x00210000, an invalid help handle 0x01220001, an invalid
   window 0x01220002, a bad tag 0x01250001); it then returns 0, NULL or nothing. */

/* Opens the help file named by the specification, with its extension replaced by ".csc". A
   name that begins with '.' or '/' is taken as it is; another is looked for in the
   specification's directory, then in the current directory and along the lists of HELP,
   ZEBPATH and PATH. The caller closes the handle; NULL when the file is not found or cannot be
   opened (the viewer reports its own errors). */
ZEB_API HELP_HANDLE zeb_help_open_helpfile(FILE_SPEC* file, unsigned long flags);
/* Closes the help file, its associations and its windows; the handle is invalid afterwards. */
ZEB_API void zeb_help_close_helpfile(HELP_HANDLE help);
/* Shows a topic; topic 0 is refused. */
ZEB_API void zeb_help_display_topic(HELP_HANDLE help, long topic);
/* Opens the search for a keyword (NULL searches with ""), starting at a topic. */
ZEB_API void zeb_help_search_topic(HELP_HANDLE help, long topic, const char* keyword);
/* Associates a menu tag of the window (NULL: of every window) with a topic; topic 0 removes
   the association. */
ZEB_API void zeb_help_set_menu_assoc(HELP_HANDLE help, WINDOW win, short tag, long topic,
                                     long reserved);
/* The topic of the window's own association of the tag, or 0. */
ZEB_API long zeb_help_get_menu_assoc(HELP_HANDLE help, WINDOW win, short tag);
/* Associates a window, dialog or control with a topic; topic 0 removes the association. */
ZEB_API void zeb_help_set_win_assoc(HELP_HANDLE help, WINDOW win, long topic, long reserved);
/* The topic of the window's own association, or 0. */
ZEB_API long zeb_help_get_win_assoc(HELP_HANDLE help, WINDOW win);
/* Associates a window or dialog made from the resource, its controls and its menu items, from
   the help file's association table (or from the definition array when one is given). */
ZEB_API void zeb_help_assoc_all(HELP_HANDLE help, WINDOW win, long resource_id,
                                win_def* definitions);
/* Removes the associations of the window, its controls and its menu items. */
ZEB_API void zeb_help_disassoc_all(HELP_HANDLE help, WINDOW win);
/* Object-click mode on the window: the next click shows the topic of what it hits. */
ZEB_API void zeb_help_begin_objclick(HELP_HANDLE help, WINDOW win, long reserved);
/* Ends object-click mode; nothing when it is off. */
ZEB_API void zeb_help_end_objclick(HELP_HANDLE help);
/* Offers an event of the window to help (help keys, help menu tags, E_HELP, object clicks);
   nonzero when help took it. The first help file opened takes its events by itself. */
ZEB_API short zeb_help_process_event(HELP_HANDLE help, WINDOW win, EVENT* event);
/* 4 in libzebhelp, 3 in libzebhelpipc; 0 before the first open. */
ZEB_API int zeb_help_get_flavor(void);

/* The operations behind them, without argument checks: an invalid handle is ignored. */

/* The open above; NULL without a message of its own. */
ZEB_API HELP_HANDLE zebv_help_open_helpfile(FILE_SPEC* file, unsigned long flags);
/* The close above; an invalid handle is ignored. */
ZEB_API void zebv_help_close_helpfile(HELP_HANDLE help);
/* Sets the busy cursor and hands the topic to the viewer. */
ZEB_API void zebv_help_display_topic(HELP_HANDLE help, long topic);
/* Hands the search to the viewer; its result, NULL without a search service. */
ZEB_API void* zebv_help_search_topic(HELP_HANDLE help, long topic, const char* keyword);
/* Attaches the viewer's services, once; the first open calls it. */
ZEB_API void zebv_help_initialize(void);
/* Detaches them; the count of opens stays. */
ZEB_API void zebv_help_terminate(void);
/* TRUE for a handle that is open. Never reads a handle that is not. */
ZEB_API BOOLEAN zebv_help_is_valid_info(HELP_HANDLE help);
/* The flavor once the services are attached, else 0. */
ZEB_API int zebv_help_get_flavor(void);
/* A copy of the text in help memory (free it with zebv_mem_free); NULL for NULL or when
   memory is exhausted, after the help problem report. */
ZEB_API char* zebv_help_strdup(const char* text);

/* Associations and help events. A NULL handle, object or a tag that is not positive reports
   0x00210000; a handle that is not open warns 0x00500000; both give 0 or nothing. */
ZEB_API void zebv_help_set_menu_assoc(HELP_HANDLE help, WINDOW win, short tag, long topic,
                                      long reserved);
ZEB_API long zebv_help_get_menu_assoc(HELP_HANDLE help, WINDOW win, short tag);
ZEB_API void zebv_help_set_win_assoc(HELP_HANDLE help, WINDOW win, long topic, long reserved);
ZEB_API long zebv_help_get_win_assoc(HELP_HANDLE help, WINDOW win);
/* 1 when the associations were made, else 0. */
ZEB_API short zebv_help_assoc_all(HELP_HANDLE help, WINDOW win, long resource_id,
                                  win_def* definitions);
ZEB_API void zebv_help_disassoc_all(HELP_HANDLE help, WINDOW win);
ZEB_API void zebv_help_begin_objclick(HELP_HANDLE help, WINDOW win, long reserved);
ZEB_API void zebv_help_end_objclick(HELP_HANDLE help);
/* Nonzero when help took the event; 0 for an invalid handle or a NULL event. */
ZEB_API short zebv_help_process_event(HELP_HANDLE help, WINDOW win, EVENT* event);

/* The public wrappers that libzebhelp carries for applications and for its own code (the
   zeb_errmsg_* and zeb_mem_* ones libzebhelpipc as well). Each checks its arguments like the
   toolkit's interface library, reports a bad one as an error with no object and returns the
   failure value named; otherwise it calls the base function of the same subject. */

/* Error messages: the zebv_errmsg_* functions of the same name, without checks. */
ZEB_API void zeb_errmsg_dispatch(void* object, int severity, MSG_ID id, const char* file,
                                 unsigned short line);
ZEB_API void zeb_errmsg_dispatch_s(void* object, int severity, MSG_ID id, const char* file,
                                   unsigned short line, const void* extra);
ZEB_API void zeb_errmsg_push_handler(ZEB_ERR_HANDLER handler, void* data);
ZEB_API void zeb_errmsg_pop_handler(ZEB_ERR_HANDLER handler);
ZEB_API int zeb_errmsg_get_sev_id(const ZEB_ERRMSG* message);
ZEB_API const char* zeb_errmsg_get_sev_text(ZEB_ERRMSG* message);
ZEB_API MSG_ID zeb_errmsg_get_msg_id(const ZEB_ERRMSG* message);
ZEB_API const char* zeb_errmsg_get_msg_text(ZEB_ERRMSG* message);
ZEB_API const char* zeb_errmsg_get_cat_text(ZEB_ERRMSG* message);
ZEB_API unsigned short zeb_errmsg_get_code_line(const ZEB_ERRMSG* message);
ZEB_API const char* zeb_errmsg_get_code_file(ZEB_ERRMSG* message);
ZEB_API const char* zeb_errmsg_get_api_name(ZEB_ERRMSG* message);
ZEB_API void* zeb_errmsg_get_tgt_object(const ZEB_ERRMSG* message);
ZEB_API void* zeb_errmsg_get_req_object(const ZEB_ERRMSG* message);
ZEB_API char* zeb_errmsg_get_text(ZEB_ERRMSG* message, MSG_ID id, char* buffer, long length);

/* Toolkit memory, as zebv_mem_*; NULL when memory is exhausted. */
ZEB_API void* zeb_mem_alloc(unsigned long size);
ZEB_API void* zeb_mem_zalloc(unsigned long size);
ZEB_API void* zeb_mem_realloc(void* block, unsigned long size);
ZEB_API void zeb_mem_free(void* block);
/* Copies length bytes count times to the destination; NULL for a NULL pointer. */
ZEB_API void* zeb_mem_rep(void* destination, const void* source, long length, long count);

/* Images (libzebhelp). An invalid image gives the failure value: NULL, -1 or nothing. The
   readers take a path; the caller owns the image read. */
ZEB_API IMAGE zeb_image_create(int format, short width, short height);
ZEB_API void zeb_image_destroy(IMAGE image);
ZEB_API IMAGE zeb_image_duplicate(IMAGE image);
/* An empty rectangle fills nothing; a reversed one is repaired, with a warning. */
ZEB_API void zeb_image_fill_rect(IMAGE image, COLOR color, const RECT* rect);
/* -1 for an image that is not indexed or an index beyond its colours. */
ZEB_API COLOR zeb_image_get_clut(IMAGE image, int index);
ZEB_API void zeb_image_get_dimensions(IMAGE image, short* width, short* height);
ZEB_API int zeb_image_get_format(IMAGE image);
ZEB_API void zeb_image_get_from_pmap(IMAGE image, WINDOW pixmap, const RECT* destination,
                                     const RECT* source);
ZEB_API int zeb_image_get_ncolors(IMAGE image);
/* -1 outside the image. */
ZEB_API COLOR zeb_image_get_pixel(IMAGE image, short x, short y);
ZEB_API void zeb_image_get_resolution(IMAGE image, long* horizontal, long* vertical);
/* NULL for a row outside the image. */
ZEB_API unsigned char* zeb_image_get_scanline(IMAGE image, short row);
ZEB_API IMAGE zeb_image_read(const char* path);
ZEB_API IMAGE zeb_image_read_bmp(const char* path);
ZEB_API IMAGE zeb_image_read_bmp_from_iostr(iostr* stream);
ZEB_API IMAGE zeb_image_read_macpict(const char* path);
ZEB_API IMAGE zeb_image_read_macpict_from_iostr(iostr* stream);
ZEB_API IMAGE zeb_image_read_xbm(const char* path);
ZEB_API IMAGE zeb_image_read_xbm_from_iostr(iostr* stream);
ZEB_API IMAGE zeb_image_read_xpm(const char* path);
ZEB_API IMAGE zeb_image_read_xpm_from_iostr(iostr* stream);
ZEB_API void zeb_image_set_clut(IMAGE image, int index, COLOR color);
/* The count is held to 2 to 256. */
ZEB_API void zeb_image_set_ncolors(IMAGE image, int count);
ZEB_API void zeb_image_set_pixel(IMAGE image, short x, short y, COLOR color);
ZEB_API void zeb_image_set_resolution(IMAGE image, long horizontal, long vertical);
ZEB_API void zeb_image_transfer(IMAGE destination, IMAGE source, const RECT* destination_rect,
                                const RECT* source_rect);
/* FALSE when refused or when the writer fails. */
ZEB_API BOOLEAN zeb_image_write_macpict_to_iostr(IMAGE image, iostr* stream);
ZEB_API BOOLEAN zeb_image_write_bmp_to_iostr(IMAGE image, iostr* stream);

/* Byte streams (libzebhelp). A file stream uses the stdio of the library that made it. The
   caller owns the stream; NULL, after "Failed to allocate memory", when memory is exhausted. */
ZEB_API iostr* zeb_iostr_create_fread(FILE* file);
ZEB_API iostr* zeb_iostr_create_fwrite(FILE* file);
ZEB_API iostr* zeb_iostr_create_read(void* context, IOSTR_GET_BYTES get_bytes,
                                     IOSTR_NUM_BYTES num_bytes);
ZEB_API iostr* zeb_iostr_create_write(void* context, IOSTR_PUT_BYTES put_bytes);
/* A NULL stream is a warning and gives NULL. */
ZEB_API void* zeb_iostr_get_context(iostr* stream);
/* A NULL stream is a warning. */
ZEB_API void zeb_iostr_destroy(iostr* stream);

/* Windows (libzebhelp). Calls that change windows are refused during E_UPDATE (0x01610001);
   text edit windows are refused where the base call does not serve them (0x01230001). */
ZEB_API void zeb_vobj_destroy(WINDOW win);
/* Attribute 707 reads and installs the allocator table and is never refused. -1 on refusal. */
ZEB_API long zeb_vobj_get_attr(WINDOW win, long id);
ZEB_API void zeb_vobj_set_attr(WINDOW win, long id, long value);
ZEB_API RECT* zeb_vobj_get_client_rect(WINDOW win, RECT* rect);
ZEB_API RECT* zeb_vobj_get_outer_rect(WINDOW win, RECT* rect);
/* -1 on refusal. */
ZEB_API long zeb_vobj_get_data(WINDOW win);
ZEB_API void zeb_vobj_set_data(WINDOW win, long data);
ZEB_API long zeb_vobj_get_flags(WINDOW win);
ZEB_API VOBJ_FORMAT_HANDLER zeb_vobj_get_formatter(WINDOW win);
ZEB_API void* zeb_vobj_get_formatter_data(WINDOW win);
/* Scroll bars and icons keep no formatter: nothing is done for them. */
ZEB_API void zeb_vobj_set_formatter(WINDOW win, VOBJ_FORMAT_HANDLER formatter, void* data);
ZEB_API void zeb_vobj_set_formatter_data(WINDOW win, void* data);
ZEB_API PALETTE zeb_vobj_get_palet(WINDOW win);
/* Top-level windows and pixmaps only. */
ZEB_API void zeb_vobj_set_palet(WINDOW win, PALETTE palette);
/* NULL for a print window. */
ZEB_API WINDOW zeb_vobj_get_parent(WINDOW win);
ZEB_API char* zeb_vobj_get_title(WINDOW win, char* buffer, long size);
/* Scroll bars, list boxes, list buttons, icons and HTML views keep no title: nothing is done. */
ZEB_API void zeb_vobj_set_title(WINDOW win, const char* title);
/* 23 for a text edit window. */
ZEB_API int zeb_vobj_get_type(WINDOW win);
ZEB_API BOOLEAN zeb_vobj_is_focusable(WINDOW win);
ZEB_API BOOLEAN zeb_vobj_is_valid(WINDOW win);
ZEB_API void zeb_vobj_move(WINDOW win, const RECT* rect);
ZEB_API void zeb_vobj_raise(WINDOW win);
ZEB_API void zeb_vobj_set_enabled(WINDOW win, BOOLEAN enabled);
ZEB_API void zeb_vobj_set_visible(WINDOW win, BOOLEAN visible);
ZEB_API void zeb_vobj_translate_points(WINDOW from, WINDOW to, POINT* points, int count);

ZEB_END_DECLS

#endif
