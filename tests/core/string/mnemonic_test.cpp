// Labels with a "~" before their mnemonic character.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/core/string/text_mode.h"
#include "zeb/str.h"

namespace {

TEST(Mnemonic, TakenOutOfTheLabel)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    // The size includes the terminator, and the position is a byte offset in the resulting text:
    // "é~té" gives 2, since "é" has two bytes.
    struct Case {
        const char* label;
        long size;
        const char* text;  // NULL: refused
        int position;
    };
    // The first "~" with a character behind it is taken out and later ones stay, so "a~b~c" gives
    // "ab~c". A "~" at the end marks nothing and remains. A label without a mnemonic is cut to
    // fit, while one with a mnemonic is refused when it is too long: "Sa~ve" needs 5 bytes for
    // "Save" and its terminator, and 4 give null.
    const Case cases[] = {
        {"~File", 16, "File", 0},
        {"Sa~ve", 16, "Save", 2},
        {"Save~", 16, "Save~", -1},
        {"Save", 16, "Save", -1},
        {"a~b~c", 16, "ab~c", 1},
        {"\xc3\xa9~t\xc3\xa9", 16, "\xc3\xa9t\xc3\xa9", 2},
        {"Sa~ve", 5, "Save", 2},
        {"Save", 4, "Sav", -1},
        // At the limit, the cut falls before the character that would not fit whole.
        {"ab\xc3\xa9", 4, "ab", -1},
        {"Sa~ve", 4, nullptr, -1},
        {"Save", 0, nullptr, -1},
    };
    for (const Case& c : cases) {
        char out[16];
        std::memset(out, '#', sizeof out);
        // 99 is no expected position, so the -1 of a label without a mnemonic or of a refused one
        // must have been stored by the call.
        int position = 99;
        const char* result = zebv_str_get_mnemonic(c.label, &position, out, c.size);
        // Checked before the branch for refused labels, because these must set the position too.
        EXPECT_EQ(position, c.position) << c.label << " " << c.size;
        if (c.text == nullptr) {
            EXPECT_EQ(result, nullptr) << c.label;
            continue;
        }
        EXPECT_EQ(result, out);
        EXPECT_STREQ(out, c.text) << c.label << " " << c.size;
    }
    int position = 99;
    char out[8];
    EXPECT_EQ(zebv_str_get_mnemonic(nullptr, &position, out, 8), nullptr);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(zebv_str_get_mnemonic("a", &position, nullptr, 8), nullptr);
}

TEST(Mnemonic, PutIntoTheLabel)
{
    ASSERT_TRUE(zeb::test::use_text_mode(zeb::test::kUtf8, true));
    struct Case {
        const char* text;
        int position;
        long size;
        const char* expected;  // NULL: refused
    };
    // The result needs the text, the "~" and the terminator: "Save" fits in 6 bytes and is
    // refused, not cut, with 5. A position without a character, such as 4 or -1 for "Save", leaves
    // the text unmarked, and that is no error.
    const Case cases[] = {
        {"Save", 2, 16, "Sa~ve"}, {"Save", 0, 16, "~Save"}, {"Save", 3, 6, "Sav~e"},
        {"Save", 4, 16, "Save"},  {"Save", -1, 16, "Save"}, {"Save", 2, 5, nullptr},
        {"", 0, 2, ""},
    };
    for (const Case& c : cases) {
        char out[16];
        std::memset(out, '#', sizeof out);
        const char* result = zebv_str_set_mnemonic(c.text, c.position, out, c.size);
        if (c.expected == nullptr) {
            EXPECT_EQ(result, nullptr) << c.text << " " << c.size;
            continue;
        }
        EXPECT_EQ(result, out);
        EXPECT_STREQ(out, c.expected) << c.text << " " << c.position;
    }
    char out[8];
    EXPECT_EQ(zebv_str_set_mnemonic(nullptr, 0, out, 8), nullptr);
}

}  // namespace
