// Built-in cursors are made once; application cursors come from the resource table.
#include "native/cursor/cursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/errors.h"
#include "tests/support/gui/toolkit.h"
#include "xm/app/icon_table.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"
#include "zeb/win.h"

namespace {

using zeb::test::make_control;
using zeb::test::make_window;
using zeb::test::Toolkit;
using zeb::test::WindowSpec;

// A 16 by 16 arrow and its outline.
const unsigned char arrow_bits[32] = {0x01, 0x00, 0x03, 0x00, 0x07, 0x00, 0x0f, 0x00};
XRES_CURSOR arrow{16, 16, 0, 0, arrow_bits};
// The mask uses the arrow's own bits, so one array backs both resources. Its 32 bytes make 16 rows
// of two, and the ones not listed are zero.
XRES_CURSOR arrow_mask{16, 16, 0, 0, arrow_bits};

TEST(Cursors, TheHourglassIsMadeOnceForEveryWindow)
{
    Toolkit toolkit;
    WINDOW first = make_window(xm_task_win, WindowSpec{});
    WINDOW second = make_window(xm_task_win, WindowSpec{});
    zebk_win_set_cursor(first, zeb::kWaitCursor);
    const zeb::XResourceId made = zeb::zebki_cursor_find(zeb::kWaitCursor, 0);
    ASSERT_NE(made, 0U);
    // A cursor made again for the second window would show up here as a different id.
    zebk_win_set_cursor(second, zeb::kWaitCursor);
    EXPECT_EQ(zeb::zebki_cursor_find(zeb::kWaitCursor, 0), made);
    EXPECT_EQ(zebk_win_get_cursor(first), zeb::kWaitCursor);
    EXPECT_EQ(zebk_win_get_cursor(second), zeb::kWaitCursor);
    zebk_win_set_cursor(first, 0);
    EXPECT_EQ(zebk_win_get_cursor(first), 0);
    // No window has set the help cursor in this test, yet looking it up must still give an id.
    EXPECT_NE(zeb::zebki_cursor_find(zeb::kHelpCursor, 0), 0U);
}

TEST(Cursors, ApplicationCursorsWithAndWithoutMask)
{
    Toolkit toolkit;
    // Cursor 20 stands without a mask row, 21 is paired with 1021, and the row with a null type
    // ends the table.
    XRES_ENTRY table[] = {{"CURSOR", 20, &arrow},
                          {"CURSOR", 21, &arrow},
                          {"CURSOR", 1021, &arrow_mask},
                          {nullptr, 0, nullptr}};
    zeb::zebxi_xres_init(table);
    WINDOW win = make_window(xm_task_win, WindowSpec{});
    zeb::test::ErrorCapture errors;
    zebk_win_set_cursor(win, 20);
    zebk_win_set_cursor(win, 21);
    EXPECT_EQ(zebk_win_get_cursor(win), 21);
    EXPECT_TRUE(errors.ids().empty());

    zebk_win_set_cursor(win, 22);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{0x0034C3C8});
    // The table is a local array, so it is taken out of use before it goes out of scope.
    zeb::zebxi_xres_init(nullptr);
}

TEST(Cursors, RefusesBadIdsAndWindowsWithoutAClientArea)
{
    Toolkit toolkit;
    WINDOW win = make_window(xm_task_win, WindowSpec{});
    WINDOW button = make_control(win, WC_PUSHBUTTON, "OK", RECT{0, 0, 20, 60});
    zeb::test::ErrorCapture errors;
    // The five bad calls below report one error each, and the ids are compared in call order: -1
    // gives the first, the unknown cursor 11 the second, the two calls on a button the next two.
    zebk_win_set_cursor(win, -1);
    zeb::zebki_cursor_find(11, 0);
    zebk_win_set_cursor(button, 0);
    zebk_win_get_cursor(button);
    // The address of a plain int serves as a handle that belongs to no window.
    int stranger = 0;
    zebk_win_get_cursor(reinterpret_cast<WINDOW>(&stranger));
    EXPECT_EQ(errors.ids(),
              (std::vector<MSG_ID>{0x0034C3CD, 0x0034C3C3, 0x0034C3D7, 0x0034C3E1, 0x0034C3DC}));
}

}  // namespace
