/*
 * Moves the view over a laid-out topic and the caret over its links. The view is first_visible
 * plus scroll_offset, the pixels of that line hidden above the window; the offset leaves 0 just on
 * lines with a picture, as other lines scroll whole. plan_scroll and its helpers work out a
 * ScrollPlan without changing the state. scroll_view then applies it, repaints or shifts the
 * pixels, renews last_visible and calls helpg_end_draw. move_caret applies line_down plans itself
 * when the next link lies below the view.
 */
#include "help/viewer/draw/scroll.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <zeb/dwin.h>

#include "core/memory/module_context.h"
#include "help/runtime/problems.h"
#include "help/viewer/draw/draw_context.h"
#include "help/viewer/draw/page.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/window/view.h"

namespace zeb::help {
namespace {

constexpr int kMissingPerWindow = 29171;

bool is_link(const Tangle* element)
{
    return element->kind == kTangleJump || element->kind == kTanglePopup;
}

Tangle* first_real(PerWindow* pw)
{
    return pw->tangle_first->next;
}

// The height that one line step moves: that of the first visible element's font.
int step_of(const PerWindow* pw)
{
    const Tangle* first = pw->first_visible;
    const int height = first->font != nullptr ? first->font->height : first->height;
    // A step of 0 would let a scroll inside a picture stand still, and it serves as a distance in
    // the page moves too.
    return std::max(height, 1);
}

// The first element of the line after the element's.
Tangle* next_line_start(PerWindow* pw, Tangle* element)
{
    const int top = element->y;
    // Relies on y not falling along the list; from the last line the result is tangle_last.
    while (element != pw->tangle_last && element->y <= top)
        element = element->next;
    return element;
}

ScrollPlan no_move(PerWindow* pw)
{
    return ScrollPlan{false, pw->first_visible, pw->scroll_offset, 0, false, false};
}

// A plan that puts the view at the line and offset; small moves shift the pixels, large ones
// redraw.
ScrollPlan move_to(PerWindow* pw, Tangle* target, int offset, int area_height)
{
    if (target == pw->first_visible && offset == pw->scroll_offset)
        return no_move(pw);
    const long before = static_cast<long>(pw->first_visible->y) + pw->scroll_offset;
    const long after = static_cast<long>(target->y) + offset;
    const long shift = before - after;
    ScrollPlan plan{true, target, offset, 0, false, true};
    // In an area 400 high, a move from 100 to 250 shifts the pixels by -150, while one to 350
    // exceeds the limit of 200 and is redrawn. A positive shift moves the content down.
    if (std::labs(shift) < area_height / 2)
        plan.shift = static_cast<int>(shift);
    else
        plan.redraw = true;
    return plan;
}

ScrollPlan line_up(PerWindow* pw)
{
    Tangle* first = pw->first_visible;
    const int step = step_of(pw);
    int picture = 0;
    // Inside a picture the view goes back a step at a time: offset 50 with step 15 becomes 35, and
    // offset 10 becomes 0 with a shift of 10.
    if (hlp_partial_scroll(first, &picture) && pw->scroll_offset > 0) {
        const int offset = std::max(0, pw->scroll_offset - step);
        return ScrollPlan{true, first, offset, pw->scroll_offset - offset, false, false};
    }
    Tangle* previous = first->prev;
    if (previous == nullptr || previous == pw->tangle_first)
        return no_move(pw);
    // The previous element is the right end of the line above, while a view starts at a line's
    // left end.
    Tangle* line = hlp_leftmost_tangle(previous);
    const int distance = first->y + pw->scroll_offset - line->y;
    // A picture line above is entered from its bottom. If it starts 200 pixels higher and the step
    // is 15, the view begins at offset 185 and the content moves by 15, not by the whole 200.
    if (hlp_partial_scroll(line, &picture) && distance > step)
        return ScrollPlan{true, line, distance - step, step, false, false};
    return ScrollPlan{true, line, 0, distance, false, false};
}

ScrollPlan line_down(PerWindow* pw, int area_height)
{
    Tangle* first = pw->first_visible;
    const long position = static_cast<long>(first->y) + pw->scroll_offset;
    // With content 1000 high in an area of 400, nothing moves from position 600 on, since the end
    // is already in view.
    if (position >= static_cast<long>(content_height(pw)) - area_height)
        return no_move(pw);
    int picture = 0;
    if (hlp_partial_scroll(first, &picture) && pw->scroll_offset < picture) {
        // The last step inside a picture is cut: at offset 190 of 200 with step 15 it is 10.
        const int grow = std::min(step_of(pw), picture - pw->scroll_offset);
        return ScrollPlan{true, first, pw->scroll_offset + grow, -grow, false, false};
    }
    Tangle* next = next_line_start(pw, first);
    if (next == pw->tangle_last)
        return no_move(pw);
    return ScrollPlan{true, next, 0, static_cast<int>(position - next->y), false, false};
}

ScrollPlan to_position(PerWindow* pw, int position, int area_height)
{
    int offset = 0;
    Tangle* target = hlp_find_pos_tangle(pw, position, &offset);
    return move_to(pw, target, offset, area_height);
}

ScrollPlan redraw_at(PerWindow* pw, Tangle* target, int offset)
{
    if (target == pw->first_visible && offset == pw->scroll_offset)
        return no_move(pw);
    return ScrollPlan{true, target, offset, 0, true, true};
}

// The last element whose top lies within the area.
Tangle* last_in_area(PerWindow* pw, int area_height)
{
    Tangle* last = pw->first_visible;
    for (Tangle* element = pw->first_visible; element != nullptr && element != pw->tangle_last;
         element = element->next) {
        if (window_top(pw, element) >= area_height)
            break;
        last = element;
    }
    return last;
}

bool caret_in_view(PerWindow* pw)
{
    // No caret counts as in view, as there is nothing to drop. The walk below ends at
    // last_visible, which must be up to date by then.
    if (pw->caret == nullptr)
        return true;
    for (Tangle* element = pw->first_visible; element != nullptr; element = element->next) {
        if (element == pw->caret)
            return true;
        if (element == pw->last_visible)
            break;
    }
    return false;
}

void apply(PerWindow* pw, const ScrollPlan& plan)
{
    pw->first_visible = plan.first;
    pw->scroll_offset = plan.offset;
    if (plan.clear_caret)
        pw->caret = nullptr;
}

// Refuses a scroll while another one runs; a redraw that the first one causes may ask again.
class ScrollGuard {
public:
    ScrollGuard() : taken_(draw_context->scrolling == 0)
    {
        if (taken_)
            draw_context->scrolling = 1;
    }
    ~ScrollGuard()
    {
        // A refused guard must not clear the flag, which belongs to the scroll still running. A
        // copied guard would clear it twice, so copying is ruled out.
        if (taken_)
            draw_context->scrolling = 0;
    }
    ScrollGuard(const ScrollGuard&) = delete;
    ScrollGuard& operator=(const ScrollGuard&) = delete;
    bool taken() const { return taken_; }

private:
    bool taken_;
};

// The caret took the view elsewhere. The update repaints the page but may not touch the
// scroll bar, so the thumb and status are set here.
void show_moved_view(HelpInfo* info, PerWindow* pw, Box area)
{
    pw->last_visible = last_in_area(pw, area.height);
    helpg_invalidate_rect(info, pw, nullptr, nullptr);
    helpg_end_draw(info, pw);
}

PerWindow* state_of(HelpInfo* info, WINDOW window)
{
    PerWindow* pw = helpg_get_perwindow(info, window);
    if (pw == nullptr)
        HELPU_ASSERTION(kMissingPerWindow, "NULL perwindow");
    return pw;
}

}  // namespace

int content_height(const PerWindow* pw)
{
    return pw->tangle_last->y + pw->tangle_last->height;
}

Tangle* hlp_leftmost_tangle(Tangle* element)
{
    // The test of prev->prev stops the walk before tangle_first, even if that node has the same y.
    while (element->prev != nullptr && element->prev->prev != nullptr &&
           element->prev->y == element->y)
        element = element->prev;
    return element;
}

bool hlp_partial_scroll(Tangle* element, int* height)
{
    bool picture = false;
    int tallest = 0;
    // Looks from the element to the right, so the left end of a line must be passed to cover the
    // whole of it. Pictures 40 and 90 high give 90; tangle_last, which has no next, is left out.
    for (Tangle* at = element; at != nullptr && at->next != nullptr && at->y == element->y;
         at = at->next) {
        if (at->kind == kTanglePicture) {
            picture = true;
            tallest = std::max(tallest, static_cast<int>(at->height));
        }
    }
    *height = picture ? tallest : element->height;
    return picture;
}

Tangle* hlp_find_pos_tangle(PerWindow* pw, int position, int* offset)
{
    *offset = 0;
    if (position == -1)
        return pw->tangle_last;
    Tangle* element = first_real(pw);
    while (element != pw->tangle_last && element->y <= position)
        element = element->next;
    // The loop stops one element past the position, so the one before it lies on the wanted line.
    // A position above the content falls back to the first real element.
    Tangle* line = element->prev;
    if (line == nullptr || line == pw->tangle_first)
        return first_real(pw);
    line = hlp_leftmost_tangle(line);
    int picture = 0;
    if (hlp_partial_scroll(line, &picture)) {
        const int step = std::max(line->font != nullptr ? line->font->height : 1, 1);
        // The offset is rounded down to whole steps: position 183 on a line at y 100, with a
        // picture 200 high and step 15, lies 83 inside and gives 75.
        const int inside = std::clamp(position - line->y, 0, std::max(picture - 1, 0));
        *offset = inside / step * step;
    }
    return line;
}

ScrollPlan plan_scroll(PerWindow* pw, int code, int position, int area_height)
{
    if (pw->first_visible == nullptr)
        return ScrollPlan{};
    const int here = pw->first_visible->y + pw->scroll_offset;
    const int step = step_of(pw);
    switch (code) {
        case kScrollLineUp:
            return line_up(pw);
        case kScrollLineDown:
            return line_down(pw, area_height);
        case kScrollPageUp:
            // Pages overlap by one step: from 1000, with area 400 and step 15, page up aims at 615
            // and page down at 1385. Page down is capped, so content 1500 high stops it at 1115, a
            // step beyond the last full page.
            return to_position(pw, std::max(0, here + step - area_height), area_height);
        case kScrollPageDown:
            return to_position(
                pw, std::min(here + area_height - step, content_height(pw) - area_height + step),
                area_height);
        case kScrollToPosition:
            return to_position(pw, position, area_height);
        case kScrollTop:
            return redraw_at(pw, first_real(pw), 0);
        case kScrollBottom: {
            int offset = 0;
            Tangle* target = hlp_find_pos_tangle(
                pw, std::max(0, content_height(pw) - (area_height - step)), &offset);
            return redraw_at(pw, target, offset);
        }
        default:
            return no_move(pw);
    }
}

void hlp_bitblt(PerWindow* pw, int shift, Box area)
{
    const RECT whole{0, 0, static_cast<short>(std::min(area.height, SHRT_MAX + 0)),
                     static_cast<short>(std::min(area.width, SHRT_MAX + 0))};
    zebk_dwin_scroll_rect(pw->view->drawing, &whole, 0, shift);
}

int help_scroll_window(HelpInfo* info, WINDOW window, int code, int position)
{
    PerWindow* pw = state_of(info, window);
    return pw != nullptr ? scroll_view(info, pw, code, position) : 0;
}

int scroll_view(HelpInfo* info, PerWindow* pw, int code, int position)
{
    ScrollGuard guard;
    if (!guard.taken() || pw->view == nullptr || pw->first_visible == nullptr)
        return 0;
    // Pending repaints are finished while the old position still holds; shifting the pixels first
    // would carry unpainted parts along.
    zebk_dwin_update(pw->view->drawing);
    const Box area = helpg_get_win_size(info, pw->window);
    const ScrollPlan plan = plan_scroll(pw, code, position, area.height);
    if (plan.moves) {
        apply(pw, plan);
        // A plan can move with shift 0, when a picture's full height was already scrolled off and
        // the next line takes over at the same position. No pixels need to change then.
        if (plan.redraw)
            helpg_invalidate_rect(info, pw, nullptr, nullptr);
        else if (plan.shift != 0)
            hlp_bitblt(pw, plan.shift, area);
    }
    // Must come before the caret test, which walks up to last_visible; a caret that left the view
    // is dropped.
    pw->last_visible = last_in_area(pw, area.height);
    if (!caret_in_view(pw))
        pw->caret = nullptr;
    helpg_end_draw(info, pw);
    return plan.moves ? 1 : 0;
}

void help_move_caret(HelpInfo* info, WINDOW window, int code)
{
    if (PerWindow* pw = state_of(info, window))
        move_caret(info, pw, code);
}

void move_caret(HelpInfo* info, PerWindow* pw, int code)
{
    if (pw->first_visible == nullptr)
        return;
    const bool forward = code == 9 || code == kCaretNext;
    Tangle* found = nullptr;
    // The search begins beside the caret or, without one, at the first visible element going
    // forward and the last going backward. It does not wrap round, so after the last link the
    // caret stays.
    if (forward) {
        for (Tangle* at = pw->caret != nullptr ? pw->caret->next : pw->first_visible;
             at != nullptr && at != pw->tangle_last && found == nullptr; at = at->next) {
            if (is_link(at))
                found = at;
        }
    } else {
        for (Tangle* at = pw->caret != nullptr ? pw->caret->prev : pw->last_visible;
             at != nullptr && at != pw->tangle_first && found == nullptr; at = at->prev) {
            if (is_link(at))
                found = at;
        }
    }
    if (found == nullptr)
        return;
    Tangle* old = pw->caret;
    pw->caret = found;
    const Box area = helpg_get_win_size(info, pw->window);

    if (found->y < pw->first_visible->y + pw->scroll_offset) {
        pw->first_visible = hlp_leftmost_tangle(found);
        pw->scroll_offset = 0;
        return show_moved_view(info, pw, area);
    }
    if (window_top(pw, found) + found->height > area.height) {
        // window_top reads the state that apply changes, so the link's place is worked out anew
        // after a plan. Nothing is painted until the loop has ended.
        while (window_top(pw, found) + found->height > area.height) {
            const ScrollPlan plan = line_down(pw, area.height);
            if (!plan.moves) {
                pw->first_visible = first_real(pw);
                pw->scroll_offset = 0;
                break;
            }
            apply(pw, plan);
        }
        return show_moved_view(info, pw, area);
    }
    // The view stays, so just the old and the new link are repainted. Their boxes are a pixel
    // wider on both sides: x 50 and width 30 become 49 and 32.
    for (const Tangle* element : {old, found}) {
        if (element == nullptr)
            continue;
        const Point at{window_top(pw, element), element->x - 1};
        const Box size{element->height, element->width + 2};
        helpg_invalidate_rect(info, pw, &at, &size);
    }
    helpg_end_draw(info, pw);
}

Tangle* helpi_hit_test(HelpInfo*, PerWindow* pw, Point* point)
{
    if (pw->first_visible == nullptr)
        return nullptr;
    // Changes the caller's point to topic coordinates, hit or not, so passing the same point again
    // would add the scroll position twice.
    point->top += pw->first_visible->y + pw->scroll_offset;
    for (Tangle* element = first_real(pw); element != nullptr && element != pw->tangle_last;
         element = element->next) {
        // Boxes are half open: a link at y 100 and 15 high takes 100 to 114, so one that starts at
        // 115 does not share a row with it.
        if (is_link(element) && point->top >= element->y &&
            point->top < element->y + element->height && point->left >= element->x &&
            point->left < element->x + element->width)
            return element;
        if (element == pw->last_visible)
            break;
    }
    return nullptr;
}

}  // namespace zeb::help
