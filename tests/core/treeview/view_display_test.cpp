// Tree views on a real server with a window manager, driven by real mouse and keyboard input
// and read back pixel by pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <X11/Intrinsic.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "core/window/record.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/window/task_window.h"
#include "zeb/ctl.h"
#include "zeb/treeview.h"
#include "zeb/win.h"

namespace {

using zeb::test::pump_until;

constexpr int kFolders = 500;
constexpr int kLeaves = 9;  // 5,000 nodes in all
constexpr int kLine = 16;
constexpr RECT kViewRect{10, 10, 330, 310};

// One notification as the parent received it. The text is copied out of the node, so it can still
// be compared after the node or the whole view is gone.
struct Notice {
    std::string text;
    bool single, dbl, expanded, collapsed;
};

// Filled by parent_handler, which is a plain function and so reaches the tests through these
// globals. They outlive each fixture object, which is why SetUp empties the list.
std::vector<Notice> notices;
bool destroy_on_notice = false;
// The view that parent_handler destroys; it has to be set before destroy_on_notice is.
WINDOW the_view = nullptr;

// A missing node reads as "-", which no node in these tests has as its text. Longer texts are cut
// to 63 characters.
std::string text_of(TREEVIEW_NODE node)
{
    char buffer[64];
    return node != nullptr ? zebv_treeview_get_node_string(node, buffer, sizeof buffer) : "-";
}

// Records tree view notifications and passes over other events. The entry is stored before the
// view is destroyed, because the text is read from a node that belongs to that view.
long parent_handler(WINDOW, EVENT* event)
{
    if (event->type != E_CONTROL || event->v.ctl.ctl.ctl_type != WC_TREEVIEW)
        return 0;
    const auto& data = event->v.ctl.ctl.ctl_data.treeview;
    notices.push_back({text_of(static_cast<TREEVIEW_NODE>(data.node)), data.single != FALSE,
                       data.dbl != FALSE, data.expanded != FALSE, data.collapsed != FALSE});
    if (destroy_on_notice)
        zebk_vobj_destroy(the_view);
    return 0;
}

// Node callback that refuses the toggle: the double click then changes nothing and sends no
// notification with dbl set.
BOOLEAN veto(WINDOW, TREEVIEW_NODE)
{
    return FALSE;
}

// Node callback that allows the toggle but has destroyed the view by the time it returns, so the
// caller may touch neither the view nor the node afterwards.
BOOLEAN destroy_view(WINDOW view, TREEVIEW_NODE)
{
    zebk_vobj_destroy(view);
    return TRUE;
}

// Gives each test a running toolkit and a document window as the parent of its views. Tests send
// real input through observer(), then pump events until parent_handler has recorded the outcome.
// The toolkit is a member, so it is up before SetUp creates the window and goes down after the
// test body.
class ShownTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        notices.clear();
        const RECT where{40, 40, 400, 400};
        doc_ = zebk_win_create(W_DOC, &where, "trees", 0, xm_task_win, WIN_FLAG_NO_MENUBAR, -1,
                               parent_handler, nullptr);
        ASSERT_NE(doc_, nullptr);
    }

    // 500 expanded folders of nine leaves, the last folder but one refusing to toggle.
    WINDOW big_tree(long attributes)
    {
        WINDOW view = zebv_treeview_create(doc_, &kViewRect, "tree", 0, nullptr, 7, nullptr,
                                           nullptr, nullptr, attributes, kLine);
        TREEVIEW_NODE root = zebv_treeview_get_root_node(view);
        // With everything expanded a folder takes ten rows: folder f is row 10 * f and its leaf i
        // is row 10 * f + 1 + i. Leaf 499.8 is therefore row 4999, and the tests work out their
        // rows this way.
        for (int f = 0; f < kFolders; ++f) {
            const std::string name = "Folder " + std::to_string(f);
            TREEVIEW_NODE folder = zebv_treeview_create_node(
                TREEVIEW_NODE_CONTAINER, nullptr, nullptr, nullptr, name.c_str(),
                f == kFolders - 2 ? veto : nullptr, nullptr);
            zebv_treeview_add_child_node(root, folder);
            for (int i = 0; i < kLeaves; ++i) {
                const std::string leaf = "Leaf " + std::to_string(f) + "." + std::to_string(i);
                zebv_treeview_add_child_node(
                    folder, zebv_treeview_create_node(TREEVIEW_NODE_LEAF, nullptr, nullptr, nullptr,
                                                      leaf.c_str(), nullptr, nullptr));
            }
            // The folder's callback does not stand in the way of this call: folder 498 is expanded
            // too, as the full scroll range checked later requires.
            zebv_treeview_expand_node(folder, FALSE);
        }
        // Nodes were added without a build, so the rows and scroll ranges are brought up to date
        // once, after the last of them.
        zebv_treeview_update(view);
        return view;
    }

    // The client widget is preferred, so that coordinates count from the area where rows are
    // drawn. XtWindow gives 0 for a widget that is not realized yet.
    static Window x_window_of(WINDOW view)
    {
        const zeb::WindowRecord& w = *zeb::record(view);
        return XtWindow(w.client_widget != nullptr ? w.client_widget : w.main_widget);
    }

    // IsViewable also requires that every ancestor is mapped, so this stays false until the
    // document window is on the screen too. The check for window 0 keeps a request for no window
    // from reaching the server.
    bool shown(WINDOW view)
    {
        XWindowAttributes attributes{};
        const Window window = x_window_of(view);
        return window != 0 && XGetWindowAttributes(observer(), window, &attributes) != 0 &&
               attributes.map_state == IsViewable;
    }

    // Moves the pointer over a point of the view's client area.
    void point_at(WINDOW view, int x, int y)
    {
        int root_x = 0;
        int root_y = 0;
        Window child = 0;
        // The pointer is moved in root coordinates, and the window manager may have placed the
        // document anywhere, so the server is asked where the point lies now.
        XTranslateCoordinates(observer(), x_window_of(view), DefaultRootWindow(observer()), x, y,
                              &root_x, &root_y, &child);
        zeb::test::move_pointer(observer(), 0, root_x, root_y);
    }

    // The row's middle, at the left of its text, with the view scrolled to the end.
    static int row_y(WINDOW view, int row)
    {
        // Uses the position of the vertical bar at the time of the call, so it holds for any
        // scroll. At position 0, row 3 gives 48 - 0 + 8 = 56; at position 79700, row 4999 gives
        // 79984 - 79700 + 8 = 292. The row must be within the view for a click to reach it.
        return row * kLine - zebk_sbar_get_pos(zebk_win_get_ctl(view, 2), SBAR_CONTROL) + kLine / 2;
    }

    // The pointer is placed once and then left alone, so two clicks fall on the same spot in quick
    // succession and count as a double click.
    void click_row(WINDOW view, int row, int clicks = 1)
    {
        point_at(view, 40, row_y(view, row));
        for (int i = 0; i < clicks; ++i)
            zeb::test::click(observer(), 1);
    }

    // Notifications arrive while events are pumped, so waiting has to pump. More than the wanted
    // count also ends the wait; tests that need an exact number check it themselves.
    static bool wait_notices(std::size_t count)
    {
        return pump_until([&] { return notices.size() >= count; });
    }

    Display* observer() { return toolkit_.observer(); }

    zeb::test::RunningToolkit toolkit_;
    WINDOW doc_ = nullptr;
};

