// Drawing a notebook: the raised page, the tabs in their states, the arrows and the focus mark.
#include <algorithm>
#include <array>
#include <cstring>

#include "core/notebook/model.h"
#include "native/notebook/focus_mark.h"
#include "native/notebook/layout.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/dwin.h"
#include "zeb/memory.h"

namespace zeb {

namespace {

using notebook_layout::kArrowSize;
using notebook_layout::Layout;
using notebook_layout::TabBox;

// Paints the whole notebook in one pass from a layout computed afresh for that pass. The stored
// state and the layout decide what is drawn, a set of shades derived from the face colour decides
// how, and a small wrapper turns x/y arguments into the toolkit's y-first points and rectangles.
// Later shapes cover earlier ones, so the order page, strip background, torn piece, back tabs,
// front tab, focus mark, arrows matters. Painting also writes back into the model: the drawn width
// of each tab, the strip's position and which arrows are active.
constexpr long kTitleComponent = 2;
constexpr long kFaceComponent = 4;
constexpr long kBackgroundComponent = 8;
constexpr long kOutlineComponent = 32;

// The list ends at a pair whose component is 0, and a null list counts as empty, so callers pass
// optional lists unchecked. The output stays untouched when nothing matches, which lets one
// variable go through several lookups.
bool find_in(const COLOR_PAIR* pairs, long component, COLOR& out)
{
    for (const COLOR_PAIR* p = pairs; p != nullptr && p->component != 0; ++p) {
        if (p->component == component) {
            out = p->color;
            return true;
        }
    }
    return false;
}

// A component's colour: the notebook's own, its parent's, the application's, the toolkit's.
COLOR component_color(const WindowRecord& w, const COLOR_PAIR* native, long component)
{
    COLOR color = 0;
    if (find_in(w.colors.pairs, component, color))
        return color;
    if (w.head.parent != nullptr && find_in(record(w.head.parent)->colors.pairs, component, color))
        return color;
    const auto* application =
        reinterpret_cast<const COLOR_PAIR*>(zebk_vobj_get_attr(nullptr, ATTR_CTL_COLORS));
    if (find_in(application, component, color) || find_in(native, component, color))
        return color;
    // Reached when none of the lists names the component: the face falls back to light grey,
    // everything else to black.
    return component == kFaceComponent ? 0xEFEFEF : 0;
}

// The colour with each 8-bit channel scaled by the factor and clamped at 255.
COLOR shade(COLOR color, double factor)
{
    COLOR result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double channel = static_cast<double>((color >> shift) & 0xFF) * factor;
        // The fraction is cut off, not rounded: channel 0xEF (239) times 0.85 gives 203.15 and
        // becomes 203, while times 1.15 it gives 274.85 and is clamped to 255. Without the clamp
        // the excess would spill into the next channel.
        result |= static_cast<COLOR>(std::min(255.0, channel)) << shift;
    }
    return result;
}

// Averages channel by channel, rounding down; averaging the packed values whole would carry bits
// from one channel into its neighbour.
COLOR mean(COLOR a, COLOR b)
{
    COLOR result = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        result |= ((((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2) << shift;
    return result;
}

struct Palette {
    COLOR title;
    COLOR face;
    COLOR background;
    COLOR outline;
    COLOR back_tab;
    COLOR back_tab_light;
    COLOR dark;
    COLOR light;
    COLOR pressed_tab;
};

// The list of native colours is freed here once the four base colours have been copied out of it.
// The shades all derive from the face colour, so the face has to be resolved before them.
Palette palette_of(const WindowRecord& w)
{
    COLOR_PAIR* native = zebk_ctl_get_native_colors(WC_NOTEBOOK);
    Palette p{};
    p.title = component_color(w, native, kTitleComponent);
    p.face = component_color(w, native, kFaceComponent);
    p.background = component_color(w, native, kBackgroundComponent);
    p.outline = component_color(w, native, kOutlineComponent);
    zebv_mem_free(native);
    p.back_tab = shade(p.face, 0.85);
    p.back_tab_light = shade(p.face, 0.9);
    p.dark = shade(p.face, 0.6);
    p.light = shade(p.face, 1.06);
    p.pressed_tab = shade(p.face, 1.15);
    // A disabled notebook shows its titles halfway between title and face colour; arrow triangles
    // and the focus mark use the same faded value.
    if (w.enabled == 0)
        p.title = mean(p.title, p.face);
    return p;
}

// Each drawing call sets the pen it needs, and the brush where it fills or frames, so calls may
// come in any order. Callers think in x, y; the swap to y-first points and top-left-bottom-right
// rectangles happens here.
class Painter {
public:
    explicit Painter(WINDOW win) : win_(win) {}

    // Right and bottom are exclusive, and an empty or inverted area draws nothing, so callers may
    // pass computed edges without checking them. The pen is switched off so that no border is
    // added.
    void fill(int left, int top, int right, int bottom, COLOR color)
    {
        if (right <= left || bottom <= top)
            return;
        brush(color);
        pen_off();
        const RECT r{static_cast<short>(top), static_cast<short>(left), static_cast<short>(bottom),
                     static_cast<short>(right)};
        zebk_dwin_draw_rect(win_, &r);
    }

    void line(int x0, int y0, int x1, int y1, COLOR color)
    {
        pen(color);
        zebk_dwin_draw_set_pos(win_, POINT{static_cast<short>(y0), static_cast<short>(x0)});
        zebk_dwin_draw_line(win_, POINT{static_cast<short>(y1), static_cast<short>(x1)});
    }

    void polygon(const POINT* points, int count, COLOR fill_color, COLOR outline)
    {
        brush(fill_color);
        pen(outline);
        zebk_dwin_draw_polygon(win_, points, count);
    }

    void polyline(const POINT* points, int count, COLOR color)
    {
        pen(color);
        zebk_dwin_draw_polyline(win_, points, count);
    }

    // Draws the border only: the hollow brush leaves what lies inside, such as a tab's title, in
    // place.
    void frame(const RECT& r, COLOR color, int pattern)
    {
        const CPEN p{1, pattern, PEN_STYLE_SOLID, color};
        zebk_dwin_set_cpen(win_, &p);
        const CBRUSH b{PATTERN_HOLLOW, color};
        zebk_dwin_set_cbrush(win_, &b);
        zebk_dwin_draw_rect(win_, &r);
    }

private:
    void brush(COLOR color)
    {
        const CBRUSH b{PATTERN_SOLID, color};
        zebk_dwin_set_cbrush(win_, &b);
    }
    void pen(COLOR color)
    {
        const CPEN p{1, PATTERN_SOLID, PEN_STYLE_SOLID, color};
        zebk_dwin_set_cpen(win_, &p);
    }
    void pen_off()
    {
        const CPEN p{1, PATTERN_HOLLOW, PEN_STYLE_SOLID, 0};
        zebk_dwin_set_cpen(win_, &p);
    }

    WINDOW win_;
};

POINT at(int x, int y)
{
    return POINT{static_cast<short>(y), static_cast<short>(x)};
}

// Points mirror for tabs along the bottom edge: y counts up from the strip's far side.
struct Strip {
    const Layout& l;
    int y(int from_top) const
    {
        // With strip_top 100 and strip_height 20, a bottom strip maps 100 to 119 and 119 to 100.
        // Values outside the strip mirror too: a front tab's top at 97 lands on 122, and its base
        // at 122 lands on 97, inside the page.
        return l.bottom ? l.strip_top + l.strip_height - 1 - (from_top - l.strip_top) : from_top;
    }
};

// The one-pixel outline lies on the page's outermost pixels, hence the -1 on bottom and right. Two
// nested rings inside it, light at top and left and dark at bottom and right, make the page look
// raised.
void paint_page(Painter& p, const Layout& l, const Palette& c)
{
    const int top = l.page_top;
    const int bottom = l.page_bottom - 1;
    const int right = l.width - 1;
    p.fill(0, top, l.width, l.page_bottom, c.face);
    p.line(0, top, right, top, c.outline);
    p.line(0, top, 0, bottom, c.outline);
    p.line(0, bottom, right, bottom, c.outline);
    p.line(right, top, right, bottom, c.outline);
    for (int i = 1; i <= 2; ++i) {
        p.line(i, top + i, right - i, top + i, c.light);
        p.line(i, top + i, i, bottom - i, c.light);
        p.line(i, bottom - i, right - i, bottom - i, c.dark);
        p.line(right - i, top + i, right - i, bottom - i, c.dark);
    }
}

// The outline of a tab from its left base corner round to its right base corner, the top
// corners cut by three pixels and a torn right edge as a zigzag.
int tab_outline(const Layout& l, int x, int width, int top, int base, bool torn,
                std::array<POINT, 12>& points)
{
    const Strip s{l};
    int n = 0;
    const int right = x + width - 1;
    points[n++] = at(x, s.y(base));
    points[n++] = at(x, s.y(top + 3));
    points[n++] = at(x + 3, s.y(top));
    if (!torn) {
        points[n++] = at(right - 3, s.y(top));
        points[n++] = at(right, s.y(top + 3));
        points[n++] = at(right, s.y(base));
        return n;
    }
    points[n++] = at(right, s.y(top));
    const int height = base - top;
    // For a height of 20 the zigzag goes down through 5, 10, 15 and 20 pixels at right-4, right,
    // right-4 and right, so it ends exactly on the right base corner. A torn outline has 8 points
    // and a plain one 6, within the 12 provided.
    const int steps[] = {height / 4, height / 2, 3 * height / 4, height};
    for (int i = 0; i < 4; ++i)
        points[n++] = at(i % 2 == 0 ? right - 4 : right, s.y(top + steps[i]));
    return n;
}

void paint_tab(WINDOW win, Painter& p, const Layout& l, const NotebookState& st, const Palette& c,
               const TabBox& box)
{
    const notebook::Tab* tab = notebook::nth_tab(st.head, box.index);
    const bool front = box.index == st.front_tab;
    // Once kLeftItem is set the tab loses its pressed look although kPressed may remain. The
    // partly shown tab is recognised by address, so box must be the element inside l.tabs itself;
    // a copy would never match kHitPartTab.
    const bool pressed_here = (st.press & kPressed) != 0 && (st.press & kLeftItem) == 0 &&
                              (st.pressed_item == box.index ||
                               (st.pressed_item == kHitPartTab && &box == &l.tabs.back()));
    // The front tab rises 3 pixels above its neighbours and reaches 3 pixels further at its base,
    // which makes it overlap the page's edge.
    const int top = front ? l.strip_top - 3 : l.strip_top;
    const int base = front ? l.strip_top + l.strip_height + 2 : l.strip_top + l.strip_height - 1;
    COLOR fill = c.back_tab;
    COLOR light = c.back_tab_light;
    // Being in front outranks being pressed, so a press on the front tab doesn't change its
    // colours.
    if (front) {
        fill = c.face;
        light = c.light;
    } else if (pressed_here) {
        fill = c.pressed_tab;
        light = c.light;
    }
    std::array<POINT, 12> points{};
    const int n = tab_outline(l, box.x, box.width, top, base, box.torn, points);
    p.polygon(points.data(), n, fill, c.outline);
    // The polygon has outlined the base as well; this line paints over that edge but stops one
    // pixel short on both sides, keeping the side outlines whole.
    if (front)  // open towards the page
        p.line(box.x + 1, Strip{l}.y(base), box.x + box.width - 2, Strip{l}.y(base), fill);
    p.line(box.x + 1, Strip{l}.y(base - 1), box.x + 1, Strip{l}.y(top + 3), light);
    p.line(box.x + 3, Strip{l}.y(top + 1), box.x + box.width - 4, Strip{l}.y(top + 1), light);

    const int offset = front ? -3 : 0;
    int text_x = box.x + 10;
    if (l.image_width != 0 && tab->image != nullptr) {
        const int image_y = l.strip_top + 5 + offset;
        const RECT to{static_cast<short>(image_y), static_cast<short>(box.x + 10),
                      static_cast<short>(image_y + l.image_height),
                      static_cast<short>(box.x + 10 + l.image_width)};
        const RECT from{0, 0, static_cast<short>(l.image_height),
                        static_cast<short>(l.image_width)};
        zebk_dwin_draw_image(win, tab->image, &to, &from);
        // 10 pixels of margin, the image, then 10 more. A tab without an image starts its title at
        // the plain margin even when other tabs have images.
        text_x = box.x + l.image_width + 20;
    }
    if (tab->title != nullptr) {
        // Despite its name this is the bottom of the text; the descent comes off when drawing.
        // With image height 32, ascent 12 and descent 4 it is strip_top + 29, so the text spans 13
        // to 29 and shares its centre, 21, with the image that spans 5 to 37.
        const int baseline = l.image_width != 0 || l.image_height != 0
                                 ? l.strip_top + (l.image_height + l.ascent + l.descent + 10) / 2
                                 : l.strip_top + l.ascent + l.descent + 5;
        zebk_dwin_set_fore_color(win, c.title);
        zebk_dwin_draw_text(win, text_x, baseline + offset - l.descent, tab->title, -1);
    }
}

// The two squares sit side by side at the right end, against the page: in a width of 200 the left
// one starts at 162 and the right one at 181.
void paint_arrow(Painter& p, const Layout& l, const NotebookState& st, const Palette& c, bool left)
{
    const int x = l.width - (left ? 2 : 1) * kArrowSize;
    const int y = l.bottom ? l.strip_top : l.strip_top + l.strip_height - kArrowSize;
    const bool active = left ? l.left_active : l.right_active;
    const short item = left ? kHitLeftArrow : kHitRightArrow;
    const bool pressed =
        (st.press & kPressed) != 0 && (st.press & kLeftItem) == 0 && st.pressed_item == item;
    const int r = x + kArrowSize - 1;
    const int b = y + kArrowSize - 1;
    p.fill(x, y, x + kArrowSize, y + kArrowSize, pressed ? c.back_tab : c.face);
    // Pressing swaps the bevel, dark at top and left, so the button looks sunken. An inactive
    // arrow keeps a fainter bevel and a triangle in the back tab colour.
    const COLOR edge = pressed ? c.dark : (active ? c.light : c.back_tab_light);
    const COLOR shadow = pressed ? c.back_tab_light : c.dark;
    p.line(x, y, r, y, edge);
    p.line(x, y, x, b, edge);
    p.line(x, b, r, b, shadow);
    p.line(r, y, r, b, shadow);
    const int mx = x + kArrowSize / 2;
    const int my = y + kArrowSize / 2;
    const std::array<POINT, 3> triangle =
        left ? std::array<POINT, 3>{at(mx - 3, my), at(mx + 2, my - 5), at(mx + 2, my + 5)}
             : std::array<POINT, 3>{at(mx + 3, my), at(mx - 2, my - 5), at(mx - 2, my + 5)};
    const COLOR ink = active ? c.title : c.back_tab;
    p.polygon(triangle.data(), 3, ink, ink);
}

}  // namespace

// Without state or layout nothing is drawn and the stored strip position and arrow bits keep their
// former values.
void paint_notebook(WINDOW win)
{
    NotebookState* st = notebook_state(win);
    if (st == nullptr)
        return;
    notebook_layout::Layout l;
    if (!notebook_layout::lay_out(win, *st, l))
        return;
    const WindowRecord& w = *record(win);
    const Palette c = palette_of(w);
    zebk_dwin_set_draw_mode(win, DRAW_MODE_COPY);
    Painter p{win};

    paint_page(p, l, c);
    const int strip_from = l.bottom ? l.strip_top : 0;
    const int strip_to = l.bottom ? l.height : l.page_top;
    p.fill(0, strip_from, l.width, strip_to, c.background);

    // Every tab is reset first, so that after painting a null native marks a tab that was not
    // drawn in this pass.
    const long count = st->head != nullptr ? st->head->tabs->count : 0;
    for (long i = 0; i < count; ++i)
        notebook::nth_tab(st->head, i)->native = nullptr;
    if (l.scrolled) {
        std::array<POINT, 12> points{};
        const TabBox piece{static_cast<short>(st->first_visible - 1), 0,
                           notebook_layout::kTornPiece, true};
        const int n = tab_outline(l, 0, piece.width, l.strip_top, l.strip_top + l.strip_height - 1,
                                  true, points);
        const bool pressed = (st->press & kPressed) != 0 && (st->press & kLeftItem) == 0 &&
                             st->pressed_item == kHitTornPiece;
        p.polygon(points.data(), n, pressed ? c.pressed_tab : c.back_tab, c.outline);
    }
    // Back tabs first, so that the front tab overlaps its neighbours.
    const TabBox* front = nullptr;
    for (const TabBox& box : l.tabs) {
        // The native field carries the drawn width as a plain number in a pointer's clothing; it
        // must never be dereferenced or freed.
        notebook::nth_tab(st->head, box.index)->native =
            reinterpret_cast<void*>(static_cast<long>(box.width));
        if (box.index == st->front_tab)
            front = &box;
        else
            paint_tab(win, p, l, *st, c, box);
    }
    // Front stays null when no tab is in front or the front tab is not among those drawn; the
    // focus mark is then left out too.
    if (front != nullptr) {
        paint_tab(win, p, l, *st, c, *front);
        if (focus_mark().shown)
            draw_focus_mark(win, l, *front, true);
    }
    if (l.arrows) {
        // Clears the corner beside the arrows on the side away from the page, starting 2 pixels
        // left of them, so no tab shows through there. It comes after the tabs for that reason.
        const int x = l.width - 2 * kArrowSize - 2;
        const int y0 = l.bottom ? l.strip_top + kArrowSize : 0;
        const int y1 = l.bottom ? l.height : l.strip_top + l.strip_height - kArrowSize;
        p.fill(x, y0, l.width, y1, c.background);
        paint_arrow(p, l, *st, c, true);
        paint_arrow(p, l, *st, c, false);
    }
    st->strip_top = static_cast<short>(l.strip_top);
    st->strip_height = static_cast<short>(l.strip_height);
    // Only the low four bits are replaced, so a press in progress survives a repaint: 0x0013 with
    // just the right arrow active becomes 0x0012.
    st->press = static_cast<unsigned short>((st->press & ~kArrowBits) |
                                            (l.left_active ? kLeftArrowActive : 0) |
                                            (l.right_active ? kRightArrowActive : 0));
}

// Hiding the mark redraws the same frame in the face colour, which works because the front tab is
// filled with that colour. The shared mark's left and right edges are updated either way, 5 pixels
// inside the tab: a tab at 40 with width 60 gives 45 and 95.
void draw_focus_mark(WINDOW win, const notebook_layout::Layout& l,
                     const notebook_layout::TabBox& front, bool shown)
{
    const WindowRecord& w = *record(win);
    const Palette c = palette_of(w);
    FocusMark& mark = focus_mark();
    mark.left = static_cast<short>(front.x + 5);
    mark.right = static_cast<short>(front.x + front.width - 5);
    const int top = l.bottom ? l.strip_top + 2 : 2;
    const RECT r{static_cast<short>(top), mark.left, static_cast<short>(top + l.strip_height - 1),
                 mark.right};
    Painter{win}.frame(r, shown ? c.title : c.face, PATTERN_RUBBER);
}

}  // namespace zeb
