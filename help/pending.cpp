// Placeholders of the help libraries: functions that are called before they are built. Each
// goes when its real definition lands; the file goes with the last.

#include <cstring>

#include <zeb/attr.h>
#include <zeb/dwin.h>
#include <zeb/memory.h>
#include <zeb/win.h>

#include "help/runtime/list.h"
#include "help/runtime/memory.h"
#include "help/runtime/problems.h"
#include "help/viewer/draw/fonts.h"
#include "help/viewer/draw/picture.h"
#include "help/viewer/draw/run_text.h"
#include "help/viewer/topic/body.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/window/strings.h"
#include "help/viewer/window/view.h"

extern "C" {

ZEB_API long helpu_problems(int, const char*, ...)
{
    return 0;
}

ZEB_API void* helpu_malloc(unsigned long size, const char*, int)
{
    return zebv_mem_alloc(size);
}

ZEB_API void* helpu_zalloc(unsigned long size, const char*, int)
{
    return zebv_mem_zalloc(size);
}

ZEB_API void* helpu_realloc(void* block, unsigned long size, const char*, int)
{
    return zebv_mem_realloc(block, size);
}

ZEB_API void helpu_free(void* block, const char*, int)
{
    if (block != nullptr)
        zebv_mem_free(block);
}

ZEB_API zeb::help::HelpList helpu_llist_new(void)
{
    using zeb::help::HelpListNode;
    auto* head = static_cast<HelpListNode*>(zebv_mem_zalloc(sizeof(HelpListNode)));
    auto* first = static_cast<HelpListNode*>(zebv_mem_zalloc(sizeof(HelpListNode)));
    auto* last = static_cast<HelpListNode*>(zebv_mem_zalloc(sizeof(HelpListNode)));
    head->next = first;
    head->prev = last;
    first->next = last;
    last->prev = first;
    return head;
}

ZEB_API zeb::help::HelpListNode* helpu_llist_add(zeb::help::HelpList list, zeb::help::HelpListNode*,
                                                 const char* name, long value)
{
    using zeb::help::HelpListNode;
    auto* node = static_cast<HelpListNode*>(zebv_mem_zalloc(sizeof(HelpListNode)));
    const std::size_t length = std::strlen(name) + 1;
    node->name = static_cast<char*>(zebv_mem_alloc(length));
    std::memcpy(node->name, name, length);
    node->value = value;
    HelpListNode* last = list->prev;
    node->prev = last->prev;
    node->next = last;
    last->prev->next = node;
    last->prev = node;
    ++list->value;
    return node;
}

ZEB_API void helpu_llist_dispose(zeb::help::HelpList list)
{
    zeb::help::HelpListNode* node = list->next;
    while (node != nullptr) {
        zeb::help::HelpListNode* next = node->next;
        if (node->name != nullptr)
            zebv_mem_free(node->name);
        zebv_mem_free(node);
        node = next;
    }
    zebv_mem_free(list);
}

}  // extern "C"

namespace zeb::help {

PerWindow* helpg_get_perwindow(HelpInfo*, WINDOW)
{
    return nullptr;
}

int helpi_topic_thread_pos(HelpInfo*, PerWindow*)
{
    return 0;
}

bool helpi_is_marked(HelpInfo*, PerWindow*, long)
{
    return false;
}

char* helpi_new_topic(HelpInfo*, PerWindow*)
{
    return nullptr;
}

char* helpi_realloc_body(PerWindow*, std::string_view, BodySource)
{
    return nullptr;
}

Box helpg_get_win_size(HelpInfo*, WINDOW window)
{
    if (window == nullptr)
        return Box{static_cast<int>(zebk_vobj_get_attr(nullptr, ATTR_SCREEN_HEIGHT)),
                   static_cast<int>(zebk_vobj_get_attr(nullptr, ATTR_SCREEN_WIDTH))};
    RECT rect{};
    zebk_vobj_get_client_rect(window, &rect);
    return Box{rect.bottom - rect.top, rect.right - rect.left};
}

int helpg_get_block_width(HelpInfo* info, PerWindow* pw, const Tangle* element)
{
    switch (element->kind) {
        case kTangleText:
        case kTangleJump:
        case kTanglePopup:
            if (pw->view == nullptr)
                return 0;
            helpgi_set_font(info, pw->view->drawing, element->font);
            return run_width(pw->view->drawing, element->text, element->length);
        case kTangleTab:
            return info->tab_width > 0 ? info->tab_width - element->x % info->tab_width : 0;
        case kTanglePicture:
            return element->width;
        default:
            return 0;
    }
}

void helpg_invalidate_rect(HelpInfo*, PerWindow* pw, const Point* position, const Box* size)
{
    if (pw->view == nullptr || (pw->view->flags & kViewDrawing) != 0)
        return;
    if (position == nullptr || size == nullptr)
        return zebk_dwin_invalidate_rect(pw->view->drawing, nullptr);
    const RECT rect{static_cast<short>(position->top), static_cast<short>(position->left),
                    static_cast<short>(position->top + size->height),
                    static_cast<short>(position->left + size->width)};
    zebk_dwin_invalidate_rect(pw->view->drawing, &rect);
}

void helpg_manage_window(HelpInfo*, PerWindow*, long, const char*) {}

void helpg_end_draw(HelpInfo*, PerWindow* pw)
{
    if (pw->view != nullptr)
        pw->view->flags = static_cast<unsigned char>(pw->view->flags & ~kViewDrawing);
}

const char* helpg_fetch_string(long, const char* default_text)
{
    return default_text;
}

}  // namespace zeb::help
