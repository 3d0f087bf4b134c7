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
constexpr long kBodyStep = 8192;
constexpr long kRecordSize = static_cast<long>(sizeof(PictureRecord));
const auto kAppend = reinterpret_cast<HelpListNode*>(-1L);

PerWindow* state_of(HelpInfo* info, WINDOW window)
{
    PerWindow* pw = helpg_get_perwindow(info, window);
    if (pw == nullptr)
        helpu_problems(kMissingPerWindow,
                       "Assertion failed, file %s line %d\nCode %d; reason: %s\n", __FILE__,
                       __LINE__, kMissingPerWindow, "NULL perwindow");
    return pw;
}

void copy_title(PerWindow* pw, const char* title)
{
    std::memset(pw->title, 0, sizeof(pw->title));
    zebv_str_copy_n_size(pw->title, title, sizeof(pw->title) - 1);
    pw->title[sizeof(pw->title) - 1] = '\0';
}

void lay_out_whole(HelpInfo* info, PerWindow* pw)
{
    free_tangles_between(pw->tangle_first, pw->tangle_last);
    pw->first_visible = pw->last_visible = pw->tangle_last;
    pw->caret = nullptr;
    helpi_parse_body(info, pw, pw->tangle_last, pw->body, pw->body_length);
}

int area_height(HelpInfo* info, PerWindow* pw)
{
    return helpg_get_win_size(info, pw->window).height;
}

// Markup that a caller inserts, as the body will hold it: pictures in file form become
// pixmaps of the window, records that the caller wrote are taken as they are.
struct Markup {
    char* bytes = nullptr;
    long length = 0;
};

bool is_record(const char* at, const char* end)
{
    if (end - at < kRecordSize)
        return false;
    const int type = picture_at(at).type;
    return type == kPictureReadable || type == kPictureConverted;
}

Markup convert_markup(PerWindow* pw, const char* markup)
{
    const long size = static_cast<long>(std::strlen(markup));
    // A picture in file form never grows: its record is shorter than its header and bytes.
    auto* out = static_cast<char*>(helpu_malloc(size + kRecordSize + 1, __FILE__, __LINE__));
    if (out == nullptr)
        return {};
    const char* at = markup;
    const char* end = markup + size;
    long used = 0;
    while (at < end && *at != static_cast<char>(kCodeEnd)) {
        if (*at != static_cast<char>(kCodePicture)) {
            out[used++] = *at++;
            continue;
        }
        ++at;
        if (is_record(at, end)) {
            out[used++] = static_cast<char>(kCodePicture);
            std::memcpy(out + used, at, kRecordSize);
            used += kRecordSize;
            at += kRecordSize;
            continue;
        }
        PictureRecord record{};
        const char* after = helpi_scan_picture(at, end, &record);
        if (after == nullptr)
            break;
        at = after;
        if (helpi_convert_bitmap(pw, &record) == 0) {
            if (record.image != nullptr)
                zebv_image_destroy(record.image);
            continue;
        }
        if (pw->images == nullptr)
            pw->images = helpu_llist_new();
        if (pw->images != nullptr)
            helpu_llist_add(pw->images, kAppend, "", reinterpret_cast<long>(record.pixmap));
        out[used++] = static_cast<char>(kCodePicture);
        std::memcpy(out + used, &record, kRecordSize);
        used += kRecordSize;
    }
    return {out, used};
}

// Where the body's content ends: before its end code and any NUL after it.
long content_end(const PerWindow* pw)
{
    long end = pw->body_length;
    while (end > 0 &&
           (pw->body[end - 1] == static_cast<char>(kCodeEnd) || pw->body[end - 1] == '\0'))
        --end;
    return end;
}

long cut_offset(const PerWindow* pw, int line)
{
    if (line != -1) {
        for (const Tangle* element = pw->tangle_first->next;
             element != nullptr && element != pw->tangle_last; element = element->next) {
            if (element->line_number < line || element->text == nullptr)
                continue;
            const char* start = element->kind == kTanglePicture ? element->text - 1 : element->text;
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
        if (element->text == nullptr || element->text - pw->body != place->body_offset)
            continue;
        pw->first_visible = element;
        if (element->kind == kTanglePicture && place->scroll_offset > 0 &&
            place->scroll_offset < element->height)
            pw->scroll_offset = place->scroll_offset;
        return;
    }
}

void helpi_begin_redraw(HelpInfo* info, PerWindow* pw, const HistoryPlace* place)
{
    lay_out_whole(info, pw);
    hlp_init_position(pw, place, area_height(info, pw));
}

void help_draw_topic(HelpInfo* info, WINDOW window, long, long topic, const char* title, long next,
                     long previous, const char* body, const HistoryPlace* place)
{
    if (info == nullptr || title == nullptr || body == nullptr) {
        zebv_errmsg_dispatch(nullptr, SEV_ERROR, kNullHandle, __FILE__, __LINE__);
        return;
    }
    PerWindow* pw = state_of(info, window);
    if (pw == nullptr)
        return;
    if (helpi_new_topic(info, pw) == nullptr || helpi_realloc_body(pw, body) == nullptr)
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
    if (pw->body == nullptr || content_end(pw) == 0) {
        if (helpi_new_topic(info, pw) == nullptr || helpi_realloc_body(pw, markup) == nullptr)
            return false;
        helpi_begin_redraw(info, pw, nullptr);
        helpg_manage_window(info, pw, 0, pw->title);
        helpg_invalidate_rect(info, pw, nullptr, nullptr);
        return true;
    }

    const Markup inserted = convert_markup(pw, markup);
    if (inserted.bytes == nullptr)
        return false;
    const long cut = cut_offset(pw, line);
    const long tail = content_end(pw) - cut;
    const long used = cut + inserted.length + tail + 1;
    const long capacity = (used + 1) / kBodyStep * kBodyStep + kBodyStep;
    auto* body = static_cast<char*>(helpu_malloc(capacity, __FILE__, __LINE__));
    if (body == nullptr) {
        helpu_free(inserted.bytes, __FILE__, __LINE__);
        return false;
    }
    std::memcpy(body, pw->body, static_cast<std::size_t>(cut));
    std::memcpy(body + cut, inserted.bytes, static_cast<std::size_t>(inserted.length));
    std::memcpy(body + cut + inserted.length, pw->body + cut, static_cast<std::size_t>(tail));
    body[used - 1] = static_cast<char>(kCodeEnd);
    body[used] = '\0';
    helpu_free(inserted.bytes, __FILE__, __LINE__);

    helpu_free(pw->body, __FILE__, __LINE__);
    pw->body = body;
    pw->body_length = used;
    helpi_begin_redraw(info, pw, nullptr);
    helpg_invalidate_rect(info, pw, nullptr, nullptr);
    return true;
}

}  // namespace zeb::help
