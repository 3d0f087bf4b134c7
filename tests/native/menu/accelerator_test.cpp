// The accelerator translations that Motif is given for menu items.
#include <gtest/gtest.h>

#include <string>

#include "native/menu/item_widgets.h"

namespace {

TEST(AcceleratorTranslation, SingleCharactersOtherThanLettersAndDigitsGoByKeysymName)
{
    struct Case {
        const char* given;
        const char* expected;
    };
    // The first three rows have a lone punctuation mark after <Key>, which is replaced by its
    // name. The others must come back unchanged: a letter, a digit, names of several characters,
    // nothing after <Key>, and an empty string.
    const Case cases[] = {
        {"Ctrl <Key>/", "Ctrl <Key>slash"},
        {"Ctrl Shift <Key>.", "Ctrl Shift <Key>period"},
        {"<Key>+", "<Key>plus"},
        {"Ctrl <Key>S", "Ctrl <Key>S"},
        {"Meta <Key>7", "Meta <Key>7"},
        {"<Key>F1", "<Key>F1"},
        {"<Key>osfDelete", "<Key>osfDelete"},
        {"Ctrl <Key>", "Ctrl <Key>"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(std::string(zeb::accelerator_translation(c.given)), c.expected);
    }
    // A null accelerator gives an empty translation, just as an empty string does.
    EXPECT_TRUE(zeb::accelerator_translation(nullptr).empty());
}

}  // namespace
