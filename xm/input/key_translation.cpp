// The default translation of key presses: modifiers, the keysym tables and plain characters.
#include <X11/X.h>
#include <X11/keysym.h>

#include "xm/input/keys.h"

namespace zeb {

namespace {

// Turns one X key press into an E_CHAR event. translate_key first has build_zeb_key_event fill in
// the modifier fields, and these then decide which keysym tables are searched and in what order,
// so a search needs an event whose modifiers are already set. When the tables have neither the
// key's keysym nor, with a modifier held, its unshifted one, a lookup of exactly one byte supplies
// the code.
constexpr unsigned long kFirstPrintable = 0x20;
constexpr unsigned long kLastPrintable = 0x7E;
constexpr int kMetaBit = 0x80;

bool search(std::span<const KeysymRow> table, EVENT& event, unsigned long keysym, bool on_keypad)
{
    for (const KeysymRow& row : table) {
        if (row.keysym != keysym || (row.keypad_only && !on_keypad))
            continue;
        event.v.chr.ch = row.code;
        event.v.chr.virtual_key = row.virtual_key ? TRUE : FALSE;
        return true;
    }
    return false;
}

}  // namespace

EVENT build_zeb_key_event(unsigned int state, long numlock_mask)
{
    EVENT event{};
    event.type = E_CHAR;
    auto& c = event.v.chr;
    if ((state & (ShiftMask | LockMask)) != 0) {
        c.shift = TRUE;
        c.modifiers |= CHAR_MOD_SHIFT;
    }
    if ((state & ControlMask) != 0) {
        c.control = TRUE;
        c.modifiers |= CHAR_MOD_CONTROL;
    }
    if ((state & Mod1Mask) != 0)
        c.modifiers |= CHAR_MOD_X_MOD1;
    if ((state & Mod2Mask) != 0)
        c.modifiers |= CHAR_MOD_X_MOD2;
    if ((state & Mod4Mask) != 0)
        c.modifiers |= CHAR_MOD_X_MOD4;
    if ((static_cast<long>(state) & numlock_mask) == numlock_mask)
        c.modifiers |= CHAR_MOD_NUMLOCK;
    return event;
}

bool search_keysym_tables(EVENT& event, unsigned long keysym, bool on_keypad)
{
    auto& c = event.v.chr;
    // Clearing the bit for Tab lasts: the event goes out without it, and a second search on the
    // same event skips the keypad table too.
    if ((c.modifiers & CHAR_MOD_NUMLOCK) != 0) {
        // Tab moves the focus whatever the keypad's state.
        if (keysym == XK_Tab || keysym == XK_KP_Tab)
            c.modifiers &= ~CHAR_MOD_NUMLOCK;
        else if (search(keypad_keys(), event, keysym, on_keypad))
            return true;
    }
    if (c.control != 0 && search(control_keys(), event, keysym, on_keypad))
        return true;
    if (c.shift != 0 && search(shift_keys(), event, keysym, on_keypad))
        return true;
    return search(normal_keys(), event, keysym, on_keypad);
}

bool find_zeb_keysym(EVENT& event, const KeyStroke& key)
{
    if (search_keysym_tables(event, key.keysym, key.on_keypad))
        return true;
    // Shift+Tab often arrives as XK_ISO_Left_Tab, which no table holds; the second search takes
    // the unshifted XK_Tab and finds 315 among the shift rows.
    return event.v.chr.modifiers != 0 && search_keysym_tables(event, key.unshifted, key.on_keypad);
}

bool translate_key(const KeyStroke& key, std::string_view looked_up, long numlock_mask,
                   EVENT& event)
{
    event = build_zeb_key_event(key.state, numlock_mask);
    if (find_zeb_keysym(event, key))
        return true;
    if (looked_up.size() != 1 || key.keysym == NoSymbol)
        return false;
    // Going through unsigned char makes a byte such as 0xE9 the code 233, not a negative number
    // where char is signed.
    int ch = static_cast<unsigned char>(looked_up[0]);
    // The keysym is tested, not the byte: Mod1 with the a key turns 0x61 into 0xE1, and
    // Control+Mod1 with it turns 0x01 into 0x81.
    if (key.keysym >= kFirstPrintable && key.keysym <= kLastPrintable &&
        (key.state & Mod1Mask) != 0)
        ch |= kMetaBit;
    event.v.chr.ch = ch;
    event.v.chr.virtual_key = FALSE;
    return true;
}

}  // namespace zeb
