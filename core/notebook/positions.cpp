// Counting tabs and pages, the front page, and walking from page to page.
#include "core/notebook/model.h"

namespace {

using zeb::notebook::Page;
using zeb::notebook::Tab;

// Lets callers pass null for a position they do not need.
void put(short* out, short value)
{
    if (out != nullptr)
        *out = value;
}

}  // namespace

extern "C" {

ZEB_API short zebv_notebk_get_num_tabs(WINDOW notebook)
{
    NOTEBK_HEAD head = zeb::notebook::head_of(notebook);
    // 0 stands both for a notebook without tabs and for one without a model; only the second is
    // reported.
    return head != nullptr ? static_cast<short>(head->tabs->count) : 0;
}

ZEB_API short zebv_notebk_get_num_pages(WINDOW notebook, short tab)
{
    const Tab* t = zeb::notebook::tab_of(notebook, tab);
    return t != nullptr ? static_cast<short>(t->pages->count) : 0;
}

ZEB_API short zebv_notebk_tab_get_top_page(WINDOW notebook, short tab)
{
    const Tab* t = zeb::notebook::tab_of(notebook, tab);
    // -1 means either a tab without pages or a missing tab, and only the missing tab is reported.
    return t != nullptr ? t->top_page : -1;
}

ZEB_API void zebv_notebk_tab_set_top_page(WINDOW notebook, short tab, short page)
{
    // Only the model changes, and the page index is stored unchecked. The window layer is not
    // told, unlike in zebv_notebk_set_front_page.
    if (Tab* t = zeb::notebook::tab_of(notebook, tab); t != nullptr)
        t->top_page = page;
}

ZEB_API WINDOW zebv_notebk_get_front_page(WINDOW notebook, short* tab, short* page)
{
    put(tab, -1);
    put(page, -1);
    NOTEBK_HEAD head = zeb::notebook::head_of(notebook);
    if (head == nullptr)
        return nullptr;
    // With no tabs there is no node to find, so the outputs stay -1 and NULL is returned without a
    // report.
    const Tab* t = zeb::notebook::nth_tab(head, head->front_tab);
    if (t == nullptr)
        return nullptr;
    put(tab, head->front_tab);
    // A front tab without pages gives its own index with page -1, and NULL as the face.
    put(page, t->top_page);
    const Page* p = zeb::notebook::nth_page(*t, t->top_page);
    return p != nullptr ? p->face : nullptr;
}

ZEB_API void zebv_notebk_set_front_page(WINDOW notebook, short tab, short page)
{
    // page_of checks both indexes and reports a bad one, so nothing is changed unless the tab and
    // the page exist.
    Tab* t = zeb::notebook::page_of(notebook, tab, page) != nullptr
                 ? zeb::notebook::nth_tab(zebk_notebk_get_notebk_head(notebook), tab)
                 : nullptr;
    if (t == nullptr)
        return;
    // The model is brought up to date before the window layer is called, so anything that call
    // runs already reads the new front page.
    zebk_notebk_get_notebk_head(notebook)->front_tab = tab;
    t->top_page = page;
    zebk_notebk_set_front_page(notebook, tab, page);
}

ZEB_API void zebv_notebk_get_next_page(WINDOW notebook, short tab, short page, short* next_tab,
                                       short* next_page)
{
    // The position comes in by value, so a caller may pass the addresses of its own tab and page
    // variables to step through the notebook. They become -1 at the end.
    put(next_tab, -1);
    put(next_page, -1);
    NOTEBK_HEAD head = zeb::notebook::head_of(notebook);
    const Tab* t = head != nullptr ? zeb::notebook::tab_of(notebook, tab) : nullptr;
    if (t == nullptr)
        return;
    // If tab 0 has three pages, page 1 leads to (0,2) and page 2 leads to (1,0) when there is a
    // second tab. On the last page of the last tab the outputs stay -1.
    if (page + 1 < t->pages->count) {
        put(next_tab, tab);
        put(next_page, static_cast<short>(page + 1));
    } else if (tab + 1 < head->tabs->count) {
        put(next_tab, static_cast<short>(tab + 1));
        put(next_page, 0);
    }
}

ZEB_API void zebv_notebk_get_prev_page(WINDOW notebook, short tab, short page, short* prev_tab,
                                       short* prev_page)
{
    put(prev_tab, -1);
    put(prev_page, -1);
    NOTEBK_HEAD head = zeb::notebook::head_of(notebook);
    const Tab* t = head != nullptr ? zeb::notebook::tab_of(notebook, tab) : nullptr;
    if (t == nullptr)
        return;
    // With three pages in tab 0, the page before (1,0) is (0,2), and the page before (0,0) is
    // none, leaving -1 in both outputs.
    if (page != 0) {
        put(prev_tab, tab);
        put(prev_page, static_cast<short>(page - 1));
    } else if (tab > 0) {
        // tab_of has accepted this tab, and it is above 0 here, so the tab before it exists.
        const Tab* before = zeb::notebook::nth_tab(head, tab - 1);
        put(prev_tab, static_cast<short>(tab - 1));
        put(prev_page, static_cast<short>(before->pages->count - 1));
    }
}

ZEB_API BOOLEAN zebv_notebk_enum_pages(WINDOW notebook, NOTEBK_ENUM_FUNCTION function, void* data)
{
    NOTEBK_HEAD head = zeb::notebook::head_of(notebook);
    // A null function is no failure: the result is FALSE only when the notebook has no model,
    // which head_of has reported.
    if (head == nullptr || function == nullptr)
        return head != nullptr ? TRUE : FALSE;
    // The callback may change the notebook: each step looks the position up afresh.
    for (short tab = 0; tab < zebv_notebk_get_num_tabs(notebook); ++tab) {
        for (short page = 0; page < zebv_notebk_get_num_pages(notebook, tab); ++page) {
            // FALSE from the callback ends the whole walk, not just the current tab, and is passed
            // on to the caller.
            if (function(notebook, tab, page, data) == FALSE)
                return FALSE;
            // The callback may have destroyed the model. Stopping here avoids an internal error
            // from the next count, and TRUE is returned because the callback did not ask to stop.
            if (zebk_notebk_get_notebk_head(notebook) == nullptr)
                return TRUE;
        }
    }
    return TRUE;
}

}  // extern "C"
