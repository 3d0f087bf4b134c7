// The string list.
//
// Behind the header that callers read the list keeps its tail, its count and a cursor on the
// element last found by index, so that appending, counting and reading a list box's contents
// in order take constant time per element.
#include "zeb/slist.h"

#include <cstddef>
#include <cstring>
#include <limits>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "zeb/errtxt.h"
#include "zeb/memory.h"
#include "zeb/str.h"

namespace {

constexpr MSG_ID kBadValue = 0x01250001;
constexpr MSG_ID kFailedToAllocateHeapMemory = 0x01510001;

constexpr long kNullArgument = 31400;
constexpr const char* kNullArgumentText = "NULL argument.";
constexpr long kEmptyList = 31401;
constexpr const char* kEmptyListText = "Empty list.";

constexpr std::size_t kTextOffset = offsetof(SLIST_ELT, text);

struct ListRecord {
    SLIST_HEADER header;
    SLIST_ELT* tail;
    long count;
    SLIST_ELT* cursor;  // NULL, or the element at cursor_index
    long cursor_index;
};

// Elements linked to each other, first to last, not yet in a list.
struct Chain {
    SLIST_ELT* first;
    SLIST_ELT* last;
    long count;
};

// The record behind a pointer that may be anything: a list only when the toolkit made it and
// still owns it.
ListRecord* record_of(const void* list)
{
    if (!zeb::live::contains(list, zeb::live::Kind::slist))
        return nullptr;
    auto* record = static_cast<ListRecord*>(const_cast<void*>(list));
    return record->header.marker == SLIST_MARKER ? record : nullptr;
}

char* text_of(SLIST_ELT* element)
{
    return reinterpret_cast<char*>(element) + kTextOffset;
}

SLIST_ELT* make_element(const void* list, const char* text, long data)
{
    const std::size_t length = std::strlen(text);
    SLIST_ELT* element = nullptr;
    if (length < std::numeric_limits<unsigned long>::max() - kTextOffset)
        element = static_cast<SLIST_ELT*>(zebv_mem_alloc(kTextOffset + length + 1));
    if (element == nullptr) {
        ZEB_REPORT(list, SEV_ERROR, kFailedToAllocateHeapMemory);
        return nullptr;
    }
    element->next = nullptr;
    element->data = data;
    std::memcpy(text_of(element), text, length + 1);
    return element;
}

void forget_cursor(ListRecord& list)
{
    list.cursor = nullptr;
    list.cursor_index = 0;
}

// The element at an index below the count, walking from the cursor when it lies before.
SLIST_ELT* element_at(ListRecord& list, long index)
{
    SLIST_ELT* element = list.header.first;
    long at = 0;
    if (index == list.count - 1) {
        element = list.tail;
        at = index;
    } else if (list.cursor != nullptr && list.cursor_index <= index) {
        element = list.cursor;
        at = list.cursor_index;
    }
    for (; at < index; ++at)
        element = element->next;
    list.cursor = element;
    list.cursor_index = index;
    return element;
}

// The index of an element, or -1 when it is not in the list.
long index_of(const ListRecord& list, const SLIST_ELT* element)
{
    if (element == list.tail)
        return list.count - 1;
    if (element == list.cursor)
        return list.cursor_index;
    long index = 0;
    for (const SLIST_ELT* e = list.header.first; e != nullptr; e = e->next, ++index) {
        if (e == element)
            return index;
    }
    return -1;
}

// Links the chain in after the element at position - 1 (at the head for position 0).
void link_after(ListRecord& list, SLIST_ELT* before, long position, const Chain& chain)
{
    SLIST_ELT*& link = before != nullptr ? before->next : list.header.first;
    chain.last->next = link;
    link = chain.first;
    if (before == list.tail)
        list.tail = chain.last;
    list.count += chain.count;
    if (list.cursor != nullptr && list.cursor_index >= position)
        list.cursor_index += chain.count;
}

void link_at(ListRecord& list, long position, const Chain& chain)
{
    SLIST_ELT* before = position == 0 ? nullptr : element_at(list, position - 1);
    link_after(list, before, position, chain);
}

// Empties a list and gives its elements away.
Chain take_all(ListRecord& list)
{
    const Chain chain{list.header.first, list.tail, list.count};
    list.header.first = nullptr;
    list.tail = nullptr;
    list.count = 0;
    forget_cursor(list);
    return chain;
}

// Inserts a text, or every element of another list, at a position from 0 to the count.
BOOLEAN insert_source(ListRecord& list, long position, const char* text_or_list, long data)
{
    if (ListRecord* source = record_of(text_or_list)) {
        if (source == &list) {
            ZEB_REPORT(&list, SEV_ERROR, kBadValue);
            return FALSE;
        }
        const Chain chain = take_all(*source);
        if (chain.count != 0)
            link_at(list, position, chain);
        return TRUE;
    }
    SLIST_ELT* element = make_element(&list, text_or_list, data);
    if (element == nullptr)
        return FALSE;
    link_at(list, position, Chain{element, element, 1});
    return TRUE;
}

const char* read(SLIST_ELT* element, long* data_out)
{
    if (data_out != nullptr)
        *data_out = element->data;
    return text_of(element);
}

void debug_line(long id, const char* fallback)
{
    char text[100];
    zebv_debug_printf_va("%s", zebv_str_getstr(id, text, sizeof text, fallback));
}

}  // namespace

