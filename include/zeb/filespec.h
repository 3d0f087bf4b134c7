/* File specifications and the search path for support files. */
#ifndef ZEB_FILESPEC_H
#define ZEB_FILESPEC_H

#include <stdio.h>

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Field sizes of a file specification, terminator included. */
#define FILE_SPEC_DIR_SIZE 261
#define FILE_SPEC_TYPE_SIZE 256
#define FILE_SPEC_NAME_SIZE 257
#define FILE_SPEC_CREATOR_SIZE 6

/* A file: its directory, its type (the extension without the dot), its name (with the
   extension) and a four-character creator code. Every field is NUL-terminated. */
typedef struct FILE_SPEC {
    char directory[FILE_SPEC_DIR_SIZE];
    char type[FILE_SPEC_TYPE_SIZE];
    char name[FILE_SPEC_NAME_SIZE];
    char creator[FILE_SPEC_CREATOR_SIZE];
} FILE_SPEC;

/* Takes the name field as a path and splits it: the directory becomes the part before the last
   "/" ("/" when that is the first byte, "." when there is none), the name the part after it,
   and the type the text after the name's last "." (empty without one). */
ZEB_API void Sfilepieces(FILE_SPEC* file);
/* As Sfilepieces, except that a name without "/" keeps the directory, a name whose only "/" is
   its first byte sets the directory to "/" and stays whole, and the type is cut to 5
   characters. */
ZEB_API void Srepair_file_spec(FILE_SPEC* file);
/* The part of the path after its last "/" (the whole path without one), in a buffer of the
   toolkit that the next call overwrites. A result of more than 255 characters is fatal and
   gives an empty text. */
ZEB_API const char* Sget_filename(const char* path);
/* Ends the path in place at its last "/" after the first byte; without one the path becomes
   empty. */
ZEB_API void Sremove_end_of_path(char* path);

/* The search list for support files: "ZEBPATH", then "PATH", directories separated by ":".
   Internal to the toolkit. A value that would make the list reach 2048 characters is fatal and
   left out. */

/* A directory of the search list, with its "/", fits a buffer of this size. */
#define ZEB_PATH_ENTRY_SIZE 2049

/* Builds the list again from the environment and returns it (the toolkit's buffer, valid until
   the next call); the next directory is the first. */
const char* zebvi_pathstart(void);
/* Copies the next directory of the list, ending in "/", into the buffer of ZEB_PATH_ENTRY_SIZE
   bytes; FALSE when none is left. */
BOOLEAN zebvi_pathnext(char* buffer);
/* Opens the file for binary reading, first by its name, then in each directory of the search
   list in order; NULL when none opens. The caller closes the file. A directory and name of
   more than 263 characters together are not tried. */
FILE* zebvi_fpath_open(const char* name);

ZEB_STATIC_ASSERT(sizeof(FILE_SPEC) == 780, "FILE_SPEC layout");
ZEB_STATIC_ASSERT(offsetof(FILE_SPEC, type) == 261, "FILE_SPEC layout");
ZEB_STATIC_ASSERT(offsetof(FILE_SPEC, name) == 517, "FILE_SPEC layout");
ZEB_STATIC_ASSERT(offsetof(FILE_SPEC, creator) == 774, "FILE_SPEC layout");

ZEB_END_DECLS

#endif
