// Laying a tree view's rows out, rendering a band of them into its pixmap and showing the part
// in view. A tall tree would need a pixmap taller than the server allows, and rendering all of
// it at every click would cost more than the click is worth: the pixmap holds only the rows
// around the view, and scrolling out of them renders another band.
#include <algorithm>
#include <climits>
#include <cstring>
#include <initializer_list>

#include "core/font/text_measure.h"
#include "core/memory/live.h"
#include "core/treeview/changes.h"
#include "core/treeview/view.h"
#include "core/window/record.h"
#include "zeb/app.h"
#include "zeb/ctl.h"
#include "zeb/dwin.h"
#include "zeb/font.h"
#include "zeb/image.h"
#include "zeb/pixmap.h"
#include "zeb/str.h"
#include "zeb/win.h"

namespace zeb::treeview {
namespace {

constexpr long kMaxRowTextBytes = 255;
constexpr int kLargestSide = 32767;  // of a pixmap
constexpr int kSmallestBand = 1024;  // rows of a short tree all fit in one band
constexpr int kBandViews = 2;        // a band is this many views high
constexpr int kGap = 5;
constexpr int kNoImageWidth = 10;

// Drawing coordinates have 16 bits. A plain cast would wrap 40000 to -25536 and put the point on
// the wrong side; the clamp keeps it at 32767, off the far edge.
short clamp_short(long value)
{
    return static_cast<short>(std::clamp<long>(value, SHRT_MIN, SHRT_MAX));
}

struct Size {
    int width = 0;
    int height = 0;
};

Size client_size(WINDOW win)
{
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    return {client.right - client.left, client.bottom - client.top};
}

const char* text_of(TREEVIEW_NODE node)
{
    return node->text != nullptr ? node->text : "";
}

// The characters of the first 255 bytes, or -1 for the whole of a shorter text.
long row_text_count(const char* text)
{
    if (std::strlen(text) <= static_cast<std::size_t>(kMaxRowTextBytes))
        return -1;
    return zebv_str_get_n_char_count(text, kMaxRowTextBytes, nullptr);
}

// One pre-order walk over the shown nodes yields each row with its depth, its parent's row and
// the row of its last child.
bool lay_out(View& view)
{
    // One level of the walk: the sibling to visit next, and the row and depth its nodes get. The
    // vector takes the place of recursion, so a deep tree does not use up the call stack.
    struct Frame {
        TREEVIEW_NODE next;
        int parent_row;
        int depth;
    };
    view.rows.clear();
    Vector<Frame> stack;
    const bool show_root = (view.attributes & TREEVIEW_ATTR_SHOW_ROOT) != 0;
    // False when memory runs out, in which case rows may be partly filled and the caller has to
    // clear them.
    return try_grow([&] {
        if (show_root)
            view.rows.push_back(Row{view.root, 0, -1, -1});
        // The root's children have depth 1 whether the root is shown or not. Under a hidden root
        // they have parent row -1; shown_depth evens out the difference when they are drawn.
        if (view.root->expanded != FALSE)
            stack.push_back(Frame{view.root->first_child, show_root ? 0 : -1, 1});
        while (!stack.empty()) {
            Frame& top = stack.back();
            TREEVIEW_NODE node = top.next;
            if (node == nullptr) {
                stack.pop_back();
                continue;
            }
            // Moved on before the push below, which may relocate the stack and leave the reference
            // top dangling. The depth is copied out for the same reason.
            top.next = node->next;
            const int row = static_cast<int>(view.rows.size());
            const int depth = top.depth;
            // Each child overwrites the value, so the last one stays. For a shown root with A,
            // which holds A1, and B, the rows are root 0, A 1, A1 2 and B 3; the root's entry goes
            // from 1 to 3 and A's ends at 2.
            if (top.parent_row >= 0)
                view.rows[static_cast<std::size_t>(top.parent_row)].last_child_row = row;
            view.rows.push_back(Row{node, depth, top.parent_row, -1});
            if (node->expanded != FALSE && node->first_child != nullptr)
                stack.push_back(Frame{node->first_child, row, depth + 1});
        }
        // Only containers proper draw the line down to their last child.
        for (Row& row : view.rows) {
            if (row.node->type != TREEVIEW_NODE_CONTAINER || row.node->visible_children == 0)
                row.last_child_row = -1;
        }
    });
}

// Makes the window's font ready and takes the row metrics from it. Without a control font the
// metrics are 0. A line height the caller has fixed is left alone.
void read_font(WINDOW win, View& view)
{
    int leading = 0;
    int ascent = 0;
    int descent = 0;
    if (FONT font = record(win)->control_font; font != nullptr) {
        zebv_font_set_win(font, win);
        zebv_font_make_ready(font);
        zebv_dwin_set_font(win, font);
        zebk_font_get_metrics(font, &leading, &ascent, &descent);
    }
    view.leading = leading;
    view.ascent = ascent;
    if (view.automatic_line_height)
        view.line_height = leading + ascent + descent;
}

// Under a hidden root the depths move up by one, so the root's children stand at the left edge.
int shown_depth(const View& view, int depth)
{
    return (view.attributes & TREEVIEW_ATTR_SHOW_ROOT) != 0 ? depth : depth - 1;
}

// Gives a bar a new range but keeps its position, cut to the content. The proportion is held to
// the content too, so the range less the proportion does not fall below 0 where scrolling uses it
// as the last position.
void set_bar(WINDOW bar, int content, int proportion)
{
    if (bar == nullptr)
        return;
    const int position = std::min(zebk_sbar_get_pos(bar, SBAR_CONTROL), content);
    zebk_sbar_set_range(bar, SBAR_CONTROL, 0, content);
    zebk_sbar_set_pos(bar, SBAR_CONTROL, position);
    zebk_sbar_set_proportion(bar, SBAR_CONTROL, std::min(content, proportion));
}

void set_bars(WINDOW win, const View& view)
{
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    const int h = hbar_height();
    const int w = vbar_width();
    // Each bar loses the thickness of the other when the other direction overflows. With a client
    // 200 wide and a vertical bar of 16, a content too tall leaves a horizontal proportion of 184.
    set_bar(view.hbar, view.content_width,
            view.content_height > client.bottom ? client.right - w : client.right);
    set_bar(view.vbar, view.content_height,
            view.content_width > client.right ? client.bottom - h : client.bottom);
}

// The band goes with the pixmap, since it describes what that pixmap holds; cover then has to
// create and paint both anew.
void forget_pixmap(View& view)
{
    if (view.pixmap != nullptr)
        zebk_vobj_destroy(view.pixmap);
    view.pixmap = nullptr;
    view.band = Band{};
}

// The node's own image comes first, then the view's default for the same state. The result may
// still be NULL, and the row is then drawn without an image.
IMAGE image_of(const View& view, TREEVIEW_NODE node)
{
    if (node->type != TREEVIEW_NODE_CONTAINER)
        return node->item_image != nullptr ? node->item_image : view.default_item;
    if (node->expanded != FALSE)
        return node->expanded_image != nullptr ? node->expanded_image : view.default_expanded;
    return node->collapsed_image != nullptr ? node->collapsed_image : view.default_collapsed;
}

// The width of one indent step before the gap: the wider of the two default container images, or
// 10 without either. Images set on single nodes do not count, so the levels line up across the
// tree.
int unit_of(const View& view)
{
    if (view.default_expanded == nullptr && view.default_collapsed == nullptr)
        return 10;
    short width = 0;
    short height = 0;
    int unit = 0;
    for (IMAGE image : {view.default_expanded, view.default_collapsed}) {
        if (image != nullptr) {
            zebv_image_get_dimensions(image, &width, &height);
            unit = std::max<int>(unit, width);
        }
    }
    return unit;
}

// Takes the horizontal coordinate first, while POINT holds the vertical one first; hence the swap
// in both calls.
void line(WINDOW pixmap, long h1, long v1, long h2, long v2)
{
    zebk_dwin_draw_set_pos(pixmap, POINT{clamp_short(v1), clamp_short(h1)});
    zebk_dwin_draw_line(pixmap, POINT{clamp_short(v2), clamp_short(h2)});
}

// Renders the rows that meet the band, in content coordinates shifted up by the band's top.
class BandPainter {
public:
    // Takes the pixmap and the row metrics once for a whole band, so the view must have its pixmap
    // and its band set beforehand and must not change while painting.
    BandPainter(WINDOW win, const View& view)
        : win_(win),
          view_(view),
          pixmap_(view.pixmap),
          lh_(row_height(view)),
          unit_(unit_of(view)),
          lines_((view.attributes & (TREEVIEW_ATTR_LINES | TREEVIEW_ATTR_LINES_2)) != 0)
    {
    }

