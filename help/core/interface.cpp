// The public help interface: argument checks in front of the services core.
#include "core/error/frame.h"
#include "help/core/services.h"
#include "help/runtime/window.h"

namespace {

// Messages of these entry points name this source.
constexpr const char* kSourceName = "thelp";

constexpr MSG_ID kNullHandle = 0x00210000;
constexpr MSG_ID kInvalidObject = 0x01220001;
constexpr MSG_ID kInvalidWindow = 0x01220002;
constexpr MSG_ID kBadValue = 0x01250001;

// Reports a refused argument; the caller then returns its failure value.
void refuse(MSG_ID id, int line)
{
    zebv_errmsg_dispatch(nullptr, SEV_ERROR, id, kSourceName, static_cast<unsigned short>(line));
}

#define HELP_CHECK(condition, id, ...) \
    do {                               \
        if (!(condition)) {            \
            refuse((id), __LINE__);    \
            return __VA_ARGS__;        \
        }                              \
    } while (false)

bool valid_help(HELP_HANDLE help)
{
    return zebv_help_is_valid_info(help) != FALSE;
}

bool valid_window(WINDOW win)
{
    return zeb::help::is_window(win);
}

}  // namespace

extern "C" {

ZEB_API HELP_HANDLE zeb_help_open_helpfile(FILE_SPEC* file, unsigned long flags)
{
    const zeb::ApiMark mark("zeb_help_open_helpfile");
    HELP_CHECK(file != nullptr, kNullHandle, nullptr);
    return zebv_help_open_helpfile(file, flags);
}

ZEB_API void zeb_help_close_helpfile(HELP_HANDLE help)
{
    const zeb::ApiMark mark("zeb_help_close_helpfile");
    HELP_CHECK(valid_help(help), kInvalidObject);
    zebv_help_close_helpfile(help);
}

ZEB_API void zeb_help_display_topic(HELP_HANDLE help, long topic)
{
    const zeb::ApiMark mark("zeb_help_display_topic");
    HELP_CHECK(valid_help(help), kInvalidObject);
    HELP_CHECK(topic != 0, kNullHandle);
    zebv_help_display_topic(help, topic);
}

ZEB_API void zeb_help_search_topic(HELP_HANDLE help, long topic, const char* keyword)
{
    const zeb::ApiMark mark("zeb_help_search_topic");
    HELP_CHECK(valid_help(help), kInvalidObject);
    zebv_help_search_topic(help, topic, keyword != nullptr ? keyword : "");
}

ZEB_API void zeb_help_set_menu_assoc(HELP_HANDLE help, WINDOW win, short tag, long topic,
                                     long reserved)
{
    const zeb::ApiMark mark("zeb_help_set_menu_assoc");
    HELP_CHECK(valid_help(help), kInvalidObject);
    HELP_CHECK(win == nullptr || valid_window(win), kInvalidWindow);
    HELP_CHECK(tag > 0, kBadValue);
    zebv_help_set_menu_assoc(help, win, tag, topic, reserved);
}

ZEB_API long zeb_help_get_menu_assoc(HELP_HANDLE help, WINDOW win, short tag)
{
    const zeb::ApiMark mark("zeb_help_get_menu_assoc");
    HELP_CHECK(valid_help(help), kInvalidObject, 0);
    HELP_CHECK(win != nullptr, kNullHandle, 0);
    HELP_CHECK(valid_window(win), kInvalidWindow, 0);
    HELP_CHECK(tag > 0, kBadValue, 0);
    return zebv_help_get_menu_assoc(help, win, tag);
}

ZEB_API void zeb_help_set_win_assoc(HELP_HANDLE help, WINDOW win, long topic, long reserved)
{
    const zeb::ApiMark mark("zeb_help_set_win_assoc");
    HELP_CHECK(valid_help(help), kInvalidObject);
    HELP_CHECK(win != nullptr, kNullHandle);
    HELP_CHECK(valid_window(win), kInvalidWindow);
    zebv_help_set_win_assoc(help, win, topic, reserved);
}

ZEB_API long zeb_help_get_win_assoc(HELP_HANDLE help, WINDOW win)
{
    const zeb::ApiMark mark("zeb_help_get_win_assoc");
    HELP_CHECK(valid_help(help), kInvalidObject, 0);
    HELP_CHECK(win != nullptr, kNullHandle, 0);
    HELP_CHECK(valid_window(win), kInvalidWindow, 0);
    return zebv_help_get_win_assoc(help, win);
}

ZEB_API void zeb_help_assoc_all(HELP_HANDLE help, WINDOW win, long resource_id,
                                win_def* definitions)
{
    const zeb::ApiMark mark("zeb_help_assoc_all");
    HELP_CHECK(valid_help(help), kInvalidObject);
    HELP_CHECK(win != nullptr, kNullHandle);
    HELP_CHECK(valid_window(win), kInvalidWindow);
    HELP_CHECK(resource_id > 0, kNullHandle);
    zebv_help_assoc_all(help, win, resource_id, definitions);
}

ZEB_API void zeb_help_disassoc_all(HELP_HANDLE help, WINDOW win)
{
    const zeb::ApiMark mark("zeb_help_disassoc_all");
    HELP_CHECK(valid_help(help), kInvalidObject);
    HELP_CHECK(win != nullptr, kNullHandle);
    HELP_CHECK(valid_window(win), kInvalidWindow);
    zebv_help_disassoc_all(help, win);
}

ZEB_API void zeb_help_begin_objclick(HELP_HANDLE help, WINDOW win, long reserved)
{
    const zeb::ApiMark mark("zeb_help_begin_objclick");
    HELP_CHECK(valid_help(help), kInvalidObject);
    HELP_CHECK(valid_window(win), kInvalidWindow);
    zebv_help_begin_objclick(help, win, reserved);
}

ZEB_API void zeb_help_end_objclick(HELP_HANDLE help)
{
    const zeb::ApiMark mark("zeb_help_end_objclick");
    HELP_CHECK(valid_help(help), kInvalidObject);
    zebv_help_end_objclick(help);
}

ZEB_API short zeb_help_process_event(HELP_HANDLE help, WINDOW win, EVENT* event)
{
    const zeb::ApiMark mark("zeb_help_process_event");
    HELP_CHECK(valid_help(help), kInvalidObject, 0);
    HELP_CHECK(win != nullptr, kNullHandle, 0);
    HELP_CHECK(valid_window(win), kInvalidWindow, 0);
    HELP_CHECK(event != nullptr, kNullHandle, 0);
    return zebv_help_process_event(help, win, event);
}

ZEB_API int zeb_help_get_flavor(void)
{
    const zeb::ApiMark mark("zeb_help_get_flavor");
    return zebv_help_get_flavor();
}

}  // extern "C"
