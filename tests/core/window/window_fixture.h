// Windows and extension objects for driving the event entry without a window system: the
// screen, task and document windows are records made here, and every handler writes what it
// sees into one journal.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "zeb/event.h"
#include "zeb/qel.h"

namespace zeb::test {

// An extension object's part in a case. Without an action it passes every event on.
struct Probe {
    std::string name;
    std::function<long(QEL self, EVENT* event)> act;
};

class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A registered window whose handler journals "name:EVENT" and answers 7.
    static WINDOW make(const char* name, long kind, int type, WINDOW parent, long mask);
    // An object on the window that journals "name:EVENT", "name:create" and "name:destroy".
    QEL add(WINDOW win, const std::string& name, long mask, int where = QEL_AT_END,
            std::function<long(QEL, EVENT*)> act = {}, const char* class_name = "Probe");

    static EVENT event(int type);
    static long send(WINDOW win, int type);

    static std::vector<std::string> journal_since(std::size_t from);
    static std::size_t mark();

    WINDOW screen = nullptr;
    WINDOW task = nullptr;
    WINDOW doc = nullptr;
    std::deque<Probe> probes;
};

// Everything the handlers saw, in order.
extern std::vector<std::string> journal;

// Passes the event on from inside an object's handler.
long pass_on(QEL self, EVENT* event);

}  // namespace zeb::test
