/*
 * Installs one handler that answers TRUE to messages below SEV_FATAL and, for the others, prints
 * the id and aborts.
 */
#include "fuzz/quiet_errors.h"

#include <cstdio>
#include <cstdlib>

#include "zeb/errmsg.h"

namespace zeb::fuzz {
namespace {

BOOLEAN take(ZEB_ERRMSG* message, void*)
{
    if (zebv_errmsg_get_sev_id(message) >= SEV_FATAL) {
        std::fprintf(stderr, "fatal message 0x%08lx\n",
                     static_cast<unsigned long>(zebv_errmsg_get_msg_id(message)));
        std::abort();
    }
    return TRUE;
}

}  // namespace

void take_messages_quietly()
{
    // Kept across inputs, so a target may call this for each one without stacking handlers.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    zebv_errfrm_app_created();
    zebv_errmsg_push_handler(take, nullptr);
}

}  // namespace zeb::fuzz
