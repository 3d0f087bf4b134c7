// Key presses as toolkit E_CHAR events: the keysym tables, the default translation, the key
// actions and the input method of multibyte mode.
#pragma once

#include <span>
#include <string_view>

#include <X11/Intrinsic.h>

#include "zeb/event.h"
#include "zeb/types.h"

namespace zeb {

// One row of a keysym table: the keysym's toolkit code and whether the code is a VKEY_ code.
// Rows for the plain arrows count only for keys that also carry a keypad keysym.
struct KeysymRow {
    int code{};
    unsigned long keysym{};
    bool virtual_key{};
    bool keypad_only = false;
};

// The tables, searched by the state of the modifiers: keypad keys under NumLock, then
// Control, then Shift, then the keys without modifiers.
std::span<const KeysymRow> normal_keys();
std::span<const KeysymRow> keypad_keys();
std::span<const KeysymRow> control_keys();
std::span<const KeysymRow> shift_keys();

// What the translation needs to know of a key press.
struct KeyStroke {
    unsigned long keysym;     // as the lookup gave it
    unsigned long unshifted;  // the key code's first keysym
    unsigned int state;       // X modifier state
    bool on_keypad;           // the key code carries a keypad keysym
};

// An E_CHAR with the shift, control and modifier fields of the X state; the NumLock bit is
// set when every bit of the NumLock mask is held, so always when the mask is 0.
EVENT build_zeb_key_event(unsigned int state, long numlock_mask);
// Puts the code of the keysym into the event; false when no table has it.
bool search_keysym_tables(EVENT& event, unsigned long keysym, bool on_keypad);
// Searches for the key's keysym and, with any modifier held, for its unshifted keysym.
bool find_zeb_keysym(EVENT& event, const KeyStroke& key);
// The default translation: a key of the tables, else the one byte that the lookup gave, with
// bit 0x80 for a printable ASCII key while Mod1 is held. False when the key gives no event.
bool translate_key(const KeyStroke& key, std::string_view looked_up, long numlock_mask,
                   EVENT& event);

// The facts of an X key press, given its keysym from the lookup.
KeyStroke key_press_of(XKeyEvent& key_event, unsigned long keysym);

// The default translation of an X key press into out; FALSE when it gives no event.
BOOLEAN zebxi_key_hook(XEvent* key_event, EVENT* out);
// Gives a key press of the window to the hook in force, or the default translation, and
// dispatches the events that come of it; the hook's result.
long dispatch_to_key_hook(WINDOW win, XEvent* key_event);

// The multibyte characters of one lookup, handed out one per call.
struct PendingText {
    std::string_view bytes;  // what is left to deliver
};
// Puts the next character into the event as a wide character: 1 when it was the last, 2 when
// more follow, 0 when the bytes do not convert (the rest is then dropped).
int deliver_next_character(PendingText& text, EVENT& event);

// The actions "handle_key" of client areas and "ctl_handle_key" of controls, and the key
// handler of dialogs (client data the dialog).
void zebxi_key_action(Widget widget, XEvent* event, String* params, Cardinal* count);
void zebxi_ctl_key_action(Widget widget, XEvent* event, String* params, Cardinal* count);
void zebxi_dlg_key_eh(Widget widget, XtPointer data, XEvent* event, Boolean* go_on);

// Adds the key and focus actions to the application context, once per process.
void zebxi_add_input_actions(XtAppContext context);

// The window's input method: ime_init installs its handlers on a top-level, child or dialog
// window in multibyte mode; the context is made on first use and lives until the client
// widget is destroyed. ime_create_xic answers the window's context, or NULL when none can be
// made; ime_preedit_attr the pre-edit attributes (spot, colours, font set), which stay the
// module's until the next call, or NULL when the context does not place its pre-edit text.
void ime_init(WINDOW win);
XIC ime_create_xic(WINDOW win);
XVaNestedList ime_preedit_attr(WINDOW win);
void ime_focus_change_eh(Widget widget, XtPointer data, XEvent* event, Boolean* go_on);
void ime_destroy_cb(Widget widget, XtPointer data, XtPointer call_data);
// Moves the pre-edit spot to the caret; 0 when the window has no input context.
int zebxi_ime_update(WINDOW win);

}  // namespace zeb
