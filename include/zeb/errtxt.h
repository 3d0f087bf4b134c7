/* Message texts, the debug file and file attributes. */
/* Message texts and the debug file. */
#ifndef ZEB_ERRTXT_H
#define ZEB_ERRTXT_H

#include <stdarg.h>

#include "zeb/filespec.h"
#include "zeb/printf.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Fills the caller's buffer with the text of a message id: from the message text file in the
   start-up directory, else from the built-in table, else a "MSG 0x..." form naming the id's
   parts. The text is cut at a whole character to length - 1 bytes. Returns the buffer; never
   fails. */
ZEB_API char* zebv_errtxt_get_text(MSG_ID id, char* buffer, long length);
/* Names the message text file (at most 255 bytes kept; NULL restores "ERRCODES.TXT"), closes
   the open one and empties the text cache. */
ZEB_API void zebv_errtxt_set_filename(const char* name);
/* The message text file name, owned by the toolkit. */
ZEB_API const char* zebv_errtxt_get_filename(void);

/* Writes one line to the debug file of the start-up directory, but only when that file exists,
   is no directory and is writable: the toolkit never creates it. The first line of the run
   replaces the file's contents, later lines are appended. A file that cannot be opened is
   reported as 0x01540001. */
ZEB_API void zebv_debug_printf(const char* format, va_list args) ZEB_PRINTF_FORMAT(1, 0);
/* The same with the arguments inline. */
ZEB_API void zebv_debug_printf_va(const char* format, ...) ZEB_PRINTF_FORMAT(1, 2);
/* Names the debug file (at most 255 bytes kept; NULL restores "debug"). */
ZEB_API void zebv_debug_set_filename(const char* name);
/* The debug file name, owned by the toolkit. */
ZEB_API const char* zebv_debug_get_filename(void);

/* Questions about the file a specification names, by code. */
#define FSYS_ATTR_EXISTS 1
#define FSYS_ATTR_READABLE 2
#define FSYS_ATTR_WRITABLE 3
#define FSYS_ATTR_EXECUTABLE 4
#define FSYS_ATTR_DIRECTORY 5
#define FSYS_ATTR_LINKS 6
#define FSYS_ATTR_SIZE 7
#define FSYS_ATTR_ACCESS_TIME 8
#define FSYS_ATTR_MODIFY_TIME 9
#define FSYS_ATTR_CHANGE_TIME 10
#define FSYS_ATTR_CREATOR 11  /* address of the record's creator text */
#define FSYS_ATTR_DIR_TEXT 12 /* address of the directory's canonical path, a toolkit buffer */
#define FSYS_ATTR_NAME 13     /* address of the record's file name */
#define FSYS_ATTR_TYPE 14     /* address of the record's type text */

/* Answers one code above: a boolean, a count, a size, a time in seconds or an address. -1 when
   the path cannot be built or the directory not resolved; an unknown code warns 0x0122000B
   and answers -1. */
ZEB_API long zebv_fsys_get_file_attr(const FILE_SPEC* spec, long what);
/* Sets the type (code 14) or the creator (code 11) to the first four bytes of the text. FALSE
   for a NULL text; an other code warns 0x0122000B and answers FALSE. */
ZEB_API BOOLEAN zebv_fsys_set_file_attr(FILE_SPEC* spec, long what, const char* text);
/* Removes the file that the file record names. 0 on success; otherwise 0x01530001 is reported
   and the result is nonzero. The current directory is left as it was. */
ZEB_API int zebv_fsys_rem_file(const FILE_SPEC* spec);

ZEB_END_DECLS

#endif
