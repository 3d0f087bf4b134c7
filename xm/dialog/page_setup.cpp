// The page setup dialog belongs to the PostScript driver; the standard dialogs lead to it.
#include "print/driver.h"
#include "zeb/dm.h"

extern "C" {

ZEB_API BOOLEAN zebk_dm_post_page_setup(PRINT_REC* print_record)
{
    return zeb::zebvi_pr_page_setup_dlg(print_record);
}

}  // extern "C"
