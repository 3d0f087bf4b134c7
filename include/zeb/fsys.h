/* The file system: current, saved and start-up directories, listings, path names, file
   attributes, and the file arguments of the command line. Directories are path strings in
   buffers of FILE_SPEC_DIR_SIZE bytes. */
#ifndef ZEB_FSYS_H
#define ZEB_FSYS_H

#include "zeb/filespec.h"
#include "zeb/slist.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* The type of a listing that asks for directories only. */
#define FILE_TYPE_DIR "/\001\002\003"

/* Command line. */

/* Remembers the arguments left after the window system took its own options; argv[1] to
   argv[argc - 1] are the file arguments. The vector must outlive their use. */
ZEB_API void zebk_app_do_cmdline(int argc, char** argv);
/* TRUE when one of argv[0] to argv[argc - 1] equals the option exactly. */
ZEB_API BOOLEAN zebk_app_is_cmdoption(const char* option, int argc, char** argv);
/* Stores the action (always 0) and the number of file arguments not yet handed out; either
   pointer may be NULL. */
ZEB_API void zebk_app_get_files_count(short* action, long* count);
/* The next file argument, split into directory (as written, cut to 260 characters) and name
   (cut to 256), with an empty type; NULL when none is left. The record belongs to the toolkit
   and is overwritten by the next call. */
ZEB_API FILE_SPEC* zebk_app_get_file(void);
/* Accepted for the interface; there is nothing to do. */
ZEB_API void zebk_app_set_file_processed(const FILE_SPEC* file);
ZEB_API void zebk_app_allow_quit(BOOLEAN allow);

/* Directories. */

/* Writes "." into the directory. */
ZEB_API void zebk_fsys_get_default_dir(char* dir);
/* The current directory; FALSE when it cannot be read or is longer than 260 bytes. */
ZEB_API BOOLEAN zebk_fsys_get_dir(char* dir);
/* Changes the current directory; an empty directory changes nothing and succeeds. */
ZEB_API BOOLEAN zebk_fsys_set_dir(const char* dir);
/* The canonical absolute path of the directory (empty: the current one) into text; FALSE when
   it cannot be entered or its path is not shorter than size. The current directory is kept. */
ZEB_API BOOLEAN zebk_fsys_convert_dir_to_str(const char* dir, char* text, long size);
/* The same into a directory buffer. */
ZEB_API BOOLEAN zebk_fsys_convert_str_to_dir(const char* text, char* dir);
/* Saves the current directory in place of the saved one. Reports 0x00510000 when memory
   fails and 0x01540002 when the directory cannot be read; the previous one is kept then. */
ZEB_API BOOLEAN zebk_fsys_save_dir(void);
/* Changes back to the saved directory and forgets it; 0x01540002 when that fails. Nothing
   saved is a fatal error. */
ZEB_API BOOLEAN zebk_fsys_restore_dir(void);
/* The first call records the current directory as the start-up directory; later calls change
   back to it. Reports 0x00510000 and 0x01540002. */
ZEB_API BOOLEAN zebk_fsys_set_dir_startup(void);
/* A new list, sorted by collation, of the names in the current directory that match the
   pattern (NULL or empty: all): directories only when directories is TRUE and the type is
   FILE_TYPE_DIR, directories and other files when it is TRUE with another type, and other
   files only when it is FALSE. The caller destroys the list. NULL after reporting 0x01260001
   (a type of more than 5 characters), 0x00510000, 0x01540002 or 0x01540001. */
ZEB_API SLIST zebk_fsys_list_files(const char* type, const char* pattern, BOOLEAN directories);

/* Files. */

/* The canonical path of the file record's directory (at most 255 characters), "/" and its
   name into path (256 bytes); FALSE when the directory cannot be resolved or the directory and
   name are longer than 253 characters together. */
ZEB_API BOOLEAN zebk_fsys_file_makepath(const FILE_SPEC* file, char* path);
/* Whether the path names a file, and a directory. */
ZEB_API BOOLEAN zebk_fsys_file_exists(const char* path);
ZEB_API BOOLEAN zebk_fsys_file_isdir(const char* path);
/* Access by the mode bits: the owner's bit for the effective user who owns the file, else the
   group's bit for the effective group of the file, else the others' bit. FALSE when the file
   cannot be examined. */
ZEB_API BOOLEAN zebk_fsys_file_isread(const char* path);
ZEB_API BOOLEAN zebk_fsys_file_iswrite(const char* path);
ZEB_API BOOLEAN zebk_fsys_file_isexe(const char* path);
/* The size in bytes, the access, modification and status change times in seconds, and the
   link count; 0 when the file cannot be examined. */
ZEB_API long zebk_fsys_file_size(const char* path);
ZEB_API long zebk_fsys_file_atime(const char* path);
ZEB_API long zebk_fsys_file_mtime(const char* path);
ZEB_API long zebk_fsys_file_ctime(const char* path);
ZEB_API long zebk_fsys_file_nlinks(const char* path);
/* Files have no type code here: both report warning 0x0122000B and return -1. */
ZEB_API long zebk_fsys_get_mac_file_type(const FILE_SPEC* file, char* type);
ZEB_API long zebk_fsys_set_mac_file_type(const FILE_SPEC* file, const char* type);

/* Path names. */

/* Splits the path at its last "/": the directory takes everything up to and including it, the
   name the rest ("/" alone is a name). Volume, extension and version are set empty. Any output
   may be NULL; each must hold its part. FALSE only for a NULL path, with the outputs empty. */
ZEB_API BOOLEAN zebk_fsys_parse_pathname(const char* path, char* volume, char* directory,
                                         char* name, char* extension, char* version);
/* Joins the parts that are neither NULL nor empty: volume and ":", directory and "/", the name
   without one leading "/", "." and extension, ";" and version, each separator only where the
   part does not bring it. out must hold the parts and four separators; FALSE for a NULL out. */
ZEB_API BOOLEAN zebk_fsys_build_pathname(char* out, const char* volume, const char* directory,
                                         const char* name, const char* extension,
                                         const char* version);

ZEB_END_DECLS

#endif
