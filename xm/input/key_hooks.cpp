// Key presses of windows, dialogs and controls, through the key hook in force.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "core/error/frame.h"
#include "xm/app/startup.h"
#include "xm/input/key_hook.h"
#include "xm/input/keys.h"
#include "xm/input/records.h"
#include "zeb/win.h"

namespace zeb {

// Turns X key presses into events for a window and dispatches them. The actions and the dialog
// handler check the press and the window, then call dispatch_to_key_hook, which uses the hook in
// force or, when there is none, zebxi_key_hook. The hook is stored untyped and cast according to
// zeb_mb_aware, so it must have the form that belongs to the current text mode.
KeyHook key_hook_p = nullptr;

namespace {

constexpr int kLookupBytes = 20;
constexpr int kKeysymsPerKey = 8;  // more than any keyboard map gives a key code

bool is_keypad_keysym(KeySym keysym)
{
    return keysym >= XK_KP_Space && keysym <= XK_KP_Equal;
}

// Only the low 16 bits of a hook's answer count, as for every BOOLEAN of the interface.
bool answered(int result)
{
    // An answer of 0x10000 has its low 16 bits clear and counts as no.
    return (result & 0xFFFF) != 0;
}

long through_multibyte_hook(MultibyteKeyHook hook, WINDOW win, XEvent* key_event)
{
    int result = 0;
    // One key press can yield several characters: a hook that answers 2, 2 and 1 is called three
    // times and each call's event is dispatched. Every round starts with a cleared event.
    do {
        EVENT event{};
        {
            // The frame covers the hook alone and is gone before the event is dispatched.
            ErrorFrame frame(win);
            result = hook(key_event, &event, win);
        }
        // The hook may have destroyed the window, so it is checked again before it gets an event.
        if (result != 0 && is_valid_window(win))
            zebk_win_dispatch_event(win, &event);
    } while (result == 2 && is_valid_window(win));
    return result;
}

long through_character_hook(CharKeyHook hook, WINDOW win, XEvent* key_event)
{
    int character = 0;
    short unused1 = 0;
    short unused2 = 0;
    int result = 0;
    {
        ErrorFrame frame(win);
        result = hook(key_event, &character, &unused1, &unused2);
    }
    // The hook's answer is returned unmasked, whether or not a character was dispatched.
    if (!answered(result) || !is_valid_window(win))
        return result;
    // The modifiers come from the X state of the press, the character from the hook.
    EVENT event = build_zeb_key_event(key_event->xkey.state, NumLockModMask);
    event.v.chr.ch = character;
    zebk_win_dispatch_event(win, &event);
    return result;
}

}  // namespace

KeyStroke key_press_of(XKeyEvent& key_event, unsigned long keysym)
{
    KeyStroke key{keysym, XLookupKeysym(&key_event, 0), key_event.state, false};
    // A keypad key may carry its keypad keysym in a column other than the first, so the columns
    // are searched until one matches. Columns the key lacks give NoSymbol, which lies outside the
    // keypad range.
    for (int index = 0; index < kKeysymsPerKey && !key.on_keypad; ++index)
        key.on_keypad = is_keypad_keysym(XLookupKeysym(&key_event, index));
    return key;
}

BOOLEAN zebxi_key_hook(XEvent* key_event, EVENT* out)
{
    if (key_event == nullptr || out == nullptr)
        return FALSE;
    char bytes[kLookupBytes];
    KeySym keysym = NoSymbol;
    const int count = XLookupString(&key_event->xkey, bytes, kLookupBytes, &keysym, nullptr);
    const KeyStroke key = key_press_of(key_event->xkey, keysym);
    // XLookupString does not terminate the bytes, so the length must come from its count. A key
    // without text gives an empty view and is judged by its keysym.
    const std::string_view looked_up(bytes, count > 0 ? static_cast<std::size_t>(count) : 0);
    return translate_key(key, looked_up, NumLockModMask, *out) ? TRUE : FALSE;
}

long dispatch_to_key_hook(WINDOW win, XEvent* key_event)
{
    if (key_hook_p != nullptr && zeb_mb_aware != 0)
        return through_multibyte_hook(reinterpret_cast<MultibyteKeyHook>(key_hook_p), win,
                                      key_event);
    if (key_hook_p != nullptr)
        return through_character_hook(reinterpret_cast<CharKeyHook>(key_hook_p), win, key_event);
    EVENT event{};
    const BOOLEAN translated = zebxi_key_hook(key_event, &event);
    if (translated != FALSE)
        zebk_win_dispatch_event(win, &event);
    return translated;
}

void zebxi_key_action(Widget widget, XEvent* event, String*, Cardinal*)
{
    const WINDOW win = user_data_window(widget);
    if (event != nullptr && event->type == KeyPress && is_valid_window(win))
        dispatch_to_key_hook(win, event);
}

void zebxi_ctl_key_action(Widget widget, XEvent* event, String*, Cardinal*)
{
    const WINDOW control = user_data_window(widget);
    if (event == nullptr || event->type != KeyPress || !is_valid_window(control))
        return;
    // The press is reported to the control's parent; with no valid parent it is dropped.
    const WINDOW parent = record(control)->head.parent;
    if (is_valid_window(parent))
        dispatch_to_key_hook(parent, event);
}

void zebxi_dlg_key_eh(Widget, XtPointer data, XEvent* event, Boolean*)
{
    auto* win = static_cast<WINDOW>(data);
    if (event != nullptr && event->type == KeyPress && is_valid_window(win) &&
        has_kind(win, WK_DIALOG))
        dispatch_to_key_hook(win, event);
}

}  // namespace zeb
