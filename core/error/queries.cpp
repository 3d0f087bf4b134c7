// Questions about a message record. Every query first asks whether the record is valid.
#include <cstring>

#include "core/error/context.h"
#include "core/error/ids.h"
#include "core/error/message_text.h"
#include "zeb/errtxt.h"
#include "zeb/str.h"

namespace {

bool valid(const ZEB_ERRMSG* message)
{
    return message != nullptr && message->self == message;
}

constexpr MSG_ID kMajorCategory = 0xF00000;
constexpr MSG_ID kMinorCategory = 0xFF0000;
// Room for the text of the id itself, and for the extra text that joins it.
constexpr std::size_t kLookedUpLimit = 64;

}  // namespace

extern "C" {

ZEB_API BOOLEAN zebv_errmsg_is_valid(const ZEB_ERRMSG* message)
{
    return valid(message) ? TRUE : FALSE;
}

ZEB_API int zebv_errmsg_get_sev_id(const ZEB_ERRMSG* message)
{
    return valid(message) ? message->severity : SEV_FATAL;
}

ZEB_API MSG_ID zebv_errmsg_get_msg_id(const ZEB_ERRMSG* message)
{
    return valid(message) ? message->id : 0;
}

ZEB_API unsigned short zebv_errmsg_get_code_line(const ZEB_ERRMSG* message)
{
    return valid(message) ? message->line : 0;
}

ZEB_API const char* zebv_errmsg_get_code_file(ZEB_ERRMSG* message)
{
    if (!valid(message))
        return "";
    if (message->file == nullptr) {
        auto& unknown = zeb::error_context().file_buffer;
        zebv_str_getstr(zeb::errid::kStrUnknownFile, unknown, sizeof unknown, "unknown");
        message->file = unknown;
    }
    return message->file;
}

ZEB_API void* zebv_errmsg_get_tgt_object(const ZEB_ERRMSG* message)
{
    return valid(message) ? message->object : nullptr;
}

ZEB_API void* zebv_errmsg_get_req_object(const ZEB_ERRMSG* message)
{
    return valid(message) ? message->object : nullptr;
}

ZEB_API const char* zebv_errmsg_get_api_name(ZEB_ERRMSG* message)
{
    if (!valid(message))
        return "";
    if (message->api_names[0] != '\0')
        return message->api_names;
    auto& fallback = zeb::error_context().api_buffer;
    return zebv_errtxt_get_text(zeb::errid::kInternalCall, fallback, sizeof fallback);
}

ZEB_API const char* zebv_errmsg_get_sev_text(ZEB_ERRMSG* message)
{
    if (!valid(message))
        return "";
    const MSG_ID label = message->severity == SEV_WARNING ? zeb::errid::kWarningLabel
                         : message->severity == SEV_ERROR ? zeb::errid::kErrorLabel
                                                          : zeb::errid::kFatalLabel;
    return zebv_errtxt_get_text(label, message->sev_text, sizeof message->sev_text);
}

ZEB_API const char* zebv_errmsg_get_cat_text(ZEB_ERRMSG* message)
{
    if (!valid(message))
        return "";
    char major[kLookedUpLimit];
    char minor[kLookedUpLimit];
    zebv_errtxt_get_text(message->id & kMajorCategory, major, sizeof major);
    zebv_errtxt_get_text(message->id & kMinorCategory, minor, sizeof minor);
    zeb::TextBuilder(message->cat_text).add(major).add(" (").add(minor).add(")");
    return message->cat_text;
}

ZEB_API const char* zebv_errmsg_get_msg_text(ZEB_ERRMSG* message)
{
    if (!valid(message)) {
        auto& invalid = zeb::error_context().text_buffer;
        return zebv_str_getstr(zeb::errid::kStrInvalidMessage, invalid, sizeof invalid,
                               "Invalid ZEB_ERRMSG object");
    }
    char looked_up[kLookedUpLimit];
    zebv_errtxt_get_text(message->id, looked_up, sizeof looked_up);
    if (!zeb::extra_is_text(message->extra))
        return zeb::copy_text(message->msg_text, looked_up);

    const char* extra = static_cast<const char*>(message->extra);
    if (zeb::category_byte(message->id) == zeb::kCategoryWholeExtra)
        return extra;
    if (std::strlen(extra) + std::strlen(looked_up) > kLookedUpLimit) {
        extra = "";
        message->extra = extra;
    }
    // The extra text fills the first "%s"; a text from the message text file may hold eleven
    // more, which stay empty.
    zeb::TextBuilder out(message->msg_text);
    const std::string_view none;
    zeb::fill_layout(out, looked_up,
                     {extra, none, none, none, none, none, none, none, none, none, none, none});
    return message->msg_text;
}

ZEB_API char* zebv_errmsg_get_text(ZEB_ERRMSG* message, MSG_ID id, char* buffer, long length)
{
    if (buffer == nullptr || length <= 0)
        return buffer;
    if (!valid(message)) {
        buffer[0] = '\0';
        return buffer;
    }
    return zebv_errtxt_get_text(id, buffer, length);
}

}  // extern "C"
