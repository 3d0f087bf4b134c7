// A tree view's life: creation, destruction, its settings and its selection.
#include "core/treeview/view.h"

#include <algorithm>
#include <initializer_list>
#include <new>

#include "core/window/alive.h"
#include "core/window/record.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/dwin.h"
#include "zeb/font.h"
#include "zeb/image.h"
#include "zeb/memory.h"
#include "zeb/str.h"
#include "zeb/win.h"
#include "zeb/windef.h"
#include "zeb/window.h"

namespace zeb::treeview {
namespace {

constexpr long kForeground = 2;
constexpr long kFace = 4;
// Fallback indent for a view whose default images are all missing or have no width.
constexpr int kDefaultIndent = 20;

// The size starts at zero, so a null image counts as width 0 and can never win the maximum taken
// when the view is created.
int width_of(IMAGE image)
{
    short width = 0;
    short height = 0;
    if (image != nullptr)
        zebv_image_get_dimensions(image, &width, &height);
    return width;
}

// The last pair of the component in the view's own colours, else in its parent's.
bool control_color(WINDOW win, long component, COLOR& color)
{
    // The parent's table is consulted only when the window has no table at all. A table that
    // merely lacks the component ends the search, and the callers then fall back to the drawing
    // tools.
    COLOR_PAIR* pairs = zebk_win_get_ctl_colors(win);
    if (pairs == nullptr)
        pairs = zebk_win_get_ctl_colors(record(win)->head.parent);
    bool found = false;
    // Component 0 ends the table. The loop runs on after a match, so of two pairs for the same
    // component the later one wins; without a match, color is left untouched.
    for (const COLOR_PAIR* p = pairs; p != nullptr && p->component != 0; ++p) {
        if (p->component == component) {
            color = p->color;
            found = true;
        }
    }
    zebv_mem_free(pairs);
    return found;
}

WINDOW make_bar(WINDOW win, int type, const RECT& where, int id)
{
    // Bars start invisible with an empty range. A bar that cannot be created is returned as null.
    WINDOW bar = zebk_ctl_create(type, &where, "", win, CTL_FLAG_INVISIBLE, nullptr, id);
    if (bar != nullptr) {
        zebk_sbar_set_range(bar, SBAR_CONTROL, 0, 0);
        zebk_sbar_set_pos(bar, SBAR_CONTROL, 0);
        zebk_sbar_set_proportion(bar, SBAR_CONTROL, 0);
    }
    return bar;
}

void make_bars(WINDOW win, View& view)
{
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    const int h = hbar_height();
    const int w = vbar_width();
    // RECT is filled in the order top, left, bottom, right. With a client area of 0, 0, 200, 300
    // and both bars 16 thick, the horizontal bar gets 184, 0, 200, 284 and the vertical one 0,
    // 284, 184, 300, leaving the bottom right corner to neither.
    const RECT across{static_cast<short>(client.bottom - h), client.left, client.bottom,
                      static_cast<short>(client.right - w)};
    const RECT down{client.top, static_cast<short>(client.right - w),
                    static_cast<short>(client.bottom - h), client.right};
    view.hbar = make_bar(win, WC_HSCROLL, across, kHorizontalBarId);
    view.vbar = make_bar(win, WC_VSCROLL, down, kVerticalBarId);
}

void make_font(WINDOW win)
{
    FONT font = zebv_font_create();
    if (font != nullptr) {
        zebv_font_set_win(font, win);
        zebv_font_make_ready(font);
    }
    // The old font is destroyed only once its replacement has been made. If creation failed, the
    // record ends up with no control font, a case font_line_height allows for.
    WindowRecord& w = *record(win);
    zebv_font_destroy(w.control_font);
    w.control_font = font;
}

// Adds the three metrics, so leading 2, ascent 11 and descent 3 give 16. Without a control font
// the result is 0, which row_height turns into 1 before anything divides by it.
int font_line_height(WINDOW win)
{
    int leading = 0;
    int ascent = 0;
    int descent = 0;
    if (FONT font = record(win)->control_font; font != nullptr)
        zebk_font_get_metrics(font, &leading, &ascent, &descent);
    return leading + ascent + descent;
}

// While the view is suspended nothing is rebuilt here; zebv_treeview_resume does the update that
// was skipped.
void refresh(WINDOW win, const View& view)
{
    if (!view.suspended)
        zebv_treeview_update(win);
}

}  // namespace

View* view_of(WINDOW win)
{
    // The kind bit is tested before the cast because type_area is untyped. A tree view whose state
    // has been detached by zebv_treeview_destroy also yields null.
    if (!is_live_window(win) || (record(win)->head.kind & WK_TREEVIEW) == 0)
        return nullptr;
    return static_cast<View*>(record(win)->type_area);
}

bool still_there(WINDOW win, const View* view)
{
    // Compares pointers without reading through view, so it can be asked even after the state has
    // been freed.
    return view != nullptr && view_of(win) == view;
}

TREEVIEW_NODE node_at(const View& view, long row)
{
    if (row < 0 || row >= static_cast<long>(view.rows.size()))
        return nullptr;
    TREEVIEW_NODE node = view.rows[static_cast<std::size_t>(row)].node;
    // Rows keep node handles that may outlive their nodes, so the handle is looked up in the live
    // set and not dereferenced.
    return live::contains(node, live::Kind::treeview_node) ? node : nullptr;
}

int hbar_height()
{
    return static_cast<int>(zebk_vobj_get_attr(nullptr, ATTR_HSCROLL_HEIGHT));
}

int vbar_width()
{
    return static_cast<int>(zebk_vobj_get_attr(nullptr, ATTR_VSCROLL_WIDTH));
}

COLOR background_of(WINDOW win)
{
    COLOR color = 0;
    if (control_color(win, kFace, color))
        return color;
    CTOOLS tools{};
    zebk_dwin_get_draw_ctools(win, &tools);
    return tools.back_color;
}

COLOR foreground_of(WINDOW win)
{
    COLOR color = 0;
    if (control_color(win, kForeground, color))
        return color;
    CTOOLS tools{};
    zebk_dwin_get_draw_ctools(win, &tools);
    return tools.fore_color;
}

void fill_background(WINDOW win, const RECT& rect)
{
    CTOOLS saved{};
    zebk_dwin_get_draw_ctools(win, &saved);
    CTOOLS filling = saved;
    // The colour is worked out before the new tools go in, so that its fallback still reads the
    // back colour of the caller's tools.
    filling.brush = CBRUSH{PATTERN_SOLID, background_of(win)};
    filling.mode = DRAW_MODE_COPY;
    zebk_dwin_set_draw_ctools(win, &filling);
    zebv_dwin_set_std_cpen(win, 2);
    zebk_dwin_draw_rect(win, &rect);
    zebk_dwin_set_draw_ctools(win, &saved);
}

void clear_selection(View& view)
{
    zebv_treeview_unselect_all_nodes(view.root);
}

}  // namespace zeb::treeview