TEST_F(ShownTree, FiveThousandNodesAtTheEndAnswerClicksDoubleClicksVetoesAndKeys)
{
    WINDOW view = big_tree(TREEVIEW_ATTR_SELECT_SINGLE | TREEVIEW_ATTR_LINES);
    ASSERT_TRUE(pump_until([&] { return shown(view); }));
    WINDOW bar = zebk_win_get_ctl(view, 2);
    int minimum = 0;
    int maximum = 0;
    zebk_sbar_get_range(bar, SBAR_CONTROL, &minimum, &maximum);
    // 500 folders of ten rows at 16 pixels make 80000, while 16 bits end at 65535.
    EXPECT_EQ(maximum, kFolders * (kLeaves + 1) * kLine);  // past 16 bits, held whole
    // The view is drawn by hand after the bar is moved, so that the rows on the screen match the
    // position row_y reads.
    zebk_sbar_set_pos(bar, SBAR_CONTROL, maximum);
    zebv_treeview_draw_view(view);
    const int last = kFolders * (kLeaves + 1) - 1;

    click_row(view, last);
    ASSERT_TRUE(wait_notices(1));
    EXPECT_EQ(notices[0].text, "Leaf 499.8");
    EXPECT_TRUE(notices[0].single);
    EXPECT_FALSE(notices[0].dbl);

    // The selected row is inverted; the rest of its line and the row below stay clean.
    unsigned long text_pixels = 0;
    // The click is reported before the new paint is sure to be on the screen, so the count starts
    // again from 0 until it is. Of the 60 pixels sampled, more than 20 must be black, which the
    // background of an inverted row supplies.
    ASSERT_TRUE(pump_until([&] {
        text_pixels = 0;
        for (int x = 20; x < 80; ++x)
            text_pixels +=
                zeb::test::pixel_at(observer(), x_window_of(view), x, row_y(view, last)) == 0 ? 1
                                                                                              : 0;
        return text_pixels > 20;
    }));
    // At x 200 the sample lies to the right of the short text, so white here means the inversion
    // ends with the text.
    EXPECT_EQ(zeb::test::pixel_at(observer(), x_window_of(view), 200, row_y(view, last)),
              0xffffffUL);
    EXPECT_EQ(zeb::test::pixel_at(observer(), x_window_of(view), 200, row_y(view, last - 1)),
              0xffffffUL);
    // The letters of an unselected row are black as well, so its count is compared with half of
    // the selected row's and not with 0.
    unsigned long plain_black = 0;
    for (int x = 20; x < 80; ++x)
        plain_black +=
            zeb::test::pixel_at(observer(), x_window_of(view), x, row_y(view, last - 1)) == 0 ? 1
                                                                                              : 0;
    EXPECT_LT(plain_black, text_pixels / 2) << "an unselected row is not inverted";

    // A double click on the last folder collapses it; the one before it refuses.
    const int last_folder = last - kLeaves;
    notices.clear();
    click_row(view, last_folder, 2);
    // The clicks of a double click may be reported singly first, so the wait looks for the dbl
    // flag instead of a number of notices.
    ASSERT_TRUE(pump_until([&] {
        for (const Notice& n : notices) {
            if (n.dbl)
                return true;
        }
        return false;
    }));
    EXPECT_EQ(notices.back().text, "Folder 499");
    EXPECT_TRUE(notices.back().collapsed);
    EXPECT_FALSE(notices.back().expanded);

    // Row 4990 is folder 499, and ten rows up, at 4980, is folder 498, the one with the veto
    // callback.
    const int vetoing_folder = last_folder - (kLeaves + 1);
    // The collapse took nine rows off the end, 80000 - 9 * 16 = 79856, so the range is read again
    // before scrolling to the new end.
    zebk_sbar_get_range(bar, SBAR_CONTROL, &minimum, &maximum);
    zebk_sbar_set_pos(bar, SBAR_CONTROL, maximum);
    zebv_treeview_draw_view(view);
    notices.clear();
    click_row(view, vetoing_folder, 2);
    ASSERT_TRUE(wait_notices(1));
    // A notification that must not come cannot be waited for, so events are pumped for a fixed
    // time before the list is checked.
    pump_until([] { return false; }, std::chrono::milliseconds(300));
    for (const Notice& n : notices)
        EXPECT_FALSE(n.dbl) << n.text;
    EXPECT_EQ(notices.back().text, "Folder 498");

    // Up and Down from the selection; Enter toggles without the double-click flag.
    notices.clear();
    // The selection is on folder 498, row 4980. Up leads to row 4979, the last leaf of folder 497;
    // two steps down pass the folder again and reach its first leaf, row 4981.
    zeb::test::type_key(observer(), XK_Up);
    ASSERT_TRUE(wait_notices(1));
    EXPECT_EQ(notices.back().text, "Leaf 497.8");
    EXPECT_FALSE(notices.back().single || notices.back().dbl);
    zeb::test::type_key(observer(), XK_Down);
    zeb::test::type_key(observer(), XK_Down);
    ASSERT_TRUE(wait_notices(3));
    EXPECT_EQ(notices.back().text, "Leaf 498.0");
    // The selection is a leaf here, so Enter is reported but there is nothing to expand or
    // collapse.
    zeb::test::type_key(observer(), XK_Return);
    ASSERT_TRUE(wait_notices(4));
    EXPECT_EQ(notices.back().text, "Leaf 498.0");
    EXPECT_FALSE(notices.back().dbl || notices.back().expanded || notices.back().collapsed);
}

