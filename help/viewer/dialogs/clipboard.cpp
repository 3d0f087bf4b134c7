#include "help/viewer/dialogs/clipboard.h"

#include <cstdarg>
#include <cstring>

#include <zeb/cb.h>
#include <zeb/dm.h>

#include "help/runtime/memory.h"
#include "help/viewer/window/strings.h"

namespace zeb::help {
namespace {

// The texts shown when the application's resources lack the strings.
constexpr const char* kOpenFailed = "Cannot open the clipboard.";
constexpr const char* kAllocateFailed = "No memory for the clipboard's data.";
constexpr const char* kPutFailed = "Cannot put the text on the clipboard.";

void post_string(long id, const char* default_text)
{
    // A string resource is the application's text, never a format.
    hlp_post_error("%s", helpg_fetch_string(id, default_text));
}

void put_text(const char* text, long length)
{
    if (zebk_cb_open(TRUE) == FALSE)
        return post_string(kCannotOpenClipboard, kOpenFailed);
    const long count = static_cast<long>(::strnlen(text, static_cast<std::size_t>(length)));
    auto* data = static_cast<char*>(zebk_cb_alloc_data(count + 1));
    if (data == nullptr) {
        zebk_cb_close();
        return post_string(kCannotAllocateClipboard, kAllocateFailed);
    }
    std::memcpy(data, text, static_cast<std::size_t>(count));
    data[count] = '\0';
    // The clipboard's length counts the text alone, without its NUL.
    const bool put = zebk_cb_put_data(CB_TEXT, nullptr, count, nullptr) != FALSE;
    zebk_cb_free_data();
    zebk_cb_close();
    if (!put)
        post_string(kCannotPutClipboard, kPutFailed);
}

}  // namespace

void helpgi_docopy(HelpInfo*, char* text, long length)
{
    if (text != nullptr && length > 0)
        put_text(text, length);
    HELPU_FREE(text);
}

void hlp_post_error(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    zebv_dm_post_error(format, arguments);
    va_end(arguments);
}

}  // namespace zeb::help
