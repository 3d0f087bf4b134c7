// Opening help files, finding topics and showing them through a window's history.
#include "help/viewer/file/helpfile.h"

#include <gtest/gtest.h>

#include <string>

#include "help/viewer/file/topic_line.h"
#include "help/viewer/topic/perwindow.h"
#include "tests/help/viewer/help_fixture.h"
#include "tests/support/errors.h"

namespace zeb::test {
namespace {

using help::HelpInfo;

// Expected only when the start of the file is not recognised; files that pass that point and break
// later fail without it.
constexpr MSG_ID kNotAHelpFile = 0x005971B7;
constexpr MSG_ID kReadError = 0x005971B6;

// Topics 10, 20, ..., 50 in reading sequence, each body naming its topic.
constexpr std::string_view kFive = R"(
title = "Five topics"
[[font]]
code = "a"
spec = "helvetica,12"
[[font]]
code = "B"
spec = "times,10"
[[font]]
code = "A"
spec = "courier,14"
[[topic]]
id = 30
title = "Thirty"
next = 40
previous = 20
keywords = ["middle", "print"]
body = "Body 30"
[[topic]]
id = 10
title = "Ten"
next = 20
body = "Body 10"
[[topic]]
id = 50
title = "Fifty"
previous = 40
body = "Body 50"
[[topic]]
id = 20
title = "Twenty"
next = 30
previous = 10
body = "Body 20"
[[topic]]
id = 40
title = "Forty"
next = 50
previous = 30
body = "Body 40"
)";

TEST(HelpFileOpen, ReadsTitleFontsAndTopicTable)
{
    ScratchDir dir;
    OpenHelp help(pack_help(dir, "five", kFive));
    ASSERT_TRUE(help.opened());
    HelpInfo& info = help.info();
    EXPECT_STREQ(info.title, "Five topics");
    // The description names neither a version nor a tab width, so 200 and 48 are defaults.
    EXPECT_EQ(info.version, 200);
    EXPECT_EQ(info.tab_width, 48);
    // The file was opened with flags 0, so this bit was set during opening.
    EXPECT_NE(info.open_flags & help::HELP_OPEN_ONE_WINDOW, 0U);
    // The first entry of a code wins; the default entry closes the table.
    ASSERT_EQ(info.font_count, 3);
    // Codes are kept in upper case, so "a" and "A" are the same code and helvetica wins over
    // courier. Two fonts remain of three, and the default entry makes three again.
    EXPECT_EQ(info.fonts[0].code, 'A');
    EXPECT_STREQ(info.fonts[0].spec, "helvetica,12");
    EXPECT_EQ(info.fonts[1].code, 'B');
    EXPECT_EQ(info.fonts[2].code, '0');
    EXPECT_STREQ(info.fonts[2].spec, "default");
    ASSERT_EQ(info.topic_count, 5);
    ASSERT_NE(info.topics, nullptr);
    // The description lists the topics as 30, 10, 50, 20, 40, so finding 30 at index 2 shows that
    // the table is ordered by id.
    EXPECT_EQ(info.topics[2].topic_id, 30);
    EXPECT_STREQ(info.topics[2].title, "Thirty");
    ASSERT_EQ(info.topics[2].keyword_count, 2);
    EXPECT_STREQ(info.topics[2].keywords[1], "print");
}

TEST(HelpFileOpen, FindsTopicsInMemoryAndOnDisk)
{
    ScratchDir dir;
    const std::string path = pack_help(dir, "five", kFive);
    for (const unsigned long flags : {0UL, help::HELP_OPEN_INDEX_ON_DISK}) {
        OpenHelp help(path, flags);
        ASSERT_TRUE(help.opened());
        // With the index left on disk there is no table in memory, so the searches below have to
        // work from the file itself.
        EXPECT_EQ(help.info().topics == nullptr, flags != 0);
        for (const long topic : {10L, 30L, 50L}) {
            long id = 0;
            const long offset = help::helpi_find_topic(&help.info(), topic);
            ASSERT_GT(offset, 0) << topic;
            // Only the id is asked for; null is passed for the parts that are not wanted. The line
            // found must carry the id that was searched for.
            ASSERT_EQ(help::helpi_read_topicline(&help.info(), offset, &id, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr),
                      0);
            EXPECT_EQ(id, topic);
        }
        // One id below the first topic, one between two topics and one above the last; 0 means not
        // found, which is why real offsets must be greater than 0.
        for (const long topic : {5L, 25L, 77L})
            EXPECT_EQ(help::helpi_find_topic(&help.info(), topic), 0) << topic;
    }
}

TEST(HelpFileOpen, RefusesWhatIsNoHelpFile)
{
    ScratchDir dir;
    const std::string good = read_file(pack_help(dir, "five", kFive));
    struct Case {
        const char* name;
        std::string bytes;
        bool reported;  // as no help file, rather than silently
    };
    // The first two cases replace bytes one for one, so only the signature is wrong. "header only"
    // keeps the signature but stops at 20 bytes, and "no version" blanks bytes 8 to 23 and leaves
    // the rest in place.
    const Case cases[] = {
        {"longer word", "ZEBFILES" + good.substr(8), true},
        {"lower case", "zebfile" + good.substr(7), true},
        {"empty", "", true},
        {"header only", good.substr(0, 20), false},
        {"no version", "ZEBFILE " + std::string(16, ' ') + good.substr(24), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(dir.at("bad.csc"), c.bytes);
        ErrorCapture errors;
        OpenHelp help(dir.at("bad.csc"));
        EXPECT_FALSE(help.opened());
        EXPECT_EQ(errors.saw(kNotAHelpFile), c.reported);
    }
    // A missing file fails to open without any message, unlike an empty one.
    ErrorCapture errors;
    OpenHelp missing(dir.at("missing.csc"));
    EXPECT_FALSE(missing.opened());
    EXPECT_TRUE(errors.seen().empty());
}

// Overwrites the 8 bytes at the offset with the number.
std::string with_field(std::string bytes, std::size_t at, long value)
{
    // Pads with zeros to eight digits, so 40 becomes "00000040" and the file keeps its length. The
    // value must not be negative or longer than eight digits, or the padding count would wrap.
    const std::string digits = std::to_string(value);
    bytes.replace(at, 8, std::string(8 - digits.size(), '0') + digits);
    return bytes;
}

TEST(HelpFileOpen, HoldsCountsAndOffsetsToTheFile)
{
    ScratchDir dir;
    const std::string good = read_file(pack_help(dir, "five", kFive));
    // The title starts at offset 80 and ends with a NUL; the font count follows directly after it.
    const std::size_t font_count = good.find('\0', 80) + 1;
    // The index closes the file: five topics with eight digits each, 40 bytes.
    const std::size_t index = good.size() - 5 * 8;
    struct Damage {
        const char* name;
        std::string bytes;
    };
    // Each case damages one field and leaves the others intact, so a refusal can be traced to that
    // field. 99999999 is the largest number a field can hold.
    const Damage damages[] = {
        {"topic count", with_field(good, 32, 99999999)},
        {"index offset", with_field(good, 24, 99999999)},
        {"index inside the header", with_field(good, 24, 8)},
        {"font count", with_field(good, font_count, 99999999)},
        {"line offset", with_field(good, index, 99999999)},
        {"line offset zero", with_field(good, index + 8, 0)},
        {"title without NUL", good.substr(0, 80) + std::string(300, 'x')},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        write_file(dir.at("bad.csc"), d.bytes);
        OpenHelp help(dir.at("bad.csc"));
        EXPECT_FALSE(help.opened());
    }
}

// Every cut of a help file opens or fails cleanly, and each topic of one that opens shows or
// shows that it is damaged, with the index in memory or on disk.
TEST(HelpFileOpen, CutFilesNeverReadOutside)
{
    ScratchDir dir;
    const std::string good = read_file(pack_help(dir, "five", kFive));
    for (const unsigned long flags : {0UL, help::HELP_OPEN_INDEX_ON_DISK}) {
        for (std::size_t size = 0; size < good.size(); ++size) {
            write_file(dir.at("cut.csc"), good.substr(0, size));
            ErrorCapture errors;
            OpenHelp help(dir.at("cut.csc"), flags);
            if (!help.opened())
                continue;
            // The index is the last part of the file, so every cut loses some of it. Reading it
            // into memory must then fail, and only the on-disk mode may get this far.
            EXPECT_NE(flags, 0UL) << "a cut index cannot be read into memory, size " << size;
            // Nothing is compared here, since a topic may be whole or damaged depending on the
            // cut; showing it just has to come back.
            for (const long topic : {10L, 30L, 50L})
                help.show(topic);
        }
    }
}

TEST(HelpFileDisplay, ShowsTitleBodyAndSequence)
{
    ScratchDir dir;
    OpenHelp help(pack_help(dir, "five", kFive));
    ASSERT_TRUE(help.opened());
    help.show(30);
    EXPECT_EQ(help.window().topic_id, 30);
    EXPECT_STREQ(help.window().title, "Thirty");
    EXPECT_EQ(help.body(), "Body 30");
    EXPECT_EQ(help.window().next_topic, 40);
    EXPECT_EQ(help.window().previous_topic, 20);
    EXPECT_STREQ(help.info().topic_caption, "ID: 30");

    // Sequence moves take the target from the window's current topic, so the topic argument is 0.
    help.show(0, help::kMoveNextInSequence);
    EXPECT_EQ(help.window().topic_id, 40);
    help.show(0, help::kMovePreviousInSequence);
    help.show(0, help::kMovePreviousInSequence);
    EXPECT_EQ(help.window().topic_id, 20);
    // Sequence moves add to the history like any new topic: 30, 40, 30, 20 make four entries.
    EXPECT_EQ(help.window().history_count, 4);
}

TEST(HelpFileDisplay, MissingTopicPageOrSilence)
{
    ScratchDir dir;
    const std::string path = pack_help(dir, "five", kFive);
    {
        OpenHelp help(path);
        help.show(77);
        EXPECT_STREQ(help.window().title, "ID: 77 [not found]");
        EXPECT_EQ(help.body(), "Topic \"ID: 77\" not found\n");
        // The page that says a topic is missing counts as a history entry of its own.
        EXPECT_EQ(help.window().history_count, 1);
    }
    OpenHelp quiet(path, help::HELP_OPEN_QUIET_MISSING);
    quiet.show(10);
    // In quiet mode a missing topic changes nothing: topic 10 stays shown, with one entry and
    // nothing to go forward to.
    quiet.show(77);
    EXPECT_EQ(quiet.window().topic_id, 10);
    EXPECT_EQ(quiet.window().history_count, 1);
    EXPECT_EQ(help::helpi_topic_thread_pos(&quiet.info(), &quiet.window()), 1);
    EXPECT_FALSE(help::helpi_have_forward_link(&quiet.info(), &quiet.window()));

    ErrorCapture errors;
    // Topic 0 is an error even in quiet mode, and it leaves the history alone.
    quiet.show(0);
    EXPECT_TRUE(errors.saw(0x00210000));
    EXPECT_EQ(quiet.window().history_count, 1);
}

TEST(HelpFileDisplay, HistoryMovesKeepTheForwardNodes)
{
    ScratchDir dir;
    OpenHelp help(pack_help(dir, "five", kFive));
    HelpInfo* info = &help.info();
    help::PerWindow* pw = &help.window();
    EXPECT_FALSE(help::helpi_have_backward_link(info, pw));
    EXPECT_FALSE(help::helpi_have_forward_link(info, pw));
    // Positions count from 1, so 0 stands for an empty history.
    EXPECT_EQ(help::helpi_topic_thread_pos(info, pw), 0);
    help.show(0, help::kMoveBack);  // nothing before the first sentinel
    EXPECT_EQ(pw->topic_id, 0);

    for (const long topic : {10L, 20L, 30L})
        help.show(topic);
    help.show(0, help::kMoveForward);  // already on the last
    EXPECT_EQ(pw->topic_id, 30);
    help.show(0, help::kMoveBack);
    help.show(0, help::kMoveBack);
    help.show(0, help::kMoveBack);  // already on the first
    EXPECT_EQ(pw->topic_id, 10);
    EXPECT_EQ(help::helpi_topic_thread_pos(info, pw), 1);
    EXPECT_TRUE(help::helpi_have_forward_link(info, pw));
    EXPECT_FALSE(help::helpi_have_backward_link(info, pw));

    // The window is at 10 with 20 and 30 ahead. The new topic goes in directly after the current
    // one, and the forward entries are kept behind it.
    help.show(40);
    std::vector<long> order;
    // The first and last nodes are sentinels without a topic, so the walk runs strictly between
    // them.
    for (const help::HistoryNode* n = pw->history_first->next; n != pw->history_last; n = n->next)
        order.push_back(n->place.topic_id);
    EXPECT_EQ(order, (std::vector<long>{10, 40, 20, 30}));
    EXPECT_EQ(help::helpi_topic_thread_pos(info, pw), 2);
    // Forward from 40 reaches 20, the entry that followed 10 before the insertion.
    help.show(0, help::kMoveForward);
    EXPECT_EQ(pw->topic_id, 20);
}

TEST(HelpFileDisplay, VersionHundredHasNoSequence)
{
    ScratchDir dir;
    std::string old(kFive);
    // The key has to stand before the first table heading; further down, TOML would make it part
    // of that table.
    old.insert(old.find("[[font]]"), "version = 100\n");
    OpenHelp help(pack_help(dir, "old", old));
    ASSERT_TRUE(help.opened());
    EXPECT_EQ(help.info().version, 100);
    help.show(30);
    EXPECT_STREQ(help.window().title, "Thirty");
    EXPECT_EQ(help.body(), "Body 30");
    // The description still says next = 40, but a version 100 file does not carry it. With no next
    // topic the move below keeps 30 and adds no history entry.
    EXPECT_EQ(help.window().next_topic, 0);
    help.show(0, help::kMoveNextInSequence);
    EXPECT_EQ(help.window().topic_id, 30);
    EXPECT_EQ(help.window().history_count, 1);
}

// A body length beyond the file shows what is there; one with nothing after it is a read error.
TEST(HelpFileDisplay, ShortBodyIsShownAsRead)
{
    ScratchDir dir;
    const std::string good = read_file(pack_help(dir, "five", kFive));
    const std::size_t index = good.size() - 5 * 8;
    const std::size_t body = good.find("Body 50");
    std::string longer = good;
    // The body length is the eight digits right before the body. Replacing them one for one leaves
    // all offsets valid.
    longer.replace(body - 8, 8, "99999999");
    write_file(dir.at("long.csc"), longer);
    {
        ErrorCapture errors;
        OpenHelp help(dir.at("long.csc"));
        ASSERT_TRUE(help.opened());
        help.show(50);
        // The index still follows the body in the file, yet none of it may appear in the text.
        EXPECT_EQ(help.body(), "Body 50");
        EXPECT_FALSE(errors.saw(kReadError));
    }
    // Topic 50's line is the last: cut the file right after its body length, with the index
    // moved into the header's unused bytes.
    std::string cut = good.substr(0, body);
    // Bytes 40 to 79 lie before the title at 80, so the 40 index bytes just fit. Nothing else
    // moves, so the copied offsets still point to their lines; the field at 24 is then set to the
    // index's new place, 40.
    cut.replace(40, 40, good.substr(index, 40));
    cut = with_field(cut, 24, 40);
    write_file(dir.at("cut.csc"), cut);
    ErrorCapture errors;
    OpenHelp help(dir.at("cut.csc"), help::HELP_OPEN_INDEX_ON_DISK);
    ASSERT_TRUE(help.opened());
    help.show(50);
    // The length promises a body but no byte follows it, so the read error is reported and the
    // shown body is empty.
    EXPECT_TRUE(errors.saw(kReadError));
    EXPECT_EQ(help.body(), "");
}

}  // namespace
}  // namespace zeb::test
