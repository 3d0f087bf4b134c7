/*
 * Packs a help file from a text description, opens it in a toolkit running on a test display, and
 * makes input events by hand. A test constructs HelpWindows, calls show() to display a topic, then
 * reads the window's state or passes a made event straight to a handler. Construction writes the
 * side files first, then packs the description and opens the result; a failure to open throws, so
 * a constructed object has both its handle and its viewer state.
 */
#include "tests/help/window/window_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

#include "help/core/services.h"
#include "help/viewer/topic/perwindow.h"
#include "tests/xm/support/running_toolkit.h"

namespace zeb::test {
namespace {

// Stops after topic 4's title, so that default_description() can append that topic's body
// directly; a new topic belongs before it.
constexpr const char* kManual = R"(
title = "Window test"

[[topic]]
id = 1
title = "First"
next = 2
body = """
See {jump 2 the second} or {popup 3 a word}.
More text.
"""

[[topic]]
id = 2
title = "Second"
previous = 1
body = "The second topic."

[[topic]]
id = 3
title = "Word"
body = "A word, explained."

[[topic]]
id = 4
title = "Long"
)";

}  // namespace

// Topic 4 holds many lines, to be scrolled.
std::string default_description()
{
    std::string text = kManual;
    text += "body = \"\"\"\n";
    for (int i = 0; i < 400; ++i)
        text += "Line " + std::to_string(i) + "\n";
    return text + "\"\"\"\n";
}

HelpWindows::HelpWindows(unsigned long flags) : HelpWindows(flags, default_description()) {}

HelpWindows::HelpWindows(unsigned long flags, const std::string& description,
                         const HelpFiles& files, HelpScreen screen)
    : toolkit_(std::make_unique<RunningToolkit>(ToolkitOptions{
          .server = ServerOptions{.screens = {ScreenSpec{screen.width, screen.height, 24}},
                                  .window_manager = screen.window_manager},
          .uid_file = HELP_UID_FILE}))
{
    // Events reach handlers as in a running application.
    zeb_initialized = TRUE;
    for (const auto& [name, bytes] : files)
        write_file(dir_.at(name), bytes);
    const std::string path = pack_help(dir_, "manual", description);
    FILE_SPEC file{};
    std::snprintf(file.name, sizeof file.name, "%s", path.c_str());
    help_ = zeb_help_open_helpfile(&file, flags | HELP_OPEN_NO_MENU_ASSOC);
    if (help_ != nullptr)
        info_ = zebvi_help_get_hpinfo(help_);
    // One check covers both failures: a file that did not open leaves help_ null, and info_ then
    // keeps its initial null.
    if (info_ == nullptr)
        throw std::runtime_error("the help file did not open");
}

HelpWindows::~HelpWindows()
{
    // This runs before the members are destroyed, so the toolkit and the scratch directory still
    // exist during the close.
    if (help_ != nullptr)
        zeb_help_close_helpfile(help_);
}

help::PerWindow& HelpWindows::state(WINDOW window)
{
    help::PerWindow* pw = help::helpg_get_perwindow(info_, window);
    if (pw == nullptr)
        throw std::runtime_error("no help window state");
    return *pw;
}

void HelpWindows::show(long topic)
{
    zeb_help_display_topic(help_, topic);
    settle();
}

void HelpWindows::settle()
{
    // The condition is never met, so the time limit ends the wait.
    pump_until([] { return false; }, std::chrono::milliseconds(200));
}

EVENT control_event(int id)
{
    EVENT event{};
    event.type = E_CONTROL;
    event.v.ctl.id = static_cast<short>(id);
    return event;
}

EVENT command_event(short tag)
{
    EVENT event{};
    event.type = E_COMMAND;
    event.v.cmd.tag = tag;
    return event;
}

EVENT char_event(int ch, bool virtual_key)
{
    EVENT event{};
    event.type = E_CHAR;
    event.v.chr.ch = ch;
    event.v.chr.virtual_key = virtual_key ? TRUE : FALSE;
    return event;
}

EVENT mouse_event(int type, int v, int h, short button)
{
    EVENT event{};
    event.type = type;
    event.v.mouse.where = POINT{static_cast<short>(v), static_cast<short>(h)};
    event.v.mouse.button = button;
    return event;
}

const help::Tangle* first_link(const help::PerWindow& pw)
{
    // The walk starts after tangle_first and stops before tangle_last, so neither of those two is
    // examined.
    for (const help::Tangle* t = pw.tangle_first->next; t != nullptr && t != pw.tangle_last;
         t = t->next) {
        if (t->kind == help::kTangleJump || t->kind == help::kTanglePopup)
            return t;
    }
    return nullptr;
}

}  // namespace zeb::test
