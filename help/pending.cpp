// Placeholders of the help libraries: functions that are called before they are built. Each
// goes when its real definition lands; the file goes with the last.
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <zeb/memory.h>
#include <zeb/str.h>

#include "help/runtime/list.h"
#include "help/runtime/live.h"
#include "help/runtime/longword.h"
#include "help/runtime/memory.h"
#include "help/runtime/problems.h"
#include "help/viewer/dialogs/search.h"
#include "help/viewer/draw/fonts.h"
#include "help/viewer/draw/picture.h"
#include "help/viewer/draw/topic.h"
#include "help/viewer/topic/body.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/window/topic_window.h"

namespace zeb::help {
namespace {

long quiet_problems(int, const char*)
{
    return 0;
}

ProblemsFunc problems_func = quiet_problems;
std::array<const void*, 256> live_records{};

}  // namespace

void* helpu_malloc(unsigned long size, const char*, int)
{
    return zebv_mem_alloc(size);
}
void* helpu_zalloc(unsigned long size, const char*, int)
{
    return zebv_mem_zalloc(size);
}
void* helpu_realloc(void* block, unsigned long size, const char*, int)
{
    return zebv_mem_realloc(block, size);
}
void helpu_free(void* block, const char*, int)
{
    if (block != nullptr)
        zebv_mem_free(block);
}
GMEM helpu_hugealloc(unsigned long size)
{
    return zebv_gmem_alloc(size);
}
void* helpu_hugelock(GMEM handle)
{
    return zebv_gmem_lock(handle);
}
BOOLEAN helpu_hugeunlock(GMEM handle)
{
    return zebv_gmem_unlock(handle);
}
BOOLEAN helpu_hugefree(GMEM handle)
{
    return zebv_gmem_free(handle);
}

ProblemsFunc* helpu_set_problems_func(ProblemsFunc handler)
{
    problems_func = handler;
    return &problems_func;
}
long helpu_problems(int code, const char* format, ...)
{
    char text[8192];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return problems_func(code, text);
}

long helpu_read_longword_num(std::FILE* stream, long offset)
{
    if (offset != -1 && std::fseek(stream, offset, SEEK_SET) != 0)
        return -1;
    char digits[9] = {};
    if (std::fread(digits, 1, 8, stream) != 8)
        return -1;
    return zebv_str_parse_long(digits, nullptr, 10);
}

HelpList helpu_llist_new()
{
    auto* head = static_cast<HelpListNode*>(zebv_mem_zalloc(sizeof(HelpListNode)));
    auto* first = static_cast<HelpListNode*>(zebv_mem_zalloc(sizeof(HelpListNode)));
    auto* last = static_cast<HelpListNode*>(zebv_mem_zalloc(sizeof(HelpListNode)));
    head->next = first;
    head->prev = last;
    first->next = last;
    last->prev = first;
    return head;
}
HelpListNode* helpu_llist_add(HelpList list, HelpListNode* where, const char* name, long value)
{
    if (where == nullptr) {
        where = list->next;
        while (where->next != list->prev && zebv_str_collate(where->next->name, name) < 0)
            where = where->next;
        if (where->next != list->prev && zebv_str_collate(where->next->name, name) == 0)
            return nullptr;
    }
    auto* e = static_cast<HelpListNode*>(zebv_mem_zalloc(sizeof(HelpListNode)));
    const std::size_t size = std::strlen(name) + 1;
    e->name = static_cast<char*>(zebv_mem_alloc(size));
    std::memcpy(e->name, name, size);
    e->value = value;
    e->prev = where;
    e->next = where->next;
    where->next->prev = e;
    where->next = e;
    ++list->value;
    return e;
}
HelpListNode* helpu_llist_search(HelpList list, const char* name)
{
    for (HelpListNode* e = list->next->next; e != list->prev; e = e->next) {
        if (std::strcmp(e->name, name) == 0)
            return e;
    }
    return nullptr;
}
void helpu_llist_delete(HelpList list, HelpListNode* element)
{
    element->prev->next = element->next;
    element->next->prev = element->prev;
    --list->value;
    zebv_mem_free(element->name);
    zebv_mem_free(element);
}
void helpu_llist_dispose(HelpList list)
{
    for (HelpListNode* e = list->next; e != nullptr;) {
        HelpListNode* next = e->next;
        if (e->name != nullptr)
            zebv_mem_free(e->name);
        zebv_mem_free(e);
        e = next;
    }
    zebv_mem_free(list);
}

bool live::add(const void* record)
{
    for (const void*& slot : live_records) {
        if (slot == nullptr) {
            slot = record;
            return true;
        }
    }
    return false;
}
void live::remove(const void* record)
{
    for (const void*& slot : live_records) {
        if (slot == record)
            slot = nullptr;
    }
}
bool live::contains(const void* record)
{
    for (const void* slot : live_records) {
        if (record != nullptr && slot == record)
            return true;
    }
    return false;
}

const char* helpi_scan_picture(std::string_view, PictureRecord*)
{
    return nullptr;
}
int helpi_convert_bitmap(PerWindow*, PictureRecord*)
{
    return 0;
}
void helpg_dispose_images(HelpInfo*, PerWindow* pw)
{
    helpu_llist_dispose(pw->images);
    pw->images = nullptr;
}
void helpv_map_fonts(HelpInfo* info)
{
    info->fonts_mapped = 1;
}

void help_draw_topic(HelpInfo* info, WINDOW window, long, long topic, const char* title, long next,
                     long previous, long, long, std::string_view body, const HistoryPlace*)
{
    PerWindow* pw = helpg_get_perwindow(info, window);
    if (pw == nullptr || helpi_new_topic(info, pw) == nullptr ||
        helpi_realloc_body(pw, body, BodySource::kFile) == nullptr)
        return;
    pw->topic_id = topic;
    std::snprintf(pw->title, sizeof pw->title, "%s", title);
    pw->next_topic = next;
    pw->previous_topic = previous;
}
void hlp_save_place(PerWindow* pw, HistoryPlace* place)
{
    place->scroll_offset = pw->scroll_offset;
    place->topic_id = pw->topic_id;
}

WINDOW help_create_topic_window(HelpInfo*)
{
    return nullptr;
}
void help_close_all_windows(HelpInfo* info)
{
    helpu_llist_dispose(info->topic_windows);
    info->topic_windows = nullptr;
}

void helpg_search(HelpInfo*, WINDOW, RenderRequest*) {}

}  // namespace zeb::help
