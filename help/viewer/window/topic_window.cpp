/*
 * Opens, reuses and destroys the windows of a help file and turns render requests into topic
 * displays. HelpInfo is the shared state: topic_windows lists the topic windows, topic_window
 * holds the reusable one and popup_window the single pop-up. render_event leaves a move and a
 * target window in that record before it asks for the topic. helpi_set_hitloc stores the clicked
 * link's place there, from which the pop-up is later positioned. Teardown takes a window out of
 * its list or pop-up field before destroying it, because destruction leads back into
 * cleanup_window.
 */
#include "help/viewer/window/topic_window.h"

#include <cstddef>

#include <zeb/help.h>
#include <zeb/menu.h>
#include <zeb/print.h>
#include <zeb/registry.h>
#include <zeb/vobj.h>
#include <zeb/win.h>

#include "help/assoc/assoc.h"
#include "help/core/services.h"
#include "help/runtime/list.h"
#include "help/runtime/live.h"
#include "help/runtime/memory.h"
#include "help/runtime/problems.h"
#include "help/viewer/dialogs/copy.h"
#include "help/viewer/draw/page.h"
#include "help/viewer/draw/topic.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/window/events.h"
#include "help/viewer/window/view.h"

namespace zeb::help {
namespace {

constexpr int kBadInfoForCreate = 29240;
constexpr int kBadInfoForCleanup = 29242;
constexpr int kBookmarkInPopup = 29072;
constexpr int kBookmarkRemoveInPopup = 29073;

// A pop-up goes above a link only with this much room over it, left of it with this much.
constexpr int kRoomAbove = 22;
constexpr int kRoomLeft = 9;
constexpr int kGap = 4;
constexpr int kScreenMargin = 8;

// tangle_first and tangle_last bracket the elements, so neighbouring ends mean an empty topic, and
// a first_visible equal to tangle_last means nothing is left to show. The body test comes first,
// so the list is not read for a state without a body.
bool has_visible_elements(const PerWindow* pw)
{
    return pw->body != nullptr && pw->first_visible != nullptr &&
           pw->first_visible != pw->tangle_last && pw->tangle_first->next != pw->tangle_last;
}

// The state of the window, or of the help window of a drawing area.
PerWindow* state_of(HelpInfo* info, WINDOW window)
{
    return helpg_get_perwindow(info, window);
}

// Works from the inside out: the print record hangs on the view and must go before the view is
// freed, and the view before the state. The view pointer is cleared so that helpi_free_win_data
// does not meet a freed one. Callers must not use pw afterwards.
void free_state(HelpInfo* info, PerWindow* pw)
{
    if (ViewRecord* view = pw->view; view != nullptr) {
        if (view->print != nullptr)
            zebk_print_destroy(reinterpret_cast<PRINT_REC*>(view->print));
        view->print = nullptr;
    }
    if (pw->kind == kTopicWindow)
        helpg_close_copy_window(info, pw);
    HELPU_FREE(pw->view);
    pw->view = nullptr;
    helpi_free_win_data(info, pw);
}

void forget_topic_window(HelpInfo* info, WINDOW window)
{
    if (info->topic_windows == nullptr)
        return;
    for (HelpListNode* e = first_element(info->topic_windows);
         e != end_element(info->topic_windows); e = e->next) {
        // Returning at once matters: the deleted node must not be followed to its next. Each
        // window is appended once, at creation, so one match is enough.
        if (reinterpret_cast<WINDOW>(e->value) == window)
            return helpu_llist_delete(info->topic_windows, e);
    }
}

// The pop-up of the window goes with it: its state, the pointer it holds and the window.
void close_owned_popup(HelpInfo* info, WINDOW owner)
{
    WINDOW popup = info->popup_window;
    PerWindow* popup_state = helpg_get_perwindow(info, popup);
    if (popup_state == nullptr || popup_state->owner != owner)
        return;
    // The field is cleared and the state freed before the window is destroyed. A handler that runs
    // during the destruction then finds no current pop-up in the record.
    info->popup_window = nullptr;
    free_state(info, popup_state);
    zebk_win_release_pointer();
    if (zebv_vobj_is_valid(popup) != FALSE)
        zebk_vobj_destroy(popup);
}

// A new pop-up replaces the one shown; the link that opened the new one stays recorded.
void replace_popup(HelpInfo* info)
{
    WINDOW old = info->popup_window;
    if (old == nullptr)
        return;
    // Unlike close_owned_popup, this frees no state itself; that is left to cleanup_window when
    // the old window is destroyed. The link fields stay untouched because they already describe
    // the link of the new pop-up.
    info->popup_window = nullptr;
    zebk_win_release_pointer();
    if (zebv_vobj_is_valid(old) != FALSE)
        zebk_vobj_destroy(old);
}

WINDOW open_popup(HelpInfo* info, WINDOW owner)
{
    replace_popup(info);
    PerWindow* pw = helpi_init_win_data(info, kPopupWindow);
    if (pw == nullptr)
        return nullptr;
    WINDOW win = helpgi_new_window(info, pw, screen_window(), kPopupWindowResource);
    if (win == nullptr) {
        free_state(info, pw);
        return nullptr;
    }
    pw->window = win;
    pw->owner = owner;
    info->popup_window = win;
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    // The client size that the resource gives is kept here; show_popup later adds the frame to it
    // and works out the place.
    pw->popup_height = static_cast<short>(client.bottom - client.top);
    pw->popup_width = static_cast<short>(client.right - client.left);
    return win;
}

void change_bookmark(HelpInfo* info, PerWindow* pw, long topic, bool add)
{
    if (pw == nullptr)
        return;
    if (pw->kind != kTopicWindow || pw->bookmarks == nullptr) {
        HELPU_ASSERTION(add ? kBookmarkInPopup : kBookmarkRemoveInPopup,
                        "Non-topic window for bookmark");
        return;
    }
    if (add) {
        helpu_llist_add(pw->bookmarks, HELPU_LLIST_APPEND, pw->title, topic);
    } else {
        // Removal goes by topic number, not by title, and stops at the first match, since the node
        // is gone after the delete.
        for (HelpListNode* e = first_element(pw->bookmarks); e != end_element(pw->bookmarks);
             e = e->next) {
            if (e->value == topic) {
                helpu_llist_delete(pw->bookmarks, e);
                break;
            }
        }
    }
    // Outside an update there is no page to draw: the thumb and the status line follow.
    helpg_end_draw(info, pw);
}

// Lays the topic out again at the place the reader had reached. The order counts: the place is
// saved before the redraw changes it, and helpg_end_draw clears the drawing flag before the
// invalidation, which does nothing while that flag is set.
void relayout(HelpInfo* info, PerWindow* pw)
{
    if (pw == nullptr || !has_visible_elements(pw))
        return;
    HistoryPlace place{};
    hlp_save_place(pw, &place);
    helpi_begin_redraw(info, pw, &place);
    helpg_end_draw(info, pw);
    helpg_invalidate_rect(info, pw, nullptr, nullptr);
}

constexpr int pending_move_of(int code)
{
    switch (code) {
        case kRenderBack:
            return kMoveBack;
        case kRenderForward:
            return kMoveForward;
        case kRenderNext:
            return kMoveNextInSequence;
        case kRenderPrevious:
            return kMovePreviousInSequence;
        case kRenderPopup:
            return kMoveRedisplay;
        default:
            return kMoveNewTopic;
    }
}

}  // namespace

bool helpinfo_is_live(const HelpInfo* info)
{
    if (info == nullptr)
        return false;
    // The record lies inside its handle: ask for the handle before reading anything.
    const auto* handle = reinterpret_cast<const HelpHandle*>(reinterpret_cast<const char*>(info) -
                                                             offsetof(HelpHandle, info));
    // The set of live handles is asked first; only a handle found there may be read, so the two
    // tests must keep this order.
    return live::contains(handle, live::Kind::kHelpHandle) && handle->self == handle;
}

WINDOW help_create_topic_window(HelpInfo* info)
{
    if (info == nullptr) {
        HELPU_ASSERTION(kBadInfoForCreate, "Bad HELPINFO");
        return nullptr;
    }
    const bool one_window = (info->open_flags & HELP_OPEN_ONE_WINDOW) != 0;
    if (one_window && info->topic_window != nullptr)
        return info->topic_window;
    PerWindow* pw = helpi_init_win_data(info, kTopicWindow);
    if (pw == nullptr)
        return nullptr;
    WINDOW win = helpgi_new_window(info, pw, screen_window(), kTopicWindowResource);
    if (win == nullptr) {
        free_state(info, pw);
        return nullptr;
    }
    pw->window = win;
    if (info->topic_windows != nullptr)
        helpu_llist_add(info->topic_windows, HELPU_LLIST_APPEND, "", reinterpret_cast<long>(win));
    // Only one-window mode fills this field, so without that flag each call makes another window.
    if (one_window)
        info->topic_window = win;
    return win;
}

void help_close_all_windows(HelpInfo* info)
{
    if (HelpList list = info->topic_windows; list != nullptr) {
        // The first element is fetched afresh on each turn, and its node is deleted before the
        // window is destroyed. The list therefore shrinks even when a window is no longer valid,
        // and cleanup_window, called during the destruction, finds no node of its own to delete.
        while (first_element(list) != end_element(list)) {
            HelpListNode* e = first_element(list);
            auto* win = reinterpret_cast<WINDOW>(e->value);
            helpu_llist_delete(list, e);
            if (zebv_vobj_is_valid(win) != FALSE)
                zebk_vobj_destroy(win);
        }
        info->topic_windows = nullptr;
        helpu_llist_dispose(list);
    }
    info->topic_window = nullptr;
    // A pop-up owned by one of the topic windows normally went with its owner; this takes care of
    // one that is still recorded.
    if (WINDOW popup = info->popup_window; popup != nullptr) {
        info->popup_window = nullptr;
        zebk_win_release_pointer();
        if (zebv_vobj_is_valid(popup) != FALSE)
            zebk_vobj_destroy(popup);
    }
}

void cleanup_window(HelpInfo* info, WINDOW window)
{
    if (info == nullptr) {
        HELPU_ASSERTION(kBadInfoForCleanup, "Bad HELPINFO");
        return;
    }
    PerWindow* pw = handled_state(window);
    if (pw == nullptr)
        return;
    // The record must stop naming the window before its state is freed, or the next display could
    // reuse a window that is going away.
    if (info->topic_window == window)
        info->topic_window = nullptr;
    if (info->popup_window == window)
        info->popup_window = nullptr;
    if (pw->kind == kTopicWindow) {
        close_owned_popup(info, window);
        forget_topic_window(info, window);
    }
    free_state(info, pw);
}

int render_event(HelpInfo* info, WINDOW window, RenderRequest* request)
{
    if (info == nullptr || request == nullptr)
        return 0;
    const int code = request->code;
    switch (code) {
        case kRenderDestroying:
            cleanup_window(info, window);
            return 0;
        case kRenderTopic:
        case kRenderBack:
        case kRenderForward:
        case kRenderNext:
        case kRenderPrevious:
            break;
        case kRenderPopup:
            // The request came from the window with the link; from here on `window` is the new
            // pop-up, so the topic is displayed there. The old window stays known as its owner.
            if ((window = open_popup(info, window)) == nullptr)
                return 0;
            break;
        case kRenderAddBookmark:
        case kRenderRemoveBookmark:
            change_bookmark(info, state_of(info, window), request->topic_id,
                            code == kRenderAddBookmark);
            return 0;
        case kRenderRelayout:
            relayout(info, state_of(info, window));
            return 0;
        case kRenderRedraw:
            if (PerWindow* pw = state_of(info, window); pw != nullptr && has_visible_elements(pw))
                helpi_draw_page(info, pw, nullptr, nullptr);
            return 0;
        default:
            return 0;
    }
    // The display call takes only the handle and the topic number, so the kind of move and the
    // target window travel in the record and must be set before it.
    info->pending_move = pending_move_of(code);
    info->pending_window = window;
    zebv_help_display_topic(public_handle(info->handle), request->topic_id);
    return 0;
}

Point helpi_calc_popup_loc(HelpInfo* info, Point hit, Box hit_size, Box popup)
{
    // A NULL window asks for the size of the screen window.
    const Box screen = helpg_get_win_size(info, nullptr);
    const int t = hit.top;
    const int l = hit.left;
    const int a = hit_size.height;
    const int b = hit_size.width;
    const int h = popup.height;
    const int w = popup.width;

    Point at{};
    if (t - h >= kRoomAbove) {
        // Above the link: with the link at 300 and a pop-up 200 high, 100 units remain over it, so
        // the top is 96 and the pop-up ends 4 above the link.
        at.top = t - h - kGap;
    } else if (t + h + a + kScreenMargin < screen.height) {
        // Below the link: at 150 with a height of 16, the same pop-up has no room above; on a
        // screen 768 high it starts at 170.
        at.top = t + a + kGap;
    } else {
        // Neither side has room, so it starts at the link's middle and is pushed up if it would
        // pass the bottom margin. On a screen 600 high, a pop-up of 400 for a link at 300, 16
        // high, would start at 308 and is moved to 192.
        at.top = t + a / 2;
        if (at.top + h > screen.height - kScreenMargin)
            at.top = screen.height - h - kScreenMargin;
    }
    // Across, the order is left of the link, right of it, level with its left edge, and last
    // against the right edge of the screen. A link at 200 and a width of 150 give 46.
    if (l - w >= kRoomLeft)
        at.left = l - w - kGap;
    else if (l + w + b + kScreenMargin < screen.width)
        at.left = l + b + kGap;
    else if (l + w + kScreenMargin < screen.width)
        at.left = l;
    else
        at.left = screen.width - w - kGap;
    return at;
}

void helpi_set_hitloc(HelpInfo* info, PerWindow* pw, Point position, Box size)
{
    const int first = pw->first_visible != nullptr ? pw->first_visible->y : 0;
    // Layout positions count from the top of the topic. Taking off the first visible element's y
    // and the scroll offset gives the place in the drawing area: 500 with a y of 420 and an offset
    // of 10 becomes 70.
    POINT corner{static_cast<short>(position.top - first - pw->scroll_offset),
                 static_cast<short>(position.left)};
    if (pw->view != nullptr && pw->view->drawing != nullptr)
        zebk_vobj_translate_points(pw->view->drawing, screen_window(), &corner, 1);
    info->link_top = corner.v;
    info->link_left = corner.h;
    info->link_height = static_cast<short>(size.height);
    info->link_width = static_cast<short>(size.width);
}

namespace {

struct TagTopic {
    short tag;
    long topic;  // 0: the window's own topic, else 32001
};

constexpr TagTopic kTagTopics[] = {
    {MENU_TAG_HELP_OBJECT, 0},    {MENU_TAG_HELP_WINDOW, 0},    {MENU_TAG_HELP_CONTENTS, 32000},
    {MENU_TAG_HELP_32454, 32005}, {MENU_TAG_HELP_32455, 32001}, {MENU_TAG_HELP_32456, 32002},
    {MENU_TAG_HELP_ABOUT, 32007}, {MENU_TAG_HELP_32461, 32009}, {MENU_TAG_HELP_32462, 32006},
};

constexpr long kWindowTopicDefault = 32001;

}  // namespace

// The request keeps the window it was made for: the viewer carries it out there.
int helpi_map_tag_to_disp(HelpInfo* info, WINDOW window, short tag, RenderRequest* request)
{
    // Object-click mode needs no topic, so it is handled before the table and leaves topic_id
    // alone.
    if (tag == MENU_TAG_HELP_OBJCLICK) {
        begin_click(*info, window);
        request->code = kRenderObjclick;
        return 1;
    }
    for (const TagTopic& row : kTagTopics) {
        if (row.tag != tag)
            continue;
        long topic = row.topic;
        if (topic == 0) {
            topic = win_assoc_topic(*info, window);
            if (topic == 0)
                topic = kWindowTopicDefault;
        }
        request->code = kRenderTopic;
        request->topic_id = topic;
        return 1;
    }
    return 0;
}

}  // namespace zeb::help
