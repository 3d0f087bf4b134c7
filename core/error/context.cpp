// The error context and its base frame.
#include "core/error/context.h"

#include <cstring>

#include "core/error/handlers.h"
#include "core/error/message_text.h"
#include "core/memory/module_context.h"

namespace zeb {

namespace {

void errctx_init(ErrorContext& context)
{
    context.top = nullptr;
    context.last_id = 0;
    context.error_count = 0;
    context.held_count = 0;
    context.budget = 0;
    context.app_created = FALSE;
    context.replaying = false;
    context.text_buffer[0] = '\0';
    context.file_buffer[0] = '\0';
    context.api_buffer[0] = '\0';
    push_frame(context, &context.base, nullptr, ERRFRM_KIND_ORDINARY);
    // Handlers run newest first: the application's, the default one, then the guard.
    push_handler(context, &RecursionHandler, nullptr);
    push_handler(context, &LastChanceHandler, nullptr);
    push_handler(context, &PermannentHandler, nullptr);
}

constinit ModuleContext<ErrorContext, errctx_init> errctx;

}  // namespace

ErrorContext& error_context()
{
    return errctx.get();
}

void hold_copy(HeldMessage& slot, const ZEB_ERRMSG& message)
{
    std::memcpy(&slot.message, &message, sizeof message);
    slot.message.self = &slot.message;
    if (extra_is_text(message.extra)) {
        copy_text(slot.extra, static_cast<const char*>(message.extra));
        slot.message.extra = slot.extra;
    }
}

}  // namespace zeb
