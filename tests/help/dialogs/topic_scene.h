// A topic window on a running toolkit without the viewer's window resources: a plain window
// with a drawing area and a per-window state whose view measures and draws there, for one
// help file handle with one font.
#pragma once

#include <string_view>

#include <zeb/types.h>

#include "help/viewer/records.h"

namespace zeb::test {

class TopicScene {
public:
    TopicScene();
    ~TopicScene();
    TopicScene(const TopicScene&) = delete;
    TopicScene& operator=(const TopicScene&) = delete;

    // Lays the body out as the window's topic; bytes as a help file holds them.
    void show(std::string_view body);

    help::HelpInfo& info() { return handle_.info; }
    help::PerWindow& pw() { return *pw_; }
    WINDOW window() const { return window_; }

private:
    help::HelpHandle handle_{};
    help::FontEntry font_{};
    help::ViewRecord view_{};
    help::PerWindow* pw_ = nullptr;
    WINDOW window_ = nullptr;
};

}  // namespace zeb::test
