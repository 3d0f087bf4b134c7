// A picture handle wider than 32 bits crosses X as two format-32 items, low half first,
// through PRIMARY and through the Motif clipboard.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include <X11/Intrinsic.h>
#include <X11/Xatom.h>
#include <Xm/CutPaste.h>
#include <Xm/Xm.h>

#include "tests/support/gui/app_process.h"
#include "tests/xm/clipboard/clipboard_scene.h"
#include "zeb/cb.h"

namespace {

using zeb::test::AppProcess;
using zeb::test::ask_primary;
using zeb::test::ClipboardScene;

const auto kHandle = reinterpret_cast<PICTURE>(std::uintptr_t{0x7f12345689abcdef});

void put_picture()
{
    ASSERT_TRUE(zebk_cb_open(TRUE));
    EXPECT_TRUE(zebk_cb_put_data(CB_PICT, nullptr, 0, kHandle));
    EXPECT_TRUE(zebk_cb_close());
}

// Xlib extends the sign of the items it receives; only their low 32 bits count.
std::string halves(const long* items)
{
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
    XtRealizeWidget(top);
    Display* d = XtDisplay(top);
    const Window w = XtWindow(top);
    char format[] = "PIXMAP";
    unsigned long length = 0;
    long items[4] = {};
    unsigned long received = 0;
    long private_id = 0;
    if (XmClipboardLock(d, w) == ClipboardSuccess &&
        XmClipboardInquireLength(d, w, format, &length) == ClipboardSuccess &&
        length <= sizeof items &&
        XmClipboardRetrieve(d, w, format, items, length, &received, &private_id) ==
            ClipboardSuccess)
        zeb::test::report_line(std::to_string(received) + " " + halves(items));
    XmClipboardUnlock(d, w, True);
    zeb::test::report_line("done");
}

TEST(PictureHandle, CrossesTheMotifClipboardAsTwoLongsLowHalfFirst)
{
    ClipboardScene scene(0);
    put_picture();
    AppProcess reader(report_motif_picture);
    ASSERT_TRUE(scene.pump_until(
        [&] { return !reader.lines().empty() && reader.lines().back() == "done"; }));
    EXPECT_EQ(reader.lines().front(), std::to_string(2 * sizeof(long)) + " 89abcdef 7f123456");
}

}  // namespace
