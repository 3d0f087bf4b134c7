// Paths of help files: joining, replacing an extension and finding a file along directory
// lists. Paths are at most 255 characters; buffers are 256 bytes.
#pragma once

#include "zeb/export.h"

namespace zeb::help {
constexpr int kPathSize = 256;
}

ZEB_BEGIN_DECLS

// Builds directory + '/' (unless it ends in one) + name (without a leading '/') + '.' +
// extension + ';' + version into out, leaving out empty or NULL parts and the '.' or ';' that
// the extension or version already begins with. The caller makes out large enough.
void build_filename(char* out, const char* directory, const char* name, const char* extension,
                    const char* version);
// Joins directory and name into out (256 bytes); NULL, writing nothing, when together they
// pass 252 characters.
char* helpu_make_path(char* out, const char* directory, const char* name);
// The joined path (the name alone for a NULL or empty directory) when it exists, in a buffer
// that the next call overwrites; else NULL. A path too long to build is not found.
char* helpu_file_in_dir(const char* directory, const char* name);
// The first existing file of that name in the directories of the list (separated by ':' or
// ';', empty ones skipped), as helpu_file_in_dir gives it; else NULL.
char* helpu_findfile_from_path(const char* list, const char* name);
// Searches the list held by the environment variable; with the variable unset and its name
// empty, tries the current directory. As helpu_file_in_dir, or NULL.
char* helpu_envvar_to_file(const char* variable, const char* name);
// Replaces the path's extension (all after the last '.' of its last component) with the given
// one, into out (256 bytes), or into the path itself when out is NULL; returns the result.
// NULL, leaving both as they are, for a path or result of more than 255 characters.
char* helpu_change_extension(char* path, char* out, const char* extension);

ZEB_END_DECLS
