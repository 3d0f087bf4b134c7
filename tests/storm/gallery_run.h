// The gallery program on a test display, run as a person would start it, with what it writes
// to standard error kept for judging.
#pragma once

#include <memory>
#include <string>

#include "tests/support/gui/app_process.h"

namespace zeb::test {

// The title of the gallery's first window; closing it quits.
inline constexpr const char* kGalleryTitle = "gallery - zeb gallery";

// Starts the gallery in the folder, which becomes its current directory, and waits for its
// window; the process is killed on destruction if still running.
class GalleryRun {
public:
    explicit GalleryRun(const std::string& folder);

    // Whether the gallery's window came up.
    bool started() const { return started_; }
    AppProcess& process() { return *process_; }

private:
    std::unique_ptr<AppProcess> process_;
    bool started_ = false;
};

// The lines of a program's standard error that show a fault: a sanitizer's report, an X error,
// an Xt or Motif warning. Empty when there are none.
std::string complaints(const std::string& errors);

}  // namespace zeb::test
