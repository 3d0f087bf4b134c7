// The default key translation over keysyms and modifier states, without a display.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include <X11/X.h>
#include <X11/keysym.h>

#include "xm/input/keys.h"

namespace {

constexpr long kNumLock = Mod2Mask;  // where NumLock sits on common keyboards

// What a translated key must give: the code, whether it is a virtual key, and the complete
// modifier mask. The mask is compared for equality, so an extra bit fails as well.
struct Expected {
    int ch;
    bool virtual_key;
    long modifiers;
};

// One key press as the translation sees it, with the result it must give.
struct Case {
    const char* name;
    unsigned long keysym;
    // The keysym the same key gives without Shift. Shift with Tab arrives as ISO_Left_Tab, and the
    // plain Tab here is what leads to 315.
    unsigned long unshifted;
    unsigned int state;
    // The same keysym can mean two things: XK_Down under NumLock is the arrow 302 away from the
    // keypad and the digit code 320 on it.
    bool on_keypad;
    std::string_view text;  // what the lookup gave
    // With 0, for a keyboard without NumLock, the keypad counts as locked: state 0 still gives the
    // digit code 325 and the NumLock flag.
    long numlock_mask;
    // Empty when the key must give no event at all.
    std::optional<Expected> expected;
};

// The flag for NumLock and the bit for the raw modifier are separate. Tab under NumLock carries
// just the second.
constexpr long kNum = CHAR_MOD_NUMLOCK | CHAR_MOD_X_MOD2;  // NumLock held on Mod2

// Keypad digit codes rise with the digit: 2 is 320, 4 is 322 and 7 is 325. Function keys do the
// same, from 331 for F1 to 342 for F12. Alt adds 0x80 to a character, so 'a' (0x61) becomes 0xE1,
// and Control with Alt turns 1 into 0x81. Control changes the code of Left from 304 to 313, but
// leaves keypad 4 at 378 and merely sets the modifier.
const Case kCases[] = {
    {"KeypadDigitUnderNumLock", XK_KP_4, XK_KP_Left, Mod2Mask, true, "4", kNumLock,
     Expected{322, true, kNum}},
    {"KeypadFourWithoutNumLock", XK_KP_Left, XK_KP_Left, 0, true, "", kNumLock,
     Expected{378, true, 0}},
    {"ControlKeypadFourWithoutNumLock", XK_KP_Left, XK_KP_Left, ControlMask, true, "", kNumLock,
     Expected{378, true, CHAR_MOD_CONTROL}},
    {"KeypadFiveWithoutNumLockIsBegin", XK_KP_Begin, XK_KP_Begin, 0, true, "", kNumLock,
     Expected{309, true, 0}},
    {"KeypadHomeIsUnmapped", XK_KP_Home, XK_KP_Home, 0, true, "", kNumLock, std::nullopt},
    {"KeypadTabUnderNumLockIsATab", XK_KP_Tab, XK_KP_Tab, Mod2Mask, true, "\t", kNumLock,
     Expected{9, false, CHAR_MOD_X_MOD2}},
    {"ArrowUnderNumLockStaysAnArrow", XK_Down, XK_Down, Mod2Mask, false, "", kNumLock,
     Expected{302, true, kNum}},
    {"KeypadSendingPlainArrowGivesADigit", XK_Down, XK_Down, Mod2Mask, true, "", kNumLock,
     Expected{320, true, kNum}},
    {"KeyboardWithoutNumLockKeyGivesDigits", XK_KP_7, XK_KP_Home, 0, true, "7", 0,
     Expected{325, true, CHAR_MOD_NUMLOCK}},
    {"Tab", XK_Tab, XK_Tab, 0, false, "\t", kNumLock, Expected{9, false, 0}},
    {"ShiftTabFromTheUnshiftedKeysym", XK_ISO_Left_Tab, XK_Tab, ShiftMask, false, "", kNumLock,
     Expected{315, true, CHAR_MOD_SHIFT}},
    {"Home", XK_Home, XK_Home, 0, false, "", kNumLock, Expected{307, true, 0}},
    {"ControlHome", XK_Home, XK_Home, ControlMask, false, "", kNumLock,
     Expected{309, true, CHAR_MOD_CONTROL}},
    {"ControlLeft", XK_Left, XK_Left, ControlMask, false, "", kNumLock,
     Expected{313, true, CHAR_MOD_CONTROL}},
    {"FunctionKey", XK_F1, XK_F1, 0, false, "", kNumLock, Expected{331, true, 0}},
    {"ShiftFunctionKey", XK_F5, XK_F5, ShiftMask, false, "", kNumLock,
     Expected{335, true, CHAR_MOD_SHIFT}},
    {"ControlFunctionKey", XK_F12, XK_F12, ControlMask, false, "", kNumLock,
     Expected{342, true, CHAR_MOD_CONTROL}},
    {"Return", XK_Return, XK_Return, 0, false, "\r", kNumLock, Expected{13, false, 0}},
    {"KeypadEnter", XK_KP_Enter, XK_KP_Enter, 0, true, "\r", kNumLock, Expected{13, false, 0}},
    {"Escape", XK_Escape, XK_Escape, 0, false, "\x1b", kNumLock, Expected{27, false, 0}},
    {"BackSpace", XK_BackSpace, XK_BackSpace, 0, false, "\b", kNumLock, Expected{8, false, 0}},
    {"DeleteIsVirtual", XK_Delete, XK_Delete, 0, false, "\x7f", kNumLock, Expected{127, true, 0}},
    {"ControlCharacter", XK_a, XK_a, ControlMask, false, "\x01", kNumLock,
     Expected{1, false, CHAR_MOD_CONTROL}},
    {"AltSetsTheHighBit", XK_a, XK_a, Mod1Mask, false, "a", kNumLock,
     Expected{0xE1, false, CHAR_MOD_X_MOD1}},
    {"ControlAltCharacter", XK_a, XK_a, ControlMask | Mod1Mask, false, "\x01", kNumLock,
     Expected{0x81, false, CHAR_MOD_CONTROL | CHAR_MOD_X_MOD1}},
    {"CapsLockCountsAsShift", XK_A, XK_a, LockMask, false, "A", kNumLock,
     Expected{'A', false, CHAR_MOD_SHIFT}},
    {"SuperIsModFour", XK_a, XK_a, Mod4Mask, false, "a", kNumLock,
     Expected{'a', false, CHAR_MOD_X_MOD4}},
    {"KeyWithoutKeysymGivesNothing", NoSymbol, NoSymbol, 0, false, "x", kNumLock, std::nullopt},
    {"ModifierAloneGivesNothing", XK_Shift_L, XK_Shift_L, ShiftMask, false, "", kNumLock,
     std::nullopt},
};

TEST(KeyTranslation, KeysymsAndModifiersGiveTheirCodes)
{
    for (const Case& c : kCases) {
        // Names the case in any failure message, since all the cases share the same checks.
        SCOPED_TRACE(c.name);
        const zeb::KeyStroke key{c.keysym, c.unshifted, c.state, c.on_keypad};
        // Starts from zeros, so a field the translation leaves alone reads as 0 and not as a
        // leftover of the case before.
        EVENT event{};
        const bool translated = zeb::translate_key(key, c.text, c.numlock_mask, event);
        // An assertion, because the lines below read c.expected, which must hold a value whenever
        // the key was translated.
        ASSERT_EQ(translated, c.expected.has_value());
        if (!translated)
            continue;
        EXPECT_EQ(event.type, E_CHAR);
        EXPECT_EQ(event.v.chr.ch, c.expected->ch);
        EXPECT_EQ(event.v.chr.virtual_key != 0, c.expected->virtual_key);
        EXPECT_EQ(event.v.chr.modifiers, c.expected->modifiers);
        // Shift and control are reported twice, as fields of their own and as modifier bits, and
        // the two must agree.
        EXPECT_EQ(event.v.chr.shift != 0, (c.expected->modifiers & CHAR_MOD_SHIFT) != 0);
        EXPECT_EQ(event.v.chr.control != 0, (c.expected->modifiers & CHAR_MOD_CONTROL) != 0);
    }
}

TEST(KeyTranslation, NumLockBitNeedsEveryBitOfTheMask)
{
    // The mask is 16 | 32 = 48. A state of 16 shares a bit with it but does not cover it, so
    // NumLock counts as off; a state of 48 turns it on.
    const long mask = Mod2Mask | Mod3Mask;
    EXPECT_EQ(zeb::build_zeb_key_event(Mod2Mask, mask).v.chr.modifiers & CHAR_MOD_NUMLOCK, 0);
    EXPECT_NE(
        zeb::build_zeb_key_event(Mod2Mask | Mod3Mask, mask).v.chr.modifiers & CHAR_MOD_NUMLOCK, 0);
}

TEST(KeyTranslation, EveryTableRowIsAVirtualKeyOrACharacter)
{
    // Codes below 128 are characters except Delete; all others are virtual keys.
    for (const auto& table :
         {zeb::normal_keys(), zeb::keypad_keys(), zeb::control_keys(), zeb::shift_keys()}) {
        for (const zeb::KeysymRow& row : table) {
            SCOPED_TRACE(row.keysym);
            // Code 9 must be a character, while 127 and 302 must be virtual keys. A row added with
            // the wrong flag fails here under its keysym.
            EXPECT_EQ(row.virtual_key, row.code >= 128 || row.code == 127);
        }
    }
}

}  // namespace
