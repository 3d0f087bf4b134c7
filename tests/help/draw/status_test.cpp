#include "help/viewer/draw/status.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace zeb::test {
namespace {

TEST(StatusText, FillsNumbersAndTheMark)
{
    char buffer[256];
    const long numbers[2] = {2, 3};
    help::format_status(buffer, sizeof(buffer), "Topic %d of %d", numbers, 2, 'X');
    EXPECT_STREQ(buffer, "Topic 2 of 3");
    help::format_status(buffer, sizeof(buffer), "[%c] 100%%", numbers, 0, 'X');
    EXPECT_STREQ(buffer, "[X] 100%");
    // Directives the text was not given are copied, never read.
    help::format_status(buffer, sizeof(buffer), "%s %d %d %d", numbers, 2, ' ');
    EXPECT_STREQ(buffer, "%s 2 3 %d");
}

// A long resource text is cut to the buffer; it used to run past it.
TEST(StatusText, LongTextsAreCutToTheBuffer)
{
    char buffer[16];
    std::memset(buffer, '#', sizeof(buffer));
    const long numbers[2] = {123456, 7};
    help::format_status(buffer, sizeof(buffer), "Position %d of %d in history", numbers, 2, ' ');
    EXPECT_EQ(std::string(buffer), "Position 123456");
    const std::string whole(1000, 'a');
    char status[256];
    help::format_status(status, sizeof(status), whole.c_str(), numbers, 0, ' ');
    EXPECT_EQ(std::strlen(status), 255u);
}

}  // namespace
}  // namespace zeb::test
