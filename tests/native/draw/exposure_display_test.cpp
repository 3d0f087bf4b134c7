// Repainting a real window on a private server: exposures by another client's window, in
// each expose mode, with a clip and a caret, and scrolling while covered. What the server
// shows afterwards must be what a full repaint shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <X11/Intrinsic.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <Xm/Xm.h>

#include "native/draw/caret.h"
#include "native/draw/exposure.h"
#include "tests/support/errors.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/window/task_window.h"
#include "zeb/attr.h"
#include "zeb/dwin.h"
#include "zeb/win.h"

namespace {

using zeb::record;
using zeb::test::pump_until;

constexpr int kWidth = 160;
constexpr int kHeight = 120;
// Top, left, bottom and right, the last two exclusive. In the client area this leaves margins of
// 3, 4, 10 and 10 pixels, where the background must stay visible.
constexpr RECT kUserClip{3, 4, 110, 150};
constexpr POINT kCaretAt{40, 30};  // v, h
constexpr int kCaretWidth = 2;
constexpr int kCaretHeight = 12;
constexpr unsigned long kColors[] = {0x2040C0, 0xE0A020, 0x30B050};
constexpr unsigned long kSolid = 0xC02020;

// What the window's handler paints and what it saw.
struct Scene {
    int ox = 0;  // the content's offset, grown by scrolling
    int oy = 0;
    bool solid = false;  // paint everything in kSolid in place of the cells
    bool destroy_on_update = false;
    std::vector<RECT> updates;
    std::vector<BOOLEAN> probes;  // the repaint test of kProbe, inside each E_UPDATE
    GC gc = nullptr;
};

// Global because the handler gets only the window and the event; SetUp resets it for the next
// test.
Scene scene;
// Lies outside the small square exposed in the solid test, and partly inside the exposure that is
// sent there later.
constexpr RECT kProbe{60, 60, 64, 64};

// Cells 7 by 5 in three colours, shifted by the offset.
unsigned long cell_color(int x, int y)
{
    // Counts cell rows and columns from the content's origin: with no offset, the pixel at x 8, y
    // 6 is in row 1 and column 1 and gets kColors[2].
    return kColors[((y + scene.oy) / 5 + (x + scene.ox) / 7) % 3];
}

// Paints the whole scene and leaves it to the clip to limit what changes. The context is the
// test's own, so the window's clip and the exposure's clip are fetched and intersected here.
void paint(WINDOW win)
{
    const zeb::WindowRecord& w = *record(win);
    const Window target = XtWindow(w.client_widget);
    if (scene.gc == nullptr)
        scene.gc = XCreateGC(zeb_display, target, 0, nullptr);
    Region both = XCreateRegion();
    XIntersectRegion(zeb::zebx_win_get_user_clip(win), zeb::zebx_win_get_expose_clip(win), both);
    XSetRegion(zeb_display, scene.gc, both);
    // XSetRegion copies the region into the context, so it can be destroyed at once.
    XDestroyRegion(both);
    if (scene.solid) {
        XSetForeground(zeb_display, scene.gc, kSolid);
        XFillRectangle(zeb_display, target, scene.gc, 0, 0, kWidth, kHeight);
        return;
    }
    // Starts at the cell cut by the edge: an offset of 10 in x gives -(10 % 7) = -3. In cell_color
    // the offset is added back, -3 + 10 = 7, so the division there gets no negative number.
    for (int y = -(scene.oy % 5); y < kHeight; y += 5) {
        for (int x = -(scene.ox % 7); x < kWidth; x += 7) {
            XSetForeground(zeb_display, scene.gc, cell_color(x, y));
            XFillRectangle(zeb_display, target, scene.gc, x, y, 7, 5);
        }
    }
}

long handler(WINDOW win, EVENT* event)
{
    if (event->type != E_UPDATE)
        return 0;
    scene.updates.push_back(event->v.update.rect);
    // Asked in here because the answer depends on the exposure being repainted.
    scene.probes.push_back(zebk_dwin_is_update_needed(win, &kProbe));
    if (scene.destroy_on_update) {
        // The window must not be used after this, so the handler returns without painting.
        zebk_vobj_destroy(win);
        return 0;
    }
    paint(win);
    return 0;
}

bool inside(const RECT& r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

std::string text(const RECT& r)
{
    return std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) +
           "," + std::to_string(r.right);
}

// Shows one window on a private server and reads it through a second connection, so the checks see
// what the server displays. Tests cause exposures by invalidating, covering or scrolling, let
// pump_until handle the events, and then compare pixels or the rectangles that the handler put
// into scene.
class Exposure : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first E_UPDATE already arrives during this function, so the scene has to be fresh
        // before the window is made.
        scene = Scene{};
        zeb::test::ToolkitOptions options;
        options.server.window_manager = false;
        toolkit_.emplace(options);
        // Keep the pointer, and so the focus, off the window.
        Display* o = observer();
        XWarpPointer(o, None, DefaultRootWindow(o), 0, 0, 0, 0, 630, 470);
        XSync(o, False);

