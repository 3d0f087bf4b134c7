// Finding tabs and pages by index, inserting them, and the copies of tab images.
#include "core/notebook/model.h"

#include "core/error/report.h"
#include "zeb/image.h"

namespace zeb::notebook {

namespace {

constexpr MSG_ID kInternalError = 0x00570000;

}  // namespace

void report_internal_error()
{
    ZEB_REPORT(nullptr, SEV_ERROR, kInternalError);
}

dlist_node* nth_node(dlist* list, long index)
{
    // With three nodes the indexes 0 to 2 are accepted. A null list or an index outside that range
    // gives null, which lets callers pass -1 for "none".
    if (list == nullptr || index < 0 || index >= list->count)
        return nullptr;
    dlist_node* node = list->head;
    for (long i = 0; i < index && node != nullptr; ++i)
        node = node->next;
    return node;
}

Tab* nth_tab(NOTEBK_HEAD head, long index)
{
    // A null model is accepted, so a walk can pass on what it got without a test of its own.
    dlist_node* node = head != nullptr ? nth_node(head->tabs, index) : nullptr;
    return node != nullptr ? static_cast<Tab*>(node->data) : nullptr;
}

Page* nth_page(const Tab& tab, long index)
{
    dlist_node* node = nth_node(tab.pages, index);
    return node != nullptr ? static_cast<Page*>(node->data) : nullptr;
}

NOTEBK_HEAD head_of(WINDOW notebook)
{
    NOTEBK_HEAD head = zebk_notebk_get_notebk_head(notebook);
    if (head == nullptr)
        report_internal_error();
    return head;
}

Tab* tab_of(WINDOW notebook, short tab)
{
    NOTEBK_HEAD head = head_of(notebook);
    // head_of has already reported the missing model, so returning here keeps it to one report per
    // failure. page_of treats tab_of in the same way.
    if (head == nullptr)
        return nullptr;
    Tab* found = nth_tab(head, tab);
    if (found == nullptr)
        report_internal_error();
    return found;
}

Page* page_of(WINDOW notebook, short tab, short page)
{
    Tab* t = tab_of(notebook, tab);
    if (t == nullptr)
        return nullptr;
    Page* found = nth_page(*t, page);
    if (found == nullptr)
        report_internal_error();
    return found;
}

long insert_at(dlist* list, void* data, long index)
{
    // The count is taken before inserting, because at the tail the old count is the new node's
    // index. In a list of three, index -1 takes 0, index 1 goes before the second node and takes
    // 1, and index 7 takes 3.
    const long count = list->count;
    dlist_node* node = nullptr;
    long taken = index;
    if (count == 0 || index <= 0) {
        node = zebv_dlist_insert(list, data, nullptr, DLIST_AT_HEAD);
        taken = 0;
    } else if (index >= count) {
        node = zebv_dlist_insert(list, data, nullptr, DLIST_AT_TAIL);
        taken = count;
    } else {
        node = zebv_dlist_insert(list, data, nth_node(list, index), DLIST_BEFORE);
    }
    return node != nullptr ? taken : -1;
}

IMAGE scaled_copy(zeb_notebk_head& head, IMAGE image)
{
    if (image == nullptr || zebv_image_is_valid(image) == FALSE)
        return nullptr;
    short width = 0;
    short height = 0;
    zebv_image_get_dimensions(image, &width, &height);
    // If the first image is 32 by 16, a later one of 48 by 48 is scaled to 32 by 16. The size is
    // fixed before the copy is created, so it stays even when that creation fails.
    if (head.image_width == 0 && head.image_height == 0) {
        head.image_width = width;
        head.image_height = height;
    }
    IMAGE copy =
        zebv_image_create(zebv_image_get_format(image), head.image_width, head.image_height);
    if (copy == nullptr)
        return nullptr;
    // The rectangles list the bottom before the right edge, hence height before width.
    const RECT to{0, 0, head.image_height, head.image_width};
    const RECT from{0, 0, height, width};
    zebv_image_transfer(copy, image, &to, &from);
    // The copy belongs to the caller, and the source image is left as it was.
    return copy;
}

}  // namespace zeb::notebook
