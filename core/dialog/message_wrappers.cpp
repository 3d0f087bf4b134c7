// The portable entries of the message boxes: each gives its box the help topic that a Help
// button or key inside it leads to, for as long as the box is up.
#include "core/dialog/dialog_topic.h"
#include "zeb/dm.h"
#include "zeb/win.h"

using zeb::DialogTopic;

extern "C" {

ZEB_API void zebv_dm_post_note(const char* format, va_list arguments)
{
    const DialogTopic topic(HELP_TOPIC_NOTE);
    zebk_dm_post_note(format, arguments);
}

ZEB_API void zebv_dm_post_note_va(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    zebv_dm_post_note(format, arguments);
    va_end(arguments);
}

ZEB_API void zebv_dm_post_warning(const char* format, va_list arguments)
{
    const DialogTopic topic(HELP_TOPIC_WARNING);
    zebk_dm_post_warning(format, arguments);
}

ZEB_API void zebv_dm_post_warning_va(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    zebv_dm_post_warning(format, arguments);
    va_end(arguments);
}

ZEB_API void zebv_dm_post_error(const char* format, va_list arguments)
{
    const DialogTopic topic(HELP_TOPIC_ERROR);
    zebk_dm_post_error(format, arguments);
}

ZEB_API void zebv_dm_post_error_va(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    zebv_dm_post_error(format, arguments);
    va_end(arguments);
}

ZEB_API void zebv_dm_post_message(const char* format, va_list arguments)
{
    const DialogTopic topic(HELP_TOPIC_MESSAGE);
    zebk_dm_post_message(format, arguments);
}

ZEB_API void zebv_dm_post_message_va(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    zebv_dm_post_message(format, arguments);
    va_end(arguments);
}

ZEB_API void zebv_dm_post_fatal_exit(const char* format, va_list arguments)
{
    const DialogTopic topic(HELP_TOPIC_FATAL);
    zebk_dm_post_fatal_exit(format, arguments);
}

ZEB_API void zebv_dm_post_fatal_exit_va(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    zebv_dm_post_fatal_exit(format, arguments);
    va_end(arguments);
}

ZEB_API int zebv_dm_post_ask(const char* first, const char* second, const char* third,
                             const char* format, va_list arguments)
{
    const DialogTopic topic(HELP_TOPIC_ASK);
    return zebk_dm_post_ask(first, second, third, format, arguments);
}

ZEB_API int zebv_dm_post_ask_va(const char* first, const char* second, const char* third,
                                const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int answer = zebv_dm_post_ask(first, second, third, format, arguments);
    va_end(arguments);
    return answer;
}

}  // extern "C"
