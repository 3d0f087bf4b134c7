#include "help/viewer/dialogs/search.h"

#include <zeb/app.h>
#include <zeb/ctl.h>
#include <zeb/dlg.h>
#include <zeb/slist.h>
#include <zeb/vobj.h>
#include <zeb/win.h>
#include <zeb/window.h>

#include "help/runtime/list.h"
#include "help/runtime/problems.h"
#include "help/viewer/topic/search_lists.h"
#include "help/viewer/window/topic_window.h"
#include "help/viewer/window/view_context.h"

namespace zeb::help {
namespace {

constexpr int kTitlesRadio = 29560;
constexpr int kKeywordsRadio = 29561;
constexpr int kMainList = 29562;
constexpr int kTopicList = 29563;
constexpr int kGoButton = 29564;
constexpr int kTopicsLabel = 29568;
constexpr int kCloseButton = 2;
constexpr int kEscape = 27;

constexpr int kTitleMode = 0;
constexpr int kKeywordMode = 1;

constexpr int kNotInList = 29150;

void free_shown_list()
{
    ViewContext& context = *view_context;
    if (context.search_list == nullptr)
        return;
    if (context.search_mode == kKeywordMode)
        helpi_dispose_keyword_list(context.search_list);
    else
        helpu_llist_dispose(context.search_list);
    context.search_list = nullptr;
}

// The element at the position of the list, or NULL past its end.
HelpListNode* element_at(HelpList list, int position)
{
    if (list == nullptr || position < 0 || position >= element_count(list))
        return nullptr;
    HelpListNode* e = first_element(list);
    for (int i = 0; i < position; ++i)
        e = e->next;
    return e;
}

// Fills the list box with the names of the help list in one call: the string list is built
// from the back, each name put in front, which costs nothing per name.
void fill(WINDOW box, HelpList list)
{
    zebk_list_clear(box);
    if (list == nullptr || element_count(list) == 0)
        return;
    SLIST names = zebv_slist_create();
    if (names == nullptr)
        return;
    for (HelpListNode* e = end_element(list)->prev; e != list->next; e = e->prev)
        zebv_slist_add_at_pos(names, 0, e->name, e->value);
    zebk_list_suspend(box);
    zebk_list_add(box, -1, reinterpret_cast<const char*>(names));
    zebk_list_resume(box);
    zebv_slist_destroy(names);
}

void set_enabled(WINDOW dialog, int id, bool enabled)
{
    if (WINDOW control = zebk_win_get_ctl(dialog, id); control != nullptr)
        zebk_vobj_set_enabled(control, enabled ? TRUE : FALSE);
}

void show_mode(WINDOW dialog, DialogContext& dc, int mode)
{
    const bool keywords = mode == kKeywordMode;
    set_enabled(dialog, kTopicsLabel, keywords);
    WINDOW radios[] = {zebk_win_get_ctl(dialog, kTitlesRadio),
                       zebk_win_get_ctl(dialog, kKeywordsRadio)};
    if (radios[mode] != nullptr)
        zebk_ctl_check_radio_button(radios[mode], radios, 2);

    WINDOW main_list = zebk_win_get_ctl(dialog, kMainList);
    WINDOW topic_list = zebk_win_get_ctl(dialog, kTopicList);
    if (main_list == nullptr || topic_list == nullptr)
        return;
    zebk_list_clear(main_list);
    zebk_list_clear(topic_list);
    ViewContext& context = *view_context;
    const bool freed = context.search_list != nullptr;
    free_shown_list();
    context.search_list =
        keywords ? helpi_get_keyword_list(dc.info) : helpi_get_topic_titles_list(dc.info);
    context.search_mode = mode;
    fill(main_list, context.search_list);
    set_enabled(dialog, kTopicList, keywords);
    // A list shown afresh starts without a selection; a reopened dialog returns to the last one.
    if (!freed && element_at(context.search_list, context.search_selection) != nullptr) {
        zebk_list_set_sel(main_list, context.search_selection, TRUE);
        if (keywords)
            helpgi_add_to_match_list(dialog, context.search_list);
    }
}

// A resource dialog is kept for its next showing and may hear of no E_DESTROY: what it
// showed goes with its closing.
void close(WINDOW dialog)
{
    free_shown_list();
    zebk_vobj_destroy(dialog);
}

void go(WINDOW dialog, DialogContext& dc)
{
    ViewContext& context = *view_context;
    WINDOW main_list = zebk_win_get_ctl(dialog, kMainList);
    WINDOW topic_list = zebk_win_get_ctl(dialog, kTopicList);
    if (main_list == nullptr || topic_list == nullptr)
        return;
    const int chosen = zebk_list_get_sel_index(main_list);
    HelpListNode* entry = element_at(context.search_list, chosen);
    if (entry == nullptr)
        return zebk_scr_beep();
    long topic = entry->value;
    if (context.search_mode == kKeywordMode) {
        const int at = zebk_list_get_sel_index(topic_list);
        HelpListNode* title = element_at(reinterpret_cast<HelpList>(entry->value), at);
        if (title == nullptr)
            return zebk_scr_beep();
        topic = title->value;
    }
    context.search_selection = chosen;
    *dc.request = RenderRequest{kRenderTopic, dc.window, topic};
    close(dialog);
}

void on_control(WINDOW dialog, DialogContext& dc, const EVENT& event)
{
    const bool double_click = event.v.ctl.ctl.ctl_data.lbox.dbl_click != FALSE;
    switch (event.v.ctl.id) {
        case kMainList:
            if (double_click)
                return go(dialog, dc);
            if (view_context->search_mode == kKeywordMode)
                helpgi_add_to_match_list(dialog, view_context->search_list);
            return;
        case kTopicList:
            if (double_click)
                go(dialog, dc);
            return;
        case kGoButton:
            return go(dialog, dc);
        case kTitlesRadio:
            return show_mode(dialog, dc, kTitleMode);
        case kKeywordsRadio:
            return show_mode(dialog, dc, kKeywordMode);
        case kCloseButton:
            return close(dialog);
        default:
            return;
    }
}

void on_create(WINDOW dialog, DialogContext& dc)
{
    zebk_vobj_set_visible(dialog, TRUE);
    const int mode = view_context->search_mode == kKeywordMode ? kKeywordMode : kTitleMode;
    show_mode(dialog, dc, mode);
    if (WINDOW main_list = zebk_win_get_ctl(dialog, kMainList); main_list != nullptr)
        zebk_scr_set_focus_vobj(main_list);
    set_enabled(dialog, kTopicsLabel, mode == kKeywordMode);
}

}  // namespace

long helpgi_search_eh(WINDOW dialog, EVENT* event)
{
    DialogContext* dc = dialog_context(dialog);
    if (dc == nullptr || event == nullptr)
        return 0;
    switch (event->type) {
        case E_CREATE:
            on_create(dialog, *dc);
            break;
        case E_CONTROL:
            on_control(dialog, *dc, *event);
            break;
        case E_CHAR:
            if (event->v.chr.ch == kEscape && event->v.chr.virtual_key == FALSE)
                close(dialog);
            break;
        case E_CLOSE:
            close(dialog);
            break;
        case E_DESTROY:
            free_shown_list();
            break;
        default:
            break;
    }
    return 0;
}

void helpgi_add_to_match_list(WINDOW dialog, HelpList keywords)
{
    WINDOW main_list = zebk_win_get_ctl(dialog, kMainList);
    WINDOW topic_list = zebk_win_get_ctl(dialog, kTopicList);
    if (main_list == nullptr || topic_list == nullptr)
        return;
    const int selected = zebk_list_get_sel_index(main_list);
    if (selected < 0) {
        zebk_list_clear(topic_list);
        return zebk_scr_beep();
    }
    HelpListNode* keyword = element_at(keywords, selected);
    if (keyword == nullptr) {
        HELPU_ASSERTION(kNotInList, "Cant find list item");
        return;
    }
    // A keyword's topics are listed by title, each title once.
    fill(topic_list, reinterpret_cast<HelpList>(keyword->value));
}

void helpg_search(HelpInfo* info, WINDOW window, RenderRequest* request)
{
    RenderRequest choice{kRenderNothing, request != nullptr ? window : nullptr, 0};
    DialogContext dc{info, choice.window, &choice};
    if (zebk_dlg_create_res(W_MODAL, kSearchDialogResource, -1, helpgi_search_eh, &dc) == nullptr) {
        helpu_problems(kProblemSearchDialog, "Can't create search dialog");
        return;
    }
    if (choice.code == kRenderNothing)
        return;
    if (request != nullptr) {
        *request = choice;
        return;
    }
    if (helpinfo_is_live(info))
        render_event(info, nullptr, &choice);
}

}  // namespace zeb::help
