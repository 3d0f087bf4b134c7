#include "xm/window/widget_query.h"

#include <X11/Intrinsic.h>

#include "native/xt/arguments.h"

namespace zeb {

XResourceId widget_window(WidgetRef widget)
{
    return widget != nullptr && XtIsRealized(widget) != False ? XtWindow(widget) : 0;
}

bool widget_background(WidgetRef widget, Rgb16& color)
{
    const XResourceId window = widget_window(widget);
    if (window == 0)
        return false;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(XtDisplay(widget), window, &attributes) == 0)
        return false;
    XColor query{};
    query.pixel = xt::get(widget, xt::background);
    XQueryColor(XtDisplay(widget), attributes.colormap, &query);
    color = Rgb16{query.red, query.green, query.blue};
    return true;
}

}  // namespace zeb
