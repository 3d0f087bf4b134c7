// Titles, rectangles, moving, enabling and showing, checked against what the X server and
// the window manager report.
#include "xm/window/utilities.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <X11/Intrinsic.h>
#include <Xm/Text.h>
#include <Xm/Xm.h>

#include "native/event/compound_string.h"
#include "native/event/queue.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "tests/support/errors.h"
#include "tests/support/gui/toolkit.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"
#include "zeb/memory.h"
#include "zeb/win.h"

namespace {

using zeb::record;
using zeb::test::make_control;
using zeb::test::make_window;
using zeb::test::Toolkit;
using zeb::test::WindowSpec;
using zeb::test::x_window;

constexpr zeb::xt::Resource<XmString> label_string{"labelString"};

std::string hex(Window window)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", window);
    return text;
}

// The tool is a client of its own, so it reports the property as the server holds it and not as
// the toolkit remembers it.
std::string xprop(Toolkit& toolkit, Window window, const char* property)
{
    return zeb::test::run_command("xprop -display " + toolkit.server().name() + " -id " +
                                  hex(window) + " " + property);
}

std::string xwininfo(Toolkit& toolkit, Window window)
{
    return zeb::test::run_command("xwininfo -display " + toolkit.server().name() + " -id " +
                                  hex(window));
}

// The number after a label of xwininfo's report, -1 when it is not there.
int xwininfo_value(const std::string& report, const std::string& label)
{
    // The label is given with its colon, and std::stoi skips the blanks after it and stops behind
    // the digits. With "Width:" and the text "Width: 200" the result is 200.
    const std::size_t at = report.find(label);
    return at == std::string::npos ? -1 : std::stoi(report.substr(at + label.size()));
}

std::string title_of(WINDOW win)
{
    // The buffer starts with text in it so that an untouched buffer can be told from an emptied
    // one. A result of "(none) " with nothing behind it means that the call returned NULL and
    // cleared the buffer.
    char buffer[256] = "junk";
    const char* title = zebk_vobj_get_title(win, buffer, sizeof buffer);
    return title != nullptr ? title : std::string("(none) ") + buffer;
}

std::string label_of(zeb::WidgetRef widget)
{
    // Motif hands out a copy of a label string, so it is freed here once its text has been taken
    // out.
    XmString string = zeb::xt::get(widget, label_string);
    char* text = zeb::zebxi_xmstring_get_string(string, nullptr, 0);
    XmStringFree(string);
    std::string result = text != nullptr ? text : "";
    zebv_mem_free(text);
    return result;
}

// Rectangles are written top, left, bottom, right, so the default is 160 wide and 120 high.
WindowSpec top_level(const char* title, RECT rect = RECT{0, 0, 120, 160})
{
    WindowSpec spec;
    spec.title = title;
    spec.rect = rect;
    return spec;
}

TEST(WindowTitles, DocumentTitlesAfterTheApplication)
{
    Toolkit toolkit;
    // The application's name is set before the titles are made, because each expected title starts
    // with it.
    _GS.base_name = "Editor";
    WINDOW win = make_window(xm_task_win, top_level("start"));
    const struct {
        const char* document;
        const char* title;
    } rows[] = {
        {"notes.txt", "Editor - notes.txt"},
        {"Untitled 2", "Editor - (Untitled 2)"},
        {"", "Editor"},
        {"Editor", "Editor"},
        {"100% %s", "Editor - 100% %s"},
    };
    // The rows cover the special cases: "Untitled 2" is put in parentheses, an empty name or the
    // application's own name leaves the application's name alone, and percent signs come through
    // unchanged because the document's name is not taken as a format.
    for (const auto& row : rows) {
        zebk_win_set_doc_title(win, row.document);
        zeb::test::Toolkit::process_pending();
        EXPECT_EQ(title_of(win), row.title);
        // The title is checked twice, as the toolkit returns it and as the WM_NAME property that
        // other clients read.
        EXPECT_EQ(xprop(toolkit, x_window(record(win)->outer_widget), "WM_NAME"),
                  std::string("WM_NAME(STRING) = \"") + row.title + "\"\n");
    }
}

