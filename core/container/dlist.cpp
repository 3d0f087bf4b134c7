// The doubly linked list.
#include "zeb/dlist.h"

#include "zeb/memory.h"

namespace {

bool empty(const dlist& list)
{
    return list.head == nullptr && list.tail == nullptr;
}

void link_as_head(dlist& list, dlist_node* node)
{
    node->next = list.head;
    list.head->prev = node;
    list.head = node;
}

void link_as_tail(dlist& list, dlist_node* node)
{
    node->prev = list.tail;
    list.tail->next = node;
    list.tail = node;
}

// Links the node between two neighbours, both in the list.
void link_between(dlist_node* before, dlist_node* node, dlist_node* after)
{
    node->prev = before;
    node->next = after;
    before->next = node;
    after->prev = node;
}

// Whether an insert would be refused, judged before anything is allocated. A reference must
// be a node of this list; its owner field is all that can be asked without a walk.
bool refuses(const dlist& list, const dlist_node* reference, int mode)
{
    if (empty(list))
        return false;
    switch (mode) {
        case DLIST_AT_HEAD:
        case DLIST_AT_TAIL:
            return false;
        case DLIST_BEFORE:
        case DLIST_AFTER:
            return reference == nullptr || reference->list != &list;
        default:
            return true;
    }
}

// Whether the node is in the list, without reading it before it is found there.
bool holds(const dlist& list, const dlist_node* node)
{
    for (const dlist_node* n = list.head; n != nullptr; n = n->next) {
        if (n == node)
            return true;
    }
    return false;
}

}  // namespace

extern "C" {

ZEB_API dlist* zebv_dlist_create(void)
{
    return static_cast<dlist*>(zebv_mem_zalloc(sizeof(dlist)));
}

ZEB_API dlist_node* zebv_dlist_insert(dlist* list, void* data, dlist_node* reference, int mode)
{
    if (list == nullptr || refuses(*list, reference, mode))
        return nullptr;
    auto* node = static_cast<dlist_node*>(zebv_mem_zalloc(sizeof(dlist_node)));
    if (node == nullptr)
        return nullptr;
    node->list = list;
    node->data = data;

    if (empty(*list)) {
        list->head = node;
        list->tail = node;
    } else if (mode == DLIST_AT_HEAD || (mode == DLIST_BEFORE && reference->prev == nullptr)) {
        link_as_head(*list, node);
    } else if (mode == DLIST_AT_TAIL || (mode == DLIST_AFTER && reference->next == nullptr)) {
        link_as_tail(*list, node);
    } else if (mode == DLIST_BEFORE) {
        link_between(reference->prev, node, reference);
    } else {
        link_between(reference, node, reference->next);
    }
    ++list->count;
    return node;
}

ZEB_API void* zebv_dlist_delete(dlist* list, dlist_node* node)
{
    if (list == nullptr || node == nullptr || empty(*list))
        return nullptr;
    if (node == list->head) {
        list->head = node->next;
        if (list->head != nullptr)
            list->head->prev = nullptr;
        else
            list->tail = nullptr;
    } else if (node == list->tail) {
        list->tail = node->prev;
        list->tail->next = nullptr;
    } else if (holds(*list, node)) {
        node->prev->next = node->next;
        node->next->prev = node->prev;
    } else {
        return nullptr;
    }
    --list->count;
    node->list = nullptr;
    void* data = node->data;
    zebv_mem_free(node);
    return data;
}

ZEB_API void zebv_dlist_destroy(dlist* list)
{
    if (list == nullptr)
        return;
    for (dlist_node* node = list->head; node != nullptr;) {
        dlist_node* next = node->next;
        zebv_mem_free(node);
        node = next;
    }
    zebv_mem_free(list);
}

ZEB_API dlist_node* zebv_dlist_find_next(dlist* list, const void* key, dlist_node* node,
                                         DLIST_COMPARE compare)
{
    if (list == nullptr || compare == nullptr)
        return nullptr;
    for (dlist_node* n = node != nullptr ? node->next : list->head; n != nullptr; n = n->next) {
        if (compare(key, n->data) == 0)
            return n;
    }
    return nullptr;
}

ZEB_API dlist_node* zebv_dlist_find_prev(dlist* list, const void* key, dlist_node* node,
                                         DLIST_COMPARE compare)
{
    if (list == nullptr || compare == nullptr)
        return nullptr;
    for (dlist_node* n = node != nullptr ? node->prev : list->tail; n != nullptr; n = n->prev) {
        if (compare(key, n->data) == 0)
            return n;
    }
    return nullptr;
}

ZEB_API BOOLEAN zebv_dlist_apply(dlist* list, DLIST_FUNCTION function)
{
    if (list == nullptr)
        return TRUE;
    if (function == nullptr)
        return FALSE;
    for (dlist_node* node = list->head; node != nullptr;) {
        dlist_node* next = node->next;  // the call may delete the node
        if (static_cast<BOOLEAN>(function(node->data)) == FALSE)
            return FALSE;
        node = next;
    }
    return TRUE;
}

ZEB_API void zebv_dlist_put_data(dlist_node* node, void* data)
{
    if (node != nullptr)
        node->data = data;
}

}  // extern "C"
