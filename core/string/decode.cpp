// Character stepping shared by the text functions; every decode goes through the mbtowc wrapper.
#include "core/string/decode.h"

#include "core/error/report.h"
#include "core/string/messages.h"
#include "zeb/str.h"

namespace zeb::str {

Char peek(const char* p, std::size_t available)
{
    wchar_t wc = 0;
    const int length = linux_mbtowc_patch(&wc, p, available);
    if (length > 0)
        return {wc, length, true};
    return {static_cast<wchar_t>(static_cast<unsigned char>(*p)), 1, false};
}

Char next(const char* p, std::size_t available)
{
    const Char c = peek(p, available);
    if (!c.valid)
        warn_invalid();
    return c;
}

void warn_invalid()
{
    ZEB_REPORT(nullptr, SEV_WARNING, kInvalidMultibyte);
}

}  // namespace zeb::str