TEST(WindowTitles, ControlsKeepMnemonicsPasswordsAndEmptyTitles)
{
    Toolkit toolkit;
    WINDOW win = make_window(xm_task_win, top_level("controls"));
    WINDOW button = make_control(win, WC_PUSHBUTTON, "b", RECT{0, 0, 25, 80});
    WINDOW password = make_control(win, WC_EDIT, "", RECT{30, 0, 60, 80}, CTL_FLAG_PASSWORD);
    WINDOW bar = make_control(win, WC_VSCROLL, "bar", RECT{0, 100, 100, 115});
    WINDOW bare_group = make_control(win, WC_GROUPBOX, "", RECT{60, 0, 100, 90});
    WINDOW group = make_control(win, WC_GROUPBOX, "Options", RECT{60, 100, 110, 150});

    // The tilde marks the character after it as the mnemonic. The label shows "Open", the position
    // 0 counts in that bare label, and the title keeps the mark.
    zebk_vobj_set_title(button, "~Open");
    EXPECT_EQ(label_of(record(button)->main_widget), "Open");
    EXPECT_EQ(record(button)->part.control.mnemonic_position, 0);
    EXPECT_EQ(title_of(button), "~Open");
    // Room for the bare label only: the marked title is cut, not traded for the bare one.
    char tight[5]{};
    EXPECT_STREQ(zebk_vobj_get_title(button, tight, sizeof tight), "~Ope");

    // The widget holds one asterisk for each of the four characters, so the real text has to come
    // from somewhere other than the widget.
    zebk_vobj_set_title(password, "abcd");
    char* shown = XmTextGetString(record(password)->main_widget);
    EXPECT_STREQ(shown, "****");
    // XmTextGetString returns an allocated copy that the caller must free with XtFree.
    XtFree(shown);
    EXPECT_EQ(title_of(password), "abcd");

    // A scroll bar has no title even though one was passed at its creation. A group box created
    // without a title does have one, the empty string.
    EXPECT_EQ(title_of(bar), "(none) ");
    EXPECT_EQ(title_of(bare_group), "");
    EXPECT_EQ(title_of(group), "Options");
    // An empty title takes the label widget away, and the title must still read back as empty and
    // not as missing.
    zebk_vobj_set_title(group, "");
    EXPECT_EQ(record(group)->part.control.title_label, nullptr);
    EXPECT_EQ(title_of(group), "");

    zeb::test::ErrorCapture errors;
    // The three calls fail for different reasons, a null title, a buffer size of 0 and a null
    // buffer, and each must report its own error in this order.
    zebk_vobj_set_title(button, nullptr);
    char buffer[4];
    EXPECT_EQ(zebk_vobj_get_title(button, buffer, 0), nullptr);
    EXPECT_EQ(zebk_vobj_get_title(button, nullptr, 4), nullptr);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{0x00349637, 0x00349650, 0x0034964B}));
}

TEST(WindowRects, OuterRectanglesOfChildWindowsAndDefaultButtons)
{
    Toolkit toolkit;
    WINDOW win = make_window(xm_task_win, top_level("rects", RECT{0, 0, 200, 300}));
    WINDOW button = make_control(win, WC_PUSHBUTTON, "OK", RECT{20, 10, 50, 90}, CTL_FLAG_DEFAULT);
    WindowSpec spec;
    spec.type = W_PLAIN;
    spec.rect = RECT{40, 100, 90, 180};
    WINDOW child = make_window(win, spec);
    // With a border of 2 the rows 40 to 90 become 38 to 92 and the columns 100 to 180 become 98 to
    // 182. The client rectangle leaves the border out and starts at 0, so it stays 50 high and 80
    // wide.
    zeb::xt::set(record(child)->main_widget, zeb::xt::border_width, 2);

    // The default ring lies inside the button's form, six pixels on every side.
    const zeb::WidgetRef form = XtParent(record(button)->main_widget);
    // The expected rectangle is worked out from the form's actual place and size, so it holds
    // however the form was laid out around the button.
    const short x = zeb::xt::get(form, zeb::xt::x);
    const short y = zeb::xt::get(form, zeb::xt::y);
    const short width = static_cast<short>(zeb::xt::get(form, zeb::xt::width));
    const short height = static_cast<short>(zeb::xt::get(form, zeb::xt::height));
    RECT rect{};
    zebk_vobj_get_outer_rect(button, &rect);
    EXPECT_EQ((std::vector<int>{rect.top, rect.left, rect.bottom, rect.right}),
              (std::vector<int>{y + 6, x + 6, y + height - 6, x + width - 6}));
    // A child window's border widens its rectangle on every side.
    zebk_vobj_get_outer_rect(child, &rect);
    EXPECT_EQ((std::vector<short>{rect.top, rect.left, rect.bottom, rect.right}),
              (std::vector<short>{38, 98, 92, 182}));
    zebk_vobj_get_client_rect(child, &rect);
    EXPECT_EQ((std::vector<short>{rect.top, rect.left, rect.bottom, rect.right}),
              (std::vector<short>{0, 0, 50, 80}));
}

