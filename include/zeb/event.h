/* The toolkit event: a type followed by the payload of that type, 48 bytes in all. */
#ifndef ZEB_EVENT_H
#define ZEB_EVENT_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Event types. The payload of each is the member of EVENT's v named after it. */
typedef enum EVENT_TYPE {
    E_CREATE = 0,
    E_DESTROY = 1,
    E_FOCUS = 2,
    E_SIZE = 3,
    E_UPDATE = 4,
    E_CLOSE = 5,
    E_MOUSE_DOWN = 6,
    E_MOUSE_UP = 7,
    E_MOUSE_MOVE = 8,
    E_MOUSE_DBL = 9,
    E_CHAR = 10,
    E_VSCROLL = 11,
    E_HSCROLL = 12,
    E_COMMAND = 13,
    E_FONT = 14,
    E_CONTROL = 15,
    E_TIMER = 16,
    E_QUIT = 17,
    E_HELP = 18,
    E_USER = 19,
    E_QEL = 20 /* private to extension objects; never queued, never given to window handlers */
} EVENT_TYPE;

/* Scroll-bar actions of E_VSCROLL, E_HSCROLL and scroll-bar controls. */
typedef enum SCROLL_TYPE {
    SCROLL_NONE = 0,
    SCROLL_LINE_UP = 1,
    SCROLL_LINE_DOWN = 2,
    SCROLL_PAGE_UP = 3,
    SCROLL_PAGE_DOWN = 4,
    SCROLL_THUMB = 5,
    SCROLL_THUMB_TRACK = 6
} SCROLL_TYPE;

/* Mouse buttons of the mouse events; every E_MOUSE_MOVE carries MOUSE_BUTTON_NONE. */
#define MOUSE_BUTTON_NONE (-1)
#define MOUSE_BUTTON_LEFT 0
#define MOUSE_BUTTON_RIGHT 1
#define MOUSE_BUTTON_MIDDLE 2
#define MOUSE_BUTTON_WHEEL_UP 3   /* the wheel turned away from the user */
#define MOUSE_BUTTON_WHEEL_DOWN 4 /* the wheel turned towards the user */

/* Bits of the modifier set of E_CHAR. */
#define CHAR_MOD_SHIFT 0x2L
#define CHAR_MOD_CONTROL 0x4L
#define CHAR_MOD_X_MOD2 0x8L
#define CHAR_MOD_NUMLOCK 0x40L
#define CHAR_MOD_X_MOD4 0x80L
#define CHAR_MOD_X_MOD1 0x100L

/* The per-type data of an E_CONTROL notification. */
typedef union CTL_DATA {
    struct {
        int what; /* SCROLL_TYPE */
        short pos;
    } scroll; /* WC_HSCROLL, WC_VSCROLL */
    struct {
        BOOLEAN focus_change; /* FALSE: the text changed or an item was chosen */
        BOOLEAN gaining;
    } edit; /* WC_EDIT, WC_LISTEDIT */
    struct {
        BOOLEAN dbl_click;
    } lbox; /* WC_LBOX */
    struct {
        short tx_kind; /* 0 text changed, 1 focus */
        short tx_flag; /* for focus: TRUE when gained */
    } tx;              /* text edits */
    struct {
        WINDOW face;
        short page;
        short tab;
    } notebook; /* WC_NOTEBOOK */
    struct {
        void* node;
        BOOLEAN single;
        BOOLEAN dbl;
        BOOLEAN expanded;
        BOOLEAN collapsed;
    } treeview; /* tree views */
} CTL_DATA;

/* A toolkit event, as handlers receive it: the type, then in v the payload of that type. */
typedef struct EVENT {
    int type; /* EVENT_TYPE */
    union {
        struct {
            BOOLEAN active;
        } focus;
        struct {
            short height; /* a height above 32000, or with bit 15 set, is given as 0 */
            short width;
        } size;
        struct {
            RECT rect;
        } update;
        struct {
            POINT where;
            BOOLEAN shift;
            BOOLEAN control;
            short button; /* MOUSE_BUTTON_ */
        } mouse;
        struct {
            int ch; /* a character code, or a VKEY_ code when virtual_key is set */
            BOOLEAN shift;
            BOOLEAN control;
            BOOLEAN virtual_key;
            long modifiers; /* CHAR_MOD_ bits */
        } chr;
        struct {
            int what; /* SCROLL_TYPE */
            short pos;
        } scroll;
        struct {
            short tag;
            short shift;   /* 1 when Shift was held */
            short control; /* 4 when Control was held */
        } cmd;
        struct {
            FONT font; /* owned by the event */
        } font;
        struct {
            short id;
            struct {
                int ctl_type; /* the control's WC_ type */
                WINDOW ctl_win;
                CTL_DATA ctl_data;
            } ctl;
        } ctl;
        struct {
            long id;
        } timer;
        struct {
            BOOLEAN query;
        } quit;
        struct {
            WINDOW obj;
            short tag;
            long topic;
        } help;
        struct {
            long id;
            void* ptr;
        } user;
        struct {
            long code; /* QEL_MSG_ */
            void* data;
        } qel;
    } v;
} EVENT;

ZEB_STATIC_ASSERT(sizeof(EVENT) == 48, "EVENT is 48 bytes");
ZEB_STATIC_ASSERT(offsetof(EVENT, v) == 8, "the payload follows the type at offset 8");
ZEB_STATIC_ASSERT(offsetof(EVENT, v.ctl.id) == 8, "E_CONTROL id");
ZEB_STATIC_ASSERT(offsetof(EVENT, v.ctl.ctl.ctl_type) == 16, "E_CONTROL type");
ZEB_STATIC_ASSERT(offsetof(EVENT, v.ctl.ctl.ctl_win) == 24, "E_CONTROL window");
ZEB_STATIC_ASSERT(offsetof(EVENT, v.ctl.ctl.ctl_data) == 32, "E_CONTROL data");

/* The event mask bit of an event type. */
#define EVENT_MASK_BIT(type) (1L << (type))

ZEB_END_DECLS

#endif
