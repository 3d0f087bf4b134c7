/* Named colours and colour sets. */
#ifndef ZEB_COLOR_H
#define ZEB_COLOR_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Looks up an X colour name, ignoring case and blanks, or "gray"/"grey" and a percentage.
   TRUE with the components (any out-pointer may be NULL); FALSE when the name is unknown (a
   line goes to the debug file). An empty name warns and gives white. */
ZEB_API BOOLEAN zebv_find_named_color(const char* name, short* red, short* green, short* blue);
/* The OR of the components of a pair array ended by component 0; 0 for NULL. */
ZEB_API long zebv_color_convert_types_to_mask(const COLOR_PAIR* pairs);
/* A new pair array, one pair of colour 0 per bit of the mask, lowest first, ended by a zero
   pair; the caller frees it with zebv_mem_free. NULL for a zero mask or when memory fails. */
ZEB_API COLOR_PAIR* zebv_color_convert_mask_to_types(long mask);
/* Adds, replaces or (remove nonzero) takes out the listed components the set allows; NULL
   pairs empties the set. The mask of the components that changed; when memory fails the set
   is emptied and the mask of the components it held is returned. */
ZEB_API long zebv_color_modify_set(COLOR_SET* set, const COLOR_PAIR* pairs, BOOLEAN remove);

ZEB_END_DECLS

#endif
