/*
 * Asks the X server for the font names of a pattern, freeing the previous answer first so that one
 * object holds one list at most.
 */
#include "native/font/server_fonts.h"

#include <X11/Xlib.h>

#include "xm/app/startup.h"

namespace zeb {

bool ServerFonts::list(const char* pattern, int max)
{
    forget();
    if (zeb_display != nullptr && pattern != nullptr)
        names_ = XListFonts(zeb_display, pattern, max, &count_);
    if (names_ == nullptr)
        count_ = 0;
    return count_ > 0;
}

void ServerFonts::forget()
{
    if (names_ != nullptr)
        XFreeFontNames(names_);
    names_ = nullptr;
    count_ = 0;
}

}  // namespace zeb
