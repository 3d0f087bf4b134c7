// The model's tabs and pages: making and removing them, their data, titles and images.
#include <cstring>

#include "core/error/report.h"
#include "core/notebook/model.h"
#include "core/window/alive.h"
#include "zeb/image.h"
#include "zeb/memory.h"
#include "zeb/str.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

namespace {

using zeb::notebook::Page;
using zeb::notebook::Tab;

constexpr MSG_ID kFailedToAllocate = 0x00510000;

// Whether the notebook still holds the model and the model the tab, after a call that may have
// destroyed either.
bool still_holds(WINDOW notebook, NOTEBK_HEAD head, const Tab* tab)
{
    // The window is checked first, as its model can be asked for only while it lives. The model's
    // address is compared before anything is read through head.
    if (!zeb::is_live_window(notebook) || zebk_notebk_get_notebk_head(notebook) != head)
        return false;
    if (tab == nullptr)
        return true;
    // The tab may already be freed, so its address is only compared with the list and never
    // followed.
    for (const dlist_node* n = head->tabs->head; n != nullptr; n = n->next) {
        if (n->data == tab)
            return true;
    }
    return false;
}

long index_in(const dlist* list, const void* data)
{
    // The search goes by the address of the data, which still identifies a tab or page after
    // others were inserted or removed. -1 means that the list does not hold it.
    long index = 0;
    for (const dlist_node* n = list->head; n != nullptr; n = n->next, ++index) {
        if (n->data == data)
            return index;
    }
    return -1;
}

// A copy of the title made before the old one is freed, so that the stored title may be given
// back. False when memory fails.
bool replace_title(char*& stored, const char* title)
{
    // A null title clears the stored one. When the copy fails, the stored title is left untouched.
    char* copy = nullptr;
    if (title != nullptr) {
        copy = zebv_str_duplicate(title);
        if (copy == nullptr)
            return false;
    }
    zebv_mem_free(stored);
    stored = copy;
    return true;
}

char* copy_title(const char* title, char* buffer, long size)
{
    if (buffer == nullptr || size <= 0)
        return nullptr;
    // One byte is held back for the terminator, so a buffer of 8 takes at most 7 bytes of title.
    const long written = zebv_str_copy_n_size(buffer, title != nullptr ? title : "", size - 1);
    // The terminator goes after the bytes written, or in the last byte when the reported length is
    // negative or does not fit.
    buffer[written >= 0 && written < size ? written : size - 1] = '\0';
    return buffer;
}

// Removes the page; false when a handler run by destroying its face took the notebook, the
// model or the tab away.
bool remove_page(WINDOW notebook, NOTEBK_HEAD head, Tab* tab, short index)
{
    Page* page = zeb::notebook::nth_page(*tab, index);
    if (page == nullptr) {
        zeb::notebook::report_internal_error();
        // True although nothing was removed, because the result only tells whether notebook, model
        // and tab can still be used.
        return true;
    }
    if (page->face != nullptr && zeb::is_live_window(page->face)) {
        // The face goes first, while the page is still in the model. Its handlers may call back
        // into the notebook, so after this nothing may be read through head or tab until
        // still_holds has confirmed them.
        zebk_vobj_destroy(page->face);
        if (!still_holds(notebook, head, tab))
            return false;
        // Handlers may have inserted or removed pages, so the index is worked out again from the
        // page's address. A negative result means that a handler has already removed the page, and
        // there is nothing left to free.
        index = static_cast<short>(index_in(tab->pages, page));
        if (index < 0)
            return true;
    }
    page->face = nullptr;
    // The window layer is told while the page is still in the list, so the index it receives still
    // leads to this page.
    zebk_notebk_rem_page(notebook, zeb::notebook::tab_index(head, tab), index);
    // The node is unlinked before the record is freed, so the list does not hold a dangling page.
    // The application's data pointer is not freed here.
    zebv_dlist_delete(tab->pages, zeb::notebook::nth_node(tab->pages, index));
    zebv_mem_free(page->title);
    zebv_mem_free(page);
    const long left = tab->pages->count;
    // The page that moves into the gap becomes the top page, or the new last one if the gap was at
    // the end. Of three pages, removing 1 gives 1, removing 2 gives 1, and removing the only page
    // of a tab gives -1.
    tab->top_page = static_cast<short>(left == 0 ? -1 : (index < left ? index : left - 1));
    return true;
}

void free_tab(Tab* tab)
{
    // The tab must already be out of the model and have no pages left, since the Page records and
    // their titles are not freed here.
    zebv_mem_free(tab->title);
    zebv_image_destroy(tab->image);
    zebv_dlist_destroy(tab->pages);
    zebv_mem_free(tab);
}

// Removes the pages of the tab from the last, then the tab; false as remove_page.
bool destroy_tab(WINDOW notebook, NOTEBK_HEAD head, Tab* tab)
{
    // The count is read afresh on each pass because handlers run by remove_page may add or remove
    // pages. Working from the end spares the remaining pages a change of index.
    while (tab->pages->count > 0) {
        if (!remove_page(notebook, head, tab, static_cast<short>(tab->pages->count - 1)))
            return false;
    }
    // The index is looked up now rather than passed in, since tabs may have shifted while the
    // pages were being removed.
    zebv_dlist_delete(head->tabs, zeb::notebook::nth_node(head->tabs, index_in(head->tabs, tab)));
    free_tab(tab);
    return true;
}

}  // namespace