// Where the X server puts the client area of a window.
zeb::test::Geometry client_on_screen(Toolkit& toolkit, WINDOW win)
{
    return zeb::test::root_geometry(toolkit.observer(), x_window(record(win)->client_widget));
}

TEST(WindowMove, TopLevelClientLandsOnTheRectangleUnderTheWindowManager)
{
    Toolkit toolkit(zeb::test::ServerOptions{});
    WindowSpec spec = top_level("moved");
    spec.menubar = true;
    WINDOW win = make_window(xm_task_win, spec);
    // The move has to allow for the frame, so the decorations must be in place before it.
    ASSERT_TRUE(zeb::zebx_win_wait_for_WM_decorations(win));
    zeb::test::Toolkit::process_pending();

    // The rectangle means the client area: left 50 and top 100 give its corner, 250 - 50 its width
    // of 200 and 220 - 100 its height of 120. Frame and menu bar must come on top of that.
    const RECT target{100, 50, 220, 250};
    zebk_vobj_move(win, &target);
    const Window client = x_window(record(win)->client_widget);
    // The window manager takes part in moving a top-level window, so the new place is waited for
    // and not read straight after the call.
    ASSERT_TRUE(toolkit.run_until([&] {
        const zeb::test::Geometry g = client_on_screen(toolkit, win);
        return g.x == 50 && g.y == 100 && g.width == 200 && g.height == 120;
    })) << xwininfo(toolkit, client);
    const std::string report = xwininfo(toolkit, client);
    EXPECT_EQ(xwininfo_value(report, "Absolute upper-left X:"), 50);
    EXPECT_EQ(xwininfo_value(report, "Absolute upper-left Y:"), 100);
    EXPECT_EQ(xwininfo_value(report, "Width:"), 200);
    EXPECT_EQ(xwininfo_value(report, "Height:"), 120);
}

TEST(WindowMove, ChildWindowsAndControlsTakeTheRectangleInsideOrOutsideTheirParent)
{
    Toolkit toolkit;
    WINDOW win = make_window(xm_task_win, top_level("parent", RECT{0, 0, 200, 300}));
    WindowSpec spec;
    spec.type = W_NO_BORDER;
    spec.rect = RECT{10, 10, 60, 60};
    WINDOW child = make_window(win, spec);
    WINDOW button = make_control(win, WC_PUSHBUTTON, "OK", RECT{100, 10, 125, 90});

    // The second rectangle starts 10 above the parent and ends at 350, past its width of 300, so
    // the child has to accept a place partly outside.
    const RECT rects[] = {{20, 30, 70, 130}, {-10, 250, 60, 350}};
    for (const RECT& r : rects) {
        zebk_vobj_move(child, &r);
        zeb::test::Toolkit::process_pending();
        // The position belongs to the outer scrolled widget, while the size is that of the client
        // widget inside it. Each is therefore read from a different widget.
        const zeb::WidgetRef scrolled = record(child)->main_widget;
        EXPECT_EQ(zeb::xt::get(scrolled, zeb::xt::x), r.left);
        EXPECT_EQ(zeb::xt::get(scrolled, zeb::xt::y), r.top);
        EXPECT_EQ(zeb::xt::get(record(child)->client_widget, zeb::xt::width), r.right - r.left);
        EXPECT_EQ(zeb::xt::get(record(child)->client_widget, zeb::xt::height), r.bottom - r.top);
        EXPECT_TRUE(XtIsManaged(scrolled));
    }

    const RECT place{150, 40, 180, 140};
    zebk_vobj_move(button, &place);
    RECT outer{};
    zebk_vobj_get_outer_rect(button, &outer);
    EXPECT_EQ((std::vector<short>{outer.top, outer.left, outer.bottom, outer.right}),
              (std::vector<short>{150, 40, 180, 140}));
    // The recorded width follows the move: the button was made 80 wide and is now 140 - 40 = 100.
    EXPECT_EQ(record(button)->part.control.created_width, 100);

    zeb::test::ErrorCapture errors;
    // Top and bottom are equal, so the height is 0. The error is reported, and the position is
    // taken all the same: y becomes 10, where the move before had left 150.
    const RECT empty{10, 10, 10, 50};
    zebk_vobj_move(button, &empty);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{0x003495D8});
    EXPECT_EQ(zeb::xt::get(zeb::zebxi_ctl_get_top_widget(button), zeb::xt::y), 10);
}

