// Workload data and reporting shared by the benchmark programs, so that every
// subject draws the same shapes and edits the same text.
//
// A program takes one workload name and prints one line per measured phase:
//     <phase> <milliseconds> <X requests> <peak RSS in KiB>
// With BENCH_HOLD=<seconds> set, it leaves its window up for inspection.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <unistd.h>

namespace bench {

constexpr int kCanvasWidth = 1024, kCanvasHeight = 768;  // drawing workloads
constexpr int kWindowWidth = 800, kWindowHeight = 600;   // widget workloads
constexpr int kShapes = 100000, kRectSize = 20;
constexpr int kStrings = 50000, kStringLength = 20;
constexpr int kImageDraws = 50;
constexpr int kParagraphs = 2000, kParagraphLength = 400, kInserts = 2000;
constexpr int kTreeFolders = 100, kTreeLeaves = 99, kTreePages = 100;
constexpr int kListItems = 10000;
constexpr char kString[kStringLength + 1] = "Twenty characters ok";
constexpr const char* kMenus[] = {"File", "Edit", "Help"};
constexpr const char* kMenuItems[] = {"One", "Two", "Three", "Four"};

struct Point {
    int x, y;
};

// Origin of shape i, scattered so that no shape or string is clipped.
inline Point origin(int i)
{
    return {i * 37 % 860, 16 + i * 53 % 640};
}

// Far end of line i: up to 100 pixels right of and below its origin.
inline Point line_end(int i)
{
    return {origin(i).x + i % 101, origin(i).y + i % 97};
}

// One of 16 colours, as 0xRRGGBB; none is black or white.
inline unsigned colour(int i)
{
    return 0x204060u + 0x0d0905u * (i % 16);
}

// A canvas-sized gradient, three bytes per pixel.
inline std::vector<unsigned char> rgb_image()
{
    std::vector<unsigned char> rgb;
    rgb.reserve(kCanvasWidth * kCanvasHeight * 3);
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x)
            for (int channel : {x, y, x + y})
                rgb.push_back(channel & 0xff);
    return rgb;
}

// The words that the document and typing repeat; paragraph p of the document starts at
// character p of them, so paragraphs kProsePeriod apart are alike.
constexpr char kWords[] = "a line of plain words that wraps at the margin ";
constexpr int kProsePeriod = sizeof kWords - 1;

// Character i of an endless run of words, for the document and for typing.
inline char prose(int i)
{
    return kWords[i % kProsePeriod];
}

// Paragraphs of kParagraphLength characters plus a newline each, kParagraphs of them unless
// a longer document is asked for.
inline std::string document(int paragraphs = kParagraphs)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(paragraphs) * (kParagraphLength + 1));
    for (int p = 0; p < paragraphs; ++p) {
        for (int i = 0; i < kParagraphLength; ++i)
            text += prose(p + i);
        text += '\n';
    }
    return text;
}

// Where typing starts: halfway through the middle paragraph.
constexpr int kMiddle = kParagraphs / 2 * (kParagraphLength + 1) + kParagraphLength / 2;

inline std::string item_label(int i)
{
    return "Item " + std::to_string(i);
}

[[noreturn]] inline void fail(const char* why)
{
    std::fprintf(stderr, "bench: %s\n", why);
    std::exit(1);
}

// VmHWM, unlike getrusage, does not count the process image before exec.
inline long peak_rss_kib()
{
    long kib = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        // The kernel writes the line; a match count of 1 is all the checking it needs.
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld", &kib) == 1)  // NOLINT(cert-err34-c)
                break;
        std::fclose(status);
    }
    return kib;
}

// Times `work` up to the moment the server has executed all it was sent.
// The request count includes that closing XSync.
template <typename Work>
void measure(Display* display, const char* phase, Work work)
{
    using Clock = std::chrono::steady_clock;
    XSync(display, False);
    const unsigned long first_request = XNextRequest(display);
    const auto start = Clock::now();
    work();
    XSync(display, False);
    const std::chrono::duration<double, std::milli> took = Clock::now() - start;
    std::printf("%s %.2f %lu %ld\n", phase, took.count(), XNextRequest(display) - first_request,
                peak_rss_kib());
}

// Reports the "start" workload. Its time is left at 0: scripts/bench takes it from
// outside, to include dynamic linking and exit.
inline void report_start(Display* display)
{
    XSync(display, False);
    std::printf("start 0 %lu %ld\n", XNextRequest(display) - 1, peak_rss_kib());
}

inline void hold_if_asked()
{
    std::fflush(stdout);
    if (const char* seconds = std::getenv("BENCH_HOLD"))
        sleep(static_cast<unsigned>(std::strtoul(seconds, nullptr, 10)));
}

}  // namespace bench