TEST_F(ShownTree, ControlClickAddsToAMultipleSelection)
{
    WINDOW view = big_tree(TREEVIEW_ATTR_SELECT_MULTIPLE);
    ASSERT_TRUE(pump_until([&] { return shown(view); }));
    // Folder 0 is row 0, so rows 1, 2 and 3 are its leaves 0, 1 and 2.
    TREEVIEW_NODE first = zebv_treeview_get_child_node(zebv_treeview_get_root_node(view), 0);
    click_row(view, 1);
    ASSERT_TRUE(wait_notices(1));
    const unsigned int control = XKeysymToKeycode(observer(), XK_Control_L);
    // Control is held down on the server from before the click until after it. Left pressed, it
    // would turn the plain click on row 3 into another addition.
    XTestFakeKeyEvent(observer(), control, True, CurrentTime);
    click_row(view, 2);
    XTestFakeKeyEvent(observer(), control, False, CurrentTime);
    XSync(observer(), False);
    ASSERT_TRUE(wait_notices(2));
    EXPECT_TRUE(zebv_treeview_node_selected(zebv_treeview_get_child_node(first, 0)));
    EXPECT_TRUE(zebv_treeview_node_selected(zebv_treeview_get_child_node(first, 1)));
    // Without Control the click starts a new selection, so leaf 0 drops out and leaf 2 is in.
    click_row(view, 3);
    ASSERT_TRUE(wait_notices(3));
    EXPECT_FALSE(zebv_treeview_node_selected(zebv_treeview_get_child_node(first, 0)));
    EXPECT_TRUE(zebv_treeview_node_selected(zebv_treeview_get_child_node(first, 2)));
}