namespace zeb::notebook {

short tab_index(NOTEBK_HEAD head, const Tab* tab)
{
    // Gives -1 for a tab that the model does not hold.
    return static_cast<short>(index_in(head->tabs, tab));
}

}  // namespace zeb::notebook

extern "C" {

ZEB_API NOTEBK_HEAD zebv_notebk_create(void)
{
    // Zeroed memory gives the 0 x 0 image size that scaled_copy takes to mean that no image has
    // been set.
    auto* head = static_cast<NOTEBK_HEAD>(zebv_mem_zalloc(sizeof(zeb_notebk_head)));
    if (head != nullptr)
        head->tabs = zebv_dlist_create();
    if (head == nullptr || head->tabs == nullptr) {
        // If only the list failed, this releases the head; if the head failed, it is null and
        // zebv_mem_free ignores it.
        zebv_mem_free(head);
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAllocate);
        return nullptr;
    }
    return head;
}

ZEB_API void zebv_notebk_destroy(WINDOW notebook)
{
    NOTEBK_HEAD head = zeb::notebook::head_of(notebook);
    if (head == nullptr)
        return;
    while (head->tabs->count > 0) {
        auto* tab = static_cast<Tab*>(head->tabs->tail->data);
        // On false a face's handler has taken away something this loop relies on, so head must not
        // be read again.
        if (!destroy_tab(notebook, head, tab))
            return;
    }
    zebv_dlist_destroy(head->tabs);
    zebv_mem_free(head);
    // Clears the window's link to the freed model, so that later calls find no model instead of a
    // stale pointer.
    zebk_notebk_set_notebk_head(notebook, nullptr);
}

ZEB_API void zebv_notebk_add_tab(WINDOW notebook, short index, const char* title, IMAGE image)
{
    NOTEBK_HEAD head = zeb::notebook::head_of(notebook);
    if (head == nullptr)
        return;
    auto* tab = static_cast<Tab*>(zebv_mem_zalloc(sizeof(Tab)));
    // The list is created only if the record was allocated, so the test below covers both failures
    // and frees whatever exists.
    if (tab != nullptr)
        tab->pages = zebv_dlist_create();
    if (tab == nullptr || tab->pages == nullptr) {
        zebv_mem_free(tab);
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAllocate);
        return;
    }
    tab->top_page = -1;
    replace_title(tab->title, title);
    tab->image = zeb::notebook::scaled_copy(*head, image);
    // The index taken can differ from the one asked for: index 9 in a notebook of two tabs takes
    // 2. The window layer is told the index taken, to stay in step with the model.
    const long taken = zeb::notebook::insert_at(head->tabs, tab, index);
    if (taken < 0) {
        // The tab never entered the model, so its title, image and empty list are released here.
        free_tab(tab);
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAllocate);
        return;
    }
    // The first tab added to a notebook that had none becomes its front tab.
    if (head->front_tab < 0)
        head->front_tab = 0;
    zebk_notebk_add_tab(notebook, static_cast<short>(taken), title, image);
}

ZEB_API void zebv_notebk_add_page(WINDOW notebook, short tab, short index, const char* title,
                                  void* data)
{
    Tab* t = zeb::notebook::tab_of(notebook, tab);
    if (t == nullptr)
        return;
    auto* page = static_cast<Page*>(zebv_mem_zalloc(sizeof(Page)));
    if (page == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAllocate);
        return;
    }
    // The application's pointer is stored as given; the notebook neither copies nor frees what it
    // points to.
    page->data = data;
    replace_title(page->title, title);
    const long taken = zeb::notebook::insert_at(t->pages, page, index);
    if (taken < 0) {
        // The page is not in any list yet, so the title and the record are all there is to undo.
        zebv_mem_free(page->title);
        zebv_mem_free(page);
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAllocate);
        return;
    }
    // The first page of an empty tab becomes its top page; later additions leave top_page alone.
    if (t->top_page < 0)
        t->top_page = 0;
    zebk_notebk_add_page(notebook, tab, static_cast<short>(taken), title);
}

ZEB_API void zebv_notebk_rem_page(WINDOW notebook, short tab, short page)
{
    Tab* t = zeb::notebook::tab_of(notebook, tab);
    // The page index is checked by remove_page, which reports a missing page. Its result can be
    // dropped because nothing is read afterwards.
    if (t != nullptr)
        remove_page(notebook, zebk_notebk_get_notebk_head(notebook), t, page);
}

ZEB_API void zebv_notebk_destroy_tab(WINDOW notebook, short tab)
{
    Tab* t = zeb::notebook::tab_of(notebook, tab);
    // Pages and the tab's record go, but front_tab and the window layer's own tab are not touched;
    // zebv_notebk_rem_tab takes care of both.
    if (t != nullptr)
        destroy_tab(notebook, zebk_notebk_get_notebk_head(notebook), t);
}

