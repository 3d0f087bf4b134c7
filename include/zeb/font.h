/* Logical fonts, the font cache and the native part of a font. */
#ifndef ZEB_FONT_H
#define ZEB_FONT_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Logical fonts
 *
 * A FONT names a family, a style and a point size, optionally a native descriptor (a text of
 * "/"-separated tokens that names a concrete font of the window system or the printer), the
 * window it is used for and application data. Changing any attribute unmaps the font, so
 * that its next use maps it again. Functions other than zebv_font_destroy and
 * zebv_font_is_valid do nothing with a handle that is not a live font and answer 0 or NULL. */

/* Style bits of a logical font, combined with "|". */
#define FONT_STYLE_PLAIN 0x0L
#define FONT_STYLE_BOLD 0x1L
#define FONT_STYLE_ITALIC 0x2L
#define FONT_STYLE_UNDERLINE 0x10L
#define FONT_STYLE_OUTLINE 0x20L
#define FONT_STYLE_SHADOW 0x40L
#define FONT_STYLE_INVERSE 0x80L
#define FONT_STYLE_BLINK 0x100L
#define FONT_STYLE_STRIKEOUT 0x200L

/* What zebv_font_copy copies; FONT_COPY_ALL copies the font whole. */
#define FONT_COPY_FAMILY 0x1L
#define FONT_COPY_SIZE 0x2L
#define FONT_COPY_STYLE 0x4L
#define FONT_COPY_NATIVE_DESC 0x8L
#define FONT_COPY_APP_DATA 0x10L
#define FONT_COPY_WINDOW 0x20L
#define FONT_COPY_ALL (-1L)

/* A new font: family "system", style plain, size 12, no descriptor, no window, unmapped. The
   caller destroys it with zebv_font_destroy. NULL when memory fails (error 0x01510001). */
ZEB_API FONT zebv_font_create(void);
/* Destroys a font and its native part. TRUE when it did; a pointer that is not a live font
   (NULL, freed, anything else) is ignored and gives FALSE. */
ZEB_API BOOLEAN zebv_font_destroy(FONT font);
/* Whether the pointer is a live font; any pointer may be asked. */
ZEB_API BOOLEAN zebv_font_is_valid(FONT font);

/* The family name, owned by the toolkit and lasting; NULL when the font has none. */
ZEB_API const char* zebv_font_get_family(FONT font);
ZEB_API long zebv_font_get_size(FONT font);
/* FONT_STYLE_ bits. */
ZEB_API long zebv_font_get_style(FONT font);
ZEB_API void* zebv_font_get_app_data(FONT font);
/* The window the font is used for, or NULL. */
ZEB_API WINDOW zebv_font_get_win(FONT font);
ZEB_API BOOLEAN zebv_font_is_mapped(FONT font);
/* The native descriptor, NULL when there is none. With copy FALSE the toolkit's lasting text,
   which the caller must not change; with copy TRUE a new copy that the caller frees with
   zebv_mem_free (NULL and error 0x01510001 when memory fails). */
ZEB_API char* zebv_font_get_native_desc(FONT font, BOOLEAN copy);
/* The token at the 0-based index of the descriptor, inside the descriptor's text, with its
   length up to the next "/" or the end in *length (which may be NULL). Past the last token:
   the end of the text and length 0; NULL and 0 when the font has no descriptor. */
ZEB_API const char* zebv_font_get_native_token(FONT font, int index, int* length);
/* Whether the two fonts have the same descriptor (or both none). */
ZEB_API BOOLEAN zebv_font_compare_native_desc(FONT a, FONT b);

/* The setters do nothing when the value is unchanged; otherwise they unmap the font, drop
   its descriptor and store the value. A NULL family leaves the font without one. */
ZEB_API void zebv_font_set_family(FONT font, const char* family);
ZEB_API void zebv_font_set_size(FONT font, long size);
ZEB_API void zebv_font_set_style(FONT font, long style);
ZEB_API void zebv_font_set_app_data(FONT font, void* data);
/* Gives the font a descriptor chosen by the application (NULL: none); the text is copied.
   An unchanged descriptor changes nothing; otherwise the font is unmapped. */
