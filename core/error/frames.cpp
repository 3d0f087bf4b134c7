// Error frames: the handlers and the marked entry point names of each scope.
#include <cstring>

#include "core/error/context.h"
#include "core/error/ids.h"
#include "core/error/report.h"
#include "zeb/memory.h"

namespace zeb {

namespace {

constexpr unsigned short kInlineHandlers = 3;
constexpr unsigned short kMaxMarks = 4;
constexpr unsigned short kMaxHandlers = 0xFFFF;

bool on_stack(const ErrorContext& context, const errfrm* frame)
{
    for (const errfrm* f = context.top; f != nullptr; f = f->previous) {
        if (f == frame)
            return true;
    }
    return false;
}

// Room for one more handler: the inline array holds three, then the handlers move to the heap
// and the heap array grows one entry at a time.
bool make_room(errfrm& frame)
{
    if (frame.handlers == frame.inline_handlers) {
        if (frame.handler_count < kInlineHandlers)
            return true;
        auto* moved = static_cast<ZEB_ERR_HANDLER_ENTRY*>(
            zebv_mem_alloc((kInlineHandlers + 1) * sizeof(ZEB_ERR_HANDLER_ENTRY)));
        if (moved == nullptr)
            return false;
        std::memcpy(moved, frame.inline_handlers, sizeof frame.inline_handlers);
        frame.handlers = moved;
        return true;
    }
    const unsigned long size = (frame.handler_count + 1UL) * sizeof(ZEB_ERR_HANDLER_ENTRY);
    auto* grown = static_cast<ZEB_ERR_HANDLER_ENTRY*>(zebv_mem_realloc(frame.handlers, size));
    if (grown == nullptr)
        return false;
    frame.handlers = grown;
    return true;
}

}  // namespace

void push_frame(ErrorContext& context, errfrm* frame, void* object, unsigned short kind)
{
    std::memset(frame, 0, sizeof *frame);
    frame->previous = context.top;
    frame->object = object;
    frame->handlers = frame->inline_handlers;
    frame->kind = kind;
    context.top = frame;
}

void pop_frame(ErrorContext& context, errfrm* frame)
{
    // A frame that is not on the stack (destroyed twice, or never pushed) is left alone: its
    // previous pointer may lead to frames that have gone.
    if (!on_stack(context, frame))
        return;
    if (frame->handlers != frame->inline_handlers) {
        zebv_mem_free(frame->handlers);
        frame->handlers = frame->inline_handlers;
    }
    context.top = frame->previous;
    if (frame->mark_count != 0)
        ZEB_REPORT(nullptr, SEV_WARNING, errid::kApiMarkLeftOnFrameExit);
    if (frame->handler_count != 0)
        ZEB_REPORT(nullptr, SEV_WARNING, errid::kHandlersLeftOnFrameExit);
}

void push_handler(ErrorContext& context, ZEB_ERR_HANDLER handler, void* data)
{
    if (handler == nullptr)
        return;
    errfrm& frame = *context.top;
    if (frame.kind == ERRFRM_KIND_HANDLERS) {
        ZEB_REPORT(nullptr, SEV_WARNING, errid::kPushInsideHandler);
        return;
    }
    if (frame.handler_count == kMaxHandlers || !make_room(frame)) {
        ZEB_REPORT(nullptr, SEV_ERROR, errid::kHeapAllocationFailed);
        return;
    }
    frame.handlers[frame.handler_count++] = {handler, data};
}

}  // namespace zeb

extern "C" {

ZEB_API void zebv_errfrm_init(errfrm* frame, void* object, unsigned short kind)
{
    if (frame != nullptr)
        zeb::push_frame(zeb::error_context(), frame, object, kind);
}

ZEB_API void zebv_errfrm_destroy(errfrm* frame)
{
    if (frame != nullptr)
        zeb::pop_frame(zeb::error_context(), frame);
}

ZEB_API void zebv_errmsg_push_handler(ZEB_ERR_HANDLER handler, void* data)
{
    zeb::push_handler(zeb::error_context(), handler, data);
}

ZEB_API void zebv_errmsg_pop_handler(ZEB_ERR_HANDLER handler)
{
    errfrm& frame = *zeb::error_context().top;
    for (unsigned short i = frame.handler_count; i-- > 0;) {
        if (frame.handlers[i].handler == handler) {
            frame.handler_count = i;
            return;
        }
    }
    ZEB_REPORT(nullptr, SEV_WARNING, zeb::errid::kPopOfMissingHandler);
}

ZEB_API void zebv_errfrm_mark_API(const char* name)
{
    errfrm& frame = *zeb::error_context().top;
    if (frame.mark_count >= zeb::kMaxMarks) {
        ZEB_REPORT(nullptr, SEV_WARNING, zeb::errid::kNoRoomForApiMark);
        return;
    }
    frame.api_names[frame.mark_count++] = name;
}

ZEB_API void zebv_errfrm_unmark_API(void)
{
    errfrm& frame = *zeb::error_context().top;
    const unsigned short position = frame.mark_count > 0 ? frame.mark_count - 1 : 0;
    if (frame.api_names[position] == nullptr)
        ZEB_REPORT(nullptr, SEV_WARNING, zeb::errid::kApiMarksOutOfSync);
    frame.api_names[position] = nullptr;
    frame.mark_count = position;
}

ZEB_API void zebv_errfrm_app_created(void)
{
    zeb::error_context().app_created = TRUE;
}

}  // extern "C"
