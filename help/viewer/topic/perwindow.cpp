/*
 * Creates, resets and frees the state of a help window, and keeps its history and bookmark
 * queries. History and layout elements are doubly linked lists between two sentinel nodes that
 * live as long as the state, so inserting and unlinking need no null checks, and a current history
 * node equal to the first sentinel means no current topic. A state is entered in the live set once
 * it is fully allocated and leaves it before anything is freed; looking up a window's state relies
 * on that. Starting a new topic replaces body, elements and images but leaves history and
 * bookmarks alone.
 */
#include "help/viewer/topic/perwindow.h"

#include <climits>

#include <zeb/window.h>

#include "help/runtime/list.h"
#include "help/runtime/live.h"
#include "help/runtime/memory.h"
#include "help/runtime/window.h"
#include "help/viewer/draw/fonts.h"
#include "help/viewer/draw/picture.h"

namespace zeb::help {
namespace {

// Zeroed memory matters here: the outer links of the sentinels, the counts and the pointers not
// set later must start as null or 0.
template <typename T>
T* zeroed()
{
    return static_cast<T*>(helpu_zalloc(sizeof(T), __FILE__, __LINE__));
}

// A null or sentinel node holds no topic.
bool is_real(const PerWindow* pw, const HistoryNode* node)
{
    return node != nullptr && node != pw->history_first && node != pw->history_last;
}

}  // namespace

PerWindow* helpi_init_win_data(HelpInfo* info, int kind)
{
    // This must come before the sentinels are given their font from the table below.
    if (info->fonts_mapped == 0)
        helpv_map_fonts(info);
    auto* pw = zeroed<PerWindow>();
    if (pw == nullptr)
        return nullptr;
    pw->magic = kPerWindowMagic;
    pw->kind = kind;
    pw->history_first = zeroed<HistoryNode>();
    pw->history_last = zeroed<HistoryNode>();
    pw->tangle_first = zeroed<Tangle>();
    pw->tangle_last = zeroed<Tangle>();
    bool made = pw->history_first != nullptr && pw->history_last != nullptr &&
                pw->tangle_first != nullptr && pw->tangle_last != nullptr;
    // A pop-up keeps a null bookmark list, which helpi_is_marked takes as no bookmarks.
    if (made && kind == kTopicWindow)
        made = (pw->bookmarks = helpu_llist_new()) != nullptr;
    // Registering is the last step that can fail, so the cleanup below has no entry to remove.
    if (made)
        made = live::add(pw, live::Kind::kPerWindow);
    if (!made) {
        if (pw->bookmarks != nullptr)
            helpu_llist_dispose(pw->bookmarks);
        helpu_free(pw->history_first, __FILE__, __LINE__);
        helpu_free(pw->history_last, __FILE__, __LINE__);
        helpu_free(pw->tangle_first, __FILE__, __LINE__);
        helpu_free(pw->tangle_last, __FILE__, __LINE__);
        helpu_free(pw, __FILE__, __LINE__);
        return nullptr;
    }
    pw->history_first->next = pw->history_last;
    pw->history_last->prev = pw->history_first;
    pw->history_current = pw->history_first;
    pw->tangle_first->next = pw->tangle_last;
    pw->tangle_last->prev = pw->tangle_first;
    pw->tangle_first->font = info->fonts;
    pw->tangle_last->font = info->fonts;
    // No real element can have a higher line number, so the last sentinel never compares as being
    // before one.
    pw->tangle_last->line_number = INT_MAX;
    pw->first_visible = pw->tangle_first;
    pw->last_visible = pw->tangle_last;
    pw->reset_scroll_bar = 1;
    return pw;
}

void helpi_free_win_data(HelpInfo* info, PerWindow* pw)
{
    if (pw == nullptr)
        return;
    // Taken out first, so that helpg_get_perwindow no longer returns this state while it is being
    // torn down.
    live::remove(pw);
    if (pw->images != nullptr)
        helpg_dispose_images(info, pw);
    pw->images = nullptr;
    if (pw->bookmarks != nullptr)
        helpu_llist_dispose(pw->bookmarks);
    // Runs from the first sentinel through the last, whose next is null, so both sentinels are
    // freed with the real nodes.
    for (HistoryNode* node = pw->history_first; node != nullptr;) {
        HistoryNode* next = node->next;
        helpu_free(node, __FILE__, __LINE__);
        node = next;
    }
    // Frees just the real elements and relinks the sentinels, so those must still exist here and
    // are freed after it.
    helpi_free_tangles(pw, pw->tangle_first);
    helpu_free(pw->tangle_first, __FILE__, __LINE__);
    helpu_free(pw->tangle_last, __FILE__, __LINE__);
    helpu_free(pw->body, __FILE__, __LINE__);
    pw->magic = 0;
    helpu_free(pw, __FILE__, __LINE__);
}

PerWindow* helpg_get_perwindow(HelpInfo*, WINDOW window)
{
    // The window may be gone: ask the registry before reading its record, then the help
    // library's own set before reading the state.
    if (window == nullptr || !is_window(window))
        return nullptr;
    // The application data is untyped, so it is cast only after the live set has confirmed it as a
    // per-window state.
    void* data = window_record(window).head.app_data;
    if (!live::contains(data, live::Kind::kPerWindow))
        return nullptr;
    auto* pw = static_cast<PerWindow*>(data);
    return pw->magic == kPerWindowMagic ? pw : nullptr;
}

char* helpi_new_topic(HelpInfo* info, PerWindow* pw)
{
    constexpr long kStartCapacity = 65536;
    helpu_free(pw->body, __FILE__, __LINE__);
    // Zeroed before allocating, so a failure leaves a null body with no length or capacity, a
    // state from which make_room can allocate afresh.
    pw->body_length = 0;
    pw->body_capacity = 0;
    pw->body = static_cast<char*>(helpu_malloc(kStartCapacity, __FILE__, __LINE__));
    if (pw->body != nullptr) {
        pw->body_capacity = kStartCapacity;
        // An end code and a NUL make a valid empty body; the length stays 0, so the first append
        // overwrites them.
        pw->body[0] = 4;
        pw->body[1] = '\0';
    }
    helpi_free_tangles(pw, pw->tangle_first);
    // These pointers may refer to elements just freed, so they go back to the sentinels, or to
    // null for the caret.
    pw->first_visible = pw->tangle_first;
    pw->last_visible = pw->tangle_last;
    pw->caret = nullptr;
    pw->scroll_offset = 0;
    if (pw->images != nullptr)
        helpg_dispose_images(info, pw);
    // With the list null, the next converted picture starts a new one.
    pw->images = nullptr;
    return pw->body;
}

// With elements A, B and C, starting from B frees B and C and links A to the last sentinel. The
// visible range and the caret are not adjusted, so a caller must reset any that pointed at a freed
// element.
Tangle* helpi_free_tangles(PerWindow* pw, Tangle* from)
{
    Tangle* last = pw->tangle_last;
    if (from == pw->tangle_first)
        from = from->next;
    if (from == nullptr || from == last)
        return last;
    Tangle* before = from->prev;
    for (Tangle* t = from; t != nullptr && t != last;) {
        Tangle* next = t->next;
        helpu_free(t, __FILE__, __LINE__);
        t = next;
    }
    before->next = last;
    last->prev = before;
    return last;
}

HistoryNode* helpi_history_insert(PerWindow* pw, long topic)
{
    auto* node = zeroed<HistoryNode>();
    if (node == nullptr)
        return nullptr;
    HistoryNode* after = pw->history_current;
    // Nothing may follow the last sentinel, so the new node goes in front of it.
    if (after == pw->history_last)
        after = after->prev;
    node->place.topic_id = topic;
    node->prev = after;
    node->next = after->next;
    // The old successor must be linked back before the next line overwrites the pointer that leads
    // to it.
    after->next->prev = node;
    after->next = node;
    // With A, B, C and A current, inserting X gives A, X, B, C: X is current at position 2 and the
    // count is 4.
    pw->history_current = node;
    ++pw->history_count;
    return node;
}

void helpi_history_drop_current(PerWindow* pw)
{
    HistoryNode* node = pw->history_current;
    if (!is_real(pw, node))
        return;
    node->prev->next = node->next;
    node->next->prev = node->prev;
    // After the first real node is dropped this is the first sentinel: the position is then 0,
    // there is no way back, and any remaining nodes still count as forward.
    pw->history_current = node->prev;
    --pw->history_count;
    helpu_free(node, __FILE__, __LINE__);
}

bool helpi_have_forward_link(HelpInfo*, PerWindow* pw)
{
    return pw != nullptr && pw->history_current != nullptr &&
           is_real(pw, pw->history_current->next);
}

bool helpi_have_backward_link(HelpInfo*, PerWindow* pw)
{
    return pw != nullptr && pw->history_current != nullptr &&
           is_real(pw, pw->history_current->prev);
}

int helpi_topic_thread_pos(HelpInfo*, PerWindow* pw)
{
    if (pw == nullptr || !is_real(pw, pw->history_current))
        return 0;
    int position = 1;
    // The walk ends only because the current node is linked into this list.
    for (const HistoryNode* n = pw->history_first->next; n != pw->history_current; n = n->next)
        ++position;
    return position;
}

bool helpi_is_marked(HelpInfo*, PerWindow* pw, long topic)
{
    if (pw == nullptr || pw->bookmarks == nullptr)
        return false;
    const HelpListNode* last = pw->bookmarks->prev;
    // The list's prev is its last sentinel and its next the first one, so real entries start one
    // further on. Topics are matched by id, not by title.
    for (const HelpListNode* e = pw->bookmarks->next->next; e != nullptr && e != last;
         e = e->next) {
        if (e->value == topic)
            return true;
    }
    return false;
}

}  // namespace zeb::help
