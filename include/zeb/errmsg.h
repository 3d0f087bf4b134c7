/* Error messages, error frames and dispatch. Failures are reported through
   zebv_errmsg_dispatch and then returned as the function's failure value. */
#ifndef ZEB_ERRMSG_H
#define ZEB_ERRMSG_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Severities; 0 only records the id. */
#define SEV_WARNING 1
#define SEV_ERROR 2
#define SEV_FATAL 3

/* The message record handed to handlers. Valid while self holds its own address. */
typedef struct ZEB_ERRMSG {
    struct ZEB_ERRMSG* self;
    void* object;
    int severity;
    long id;
    const char* file;
    const void* extra; /* a text, or a small value of 255 or less that is no text */
    unsigned short line;
    char api_names[64];
    char sev_text[64];
    char msg_text[64];
    char cat_text[134];
} ZEB_ERRMSG;

/* A handler takes the message (nonzero result) or leaves it to the next one. */
typedef BOOLEAN (*ZEB_ERR_HANDLER)(ZEB_ERRMSG* message, void* data);

/* A handler with its data, as pushed on an error frame. */
typedef struct ZEB_ERR_HANDLER_ENTRY {
    ZEB_ERR_HANDLER handler;
    void* data;
} ZEB_ERR_HANDLER_ENTRY;

/* An error frame, on the stack of the function that pushes and pops it. */
typedef struct errfrm {
    struct errfrm* previous;
    void* object;
    const char* api_names[4]; /* oldest first */
    ZEB_ERR_HANDLER_ENTRY* handlers;
    ZEB_ERR_HANDLER_ENTRY inline_handlers[3];
    unsigned short handler_count;
    unsigned short mark_count;
    unsigned short kind; /* 1 ordinary; 0 the frame that runs handlers */
} errfrm;

/* Kinds of error frame, the kind argument of zebv_errfrm_init. */
#define ERRFRM_KIND_HANDLERS 0 /* the frame that runs handlers */
#define ERRFRM_KIND_ORDINARY 1 /* the frame of an ordinary function */

/* Pushes the caller's frame; pop it with zebv_errfrm_destroy in the same function. */
ZEB_API void zebv_errfrm_init(errfrm* frame, void* object, unsigned short kind);
/* Pops the frame and warns about names or handlers left on it. */
ZEB_API void zebv_errfrm_destroy(errfrm* frame);
/* Pushes a handler on the innermost frame; NULL pushes nothing. */
ZEB_API void zebv_errmsg_push_handler(ZEB_ERR_HANDLER handler, void* data);
/* Removes the handler, and every handler pushed after it, from the innermost frame. */
ZEB_API void zebv_errmsg_pop_handler(ZEB_ERR_HANDLER handler);
/* Records and removes the name of the running public entry point in the innermost frame. */
ZEB_API void zebv_errfrm_mark_API(const char* name);
ZEB_API void zebv_errfrm_unmark_API(void);
/* Marks the application as created: messages keep their own severity from now on. */
ZEB_API void zebv_errfrm_app_created(void);

/* Reports a message to the handlers, innermost frame first. */
ZEB_API void zebv_errmsg_dispatch(void* object, int severity, MSG_ID id, const char* file,
                                  unsigned short line);
/* The same with an extra argument: a text for the message's "%s", or a small value. */
ZEB_API void zebv_errmsg_dispatch_s(void* object, int severity, MSG_ID id, const char* file,
                                    unsigned short line, const void* extra);
/* Replays the messages held during an update, oldest first. */
ZEB_API void zebv_errmsg_flush_msg(void);
/* The id of the last dispatched message, whatever its severity or category. */
ZEB_API MSG_ID zebv_errmsg_get_last_msg(void);

/* Queries on a message record; an invalid record gives the value named. Returned texts live in
   the record or the error context until the next query of the same kind. */
ZEB_API BOOLEAN zebv_errmsg_is_valid(const ZEB_ERRMSG* message);             /* FALSE */
ZEB_API int zebv_errmsg_get_sev_id(const ZEB_ERRMSG* message);               /* 3 */
ZEB_API MSG_ID zebv_errmsg_get_msg_id(const ZEB_ERRMSG* message);            /* 0 */
ZEB_API unsigned short zebv_errmsg_get_code_line(const ZEB_ERRMSG* message); /* 0 */
ZEB_API const char* zebv_errmsg_get_code_file(ZEB_ERRMSG* message);          /* "" */
ZEB_API void* zebv_errmsg_get_tgt_object(const ZEB_ERRMSG* message);         /* NULL */
ZEB_API void* zebv_errmsg_get_req_object(const ZEB_ERRMSG* message);         /* NULL */
ZEB_API const char* zebv_errmsg_get_api_name(ZEB_ERRMSG* message);           /* "" */
ZEB_API const char* zebv_errmsg_get_sev_text(ZEB_ERRMSG* message);           /* "" */
ZEB_API const char* zebv_errmsg_get_cat_text(ZEB_ERRMSG* message);           /* "" */
ZEB_API const char* zebv_errmsg_get_msg_text(ZEB_ERRMSG* message);           /* string 31405 */
/* The text of any id, in the caller's buffer of the given length. */
ZEB_API char* zebv_errmsg_get_text(ZEB_ERRMSG* message, MSG_ID id, char* buffer, long length);

ZEB_STATIC_ASSERT(sizeof(ZEB_ERRMSG) == 376, "ZEB_ERRMSG layout");

ZEB_END_DECLS

#endif
