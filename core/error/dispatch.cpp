// Dispatch: a message record offered to the handlers of the frame stack, innermost first.
#include <cstring>

#include "core/error/context.h"
#include "core/error/ids.h"
#include "core/error/message_text.h"

namespace zeb {

namespace {

// The names end when the next one no longer fits after this many characters.
constexpr std::size_t kApiNamesEnough = 54;

// The names marked in the frames at dispatch time, innermost first, each followed by a blank.
// A name is cut to leave room for its blank within the 63 characters of the field.
void collect_api_names(const ErrorContext& context, char (&names)[64])
{
    std::size_t length = 0;
    names[0] = '\0';
    for (const errfrm* f = context.top; f != nullptr; f = f->previous) {
        for (unsigned short i = f->mark_count; i-- > 0;) {
            if (f->api_names[i] == nullptr)
                continue;
            const std::string_view name(f->api_names[i]);
            const std::size_t taken = whole_prefix(name, sizeof names - 2 - length);
            std::memcpy(names + length, name.data(), taken);
            length += taken;
            names[length] = ' ';
            names[length + 1] = '\0';
            if (length > kApiNamesEnough)
                return;
            ++length;
        }
    }
}

void build_record(const ErrorContext& context, ZEB_ERRMSG& message, void* object, int severity,
                  MSG_ID id, const char* file, unsigned short line, const void* extra)
{
    std::memset(&message, 0, sizeof message);
    message.self = &message;
    message.object = object;
    message.severity = context.app_created != FALSE ? severity : SEV_FATAL;
    message.id = id;
    message.file = file;
    message.extra = extra;
    message.line = line;
    collect_api_names(context, message.api_names);
}

// Runs the frame's handlers, newest first, inside a frame of kind 0 on which nothing can be
// pushed. While a handler runs, the frame's count leaves out that handler and the ones above
// it, and stays so while the outer frames are asked: a message raised inside a handler only
// reaches the handlers below it.
bool run_frame(ErrorContext& context, ZEB_ERRMSG* message, errfrm& frame)
{
    errfrm running;
    push_frame(context, &running, frame.object, ERRFRM_KIND_HANDLERS);
    bool handled = false;
    while (!handled && frame.handler_count > 0) {
        --frame.handler_count;
        const ZEB_ERR_HANDLER_ENTRY entry = frame.handlers[frame.handler_count];
        handled = static_cast<BOOLEAN>(entry.handler(message, entry.data)) != 0;
    }
    pop_frame(context, &running);
    return handled;
}

void dispatch_record(ErrorContext& context, void* object, int severity, MSG_ID id, const char* file,
                     unsigned short line, const void* extra)
{
    ZEB_ERRMSG message;
    build_record(context, message, object, severity, id, file, line, extra);
    errfrm_recurse_handlers(&message, context.top);
}

}  // namespace

bool errfrm_recurse_handlers(ZEB_ERRMSG* message, errfrm* frame)
{
    if (frame == nullptr)
        return false;
    ErrorContext& context = error_context();
    const unsigned short saved = frame->handler_count;
    bool handled = saved != 0 && run_frame(context, message, *frame);
    if (!handled)
        handled = errfrm_recurse_handlers(message, frame->previous);
    frame->handler_count = saved;
    return handled;
}

}  // namespace zeb

extern "C" {

ZEB_API void zebv_errmsg_dispatch_s(void* object, int severity, MSG_ID id, const char* file,
                                    unsigned short line, const void* extra)
{
    zeb::ErrorContext& context = zeb::error_context();
    context.last_id = id;
    if (zeb::category_byte(id) == zeb::kCategoryRecordOnly)
        return;
    if (severity != 0)
        zeb::dispatch_record(context, object, severity, id, file, line, extra);
    // Past nine errors the application is beyond saving.
    if (severity == SEV_ERROR && context.error_count > 9)
        zeb::dispatch_record(context, object, SEV_FATAL, zeb::errid::kTooManyErrors, file, line,
                             extra);
}

ZEB_API void zebv_errmsg_dispatch(void* object, int severity, MSG_ID id, const char* file,
                                  unsigned short line)
{
    zebv_errmsg_dispatch_s(object, severity, id, file, line, nullptr);
}

ZEB_API void zebv_errmsg_flush_msg(void)
{
    zeb::ErrorContext& context = zeb::error_context();
    if (context.budget > 0)
        --context.budget;
    if (context.replaying)
        return;
    context.replaying = true;
    while (context.held_count > 0) {
        zeb::HeldMessage oldest{};
        zeb::hold_copy(oldest, context.held[0].message);
        for (int i = 1; i < context.held_count; ++i)
            zeb::hold_copy(context.held[i - 1], context.held[i].message);
        --context.held_count;
        zeb::errfrm_recurse_handlers(&oldest.message, context.top);
    }
    context.replaying = false;
}

ZEB_API MSG_ID zebv_errmsg_get_last_msg(void)
{
    return zeb::error_context().last_id;
}

}  // extern "C"
