// Real key presses, made by XTest on a private server, through the window's key handling.
#include <gtest/gtest.h>

#include <clocale>
#include <vector>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include "tests/support/gui/xserver.h"
#include "tests/xm/input/input_scene.h"
#include "xm/app/startup.h"
#include "xm/input/key_hook.h"
#include "zeb/win.h"

namespace {

using zeb::test::InputScene;

// Reads the locked modifiers from the server, not the ones held down, because NumLock stays in
// force after its key is released.
bool numlock_is_on(Display* display)
{
    XkbStateRec state;
    XkbGetState(display, XkbUseCoreKbd, &state);
    return (state.locked_mods & static_cast<unsigned int>(zeb::test::numlock_modifier(display))) !=
           0;
}

// Asks the server which window has the focus. XTest keys go there, so typing before this holds
// would send them elsewhere.
bool has_input_focus(Display* display, Window window)
{
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus == window;
}

// A key to type, the keys held meanwhile, and the NumLock state that must be in force beforehand.
// The keysym picks a physical key: XK_KP_4 with NumLock off acts as the keypad's left arrow, hence
// 378 and not 322.
struct KeyCase {
    const char* name;
    KeySym key;
    std::vector<KeySym> held;
    bool numlock;
    int ch;
    bool virtual_key;
};

// The rows under NumLock stand together at the end, so the lock need not be switched back and
// forth. F1 is absent because it asks for help instead of giving an E_CHAR; the next test covers
// it.
const KeyCase kKeys[] = {
    {"KeypadFour", XK_KP_4, {}, false, 378, true},
    {"KeypadTwo", XK_KP_2, {}, false, 381, true},
    {"KeypadFive", XK_KP_5, {}, false, 309, true},
    {"KeypadEnter", XK_KP_Enter, {}, false, 13, false},
    {"ControlKeypadFour", XK_KP_4, {XK_Control_L}, false, 378, true},
    {"Down", XK_Down, {}, false, 302, true},
    {"Left", XK_Left, {}, false, 304, true},
    {"Home", XK_Home, {}, false, 307, true},
    {"ControlHome", XK_Home, {XK_Control_L}, false, 309, true},
    {"F2", XK_F2, {}, false, 332, true},
    {"ShiftF5", XK_F5, {XK_Shift_L}, false, 335, true},
    {"ControlF12", XK_F12, {XK_Control_L}, false, 342, true},
    {"Tab", XK_Tab, {}, false, 9, false},
    {"ShiftTab", XK_Tab, {XK_Shift_L}, false, 315, true},
    {"Return", XK_Return, {}, false, 13, false},
    {"Escape", XK_Escape, {}, false, 27, false},
    {"BackSpace", XK_BackSpace, {}, false, 8, false},
    {"Delete", XK_Delete, {}, false, 127, true},
    {"ControlA", XK_a, {XK_Control_L}, false, 1, false},
    {"ControlOpenBracket", XK_bracketleft, {XK_Control_L}, false, 27, false},
    {"AltA", XK_a, {XK_Alt_L}, false, 0xE1, false},
    {"ShiftA", XK_a, {XK_Shift_L}, false, 'A', false},
    {"Digit", XK_4, {}, false, '4', false},
    {"KeypadFourUnderNumLock", XK_KP_4, {}, true, 322, true},
    {"KeypadZeroUnderNumLock", XK_KP_0, {}, true, 318, true},
    {"DownUnderNumLock", XK_Down, {}, true, 302, true},
    {"UpUnderNumLock", XK_Up, {}, true, 301, true},
    {"TabUnderNumLock", XK_Tab, {}, true, 9, false},
};

TEST(KeysOnTheServer, KeyPressesGiveTheirCodes)
{
    InputScene scene;
    // With a mask of 0 numlock_is_on could never be true, and the rows under NumLock would wait in
    // vain.
    ASSERT_NE(NumLockModMask, 0);
    WINDOW win = scene.top_level("keys");
    zebk_scr_set_focus_vobj(win);
    const Window shell = XtWindow(zeb::record(win)->outer_widget);
    ASSERT_TRUE(scene.run_until([&] { return has_input_focus(scene.input(), shell); }));

    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(c.name);
        // The key toggles the lock, so it is typed just when the state differs from the one
        // wanted.
        if (numlock_is_on(scene.input()) != c.numlock) {
            zeb::test::type_key(scene.input(), XK_Num_Lock);
            ASSERT_TRUE(scene.run_until([&] { return numlock_is_on(scene.input()) == c.numlock; }));
        }
        // Cleared after the NumLock press, so that nothing from that key is counted for the case.
        scene.events.clear();
        zeb::test::type_key(scene.input(), c.key, c.held);
        ASSERT_TRUE(scene.run_until([&] { return scene.count(win, E_CHAR) > 0; }));
        // Allows a second E_CHAR for the same press to arrive, which the size check below would
        // catch.
        scene.run_for(std::chrono::milliseconds(30));
        const std::vector<EVENT> chars = scene.of(win, E_CHAR);
        ASSERT_EQ(chars.size(), 1u);
        EXPECT_EQ(chars[0].v.chr.ch, c.ch);
        EXPECT_EQ(chars[0].v.chr.virtual_key != 0, c.virtual_key);
        // Tab is left out, as its event does not carry the NumLock flag even while the lock is on.
        EXPECT_EQ((chars[0].v.chr.modifiers & CHAR_MOD_NUMLOCK) != 0, c.numlock && c.key != XK_Tab);
    }
}

