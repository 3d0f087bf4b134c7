/*
 * Puts a notebook in a shown parent window and drives it with pointer input sent through the X
 * server. SetUp must run first: it starts the toolkit and gives the parent a handler, which finds
 * the running test through a file-level pointer, stores each E_CONTROL event and then calls
 * on_control. Input travels over the observer's connection and is handled only when events are
 * pumped, so tests pump between an action and its check.
 */
#include "tests/native/notebook/notebook_fixture.h"

#include <X11/Intrinsic.h>

#include "tests/support/gui/xserver.h"
#include "tests/xm/support/shown_window.h"
#include "xm/app/startup.h"
#include "zeb/ctl.h"
#include "zeb/notebk.h"
#include "zeb/win.h"

namespace zeb::test {

namespace {

NotebookTest* current = nullptr;

long parent_handler(WINDOW, EVENT* event)
{
    if (event->type == E_CONTROL && current != nullptr) {
        // Stored before on_control runs, so a test waiting for controls to fill still sees the
        // event when its handler destroys the notebook.
        current->controls.push_back(*event);
        if (current->on_control)
            current->on_control(*event);
    }
    return 0;
}

}  // namespace

void NotebookTest::SetUp()
{
    current = this;
    toolkit.emplace();
    parent = shown_window("notebook", 640, 400);
    ASSERT_NE(parent, nullptr);
    record(parent)->handler = parent_handler;
    zebk_win_set_event_mask(parent, -1);
}

WINDOW NotebookTest::make_notebook(int width, const std::vector<const char*>& titles, bool faces)
{
    const RECT rect{10, 10, 310, static_cast<short>(10 + width)};
    WINDOW notebook = zebk_ctl_create(WC_NOTEBOOK, &rect, "notebook", parent, 0, nullptr, 7);
    EXPECT_NE(notebook, nullptr);
    if (notebook == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const auto tab = static_cast<short>(i);
        zebv_notebk_add_tab(notebook, tab, titles[i], nullptr);
        zebv_notebk_add_page(notebook, tab, 0, titles[i], nullptr);
        if (faces)
            zebv_notebk_create_face(notebook, tab, 0, 0, nullptr, nullptr);
    }
    if (!titles.empty())
        zebv_notebk_set_front_page(notebook, 0, 0);
    // Bringing the first page to the front can itself send E_CONTROL; tests are to count only what
    // they cause.
    controls.clear();
    // A strip height other than 0 shows that the notebook has been laid out, which tests need
    // before they aim at tabs. The null check ends the wait if the notebook is gone.
    pump_until([&] {
        return notebook_state(notebook) == nullptr || state_of(notebook).strip_height != 0;
    });
    return notebook;
}

void NotebookTest::press(WINDOW notebook, int x, int y, bool down)
{
    Position root_x = 0;
    Position root_y = 0;
    XtTranslateCoords(record(notebook)->client_widget, static_cast<Position>(x),
                      static_cast<Position>(y), &root_x, &root_y);
    move_pointer(toolkit->observer(), 0, root_x, root_y);
    press_button(toolkit->observer(), 1, down);
}

void NotebookTest::click(WINDOW notebook, int x, int y)
{
    press(notebook, x, y, true);
    press(notebook, x, y, false);
}

bool NotebookTest::visible(WINDOW win)
{
    return win != nullptr && record(win)->visible != 0;
}

NotebookState& state_of(WINDOW notebook)
{
    static NotebookState none{};
    NotebookState* st = notebook_state(notebook);
    EXPECT_NE(st, nullptr);
    return st != nullptr ? *st : none;
}

}  // namespace zeb::test
