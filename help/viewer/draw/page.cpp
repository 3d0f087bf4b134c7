/*
 * Paints the visible elements of a topic and records where the painting stopped. helpi_draw_page
 * clears the area, walks the element list from first_visible and picks the drawing function by the
 * element's kind. window_top turns a topic coordinate into one of the drawing area, and the page
 * origin is added after that. The walk relies on y not falling along the list, since it ends at
 * the first element below the area. The caret and hit-test code reads the last_visible that is
 * left here.
 */
#include "help/viewer/draw/page.h"

#include <algorithm>
#include <climits>

#include <zeb/dwin.h>
#include <zeb/font.h>

#include "help/runtime/problems.h"
#include "help/viewer/draw/fonts.h"
#include "help/viewer/draw/picture.h"
#include "help/viewer/draw/run_text.h"
#include "help/viewer/window/view.h"

namespace zeb::help {
namespace {

constexpr int kConfusedTangle = 29172;

// Toolkit coordinates are shorts, so larger values stop at the limit and do not wrap: 40000
// becomes 32767, where a plain cast would give -25536.
short clamp_short(long value)
{
    return static_cast<short>(std::clamp<long>(value, SHRT_MIN, SHRT_MAX));
}

RECT rect_of(int top, int left, int height, int width)
{
    return RECT{clamp_short(top), clamp_short(left), clamp_short(top + static_cast<long>(height)),
                clamp_short(left + static_cast<long>(width))};
}

struct Page {
    HelpInfo* info;
    PerWindow* pw;
    ViewRecord* view;
    WINDOW win;
    Point origin;
};

void use_tools(const Page& page, COLOR fore, COLOR back, bool opaque)
{
    // Works on a copy, so the view's own tools keep their settings.
    CTOOLS tools = page.view->tools;
    tools.fore_color = fore;
    tools.back_color = back;
    tools.opaque_text = opaque ? TRUE : FALSE;
    tools.mode = DRAW_MODE_COPY;
    zebk_dwin_set_draw_ctools(page.win, &tools);
}

void fill(const Page& page, const RECT& rect, COLOR color)
{
    CTOOLS tools = page.view->tools;
    tools.brush.pattern = PATTERN_SOLID;
    tools.brush.color = color;
    // A hollow pen draws no outline, so the brush alone colours the box.
    tools.pen.pattern = PATTERN_HOLLOW;
    tools.mode = DRAW_MODE_COPY;
    zebk_dwin_set_draw_ctools(page.win, &tools);
    zebk_dwin_draw_rect(page.win, &rect);
}

void line(const Page& page, int y, int from, int to, int width, int style, COLOR color)
{
    CTOOLS tools = page.view->tools;
    tools.pen.width = static_cast<short>(std::clamp(width, 1, SHRT_MAX + 0));
    tools.pen.pattern = PATTERN_SOLID;
    tools.pen.style = style;
    tools.pen.color = color;
    tools.mode = DRAW_MODE_COPY;
    zebk_dwin_set_draw_ctools(page.win, &tools);
    zebk_dwin_draw_set_pos(page.win, POINT{clamp_short(y), clamp_short(from)});
    zebk_dwin_draw_line(page.win, POINT{clamp_short(y), clamp_short(to)});
}

int baseline_of(const Tangle& element, int top)
{
    // The element must have a font here. With top 40, baseline 2 and ascent 11 the text stands on
    // y 53.
    return top + element.baseline + element.font->ascent;
}

void draw_text(const Page& page, const Tangle& element, int top, bool caret)
{
    const ViewRecord& view = *page.view;
    const int left = page.origin.left + element.x;
    // The caret shows a text element in swapped colours. The box is filled first, because fill
    // sets its own tools and use_tools must replace them before the text is drawn.
    if (caret)
        fill(page, rect_of(top, left, element.height, element.width), view.text_color);
    helpgi_set_font(page.info, page.win, element.font);
    use_tools(page, caret ? view.back_color : view.text_color, view.back_color, false);
    draw_run(page.win, left, baseline_of(element, top), element.text, element.length);
}

void draw_link(const Page& page, const Tangle& element, int top, bool caret)
{
    const LinkLook& look = element.kind == kTangleJump ? page.view->jump : page.view->popup;
    const int left = page.origin.left + element.x;
    const int baseline = baseline_of(element, top);
    helpgi_set_font(page.info, page.win, element.font);
    // Opaque text paints its own background, so the caret needs no filled box here, just the two
    // colours exchanged.
    use_tools(page, caret ? look.back : look.text, caret ? look.text : look.back, true);
    draw_run(page.win, left, baseline, element.text, element.length);
    if (look.underline != 0)
        line(page, baseline + 1, left, left + element.width, 1, look.underline_style, look.text);
}

// A rule fills its own box: the thick pen is centred on the line it draws.
void draw_rule(const Page& page, const Tangle& element, int top)
{
    if (element.height <= 0)
        return;
    const int left = page.origin.left + element.x;
    // With top 100 and height 6 the line runs at y 103 and covers 100 to 106.
    line(page, top + element.height / 2, left, left + element.width, element.height,
         PEN_STYLE_SOLID, page.view->text_color);
}

}  // namespace

int window_top(const PerWindow* pw, const Tangle* element)
{
    const int first = pw->first_visible != nullptr ? pw->first_visible->y : 0;
    // Above the view the result is negative. With the first visible element at y 120, a scroll
    // offset of 30 and an element at y 200, it is 50.
    return element->y - first - pw->scroll_offset;
}

void helpi_draw_page(HelpInfo* info, PerWindow* pw, const Point* origin, const Box* size)
{
    ViewRecord* view = pw->view;
    if (view == nullptr || (view->flags & (kViewDrawing | kViewPrinting)) == 0 ||
        pw->first_visible == nullptr)
        return;
    const Page page{info, pw, view, view->drawing, origin != nullptr ? *origin : Point{0, 0}};
    const Box area = size != nullptr ? *size : helpg_get_win_size(info, pw->window);
    const bool printing = (view->flags & kViewPrinting) != 0;

    fill(page, rect_of(page.origin.top, page.origin.left, area.height, area.width),
         view->back_color);

    Tangle* element = pw->first_visible;
    for (; element != nullptr && element != pw->tangle_last; element = element->next) {
        const int top = window_top(pw, element);
        if (top >= area.height)
            break;
        // A printed page ends before an element that would be cut, such as one of height 40 at top
        // 580 on a page of 600. An element taller than the page is drawn cut, as no page could
        // hold it.
        if (printing && element->height <= area.height && top + element->height > area.height)
            break;
        const int drawn_top = page.origin.top + top;
        const bool caret = element == pw->caret;
        switch (element->kind) {
            case kTangleText:
                draw_text(page, *element, drawn_top, caret);
                break;
            case kTangleJump:
            case kTanglePopup:
                draw_link(page, *element, drawn_top, caret);
                break;
            case kTangleRule:
                draw_rule(page, *element, drawn_top);
                break;
            case kTanglePicture:
                helpg_draw_pict(info, pw, picture_at(element->text),
                                Point{drawn_top, page.origin.left + element->x});
                break;
            case kTangleNone:
            case kTangleTab:
            case kTangleBreak:
                break;
            default:
                HELPU_ASSERTION(kConfusedTangle, "Confused tangle type");
                break;
        }
    }
    Tangle* before = element != nullptr ? element->prev : pw->tangle_last->prev;
    // If the walk stopped at the first real element, tangle_last is stored, so a search bounded by
    // last_visible runs on to the end of the list.
    pw->last_visible = before == pw->tangle_first || before == nullptr ? pw->tangle_last : before;
    helpg_end_draw(info, pw);
}

}  // namespace zeb::help
