// Questions about a widget that need the display.
#include "xm/window/widget_query.h"

#include <X11/Intrinsic.h>

#include "native/xt/arguments.h"

namespace zeb {

XResourceId widget_window(WidgetRef widget)
{
    return widget != nullptr && XtIsRealized(widget) ? XtWindow(widget) : 0;
}

bool widget_background(WidgetRef widget, Rgb16& color)
{
    // Null and unrealised widgets stop here, before any resource is read, and color stays
    // untouched.
    if (widget_window(widget) == 0)
        return false;
    XColor cell{};
    // XQueryColor takes the pixel from cell and fills in its red, green and blue.
    cell.pixel = xt::get(widget, xt::background);
    XQueryColor(XtDisplay(widget), xt::get(widget, xt::colormap), &cell);
    color = {cell.red, cell.green, cell.blue};
    return true;
}

}  // namespace zeb
