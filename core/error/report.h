// Reporting a failure with the source file and line of the place that found it.
#pragma once

#include <string_view>

#include "zeb/errmsg.h"

namespace zeb {

// The base name of a source path, so that messages do not show the build machine's folders.
constexpr const char* base_name(const char* path)
{
    const char* name = path;
    for (const char* p = path; *p != '\0'; ++p) {
        if (*p == '/')
            name = p + 1;
    }
    return name;
}

// Dispatches a message from the given place. Cheap enough for every failure path.
inline void report(void* object, int severity, MSG_ID id, const char* file, int line,
                   const void* extra = nullptr)
{
    zebv_errmsg_dispatch_s(object, severity, id, file, static_cast<unsigned short>(line), extra);
}

// Hands a const object to the error system, which never writes through it.
inline void* as_object(const void* object)
{
    return const_cast<void*>(object);
}

}  // namespace zeb

// Reports a message about an object from this source line.
#define ZEB_REPORT(object, severity, id) \
    ::zeb::report(::zeb::as_object(object), (severity), (id), ::zeb::base_name(__FILE__), __LINE__)

// The same with an extra argument (a text for the message's "%s").
#define ZEB_REPORT_S(object, severity, id, extra)                                         \
    ::zeb::report(::zeb::as_object(object), (severity), (id), ::zeb::base_name(__FILE__), \
                  __LINE__, (extra))

// A precondition: when it fails, the fatal message with its one id is dispatched and the
// function returns the value that follows (nothing for a void function). A handler may take a
// fatal message, so the function must leave either way.
#define ZEB_REQUIRE(condition, id, ...)           \
    do {                                          \
        if (!(condition)) {                       \
            ZEB_REPORT(nullptr, SEV_FATAL, (id)); \
            return __VA_ARGS__;                   \
        }                                         \
    } while (false)