    void paint()
    {
        // The pixmap takes over the window's drawing tools, so that text and lines look as if
        // drawn in the window itself.
        CTOOLS tools{};
        zebk_dwin_get_draw_ctools(win_, &tools);
        zebk_dwin_set_draw_ctools(pixmap_, &tools);
        if (FONT font = record(win_)->control_font; font != nullptr)
            zebv_dwin_set_font(pixmap_, font);
        fore_ = foreground_of(win_);
        zebv_dwin_clear(pixmap_, background_of(win_));

        const long count = static_cast<long>(view_.rows.size());
        // The first row is rounded down and the end up, so rows cut by an edge of the band are
        // painted too. With the band at 1000, 1024 high, and rows of 16, these are rows 62 to 126;
        // row 62 starts 8 above the band.
        const long first = view_.band.top / lh_;
        const long end = std::min(
            count, (static_cast<long>(view_.band.top) + view_.band.height + lh_ - 1) / lh_);
        if (first >= end)
            return;
        for (long i = first; i < end; ++i) {
            if (TREEVIEW_NODE node = node_at(view_, i))
                paint_row(i, node, tools);
        }
        // The lines of the rows above the band that reach into it.
        if (lines_) {
            // Following the parents of the first row is enough: a line from above that enters the
            // band ends at a last child in or below it, so the first row is that child or lies in
            // the subtree of its parent.
            for (int up = view_.rows[static_cast<std::size_t>(first)].parent_row; up >= 0;
                 up = view_.rows[static_cast<std::size_t>(up)].parent_row)
                paint_down_line(up);
        }
    }

private:
    // Relative to the band, so it is negative for a row that starts above it.
    long top_of(long row) const { return row * lh_ - view_.band.top; }
    long left_of(long row) const
    {
        // With a unit of 10 a level takes 15, so a row at shown depth 2 starts at 2 * 15 + 5 = 35.
        return static_cast<long>(
                   shown_depth(view_, view_.rows[static_cast<std::size_t>(row)].depth)) *
                   (unit_ + kGap) +
               kGap;
    }

