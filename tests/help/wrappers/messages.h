// The messages a wrapper dispatches, with the source and entry point they name.
#pragma once

#include <string>
#include <vector>

#include "core/error/frame.h"
#include "zeb/errmsg.h"

namespace zeb::test {

struct Message {
    MSG_ID id;
    int severity;
    std::string file;
    std::string api;
    void* object;
};

// Takes every message in a frame of its own while it lives.
class MessageLog {
public:
    MessageLog() : frame_(nullptr), handler_(&take, this) { zebv_errfrm_app_created(); }

    const std::vector<Message>& seen() const { return seen_; }
    std::vector<MSG_ID> ids() const
    {
        std::vector<MSG_ID> out;
        for (const Message& m : seen_)
            out.push_back(m.id);
        return out;
    }
    void clear() { seen_.clear(); }

private:
    static BOOLEAN take(ZEB_ERRMSG* message, void* self)
    {
        static_cast<MessageLog*>(self)->seen_.push_back(
            {zebv_errmsg_get_msg_id(message), zebv_errmsg_get_sev_id(message),
             zebv_errmsg_get_code_file(message), zebv_errmsg_get_api_name(message),
             zebv_errmsg_get_tgt_object(message)});
        return TRUE;
    }
    zeb::ErrorFrame frame_;
    zeb::ScopedHandler handler_;
    std::vector<Message> seen_;
};

}  // namespace zeb::test
