// A shown window holding a notebook, with the E_CONTROL events its parent receives.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "native/notebook/notebook.h"
#include "tests/support/errors.h"
#include "tests/xm/support/running_toolkit.h"
#include "zeb/event.h"

namespace zeb::test {

class NotebookTest : public ::testing::Test {
protected:
    void SetUp() override;

    // A notebook of the width over the parent, with tabs of the titles and one page each.
    WINDOW make_notebook(int width, const std::vector<const char*>& titles, bool faces = true);
    // Clicks, or presses (down) and releases, at a point of the notebook's client area.
    void click(WINDOW notebook, int x, int y);
    void press(WINDOW notebook, int x, int y, bool down);
    static bool visible(WINDOW win);

public:
    std::optional<RunningToolkit> toolkit;
    WINDOW parent = nullptr;
    std::vector<EVENT> controls;  // the E_CONTROL events the parent received
    std::function<void(const EVENT&)> on_control;
};

// The notebook's state; fails the test when it has none.
NotebookState& state_of(WINDOW notebook);

}  // namespace zeb::test
