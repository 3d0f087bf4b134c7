// What spans every window: the list of windows, sensitivity for modal dialogs and the busy
// cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <X11/Intrinsic.h>

#include "tests/support/gui/toolkit.h"
#include "xm/app/startup.h"
#include "xm/window/destroy.h"
#include "xm/window/task_window.h"
#include "zeb/attr.h"
#include "zeb/slist.h"
#include "zeb/win.h"

namespace {

using zeb::record;
using zeb::test::make_dialog;
using zeb::test::make_window;
using zeb::test::Toolkit;
using zeb::test::WindowSpec;

WINDOW top_level(const char* title, bool menubar = false)
{
    WindowSpec spec;
    spec.title = title;
    spec.menubar = menubar;
    return make_window(xm_task_win, spec);
}

// The state comes from the server and not from the toolkit's records, so it shows what really
// happened to the window.
int map_state(Display* display, Window window)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    return attributes.map_state;
}

TEST(ScreenWindowList, TitlesSortedWithDuplicatesAndWithoutDialogsBeingDestroyed)
{
    Toolkit toolkit;
    WINDOW beta = top_level("beta");
    WINDOW alpha = top_level("Alpha");
    WINDOW again = top_level("beta");
    WINDOW dialog = make_dialog(W_MODELESS, "gamma");
    zebk_vobj_set_title(dialog, "gamma");
    // The resource number keeps this dialog's record after its destruction, so the list has to
    // leave it out by its state.
    WINDOW kept = make_dialog(W_MODELESS, "kept", nullptr, 77);
    zebk_vobj_set_title(kept, "kept");
    zebk_vobj_destroy(kept);

    SLIST list = zebk_scr_list_wins();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> titles;
    std::vector<WINDOW> windows;
    for (SLIST_ELT* e = zebv_slist_get_first(list); e != nullptr;
         e = zebv_slist_get_next(list, e)) {
        // Each entry carries its window's handle as a long. Titles are copied into strings because
        // the list is destroyed before they are compared.
        long data = 0;
        titles.emplace_back(zebv_slist_get(list, e, &data));
        windows.push_back(reinterpret_cast<WINDOW>(data));
    }
    zebv_slist_destroy(list);
    EXPECT_EQ(titles, (std::vector<std::string>{"Alpha", "beta", "beta", "gamma"}));
    EXPECT_EQ(windows[0], alpha);
    // The order of two equal titles is left open, so either window may come first.
    EXPECT_TRUE((windows[1] == beta && windows[2] == again) ||
                (windows[1] == again && windows[2] == beta));
    EXPECT_EQ(windows[3], dialog);
}

TEST(ScreenSensitivity, OtherShellsOrOnlyTheirMenuBars)
{
    Toolkit toolkit;
    WINDOW modal = top_level("modal", true);
    WINDOW other = top_level("other", true);
    // The task window gets a bare widget as its menu bar, since only its sensitivity is read.
    record(xm_task_win)->part.window.menubar =
        XtCreateWidget("bar", coreWidgetClass, record(xm_task_win)->main_widget, nullptr, 0);
    // XtIsSensitive also takes the ancestors into account, so a widget under an insensitive shell
    // counts as insensitive too.
    const auto sensitive = [](zeb::WidgetRef w) { return XtIsSensitive(w) != False; };

    zeb::zebxi_sensitize_windows(record(modal)->outer_widget, FALSE);
    EXPECT_TRUE(sensitive(record(modal)->outer_widget));
    EXPECT_FALSE(sensitive(record(other)->outer_widget));
    EXPECT_FALSE(sensitive(record(xm_task_win)->part.window.menubar));
    // Sensitivity is given back before the attribute changes, so the second half starts with all
    // shells sensitive.
    zeb::zebxi_sensitize_windows(record(modal)->outer_widget, TRUE);
    EXPECT_TRUE(sensitive(record(other)->outer_widget));

    // With this attribute the other shells stay usable and only their menu bars are shut. The
    // modal window's own bar remains sensitive in both modes.
    zebk_vobj_set_attr(nullptr, ATTR_MODAL_MENUS, 1);
    zeb::zebxi_sensitize_windows(record(modal)->outer_widget, FALSE);
    EXPECT_TRUE(sensitive(record(other)->outer_widget));
    EXPECT_FALSE(sensitive(record(other)->part.window.menubar));
    EXPECT_TRUE(sensitive(record(modal)->part.window.menubar));
    EXPECT_FALSE(sensitive(record(xm_task_win)->part.window.menubar));
}

TEST(BusyCursor, CoversAreMadeOnceAndUnmappedWhenTurnedOff)
{
    Toolkit toolkit;
    WINDOW first = top_level("first");
    WINDOW dialog = make_dialog(W_MODELESS, "dialog");
    // A cover is viewable only when its ancestors are mapped as well, so the showing of the
    // windows is handled first.
    zeb::test::Toolkit::process_pending();

    zebk_scr_set_busy_cursor();
    const zeb::XResourceId cover = record(first)->busy_cover;
    ASSERT_NE(cover, 0U);
    EXPECT_NE(record(dialog)->busy_cover, 0U);
    EXPECT_EQ(zeb::zebxi_wait_cursor_on(), TRUE);
    EXPECT_EQ(map_state(toolkit.observer(), cover), IsViewable);

    // This window appears while the cursor is already on. The repeated call then makes no cover
    // for it; it gets one when the cursor is next turned on.
    WINDOW later = top_level("later");
    zebk_scr_set_busy_cursor();
    EXPECT_EQ(record(later)->busy_cover, 0U);

    zeb::zebxi_set_wait_cursors(FALSE);
    // The server must have handled the toolkit's unmap request before the observer asks for the
    // state.
    XSync(zeb_display, False);
    EXPECT_EQ(map_state(toolkit.observer(), cover), IsUnmapped);
    zebk_scr_set_busy_cursor();
    // The same id shows that the old cover is mapped again and not replaced.
    EXPECT_EQ(record(first)->busy_cover, cover);
    EXPECT_NE(record(later)->busy_cover, 0U);
    EXPECT_EQ(map_state(toolkit.observer(), cover), IsViewable);
}

}  // namespace
