/*
 * Installs a topic's body in a window's state, lays it out as a list of elements between two
 * sentinels and chooses the first visible one. Drawing a topic and inserting markup both change
 * the body first and then run helpi_begin_redraw, because elements point into the body's bytes and
 * must be rebuilt when it changes. Invalidating the window comes last. A saved place is a body
 * offset and not an element pointer, so it can be looked up again after a new layout.
 */
#include "help/viewer/draw/topic.h"

#include <algorithm>
#include <cstring>

#include <zeb/errmsg.h>
#include <zeb/image.h>
#include <zeb/str.h>

#include "help/runtime/list.h"
#include "help/runtime/memory.h"
#include "help/runtime/problems.h"
#include "help/viewer/draw/picture.h"
#include "help/viewer/layout/layout.h"
#include "help/viewer/topic/body.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/window/view.h"

namespace zeb::help {
namespace {

constexpr MSG_ID kNullHandle = 0x00210000;
constexpr int kMissingPerWindow = 29170;

PerWindow* state_of(HelpInfo* info, WINDOW window)
{
    PerWindow* pw = helpg_get_perwindow(info, window);
    if (pw == nullptr)
        HELPU_ASSERTION(kMissingPerWindow, "NULL perwindow");
    return pw;
}

void copy_title(PerWindow* pw, const char* title)
{
    // Zeroing the field and closing its last byte keep the title terminated whatever its length; a
    // longer one is cut.
    std::memset(pw->title, 0, sizeof(pw->title));
    zebv_str_copy_n_size(pw->title, title, sizeof(pw->title) - 1);
    pw->title[sizeof(pw->title) - 1] = '\0';
}

void lay_out_whole(HelpInfo* info, PerWindow* pw)
{
    free_tangles_between(pw->tangle_first, pw->tangle_last);
    // The visible range and the caret may point at elements just freed, so they are moved to the
    // end sentinel and NULL before the parser runs.
    pw->first_visible = pw->last_visible = pw->tangle_last;
    pw->caret = nullptr;
    helpi_parse_body(info, pw, pw->tangle_last, pw->body, pw->body_length);
}

int area_height(HelpInfo* info, PerWindow* pw)
{
    return helpg_get_win_size(info, pw->window).height;
}

// Where the body's content ends: before its end code and any NUL after it.
long content_end(const PerWindow* pw)
{
    // A body of "ab", an end code and a NUL has length 4 and content end 2, so new bytes go in
    // ahead of the end code. A body of nothing but such bytes gives 0.
    long end = pw->body_length;
    while (end > 0 &&
           (pw->body[end - 1] == static_cast<char>(kCodeEnd) || pw->body[end - 1] == '\0'))
        --end;
    return end;
}

// Turns a line number into the body offset where markup goes in. Elements without text are passed
// over, since they have no place in the body. A line beyond the last element falls through to the
// content end, just as -1 does.
long cut_offset(const PerWindow* pw, int line)
{
    if (line != -1) {
        for (const Tangle* element = pw->tangle_first->next;
             element != nullptr && element != pw->tangle_last; element = element->next) {
            if (element->line_number < line || element->text == nullptr)
                continue;
            // For a picture the cut lies one byte before its text, so that this byte moves with
            // the rest of the picture into the tail.
            const char* start = element->kind == kTanglePicture ? element->text - 1 : element->text;
            // The upper limit keeps the caller's tail length from going negative.
            return std::clamp<long>(start - pw->body, 0, content_end(pw));
        }
    }
    return content_end(pw);
}

}  // namespace

void hlp_save_place(const PerWindow* pw, HistoryPlace* place)
{
    place->scroll_offset = pw->scroll_offset;
    place->topic_id = pw->topic_id;
    const Tangle* first = pw->first_visible;
    // An offset of 0 stands for the top as well as for a view with no usable first element;
    // hlp_init_position takes both as the top.
    place->body_offset = first != nullptr && first->text != nullptr && pw->body != nullptr
                             ? first->text - pw->body
                             : 0;
}

void hlp_init_position(PerWindow* pw, const HistoryPlace* place, int height)
{
    pw->caret = nullptr;
    pw->scroll_offset = 0;
    pw->reset_scroll_bar = 1;
    pw->first_visible = pw->tangle_first->next;
    if (place == nullptr || place->body_offset <= 0 || pw->tangle_last->y <= height)
        return;
    for (Tangle* element = pw->tangle_first->next; element != nullptr && element != pw->tangle_last;
         element = element->next) {
        // Only an element that starts exactly at the saved offset matches. If none does, the loop
        // runs out and the view stays at the top set above.
        if (element->text == nullptr || element->text - pw->body != place->body_offset)
            continue;
        pw->first_visible = element;
        // The scroll offset is restored only inside a picture that is taller than it: 40 comes
        // back for a picture 100 high, but not for one 40 high.
        if (element->kind == kTanglePicture && place->scroll_offset > 0 &&
            place->scroll_offset < element->height)
            pw->scroll_offset = place->scroll_offset;
        return;
    }
}

void helpi_begin_redraw(HelpInfo* info, PerWindow* pw, const HistoryPlace* place)
{
    // The layout has to come first: the position is searched among the new elements and depends on
    // where the end sentinel landed.
    lay_out_whole(info, pw);
    hlp_init_position(pw, place, area_height(info, pw));
}

void help_draw_topic(HelpInfo* info, WINDOW window, long, long topic, const char* title, long next,
                     long previous, long, long, std::string_view body, const HistoryPlace* place)
{
    if (info == nullptr || title == nullptr || body.data() == nullptr) {
        zebv_errmsg_dispatch(nullptr, SEV_ERROR, kNullHandle, __FILE__, __LINE__);
        return;
    }
    PerWindow* pw = state_of(info, window);
    if (pw == nullptr)
        return;
    // The topic id, title and sequence links are stored only after both steps succeed.
    if (helpi_new_topic(info, pw) == nullptr ||
        helpi_realloc_body(pw, body, BodySource::kFile) == nullptr)
        return;
    pw->topic_id = topic;
    copy_title(pw, title);
    pw->next_topic = next;
    pw->previous_topic = previous;
    helpi_begin_redraw(info, pw, place);
    helpg_manage_window(info, pw, 0, pw->title);
    helpg_invalidate_rect(info, pw, nullptr, nullptr);
}

bool help_insert_topic(HelpInfo* info, WINDOW window, const char* markup, int line)
{
    if (info == nullptr || markup == nullptr) {
        zebv_errmsg_dispatch(nullptr, SEV_ERROR, kNullHandle, __FILE__, __LINE__);
        return false;
    }
    PerWindow* pw = state_of(info, window);
    return pw != nullptr && insert_markup(info, pw, markup, line);
}

bool insert_markup(HelpInfo* info, PerWindow* pw, const char* markup, int line)
{
    const std::string_view text(markup);
    // A body that holds only end codes counts as empty and takes the same path as a window with no
    // body at all.
    if (pw->body == nullptr || content_end(pw) == 0) {
        if (helpi_new_topic(info, pw) == nullptr ||
            helpi_realloc_body(pw, text, BodySource::kWindow) == nullptr)
            return false;
        helpi_begin_redraw(info, pw, nullptr);
        helpg_manage_window(info, pw, 0, pw->title);
        helpg_invalidate_rect(info, pw, nullptr, nullptr);
        return true;
    }

    // The tail is the window's own body: its pictures are records with the window's pixmaps,
    // which go back in unchanged.
    const long cut = cut_offset(pw, line);
    const long tail_length = content_end(pw) - cut;
    // The extra byte keeps the request above zero when the cut is at the content end and the tail
    // is empty.
    auto* tail = static_cast<char*>(HELPU_MALLOC(static_cast<unsigned long>(tail_length + 1)));
    if (tail == nullptr)
        return false;
    // The tail is copied out before the body is cut, because the markup is then appended in its
    // place. For "abcdef" cut at 2, the tail is "cdef", the body shrinks to "ab", and adding "XY"
    // and the tail gives "abXYcdef".
    std::memcpy(tail, pw->body + cut, static_cast<std::size_t>(tail_length));
    pw->body_length = cut;
    const bool copied =
        helpi_realloc_body(pw, text, BodySource::kWindow) != nullptr &&
        helpi_realloc_body(pw, std::string_view(tail, static_cast<std::size_t>(tail_length)),
                           BodySource::kWindow) != nullptr;
    HELPU_FREE(tail);
    // Runs whatever the copies gave, since the old elements still point into a body that has been
    // cut and may have moved.
    helpi_begin_redraw(info, pw, nullptr);
    helpg_invalidate_rect(info, pw, nullptr, nullptr);
    return copied;
}

}  // namespace zeb::help
