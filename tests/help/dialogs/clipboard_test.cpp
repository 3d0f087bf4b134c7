// A topic's plain text on the clipboard, as another client reads it.
#include "help/viewer/dialogs/clipboard.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <zeb/cb.h>

#include "help/runtime/memory.h"
#include "help/viewer/dialogs/copy.h"
#include "tests/help/dialogs/topic_scene.h"
#include "tests/xm/clipboard/clipboard_scene.h"

namespace zeb::test {
namespace {

// xclip prints what the clipboard holds byte for byte: a NUL put with the text would show.
TEST(HelpClipboard, AnotherClientReadsTheTopicsPlainText)
{
    ClipboardScene scene(0);
    TopicScene topic;
    topic.show("First line\nSecond line\4");

    help::helpg_copy_topic(&topic.info(), &topic.pw(), false);
    EXPECT_EQ(scene.run("xclip -o -selection clipboard -t STRING"), "First line\nSecond line");
    EXPECT_EQ(paste(CB_TEXT), "First line\nSecond line");
}

// The length given stops the text before its NUL; either way the text is the callee's.
TEST(HelpClipboard, PutsNoMoreThanTheLengthAndFreesTheText)
{
    ClipboardScene scene(0);
    auto* text = static_cast<char*>(HELPU_MALLOC(16));
    std::snprintf(text, 16, "%s", "abcdef");
    help::helpgi_docopy(nullptr, text, 3);
    EXPECT_EQ(paste(CB_TEXT), "abc");
}

}  // namespace
}  // namespace zeb::test
