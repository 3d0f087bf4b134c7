// Help files made with helppack, opened by the viewer's services, and a stand-in help window
// that carries a per-window state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <zeb/window.h>

#include "core/window/record.h"
#include "help/viewer/records.h"
#include "tests/support/scratch_dir.h"

namespace zeb::test {

// Writes the description into the directory and packs it; fails the test when helppack does.
std::string pack_help(const ScratchDir& dir, std::string_view name, std::string_view toml);

std::string read_file(const std::string& path);
void write_file(const std::string& path, std::string_view bytes);

// Problem codes reported through the help problem handler while it lives.
class ProblemCapture {
public:
    ProblemCapture();
    ~ProblemCapture();
    ProblemCapture(const ProblemCapture&) = delete;
    ProblemCapture& operator=(const ProblemCapture&) = delete;
    static const std::vector<int>& codes();
};

// An open help file with one window of the kind, which the display uses when it is pending.
// The window is a bare registered record without a display: fonts count as measured, and the
// view has a drawing area but no drawing window, so nothing is measured or drawn.
class OpenHelp {
public:
    explicit OpenHelp(const std::string& path, unsigned long flags = 0,
                      int kind = help::kTopicWindow);
    ~OpenHelp();
    OpenHelp(const OpenHelp&) = delete;
    OpenHelp& operator=(const OpenHelp&) = delete;

    bool opened() const { return opened_; }
    help::HelpInfo& info() { return info_; }
    help::PerWindow& window() { return *pw_; }

    // Shows the topic in the window with the move.
    void show(long topic, int move = help::kMoveNewTopic);
    // The body shown, without its end code.
    std::string body() const;

private:
    std::string path_;
    help::HelpInfo info_{};
    help::PerWindow* pw_ = nullptr;
    WindowRecord record_{};
    help::ViewRecord view_{};
    bool opened_ = false;
};

}  // namespace zeb::test
