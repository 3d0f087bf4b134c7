/*
 * Converts accelerator keys between text and the forms the tool writes. parse_key reads a text
 * into a Key, whose code is either the character itself or a number from kVirtualKeys, and whose
 * modifiers are ACCEL_ bits. From a Key, file_modifiers gives the bits for the resource data,
 * accelerator_text a readable label, and key_translation an X translation. The last two look in
 * kVirtualKeys before they treat the code as a character. All of them work from constant tables
 * and keep no state between calls.
 */
#include "tools/respack/keys.h"

#include <array>

#include "zeb/windef.h"

namespace respack {
namespace {

// The label is what parse_key accepts and accelerator_text prints, so a printed key can be read
// back; the keysym serves key_translation alone.
struct VirtualKey {
    std::uint16_t code;
    std::string_view keysym;
    std::string_view label;
};

// Codes must not clash with the characters that parse_key takes as they are. Most lie above 255,
// and the few below, such as 9 or 127, are control characters, which it does not accept as single
// characters.
constexpr std::array kVirtualKeys{
    VirtualKey{9, "Tab", "Tab"},
    VirtualKey{13, "Return", "Return"},
    VirtualKey{8, "osfBackSpace", "Backspace"},
    VirtualKey{27, "Escape", "Escape"},
    VirtualKey{329, "osfCut", "Cut"},
    VirtualKey{330, "osfPaste", "Paste"},
    VirtualKey{328, "osfCopy", "Copy"},
    VirtualKey{312, "osfInsert", "Ins"},
    VirtualKey{127, "osfDelete", "Del"},
    VirtualKey{372, "KP_Multiply", "Multiply"},
    VirtualKey{373, "KP_Subtract", "Subtract"},
    VirtualKey{374, "KP_Add", "Plus"},
    VirtualKey{331, "F1", "F1"},
    VirtualKey{332, "F2", "F2"},
    VirtualKey{333, "F3", "F3"},
    VirtualKey{334, "F4", "F4"},
    VirtualKey{335, "F5", "F5"},
    VirtualKey{336, "F6", "F6"},
    VirtualKey{337, "F7", "F7"},
    VirtualKey{338, "F8", "F8"},
    VirtualKey{339, "F9", "F9"},
    VirtualKey{340, "F10", "F10"},
    VirtualKey{341, "F11", "F11"},
    VirtualKey{342, "F12", "F12"},
    VirtualKey{343, "F13", "F13"},
    VirtualKey{344, "F14", "F14"},
    VirtualKey{345, "F15", "F15"},
    VirtualKey{346, "F16", "F16"},
    VirtualKey{319, "KP_1", "Keypad1"},
    VirtualKey{320, "KP_2", "Keypad2"},
    VirtualKey{321, "KP_3", "Keypad3"},
    VirtualKey{322, "KP_4", "Keypad4"},
    VirtualKey{323, "KP_5", "Keypad5"},
    VirtualKey{324, "KP_6", "Keypad6"},
    VirtualKey{325, "KP_7", "Keypad7"},
    VirtualKey{326, "KP_8", "Keypad8"},
    VirtualKey{327, "KP_9", "Keypad9"},
};

// X knows the punctuation keys by keysym names of their own: a translation that names "/" for
// itself never fires.
struct Punctuation {
    char character;
    std::string_view keysym;
};

// '+' is absent because parse_key always takes it for the separator after a modifier; the label
// "Plus" stands for the keypad key instead.
constexpr std::array kPunctuation{
    Punctuation{'!', "exclam"},      Punctuation{'"', "quotedbl"},
    Punctuation{'#', "numbersign"},  Punctuation{'$', "dollar"},
    Punctuation{'%', "percent"},     Punctuation{'&', "ampersand"},
    Punctuation{'\'', "apostrophe"}, Punctuation{'(', "parenleft"},
    Punctuation{')', "parenright"},  Punctuation{'*', "asterisk"},
    Punctuation{',', "comma"},       Punctuation{'-', "minus"},
    Punctuation{'.', "period"},      Punctuation{'/', "slash"},
    Punctuation{':', "colon"},       Punctuation{';', "semicolon"},
    Punctuation{'<', "less"},        Punctuation{'=', "equal"},
    Punctuation{'>', "greater"},     Punctuation{'?', "question"},
    Punctuation{'@', "at"},          Punctuation{'[', "bracketleft"},
    Punctuation{'\\', "backslash"},  Punctuation{']', "bracketright"},
    Punctuation{'^', "asciicircum"}, Punctuation{'_', "underscore"},
    Punctuation{'`', "grave"},       Punctuation{'{', "braceleft"},
    Punctuation{'|', "bar"},         Punctuation{'}', "braceright"},
    Punctuation{'~', "asciitilde"},
};

const Punctuation* punctuation(std::uint16_t code)
{
    for (const Punctuation& p : kPunctuation) {
        if (static_cast<unsigned char>(p.character) == code)
            return &p;
    }
    return nullptr;
}

// One modifier in its two encodings: bit is used in a Key, file in the resource data.
struct Modifier {
    std::string_view name;
    std::uint16_t bit;
    std::uint16_t file;
};

constexpr std::array kModifiers{
    Modifier{"Ctrl", ACCEL_CTRL, 0x1},
    Modifier{"Shift", ACCEL_SHIFT, 0x2},
    Modifier{"Alt", ACCEL_ALT, 0x4},
};

// Folds the case of ASCII letters only, so the result does not depend on the locale.
bool same_letters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

bool is_letter_or_digit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

const VirtualKey* virtual_key(std::uint16_t code)
{
    for (const VirtualKey& v : kVirtualKeys) {
        if (v.code == code)
            return &v;
    }
    return nullptr;
}

}  // namespace

// Strips modifiers from the front until no '+' is left, then reads the rest as the key.
// "ctrl+Shift+F5" sets ACCEL_CTRL, then ACCEL_SHIFT, and leaves "F5", which has code 335. On
// failure the reason is set and nothing is returned.
std::optional<Key> parse_key(std::string_view text, std::string& reason)
{
    Key key;
    for (;;) {
        const std::size_t plus = text.find('+');
        if (plus == std::string_view::npos)
            break;
        // For "Ctrl++" the second round starts with '+', so the part is empty and is reported as
        // an unknown modifier.
        const std::string_view part = text.substr(0, plus);
        const Modifier* found = nullptr;
        for (const Modifier& m : kModifiers) {
            if (same_letters(part, m.name))
                found = &m;
        }
        if (found == nullptr) {
            reason = "unknown modifier '" + std::string(part) + "' (Ctrl, Shift or Alt)";
            return std::nullopt;
        }
        if ((key.modifiers & found->bit) != 0) {
            reason = "modifier " + std::string(found->name) + " given twice";
            return std::nullopt;
        }
        key.modifiers |= found->bit;
        text.remove_prefix(plus + 1);
    }
    if (text.size() == 1 &&
        (is_letter_or_digit(text[0]) || punctuation(static_cast<unsigned char>(text[0])))) {
        // The case is kept, so "a" gives 97 and "A" gives 65, whereas labels and modifier names
        // match in either case.
        key.code = static_cast<unsigned char>(text[0]);
        return key;
    }
    for (const VirtualKey& v : kVirtualKeys) {
        if (same_letters(text, v.label)) {
            key.code = v.code;
            return key;
        }
    }
    reason = "unknown key '" + std::string(text) +
             "' (a letter, a digit, a punctuation character but '+', F1 to F16, Keypad1 to "
             "Keypad9, Tab, Return, Backspace, "
             "Escape, Cut, Copy, Paste, Ins, Del, Multiply, Subtract or Plus)";
    return std::nullopt;
}

// Bits without a row in kModifiers are dropped. Ctrl with Alt gives 0x1 | 0x4 = 0x5.
std::uint16_t file_modifiers(std::uint16_t modifiers)
{
    std::uint16_t file = 0;
    for (const Modifier& m : kModifiers) {
        if ((modifiers & m.bit) != 0)
            file |= m.file;
    }
    return file;
}

// The modifiers come out in a fixed order whatever the order in the description: "shift+ctrl+f5"
// is printed as "Ctrl+Shift+F5".
std::string accelerator_text(const Key& key)
{
    std::string text;
    if ((key.modifiers & ACCEL_CTRL) != 0)
        text += "Ctrl+";
    if ((key.modifiers & ACCEL_ALT) != 0)
        text += "Alt+";
    if ((key.modifiers & ACCEL_SHIFT) != 0)
        text += "Shift+";
    // The table has to be asked first: a code such as 335 does not fit a char, and the cast below
    // would turn it into another character.
    if (const VirtualKey* v = virtual_key(key.code))
        text += v->label;
    else
        text += static_cast<char>(key.code);
    return text;
}

// Builds modifiers, "<Key>" and a keysym name, so Ctrl with '/' gives "Ctrl <Key>slash". Alt is
// written as Meta, the name used in the translation.
std::string key_translation(const Key& key)
{
    std::string text;
    if ((key.modifiers & ACCEL_CTRL) != 0)
        text += "Ctrl ";
    if ((key.modifiers & ACCEL_ALT) != 0)
        text += "Meta ";
    if ((key.modifiers & ACCEL_SHIFT) != 0)
        text += "Shift ";
    text += "<Key>";
    if (const VirtualKey* v = virtual_key(key.code))
        text += v->keysym;
    else if (const Punctuation* p = punctuation(key.code))
        text += p->keysym;
    else
        text += static_cast<char>(key.code);
    return text;
}

}  // namespace respack