        const RECT rect{20, 20, 20 + kHeight, 20 + kWidth};
        win_ = zebk_win_create(W_DOC, &rect, "exposed", 0, xm_task_win, WIN_FLAG_NO_MENUBAR,
                               EVENT_MASK_BIT(E_UPDATE), handler, nullptr);
        ASSERT_NE(win_, nullptr);
        // Once an update has come, the window is on the screen and its client window and position
        // can be read.
        ASSERT_TRUE(pump_until([] { return !scene.updates.empty(); }));
        client_ = XtWindow(record(win_)->client_widget);
        Window child = 0;
        XTranslateCoordinates(o, client_, DefaultRootWindow(o), 0, 0, &root_x_, &root_y_, &child);
        Pixel background = 0;
        XtVaGetValues(record(win_)->client_widget, XmNbackground, &background, nullptr);
        background_ = background & 0xFFFFFF;
    }
    void TearDown() override
    {
        // The toolkit is a member and outlives this function, so the display is still open for
        // freeing the context.
        if (scene.gc != nullptr)
            XFreeGC(zeb_display, scene.gc);
        scene.gc = nullptr;
    }

    Display* observer() { return toolkit_->observer(); }

    unsigned long pixel(int x, int y)
    {
        // The program and the observer have separate connections. Without the sync the observer
        // could read before the program's drawing has been carried out.
        XSync(zeb_display, False);
        return zeb::test::pixel_at(observer(), client_, x, y);
    }

    // The client area as the server shows it, row by row.
    std::vector<unsigned long> shown()
    {
        XSync(zeb_display, False);
        XImage* image = XGetImage(observer(), client_, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
        std::vector<unsigned long> pixels;
        // A failed read gives an empty vector, which equals no expected picture.
        if (image == nullptr)
            return pixels;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
        }
        XDestroyImage(image);
        return pixels;
    }

    // What a full repaint shows: the cells inside the clip, the caret inverted over them.
    std::vector<unsigned long> repainted(bool caret) const
    {
        // The caret stands on its position: v 30 and height 12 give rows 18 to 29, h 40 and width
        // 2 give columns 40 and 41.
        const RECT caret_rect{static_cast<short>(kCaretAt.v - kCaretHeight), kCaretAt.h, kCaretAt.v,
                              static_cast<short>(kCaretAt.h + kCaretWidth)};
        std::vector<unsigned long> pixels;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                unsigned long p = inside(kUserClip, x, y) ? cell_color(x, y) : background_;
                if (caret && inside(caret_rect, x, y))
                    p ^= 0xFFFFFF;
                pixels.push_back(p);
            }
        }
        return pixels;
    }

    // Clips the window's drawing, clears it and repaints it inside the clip.
    void clip_and_repaint()
    {
        // The clip comes first. The clear then fills the window with its background and causes no
        // exposure, so a repaint is asked for, and it touches only the inside of the clip.
        zebk_dwin_set_clip(win_, &kUserClip);
        XClearWindow(zeb_display, client_);
        repaint_all();
    }

    // Where the server's pixels differ from the expected ones, for the failure message.
    std::string differences(bool caret)
    {
        const std::vector<unsigned long> now = shown();
        const std::vector<unsigned long> expected = repainted(caret);
        int count = 0;
        std::string first;
        // Stops at the shorter list, so an image that could not be read is reported as 0
        // differences. Index 325 would be x 5, y 2.
        for (size_t i = 0; i < now.size() && i < expected.size(); ++i) {
            if (now[i] == expected[i])
                continue;
            if (count++ == 0)
                first = " first at x " + std::to_string(i % kWidth) + " y " +
                        std::to_string(i / kWidth);
        }
        return std::to_string(count) + " pixels differ" + first;
    }

    void repaint_all()
    {
        // The list may already hold earlier updates, so the wait is for one more than now.
        const size_t before = scene.updates.size();
        zebk_dwin_invalidate_rect(win_, nullptr);
        ASSERT_TRUE(pump_until([&] { return scene.updates.size() > before; }));
    }

    // Turns the caret on at its place: the window has no focus, which hides it too.
    void show_caret()
    {
        zebk_win_set_caret_size(win_, kCaretWidth, kCaretHeight);
        zebk_win_set_caret_pos(win_, kCaretAt);
        // This takes away the focus reason by hand; the call below then removes the application's,
        // and with no reason left the caret is drawn.
        zeb::zebki_caret_on(win_, zeb::kCaretHiddenByFocus);
        zebk_win_set_caret_visible(win_, TRUE);
    }

    // Another client's window over part of the client area, until uncover().
    void cover(int x, int y, int width, int height)
    {
        Display* o = observer();
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = BlackPixel(o, DefaultScreen(o));
        // The cover is a child of the root window, so the client area's origin on the screen is
        // added to the given place.
        cover_ = XCreateWindow(o, DefaultRootWindow(o), root_x_ + x, root_y_ + y,
                               static_cast<unsigned int>(width), static_cast<unsigned int>(height),
                               0, CopyFromParent, InputOutput, CopyFromParent,
                               CWOverrideRedirect | CWBackPixel, &attributes);
        XMapRaised(o, cover_);
        XSync(o, False);
        // A cover that is not yet viewable would hide nothing, and removing it would cause no
        // exposure.
        ASSERT_TRUE(zeb::test::wait_for([&] {
            XWindowAttributes a{};
            return XGetWindowAttributes(o, cover_, &a) != 0 && a.map_state == IsViewable;
        }));
    }
    void uncover()
    {
        // Destroying the cover makes the server expose the part of the client window that was
        // below it.
        XDestroyWindow(observer(), cover_);
        XSync(observer(), False);
    }

    std::optional<zeb::test::RunningToolkit> toolkit_;
    WINDOW win_ = nullptr;
    Window client_ = 0;
    Window cover_ = 0;
    int root_x_ = 0;
    int root_y_ = 0;
    unsigned long background_ = 0;
};

