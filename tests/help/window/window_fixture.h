// A help file of a few linked topics opened in the toolkit on a test display, with the help
// viewer's resources.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <zeb/event.h>
#include <zeb/help.h>

#include "help/viewer/records.h"
#include "tests/help/viewer/help_fixture.h"
#include "tests/support/scratch_dir.h"

namespace zeb::test {

class RunningToolkit;

// Files beside a help file's description, such as its pictures: {name, bytes}.
using HelpFiles = std::vector<std::pair<std::string, std::string>>;

// The default help file: topic 1 links to topic 2 and to the pop-up topic 3 on its first line;
// topic 2 is in sequence after 1; topic 4 is long.
std::string default_description();

// The test display's one screen.
struct HelpScreen {
    int width = 640;
    int height = 480;
    bool window_manager = true;
};

// A help file opened in the toolkit on a test display: the default one, or a test's own.
class HelpWindows {
public:
    explicit HelpWindows(unsigned long flags = 0);
    HelpWindows(unsigned long flags, const std::string& description, const HelpFiles& files = {},
                HelpScreen screen = {});
    ~HelpWindows();
    HelpWindows(const HelpWindows&) = delete;
    HelpWindows& operator=(const HelpWindows&) = delete;

    help::HelpInfo& info() { return *info_; }
    HELP_HANDLE handle() { return help_; }
    // The topic window shown last, and its state.
    WINDOW topic_window() { return info_->topic_window; }
    help::PerWindow& state(WINDOW window);
    // Displays the topic and waits until its window is drawn.
    void show(long topic);
    // Runs the toolkit's events for a while.
    static void settle();

private:
    std::unique_ptr<RunningToolkit> toolkit_;
    ScratchDir dir_;
    HELP_HANDLE help_ = nullptr;
    help::HelpInfo* info_ = nullptr;
};

// Events as the toolkit delivers them.
EVENT control_event(int id);
EVENT command_event(short tag);
EVENT char_event(int ch, bool virtual_key = false);
EVENT mouse_event(int type, int v, int h, short button);

// The first link element of the window's layout, or NULL.
const help::Tangle* first_link(const help::PerWindow& pw);

}  // namespace zeb::test
