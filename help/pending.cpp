// Placeholders of the help libraries: functions that are called before they are built. Each
// goes when its real definition lands; the file goes with the last.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "help/core/help_info.h"
#include "help/core/services.h"
#include "help/runtime/list.h"
#include "help/runtime/live.h"
#include "zeb/help.h"
#include "zeb/memory.h"
#include "zeb/win.h"

namespace zeb::help {

namespace {

struct LiveRecord {
    const void* record;
    live::Kind kind;
};
constexpr int kLiveRecords = 64;
LiveRecord live_records[kLiveRecords];

HelpServices placeholder_services{
    ".csc", HELP_FLAVOR_IN_PROCESS, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

HelpListNode* new_node(const char* name)
{
    auto* node = static_cast<HelpListNode*>(zebv_mem_zalloc(sizeof(HelpListNode)));
    if (node == nullptr)
        return nullptr;
    node->name = static_cast<char*>(zebv_mem_alloc(std::strlen(name) + 1));
    if (node->name == nullptr) {
        zebv_mem_free(node);
        return nullptr;
    }
    std::strcpy(node->name, name);
    return node;
}

void free_node(HelpListNode* node)
{
    zebv_mem_free(node->name);
    zebv_mem_free(node);
}

}  // namespace

bool live::add(const void* record, Kind kind)
{
    for (LiveRecord& r : live_records) {
        if (r.record == nullptr) {
            r = {record, kind};
            return true;
        }
    }
    return false;
}

void live::remove(const void* record)
{
    for (LiveRecord& r : live_records) {
        if (r.record == record)
            r = {};
    }
}

bool live::contains(const void* record, Kind kind)
{
    return record != nullptr &&
           std::any_of(std::begin(live_records), std::end(live_records),
                       [&](const LiveRecord& r) { return r.record == record && r.kind == kind; });
}

HelpServices* services()
{
    return &placeholder_services;
}

}  // namespace zeb::help

extern "C" {

using zeb::help::HelpList;
using zeb::help::HelpListNode;

ZEB_API HelpList helpu_llist_new(void)
{
    HelpList head = zeb::help::new_node("");
    HelpListNode* first = zeb::help::new_node("\x01");
    HelpListNode* last = zeb::help::new_node("\xff\xff");
    head->next = first;
    head->prev = last;
    first->next = last;
    last->prev = first;
    return head;
}

ZEB_API HelpListNode* helpu_llist_add(HelpList list, HelpListNode* where, const char* name,
                                      long value)
{
    HelpListNode* node = zeb::help::new_node(name);
    if (node == nullptr)
        return nullptr;
    HelpListNode* before = where == HELPU_LLIST_APPEND ? list->prev : where->next;
    node->value = value;
    node->next = before;
    node->prev = before->prev;
    before->prev->next = node;
    before->prev = node;
    ++list->value;
    return node;
}

ZEB_API HelpListNode* helpu_llist_search(HelpList, const char*)
{
    return nullptr;
}

ZEB_API void helpu_llist_delete(HelpList list, HelpListNode* element)
{
    if (element == nullptr)
        return;
    element->prev->next = element->next;
    element->next->prev = element->prev;
    zeb::help::free_node(element);
    --list->value;
}

ZEB_API void helpu_llist_dispose(HelpList list)
{
    if (list == nullptr)
        return;
    for (HelpListNode* e = list->next; e != nullptr;) {
        HelpListNode* next = e->next;
        zeb::help::free_node(e);
        e = next;
    }
    zeb::help::free_node(list);
}

ZEB_API zeb::help::HelpInfo* zebvi_help_get_hpinfo(HELP_HANDLE help)
{
    if (!zeb::help::live::contains(help, zeb::help::live::Kind::kHelpHandle))
        return nullptr;
    return &zeb::help::handle_record(help)->info;
}

ZEB_API void zebv_help_initialize(void) {}

ZEB_API int zebv_help_get_flavor(void)
{
    return zeb::help::services()->flavor;
}

ZEB_API void zebv_help_display_topic(HELP_HANDLE help, long topic)
{
    zeb::help::HelpInfo* info = zebvi_help_get_hpinfo(help);
    if (info != nullptr && zeb::help::services()->display != nullptr)
        zeb::help::services()->display(info, topic);
}

ZEB_API void* zebv_help_search_topic(HELP_HANDLE help, long topic, const char* keyword)
{
    zeb::help::HelpInfo* info = zebvi_help_get_hpinfo(help);
    if (info == nullptr || zeb::help::services()->search == nullptr)
        return nullptr;
    return zeb::help::services()->search(info, topic, keyword);
}

}  // extern "C"