    void paint_row(long row, TREEVIEW_NODE node, const CTOOLS& tools)
    {
        const long y = top_of(row);
        const long x = left_of(row);
        const int d = shown_depth(view_, view_.rows[static_cast<std::size_t>(row)].depth);
        IMAGE image = image_of(view_, node);
        // Without an image the row still keeps a column of this width free, so its text starts to
        // the right of that column.
        short w = kNoImageWidth;
        short h = static_cast<short>(lh_);
        if (image != nullptr) {
            zebv_image_get_dimensions(image, &w, &h);
            // Centres the image in the row. One taller than the row reaches past it on both sides:
            // 20 in a row of 16 starts 2 above.
            const long image_top = y + (lh_ - h) / 2;
            const RECT source{0, 0, h, w};
            const RECT target{clamp_short(image_top), clamp_short(x), clamp_short(image_top + h),
                              clamp_short(x + w)};
            zebk_dwin_draw_image(pixmap_, image, &target, &source);
        }
        const char* text = text_of(node);
        // One gap to the right of the image. With a unit and image width of 10 at depth 1, the
        // image spans 20 to 30 and the text starts at 10 + 15 + 10 = 35.
        const long text_x = w + static_cast<long>(d) * (unit_ + kGap) + 2 * kGap;
        const long baseline = y + view_.ascent + view_.leading;
        if (node->selected != FALSE) {
            // A selected row swaps the two colours, and opaque_text has the background behind the
            // letters painted as well, which is what makes the selection show.
            CTOOLS inverted = tools;
            inverted.fore_color = tools.back_color;
            inverted.back_color = fore_;
            inverted.opaque_text = TRUE;
            zebk_dwin_set_draw_ctools(pixmap_, &inverted);
            zebk_dwin_draw_text(pixmap_, clamp_short(text_x), clamp_short(baseline), text,
                                row_text_count(text));
            // The pixmap keeps its tools from one call to the next, so without this the lines and
            // the following rows would come out inverted.
            zebk_dwin_set_draw_ctools(pixmap_, &tools);
        } else {
            zebk_dwin_draw_text(pixmap_, clamp_short(text_x), clamp_short(baseline), text,
                                row_text_count(text));
        }
        if (!lines_)
            return;
        // The short branch at mid-height to the left of the image. Rows at shown depth 0 have no
        // parent line to reach for.
        if (d != 0)
            line(pixmap_, x - 2, y + lh_ / 2, x - 2 - unit_ / 2, y + lh_ / 2);
        paint_down_line(row);
    }