extern "C" {

ZEB_API SLIST zebv_slist_create(void)
{
    auto* list = static_cast<ListRecord*>(zebv_mem_zalloc(sizeof(ListRecord)));
    if (list == nullptr)
        return nullptr;
    list->header.marker = SLIST_MARKER;
    if (!zeb::live::add(list, zeb::live::Kind::slist)) {
        zebv_mem_free(list);
        return nullptr;
    }
    return &list->header;
}

ZEB_API BOOLEAN zebv_slist_is_valid(const void* list)
{
    return record_of(list) != nullptr ? TRUE : FALSE;
}

ZEB_API void zebv_slist_destroy(SLIST list)
{
    ListRecord* record = record_of(list);
    if (record == nullptr)
        return;
    zeb::live::remove(record);
    for (SLIST_ELT* element = record->header.first; element != nullptr;) {
        SLIST_ELT* next = element->next;
        zebv_mem_free(element);
        element = next;
    }
    zebv_mem_free(record);
}

ZEB_API long zebv_slist_count(SLIST list)
{
    const ListRecord* record = record_of(list);
    return record != nullptr ? record->count : 0;
}

ZEB_API BOOLEAN zebv_slist_add_at_pos(SLIST list, long position, const char* text_or_list,
                                      long data)
{
    ListRecord* record = record_of(list);
    if (record == nullptr || text_or_list == nullptr) {
        ZEB_REPORT(list, SEV_ERROR, kBadValue);
        return FALSE;
    }
    if (position < 0 || position > record->count)
        position = record->count;
    return insert_source(*record, position, text_or_list, data);
}

ZEB_API BOOLEAN zebv_slist_add_at_elt(SLIST list, SLIST_ELT* element, const char* text_or_list,
                                      long data)
{
    ListRecord* record = record_of(list);
    if (record == nullptr || text_or_list == nullptr) {
        ZEB_REPORT(list, SEV_ERROR, kBadValue);
        return FALSE;
    }
    long position = record->count;
    if (element != nullptr) {
        const long index = index_of(*record, element);
        if (index < 0)
            ZEB_REPORT(list, SEV_ERROR, kBadValue);
        else
            position = index + 1;
    }
    return insert_source(*record, position, text_or_list, data);
}

ZEB_API BOOLEAN zebv_slist_add_sorted(SLIST list, const char* text, long data, BOOLEAN unique,
                                      BOOLEAN case_sensitive)
{
    ListRecord* record = record_of(list);
    if (record == nullptr || text == nullptr ||
        static_cast<unsigned char>(text[0]) == SLIST_MARKER) {
        ZEB_REPORT(list, SEV_ERROR, kBadValue);
        return FALSE;
    }
    SLIST_ELT* element = make_element(list, text, data);
    if (element == nullptr)
        return FALSE;
    const auto compare = case_sensitive != 0 ? &zebv_str_collate : &zebv_str_collate_ignoring_case;

    SLIST_ELT* before = nullptr;
    long position = 0;
    for (SLIST_ELT* e = record->header.first; e != nullptr; before = e, e = e->next, ++position) {
        const int order = compare(text_of(element), text_of(e));
        if (order == 0 && unique != 0) {
            zebv_mem_free(element);
            return TRUE;
        }
        if (order <= 0)
            break;
    }
    link_after(*record, before, position, Chain{element, element, 1});
    return TRUE;
}

ZEB_API SLIST_ELT* zebv_slist_get_first(SLIST list)
{
    const ListRecord* record = record_of(list);
    return record != nullptr ? record->header.first : nullptr;
}

ZEB_API SLIST_ELT* zebv_slist_get_next(SLIST list, SLIST_ELT* element)
{
    if (element == nullptr || record_of(list) == nullptr)
        return nullptr;
    return element->next;
}

ZEB_API const char* zebv_slist_get(SLIST list, SLIST_ELT* element, long* data_out)
{
    if (element == nullptr || record_of(list) == nullptr)
        return nullptr;
    return read(element, data_out);
}

ZEB_API const char* zebv_slist_get_elt(SLIST list, long index, long* data_out)
{
    ListRecord* record = record_of(list);
    if (record == nullptr || index < 0 || index >= record->count)
        return nullptr;
    return read(element_at(*record, index), data_out);
}

ZEB_API long* zebv_slist_get_data(SLIST_ELT* element)
{
    return element != nullptr ? &element->data : nullptr;
}

ZEB_API BOOLEAN zebv_slist_rem(SLIST list, SLIST_ELT* element)
{
    ListRecord* record = record_of(list);
    SLIST_ELT* before = nullptr;
    long index = 0;
    SLIST_ELT* e = record != nullptr ? record->header.first : nullptr;
    for (; e != nullptr && e != element; before = e, e = e->next)
        ++index;
    if (e == nullptr) {
        ZEB_REPORT(list, SEV_ERROR, kBadValue);
        return FALSE;
    }

    (before != nullptr ? before->next : record->header.first) = e->next;
    if (e == record->tail)
        record->tail = before;
    --record->count;
    if (record->cursor_index == index)
        forget_cursor(*record);
    else if (record->cursor != nullptr && record->cursor_index > index)
        --record->cursor_index;
    zebv_mem_free(e);
    return TRUE;
}

ZEB_API void zebv_slist_debug(SLIST list)
{
    const ListRecord* record = record_of(list);
    if (record == nullptr) {
        debug_line(kNullArgument, kNullArgumentText);
        return;
    }
    if (record->header.first == nullptr) {
        debug_line(kEmptyList, kEmptyListText);
        return;
    }
    int index = 1;
    for (SLIST_ELT* e = record->header.first; e != nullptr; e = e->next, ++index)
        zebv_debug_printf_va("%4d: Refcon =%10ld   String = \"%s\"", index, e->data, text_of(e));
}

}  // extern "C"
