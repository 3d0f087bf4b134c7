// The names of accelerator keys, as the menu shows them and as X translations name them.
#include "core/resource/accelerators.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace {

// Keys below 32 and above 254, and the delete key, are virtual keys; a numbered row names a
// range, its keys counted from 1.
struct VirtualKey {
    // Both ends are inclusive, and a row whose ends are equal stands for a single key that carries
    // no number.
    short first;
    short last;
    // In a range row this is only a prefix: the key's number is appended to it, so "F" becomes
    // "F5" and "KP_" becomes "KP_1".
    const char* keysym;
    const char* label;
};

constexpr VirtualKey kVirtualKeys[] = {
    {9, 9, "Tab", "Tab"},
    {13, 13, "Return", "Return"},
    {8, 8, "osfBackSpace", "Backspace"},
    {27, 27, "Escape", "Escape"},
    {329, 329, "osfCut", "Cut"},
    {330, 330, "osfPaste", "Paste"},
    {328, 328, "osfCopy", "Copy"},
    {312, 312, "osfInsert", "Ins"},
    {127, 127, "osfDelete", "Del"},
    {372, 372, "KP_Multiply", "Multiply"},
    {373, 373, "KP_Subtract", "Subtract"},
    {374, 374, "KP_Add", "Plus"},
    {331, 346, "F", "F"},
    {319, 327, "KP_", "Keypad"},
};

// X names the characters that are not ASCII letters or digits by keysym names of their own;
// a translation that names "/" for itself never fires. Indexed from the first printable
// character; NULL for the letters and digits, and for the codes without a keysym.
constexpr int kFirstCharacter = 32;
// With the first character this gives the table 223 entries; name_key turns away codes outside
// these bounds before it computes an index.
constexpr int kLastCharacter = 254;
constexpr std::array<const char*, kLastCharacter - kFirstCharacter + 1> kCharacterKeysyms = {
    "space",
    "exclam",
    "quotedbl",
    "numbersign",
    "dollar",
    "percent",
    "ampersand",
    "apostrophe",
    "parenleft",
    "parenright",
    "asterisk",
    "plus",
    "comma",
    "minus",
    "period",
    "slash",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "colon",
    "semicolon",
    "less",
    "equal",
    "greater",
    "question",
    "at",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "bracketleft",
    "backslash",
    "bracketright",
    "asciicircum",
    "underscore",
    "grave",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "braceleft",
    "bar",
    "braceright",
    "asciitilde",
    // 127 to 159: the delete key is a virtual key, the others are control codes.
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "nobreakspace",
    "exclamdown",
    "cent",
    "sterling",
    "currency",
    "yen",
    "brokenbar",
    "section",
    "diaeresis",
    "copyright",
    "ordfeminine",
    "guillemotleft",
    "notsign",
    "hyphen",
    "registered",
    "macron",
    "degree",
    "plusminus",
    "twosuperior",
    "threesuperior",
    "acute",
    "mu",
    "paragraph",
    "periodcentered",
    "cedilla",
    "onesuperior",
    "masculine",
    "guillemotright",
    "onequarter",
    "onehalf",
    "threequarters",
    "questiondown",
    "Agrave",
    "Aacute",
    "Acircumflex",
    "Atilde",
    "Adiaeresis",
    "Aring",
    "AE",
    "Ccedilla",
    "Egrave",
    "Eacute",
    "Ecircumflex",
    "Ediaeresis",
    "Igrave",
    "Iacute",
    "Icircumflex",
    "Idiaeresis",
    "ETH",
    "Ntilde",
    "Ograve",
    "Oacute",
    "Ocircumflex",
    "Otilde",
    "Odiaeresis",
    "multiply",
    "Oslash",
    "Ugrave",
    "Uacute",
    "Ucircumflex",
    "Udiaeresis",
    "Yacute",
    "THORN",
    "ssharp",
    "agrave",
    "aacute",
    "acircumflex",
    "atilde",
    "adiaeresis",
    "aring",
    "ae",
    "ccedilla",
    "egrave",
    "eacute",
    "ecircumflex",
    "ediaeresis",
    "igrave",
    "iacute",
    "icircumflex",
    "idiaeresis",
    "eth",
    "ntilde",
    "ograve",
    "oacute",
    "ocircumflex",
    "otilde",
    "odiaeresis",
    "division",
    "oslash",
    "ugrave",
    "uacute",
    "ucircumflex",
    "udiaeresis",
    "yacute",
    "thorn",
};

