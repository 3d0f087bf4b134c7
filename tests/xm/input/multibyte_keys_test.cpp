// Handing out the characters of one multibyte lookup, one event at a time.
#include <gtest/gtest.h>

#include <clocale>

#include "xm/input/keys.h"

namespace {

TEST(MultibyteKeys, ComposedTextGivesOneEventPerCharacter)
{
    // The bytes below are UTF-8, so a UTF-8 locale has to be in force before they are converted.
    ASSERT_NE(std::setlocale(LC_ALL, "C.utf8"), nullptr);
    zeb::PendingText text{"\xc3\xa4x\xe2\x82\xac"};  // a-umlaut, x, euro sign
    // The result also tells whether more is waiting: 2 while characters remain, 1 with the last
    // one, and 0 once the text is used up.
    const struct {
        int result;
        int ch;
    } expected[] = {{2, 0xE4}, {2, 'x'}, {1, 0x20AC}};
    for (const auto& e : expected) {
        EVENT event{};
        EXPECT_EQ(zeb::deliver_next_character(text, event), e.result);
        EXPECT_EQ(event.v.chr.ch, e.ch);
        EXPECT_EQ(event.v.chr.virtual_key, FALSE);
    }
    EVENT event{};
    EXPECT_EQ(zeb::deliver_next_character(text, event), 0);
}

TEST(MultibyteKeys, BytesThatDoNotConvertAreToldAndDropped)
{
    ASSERT_NE(std::setlocale(LC_ALL, "C.utf8"), nullptr);
    // The literal is split because a and b are hex digits and would otherwise be read as part of
    // the \xff escape. The bad first byte costs the whole text, the convertible "ab" included.
    zeb::PendingText text{
        "\xff"
        "ab"};
    EVENT event{};
    testing::internal::CaptureStdout();
    EXPECT_EQ(zeb::deliver_next_character(text, event), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR: failed to convert '\xff"
              "ab' to wide char\n");
    EXPECT_TRUE(text.bytes.empty());
}

}  // namespace
