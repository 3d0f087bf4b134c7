// A tree view's events: clicks select, double clicks and Enter toggle, Up and Down move the
// selection, and its own scroll bars scroll. Every act goes to the parent as an E_CONTROL,
// after which the view touches nothing: the parent may have destroyed it.
#include <algorithm>

#include "core/treeview/view.h"
#include "core/window/record.h"
#include "zeb/ctl.h"
#include "zeb/win.h"

namespace zeb::treeview {
namespace {

constexpr int kEnter = 13;
constexpr int kUp = 301;
constexpr int kDown = 302;
constexpr int kKeypadUp = 380;
constexpr int kKeypadDown = 381;
// The largest value of a signed 16-bit number, which is what a scroll event has for the thumb
// position.
constexpr int kLargestShortPosition = 32767;

// What an act reports to the parent. The members default to false so that callers name just those
// that hold.
struct Flags {
    bool single = false;
    bool dbl = false;
    bool expanded = false;
    bool collapsed = false;
};

// Builds the event on the stack and dispatches it to the parent before returning. Callers make
// this their last step, because view and node may be gone afterwards.
void notify(WINDOW win, const View& view, TREEVIEW_NODE node, Flags flags)
{
    EVENT event{};
    event.type = E_CONTROL;
    event.v.ctl.id = static_cast<short>(view.id);
    event.v.ctl.ctl.ctl_type = WC_TREEVIEW;
    event.v.ctl.ctl.ctl_win = win;
    auto& data = event.v.ctl.ctl.ctl_data.treeview;
    data.node = node;
    data.single = flags.single ? TRUE : FALSE;
    data.dbl = flags.dbl ? TRUE : FALSE;
    data.expanded = flags.expanded ? TRUE : FALSE;
    data.collapsed = flags.collapsed ? TRUE : FALSE;
    zebv_win_dispatch_event(record(win)->head.parent, &event);
}

// While the view is suspended the change stays in the nodes, and nothing is redrawn here.
void refresh(WINDOW win, const View& view)
{
    if (!view.suspended)
        zebv_treeview_update(win);
}

// A view without the bar counts as scrolled to 0, so the row arithmetic needs no case of its own.
int bar_position(WINDOW bar)
{
    return bar != nullptr ? zebk_sbar_get_pos(bar, SBAR_CONTROL) : 0;
}

// The row under the point, or -1 outside the rows and the bars.
long row_at(WINDOW win, const View& view, POINT where)
{
    // The bars lie inside the client rectangle, so the strip that each shown bar covers is taken
    // off before the point is tested.
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    int right = client.right - (view.vbar_shown ? vbar_width() : 0);
    int bottom = client.bottom - (view.hbar_shown ? hbar_height() : 0);
    bottom = std::min(bottom, view.content_height);
    if (where.v < client.top || where.v >= bottom || where.h < client.left || where.h >= right)
        return -1;
    // With rows 16 high and the bar at 40, a click at 10 lands in row (10 + 40) / 16 = 3. The
    // check against the row count is still needed: three rows make a content of 48, and at
    // position 40 a click at 30 passes the test above but comes out as row 4.
    const long row = (static_cast<long>(where.v) + bar_position(view.vbar)) / row_height(view);
    return row < static_cast<long>(view.rows.size()) ? row : -1;
}

// The attributes are tested in the order none, single, multiple, and the first one set decides. A
// view with none of them keeps its selection, yet the parent is still told of the click.
void press(WINDOW win, View& view, const EVENT& event)
{
    TREEVIEW_NODE node = node_at(view, row_at(win, view, event.v.mouse.where));
    if (node == nullptr)
        return;
    if ((view.attributes & TREEVIEW_ATTR_SELECT_NONE) != 0) {
        clear_selection(view);
    } else if ((view.attributes & TREEVIEW_ATTR_SELECT_SINGLE) != 0) {
        clear_selection(view);
        zebv_treeview_select_node_simple(node, TRUE);
    } else if ((view.attributes & TREEVIEW_ATTR_SELECT_MULTIPLE) != 0) {
        // Control held down adds the node to the selection; without it the node replaces the
        // selection. A node already selected stays so, since a click does not toggle it.
        if (event.v.mouse.control == FALSE)
            clear_selection(view);
        zebv_treeview_select_node_simple(node, TRUE);
    }
    refresh(win, view);
    notify(win, view, node, Flags{.single = true});
}

// The node's callback may change the tree or destroy the view: both are looked up again.
void toggle(WINDOW win, View* view, long row, bool dbl)
{
    TREEVIEW_NODE node = node_at(*view, row);
    if (node == nullptr)
        return;
    // The callback runs before anything changes, and FALSE from it stops both the toggling and the
    // event to the parent. still_there is asked first, because view may not be read once the
    // window has gone.
    if (node->callback != nullptr) {
        const BOOLEAN go_on = node->callback(win, node);
        if (!still_there(win, view) || go_on == FALSE)
            return;
        // Looked up by row number, so if the callback had the rows rebuilt, this can be another
        // node than the one it was called with.
        node = node_at(*view, row);
        if (node == nullptr)
            return;
    }
    const BOOLEAN recursive = (view->attributes & TREEVIEW_ATTR_RECURSIVE) != 0 ? TRUE : FALSE;
    // The node's own state picks the direction for the whole subtree: a recursive toggle of an
    // open node closes its descendants, whether they were open or not.
    if (node->expanded != FALSE)
        zebv_treeview_collapse_node(node, recursive);
    else
        zebv_treeview_expand_node(node, recursive);
    refresh(win, *view);
    Flags flags{.dbl = dbl};
    // Other node types report neither expanded nor collapsed, so a double click on a leaf arrives
    // with dbl alone set.
    if (node->type == TREEVIEW_NODE_CONTAINER) {
        flags.expanded = node->expanded != FALSE;
        flags.collapsed = !flags.expanded;
    }
    notify(win, *view, node, flags);
}

// The last selected row, searching up from the bottom; 0 when none is.
long current_row(const View& view)
{
    for (long row = static_cast<long>(view.rows.size()) - 1; row >= 0; --row) {
        TREEVIEW_NODE node = node_at(view, row);
        if (node != nullptr && node->selected != FALSE)
            return row;
    }
    // Row 0 serves as the starting point when nothing is selected: Down then goes to row 1, Up
    // selects row 0 itself, and Enter toggles it.
    return 0;
}

// Moves the selection by one row and the vertical bar by one line height, so the selected row
// keeps its place on the screen while the bar has room to move.
void move(WINDOW win, View& view, long row, int step)
{
    const long last = static_cast<long>(view.rows.size()) - 1;
    if (view.vbar != nullptr && ((step < 0 && row > 0) || (step > 0 && row < last))) {
        int minimum = 0;
        int maximum = 0;
        zebk_sbar_get_range(view.vbar, SBAR_CONTROL, &minimum, &maximum);
        const int position = bar_position(view.vbar);
        const int proportion = zebk_sbar_get_proportion(view.vbar, SBAR_CONTROL);
        // The furthest position is the range less the proportion in view. With a range of 0 to
        // 320, a proportion of 100 and lines of 16, a step down from 210 is cut from 226 to 220.
        zebk_sbar_set_pos(view.vbar, SBAR_CONTROL,
                          step < 0 ? std::max(position - view.line_height, minimum)
                                   : std::min(position + view.line_height, maximum - proportion));
    }
    // On the first or last row the step is dropped, but the row is selected again and the parent
    // still gets its event.
    if ((step < 0 && row > 0) || (step > 0 && row < last))
        row += step;
    TREEVIEW_NODE node = node_at(view, row);
    if (node == nullptr)
        return;
    clear_selection(view);
    zebv_treeview_select_node_simple(node, TRUE);
    refresh(win, view);
    notify(win, view, node, Flags{});
}

// The keyboard works in single selection alone, where one current row is defined. Rows must exist
// too, since current_row gives 0 even for an empty view.
void key(WINDOW win, View* view, const EVENT& event)
{
    if ((view->attributes & TREEVIEW_ATTR_SELECT_SINGLE) == 0 || view->rows.empty())
        return;
    const long row = current_row(*view);
    const int ch = event.v.chr.ch;
    if (ch == kEnter)
        toggle(win, view, row, false);
    else if (event.v.chr.virtual_key != FALSE && (ch == kUp || ch == kKeypadUp))
        move(win, *view, row, -1);
    else if (event.v.chr.virtual_key != FALSE && (ch == kDown || ch == kKeypadDown))
        move(win, *view, row, 1);
}

// Handles the view's own bars. The id and the window must both match, so an event from another
// control that happens to use the same id is ignored.
void scroll(WINDOW win, const View& view, const EVENT& event)
{
    const int id = event.v.ctl.id;
    const WINDOW bar = id == kHorizontalBarId ? view.hbar
                       : id == kVerticalBarId ? view.vbar
                                              : nullptr;
    if (bar == nullptr || event.v.ctl.ctl.ctl_win != bar)
        return;
    int minimum = 0;
    int maximum = 0;
    zebk_sbar_get_range(bar, SBAR_CONTROL, &minimum, &maximum);
    const int position = zebk_sbar_get_pos(bar, SBAR_CONTROL);
    const int proportion = zebk_sbar_get_proportion(bar, SBAR_CONTROL);
    // A vertical line step is one row high, a horizontal one a single unit.
    const int step = id == kVerticalBarId ? view.line_height : 1;
    int target = position;
    switch (event.v.ctl.ctl.ctl_data.scroll.what) {
        case SCROLL_LINE_UP:
            target = std::max(position - step, minimum);
            break;
        case SCROLL_LINE_DOWN:
            target = std::min(position + step, maximum - proportion);
            break;
        // A page is the proportion in view. With a range of 0 to 400 and a proportion of 100, a
        // page down from 50 gives 150, while one from 250 is cut from 350 to 300.
        case SCROLL_PAGE_UP:
            target = std::max(position - proportion, minimum);
            break;
        case SCROLL_PAGE_DOWN:
            target = std::min(position + proportion, maximum - proportion);
            break;
        case SCROLL_THUMB_TRACK:
            // The event carries 16 bits; past them, the bar itself knows where its thumb is.
            target =
                maximum > kLargestShortPosition ? position : event.v.ctl.ctl.ctl_data.scroll.pos;
            break;
        default:
            return;
    }
    zebk_sbar_set_pos(bar, SBAR_CONTROL, target);
    // The rows are the same as before, so drawing is enough; it renders another band if the new
    // position has left the present one.
    zebv_treeview_draw_view(win);
}

}  // namespace
}  // namespace zeb::treeview

