/* The clipboard: text, pictures and data of formats the application names, copied and pasted
   in this process or between X clients. Attribute 13010 (ATTR_CB_MODE), read at every call,
   chooses the way: 0 the Motif clipboard, 1 the PRIMARY selection owned by the top shell,
   2 both (the Motif clipboard carries the data; PRIMARY is read first and claimed, but
   answers only the standard targets).

   A copy is open for writing, zebk_cb_alloc_data, fill, zebk_cb_put_data, zebk_cb_free_data,
   zebk_cb_close; a paste is open for reading, zebk_cb_get_data, zebk_cb_close. */
#ifndef ZEB_CB_H
#define ZEB_CB_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

union _XEvent; /* Xlib's XEvent */

/* The kinds of clipboard data, the first argument of every data call. */
#define CB_TEXT 0 /* bytes of text, "STRING" */
#define CB_PICT 1 /* a PICTURE on the way in, its window dump on the way out */
#define CB_APPL 2 /* bytes of the format the application names */

/* Opens the clipboard for writing (nonzero) or reading. FALSE when the Motif clipboard cannot
   be locked or a copy cannot be started, or, in mode 1, when the server does not give this
   process the PRIMARY selection for a copy; the clipboard is then closed. Opening it while it
   is open is a fatal assertion. */
ZEB_API BOOLEAN zebk_cb_open(BOOLEAN for_writing);
/* Closes the clipboard and frees the data last got and the put buffer; the open state ends
   whatever happens. FALSE after error 0x0057EA65 when the Motif clipboard refuses to end the
   copy or to unlock. A PRIMARY selection claimed at open stays claimed. */
ZEB_API BOOLEAN zebk_cb_close(void);

/* Frees any previous put buffer and answers a new one of the length in bytes, which the
   clipboard owns and the caller fills before zebk_cb_put_data; NULL when memory runs out. */
ZEB_API void* zebk_cb_alloc_data(long length);
/* Frees the put buffer unless a put has taken it. */
ZEB_API void zebk_cb_free_data(void);

/* Puts one format while the clipboard is open for writing (else a fatal assertion): for text
   and application formats the first length bytes of the put buffer, with data NULL; for a
   picture, the PICTURE as data. The name is the application format's (ignored for the other
   kinds); an unknown kind is a fatal assertion. FALSE when nothing was stored: in mode 1 when
   this process does not own PRIMARY, or when the Motif clipboard refuses the copy. */
ZEB_API BOOLEAN zebk_cb_put_data(int kind, const char* name, long length, void* data);
/* The data of one format, with their length in bytes in *length (0 with NULL); NULL when there
   are none. The data stay the clipboard's until the next get, open or close, or until the
   selection is next claimed or lost; the caller copies what it keeps. A picture comes back as
   its window dump, and only when this process put it; picture data of another process, or
   shorter than a handle, are no data. A NULL length is a fatal assertion. */
ZEB_API void* zebk_cb_get_data(int kind, const char* name, long* length);
/* TRUE when data of the format are available; the clipboard need not be open. With attribute
   13011 (ATTR_CB_CHECK_TEXT) at 0, text with no name is TRUE without looking. */
ZEB_API BOOLEAN zebk_cb_has_format(int kind, const char* name);

/* The owner side of the PRIMARY selection. The toolkit itself never calls these: whoever sees
   the top shell's SelectionRequest and SelectionClear events (an application through the X
   event hook of attribute 703) passes them here, and modes 1 and 2 rely on it. A requestor
   that has gone before it is answered is ignored. */
ZEB_API void zebxi_do_selectrequest(union _XEvent* event);
ZEB_API void zebxi_do_selectclear(union _XEvent* event);

ZEB_END_DECLS

#endif
