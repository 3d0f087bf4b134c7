#include "tests/storm/gallery_run.h"

#include <array>
#include <sstream>
#include <string_view>

#include <unistd.h>

#include "tests/storm/screen_survey.h"
#include "tests/support/gui/xserver.h"

namespace zeb::test {

GalleryRun::GalleryRun(const std::string& folder)
{
    process_ = std::make_unique<AppProcess>([&folder] {
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        char program[] = GALLERY_PROGRAM;
        char* argv[] = {program, nullptr};
        execv(program, argv);
        _exit(127);
    });
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    started_ = wait_for(
        [&] {
            for (const ShownWindow& w : survey(display)) {
                if (w.title == kGalleryTitle)
                    return true;
            }
            return process_->wait_exit(std::chrono::milliseconds(0)).has_value();
        },
        30000ms);
    started_ = started_ && !process_->wait_exit(std::chrono::milliseconds(0)).has_value();
    XCloseDisplay(display);
}

std::string complaints(const std::string& errors)
{
    static constexpr std::array<std::string_view, 6> kSigns = {
        "Sanitizer", "runtime error:", "X Error", "Warning:", "Error:", "XIO:",
    };
    // Motif warns when it cannot grab the pointer or keyboard for a menu because another
    // client, the window manager, holds the grab at that moment: a race, not a fault.
    static constexpr std::array<std::string_view, 2> kRaces = {
        "XtGrabPointer failed",
        "XtGrabKeyboard failed",
    };
    std::string text = errors;
    for (std::string_view race : kRaces) {
        for (std::size_t at; (at = text.find(race)) != std::string::npos;) {
            // The warning's block runs from its "Warning:" line to the blank line after it.
            const std::size_t start = text.rfind("Warning:", at);
            const std::size_t end = text.find("\n\n", at);
            text.erase(start == std::string::npos ? at : start,
                       (end == std::string::npos ? text.size() : end + 2) -
                           (start == std::string::npos ? at : start));
        }
    }
    std::istringstream lines(text);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        for (std::string_view sign : kSigns) {
            if (line.find(sign) != std::string::npos) {
                found += line + "\n";
                break;
            }
        }
    }
    return found;
}

}  // namespace zeb::test
