/* Extension objects: small records with a handler and an event mask, chained on a window,
   that see the window's events before its own handler. Objects chained on the screen window
   are application-wide and see the events of every window first. */
#ifndef ZEB_QEL_H
#define ZEB_QEL_H

#include "zeb/event.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Messages sent to every class as E_QEL events; classes define positive codes of their own. */
#define QEL_MSG_CREATE (-1L)  /* after linking; data: the creation data */
#define QEL_MSG_DESTROY (-2L) /* before the record is freed; no data */

/* Where zebv_qel_create links a new object; any other value links it nowhere. */
#define QEL_AT_FRONT 0
#define QEL_AT_END 1

/* An object's handler, called for the events of its mask and for its messages. */
typedef long (*QEL_HANDLER)(QEL qel, EVENT* event);

/* Every valid object holds this address in its first field: that of the text "QELMagic#". */
extern ZEB_API const char* const QELMagic;

/* Creates an object on the window, links it where asked and sends it QEL_MSG_CREATE with the
   data. The class name is kept by its id; NULL gives no class. NULL, without a message, when
   memory fails, the window is not valid or the handler is NULL, or when the object destroyed
   itself while handling its creation message. */
ZEB_API QEL zebv_qel_create(WINDOW win, void* data, int where, QEL_HANDLER handler, long event_mask,
                            const char* class_name, long value);
/* Whether the pointer is a live extension object; any pointer may be asked. */
ZEB_API BOOLEAN zebv_qel_is_valid(QEL qel);
/* Sends the object a message: an E_QEL event {code, data} given to its handler regardless of
   its mask, inside an error frame for its owner. The handler's result; -1 for an object that
   is not valid. */
ZEB_API long zebv_qel_dispatch_msg(QEL qel, long code, void* data);
/* Copies the class name, cut to size minus 1 bytes, into the buffer and returns it. NULL when
   the object has no class name or is not valid, the buffer then zeroed. */
ZEB_API char* zebv_qel_get_class_name(QEL qel, char* buffer, long size);
/* Unlinks the object from its chain and deletes it; an object whose handler is running is
   deleted when that handler returns. An object in no chain is left alone. */
ZEB_API void zebv_qel_destroy(QEL qel);
/* Destroys every object of the chain whose head is given, head first, advancing the head. */
ZEB_API void zebv_qel_destroy_list(QEL* head);
/* Sends the object QEL_MSG_DESTROY and frees it, unlinking it first when it is still chained;
   while its handler runs, it is freed when the handler returns. */
ZEB_API void zebv_qel_delete(QEL qel);
/* Deletes the objects whose deletion is still pending. */
ZEB_API void zebv_qel_term(void);
/* Runs the event down the chains. Give the window when the event enters, or the calling
   object, from inside its handler, to pass the event on: the next object whose mask holds the
   event's type gets it, application-wide objects before the window's own, and the window's
   handler when none does and the window's mask holds the type. The result of whoever handled
   the event, or -1. */
ZEB_API long zebv_qel_call_next(WINDOW win, QEL qel, EVENT* event);

ZEB_END_DECLS

#endif
