// Native text is the multibyte text; the previous character is found by walking from the
// start.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

#include "zeb/str.h"

namespace {

TEST(NativeText, PreviousCharacterInSingleAndMultibyteText)
{
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    const char* text = "a\xc3\xa9z";  // a, e acute (two bytes), z
    EXPECT_EQ(zebk_str_get_prev_char(text, text), nullptr);
    EXPECT_EQ(zebk_str_get_prev_char(text, text + 1), text);
    EXPECT_EQ(zebk_str_get_prev_char(text, text + 3), text + 1);
    EXPECT_EQ(zebk_str_get_prev_char(text, text + 4), text + 3);
    // Inside a character, and past the end, there is no previous one.
    EXPECT_EQ(zebk_str_get_prev_char(text, text + 2), nullptr);
    EXPECT_EQ(zebk_str_get_prev_char(text, text + 5), nullptr);
    // An undecodable byte is stepped over alone.
    const char* broken = "\xffq";
    EXPECT_EQ(zebk_str_get_prev_char(broken, broken + 1), broken);
}

TEST(NativeText, CopiesUnchanged)
{
    char out[8] = "xxxxxxx";
    zebk_str_convert_mbs_to_nchars(out, "\xc3\xa9t\xc3\xa9");
    EXPECT_STREQ(out, "\xc3\xa9t\xc3\xa9");
}

}  // namespace
