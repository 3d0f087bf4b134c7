/* Printing: print records, page setup and print windows that turn drawing into a PostScript
   document. */
#ifndef ZEB_PRINT_H
#define ZEB_PRINT_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* A print job's page: sizes are in printer dots. The toolkit keeps the printable sizes equal
   to the page sizes less twice the margin. */
typedef struct PRINT_REC {
    unsigned short magic; /* 0x7961 */
    void* print_window;   /* the document's output state while a print window is open */
    long margin;          /* on every side */
    long page_width;      /* the whole page, turned with the orientation */
    long page_height;
    long printable_width; /* page width less twice the margin */
    long printable_height;
    unsigned short resolution; /* dots per inch */
    short sideways;            /* 1: the page is turned by 90 degrees; 0: portrait */
    int paper;                 /* index into the paper table: letter, legal, A4, B5 */
    long scale;                /* percent, 1 to 1000 */
    short arrow_size;          /* operand of the printed arrowheads */
    int image_mode;            /* images: 0 black and white, 1 grey, 2 colour */
} PRINT_REC;

ZEB_STATIC_ASSERT(sizeof(PRINT_REC) == 80, "PRINT_REC layout");

/* Print records */

/* A new record for a letter page at 300 dots per inch, portrait, margin 75, scale 100; its
   size in bytes goes to *size when size is not NULL. Freed with zebk_print_destroy. NULL when
   memory fails (error 0x00510000). */
ZEB_API PRINT_REC* zebk_print_create(int* size);
/* Frees the record. NULL or anything that is not a print record is fatal. */
ZEB_API void zebk_print_destroy(PRINT_REC* print_record);
/* Whether the record is usable: its magic, resolution, scale and sizes make sense. Any pointer
   may be asked; nothing is reported. */
ZEB_API BOOLEAN zebk_print_is_valid(PRINT_REC* print_record);
/* Orientation 0 portrait, 1 sideways; FALSE for another value. */
ZEB_API BOOLEAN zebk_print_set_page_orient(PRINT_REC* print_record, int orientation);
/* Sets the page size, in inches (units 0) or millimetres (units 1), and picks the paper that
   fits it best; FALSE for other units. */
ZEB_API BOOLEAN zebk_print_set_page_size(PRINT_REC* print_record, double width, double height,
                                         int units);
/* Calls function(data) inside an error frame and returns its result; no thread is made. */
ZEB_API BOOLEAN zebk_print_start_thread(BOOLEAN (*function)(void* data), void* data);
/* The job brackets: open answers TRUE, close does nothing. */
ZEB_API BOOLEAN zebk_print_open(PRINT_REC* print_record);
ZEB_API void zebk_print_close(PRINT_REC* print_record);
/* Starts and ends a page of the record's document; FALSE when the document has no prologue. */
ZEB_API BOOLEAN zebk_print_open_page(PRINT_REC* print_record);
ZEB_API BOOLEAN zebk_print_close_page(PRINT_REC* print_record);
/* The rectangle to draw next on the page: the whole printable page the first time, then
   NULL. The rectangle belongs to the document. */
ZEB_API RECT* zebk_print_get_next_band(void);

/* The output file of the next print window; NULL until set, the first print window then picks
   a temporary name of the process (attribute 13000). */
extern ZEB_API char* wox_print_filename;
/* The command run on each finished document, its first "%s" replaced by the file name quoted
   for the shell; NULL runs none (attribute 13012). */
extern ZEB_API char* wox_print_command;

/* Print window creation */

/* A new print window that draws into the PostScript file of attribute 13000 (a temporary
   file of the process when none is named) with the page of the print record; the title names
   the document. NULL when the document cannot be opened. */
ZEB_API WINDOW zebk_print_create_win(PRINT_REC* print_record, const char* title);

/* Names the prolog file of a print window's document (at most 255 bytes; NULL changes
   nothing). The prologue is written when the window is made, so this affects only documents
   whose prologue is still to come. An invalid record is fatal. */
ZEB_API void zebvi_pr_set_prolog_file(void* print_window, const char* name);

ZEB_END_DECLS

#endif
