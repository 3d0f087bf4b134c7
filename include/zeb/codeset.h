/* Codeset maps: translation of text between two single- or double-byte character sets through
   Unicode, built from one or two map streams. */
#ifndef ZEB_CODESET_H
#define ZEB_CODESET_H

#include "zeb/iostr.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* A codeset map; immutable from its creation to zebv_str_destroy_codeset_map. */
typedef struct zeb_codeset_map* CODESET_MAP;

/* Builds a map from a stream of the source set to Unicode and a stream of Unicode to the
   target set. Without the first the source is UCS-2 (two bytes a character, high byte first),
   without the second the target is. Each stream is read from its start to the end of its
   table, and stays the caller's. NULL after error 0x01510001 when both are NULL, a stream is
   short, of another kind, has a code size other than 1 or 2 or no entries, or memory is
   exhausted. */
ZEB_API CODESET_MAP zebv_str_create_codeset_map(iostr* from, iostr* to);
/* Translates source, ended by one zero byte (two for a two-byte source set), into destination
   and terminates it with one zero byte, which needs room beyond size. A character that is not
   in the map passes unchanged when it is a control character (below 32) and is dropped
   otherwise. When the next character would pass size bytes, the translation stops there,
   without terminator. Returns the characters written, or -1 after error 0x01220001 for an
   invalid map (0x0121000B for a NULL text). */
ZEB_API long zebv_str_translate_codeset(CODESET_MAP map, const char* source, char* destination,
                                        long size);
/* Frees the map; an invalid one gives error 0x01220001. */
ZEB_API void zebv_str_destroy_codeset_map(CODESET_MAP map);
/* Writes the map's sizes and entries to the debug file; an invalid one gives error
   0x01220001. */
ZEB_API void zebv_str_dump_codeset_map(CODESET_MAP map);

ZEB_END_DECLS

#endif