TEST(KeysOnTheServer, HelpKeyAsksForHelpAndPlainKeypadHomeGivesNothing)
{
    InputScene scene;
    WINDOW win = scene.top_level("help");
    zebk_scr_set_focus_vobj(win);
    const Window shell = XtWindow(zeb::record(win)->outer_widget);
    ASSERT_TRUE(scene.run_until([&] { return has_input_focus(scene.input(), shell); }));

    // Typed ahead of F1, so once the help event is there this key has been handled too, and the
    // count of 0 below covers both.
    zeb::test::type_key(scene.input(), XK_KP_7);  // KP_Home without NumLock
    zeb::test::type_key(scene.input(), XK_F1);
    ASSERT_TRUE(scene.run_until([&] { return scene.count(win, E_HELP) > 0; }));
    scene.run_for(std::chrono::milliseconds(30));
    // The help event names the window itself as the object help is asked for.
    EXPECT_EQ(scene.of(win, E_HELP)[0].v.help.obj, win);
    EXPECT_EQ(scene.count(win, E_CHAR), 0);
}

TEST(KeysOnTheServer, MultibyteModeTypesThroughTheInputMethod)
{
    // The locale, its modifiers, the multibyte flag and the hook are all in place before the scene
    // opens its display and builds a window.
    ASSERT_NE(std::setlocale(LC_ALL, "C.utf8"), nullptr);
    XSetLocaleModifiers("");
    zeb_mb_aware = TRUE;
    zeb::key_hook_p = reinterpret_cast<zeb::KeyHook>(&zeb::zebxi_mbkey_hook);
    InputScene scene;
    WINDOW win = scene.top_level("multibyte");
    zebk_scr_set_focus_vobj(win);
    const Window shell = XtWindow(zeb::record(win)->outer_widget);
    ASSERT_TRUE(scene.run_until([&] { return has_input_focus(scene.input(), shell); }));

    // From here to the check below, handling the keys must print nothing.
    testing::internal::CaptureStdout();
    zeb::test::type_key(scene.input(), XK_a, {XK_Shift_L});
    // Home has no text, so it shows that keys without characters still get through in this mode:
    // it arrives as the virtual key 307, after the 'A'.
    zeb::test::type_key(scene.input(), XK_Home);
    ASSERT_TRUE(scene.run_until([&] { return scene.count(win, E_CHAR) == 2; }));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Typing must have left the window with an input context.
    EXPECT_NE(zeb::record(win)->input_context, nullptr);
    const std::vector<EVENT> chars = scene.of(win, E_CHAR);
    EXPECT_EQ(chars[0].v.chr.ch, 'A');
    EXPECT_EQ(chars[0].v.chr.virtual_key, FALSE);
    EXPECT_EQ(chars[1].v.chr.ch, 307);
    EXPECT_EQ(chars[1].v.chr.virtual_key, TRUE);
}

}  // namespace
