/*
 * Hides a list and its scroll bars behind frame widgets that are mapped on top of them. Each frame
 * is created the first time it is needed and its widget is stored in the user data of its holder,
 * which is the list's parent for the list and the bar itself for a scroll bar. Uncovering only
 * unmaps the windows, so the next cover_list finds the frames again and raises them. That user
 * data must therefore hold nothing else.
 */
#include "xm/control/list_cover.h"

#include <algorithm>

#include <Xm/Frame.h>
#include <Xm/ScrollBarP.h>
#include <Xm/ScrolledW.h>

#include "core/error/report.h"
#include "native/xt/arguments.h"

namespace {

namespace xt = zeb::xt;

// The names Motif gives the scroll bars of a scrolled window. A bar that isn't found is skipped.
constexpr const char* kScrollBarNames[] = {"VertScrollBar", "HorScrollBar"};

struct Area {
    int x;
    int y;
    int width;
    int height;
};

// The cover kept in the widget's user data, or NULL; anything else there is fatal.
Widget cover_of(Widget holder, MSG_ID id)
{
    auto* cover = static_cast<Widget>(xt::get(holder, xt::user_data));
    ZEB_REQUIRE(cover == nullptr || XmIsFrame(cover), id, nullptr);
    return cover;
}

Widget make_cover(Widget parent, const Area& area)
{
    // A window of zero width or height is an X error, so both are at least 1: a list 2 pixels wide
    // would otherwise give 0.
    xt::Args<5> args;
    args.set(xt::x, area.x)
        .set(xt::y, area.y)
        .set(xt::width, std::max(area.width, 1))
        .set(xt::height, std::max(area.height, 1))
        .set(xt::Resource<unsigned char>{XmNscrolledWindowChildType}, XmNO_SCROLL);
    Widget frame = XmCreateFrame(parent, const_cast<char*>(""), args.list(), args.count());
    XtManageChild(frame);
    XtRealizeWidget(frame);
    XSync(XtDisplayOfObject(frame), False);
    return frame;
}

void show_cover(Widget holder, Widget parent, const Area& area, MSG_ID id)
{
    Widget cover = cover_of(holder, id);
    if (cover == nullptr) {
        cover = make_cover(parent, area);
        xt::set(holder, xt::user_data, static_cast<XtPointer>(cover));
    }
    if (XtIsRealized(cover))
        XMapRaised(XtDisplayOfObject(cover), XtWindowOfObject(cover));
}

void hide_cover(Widget holder, MSG_ID id)
{
    Widget cover = cover_of(holder, id);
    if (cover != nullptr && XtIsRealized(cover))
        XUnmapWindow(XtDisplayOfObject(cover), XtWindowOfObject(cover));
}

Area slider_area(Widget bar)
{
    // The slider area is relative to the bar, while the frame is the bar's sibling, so the bar's
    // own position is added.
    const auto* sb = reinterpret_cast<XmScrollBarWidget>(bar);
    return {xt::get(bar, xt::x) + sb->scrollBar.slider_area_x,
            xt::get(bar, xt::y) + sb->scrollBar.slider_area_y, sb->scrollBar.slider_area_width,
            sb->scrollBar.slider_area_height};
}

}  // namespace

namespace zeb {

void cover_list(WidgetRef list)
{
    Widget window = XtParent(list);
    show_cover(window, window, {1, 1, xt::get(list, xt::width) - 2, xt::get(list, xt::height) - 2},
               0x0034C5D8);
    for (const char* name : kScrollBarNames) {
        Widget bar = XtNameToWidget(window, name);
        if (bar != nullptr)
            show_cover(bar, window, slider_area(bar), 0x0034C5DD);
    }
}

void uncover_list(WidgetRef list)
{
    Widget window = XtParent(list);
    hide_cover(window, 0x0034C5E2);
    for (const char* name : kScrollBarNames) {
        Widget bar = XtNameToWidget(window, name);
        if (bar != nullptr)
            hide_cover(bar, 0x0034C5E7);
    }
}

}  // namespace zeb
