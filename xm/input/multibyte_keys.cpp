// The key hook of multibyte mode: characters from the input method, one event each.
#include <algorithm>
#include <cstdio>
#include <cwchar>

#include <X11/Xlib.h>

#include "core/memory/module_context.h"
#include "xm/app/startup.h"
#include "xm/input/key_hook.h"
#include "xm/input/keys.h"
#include "zeb/memory.h"
#include "zeb/str.h"

namespace zeb {

namespace {

constexpr long kFirstBufferSize = 21;  // 20 bytes and the terminator
constexpr std::size_t kLongestCharacter = 16;

// The bytes of the last lookup; a rest not yet delivered goes to the next key press, to
// whichever window receives it.
struct MultibyteKeys {
    char* buffer;
    long size;
    PendingText pending;
};

void term_multibyte_keys(MultibyteKeys& keys)
{
    zebv_mem_free(keys.buffer);
    keys = MultibyteKeys{};
}

constinit ModuleContext<MultibyteKeys, nullptr, term_multibyte_keys> multibyte_keys;

bool make_room(MultibyteKeys& keys, long size)
{
    if (keys.size >= size)
        return true;
    void* grown = zebv_mem_realloc(keys.buffer, static_cast<unsigned long>(size));
    if (grown == nullptr)
        return false;
    keys.buffer = static_cast<char*>(grown);
    keys.size = size;
    return true;
}

// Looks the key up into the buffer, growing it once when the text does not fit; -1 when it
// still does not fit or no memory is left.
int look_up(MultibyteKeys& keys, XIC context, XKeyEvent& key_event, KeySym& keysym, Status& status)
{
    int count = XmbLookupString(context, &key_event, keys.buffer, static_cast<int>(keys.size - 1),
                                &keysym, &status);
    if (status == XBufferOverflow) {
        if (!make_room(keys, static_cast<long>(count) + 1))
            return -1;
        count = XmbLookupString(context, &key_event, keys.buffer, static_cast<int>(keys.size - 1),
                                &keysym, &status);
        if (status == XBufferOverflow) {
            std::printf("ERROR: buffer overflow, nbytes = %d\n", count);
            return -1;
        }
    }
    count = std::max(count, 0);
    keys.buffer[count] = '\0';
    return count;
}

int deliver_from_buffer(MultibyteKeys& keys, int count, EVENT& event)
{
    keys.pending.bytes = std::string_view(keys.buffer, static_cast<std::size_t>(count));
    return deliver_next_character(keys.pending, event);
}

}  // namespace

int deliver_next_character(PendingText& text, EVENT& event)
{
    if (text.bytes.empty())
        return 0;
    wchar_t wide = 0;
    const std::size_t window = std::min(text.bytes.size(), kLongestCharacter);
    const int used = linux_mbtowc_patch(&wide, text.bytes.data(), window);
    if (used <= 0) {
        std::printf("ERROR: failed to convert '%.*s' to wide char\n",
                    static_cast<int>(text.bytes.size()), text.bytes.data());
        text.bytes = {};
        return 0;
    }
    event.v.chr.ch = static_cast<int>(wide);  // NOLINT(bugprone-signed-char-misuse): a wchar_t
    event.v.chr.virtual_key = FALSE;
    text.bytes.remove_prefix(std::min(static_cast<std::size_t>(used), text.bytes.size()));
    return text.bytes.empty() ? 1 : 2;
}

int zebxi_mbkey_hook(XEvent* key_event, EVENT* event, WINDOW win)
{
    if (key_event == nullptr || event == nullptr)
        return 0;
    *event = build_zeb_key_event(key_event->xkey.state, NumLockModMask);
    MultibyteKeys& keys = multibyte_keys.get();
    if (!keys.pending.bytes.empty())
        return deliver_next_character(keys.pending, *event);

    const XIC context = ime_create_xic(win);
    if (context == nullptr || !make_room(keys, kFirstBufferSize))
        return 0;
    KeySym keysym = NoSymbol;
    Status status = 0;
    const int count = look_up(keys, context, key_event->xkey, keysym, status);
    if (count < 0)
        return 0;
    if (status == XLookupChars)
        return count > 0 ? deliver_from_buffer(keys, count, *event) : 0;
    if (status != XLookupKeySym && status != XLookupBoth)
        return 0;
    if (find_zeb_keysym(*event, key_press_of(key_event->xkey, keysym)))
        return 1;
    return count > 0 ? deliver_from_buffer(keys, count, *event) : 0;
}

}  // namespace zeb