ZEB_API void zebv_font_set_native_desc(FONT font, const char* desc);
/* Attaches the font to a window (NULL: none). The font is unmapped when the new window needs
   another kind of native font than the old one; the printer flag follows the window. */
ZEB_API void zebv_font_set_win(FONT font, WINDOW win);
/* Forgets the native font; a descriptor chosen by mapping is dropped with it. */
ZEB_API void zebv_font_unmap(FONT font);
/* Copies the attributes named by the FONT_COPY_ flags from source to destination. */
ZEB_API void zebv_font_copy(FONT destination, FONT source, long flags);

/* Writes the font's one-line text form, "01\family\style\size\descriptor" (a descriptor chosen
   by mapping is left out), into the buffer. Answers the size the text needs with its
   terminator; a NULL buffer only measures. A buffer smaller than that gets an empty text,
   error 0x01260004 is reported and the answer is 0. */
ZEB_API long zebv_font_serialize(FONT font, char* buffer, long size);
/* Sets family, style, size and descriptor from a text form. FALSE, with error 0x00240000 and
   the font unchanged, when a separator is missing or the text is NULL. */
ZEB_API BOOLEAN zebv_font_deserialize(FONT font, const char* text);
/* Destroys the font map read from the application's resources; it is read again on next use. */
ZEB_API void zebv_font_term_url_mappings(void);

/* Font cache
 *
 * A fixed number of loaded fonts, replaced round robin. The cached fonts belong to the cache. */

/* Starts the cache with attribute 802 fonts, at least 4. Memory failures leave it empty
   (error 0x01510001). */
ZEB_API void zebv_font_init_cache(void);
/* Destroys the cached fonts and the cache. */
ZEB_API void zebv_font_term_cache(void);
/* The cached font with the same descriptor, searched from the one used last backwards; it
   becomes the most recent and the active one. FALSE, with *found NULL, when none matches.
   found may be NULL. */
ZEB_API BOOLEAN zebv_font_cache_find(FONT font, FONT* found);
ZEB_API BOOLEAN zebv_font_find_in_cache(FONT font);
/* Copies the font whole into the next free slot, else into the slot after the most recent
   one, which becomes most recent and active; the slot's font is answered in *cached (may be
   NULL). FALSE with error 0x01570003 when the cache has no slots. */
ZEB_API BOOLEAN zebv_font_cache_put(FONT font, FONT* cached);
ZEB_API void zebv_font_put_in_cache(FONT font);
/* Lowers the use count of a cached font; error 0x01220003 when it is not one of the cache's. */
ZEB_API void zebv_font_cache_release(FONT cached);
/* The cached font whose native font the drawing context holds, or NULL. */
ZEB_API FONT zebv_font_get_active_cached(void);
/* Drops the native descriptor of every cached font and empties the cache. */
ZEB_API void zebv_font_clear_cache(void);
/* Takes every printer font out of the cache. */
ZEB_API void zebv_font_clear_cached_print(void);
/* Whether size, style, family, application data and descriptor are equal. */
ZEB_API BOOLEAN zebv_font_attrs_match(FONT a, FONT b);

/* Native fonts
 *
 * The window-system part of a font: the name of the X font it is mapped to and, while it
 * holds one, the loaded X font. Native descriptors of X fonts are the platform name "X1101"
 * followed by the X font name with every "-" written as "/". */

/* The native part of a font, owned by its font. */
typedef struct zeb_native_font zeb_native_font;

/* A new native part, unmapped; NULL when memory fails. */
ZEB_API zeb_native_font* zebk_font_create(void);
/* Releases the font's X font and frees its native part. */
ZEB_API void zebk_font_destroy(FONT font);
/* Release the font's X font and forget that its name was found on the server. */
ZEB_API void zebk_font_free_resources(FONT font);
ZEB_API void zebk_font_unmap(FONT font);
/* Flag 2: the destination releases its X font and takes over the source's; flag 1: the name
   and whether it was found are copied. */