    // The vertical line from below a container to the middle of its last child's row, where that
    // child's branch runs. Rows without such a child have -1 and draw nothing.
    void paint_down_line(long row)
    {
        const int last = view_.rows[static_cast<std::size_t>(row)].last_child_row;
        if (last < 0)
            return;
        const long x = left_of(row) + unit_ / 2 + 2;
        // Both ends are cut to just outside the band before they become 16-bit coordinates. The
        // line is vertical, so the visible part stays the same: a parent 5000 above the band gives
        // a start of -1.
        const long from = std::max<long>(top_of(row) + lh_ + 1, -1);
        const long to = std::min<long>(top_of(last) + lh_ / 2, view_.band.height + 1);
        // Fails when the whole line lies above or below the band.
        if (from <= to)
            line(pixmap_, x, from, x, to);
    }

    WINDOW win_;
    const View& view_;
    WINDOW pixmap_;
    int lh_;
    int unit_;
    bool lines_;
    COLOR fore_ = 0;
};

// The inputs of the row layout in one value, so build can compare them with those of the last
// build. An input added to lay_out or measure belongs here as well, or reused rows would go stale.
BuiltFrom built_from(WINDOW win, const View& view)
{
    return BuiltFrom{true,        node_changes(),           view.attributes,
                     view.indent, view.line_height,         view.leading,
                     view.ascent, record(win)->control_font};
}

// Measures the rows just laid out, sizes the content and sets the bars to it.
void measure(WINDOW win, View& view)
{
    // Measured in the font itself, which is the window's drawing font, and made ready once
    // for all the rows rather than once for each.
    FONT font = record(win)->control_font;
    TextMeasure measure(font);
    int widest = 0;
    int deepest = 0;
    for (const Row& row : view.rows) {
        const char* text = text_of(row.node);
        if (*text != '\0') {
            const long count = row_text_count(text);
            // A window without a control font has no font to measure in, so the window itself does
            // it.
            widest = std::max(widest, font != nullptr ? measure.width(text, count)
                                                      : zebk_dwin_get_text_width(win, text, count));
        }
        deepest = std::max(deepest, row.depth);
    }

    // Reached when a hidden root has no children, or when build has cleared the rows after a
    // failed layout. Dropping the pixmap makes the next draw paint plain background and hide the
    // bars.
    if (view.rows.empty()) {
        forget_pixmap(view);
        view.content_width = 0;
        view.content_height = 0;
        for (WINDOW bar : {view.hbar, view.vbar}) {
            if (bar == nullptr)
                continue;
            zebk_sbar_set_range(bar, SBAR_CONTROL, 0, 0);
            zebk_sbar_set_pos(bar, SBAR_CONTROL, 0);
            zebk_sbar_set_proportion(bar, SBAR_CONTROL, 0);
        }
        return;
    }

    const long rows = static_cast<long>(view.rows.size());
    const int shown_root = (view.attributes & TREEVIEW_ATTR_SHOW_ROOT) != 0 ? 1 : 0;
    // The product is formed as a long and cut to half the int range, which leaves room for sums
    // such as a position plus a height.
    view.content_height = static_cast<int>(std::min<long>(rows * row_height(view), INT_MAX / 2));
    // One column for each level, the widest text and a last gap. With the deepest row at 2, a
    // shown root, an indent of 10 and a widest text of 80, that is 3 * 15 + 80 + 5 = 130.
    view.content_width = (deepest + shown_root) * (view.indent + kGap) + widest + kGap;
    // Comes last because the bars take their ranges from the two content sizes just set.
    set_bars(win, view);
}

}  // namespace

// Sees to it that the pixmap holds the part of the content from top over height, and paints just
// when it does not. If no pixmap can be made, view.pixmap is left NULL, which callers have to
// check.
void cover(WINDOW win, View& view, int top, int height)
{
    if (view.rows.empty())
        return;
    // For a view 400 high the band is max(800, 1024) = 1024 high, for one of 1000 it is 2000. It
    // does not exceed the content, which the clamp of the band's top further down relies on.
    const int band_height =
        std::min({view.content_height, kLargestSide, std::max(kBandViews * height, kSmallestBand)});
    const int band_width = std::clamp(view.content_width, 1, kLargestSide);
    // A pixmap of the right size is kept and painted over, so scrolling through a long tree does
    // not create a new one for each band.
    if (view.pixmap == nullptr || view.band.width != band_width ||
        view.band.height != band_height) {
        forget_pixmap(view);
        view.pixmap = zebk_pmap_create(win, 1, band_width, band_height);
        if (view.pixmap == nullptr)
            return;
        view.band.width = band_width;
        view.band.height = band_height;
    }
    // The height the content really fills below top. Without it, a view reaching past the last row
    // would ask for more than the band can hold and repaint every time.
    const int shown = std::max(0, std::min(height, view.content_height - top));
    if (view.band.rendered && top >= view.band.top &&
        top + shown <= view.band.top + view.band.height)
        return;
    // Puts the view in the middle of the band, so short scrolls either way stay inside it. With
    // top 5000, height 400 and a band of 1024 the band starts at 5000 - 312 = 4688, unless an end
    // of the content stops it.
    view.band.top =
        std::clamp(top - (band_height - height) / 2, 0, view.content_height - band_height);
    BandPainter(win, view).paint();
    view.band.rendered = true;
}

void build(WINDOW win, View& view, bool reuse)
{
    // A hidden root is always open; opening it again is no change.
    if ((view.attributes & TREEVIEW_ATTR_SHOW_ROOT) == 0 && view.root->expanded == FALSE)
        zebv_treeview_expand_node(view.root, FALSE);
    // Comes before the comparison, since the metrics it reads are among the values compared: a
    // changed font thus leads to a new layout.
    read_font(win, view);
    const BuiltFrom now = built_from(win, view);
    // With equal inputs the rows and content sizes still hold; the bars are set again because the
    // client area may have changed.
    if (reuse && view.built == now && !view.rows.empty()) {
        set_bars(win, view);
    } else {
        // Cleared first, so that a layout that fails is not taken for a good one by the next
        // build.
        view.built = BuiltFrom{};
        if (!lay_out(view))
            view.rows.clear();
        else
            view.built = now;
        measure(win, view);
        if (view.rows.empty())
            return;
    }
    // The band is painted again even when the rows are reused: colours and the view's default
    // images are not part of the comparison and may have changed.
    view.band.rendered = false;
    const int top = view.vbar != nullptr ? zebk_sbar_get_pos(view.vbar, SBAR_CONTROL) : 0;
    cover(win, view, top, client_size(win).height);
}

}  // namespace zeb::treeview

