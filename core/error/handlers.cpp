// The base frame's handlers: the application's error handler, the default message box, and the
// guard against messages raised while that box is up.
#include "core/error/handlers.h"

#include <cstdlib>

#include "core/error/context.h"
#include "core/error/ids.h"
#include "core/error/message_text.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/dm.h"
#include "zeb/errtxt.h"
#include "zeb/str.h"

namespace zeb {

namespace {

// Messages held during one update, and the budget above which the next one becomes fatal.
constexpr short kHeldCost = 100;
constexpr short kHoldingBudget = 299;
constexpr short kErrorCountLimit = 0x7FFF;
// The warning and error boxes show no more than this.
constexpr std::size_t kBoxTextLimit = 256;

bool is_fatal(int severity)
{
    return severity != SEV_WARNING && severity != SEV_ERROR;
}

// A fatal message ends the process as a failure, also when there is no application yet to
// destroy or its destruction comes back.
[[noreturn]] void end_application()
{
    zebv_app_destroy();
    std::exit(EXIT_FAILURE);
}

void hold(ErrorContext& context, const ZEB_ERRMSG& message)
{
    hold_copy(context.held[context.held_count], message);
    ++context.held_count;
    context.budget = static_cast<short>(context.budget + kHeldCost);
}

struct Label {
    char text[64]{};
    explicit Label(MSG_ID id) { zebv_errtxt_get_text(id, text, sizeof text); }
};

// The four lines of the box: what happened, its category, the function, and the place.
void compose(ZEB_ERRMSG* message, TextBuilder& out)
{
    char first[256];
    TextBuilder(first)
        .add(zebv_errmsg_get_sev_text(message))
        .add(zebv_errmsg_get_msg_text(message));
    char second[256];
    TextBuilder(second)
        .add(Label(errid::kCategoryLabel).text)
        .add(zebv_errmsg_get_cat_text(message));
    char third[256];
    TextBuilder(third)
        .add(Label(errid::kFunctionLabel).text)
        .add(zebv_errmsg_get_api_name(message));
    char fourth[256];
    TextBuilder(fourth)
        .add(Label(errid::kFileLabel).text)
        .add(zebv_errmsg_get_code_file(message))
        .add(' ')
        .add(Label(errid::kLineLabel).text)
        .add_number(zebv_errmsg_get_code_line(message));
    // The layout may be replaced from the message text file, with up to nine texts.
    fill_layout(out, Label(errid::kBoxLayout).text,
                {first, second, third, fourth, "", "", "", "", ""});
}

// The warning and error boxes format their text unless attribute 13008 says otherwise; then
// they must be given the text itself.
void show(void (*post)(const char* format, ...), const char* text)
{
    if (zebk_vobj_get_attr(nullptr, ATTR_MSG_NO_FORMAT) != 0) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        post(text);
#pragma GCC diagnostic pop
    } else {
        post("%s", text);
    }
}

}  // namespace

BOOLEAN PermannentHandler(ZEB_ERRMSG* message, void* data)
{
    const auto handler =
        reinterpret_cast<ZEB_ERR_HANDLER>(zebk_vobj_get_attr(nullptr, ATTR_ERROR_HANDLER));
    if (handler == nullptr)
        return FALSE;
    return static_cast<BOOLEAN>(handler(message, data));
}

BOOLEAN LastChanceHandler(ZEB_ERRMSG* message, void*)
{
    ErrorContext& context = error_context();
    if (message->severity == SEV_ERROR && context.error_count < kErrorCountLimit)
        ++context.error_count;
    if (!is_fatal(message->severity) && zebv_app_proc_update() != FALSE) {
        if (context.budget <= kHoldingBudget && context.held_count < kMaxHeld) {
            hold(context, *message);
            return TRUE;
        }
        message->severity = SEV_FATAL;
    }

    char text[kBoxTextLimit + 1];
    TextBuilder out(text);
    compose(message, out);
    if (message->severity == SEV_WARNING) {
        show(&zebv_dm_post_warning_va, text);
    } else if (message->severity == SEV_ERROR) {
        show(&zebv_dm_post_error_va, text);
    } else {
        zebv_dm_post_fatal_exit_va("%s", text);
        end_application();
    }
    return TRUE;
}

BOOLEAN RecursionHandler(ZEB_ERRMSG* message, void*)
{
    if (is_fatal(message->severity)) {
        char text[100];
        zebv_str_getstr(errid::kStrFatalInDefaultHandler, text, sizeof text,
                        "FATAL ERROR within last chance error handler\nexiting application");
        zebv_dm_post_fatal_exit_va("%s", text);
        end_application();
    }
    return TRUE;
}

}  // namespace zeb
