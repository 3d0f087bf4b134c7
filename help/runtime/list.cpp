#include "help/runtime/list.h"

#include <cstring>

#include "help/runtime/memory.h"
#include "zeb/help.h"
#include "zeb/str.h"

namespace {

using zeb::help::HelpList;
using zeb::help::HelpListNode;

constexpr char kFirstName[] = "\x01";
constexpr char kLastName[] = "\xff\xff";

HelpListNode* new_node(const char* name, long value)
{
    auto* node = static_cast<HelpListNode*>(HELPU_ZALLOC(sizeof(HelpListNode)));
    if (node == nullptr)
        return nullptr;
    node->name = zebv_help_strdup(name);
    if (node->name == nullptr) {
        HELPU_FREE(node);
        return nullptr;
    }
    node->value = value;
    return node;
}

void free_node(HelpListNode* node)
{
    HELPU_FREE(node->name);
    HELPU_FREE(node);
}

bool is_sentinel(HelpList list, const HelpListNode* node)
{
    return node == list->next || node == list->prev;
}

void link_before(HelpListNode* node, HelpListNode* before)
{
    node->prev = before->prev;
    node->next = before;
    before->prev->next = node;
    before->prev = node;
}

// The element before which a new name goes in collating order, or NULL when the list holds the
// name already.
HelpListNode* collating_place(HelpList list, const char* name)
{
    HelpListNode* at = zeb::help::first_element(list);
    for (; at != zeb::help::end_element(list); at = at->next) {
        const int order = zebv_str_collate(at->name, name);
        if (order == 0)
            return nullptr;
        if (order > 0)
            break;
    }
    return at;
}

}  // namespace

extern "C" {

HelpList helpu_llist_new(void)
{
    auto* head = static_cast<HelpListNode*>(HELPU_ZALLOC(sizeof(HelpListNode)));
    if (head == nullptr)
        return nullptr;
    HelpListNode* first = new_node(kFirstName, 0);
    HelpListNode* last = first != nullptr ? new_node(kLastName, 0) : nullptr;
    if (last == nullptr) {
        if (first != nullptr)
            free_node(first);
        HELPU_FREE(head);
        return nullptr;
    }
    first->next = last;
    last->prev = first;
    head->next = first;
    head->prev = last;
    return head;
}

HelpListNode* helpu_llist_add(HelpList list, HelpListNode* where, const char* name, long value)
{
    if (list == nullptr || name == nullptr)
        return nullptr;
    HelpListNode* before = nullptr;
    if (where == HELPU_LLIST_APPEND || where == zeb::help::end_element(list))
        before = zeb::help::end_element(list);
    else if (where != nullptr)
        before = where->next;
    else if ((before = collating_place(list, name)) == nullptr)
        return nullptr;

    HelpListNode* node = new_node(name, value);
    if (node == nullptr)
        return nullptr;
    link_before(node, before);
    ++list->value;
    return node;
}

HelpListNode* helpu_llist_search(HelpList list, const char* name)
{
    if (list == nullptr || name == nullptr)
        return nullptr;
    for (HelpListNode* e = zeb::help::first_element(list); e != zeb::help::end_element(list);
         e = e->next) {
        if (std::strcmp(e->name, name) == 0)
            return e;
    }
    return nullptr;
}

void helpu_llist_delete(HelpList list, HelpListNode* element)
{
    if (list == nullptr || element == nullptr || is_sentinel(list, element))
        return;
    element->prev->next = element->next;
    element->next->prev = element->prev;
    free_node(element);
    --list->value;
}

void helpu_llist_dispose(HelpList list)
{
    if (list == nullptr)
        return;
    HelpListNode* node = list->next;
    while (node != nullptr) {
        HelpListNode* next = node->next;
        free_node(node);
        node = next;
    }
    HELPU_FREE(list);
}

}  // extern "C"