TEST(WindowEnable, AControlDisabledOnItsOwnStaysDisabled)
{
    Toolkit toolkit;
    WINDOW win = make_window(xm_task_win, top_level("enable"));
    WINDOW on = make_control(win, WC_PUSHBUTTON, "on", RECT{0, 0, 25, 60});
    WINDOW off = make_control(win, WC_CHECKBOX, "off", RECT{30, 0, 55, 60});
    // This control is disabled before its window is, so enabling the window later must not switch
    // it on as well.
    zebk_vobj_set_enabled(off, FALSE);

    zebk_vobj_set_enabled(win, FALSE);
    EXPECT_FALSE(XtIsSensitive(record(on)->main_widget));
    zebk_vobj_set_enabled(win, TRUE);
    EXPECT_TRUE(XtIsSensitive(record(on)->main_widget));
    EXPECT_FALSE(XtIsSensitive(record(off)->main_widget));
    // The control's own flag stays 0 through both changes of the window, which is how its state
    // outlasts them.
    EXPECT_EQ(record(off)->enabled, 0);
    EXPECT_EQ(record(win)->enabled, 1);
}

TEST(WindowVisibility, HideAndShowWithTheWindowManager)
{
    Toolkit toolkit(zeb::test::ServerOptions{});
    WindowSpec spec = top_level("shown");
    spec.menubar = true;
    WINDOW win = make_window(xm_task_win, spec);
    const Window shell = x_window(record(win)->outer_widget);
    ASSERT_TRUE(zeb::zebx_win_wait_for_WM_decorations(win));
    zeb::test::Toolkit::process_pending();
    // The count covers the windows with a menu bar that are shown, so it falls to 0 on hiding and
    // returns to 1 on showing.
    EXPECT_EQ(zeb::zebx_app_menu_count(), 1);

    zebk_vobj_set_visible(win, FALSE);
    EXPECT_EQ(record(win)->mapped, 0);
    EXPECT_EQ(zeb::zebx_app_menu_count(), 0);
    EXPECT_NE(xwininfo(toolkit, shell).find("Map State: IsUnMapped"), std::string::npos);

    zebk_vobj_set_visible(win, TRUE);
    EXPECT_EQ(zeb::zebx_app_menu_count(), 1);
    // Mapping goes through the window manager, so the shell becomes viewable some time after the
    // call.
    ASSERT_TRUE(toolkit.run_until([&] {
        return xwininfo(toolkit, shell).find("Map State: IsViewable") != std::string::npos;
    }));
    EXPECT_EQ(record(win)->visible, 1);
}

TEST(WindowVisibility, AnIconifiedWindowWithAMenuBarStillCounts)
{
    Toolkit toolkit(zeb::test::ServerOptions{});
    WindowSpec spec = top_level("iconified");
    spec.menubar = true;
    WINDOW win = make_window(xm_task_win, spec);
    const Window shell = x_window(record(win)->outer_widget);
    ASSERT_TRUE(zeb::zebx_win_wait_for_WM_decorations(win));
    zeb::test::Toolkit::process_pending();
    // This only asks the window manager to iconify the window, so the unmapping has to be waited
    // for.
    XIconifyWindow(zeb_display, shell, DefaultScreen(zeb_display));
    ASSERT_TRUE(toolkit.run_until([&] {
        return xwininfo(toolkit, shell).find("Map State: IsUnMapped") != std::string::npos;
    }));
    record(win)->mapped = 0;  // as the structure handler records the UnmapNotify

    // The window is already unmapped here but still counts as shown. Hiding it must take it off
    // the count, and the second call must leave the count at 0 and not take it off again.
    zebk_vobj_set_visible(win, FALSE);
    EXPECT_EQ(zeb::zebx_app_menu_count(), 0);
    zebk_vobj_set_visible(win, FALSE);
    EXPECT_EQ(zeb::zebx_app_menu_count(), 0);
    zebk_vobj_set_visible(win, TRUE);
    EXPECT_EQ(zeb::zebx_app_menu_count(), 1);
}

}  // namespace
