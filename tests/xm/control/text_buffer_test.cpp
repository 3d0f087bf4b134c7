// The text that password edits keep and format handlers are shown, edited by character
// positions.
#include "xm/control/text_buffer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "zeb/attr.h"
#include "zeb/vobj.h"

namespace {

using zeb::EditText;

struct Edit {
    const char* before;
    long start;
    long end;
    std::string inserted;
    long last_insert;
    long answer;
    std::string after;
};

void expect_edits(std::initializer_list<Edit> edits)
{
    for (const Edit& e : edits) {
        EditText text;
        text.assign(e.before);
        EXPECT_EQ(text.replace(e.start, e.end, e.inserted.data(),
                               static_cast<long>(e.inserted.size()), e.last_insert),
                  e.answer)
            << e.before << " " << e.start << "-" << e.end;
        EXPECT_EQ(std::string(text.data()), e.after) << e.before << " " << e.start;
    }
}

const std::string k255(255, 'a');

TEST(EditText, InsertsDeletesAndRefusesPastTheLastPosition)
{
    expect_edits({
        {"secret", 3, 3, "X", 254, 1, "secXret"},
        {"secret", 1, 4, "", 254, 0, "set"},
        {"secret", 0, 6, "new", 254, 3, "new"},
        // Positions past the stored text are its end, after a paste that was cut short.
        {"abc", 40, 50, "d", 254, 1, "abcd"},
        // A full text takes nothing at its end, and a paste in the middle keeps 255 bytes.
        {k255.c_str(), 255, 255, "b", 254, -1, k255},
        {k255.c_str(), 254, 254, "b", 255, 0, k255},
        {"ab", 1, 1, std::string(300, 'z'), 254, 253, "a" + std::string(253, 'z') + "b"},
    });
}

TEST(EditText, CutsAPasteAtAWholeCharacter)
{
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    zebk_vobj_set_attr(nullptr, ATTR_MULTIBYTE, 1);
    std::string wide;
    for (int i = 0; i < 200; ++i)
        wide += "\xC3\xA9";  // two bytes a character
    // 255 bytes hold 127 of them; the character split by the limit is left out.
    EditText text;
    text.assign("");
    EXPECT_EQ(text.replace(0, 0, wide.data(), static_cast<long>(wide.size()), 254), 127);
    EXPECT_EQ(std::string(text.data()).size(), 254U);
    // Positions count characters: the second character starts at byte 2.
    text.assign("\xC3\xA9\xC3\xA9");
    EXPECT_EQ(text.replace(1, 1, "x", 1, 254), 1);
    EXPECT_EQ(std::string(text.data()), "\xC3\xA9x\xC3\xA9");
}

}  // namespace
