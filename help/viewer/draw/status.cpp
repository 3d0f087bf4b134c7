/*
 * Builds the status text of a topic window in the buffer that the draw context holds.
 * helpi_get_std_help_info gathers two numbers and a mark, has format_status expand two string
 * resources into local pieces, then joins the pieces. The returned pointer leads to that shared
 * buffer, so the next call overwrites the text.
 */
#include "help/viewer/draw/status.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "help/viewer/draw/draw_context.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/window/strings.h"

namespace zeb::help {

constinit ModuleContext<DrawContext> draw_context;

namespace {

constexpr long kPositionFormat = 31348;
constexpr long kMarkFormat = 31350;
constexpr std::size_t kPieceSize = 256;

}  // namespace

void format_status(char* buffer, std::size_t size, const char* format, const long* numbers,
                   int count, char mark)
{
    if (size == 0)
        return;
    std::size_t used = 0;
    int next_number = 0;
    auto put = [&](const char* text, std::size_t length) {
        // One byte is held back for the closing NUL, so used never passes size - 1. With size 8
        // and used 5, room is 2 and a longer piece is cut to 2.
        const std::size_t room = size - 1 - used;
        const std::size_t taken = length < room ? length : room;
        std::memcpy(buffer + used, text, taken);
        used += taken;
    };
    for (const char* at = format != nullptr ? format : ""; *at != '\0'; ++at) {
        // Once the numbers run out, a further "%d" fails this test and goes out through the last
        // branch, '%' now and 'd' on the next turn.
        if (at[0] == '%' && at[1] == 'd' && next_number < count) {
            char digits[24];
            const int length = std::snprintf(digits, sizeof(digits), "%ld", numbers[next_number++]);
            put(digits, static_cast<std::size_t>(length));
            ++at;
        } else if (at[0] == '%' && at[1] == 'c') {
            put(&mark, 1);
            ++at;
        } else if (at[0] == '%' && at[1] == '%') {
            put("%", 1);
            ++at;
        } else {
            put(at, 1);
        }
    }
    buffer[used] = '\0';
}

const char* helpi_get_std_help_info(HelpInfo* info, PerWindow* pw)
{
    char* status = draw_context->status;
    // Emptied first so that a NULL window state gives an empty string and not the text of an
    // earlier call.
    status[0] = '\0';
    if (pw == nullptr)
        return status;
    const long numbers[2] = {helpi_topic_thread_pos(info, pw), pw->history_count};
    const char mark = helpi_is_marked(info, pw, pw->topic_id) != 0 ? 'X' : ' ';
    char position[kPieceSize];
    char marked[kPieceSize];
    format_status(position, sizeof(position), helpg_fetch_string(kPositionFormat, ""), numbers, 2,
                  mark);
    // With a count of 0, a "%d" in this string stays as it is; only the mark is filled in.
    format_status(marked, sizeof(marked), helpg_fetch_string(kMarkFormat, ""), numbers, 0, mark);
    // The two pieces joined by two spaces, cut to the buffer.
    const std::size_t size = sizeof(draw_context->status);
    std::size_t used = 0;
    for (const char* piece :
         {static_cast<const char*>(position), "  ", static_cast<const char*>(marked)}) {
        const std::size_t length = std::min(std::strlen(piece), size - 1 - used);
        std::memcpy(status + used, piece, length);
        used += length;
    }
    status[used] = '\0';
    return status;
}

}  // namespace zeb::help
