// The hook that turns an X key press into a character.
#pragma once

#include "zeb/event.h"
#include "zeb/types.h"

union _XEvent;  // Xlib's XEvent

namespace zeb {

// The hook's form depends on the text mode, so it is kept untyped: outside multibyte mode
// the application's hook(key event, int* character, short*, short*) answers nonzero for a
// character; in multibyte mode a hook has the form of zebxi_mbkey_hook.
using KeyHook = void (*)();
using CharKeyHook = int (*)(_XEvent* key_event, int* character, short* unused1, short* unused2);
using MultibyteKeyHook = int (*)(_XEvent* key_event, EVENT* event, WINDOW win);

// The hook in force, NULL for none.
extern KeyHook key_hook_p;

// The toolkit's multibyte key hook: 0 nothing, 1 one character, 2 one character and more to
// come, the character in the event.
int zebxi_mbkey_hook(_XEvent* key_event, EVENT* event, WINDOW win);

}  // namespace zeb
