// Showing a topic: the move in the window's history, the topic's line and body from the file,
// and the page for a topic that the file lacks.
#include <cstdio>
#include <string_view>

#include <zeb/errmsg.h>

#include "core/error/report.h"
#include "help/runtime/memory.h"
#include "help/viewer/dialogs/search.h"
#include "help/viewer/draw/topic.h"
#include "help/viewer/file/helpfile.h"
#include "help/viewer/file/topic_line.h"
#include "help/viewer/topic/body.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/window/topic_window.h"

namespace zeb::help {
namespace {

constexpr MSG_ID kNullHandle = 0x00210000;
constexpr MSG_ID kReadError = 0x005971B6;

// Where the history move leaves the display: on with a topic (and perhaps a place to
// restore), or done with nothing to show.
struct Move {
    bool go = false;
    long topic = 0;
    const HistoryPlace* place = nullptr;
    bool inserted = false;
};

// The history list has a sentinel at each end that is not a topic. Stepping back from the oldest
// topic or forward from the newest lands on one, and this test is how the moves notice it.
bool is_real(const PerWindow* pw, const HistoryNode* node)
{
    return node != nullptr && node != pw->history_first && node != pw->history_last;
}

// The nearest node of the topic, looking back from the current node first, then forward.
const HistoryNode* find_in_history(const PerWindow* pw, long topic)
{
    // Both walks start at the current node. With topics 5, 7, 5 and the current node on 7, a
    // search for 5 gives the earlier one.
    for (const HistoryNode* n = pw->history_current; n != nullptr; n = n->prev) {
        if (is_real(pw, n) && n->place.topic_id == topic)
            return n;
    }
    for (const HistoryNode* n = pw->history_current; n != nullptr; n = n->next) {
        if (is_real(pw, n) && n->place.topic_id == topic)
            return n;
    }
    return nullptr;
}

// Turns the pending move into a topic to show. Back and forward step along existing nodes,
// redisplay leaves the history alone, and the other moves insert a node. Each early return with go
// still false tells display_topic to leave the window as it is.
Move move_in_history(PerWindow* pw, int pending, long topic)
{
    Move move;
    move.topic = topic;
    switch (pending) {
        case kMoveBack:
        case kMoveForward: {
            HistoryNode* node =
                pending == kMoveBack ? pw->history_current->prev : pw->history_current->next;
            if (!is_real(pw, node))
                return move;
            pw->history_current = node;
            move.topic = node->place.topic_id;
            // The place belongs to the history node; the move only points at it.
            move.place = &node->place;
            move.go = true;
            return move;
        }
        // Shows the topic the caller passed, with no place to restore, so the view starts at the
        // top.
        case kMoveRedisplay:
            move.go = true;
            return move;
        case kMoveNextInSequence:
        case kMovePreviousInSequence: {
            move.topic = pending == kMoveNextInSequence ? pw->next_topic : pw->previous_topic;
            // A sequence link of 0 means that there is no neighbour on that side.
            if (move.topic == 0)
                return move;
            // Looked up before the insertion below, so that an earlier visit is found and not the
            // new node for the same topic.
            if (const HistoryNode* seen = find_in_history(pw, move.topic))
                move.place = &seen->place;
            break;
        }
        default:
            break;
    }
    if (helpi_history_insert(pw, move.topic) == nullptr)
        return move;
    move.inserted = true;
    move.go = true;
    return move;
}

void show_missing(HelpInfo* info, WINDOW window, const Move& move)
{
    char title[sizeof info->topic_caption + 16];
    std::snprintf(title, sizeof title, "%s [not found]", info->topic_caption);
    // The fixed text takes 19 characters, so even the longest caption leaves 13 bytes spare after
    // the NUL when helpi_terminate_body closes the text.
    char body[sizeof info->topic_caption + 32];
    std::snprintf(body, sizeof body, "Topic \"%s\" not found\n", info->topic_caption);
    helpi_terminate_body(body);
    help_draw_topic(info, window, 0, move.topic, title, 0, 0, 0, 0, body, move.place);
}

}  // namespace

void display_topic(HelpInfo* info, long topic)
{
    WINDOW window = info->pending_window;
    const int pending = info->pending_move;
    // The pending window and move hold for one call. They are cleared before the first return, so
    // a failure here does not carry them over to the next topic.
    info->pending_window = nullptr;
    info->pending_move = kMoveNewTopic;
    if (window == nullptr && (window = help_create_topic_window(info)) == nullptr)
        return;

    PerWindow* pw = helpg_get_perwindow(info, window);
    if (pw == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNullHandle);
        return;
    }
    // Must run before the move changes history_current; otherwise the place would be stored in the
    // wrong node and going back would not return to the same spot.
    if (is_real(pw, pw->history_current))
        hlp_save_place(pw, &pw->history_current->place);

    const Move move = move_in_history(pw, pending, topic);
    if (!move.go)
        return;

    std::snprintf(info->topic_caption, sizeof info->topic_caption, "ID: %ld", move.topic);
    long offset = 0;
    // Topic 0 is reported and never looked up; its offset stays 0, so it then goes the way of a
    // topic the file lacks.
    if (move.topic == 0)
        ZEB_REPORT(nullptr, SEV_ERROR, kNullHandle);
    else
        offset = helpi_find_topic(info, move.topic);

    char* title = nullptr;
    long next = 0;
    long previous = 0;
    if (offset != 0 && helpi_read_topicline(info, offset, nullptr, &title, nullptr, &next,
                                            &previous, nullptr, nullptr) != 0) {
        // The index names the topic, but its line is damaged.
        ZEB_REPORT(nullptr, SEV_ERROR, kReadError);
        // From here a positive offset is a topic line that was read, 0 is a topic not found, and
        // -1 is a line that could not be read. Only 0 may bring up the "not found" page.
        offset = -1;
    }
    if (offset == 0 && (info->open_flags & HELP_OPEN_QUIET_MISSING) == 0)
        return show_missing(info, window, move);
    if (offset <= 0) {
        // A node inserted for a topic that cannot be shown is taken out again, so a later move
        // back does not step onto it. Back, forward and redisplay inserted nothing and drop
        // nothing.
        if (move.inserted)
            helpi_history_drop_current(pw);
        return;
    }

    // The call takes no offset, so it depends on what helpi_read_topicline left behind and has to
    // follow it directly.
    const TopicBody body = helpi_read_body(info);
    if (body.bytes != nullptr)
        help_draw_topic(info, window, offset, move.topic, title, next, previous, 0, 0,
                        std::string_view(body.bytes, static_cast<std::size_t>(body.length)),
                        move.place);
    // The window keeps its own copies of body and title, so both buffers end here.
    helpu_free(body.bytes, __FILE__, __LINE__);
    helpu_free(title, __FILE__, __LINE__);
}

void* search_topic(HelpInfo* info, long, const char*)
{
    helpg_search(info, nullptr, nullptr);
    return nullptr;
}

}  // namespace zeb::help
