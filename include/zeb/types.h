/* The basic value types and handles that every family of the interface shares. */
#ifndef ZEB_TYPES_H
#define ZEB_TYPES_H

#include <stddef.h>
#include <stdint.h>

#include "zeb/export.h"

ZEB_BEGIN_DECLS

/* A boolean is 16 bits wide; only the low 16 bits of a returned boolean are tested. */
typedef unsigned short BOOLEAN;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

/* A 32-bit message id: facility (bits 24-31), major and minor category (20-23, 16-19), number. */
typedef long MSG_ID;

/* A rectangle; right and bottom are exclusive. */
typedef struct RECT {
    short top;
    short left;
    short bottom; /* the first row below the rectangle */
    short right;  /* the first column right of it */
} RECT;

/* A point, vertical first. Passed by value it packs into 32 bits with v in the low half. */
typedef struct POINT {
    short v;
    short h;
} POINT;

/* A colour word: 0xRRGGBB, a standard-colour tag in bits 24-27 and the unused-slot mark. */
typedef uint64_t COLOR;

/* The standard colours: the colour in the low 24 bits, its tag above. COLOR_UNUSED marks a
   slot that holds no colour. */
#define COLOR_RED 0x01FF0000UL
#define COLOR_GREEN 0x0200FF00UL
#define COLOR_BLUE 0x030000FFUL
#define COLOR_CYAN 0x0400FFFFUL
#define COLOR_MAGENTA 0x05FF00FFUL
#define COLOR_YELLOW 0x06FFFF00UL
#define COLOR_BLACK 0x07000000UL
#define COLOR_DKGRAY 0x08404040UL
#define COLOR_GRAY 0x09808080UL
#define COLOR_LTGRAY 0x0AC0C0C0UL
#define COLOR_WHITE 0x0BFFFFFFUL
#define COLOR_UNUSED 0x10000000UL

/* One colour of a window or control: the component's single bit and its colour. */
typedef struct COLOR_PAIR {
    long component;
    COLOR color;
} COLOR_PAIR;

/* The colours a window or control uses, one pair per component; the pairs belong to the set. */
typedef struct COLOR_SET {
    COLOR_PAIR* pairs; /* ended by a pair whose component is 0 */
    long present;      /* the components that have a pair */
    long allowed;      /* the components the window's type accepts */
    short count;
    short capacity;
} COLOR_SET;

/* Handles: pointers to records that only the toolkit reads, apart from the window's magic and
   application data (see zeb/window.h). */
typedef struct zeb_window* WINDOW;
typedef struct zeb_font* FONT;
typedef struct zeb_palette* PALETTE;
typedef struct zeb_image* IMAGE;
typedef struct zeb_picture* PICTURE;
typedef struct zeb_qel* QEL;
typedef struct zeb_txedit* TXEDIT;

struct EVENT;
/* A window's event handler; its result travels back to the sender. */
typedef long (*EVENT_HANDLER)(WINDOW win, struct EVENT* event);

ZEB_STATIC_ASSERT(sizeof(BOOLEAN) == 2, "BOOLEAN is 16 bits");
ZEB_STATIC_ASSERT(sizeof(RECT) == 8, "RECT is four 16-bit values");
ZEB_STATIC_ASSERT(sizeof(POINT) == 4, "POINT packs into 32 bits");
ZEB_STATIC_ASSERT(sizeof(COLOR) == 8, "COLOR is a 64-bit word");
ZEB_STATIC_ASSERT(sizeof(COLOR_SET) == 32, "COLOR_SET layout");

ZEB_END_DECLS

#endif