ZEB_API void zebk_font_copy(FONT destination, FONT source, long flags);
/* The native descriptor of an X font name, and the name of a descriptor (NULL for a text of
   fewer than 6 characters). New texts that the caller frees with zebv_mem_free; NULL for
   NULL or when memory fails. */
ZEB_API char* zebk_font_XLFD_cvt(const char* name);
ZEB_API char* zebk_font_native_desc_cvt(const char* desc);
/* Stores the X font name that the descriptor gives (NULL or empty: none). A name longer than
   199 characters names no X font and is stored as none. */
ZEB_API void zebk_font_set_native_desc(FONT font, const char* desc);
/* Whether the font's descriptor names a font the server has. */
ZEB_API BOOLEAN zebk_font_has_valid_native_desc(FONT font);
/* Maps the font to an X font: the font's own descriptor when the server has it, else the
   font database, else the closest font that the server lists. FALSE when none was found. */
ZEB_API BOOLEAN zebk_font_map_using_default(FONT font);
/* The platform name of the window's fonts: "X1101", or the printer's for a print window. */
ZEB_API const char* zebk_font_get_plat_name(WINDOW win);
/* Whether a font used for its window must be mapped again for the given one: either window
   is not a live window, or exactly one of them is a print window. */
ZEB_API BOOLEAN zebk_font_needs_remap(FONT font, WINDOW win);

/* The window-system font of a cached font: an XFontStruct, or an XFontSet in multibyte mode;
   owned by the cache. NULL when it holds none. */
ZEB_API void* zebk_font_get_native(FONT font);
/* Makes the font the drawing font of its window's screen, loading its X font into the font
   cache when the cache does not hold it yet. FALSE, with error 0x01530004, when the server
   cannot load it; the drawing context then keeps the font it had. The font's window must be
   a live window (a fatal internal assertion otherwise). */
ZEB_API BOOLEAN zebk_font_load(FONT font);
/* The font's leading (always 0), ascent and descent in pixels, after making it ready. Each
   out pointer may be NULL; they get 0 and error 0x01530004 is reported when it cannot be
   loaded. */
ZEB_API void zebk_font_get_metrics(FONT font, int* leading, int* ascent, int* descent);
/* The width in pixels of the first count characters of the text (-1: all of it; in
   multibyte mode characters, not bytes), after making the font ready; 0 when it cannot be
   loaded (error 0x01530004). */
ZEB_API int zebk_font_get_text_width(FONT font, const char* text, long count);

/* What the X font a font is mapped to really is */

/* The family field of the font's X font name, as a lasting text of the toolkit; an empty
   text when the name has none. */
ZEB_API const char* zebk_font_get_family_mapped(FONT font);
/* The point size of the font's X font name; 0 for a scalable name or one without a size. */
ZEB_API int zebk_font_get_size_mapped(FONT font);
/* FONT_STYLE_BOLD and FONT_STYLE_ITALIC as the X font name's weight and slant say, or
   FONT_STYLE_ANY when both are wildcards. */
ZEB_API long zebk_font_get_style_mapped(FONT font);
/* Whether the font has an X font name. A name that leaves the family, the style or the size
   open is first replaced by the first server font that matches it. */
ZEB_API BOOLEAN zebk_font_is_mapped(FONT font);
/* Whether the font is used for a print window. */
ZEB_API BOOLEAN zebk_font_is_print(FONT font);
/* Whether the server has the font's X font at any size. */
ZEB_API BOOLEAN zebk_font_is_scalable(FONT font);
/* A new descriptor like the given one with the weight and slant of the style, or with the
   point size, written in; freed with zebv_mem_free. NULL for a NULL descriptor or when memory
   fails. */
ZEB_API char* zebk_font_update_wildcard_style(long style, const char* desc);
ZEB_API char* zebk_font_update_wildcard_size(long size, const char* desc);

