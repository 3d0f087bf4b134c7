/*
 * Builds the windows and extension objects for the event tests and records what their handlers
 * see. An event sent to a window passes through the real dispatch, reaches probe_handler for each
 * object that gets it, and ends in journal_window, both of which append to the one shared journal.
 * Tests take a mark before sending and compare what was added since, so entries from the setup do
 * not disturb them.
 */
#include "tests/core/window/window_fixture.h"

#include "core/window/qel.h"
#include "core/window/record.h"
#include "tests/support/window_records.h"
#include "xm/app/attributes.h"
#include "xm/window/task_window.h"
#include "zeb/win.h"

namespace zeb::test {

std::vector<std::string> journal;

namespace {

// Indexed by event type, so the order has to follow the event constants from 0 up to E_QEL.
constexpr const char* kNames[] = {
    "CREATE",   "DESTROY",    "FOCUS",     "SIZE", "UPDATE",  "CLOSE",   "MOUSE_DOWN",
    "MOUSE_UP", "MOUSE_MOVE", "MOUSE_DBL", "CHAR", "VSCROLL", "HSCROLL", "COMMAND",
    "FONT",     "CONTROL",    "TIMER",     "QUIT", "HELP",    "USER",    "QEL",
};

std::string name_of(const EVENT& e)
{
    if (e.type == E_QEL) {
        if (e.v.qel.code == QEL_MSG_CREATE)
            return "create";
        if (e.v.qel.code == QEL_MSG_DESTROY)
            return "destroy";
        return "msg " + std::to_string(e.v.qel.code);
    }
    return e.type >= 0 && e.type <= E_QEL ? kNames[e.type] : std::to_string(e.type);
}

// Journals before acting, so entries from nested or later handlers follow its own. Private
// messages are answered 0 and never reach the probe's action.
long probe_handler(QEL self, EVENT* event)
{
    auto* probe = static_cast<Probe*>(zeb::record(self)->data);
    journal.push_back(probe->name + ":" + name_of(*event));
    if (event->type == E_QEL)
        return 0;
    return probe->act ? probe->act(self, event) : pass_on(self, event);
}

long journal_window(WINDOW win, EVENT* event)
{
    journal.push_back(std::string(static_cast<const char*>(zeb::record(win)->head.app_data)) + ":" +
                      name_of(*event));
    return 7;
}

}  // namespace

long pass_on(QEL self, EVENT* event)
{
    return zebv_qel_call_next(nullptr, self, event);
}

// The screen comes first because the other two are made under it.
void WindowEvents::SetUp()
{
    journal.clear();
    zeb::zebxi_init_sys_attr_table();
    screen = make("screen", WK_SCREEN, W_SCREEN, nullptr, -1);
    task = make("task", WK_TASK, W_TASK, screen, -1);
    xm_screen_win = screen;
    xm_task_win = task;
    doc = make("doc", WK_TOPLEVEL, W_DOC, screen, -1);
}

void WindowEvents::TearDown()
{
    zebv_qel_term();
}

WINDOW WindowEvents::make(const char* name, long kind, int type, WINDOW parent, long mask)
{
    WINDOW win = make_window(kind, type, parent);
    WindowRecord* w = zeb::record(win);
    // Only the pointer is kept, so the name must outlive the window; string literals do.
    w->head.app_data = const_cast<char*>(name);
    w->handler = journal_window;
    w->event_mask = mask;
    return win;
}

QEL WindowEvents::add(WINDOW win, const std::string& name, long mask, int where,
                      std::function<long(QEL, EVENT*)> act, const char* class_name)
{
    // The object keeps a pointer to its Probe. A deque does not move its elements when it grows at
    // the end, so earlier pointers stay good.
    probes.push_back(Probe{name, std::move(act)});
    return zebv_qel_create(win, &probes.back(), where, probe_handler, mask, class_name, 0);
}

EVENT WindowEvents::event(int type)
{
    EVENT e{};
    e.type = type;
    return e;
}

long WindowEvents::send(WINDOW win, int type)
{
    EVENT e = event(type);
    return zebv_win_dispatch_event(win, &e);
}

std::size_t WindowEvents::mark()
{
    return journal.size();
}

std::vector<std::string> WindowEvents::journal_since(std::size_t from)
{
    return {journal.begin() + static_cast<long>(from), journal.end()};
}

}  // namespace zeb::test