// Repeats the test in expose modes 0, 1 and 2: how exposures are joined may differ, the final
// picture may not.
class ExposeModes : public Exposure, public ::testing::WithParamInterface<long> {};

TEST_P(ExposeModes, UncoveredAndScrolledWhileCoveredEqualsAFullRepaint)
{
    zebk_vobj_set_attr(nullptr, ATTR_EXPOSE_MODE, GetParam());
    clip_and_repaint();
    show_caret();
    ASSERT_EQ(shown(), repainted(true));

    // The cover takes the caret's corner and cuts the cells in odd places.
    cover(25, 33, 70, 50);
    uncover();
    // Exposures are handled while pumping, so the picture is compared again until it is right or
    // the time runs out.
    EXPECT_TRUE(pump_until([&] { return shown() == repainted(true); })) << differences(true);

    cover(10, 60, 120, 55);
    // The offset changes first, because updates caused by the scroll are painted with it. Moving
    // the content by -7 and -10 goes with an offset grown by 7 and 10.
    scene.ox += 7;
    scene.oy += 10;
    // Pixels under the cover cannot be copied, so the places they would have moved to have to be
    // repainted.
    zebk_dwin_scroll_rect(win_, &kUserClip, -7, -10);
    uncover();
    EXPECT_TRUE(pump_until([&] { return shown() == repainted(true); })) << differences(true);
    // The scroll's own repaints did not leave the caret hidden or doubled.
    EXPECT_EQ(record(win_)->caret.hide_bits, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ExposeModes, ::testing::Values(0L, 1L, 2L));

// Queued exposures of the three invalidations: apart, and the last two overlapping.
struct Burst {
    // Value for ATTR_EXPOSE_MODE. In the cases below, 0 repaints exposures one by one, 1 joins
    // whatever is queued, and 2 joins only those that overlap.
    long mode;
    bool overlapping;
    size_t updates;
    const char* last;  // the rectangle of the last E_UPDATE
};

class Consolidation : public Exposure, public ::testing::WithParamInterface<Burst> {};

TEST_P(Consolidation, QueuedExposuresJoinAsTheModeSays)
{
    const Burst b = GetParam();
    zebk_vobj_set_attr(nullptr, ATTR_EXPOSE_MODE, b.mode);
    scene.updates.clear();
    const RECT first{10, 10, 20, 20};
    const RECT second{10, 40, 20, 50};
    const RECT third = b.overlapping ? RECT{15, 45, 30, 60} : RECT{40, 80, 50, 90};
    // Events are pumped only after this loop, so the three exposures wait in the queue together.
    for (const RECT& r : {first, second, third})
        zebk_dwin_invalidate_rect(win_, &r);
    XSync(zeb_display, False);
    ASSERT_TRUE(pump_until([&] { return !scene.updates.empty(); }));
    EXPECT_EQ(scene.updates.size(), b.updates);
    EXPECT_EQ(text(scene.updates.back()), b.last);
}

// Mode 1 gives one rectangle around all three. Mode 2 joins the second and third when they
// overlap: top 10 and left 40 come from one, bottom 30 and right 60 from the other, and the extra
// pixel makes these 31 and 61.
INSTANTIATE_TEST_SUITE_P(Bursts, Consolidation,
                         ::testing::Values(Burst{0, false, 3, "40,80,51,91"},
                                           Burst{0, true, 3, "15,45,31,61"},
                                           Burst{1, false, 1, "10,10,51,91"},
                                           Burst{2, false, 3, "40,80,51,91"},
                                           Burst{2, true, 2, "10,40,31,61"}));

TEST_F(Exposure, NoExposeQueuedBehindAnExposureIsNotMerged)
{
    zebk_vobj_set_attr(nullptr, ATTR_EXPOSE_MODE, 1);
    scene.updates.clear();
    const RECT small{100, 100, 104, 104};
    zebk_dwin_invalidate_rect(win_, &small);
    // A copy within the visible window answers with a NoExpose, whose fields are no geometry.
    GC copy = XCreateGC(zeb_display, client_, 0, nullptr);
    // The source is fully visible, so the server has nothing to expose and sends NoExpose, behind
    // the exposure already queued. Mode 1 is used because it joins the most.
    XCopyArea(zeb_display, client_, client_, copy, 0, 0, 8, 8, 20, 20);
    XFreeGC(zeb_display, copy);
    XSync(zeb_display, False);
    ASSERT_TRUE(pump_until([] { return !scene.updates.empty(); }));
    EXPECT_EQ(text(scene.updates.at(0)), "100,100,105,105");
}

TEST_F(Exposure, UpdateRectangleIsTheExposureEnlargedAndCutByTheClip)
{
    zebk_dwin_set_clip(win_, &kUserClip);
    struct Case {
        RECT invalid;
        const char* update;
    };
    // A sent exposure left of the area comes back with x = -5, not 65531.
    const Case cases[] = {{{10, -5, 20, 30}, "10,4,21,31"},
                          {{50, 100, 60, 120}, "50,100,61,121"},
                          {{112, 10, 118, 20}, "0,0,0,0"}};
    // In the first case bottom and right grow by one to 21 and 31, and the clip cuts left from -5
    // to 4. The last case starts at row 112, below the clip's end at 110, so the handler is still
    // called but gets an empty rectangle.
    for (const Case& c : cases) {
        scene.updates.clear();
        zebk_dwin_invalidate_rect(win_, &c.invalid);
        ASSERT_TRUE(pump_until([] { return !scene.updates.empty(); }));
        EXPECT_EQ(text(scene.updates[0]), c.update) << text(c.invalid);
    }
    RECT clip{};
    EXPECT_EQ(text(*zebk_dwin_get_clip(win_, &clip)), text(kUserClip));
    // With the clip removed, the function reports a rectangle of 10000 by 10000, not an empty one.
    zebk_dwin_set_clip(win_, nullptr);
    EXPECT_EQ(text(*zebk_dwin_get_clip(win_, &clip)), "0,0,10000,10000");
}

TEST_F(Exposure, OnlyTheExposedAreaIsPaintedDuringAnUpdate)
{
    // The handler fills the whole area in one colour, so whatever stays unpainted was held back by
    // the clip.
    scene.solid = true;
    scene.updates.clear();
    scene.probes.clear();
    const RECT small{10, 10, 20, 20};
    zebk_dwin_invalidate_rect(win_, &small);
    ASSERT_TRUE(pump_until([] { return !scene.updates.empty(); }));
    EXPECT_EQ(pixel(10, 10), kSolid);
    EXPECT_EQ(pixel(20, 20), kSolid);  // the callback's extra pixel
    EXPECT_NE(pixel(21, 15), kSolid);
    EXPECT_NE(pixel(15, 21), kSolid);
    EXPECT_EQ(scene.probes.at(0), FALSE);
    // Outside an update everything may be painted; zebk_dwin_update takes the exact rectangle.
    EXPECT_EQ(zebk_dwin_is_update_needed(win_, &kProbe), TRUE);
    XEvent sent{};
    // The event covers x and y 58 to 61, so it meets the probe, which starts at 60.
    sent.xexpose = XExposeEvent{Expose, 0, True, zeb_display, client_, 58, 58, 4, 4, 0};
    XSendEvent(zeb_display, client_, False, ExposureMask, &sent);
    scene.probes.clear();
    // Handles the waiting exposure inside the call, without pumping. No extra pixel is added this
    // time: 61 is painted and 62 is not.
    zebk_dwin_update(win_);
    EXPECT_EQ(scene.probes.size(), 1U);
    EXPECT_EQ(scene.probes.at(0), TRUE);
    EXPECT_EQ(pixel(61, 61), kSolid);
    EXPECT_NE(pixel(62, 62), kSolid);
}

TEST_F(Exposure, CaretHidesForEachReasonAndComesBackWhenTheLastGoes)
{
    clip_and_repaint();
    show_caret();
    const unsigned long cell = cell_color(kCaretAt.h, kCaretAt.v - 1);
    EXPECT_EQ(pixel(kCaretAt.h, kCaretAt.v - 1), cell ^ 0xFFFFFF);

    // Hidden by the application, it stays hidden through updates, scrolls and drawing.
    zebk_win_set_caret_visible(win_, FALSE);
    // Hiding a second time must not count, because a single call with TRUE below has to bring the
    // caret back.
    zebk_win_set_caret_visible(win_, FALSE);
    EXPECT_EQ(pixel(kCaretAt.h, kCaretAt.v - 1), cell);
    repaint_all();
    const RECT everything{0, 0, kHeight, kWidth};
    zebk_dwin_scroll_rect(win_, &everything, 0, 0);
    // This pair sets and takes away only the drawing reason; the application's remains, so the
    // caret must stay hidden.
    zeb::zebki_caret_off(win_, zeb::kCaretHiddenForDrawing);
    zeb::zebki_caret_on(win_, zeb::kCaretHiddenForDrawing);
    EXPECT_EQ(shown(), repainted(false));
    zebk_win_set_caret_visible(win_, TRUE);
    EXPECT_EQ(shown(), repainted(true));

    // Of width 0 it is one pixel wide.
    zebk_win_set_caret_size(win_, 0, kCaretHeight);
    zebk_win_set_caret_pos(win_, kCaretAt);
    EXPECT_EQ(pixel(kCaretAt.h, kCaretAt.v - 1), cell ^ 0xFFFFFF);
    EXPECT_EQ(pixel(kCaretAt.h + 1, kCaretAt.v - 1), cell_color(kCaretAt.h + 1, kCaretAt.v - 1));
    EXPECT_EQ(pixel(kCaretAt.h, kCaretAt.v), cell_color(kCaretAt.h, kCaretAt.v));

    // Hiding twice for drawing, or for no reason known, is a fatal internal assertion.
    zeb::test::ErrorCapture errors;
    // The first call is legal. The second repeats its reason and the third passes a value that is
    // no reason, which gives the two errors in that order.
    zeb::zebki_caret_off(win_, zeb::kCaretHiddenForDrawing);
    zeb::zebki_caret_off(win_, zeb::kCaretHiddenForDrawing);
    zeb::zebki_caret_off(win_, 5);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{0x0034E504, 0x0034E503}));
    // One call is enough to show the caret again, so the refused second hide left no trace.
    zeb::zebki_caret_on(win_, zeb::kCaretHiddenForDrawing);
    EXPECT_EQ(pixel(kCaretAt.h, kCaretAt.v - 1), cell ^ 0xFFFFFF);
}