/* Font mapping
 *
 * A font is mapped for the window it is drawn in: it gets a native descriptor that the window
 * system or the printer can load. Mapping tries the fonts of the cache, the application's
 * font mapper (attribute 800), the font map of the application's resources, and then the
 * window system's own choice. The font mapper is a function long mapper(FONT font) that may
 * give the font a native descriptor; a nonzero answer (low 16 bits) makes that descriptor the
 * mapping's choice. */

/* In a style of a font map entry or a mapped style: any style. */
#define FONT_STYLE_ANY 0x2000000L

/* Maps the font to a native font for the window, unless it is mapped for it already. A font
   that no way maps reports error 0x01570003 and stays unmapped. NULL is ignored. */
ZEB_API void zebv_font_map(FONT font, WINDOW win);
/* Maps an unmapped font the window system's own way; a font it cannot map stays unmapped. */
ZEB_API void zebv_font_map_using_default(FONT font);
/* Maps the font for its own window when it is not mapped, then loads it into the drawing
   context; TRUE when that worked. */
ZEB_API BOOLEAN zebv_font_make_ready(FONT font);
/* Whether the font's descriptor names a font that the window system or printer has; the
   answer is remembered until the font next changes. */
ZEB_API BOOLEAN zebv_font_has_valid_native_desc(FONT font);
/* Whether mapping chose the font's descriptor. */
ZEB_API BOOLEAN zebv_font_native_desc_derived(FONT font);

/* Font lists
 *
 * The families, sizes and styles that a window's fonts can take: the window system's or the
 * printer's, the standard families and those of the resources' font map. Each call fills at
 * most max entries and answers how many it filled. Family names are new texts that the caller
 * frees with zebv_mem_free. Styles are 0 plain, 1 bold, 2 italic and 3 bold italic. Sizes
 * are whole points; a scalable font gives the two sizes 1 and 128 and sets *scalable. */

/* The families a font of the window can name. */
ZEB_API int zebv_fmap_get_families(WINDOW win, char** names, int max);
/* The sizes of a family, in any style. */
ZEB_API int zebv_fmap_get_family_sizes(WINDOW win, const char* family, long* sizes,
                                       BOOLEAN* scalable, int max);
/* Sizes of one style; FONT_STYLE_ANY for every style. */
ZEB_API int zebv_fmap_get_familystyle_sizes(WINDOW win, const char* family, long style, long* sizes,
                                            BOOLEAN* scalable, int max);
/* The styles of a family, in any size. */
ZEB_API int zebv_fmap_get_family_styles(WINDOW win, const char* family, long* styles, int max);
/* The styles of a family at one size. */
ZEB_API int zebv_fmap_get_familysize_styles(WINDOW win, const char* family, long size, long* styles,
                                            int max);

/* The same lists as the window system has them (print_record NULL) or the printer of the
   print record. */
struct PRINT_REC;
/* The families of the window system or the printer. */
ZEB_API int zebk_fmap_get_families(struct PRINT_REC* print_record, char** names, int max);
/* The styles of a family, in any size. */
ZEB_API int zebk_fmap_get_family_styles(struct PRINT_REC* print_record, const char* family,
                                        long* styles, int max);
/* The styles of a family at one size. */
ZEB_API int zebk_fmap_get_familysize_styles(struct PRINT_REC* print_record, const char* family,
                                            long size, long* styles, int max);
/* The sizes of a family, in any style. */
ZEB_API int zebk_fmap_get_family_sizes(struct PRINT_REC* print_record, const char* family,
                                       long* sizes, BOOLEAN* scalable, int max);
/* The sizes of one style of a family; FONT_STYLE_ANY for every style. */
ZEB_API int zebk_fmap_get_familystyle_sizes(struct PRINT_REC* print_record, const char* family,
                                            long style, long* sizes, BOOLEAN* scalable, int max);

ZEB_END_DECLS

#endif
