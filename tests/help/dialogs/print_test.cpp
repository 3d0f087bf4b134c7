// Printing a long topic with a picture, read back by Ghostscript.
#include "help/viewer/dialogs/print.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>
#include <zeb/attr.h>

#include "tests/help/dialogs/dialog_toolkit.h"
#include "tests/help/dialogs/topic_scene.h"
#include "tests/help/viewer/help_fixture.h"
#include "tests/support/scratch_dir.h"

namespace zeb::test {
namespace {

void le(std::string& out, unsigned long value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 4 x 4 BMP of 24 bits, all red.
std::string red_bmp()
{
    std::string bmp = "BM";
    le(bmp, 14 + 40 + 48, 4);
    le(bmp, 0, 4);
    le(bmp, 14 + 40, 4);
    for (const auto& [value, bytes] : {std::pair{40UL, 4},
                                       {4UL, 4},
                                       {4UL, 4},
                                       {1UL, 2},
                                       {24UL, 2},
                                       {0UL, 4},
                                       {48UL, 4},
                                       {2835UL, 4},
                                       {2835UL, 4},
                                       {0UL, 4},
                                       {0UL, 4}})
        le(bmp, value, bytes);
    for (int i = 0; i < 16; ++i)
        bmp += std::string("\x00\x00\xff", 3);
    return bmp;
}

std::string long_topic()
{
    std::string body;
    for (int i = 1; i <= 150; ++i)
        body += "Line " + std::to_string(i) + "\n";
    const std::string bmp = red_bmp();
    body += '\5';
    body += std::string(
                "3\0"
                "4\0"
                "4\0",
                6) +
            std::to_string(bmp.size()) + '\0' + bmp;
    return body + "\nLast\4";
}

int count_of(const std::string& text, const std::string& word)
{
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

struct HelpPrint : testing::Test {
    ScratchDir dir;
    char* previous = getcwd(nullptr, 0);
    RunningToolkit toolkit{[] {
        setenv("ZEBPATH", ZEB_SUPPORT_DIR, 1);
        return help_dialog_options();
    }()};
    TopicScene topic;

    HelpPrint() { EXPECT_EQ(chdir(dir.path().c_str()), 0); }
    ~HelpPrint() override
    {
        EXPECT_EQ(chdir(previous), 0);
        std::free(previous);
    }
};

// Every line is on some page once; the document has several pages.
TEST_F(HelpPrint, PrintsEveryLineOnceOverSeveralPages)
{
    static char command[] = "cp %s copy.ps";
    zebk_vobj_set_attr(nullptr, ATTR_PRINT_COMMAND, reinterpret_cast<long>(command));
    topic.show(long_topic());
    const FONT screen_font = topic.info().fonts[0].font;
    const int tab = topic.info().tab_width;

    EXPECT_EQ(help::helpgi_print(&topic.pw()), TRUE);
    // The application's command stays, and it ran on the document.
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_PRINT_COMMAND), reinterpret_cast<long>(command));
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_PRINT_FILENAME), 0);
    EXPECT_EQ(read_file(dir.at("copy.ps")), read_file(dir.at("docshow.ps")));
    EXPECT_EQ(topic.info().fonts[0].font, screen_font);
    EXPECT_EQ(topic.info().tab_width, tab);
    EXPECT_EQ(topic.pw().first_visible, topic.pw().tangle_first->next);

    const std::string text = run_tool(
        "gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=txtwrite -sOutputFile=- " + dir.at("docshow.ps"));
    // Ghostscript spaces the words as the page places them; the words themselves tell.
    std::istringstream words(text);
    std::map<std::string, int> printed;
    for (std::string word, before; words >> word; before = word) {
        if (before == "Line")
            ++printed[word];
    }
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(printed[std::to_string(i)], 1) << i;
    EXPECT_EQ(count_of(text, "Last"), 1);
    const std::string boxes =
        run_tool("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=bbox " + dir.at("docshow.ps") + " 2>&1");
    EXPECT_GE(count_of(boxes, "%%BoundingBox"), 3);
}

// Without a command of the application's own the job names one and takes it away again.
TEST_F(HelpPrint, LeavesNoCommandBehind)
{
    ASSERT_EQ(zebk_vobj_get_attr(nullptr, ATTR_PRINT_COMMAND), 0);
    topic.show("Short\4");
    // Debian may have no lp: the shell's complaint is all that it costs.
    EXPECT_EQ(help::helpgi_print(&topic.pw()), TRUE);
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_PRINT_COMMAND), 0);
    EXPECT_NE(read_file(dir.at("docshow.ps")).find("%%Pages: 1"), std::string::npos);
}

}  // namespace
}  // namespace zeb::test
