#include "tests/core/error/app_handler.h"

#include "zeb/attr.h"

namespace zeb::test {

namespace {

// The base frame hands the application's handler no data of its own.
AppHandler* installed = nullptr;

}  // namespace

AppHandler::AppHandler(Takes takes) : takes_(takes)
{
    installed = this;
    zebk_vobj_set_attr(nullptr, ATTR_ERROR_HANDLER, reinterpret_cast<long>(&AppHandler::handle));
}

AppHandler::~AppHandler()
{
    zebk_vobj_set_attr(nullptr, ATTR_ERROR_HANDLER, 0);
    installed = nullptr;
}

BOOLEAN AppHandler::handle(ZEB_ERRMSG* message, void*)
{
    AppHandler& self = *installed;
    const int severity = zebv_errmsg_get_sev_id(message);
    self.reached_.push_back({zebv_errmsg_get_msg_id(message), severity,
                             zebv_errmsg_is_valid(message) != FALSE,
                             zebv_errmsg_get_msg_text(message)});
    switch (self.takes_) {
        case Takes::nothing:
            return FALSE;
        case Takes::fatal:
            return severity == SEV_FATAL ? TRUE : FALSE;
        case Takes::everything:
            return TRUE;
    }
    return FALSE;
}

std::vector<MSG_ID> AppHandler::ids() const
{
    std::vector<MSG_ID> result;
    for (const Reached& r : reached_)
        result.push_back(r.id);
    return result;
}

}  // namespace zeb::test