using zeb::treeview::View;

extern "C" {

// Lays the rows out again whether or not anything has changed, and renders a band into the pixmap.
// The window itself is not drawn here; that takes zebv_treeview_draw_view.
ZEB_API void zebv_treeview_build_view(WINDOW win)
{
    if (View* view = zeb::treeview::view_of(win))
        zeb::treeview::build(win, *view, false);
}

// Shows or hides the bars, then copies the part in view from the pixmap to the window. TRUE means
// the view has been drawn; FALSE means there is no view or no pixmap to draw from.
ZEB_API BOOLEAN zebv_treeview_draw_view(WINDOW win)
{
    View* view = zeb::treeview::view_of(win);
    if (view == nullptr)
        return FALSE;
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    // Nothing has been built or there are no rows, so the bars go and the client area is cleared.
    if (view->pixmap == nullptr) {
        // Each bar is paired with a pointer to its flag, so that the loop changes the view's own
        // flags and not copies.
        for (auto [bar, shown] :
             {std::pair{view->hbar, &view->hbar_shown}, std::pair{view->vbar, &view->vbar_shown}}) {
            if (*shown && bar != nullptr) {
                *shown = false;
                zebk_vobj_set_visible(bar, FALSE);
            }
        }
        zeb::treeview::fill_background(win, client);
        return FALSE;
    }

    const int h = zeb::treeview::hbar_height();
    const int w = zeb::treeview::vbar_width();
    RECT shown = client;  // what the bars leave of the client area
    const int content_bottom = view->content_height;
    const int content_right = view->content_width;

    RECT bar{};
    if (view->hbar != nullptr) {
        zebk_vobj_get_outer_rect(view->hbar, &bar);
        if (content_right > client.right || bar.bottom != client.bottom) {
            const RECT before = bar;
            bar.bottom = client.bottom;
            bar.top = static_cast<short>(client.bottom - h);
            bar.right = static_cast<short>(content_bottom > client.bottom ? client.right - w
                                                                          : client.right);
            // The bar is moved just when its place has changed, and not while zebv_app_proc_update
            // reports otherwise than FALSE.
            if ((bar.bottom != before.bottom || bar.right != before.right) &&
                zebv_app_proc_update() == FALSE)
                zebk_vobj_move(view->hbar, &bar);
            if (!view->hbar_shown) {
                view->hbar_shown = true;
                zebk_vobj_set_visible(view->hbar, TRUE);
            }
            // Taken off before the vertical bar is judged, because one bar can make the other
            // necessary: a content 190 high fits a client of 200 but not the 184 left by a bar of
            // 16.
            shown.bottom = static_cast<short>(shown.bottom - h);
        } else if (view->hbar_shown) {
            view->hbar_shown = false;
            zebk_vobj_set_visible(view->hbar, FALSE);
        }
    }
    if (view->vbar != nullptr) {
        zebk_vobj_get_outer_rect(view->vbar, &bar);
        if (content_bottom > shown.bottom || bar.right != client.right) {
            const RECT before = bar;
            bar.right = client.right;
            bar.left = static_cast<short>(client.right - w);
            bar.bottom = static_cast<short>(content_right > client.right ? client.bottom - h
                                                                         : client.bottom);
            if ((bar.right != before.right || bar.bottom != before.bottom) &&
                zebv_app_proc_update() == FALSE)
                zebk_vobj_move(view->vbar, &bar);
            if (!view->vbar_shown) {
                view->vbar_shown = true;
                zebk_vobj_set_visible(view->vbar, TRUE);
            }
            shown.right = static_cast<short>(shown.right - w);
        } else if (view->vbar_shown) {
            view->vbar_shown = false;
            zebk_vobj_set_visible(view->vbar, FALSE);
        }
    }

    const int top = view->vbar != nullptr ? zebk_sbar_get_pos(view->vbar, SBAR_CONTROL) : 0;
    const int left = view->hbar != nullptr ? zebk_sbar_get_pos(view->hbar, SBAR_CONTROL) : 0;
    const int height = shown.bottom - shown.top;
    const int width = shown.right - shown.left;
    // Uses the height left by the bars, so it has to follow the code that places them. A scroll
    // out of the band is rendered here, before the copy.
    zeb::treeview::cover(win, *view, top, height);
    if (view->pixmap == nullptr)
        return FALSE;

    zeb::treeview::fill_background(win, shown);
    // Neither bar covers the square where they meet, and shown leaves it out too, so it is cleared
    // separately.
    if (view->hbar_shown && view->vbar_shown) {
        const RECT corner{static_cast<short>(client.bottom - h),
                          static_cast<short>(client.right - w), client.bottom, client.right};
        zeb::treeview::fill_background(win, corner);
    }
    // Only what the content has, and only what the band holds of it.
    const zeb::treeview::Band& band = view->band;
    // The smallest of three limits: the view, the content left below top, and the rest of the
    // band. With a view of 400, a content of 5100 and top at 4800, at most 300 are copied and the
    // background shows below.
    const int rows_shown =
        std::min({height, view->content_height - top, band.top + band.height - top});
    const int columns_shown = std::min({width, view->content_width - left, band.width - left});
    if (rows_shown > 0 && columns_shown > 0 && top >= band.top) {
        // The source is in pixmap coordinates: the band's top is subtracted vertically, while
        // horizontally the pixmap starts at the content's left edge.
        const RECT source{static_cast<short>(top - band.top), static_cast<short>(left),
                          static_cast<short>(top - band.top + rows_shown),
                          static_cast<short>(left + columns_shown)};
        // The same size as the source, so the rows are copied without scaling.
        const RECT target{shown.top, shown.left, static_cast<short>(shown.top + rows_shown),
                          static_cast<short>(shown.left + columns_shown)};
        zebk_dwin_draw_pmap(win, view->pixmap, &target, &source);
    }
    return TRUE;
}

}  // extern "C"