// A tree shorter than the view: below its rows the view shows its background, not whatever the
// pixmap held past its end.
TEST_F(ShownTree, BelowAShortTreeTheBackgroundStaysClean)
{
    WINDOW view = zebv_treeview_create(doc_, &kViewRect, "tree", 0, nullptr, 7, nullptr, nullptr,
                                       nullptr, TREEVIEW_ATTR_SELECT_SINGLE, kLine);
    TREEVIEW_NODE root = zebv_treeview_get_root_node(view);
    zebv_treeview_add_child_node(
        root, zebv_treeview_create_node(TREEVIEW_NODE_LEAF, nullptr, nullptr, nullptr, "only",
                                        nullptr, nullptr));
    zebv_treeview_update(view);
    ASSERT_TRUE(pump_until([&] { return shown(view); }));
    pump_until([] { return false; }, std::chrono::milliseconds(300));
    // The first y, 20, is just under the single 16-pixel row; the others go further down towards
    // the bottom of the view.
    for (int y : {kLine + 4, 100, 300})
        for (int x : {5, 100, 250})
            EXPECT_EQ(zeb::test::pixel_at(observer(), x_window_of(view), x, y), 0xffffffUL)
                << x << "," << y;
    // A click under the only row is no act.
    point_at(view, 40, 200);
    zeb::test::click(observer(), 1);
    pump_until([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(notices.empty());

    // A line height changed without a build divides the point into rows that do not exist.
    zebv_treeview_set_line_height(view, 1);
    // At the built height y 10 falls in row 0, the existing one. At height 1 it becomes row 10
    // while the last build has a single row, so the index must be checked against the rows built.
    point_at(view, 40, 10);
    zeb::test::click(observer(), 1);
    pump_until([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(notices.empty());
}

// What the application does in its callbacks and handler may leave rows pointing at nothing,
// or no view at all.
TEST_F(ShownTree, DestroyedNodesAndADestroyedViewAreNeverTouched)
{
    WINDOW view = big_tree(TREEVIEW_ATTR_SELECT_SINGLE);
    ASSERT_TRUE(pump_until([&] { return shown(view); }));
    // Gone while suspended: the rows of the last build name freed nodes.
    zebv_treeview_suspend(view);
    TREEVIEW_NODE root = zebv_treeview_get_root_node(view);
    zebv_treeview_destroy_node(zebv_treeview_get_child_node(root, 0));
    // Row 1 was the first leaf of the destroyed folder 0. Neither the click nor the key may report
    // it, since the notification would read the freed text.
    click_row(view, 1);
    zeb::test::type_key(observer(), XK_Down);
    pump_until([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(notices.empty());
    zebk_sbar_set_pos(zebk_win_get_ctl(view, 2), SBAR_CONTROL, 3000);
    zebv_treeview_draw_view(view);  // another band, over freed rows
    zebk_sbar_set_pos(zebk_win_get_ctl(view, 2), SBAR_CONTROL, 0);
    zebv_treeview_draw_view(view);
    zebv_treeview_resume(view);

    // A folder's callback destroys the view in the middle of a double click.
    zebk_sbar_set_pos(zebk_win_get_ctl(view, 2), SBAR_CONTROL, 0);
    zebv_treeview_draw_view(view);
    notices.clear();
    the_view = view;
    // Folder 0 is gone, so child 0 of the root is now folder 1, which also is the text expected
    // below.
    zebv_treeview_set_node_callback(zebv_treeview_get_child_node(root, 0), destroy_view);
    click_row(view, 0, 2);
    EXPECT_TRUE(pump_until([&] { return zebv_treeview_get_root_node(view) == nullptr; }));
    pump_until([] { return false; }, std::chrono::milliseconds(300));
    // The first click is reported; the second runs the callback, which destroys the view, and
    // nothing may be reported for it after that.
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].text, "Folder 1");

    // The parent's handler destroys the view from its notification.
    notices.clear();
    WINDOW second = big_tree(TREEVIEW_ATTR_SELECT_SINGLE);
    ASSERT_TRUE(pump_until([&] { return shown(second); }));
    the_view = second;
    destroy_on_notice = true;
    click_row(second, 0);
    ASSERT_TRUE(wait_notices(1));
    // A destroyed view no longer has a root node, which is how the test sees that it is gone.
    EXPECT_TRUE(pump_until([&] { return zebv_treeview_get_root_node(second) == nullptr; }));
    // The flag is global and SetUp does not reset it; left on, it would make the next test's first
    // notice destroy a view.
    destroy_on_notice = false;
}

}  // namespace

// An exposure may show the rows it built last, but never once anything they came from has
// changed since: each change is made without a build, and the next exposure must show it.
TEST_F(ShownTree, AnExposureShowsWhatChangedSinceTheLastBuild)
{
    // The changes are lambdas without captures, so they fit a plain function pointer. Rows are
    // counted in units of kLine: four rows at twice the height count as 8.
    struct Case {
        const char* change;
        void (*apply)(WINDOW view, TREEVIEW_NODE folder);
        int rows;    // shown after the change, of four before
        bool wider;  // the content is wider after it
    };
    const Case cases[] = {
        {"add",
         [](WINDOW, TREEVIEW_NODE folder) {
             zebv_treeview_add_child_node(
                 folder, zebv_treeview_create_node(TREEVIEW_NODE_LEAF, nullptr, nullptr, nullptr,
                                                   "d", nullptr, nullptr));
         },
         5, false},
        {"destroy",
         [](WINDOW, TREEVIEW_NODE folder) {
             zebv_treeview_destroy_node(zebv_treeview_get_child_node(folder, 0));
         },
         3, false},
        {"collapse",
         [](WINDOW, TREEVIEW_NODE folder) { zebv_treeview_collapse_node(folder, FALSE); }, 1,
         false},
        {"retitle",
         [](WINDOW, TREEVIEW_NODE folder) {
             zebv_treeview_set_node_string(zebv_treeview_get_child_node(folder, 1),
                                           "a much longer title than any other");
         },
         4, true},
        {"line height",
         [](WINDOW view, TREEVIEW_NODE) { zebv_treeview_set_line_height(view, 2 * kLine); }, 8,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        WINDOW view = zebv_treeview_create(doc_, &kViewRect, "tree", 0, nullptr, 7, nullptr,
                                           nullptr, nullptr, 0, kLine);
        TREEVIEW_NODE folder = zebv_treeview_create_node(TREEVIEW_NODE_CONTAINER, nullptr, nullptr,
                                                         nullptr, "f", nullptr, nullptr);
        zebv_treeview_add_child_node(zebv_treeview_get_root_node(view), folder);
        for (const char* leaf : {"a", "b", "c"})
            zebv_treeview_add_child_node(
                folder, zebv_treeview_create_node(TREEVIEW_NODE_LEAF, nullptr, nullptr, nullptr,
                                                  leaf, nullptr, nullptr));
        zebv_treeview_expand_node(folder, FALSE);
        zebv_treeview_update(view);
        EVENT exposure{};
        exposure.type = E_UPDATE;
        // The first exposure after the build leaves the view with rows it could reuse, which the
        // second one must not do.
        zebv_treeview_eh(view, &exposure);

        WINDOW hbar = zebk_win_get_ctl(view, 1);
        WINDOW vbar = zebk_win_get_ctl(view, 2);
        int minimum = 0;
        int height = 0;
        int width = 0;
        // The range maximums give the content's height and width in pixels, so a new build can be
        // told from the bars without reading the screen. Before the change there are four rows,
        // the folder and three leaves: 64 pixels.
        zebk_sbar_get_range(vbar, SBAR_CONTROL, &minimum, &height);
        zebk_sbar_get_range(hbar, SBAR_CONTROL, &minimum, &width);
        ASSERT_EQ(height, 4 * kLine);

        c.apply(view, folder);
        // The same event again, with no update in between: the exposure itself has to notice the
        // change and build anew.
        zebv_treeview_eh(view, &exposure);
        int height_after = 0;
        int width_after = 0;
        zebk_sbar_get_range(vbar, SBAR_CONTROL, &minimum, &height_after);
        zebk_sbar_get_range(hbar, SBAR_CONTROL, &minimum, &width_after);
        EXPECT_EQ(height_after, c.rows * kLine);
        // Widths depend on the font, so they are compared with each other and not with a number.
        EXPECT_EQ(width_after > width, c.wider);
        // The cases share one parent window, so each view goes before the next is created.
        zebk_vobj_destroy(view);
    }
}