using zeb::treeview::View;
using zeb::treeview::view_of;

extern "C" {

ZEB_API WINDOW zebv_treeview_create(WINDOW parent, const RECT* rect, const char* title, long value,
                                    void* app_data, int id, IMAGE item_image, IMAGE collapsed_image,
                                    IMAGE expanded_image, long attributes, int line_height)
{
    win_def defs[2]{};
    defs[0].type = (attributes & TREEVIEW_ATTR_NO_BORDER) != 0 ? W_NO_BORDER : W_PLAIN;
    defs[0].rect = rect != nullptr ? *rect : RECT{};
    defs[0].title = const_cast<char*>(title != nullptr ? title : "");
    defs[0].u.win.menubar_id = -1;
    // Until the kind bit is set further down, view_of returns null for this window, so an event
    // reaching the handler this early finds no state.
    const WINDOW win = zebk_win_create_def(defs, parent, -1, zebv_treeview_eh, app_data);
    if (win == nullptr)
        return nullptr;

    void* memory = zebv_mem_zalloc(sizeof(View));
    TREEVIEW_NODE root = zebv_treeview_create_node(TREEVIEW_NODE_CONTAINER, nullptr, nullptr,
                                                   nullptr, "Root Node", nullptr, nullptr);
    // Both allocations are checked together. The state is not attached to the window yet, so
    // destroying the window cannot release it and each piece is freed here.
    if (memory == nullptr || root == nullptr) {
        zebv_mem_free(memory);
        if (root != nullptr)
            zebv_treeview_destroy_node(root);
        zebk_vobj_destroy(win);
        return nullptr;
    }
    // Constructs the View in zeb memory, so it must be taken down by an explicit destructor call
    // and zebv_mem_free, never by delete.
    auto* view = new (memory) View{};
    view->id = id;
    view->value = value;
    view->title = zebv_str_duplicate(title);
    view->attributes = attributes;
    view->root = root;
    zebv_treeview_node_set_root(root, TRUE);
    zeb::record(win)->type_area = view;
    zeb::record(win)->head.kind |= WK_TREEVIEW;

    zeb::treeview::make_bars(win, *view);
    // The view holds its own duplicates of the images and destroys them itself; the caller keeps
    // the originals.
    view->default_item = item_image != nullptr ? zebv_image_duplicate(item_image) : nullptr;
    view->default_collapsed =
        collapsed_image != nullptr ? zebv_image_duplicate(collapsed_image) : nullptr;
    view->default_expanded =
        expanded_image != nullptr ? zebv_image_duplicate(expanded_image) : nullptr;
    // Widths of 16, 12 and 0 give an indent of 16; three zeros give the default of 20.
    const int widest = std::max({zeb::treeview::width_of(view->default_item),
                                 zeb::treeview::width_of(view->default_collapsed),
                                 zeb::treeview::width_of(view->default_expanded)});
    view->indent = widest != 0 ? widest : zeb::treeview::kDefaultIndent;

    CTOOLS tools{};
    zebv_app_get_default_ctools(&tools);
    zebk_dwin_set_draw_ctools(win, &tools);
    // The font must be in place before an automatic line height is measured from it.
    zeb::treeview::make_font(win);
    view->automatic_line_height = line_height < 1;
    view->line_height =
        view->automatic_line_height ? zeb::treeview::font_line_height(win) : line_height;
    zebv_treeview_build_view(win);
    return win;
}

ZEB_API void zebv_treeview_destroy(WINDOW win)
{
    View* view = view_of(win);
    if (view == nullptr)
        return;
    // Detached first, so that any call arriving during the teardown gets null from view_of, and a
    // second destroy does nothing. The window itself is not destroyed here.
    zeb::record(win)->type_area = nullptr;
    zebv_mem_free(view->title);
    zebv_treeview_destroy_node(view->root);
    for (IMAGE image : {view->default_item, view->default_collapsed, view->default_expanded}) {
        if (image != nullptr)
            zebv_image_destroy(image);
    }
    if (view->pixmap != nullptr)
        zebk_vobj_destroy(view->pixmap);
    // Releases the rows. The other members are plain handles and values, which is why what they
    // own is released by hand above.
    view->~View();
    zebv_mem_free(view);
}

ZEB_API void zebv_treeview_update(WINDOW win)
{
    View* view = view_of(win);
    if (view == nullptr)
        return;
    zebv_treeview_build_view(win);
    zebv_treeview_draw_view(win);
}

ZEB_API void zebv_treeview_suspend(WINDOW win)
{
    // A flag and not a count: one resume ends any number of suspends.
    if (View* view = view_of(win))
        view->suspended = true;
}

ZEB_API void zebv_treeview_resume(WINDOW win)
{
    View* view = view_of(win);
    if (view == nullptr)
        return;
    view->suspended = false;
    zebv_treeview_update(win);
}

ZEB_API void zebv_treeview_select_node(WINDOW win, TREEVIEW_NODE node, BOOLEAN flag)
{
    View* view = view_of(win);
    if (view == nullptr)
        return;
    // None takes precedence over single, and single over multiple. With none of the three set, the
    // selection stays as it is.
    if ((view->attributes & TREEVIEW_ATTR_SELECT_NONE) != 0) {
        zeb::treeview::clear_selection(*view);
    } else if ((view->attributes & TREEVIEW_ATTR_SELECT_SINGLE) != 0) {
        // Cleared whatever the flag is, so passing FALSE for one node also deselects any other.
        zeb::treeview::clear_selection(*view);
        zebv_treeview_select_node_simple(node, flag);
    } else if ((view->attributes & TREEVIEW_ATTR_SELECT_MULTIPLE) != 0) {
        zebv_treeview_select_node_simple(node, flag);
    }
    zeb::treeview::refresh(win, *view);
}

ZEB_API TREEVIEW_NODE zebv_treeview_get_root_node(WINDOW win)
{
    const View* view = view_of(win);
    return view != nullptr ? view->root : nullptr;
}

ZEB_API long zebv_treeview_get_attributes(WINDOW win)
{
    const View* view = view_of(win);
    return view != nullptr ? view->attributes : 0;
}

ZEB_API void zebv_treeview_set_attributes(WINDOW win, long attributes)
{
    // Only stores the value: the selection is not adjusted and nothing is redrawn until the next
    // update.
    if (View* view = view_of(win))
        view->attributes = attributes;
}

ZEB_API int zebv_treeview_get_line_height(WINDOW win)
{
    const View* view = view_of(win);
    return view != nullptr ? view->line_height : 0;
}

ZEB_API void zebv_treeview_set_line_height(WINDOW win, long height)
{
    View* view = view_of(win);
    if (view == nullptr)
        return;
    // Zero or less asks for the font's height, and larger values are capped, so 40000 becomes
    // 32767. The view is not rebuilt here.
    view->automatic_line_height = height <= 0;
    view->line_height = height > 0 ? static_cast<int>(std::min<long>(height, 32767))
                                   : zeb::treeview::font_line_height(win);
}

}  // extern "C"
