/* Drawing tools: pen, brush, draw mode, colours and the opaque-text flag. */
#ifndef ZEB_TOOLS_H
#define ZEB_TOOLS_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Patterns of pens and brushes. A hollow pen or brush draws nothing; PATTERN_RUBBER is the pen
   of rubber bands. */
typedef enum PATTERN {
    PATTERN_NONE = 0,
    PATTERN_HOLLOW = 1,
    PATTERN_SOLID = 2,
    PATTERN_HORZ = 3,
    PATTERN_VERT = 4,
    PATTERN_FDIAG = 5,
    PATTERN_BDIAG = 6,
    PATTERN_CROSS = 7,
    PATTERN_DIAGCROSS = 8,
    PATTERN_RUBBER = 9
} PATTERN;

/* How drawing combines with the pixels already there. */
typedef enum DRAW_MODE {
    DRAW_MODE_COPY = 0,
    DRAW_MODE_AND = 1,
    DRAW_MODE_XOR = 2,
    DRAW_MODE_OR = 3,
    DRAW_MODE_NOT_COPY = 4,
    DRAW_MODE_AND_NOT = 5,
    DRAW_MODE_EQUIV = 6,
    DRAW_MODE_OR_2 = 7
} DRAW_MODE;

/* Line styles of a pen. */
#define PEN_STYLE_SOLID 0
#define PEN_STYLE_DOTTED 1
#define PEN_STYLE_DASHED 2

/* A pen: the lines and outlines of figures. */
typedef struct CPEN {
    short width; /* in pixels, or printer dots in a print window */
    int pattern; /* PATTERN */
    int style;   /* PEN_STYLE_ */
    COLOR color;
} CPEN;

/* A brush: the inside of figures. */
typedef struct CBRUSH {
    int pattern; /* PATTERN */
    COLOR color;
} CBRUSH;

/* All the drawing tools of a window at once. */
typedef struct CTOOLS {
    CPEN pen;
    CBRUSH brush;
    int mode;            /* DRAW_MODE */
    COLOR fore_color;    /* text */
    COLOR back_color;    /* behind opaque text and between the lines of hatched brushes */
    BOOLEAN opaque_text; /* text is drawn on a box of the background colour */
} CTOOLS;

ZEB_STATIC_ASSERT(sizeof(CPEN) == 24, "CPEN layout");
ZEB_STATIC_ASSERT(sizeof(CBRUSH) == 16, "CBRUSH layout");
ZEB_STATIC_ASSERT(sizeof(CTOOLS) == 72, "CTOOLS layout");

ZEB_END_DECLS

#endif
