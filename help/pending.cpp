// Placeholders of the help libraries: functions that are called before they are built. Each
// goes when its real definition lands; the file goes with the last.
#include <cstdio>
#include <cstring>

#include "help/assoc/assoc_file.h"
#include "help/core/help_info.h"
#include "help/runtime/list.h"
#include "help/viewer/dialogs/search.h"
#include "help/viewer/draw/fonts.h"
#include "help/viewer/draw/picture.h"
#include "help/viewer/draw/topic.h"
#include "help/viewer/topic/body.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/window/topic_window.h"
#include "zeb/help.h"

extern "C" {

ZEB_API int zebvi_help_read_assoc_file(zeb::help::HelpInfo*, const char*)
{
    return 0;
}

ZEB_API void zebv_help_set_menu_assoc(HELP_HANDLE, WINDOW, short, long, long) {}

ZEB_API long zebv_help_get_menu_assoc(HELP_HANDLE, WINDOW, short)
{
    return 0;
}

ZEB_API void zebv_help_set_win_assoc(HELP_HANDLE, WINDOW, long, long) {}

ZEB_API long zebv_help_get_win_assoc(HELP_HANDLE, WINDOW)
{
    return 0;
}

ZEB_API short zebv_help_assoc_all(HELP_HANDLE, WINDOW, long, win_def*)
{
    return 0;
}

ZEB_API void zebv_help_disassoc_all(HELP_HANDLE, WINDOW) {}

ZEB_API void zebv_help_begin_objclick(HELP_HANDLE, WINDOW, long) {}

ZEB_API void zebv_help_end_objclick(HELP_HANDLE) {}

ZEB_API short zebv_help_process_event(HELP_HANDLE, WINDOW, EVENT*)
{
    return 0;
}

}  // extern "C"

namespace zeb::help {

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
