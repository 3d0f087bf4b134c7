/* Printing: print windows that turn drawing into a PostScript document. */
#ifndef ZEB_PRINT_H
#define ZEB_PRINT_H

#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* A print job's page description. */
typedef struct PRINT_REC PRINT_REC;

/* Print window creation */

/* A new print window that draws into the PostScript file of attribute 13000 (a temporary
   file of the process when none is named) with the page of the print record; the title names
   the document. NULL when the document cannot be opened. */
ZEB_API WINDOW zebk_print_create_win(PRINT_REC* print_record, const char* title);

ZEB_END_DECLS

#endif
