// Help files of arbitrary bytes, opened with the topic index in memory and on disk. Every
// entry of the index has its topic line read and its topic looked up again; its body is read,
// copied into the state of a topic window and of a pop-up, laid out in each against a fixed
// font table, and taken back as plain text. The toolkit runs on a private display, so that
// readable pictures become pixmaps and are laid out. A problem report of the help code ends
// the viewer by design and is taken quietly here.
#include "help/viewer/file/helpfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include <X11/Xlib.h>

#include "fuzz/memory_file.h"
#include "fuzz/quiet_errors.h"
#include "help/runtime/memory.h"
#include "help/runtime/problems.h"
#include "help/viewer/file/topic_line.h"
#include "help/viewer/layout/layout.h"
#include "help/viewer/topic/body.h"
#include "help/viewer/topic/perwindow.h"
#include "tests/xm/support/running_toolkit.h"

namespace {

using namespace zeb::help;

constexpr long kIndexEntrySize = 8;
constexpr Box kTopicArea{400, 600};
constexpr Box kScreen{768, 1024};
constexpr int kByteWidth = 6;

// Metrics the font entries take in turn, as if their fonts had been mapped.
struct Metrics {
    int ascent;
    int descent;
    int leading;
};
constexpr Metrics kMetrics[] = {{8, 2, 2}, {12, 3, 1}, {5, 1, 0}};

long take_problem(int, const char*)
{
    return 0;
}

int fixed_width(const LayoutEnv&, const Tangle& element)
{
    return element.length * kByteWidth;
}

void give_metrics(HelpInfo& info)
{
    for (int k = 0; k < info.font_count; ++k) {
        const Metrics& m = kMetrics[k % std::size(kMetrics)];
        FontEntry& font = info.fonts[k];
        font.ascent = m.ascent;
        font.descent = m.descent;
        font.leading = m.leading;
        font.height = m.ascent + m.descent + m.leading;
    }
    info.fonts_mapped = 1;
}

void take_plain_text(HelpInfo& info, PerWindow* pw)
{
    char* text = nullptr;
    long length = 0;
    if (helpi_raw_text(&info, pw, &text, &length, true) == 0)
        return;
    if (length < 1 || text[length - 1] != '\0')
        std::abort();
    helpu_free(text, __FILE__, __LINE__);
}

void show(HelpInfo& info, PerWindow* pw, std::string_view body)
{
    if (pw == nullptr || helpi_new_topic(&info, pw) == nullptr ||
        helpi_realloc_body(pw, body, BodySource::kFile) == nullptr)
        return;
    if (pw->body[pw->body_length] != 4)
        std::abort();
    const LayoutEnv env{&info, pw, fixed_width};
    if (pw->kind == kPopupWindow)
        size_popup(env, pw->tangle_last, pw->body, pw->body_length, kScreen);
    else
        do_parse(env, pw->tangle_last, pw->body, pw->body_length, kTopicArea);
    take_plain_text(info, pw);
}

void read_every_topic(HelpInfo& info)
{
    give_metrics(info);
    PerWindow* topic_window = helpi_init_win_data(&info, kTopicWindow);
    PerWindow* popup = helpi_init_win_data(&info, kPopupWindow);
    for (long k = 0; k < info.topic_count; ++k) {
        const long offset =
            helpi_get_topic_loc(info.stream, info.index_offset + kIndexEntrySize * k);
        long id = 0;
        char* title = nullptr;
        unsigned char kind = 0;
        long next = 0;
        long previous = 0;
        unsigned char keyword_count = 0;
        char** keywords = nullptr;
        if (helpi_read_topicline(&info, offset, &id, &title, &kind, &next, &previous,
                                 &keyword_count, &keywords) != 0)
            continue;
        const TopicBody body = helpi_read_body(&info);
        if (body.bytes != nullptr) {
            const std::string_view bytes(body.bytes, static_cast<std::size_t>(body.length));
            show(info, topic_window, bytes);
            show(info, popup, bytes);
        }
        helpu_free(body.bytes, __FILE__, __LINE__);
        helpu_free(title, __FILE__, __LINE__);
        helpi_free_keywords(keywords, keyword_count);
        helpi_find_topic(&info, id);
        helpi_find_topic(&info, next);
    }
    helpi_free_win_data(&info, popup);
    helpi_free_win_data(&info, topic_window);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zeb::test::ToolkitOptions options;
    options.server.window_manager = false;
    static std::unique_ptr<zeb::test::RunningToolkit> toolkit;
    toolkit = std::make_unique<zeb::test::RunningToolkit>(options);
    zeb::fuzz::take_messages_quietly();
    helpu_set_problems_func(take_problem);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zeb::fuzz::MemoryFile file({data, size});
    if (file.path().empty())
        return 0;
    for (const unsigned long flags : {0UL, HELP_OPEN_INDEX_ON_DISK}) {
        std::string path = file.path();
        HelpInfo info{};
        info.path = path.data();
        info.open_flags = flags;
        if (open_helpfile(&info) != 0)
            read_every_topic(info);
        close_helpfile(&info);
    }
    XSync(zeb_display, False);
    return 0;
}
