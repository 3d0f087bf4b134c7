// The per-window state: the body buffer and its pictures, and the search lists.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include <zeb/registry.h>
#include <zeb/window.h>

#include "help/runtime/list.h"
#include "help/viewer/topic/body.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/topic/search_lists.h"
#include "tests/help/viewer/help_fixture.h"
#include "tests/support/errors.h"

namespace zeb::test {
namespace {

using help::BodySource;
using help::HelpInfo;
using help::PerWindow;
using help::PictureRecord;

// A window state for a help file without fonts.
struct Window {
    HelpInfo info{};
    PerWindow* pw = help::helpi_init_win_data(&info, help::kTopicWindow);

    Window() { help::helpi_new_topic(&info, pw); }
    ~Window() { help::helpi_free_win_data(&info, pw); }
    std::string body() const
    {
        return std::string(pw->body, static_cast<std::size_t>(pw->body_length));
    }
};

std::string record_bytes(int type)
{
    PictureRecord record{};
    record.type = type;
    record.width = 12;
    record.height = 7;
    record.length = 40;
    record.image = reinterpret_cast<IMAGE>(0x1234);  // forged
    std::string bytes(1, '\5');
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    return bytes;
}

TEST(HelpBody, CopiesTextAndEndsWithEndCode)
{
    Window w;
    ASSERT_NE(help::helpi_realloc_body(w.pw, "Hello\4ignored", BodySource::kFile), nullptr);
    EXPECT_EQ(w.body(), "Hello");
    EXPECT_EQ(w.pw->body[w.pw->body_length], '\4');
    // A stored body need not end in the end code; a second copy appends.
    ASSERT_NE(help::helpi_realloc_body(w.pw, " world", BodySource::kFile), nullptr);
    EXPECT_EQ(w.body(), "Hello world");
    EXPECT_EQ(w.pw->body[w.pw->body_length], '\4');
}

// A byte that is no character of the locale is copied as one byte, never stalling the copy.
TEST(HelpBody, InvalidBytesAreCopiedOneByOne)
{
    for (const char* locale : {"C", "C.UTF-8"}) {
        SCOPED_TRACE(locale);
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr);
        Window w;
        const std::string latin = "caf\xe9 \xff\xfe\xc3";
        ASSERT_NE(help::helpi_realloc_body(w.pw, latin, BodySource::kFile), nullptr);
        EXPECT_EQ(w.body(), latin);
    }
}

TEST(HelpBody, NulBeforeTheEndIsAProblem)
{
    ProblemCapture problems;
    Window w;
    ASSERT_NE(help::helpi_realloc_body(w.pw, std::string_view("ab\0cd", 5), BodySource::kFile),
              nullptr);
    EXPECT_EQ(w.body(), "ab");
    EXPECT_EQ(problems.codes(), std::vector<int>{29190});
}

// Bytes from the file that look like a converted picture are read as a picture in file form;
// these are no readable picture, so the copy fails and keeps none of the forged pointers.
TEST(HelpBody, FileBytesNeverBecomeARecord)
{
    for (const int type : {help::kPictureReadable, help::kPictureConverted}) {
        ErrorCapture errors;
        Window w;
        const std::string body = "x" + record_bytes(type) + "y";
        EXPECT_EQ(help::helpi_realloc_body(w.pw, body, BodySource::kFile), nullptr);
        EXPECT_TRUE(errors.saw(0x01520003));
        EXPECT_EQ(w.pw->body_length, 0);
        EXPECT_EQ(w.pw->images, nullptr);
    }
}

TEST(HelpBody, WindowRecordsAreCopiedAsWritten)
{
    for (const int type : {help::kPictureReadable, help::kPictureConverted}) {
        Window w;
        const std::string body = "x" + record_bytes(type) + "y";
        ASSERT_NE(help::helpi_realloc_body(w.pw, body, BodySource::kWindow), nullptr);
        EXPECT_EQ(w.body(), body);
    }
    // A record cut by the end of the body is no record.
    ErrorCapture errors;
    Window w;
    EXPECT_EQ(help::helpi_realloc_body(w.pw, record_bytes(3).substr(0, 20), BodySource::kWindow),
              nullptr);
    EXPECT_TRUE(errors.saw(0x01520003));
}

// The buffer grows until the next piece fits, also when rounding the used length down would
// give the same capacity again.
TEST(HelpBody, GrowsUntilThePieceFits)
{
    for (const std::size_t text : {65500UL, 65534UL, 65535UL, 8190UL + 65536UL}) {
        SCOPED_TRACE(text);
        Window w;
        const std::string body = std::string(text, 'a') + record_bytes(3) + "z";
        ASSERT_NE(help::helpi_realloc_body(w.pw, body, BodySource::kWindow), nullptr);
        EXPECT_EQ(w.body(), body);
        EXPECT_GE(w.pw->body_capacity, w.pw->body_length + 2);
        EXPECT_EQ(w.pw->body_capacity % 8192, 0);
        EXPECT_EQ(w.pw->body[w.pw->body_length], '\4');
    }
}

TEST(HelpBody, TerminateWritesTheEndCode)
{
    char text[8] = "abc";
    ASSERT_TRUE(help::helpi_terminate_body(text));
    EXPECT_EQ(std::string(text, 5), std::string("abc\4\0", 5));
    char full[3] = {'a', 'b', 'c'};
    EXPECT_FALSE(help::helpi_terminate_body(full));
}

TEST(HelpWindowState, FreshAndFreed)
{
    HelpInfo info{};
    PerWindow* pw = help::helpi_init_win_data(&info, help::kPopupWindow);
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(pw->bookmarks, nullptr);
    EXPECT_EQ(pw->history_current, pw->history_first);
    EXPECT_EQ(pw->tangle_first->next, pw->tangle_last);
    EXPECT_EQ(pw->tangle_last->line_number, 2147483647);
    EXPECT_EQ(pw->reset_scroll_bar, 1);

    WindowRecord record{};
    record.head.magic = WINDOW_MAGIC;
    record.head.app_data = pw;
    auto* const window = reinterpret_cast<WINDOW>(&record);
    // A window the registry does not know is never read: it may have been freed.
    EXPECT_EQ(help::helpg_get_perwindow(&info, window), nullptr);
    zebv_any_list_add(window);
    EXPECT_EQ(help::helpg_get_perwindow(&info, window), pw);
    help::helpi_free_win_data(&info, pw);
    // The freed record is not read again.
    EXPECT_EQ(help::helpg_get_perwindow(&info, window), nullptr);
    EXPECT_EQ(help::helpg_get_perwindow(&info, nullptr), nullptr);
    zebv_any_list_remove(window);
}

std::vector<std::pair<std::string, long>> entries(help::HelpList list)
{
    std::vector<std::pair<std::string, long>> out;
    for (const help::HelpListNode* e = list->next->next; e != list->prev; e = e->next)
        out.emplace_back(e->name, e->value);
    return out;
}

constexpr std::string_view kKeywords = R"(
[[topic]]
id = 1
title = "Printing"
keywords = ["print", "page"]
body = "a"
[[topic]]
id = 2
title = "Copying"
keywords = ["print"]
body = "b"
[[topic]]
id = 3
title = "Copying"
keywords = ["print", "copy", "page"]
body = "c"
)";