TEST_F(Exposure, CaretGoesOnTheWindowWhileAPictureIsRecorded)
{
    clip_and_repaint();
    const Pixmap picture =
        XCreatePixmap(zeb_display, client_, kWidth, kHeight, static_cast<unsigned int>(zeb_depth));
    GC gc = XCreateGC(zeb_display, picture, 0, nullptr);
    XSetForeground(zeb_display, gc, 0x123456);
    XFillRectangle(zeb_display, picture, gc, 0, 0, kWidth, kHeight);
    // While this is set, drawing for the window goes to the picture; the caret must be the
    // exception.
    record(win_)->drawable_override = picture;
    show_caret();
    // Moving the caret removes it and draws it again while recording. At v 50 and h 40 its bottom
    // row is 49, the pixel checked at the end.
    zebk_win_set_caret_pos(win_, POINT{50, 40});
    record(win_)->drawable_override = 0;

    XSync(zeb_display, False);
    XImage* image = XGetImage(zeb_display, picture, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    // Counts the pixels that lost the plain fill; a caret drawn into the picture would have
    // inverted some.
    int touched = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            touched += (XGetPixel(image, x, y) & 0xFFFFFF) != 0x123456 ? 1 : 0;
    }
    XDestroyImage(image);
    EXPECT_EQ(touched, 0);
    EXPECT_EQ(pixel(40, 49), cell_color(40, 49) ^ 0xFFFFFF);
    XFreeGC(zeb_display, gc);
    XFreePixmap(zeb_display, picture);
}

TEST_F(Exposure, HandlerMayDestroyItsWindowInAnUpdate)
{
    // With the caret on, there is something to restore after the handler returns, when the window
    // is already gone.
    show_caret();
    zeb::test::ErrorCapture errors;
    scene.destroy_on_update = true;
    scene.updates.clear();
    zebk_dwin_invalidate_rect(win_, nullptr);
    EXPECT_TRUE(pump_until([] { return !scene.updates.empty(); }));
    EXPECT_TRUE(errors.ids().empty());
}

TEST_F(Exposure, HandlerMayDestroyItsWindowInTheUpdateOfAScroll)
{
    show_caret();
    zeb::test::ErrorCapture errors;
    scene.destroy_on_update = true;
    scene.updates.clear();
    const RECT everything{0, 0, kHeight, kWidth};
    // Moving the content down by 8 opens a strip at the top that needs an update. It runs inside
    // the call, so it is counted without pumping.
    zebk_dwin_scroll_rect(win_, &everything, 0, 8);
    EXPECT_EQ(scene.updates.size(), 1U);
    EXPECT_TRUE(errors.ids().empty());
}

}  // namespace
