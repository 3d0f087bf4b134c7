// Message boxes for the error system's cases, which run without a display: each writes what
// it was handed to standard error, formatted as the real box would format it. They take the
// place of the toolkit's boxes in this program, so that the cases see exactly the texts and
// formats that the default handler hands over.
#include <cstdarg>
#include <cstdio>

#include "zeb/attr.h"
#include "zeb/dm.h"

namespace {

void show(const char* kind, const char* format, va_list arguments, bool formats)
    ZEB_PRINTF_FORMAT(2, 0);

void show(const char* kind, const char* format, va_list arguments, bool formats)
{
    std::fprintf(stderr, "zeb %s box: ", kind);
    if (formats)
        std::vfprintf(stderr, format, arguments);
    else
        std::fputs(format, stderr);
    std::fputc('\n', stderr);
}

bool formats_messages()
{
    return zebk_vobj_get_attr(nullptr, ATTR_MSG_NO_FORMAT) == 0;
}

}  // namespace

extern "C" {

void zebv_dm_post_warning_va(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    show("warning", format, arguments, formats_messages());
    va_end(arguments);
}

void zebv_dm_post_error_va(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    show("error", format, arguments, formats_messages());
    va_end(arguments);
}

// The default handler ends the process itself once the box returns.
void zebv_dm_post_fatal_exit_va(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    show("fatal", format, arguments, true);
    va_end(arguments);
}

}  // extern "C"
