/* Definition records: window, dialog and control entries, menu items and accelerators. */
#ifndef ZEB_WINDEF_H
#define ZEB_WINDEF_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

struct MENU_ITEM;

/* One entry of a definition array: a window or dialog first, then its controls, ended by an
   entry of type 0. Everything the pointers name belongs to the array. */
typedef struct win_def {
    int type;  /* W_ or WC_ type; 0 ends the array */
    RECT rect; /* in the entry's units */
    char* title;
    int units;          /* 0 pixels; 1 and 2 character-based */
    COLOR_PAIR* colors; /* ended by component 0; NULL when none */
    union {
        struct {
            short menubar_id;
            struct MENU_ITEM* menu;
            long flags; /* WIN_FLAG_ */
            FONT font;  /* the font given to new controls */
        } win;          /* types 1, 2, 3, 7, 9 */
        struct {
            long flags; /* DLG_FLAG_ */
            FONT font;
        } dlg; /* types 10, 11 */
        struct {
            short id;
            short icon_id;
            long flags; /* CTL_FLAG_ */
            FONT font;
        } ctl; /* types 12 to 22, 24 and above */
        struct {
            short attributes; /* TXATTR_ */
            FONT font;        /* the font resource id until resolved */
            short margin;
            short limit;
            short id;
        } tx; /* type 23 */
    } u;
} win_def;

/* Menu item flags. */
#define MENU_ITEM_ENABLED 0x1
#define MENU_ITEM_CHECKED 0x2
#define MENU_ITEM_CHECKABLE 0x4
#define MENU_ITEM_SEPARATOR 0x8

/* One item of a menu array; an array ends with tag 0. Everything it names is owned. */
typedef struct MENU_ITEM {
    short tag;
    char* text;
    short mnemonic;
    unsigned char flags; /* MENU_ITEM_ */
    struct MENU_ITEM* submenu;
    char* key_translation; /* the X translation of the accelerator */
    char* accel_text;      /* the accelerator as shown */
} MENU_ITEM;

/* Accelerator modifiers. */
#define ACCEL_CTRL 0x40
#define ACCEL_SHIFT 0x80
#define ACCEL_ALT 0x100

/* One accelerator: the key that chooses a menu item. */
typedef struct ACCEL_ENTRY {
    short tag;       /* the menu item's tag */
    short key;       /* the character or VKEY_ code */
    short modifiers; /* ACCEL_ */
} ACCEL_ENTRY;

ZEB_STATIC_ASSERT(sizeof(win_def) == 72, "win_def is 72 bytes");
ZEB_STATIC_ASSERT(sizeof(MENU_ITEM) == 48, "a menu item is 48 bytes");
ZEB_STATIC_ASSERT(sizeof(ACCEL_ENTRY) == 6, "an accelerator is three 16-bit values");

ZEB_END_DECLS

#endif
