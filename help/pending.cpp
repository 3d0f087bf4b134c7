// Placeholders of the help libraries: functions that are called before they are built. Each
// goes when its real definition lands; the file goes with the last.
#include <cstring>

#include <zeb/attr.h>
#include <zeb/dwin.h>
#include <zeb/memory.h>
#include <zeb/win.h>

#include "help/core/help_info.h"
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

// The viewer-process library carries none of the in-process viewer.
#ifndef ZEB_HELP_VIEWER_PROCESS

extern "C" {

// The in-process viewer's service table: the extension and flavor, no services yet. The
// viewer-process library has its own.
void zebv_attach_services(zeb::help::HelpServices* services)
{
    std::strcpy(services->extension, ".csc");
    services->flavor = 4;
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

#endif  // ZEB_HELP_VIEWER_PROCESS
