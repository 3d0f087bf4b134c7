// A picture put comes back as its window dump. Its handle, wider than 32 bits, crosses X as
// two format-32 items, low half first, through PRIMARY and through the Motif clipboard.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <X11/Intrinsic.h>
#include <X11/Xatom.h>
#include <Xm/CutPaste.h>
#include <Xm/Xm.h>

#include "tests/support/gui/app_process.h"
#include "tests/xm/clipboard/clipboard_scene.h"
#include "xm/window/task_window.h"
#include "zeb/cb.h"
#include "zeb/dwin.h"
#include "zeb/image.h"
#include "zeb/pixmap.h"
#include "zeb/win.h"

namespace {

using zeb::test::AppProcess;
using zeb::test::ask_primary;
using zeb::test::ClipboardScene;

// The halves differ, so a swap would show, and the low one, 89abcdef, has its top bit set, so sign
// extension would too. It names no picture; these tests pass it around as a number.
const auto kHandle = reinterpret_cast<PICTURE>(std::uintptr_t{0x7f12345689abcdef});

// The length is 0 because the handle itself is what is put. A failed ASSERT leaves this helper but
// not the test that called it.
void put_picture()
{
    ASSERT_TRUE(zebk_cb_open(TRUE));
    EXPECT_TRUE(zebk_cb_put_data(CB_PICT, nullptr, 0, kHandle));
    EXPECT_TRUE(zebk_cb_close());
}

// Xlib extends the sign of the items it receives; only their low 32 bits count.
std::string halves(const long* items)
{
    // Two groups of 8 digits, a space and the terminator take 18 bytes. An item received as
    // ffffffff89abcdef prints as 89abcdef.
    char text[32];
    std::snprintf(text, sizeof text, "%08lx %08lx", items[0] & 0xffffffffL, items[1] & 0xffffffffL);
    return text;
}

TEST(PictureHandle, CrossesPrimaryAsTwoItemsLowHalfFirst)
{
    ClipboardScene scene(1);
    put_picture();
    const auto answer = ask_primary(scene, XA_PIXMAP);
    EXPECT_EQ(answer.type, static_cast<Atom>(XA_PIXMAP));
    EXPECT_EQ(answer.format, 32);
    ASSERT_EQ(answer.items.size(), 2U);
    EXPECT_EQ(halves(answer.items.data()), "89abcdef 7f123456");
    // The format counts as present although the handle names no picture.
    EXPECT_TRUE(zebk_cb_has_format(CB_PICT, nullptr));
}

// Another Motif client reads what the clipboard holds.
void report_motif_picture()
{
    static char name[] = "reader";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    XtAppContext context = nullptr;
    Widget top = XtVaAppInitialize(&context, "Reader", nullptr, 0, &argc, argv, nullptr, XmNwidth,
                                   1, XmNheight, 1, nullptr);
    // Realizing creates the window that the clipboard calls below need as their client.
    XtRealizeWidget(top);
    Display* d = XtDisplay(top);
    const Window w = XtWindow(top);
    char format[] = "PIXMAP";
    unsigned long length = 0;
    long items[4] = {};
    unsigned long received = 0;
    long private_id = 0;
    // Each step runs only if the one before succeeded, and the length is checked against the
    // buffer before anything is copied into it. On a failure "done" is the only line, and the
    // test's comparison of the first line fails.
    if (XmClipboardLock(d, w) == ClipboardSuccess &&
        XmClipboardInquireLength(d, w, format, &length) == ClipboardSuccess &&
        length <= sizeof items &&
        XmClipboardRetrieve(d, w, format, items, length, &received, &private_id) ==
            ClipboardSuccess)
        zeb::test::report_line(std::to_string(received) + " " + halves(items));
    // True releases all locks this client holds, however many were taken.
    XmClipboardUnlock(d, w, True);
    zeb::test::report_line("done");
}

TEST(PictureHandle, CrossesTheMotifClipboardAsTwoLongsLowHalfFirst)
{
    ClipboardScene scene(0);
    put_picture();
    AppProcess reader(report_motif_picture);
    // Pumping keeps the toolkit able to answer while the reader works.
    ASSERT_TRUE(scene.pump_until(
        [&] { return !reader.lines().empty() && reader.lines().back() == "done"; }));
    // Motif counts the bytes of the longs in memory, 16 where a long has 8, not the 8 bytes of two
    // 32-bit items.
    EXPECT_EQ(reader.lines().front(), std::to_string(2 * sizeof(long)) + " 89abcdef 7f123456");
}

// A picture of 40 by 20 pixels in stripes of three colours.
PICTURE striped_picture()
{
    WINDOW win = zebk_pmap_create(xm_task_win, 0, 40, 20);
    // RECT takes top, left, bottom, right, so 20 is the height and 40 the width.
    const RECT rect{0, 0, 20, 40};
    zebk_dwin_open_pict(win, &rect);
    IMAGE image = zebv_image_create(IMAGE_FORMAT_DIRECT, 40, 20);
    const COLOR colors[] = {COLOR_RED, COLOR_GREEN, COLOR_BLUE};
    for (short y = 0; y < 20; ++y) {
        for (short x = 0; x < 40; ++x)
            zebv_image_set_pixel(image, x, y, colors[(x / 4 + y / 3) % 3]);
    }
    zebk_dwin_draw_image(win, image, &rect, &rect);
    zebv_image_destroy(image);
    PICTURE picture = zebk_dwin_close_pict(win);
    zebk_vobj_destroy(win);
    return picture;
}

// The bytes are copied while the picture is locked, so the result stays valid after the unlock and
// after the picture is destroyed.
std::vector<unsigned char> dump_of(PICTURE picture)
{
    long size = 0;
    const auto* dump = static_cast<const unsigned char*>(zebk_pict_lock(picture, &size));
    std::vector<unsigned char> copy(dump, dump + size);
    zebk_pict_unlock(picture);
    return copy;
}

class PictureRoundTrip : public testing::TestWithParam<long> {};

TEST_P(PictureRoundTrip, GivesTheDumpOfThePictureUntilItIsDestroyed)
{
    ClipboardScene scene(GetParam());
    PICTURE picture = striped_picture();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(zebk_cb_open(TRUE));
    EXPECT_TRUE(zebk_cb_put_data(CB_PICT, nullptr, 0, picture));
    EXPECT_TRUE(zebk_cb_close());

    ASSERT_TRUE(zebk_cb_open(FALSE));
    long length = 0;
    const auto* dump =
        static_cast<const unsigned char*>(zebk_cb_get_data(CB_PICT, nullptr, &length));
    ASSERT_NE(dump, nullptr);
    // Copied before the close, as the comparisons below come after it.
    const std::vector<unsigned char> got(dump, dump + length);
    EXPECT_TRUE(zebk_cb_close());
    EXPECT_EQ(got, dump_of(picture));
    RECT rect{};
    // A picture rebuilt from the pasted bytes must dump to the same bytes, which shows that the
    // dump is complete in itself.
    PICTURE copy = zebk_pict_create(got.data(), 0, &rect);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(dump_of(copy), got);
    zebk_pict_destroy(copy);

    // The handle that still comes back names nothing once the picture has gone.
    zebk_pict_destroy(picture);
    EXPECT_EQ(zeb::test::paste(CB_PICT), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Modes, PictureRoundTrip, testing::Values(0L, 1L),
                         [](const auto& p) { return "Mode" + std::to_string(p.param); });

}  // namespace