ZEB_API void zebv_notebk_rem_tab(WINDOW notebook, short tab)
{
    Tab* t = zeb::notebook::tab_of(notebook, tab);
    if (t == nullptr)
        return;
    NOTEBK_HEAD head = zebk_notebk_get_notebk_head(notebook);
    // On false the model may be gone, so neither front_tab nor the window layer is touched.
    if (!destroy_tab(notebook, head, t))
        return;
    const long left = head->tabs->count;
    // The front index is kept if it still exists, otherwise it moves to the new last tab. With
    // three tabs and front 2, removing one leaves two and gives front 1; removing the last one
    // gives -1.
    head->front_tab =
        static_cast<short>(left == 0 ? -1 : (head->front_tab < left ? head->front_tab : left - 1));
    zebk_notebk_rem_tab(notebook, tab);
}

ZEB_API void* zebv_notebk_get_page_data(WINDOW notebook, short tab, short page)
{
    const Page* p = zeb::notebook::page_of(notebook, tab, page);
    return p != nullptr ? p->data : nullptr;
}

ZEB_API void zebv_notebk_set_page_data(WINDOW notebook, short tab, short page, void* data)
{
    if (Page* p = zeb::notebook::page_of(notebook, tab, page); p != nullptr)
        p->data = data;
}

ZEB_API void* zebv_notebk_get_internal_page_data(WINDOW notebook, short tab, short page)
{
    const Page* p = zeb::notebook::page_of(notebook, tab, page);
    // This slot is separate from the application's page data. It is NULL until set, and
    // remove_page does not free what it points to.
    return p != nullptr ? p->native : nullptr;
}

ZEB_API void zebv_notebk_set_internal_page_data(WINDOW notebook, short tab, short page, void* data)
{
    if (Page* p = zeb::notebook::page_of(notebook, tab, page); p != nullptr)
        p->native = data;
}

ZEB_API void* zebv_notebk_get_internal_tab_data(WINDOW notebook, short tab)
{
    const Tab* t = zeb::notebook::tab_of(notebook, tab);
    // NULL until set, as new tabs are zeroed. free_tab does not release what it points to, so the
    // code that stored it has to.
    return t != nullptr ? t->native : nullptr;
}

ZEB_API void zebv_notebk_set_internal_tab_data(WINDOW notebook, short tab, void* data)
{
    if (Tab* t = zeb::notebook::tab_of(notebook, tab); t != nullptr)
        t->native = data;
}

ZEB_API char* zebv_notebk_get_page_title(WINDOW notebook, short tab, short page, char* buffer,
                                         long size)
{
    const Page* p = zeb::notebook::page_of(notebook, tab, page);
    // NULL comes back for a missing page and also for a null buffer or a size of 0 or less. A
    // title that is too long is cut to fit.
    return p != nullptr ? copy_title(p->title, buffer, size) : nullptr;
}

ZEB_API char* zebv_notebk_get_tab_title(WINDOW notebook, short tab, char* buffer, long size)
{
    const Tab* t = zeb::notebook::tab_of(notebook, tab);
    return t != nullptr ? copy_title(t->title, buffer, size) : nullptr;
}

ZEB_API void zebv_notebk_set_page_title(WINDOW notebook, short tab, short page, const char* title)
{
    Page* p = zeb::notebook::page_of(notebook, tab, page);
    if (p == nullptr)
        return;
    // When the copy fails, the old title stays both in the model and in the window layer.
    if (!replace_title(p->title, title))
        return;
    // The stored copy is passed on, not the argument: if the caller gave back the page's own
    // title, replace_title has just freed it.
    zebk_notebk_set_page_title(notebook, tab, page, p->title);
}

ZEB_API void zebv_notebk_set_tab_title(WINDOW notebook, short tab, const char* title)
{
    Tab* t = zeb::notebook::tab_of(notebook, tab);
    if (t == nullptr)
        return;
    if (!replace_title(t->title, title))
        return;
    // Here too the argument may point at the title just freed, so the new copy is used.
    zebk_notebk_set_tab_title(notebook, tab, t->title);
}

ZEB_API IMAGE zebv_notebk_get_tab_image(WINDOW notebook, short tab)
{
    const Tab* t = zeb::notebook::tab_of(notebook, tab);
    // The image still belongs to the tab. It is destroyed when another is set or the tab is freed,
    // so the caller must neither destroy it nor keep it beyond that.
    return t != nullptr ? t->image : nullptr;
}

ZEB_API void zebv_notebk_set_tab_image(WINDOW notebook, short tab, IMAGE image)
{
    Tab* t = zeb::notebook::tab_of(notebook, tab);
    if (t == nullptr)
        return;
    // The copy is made before the old image is destroyed, so the tab's own image may be passed in.
    // A null image clears the tab's image.
    IMAGE copy = zeb::notebook::scaled_copy(*zebk_notebk_get_notebk_head(notebook), image);
    zebv_image_destroy(t->image);
    t->image = copy;
    zebk_notebk_set_tab_image(notebook, tab, copy);
}

}  // extern "C"
