/*
 * Records dispatched messages through a handler pushed after an error frame of its own is set up;
 * the destructor undoes this in reverse, handler first.
 */
#include "tests/support/errors.h"

#include <algorithm>

namespace zeb::test {

ErrorCapture::ErrorCapture()
{
    zebv_errfrm_app_created();
    zebv_errfrm_init(&frame_, nullptr, ERRFRM_KIND_ORDINARY);
    zebv_errmsg_push_handler(&ErrorCapture::take, this);
}

ErrorCapture::~ErrorCapture()
{
    zebv_errmsg_pop_handler(&ErrorCapture::take);
    zebv_errfrm_destroy(&frame_);
}

// Static because the handler is registered as a plain function pointer; the object comes back
// through self.
BOOLEAN ErrorCapture::take(ZEB_ERRMSG* message, void* self)
{
    static_cast<ErrorCapture*>(self)->seen_.push_back(
        {zebv_errmsg_get_msg_id(message), zebv_errmsg_get_sev_id(message)});
    return TRUE;
}

std::vector<MSG_ID> ErrorCapture::ids() const
{
    std::vector<MSG_ID> result;
    for (const Seen& s : seen_)
        result.push_back(s.id);
    return result;
}

bool ErrorCapture::saw(MSG_ID id) const
{
    return std::any_of(seen_.begin(), seen_.end(), [id](const Seen& s) { return s.id == id; });
}

}  // namespace zeb::test