extern "C" {

// Routes the window's events to the functions above. Most branches may end with the view
// destroyed, so nothing after the switch reads it, and the result is 0 whatever happened.
ZEB_API long zebv_treeview_eh(WINDOW win, EVENT* event)
{
    using namespace zeb::treeview;
    View* view = view_of(win);
    if (view == nullptr || event == nullptr)
        return 0;
    switch (event->type) {
        case E_DESTROY:
            zebv_treeview_destroy(win);
            break;
        case E_SIZE:
            // The layout of the rows does not depend on the window's size, so they are drawn again
            // without a build.
            if (!view->suspended)
                zebv_treeview_draw_view(win);
            break;
        case E_UPDATE:
            // An exposure: the rows of the last build serve unless something has changed.
            if (!view->suspended) {
                build(win, *view, true);
                zebv_treeview_draw_view(win);
            }
            break;
        case E_MOUSE_DOWN:
            press(win, *view, *event);
            break;
        case E_MOUSE_DBL:
            // A point outside the rows gives row -1, for which toggle finds no node and does
            // nothing.
            toggle(win, view, row_at(win, *view, event->v.mouse.where), true);
            break;
        case E_CHAR:
            key(win, view, *event);
            break;
        case E_CONTROL:
            scroll(win, *view, *event);
            break;
        default:
            break;
    }
    return 0;
}

}  // extern "C"