TEST(HelpSearchLists, KeywordsAndTitlesInCollatingOrder)
{
    ScratchDir dir;
    OpenHelp help(pack_help(dir, "keys", kKeywords));
    ASSERT_TRUE(help.opened());
    help::HelpList keywords = help::helpi_get_keyword_list(&help.info());
    ASSERT_NE(keywords, nullptr);
    const auto words = entries(keywords);
    ASSERT_EQ(words.size(), 3U);
    EXPECT_EQ(words[0].first, "copy");
    EXPECT_EQ(words[1].first, "page");
    EXPECT_EQ(words[2].first, "print");
    using Titles = std::vector<std::pair<std::string, long>>;
    EXPECT_EQ(entries(reinterpret_cast<help::HelpList>(words[2].second)),
              (Titles{{"Copying", 2}, {"Printing", 1}}));
    EXPECT_EQ(entries(reinterpret_cast<help::HelpList>(words[1].second)),
              (Titles{{"Copying", 3}, {"Printing", 1}}));
    help::helpi_dispose_keyword_list(keywords);

    help::HelpList titles = help::helpi_get_topic_titles_list(&help.info());
    EXPECT_EQ(entries(titles), (Titles{{"Copying", 2}, {"Printing", 1}}));
    helpu_llist_dispose(titles);
}

// Thousands of topics, in both index modes: the lists hold each distinct title and keyword
// once, in order.
TEST(HelpSearchLists, ThousandsOfTopics)
{
    constexpr int kTopics = 3000;
    std::string toml;
    for (int k = 1; k <= kTopics; ++k)
        toml += "[[topic]]\nid = " + std::to_string(k) + "\ntitle = \"T" +
                std::to_string(k % 1000 + 1000) + "\"\nkeywords = [\"k" + std::to_string(k % 7) +
                "\"]\nbody = \"x\"\n";
    ScratchDir dir;
    const std::string path = pack_help(dir, "many", toml);
    for (const unsigned long flags : {0UL, help::HELP_OPEN_INDEX_ON_DISK}) {
        OpenHelp help(path, flags);
        ASSERT_TRUE(help.opened());
        help::HelpList titles = help::helpi_get_topic_titles_list(&help.info());
        const auto listed = entries(titles);
        ASSERT_EQ(listed.size(), 1000U);
        EXPECT_EQ(listed.front(), (std::pair<std::string, long>{"T1000", 1000}));
        EXPECT_EQ(listed[1], (std::pair<std::string, long>{"T1001", 1}));
        EXPECT_EQ(titles->value, 1000);
        helpu_llist_dispose(titles);

        help::HelpList keywords = help::helpi_get_keyword_list(&help.info());
        ASSERT_EQ(entries(keywords).size(), 7U);
        help::helpi_dispose_keyword_list(keywords);
        for (const long topic : {1L, 1500L, 3000L}) {
            help.show(topic);
            EXPECT_EQ(help.window().topic_id, topic);
        }
    }
}

}  // namespace
}  // namespace zeb::test
