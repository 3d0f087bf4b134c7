// The key translations of accelerators name keysyms that X knows.
#include <gtest/gtest.h>

#include <string>

#include <X11/Xlib.h>

#include "core/resource/accelerators.h"

namespace {

// Accelerator keys are turned into translations, and the key names in them are looked up with
// XStringToKeysym. Both tests go through keysym_name, which asks for the texts of an entry without
// modifiers, so that "<Key>" comes first and cutting five characters leaves the bare name. A key
// that has no text gives an empty name.
std::string keysym_name(short key)
{
    char text[64];
    char translation[64];
    if (!zeb::res::accelerator_texts(ACCEL_ENTRY{1, key, 0}, text, translation))
        return "";
    const std::string t = translation;
    EXPECT_EQ(t.rfind("<Key>", 0), 0u) << t;
    return t.substr(5);
}

TEST(AcceleratorKeysyms, EveryCharacterKeyIsNamedAsXNamesIt)
{
    int named = 0;
    for (short key = 32; key <= 254; ++key) {
        if (key == 127)
            continue;
        const std::string name = keysym_name(key);
        if (key >= 128 && key < 160) {
            EXPECT_EQ(name, "") << key;
            continue;
        }
        // X gives Latin-1 characters keysyms equal to their codes, so key 65 must name keysym 65,
        // "A".
        EXPECT_EQ(XStringToKeysym(name.c_str()), static_cast<KeySym>(key)) << key << " " << name;
        ++named;
    }
    // 32 to 126 and 160 to 254 are 95 keys each.
    EXPECT_EQ(named, 95 + 95);
}

TEST(AcceleratorKeysyms, VirtualKeysOutsideMotifsOwnNameXKeysyms)
{
    struct Case {
        short key;
        KeySym keysym;
    };
    const Case cases[] = {
        {9, XStringToKeysym("Tab")},           {13, XStringToKeysym("Return")},
        {27, XStringToKeysym("Escape")},       {331, XStringToKeysym("F1")},
        {346, XStringToKeysym("F16")},         {319, XStringToKeysym("KP_1")},
        {327, XStringToKeysym("KP_9")},        {372, XStringToKeysym("KP_Multiply")},
        {373, XStringToKeysym("KP_Subtract")}, {374, XStringToKeysym("KP_Add")},
    };
    for (const Case& c : cases) {
        // Unknown names give NoSymbol on both sides, and without this check two failed lookups
        // would compare equal.
        ASSERT_NE(c.keysym, static_cast<KeySym>(NoSymbol));
        EXPECT_EQ(XStringToKeysym(keysym_name(c.key).c_str()), c.keysym) << c.key;
    }
}

}  // namespace
