// Laying out a notebook: tab widths, overflow into arrows, and hit tests.
#include "native/notebook/layout.h"

#include <algorithm>

#include "core/notebook/model.h"
#include "zeb/dwin.h"
#include "zeb/font.h"

namespace zeb::notebook_layout {

namespace {

// Room that must stay free right of the last whole tab for the arrows.
constexpr int kArrowRoom = 67;
// A cut tab with at most this much room right of it is shortened to end kTornEnd before the right
// edge.
constexpr int kTornRoom = 39;
constexpr int kTornEnd = 40;

// A text 50 wide gives a tab of 70, or 96 with an image 16 wide. The image counts only if the
// notebook has an image width and the tab has an image.
int tab_width(WINDOW win, const Layout& l, const notebook::Tab& tab)
{
    const int text = tab.title != nullptr ? zebk_dwin_get_text_width(win, tab.title, -1) : 0;
    const bool image = l.image_width != 0 && tab.image != nullptr;
    return image ? text + l.image_width + 30 : text + 20;
}

}  // namespace

// Works out the whole geometry from the window and the state, changing neither. It fails only when
// there is no memory for the tab boxes. Boxes start at first_visible and stop at the last tab that
// fits or is cut, so a tab without a box is not drawn.
bool lay_out(WINDOW win, const NotebookState& s, Layout& l)
{
    const WindowRecord& w = *record(win);
    l.width = w.client_width;
    l.height = w.client_height;
    int leading = 0;
    zebk_font_get_metrics(drawing_font(w), &leading, &l.ascent, &l.descent);
    l.text_height = leading + l.ascent + l.descent;
    if (s.head != nullptr) {
        l.image_width = s.head->image_width;
        l.image_height = s.head->image_height;
    }
    l.band = std::max(l.image_height, l.text_height);
    l.bottom = (s.flags & CTL_FLAG_TABS_BOTTOM) != 0;
    if (l.bottom) {
        l.strip_height = l.text_height + 10;
        l.strip_top = l.height - l.strip_height;
        l.page_top = 0;
        l.page_bottom = l.strip_top;
    } else {
        // With a text height of 16 and no images the band is 16, the strip runs from 3 to 29, and
        // the page starts at 29.
        l.strip_top = 3;
        l.strip_height = std::max(19, l.band + 10);
        l.page_top = l.band + 13;
        l.page_bottom = l.height;
    }
    l.tabs.clear();
    l.scrolled = s.first_visible > 0;
    l.arrows = l.scrolled;
    const long count = s.head != nullptr ? s.head->tabs->count : 0;
    // After a scroll the first tab starts behind the torn piece, and the free room shrinks by the
    // same amount.
    int x = l.scrolled ? kTornPiece - 1 : 0;
    int free = l.width - (l.scrolled ? kTornPiece - 1 : 0);
    bool follows = false;
    bool last_torn = false;
    for (long i = s.first_visible; i < count; ++i) {
        const notebook::Tab* tab = notebook::nth_tab(s.head, i);
        TabBox box{static_cast<short>(i), x, tab_width(win, l, *tab), false};
        const int difference = free - box.width;
        // In a width of 300 with tabs of 100, tabs 0 and 1 leave 200 and 101 free, and tab 2, at x
        // 198, leaves 2 and is the last drawn. If it is also the last tab, it stays whole without
        // arrows. If a fourth follows, arrows appear and tab 2 is cut to 300 - 40 - 198 = 62.
        const bool last_drawn = difference <= kArrowRoom;
        if (last_drawn) {
            const bool is_last = i == count - 1;
            if (!is_last || free < box.width) {
                l.arrows = true;
                box.torn = true;
            }
            // Once scrolled, the arrows are there anyway, so the final tab counts as torn only if
            // it leaves kTornRoom or less.
            if (is_last && l.scrolled)
                box.torn = difference <= kTornRoom;
            if (box.torn && difference <= kTornRoom)
                box.width = std::max(1, l.width - kTornEnd - box.x);
            follows = !is_last;
            last_torn = box.torn;
        }
        if (!try_grow([&] { l.tabs.push_back(box); }))
            return false;
        if (last_drawn)
            break;
        // Neighbouring tabs share one pixel column, hence the 1 taken off here and from x.
        free -= box.width - 1;
        x += box.width - 1;
    }
    const bool enabled = w.enabled != 0;
    l.left_active = l.arrows && s.first_visible > 0 && enabled;
    l.right_active = l.arrows && ((follows && enabled) || last_torn);
    return true;
}

short hit_test(const WindowRecord& w, const NotebookState& s, const Layout& l, POINT at)
{
    const int hit_height = l.band + 13;
    const int top = l.bottom ? l.height - hit_height : 3;
    if (at.v < top || at.v >= top + hit_height)
        return kHitNothing;
    // The arrows are tested before the tabs, so a point on an arrow never reaches a tab beneath
    // it. If just one arrow is active, the other's square gives nothing.
    const bool on_arrow_row =
        l.bottom ? at.v < l.strip_top + kArrowSize : at.v > l.strip_top + hit_height - kArrowSize;
    if (on_arrow_row && (l.left_active || l.right_active)) {
        if (at.h >= l.width - 2 * kArrowSize && at.h < l.width - kArrowSize)
            return l.left_active ? kHitLeftArrow : kHitNothing;
        if (at.h >= l.width - kArrowSize && at.h < l.width)
            return l.right_active ? kHitRightArrow : kHitNothing;
    }
    if (l.scrolled && at.h >= 4 && at.h <= 22)
        return kHitTornPiece;
    int x = l.scrolled ? kTornPiece : 0;
    for (long i = s.first_visible; s.head != nullptr && i < s.head->tabs->count; ++i) {
        const notebook::Tab* tab = notebook::nth_tab(s.head, i);
        // The native field carries the tab's width as a number, not an address. A width of zero or
        // less ends the search.
        const auto width = static_cast<int>(reinterpret_cast<long>(tab->native));
        if (width <= 0)
            break;
        if (at.h >= x && at.h < x + width) {
            // While the right arrow is active, a tab reaching into the last 68 pixels is reported
            // as the cut one: in a width of 300, any tab that ends beyond 232.
            if (x + width > l.width - 68 && l.right_active)
                return kHitPartTab;
            return static_cast<short>(i);
        }
        x += width - 1;
    }
    (void)w;
    return kHitNothing;
}

RECT face_rect(const Layout& l)
{
    return RECT{static_cast<short>(l.band + 18), 5, static_cast<short>(l.height - 5),
                static_cast<short>(l.width - 5)};
}

// Reaches 4 past the strip on the page side, so the seam between tab and page is repainted as
// well. A tab without a box gives an empty rectangle, which callers recognise by right not
// exceeding left.
RECT tab_rect(const Layout& l, short tab)
{
    for (const TabBox& box : l.tabs) {
        if (box.index == tab) {
            return RECT{static_cast<short>(l.bottom ? l.strip_top - 4 : 0),
                        static_cast<short>(box.x),
                        static_cast<short>(l.strip_top + l.strip_height + 4),
                        static_cast<short>(box.x + box.width + 1)};
        }
    }
    return RECT{};
}

RECT strip_rect(const Layout& l)
{
    return RECT{static_cast<short>(l.strip_top - (l.bottom ? 4 : 3)), 0,
                static_cast<short>(l.strip_top + l.strip_height + (l.bottom ? 0 : 4)),
                static_cast<short>(l.width)};
}

}  // namespace zeb::notebook_layout
