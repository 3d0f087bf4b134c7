// The copy window: the topic's text in a text edit, and its selection on the clipboard.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include <zeb/cb.h>
#include <zeb/tx.h>
#include <zeb/vobj.h>

#include "help/viewer/dialogs/copy.h"
#include "tests/help/dialogs/dialog_toolkit.h"
#include "tests/help/dialogs/topic_scene.h"

namespace zeb::test {
namespace {

std::string paragraph(TXEDIT tx, unsigned short par)
{
    std::string text;
    const unsigned short lines = zebv_tx_get_num_par_lines(tx, par);
    zebv_tx_get_line(tx, par, 0, 0, nullptr);
    for (unsigned short line = 0; line < lines; ++line) {
        long length = 0;
        const char* at = zebv_tx_get_line(tx, par, 1, line, &length);
        text.append(at, static_cast<std::size_t>(length));
    }
    zebv_tx_get_line(tx, par, 2, 0, nullptr);
    return text;
}

std::string clipboard_text()
{
    std::string text;
    if (zebk_cb_open(FALSE) != FALSE) {
        long length = 0;
        if (const auto* data =
                static_cast<const char*>(zebk_cb_get_data(CB_TEXT, nullptr, &length)))
            text.assign(data, static_cast<std::size_t>(length));
        zebk_cb_close();
    }
    return text;
}

EVENT command(short tag)
{
    EVENT event{};
    event.type = E_COMMAND;
    event.v.cmd.tag = tag;
    return event;
}

struct CopyWindow : testing::Test {
    RunningToolkit toolkit{help_dialog_options()};
    TopicScene topic;

    TXEDIT open(std::string_view body)
    {
        topic.show(body);
        help::helpg_open_copy_window(&topic.info(), &topic.pw());
        pump_until([&] { return topic.pw().copy != nullptr && topic.pw().copy->lines > 0; });
        return topic.pw().copy != nullptr ? topic.pw().copy->tx : nullptr;
    }
};

// Each line of the text is a paragraph; a long one goes in whole, its pieces cut between
// characters (a two-byte letter straddles the first piece's end).
TEST_F(CopyWindow, HoldsTheTopicTextParagraphByParagraph)
{
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    const std::string longest = std::string(495, 'a') + "\xC3\xA9" + std::string(600, 'b');
    topic.pw().view->flags = 0;
    TXEDIT tx = open("Title\n" + longest + "\nEnd\4");
    ASSERT_NE(tx, nullptr);
    ASSERT_EQ(zebv_tx_get_num_pars(tx), 3);
    EXPECT_EQ(paragraph(tx, 0), "Title");
    EXPECT_EQ(paragraph(tx, 1), longest);
    EXPECT_EQ(paragraph(tx, 2), "End");
}

// Every line of the selection gains a newline, so that a text of many short lines is longer
// than the body it came from.
TEST_F(CopyWindow, CopiesTheWholeSelectionLineByLine)
{
    std::string body;
    std::string expected;
    for (int i = 0; i < 40; ++i) {
        body += "w" + std::to_string(i) + "\n";
        expected += "w" + std::to_string(i) + "\n";
    }
    TXEDIT tx = open(body + "\4");
    ASSERT_NE(tx, nullptr);
    zebv_tx_set_sel(tx, 0, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF);
    EVENT copy = command(32043);
    help::hlp_copy_eh(topic.pw().copy_window, &copy);
    EXPECT_EQ(clipboard_text(), expected);

    // A selection inside one line is cut at both ends.
    zebv_tx_set_sel(tx, 3, 0, 1, 3, 0, 2);
    help::hlp_copy_eh(topic.pw().copy_window, &copy);
    EXPECT_EQ(clipboard_text(), "3\n");
}

// A piece never ends inside a character; a byte that is no character counts as one.
TEST(CopyPieces, EndBetweenCharacters)
{
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    const std::string straddling = std::string(495, 'a') + "\xC3\xA9" + "b";
    EXPECT_EQ(help::copy_piece_size(straddling, 496), 495U);
    EXPECT_EQ(help::copy_piece_size(std::string(600, 'a'), 496), 496U);
    EXPECT_EQ(help::copy_piece_size("\xE9\xE9", 1), 1U);
    EXPECT_EQ(help::copy_piece_size("\xC3\xA9", 1), 1U);
}

// The same setting brings the window forward; another builds it again.
TEST_F(CopyWindow, IsBuiltAgainForAnotherLineBreakSetting)
{
    ASSERT_NE(open("text\4"), nullptr);
    WINDOW first = topic.pw().copy_window;
    help::helpg_open_copy_window(&topic.info(), &topic.pw());
    EXPECT_EQ(topic.pw().copy_window, first);

    topic.pw().view->flags = 0;
    help::helpg_open_copy_window(&topic.info(), &topic.pw());
    EXPECT_NE(topic.pw().copy_window, nullptr);
    EXPECT_EQ(topic.pw().copy_line_breaks, 0);

    EVENT close = command(29514);
    help::hlp_copy_eh(topic.pw().copy_window, &close);
    EXPECT_TRUE(pump_until([&] { return topic.pw().copy_window == nullptr; }));
    EXPECT_EQ(topic.pw().copy, nullptr);
}

}  // namespace
}  // namespace zeb::test