// Entries are found by position alone, so a name left out or added would shift all the later ones.
// The checks sit at indexes 15, 94, 128 and 222; the last one also catches a list that is too
// short, since the array would then end in null.
static_assert(std::string_view(kCharacterKeysyms['/' - kFirstCharacter]) == "slash" &&
                  std::string_view(kCharacterKeysyms['~' - kFirstCharacter]) == "asciitilde" &&
                  std::string_view(kCharacterKeysyms[0xA0 - kFirstCharacter]) == "nobreakspace" &&
                  std::string_view(kCharacterKeysyms.back()) == "thorn",
              "the keysym names stand at their characters");

// Letters and digits are their own keysym names, so name_key takes them from the character itself.
// The test covers ASCII only; an accented letter such as 0xE9 goes through the table.
constexpr bool is_letter_or_digit(int key)
{
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
}

// The key's name as shown and as X knows it; numbered rows carry their number apart.
struct KeyName {
    // Room for the character and its terminator. label and keysym may point here, so a copied
    // KeyName would still point into the one it was copied from.
    char character[2];  // a character key shows itself
    const char* label;
    const char* keysym;
    int number;  // 0 for none
};

// Tries the virtual keys first, then the characters. Key 335 falls in the row 331 to 346 and gives
// "F" with number 5; '/' gives the label "/" and the keysym "slash"; 'S' serves as both. When the
// answer is false, name may be partly filled and must not be used.
bool name_key(int key, KeyName& name)
{
    // Clearing supplies the terminator after the character and the number 0 that a character key
    // relies on.
    name = KeyName{};
    // The rows must be searched before the character table: 127 lies within the table's bounds but
    // is null there, and is found here as osfDelete.
    for (const VirtualKey& v : kVirtualKeys) {
        if (key >= v.first && key <= v.last) {
            name.label = v.label;
            name.keysym = v.keysym;
            name.number = v.first == v.last ? 0 : key - v.first + 1;
            return true;
        }
    }
    if (key < kFirstCharacter || key > kLastCharacter)
        return false;
    name.character[0] = static_cast<char>(key);
    name.label = name.character;
    name.keysym = is_letter_or_digit(key)
                      ? name.character
                      : kCharacterKeysyms[static_cast<std::size_t>(key - kFirstCharacter)];
    // A code such as 130 is in range yet has no keysym, so it is refused even though its label is
    // already set.
    return name.keysym != nullptr;
}

// Joins the modifiers and the key's name; the number is added only when it is not 0, so Tab does
// not turn into "Tab0".
bool print(std::span<char> out, const char* a, const char* b, const char* c, const char* d,
           const char* key, int number)
{
    const int written =
        number != 0 ? std::snprintf(out.data(), out.size(), "%s%s%s%s%s%d", a, b, c, d, key, number)
                    : std::snprintf(out.data(), out.size(), "%s%s%s%s%s", a, b, c, d, key);
    // snprintf answers the length the whole text needs without its terminator, so a result equal
    // to the size means the text was cut: "Ctrl+S" is 6 long, fails in 6 bytes and fits in 7.
    return written >= 0 && static_cast<std::size_t>(written) < out.size();
}

}  // namespace

namespace zeb::res {

// Key 335 with Ctrl and Alt gives "Ctrl+Alt+F5" and "Ctrl Meta <Key>F5"; the translation names the
// Alt modifier Meta. The modifiers come out in a fixed order, whatever the bits.
bool accelerator_texts(const ACCEL_ENTRY& accel, std::span<char> text, std::span<char> translation)
{
    KeyName name{};
    // Empty spans are refused first because the failure path below writes element 0 of both. For a
    // key without a name both buffers stay untouched.
    if (text.empty() || translation.empty() || !name_key(accel.key, name))
        return false;
    const bool ctrl = (accel.modifiers & ACCEL_CTRL) != 0;
    const bool alt = (accel.modifiers & ACCEL_ALT) != 0;
    const bool shift = (accel.modifiers & ACCEL_SHIFT) != 0;
    if (!print(text, ctrl ? "Ctrl+" : "", alt ? "Alt+" : "", shift ? "Shift+" : "", "", name.label,
               name.number) ||
        !print(translation, ctrl ? "Ctrl " : "", alt ? "Meta " : "", shift ? "Shift " : "", "<Key>",
               name.keysym, name.number)) {
        // The shown text may already be complete when the translation does not fit, so both are
        // emptied and no half pair is left behind.
        text[0] = '\0';
        translation[0] = '\0';
        return false;
    }
    return true;
}

}  // namespace zeb::res
