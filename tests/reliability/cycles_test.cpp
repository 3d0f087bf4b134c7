// Creating and destroying each kind of object a thousand times leaves the toolkit's memory and
// the server's resources where they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include <X11/Intrinsic.h>
#include <malloc.h>

#include "core/memory/live.h"
#include "tests/reliability/server_resources.h"
#include "tests/support/failing_allocator.h"
#include "tests/xm/support/running_toolkit.h"
#include "tests/xm/support/shown_window.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"
#include "zeb/ctl.h"
#include "zeb/dlg.h"
#include "zeb/dwin.h"
#include "zeb/font.h"
#include "zeb/image.h"
#include "zeb/pixmap.h"
#include "zeb/tx.h"
#include "zeb/win.h"

namespace {

constexpr int kRounds = 1000;
// Rounds before counting: the font cache fills its slots, Motif builds its caches of
// pixmaps and render tables, the live table grows to what the objects need.
constexpr int kWarmUp = 20;

long quiet_handler(WINDOW, EVENT*)
{
    return 0;
}

// Counts the toolkit's blocks from the first allocation of the process on.
struct CountedBlocks {
    CountedBlocks() { zeb::test::install_failing_allocator(); }
};

struct Level {
    long blocks = 0;
    zeb::test::ResourceCounts resources;
    std::size_t heap = 0;
};

class Cycles : public ::testing::Test, private CountedBlocks {
protected:
    void SetUp() override
    {
        zeb::live::reserve(1024);
        window_ = zeb::test::shown_window("Cycles", 300, 240);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override { zebk_vobj_destroy(window_); }

    static void settle()
    {
        XSync(zeb_display, False);
        while (XtAppPending(zeb_context) != 0)
            XtAppProcessEvent(zeb_context, XtIMAll);
    }

    Level level()
    {
        settle();
        return {zeb::test::blocks_in_use(),
                zeb::test::server_resources(toolkit_.observer(), XtWindow(zeb_top)),
                mallinfo2().uordblks};
    }

    // Runs the round a thousand times and expects the toolkit's blocks and the client's
    // resources on the server unchanged. Heap growth outside the toolkit's allocator
    // (Xt, Motif, Xlib on the toolkit's behalf) is printed: fragmentation and Xlib's own
    // caches make it too noisy for an exact check, but a leak of a few bytes a round
    // shows in it.
    void expect_level(const char* what, const std::function<void()>& round)
    {
        for (int i = 0; i < kWarmUp; ++i) {
            round();
            settle();
        }
        const Level before = level();
        for (int i = 0; i < kRounds; ++i) {
            round();
            settle();
        }
        const Level after = level();
        EXPECT_EQ(after.blocks, before.blocks) << what << ": toolkit blocks";
        EXPECT_EQ(zeb::test::resource_changes(before.resources, after.resources), "")
            << what << ": server resources";
        EXPECT_FALSE(before.resources.empty()) << "the server counts no resources";
        long total_before = 0;
        long total_after = 0;
        for (const auto& [type, count] : before.resources)
            total_before += count;
        for (const auto& [type, count] : after.resources)
            total_after += count;
        const double heap_per_round =
            (static_cast<double>(after.heap) - static_cast<double>(before.heap)) / kRounds;
        std::printf(
            "%s: toolkit blocks %ld -> %ld, server resources %ld -> %ld, "
            "heap %+.1f bytes a round\n",
            what, before.blocks, after.blocks, total_before, total_after, heap_per_round);
        RecordProperty("heap_bytes_per_round", std::to_string(heap_per_round));
    }

    zeb::test::RunningToolkit toolkit_;
    WINDOW window_ = nullptr;
};

TEST_F(Cycles, TopLevelWindows)
{
    const RECT rect{30, 30, 230, 180};
    expect_level("document windows", [&] {
        WINDOW win = zebk_win_create(W_DOC, &rect, "Round", 0, xm_task_win, WIN_FLAG_NO_MENUBAR, 0,
                                     quiet_handler, nullptr);
        ASSERT_NE(win, nullptr);
        zebk_vobj_destroy(win);
    });
    expect_level("document windows with a menu bar", [&] {
        WINDOW win = zebk_win_create(W_DOC, &rect, "Round", 1, xm_task_win,
                                     WIN_FLAG_RESIZE | WIN_FLAG_HSCROLL | WIN_FLAG_VSCROLL, 0,
                                     quiet_handler, nullptr);
        ASSERT_NE(win, nullptr);
        zebk_vobj_destroy(win);
    });
    expect_level("child windows", [&] {
        const RECT inner{10, 10, 110, 90};
        WINDOW win = zebk_win_create(W_PLAIN, &inner, "", 0, window_, 0, 0, quiet_handler, nullptr);
        ASSERT_NE(win, nullptr);
        zebk_vobj_destroy(win);
    });
}

TEST_F(Cycles, Dialogs)
{
    expect_level("modeless dialogs", [&] {
        win_def defs[4]{};
        defs[0].type = W_MODELESS;
        defs[0].rect = RECT{40, 40, 200, 260};
        defs[0].title = const_cast<char*>("Round");
        defs[1].type = WC_PUSHBUTTON;
        defs[1].rect = RECT{10, 10, 34, 90};
        defs[1].title = const_cast<char*>("OK");
        defs[1].u.ctl.id = 1;
        defs[2].type = WC_EDIT;
        defs[2].rect = RECT{50, 10, 80, 200};
        defs[2].title = const_cast<char*>("text");
        defs[2].u.ctl.id = 2;
        WINDOW dialog = zebk_dlg_create_def(defs, 0, quiet_handler, nullptr);
        ASSERT_NE(dialog, nullptr);
        zebk_vobj_destroy(dialog);
    });
}

TEST_F(Cycles, Controls)
{
    // Every kind that can be made from values, made and destroyed together. Motif keeps the
    // Xft draw of each list window after the list is destroyed: the list box alone makes the
    // heap grow by about 120 bytes a round.
    constexpr int kKinds[] = {WC_PUSHBUTTON, WC_RADIOBUTTON, WC_CHECKBOX, WC_HSCROLL,
                              WC_VSCROLL,    WC_EDIT,        WC_TEXT,     WC_LBOX,
                              WC_LISTBUTTON, WC_LISTEDIT,    WC_GROUPBOX};
    expect_level("controls", [&] {
        WINDOW made[std::size(kKinds)]{};
        for (std::size_t i = 0; i < std::size(kKinds); ++i) {
            const short top = static_cast<short>(4 + 18 * i);
            const RECT rect{top, 4, static_cast<short>(top + 16), 200};
            made[i] = zebk_ctl_create(kKinds[i], &rect, "Round", window_, 0, nullptr,
                                      static_cast<int>(i + 1));
            ASSERT_NE(made[i], nullptr) << "kind " << kKinds[i];
        }
        zebk_list_add(made[7], -1, "one");
        for (WINDOW ctl : made)
            zebk_vobj_destroy(ctl);
    });
}

TEST_F(Cycles, TextEdits)
{
    const RECT rect{10, 10, 200, 280};
    expect_level("text edits", [&] {
        TXEDIT tx = zebv_tx_create(window_, &rect, TXATTR_WRAP | TXATTR_BORDER, nullptr, 0, 0);
        ASSERT_NE(tx, nullptr);
        zebv_tx_add_par(tx, 0, "The first paragraph of the round, long enough to wrap.");
        zebv_tx_add_par(tx, 1, "A second one.");
        zebv_tx_set_sel(tx, 0, 0, 3, 1, 0, 2);
        EXPECT_TRUE(zebv_tx_destroy(tx));
    });
}

TEST_F(Cycles, Fonts)
{
    // Sizes beyond the cache's slots, so that cached X fonts are replaced as well as reused.
    int round = 0;
    expect_level("fonts", [&] {
        FONT font = zebv_font_create();
        ASSERT_NE(font, nullptr);
        zebv_font_set_family(font, (round % 2) != 0 ? "helvetica" : "courier");
        zebv_font_set_size(font, 8 + round % 12);
        zebk_dwin_set_font(window_, font);
        zebk_dwin_draw_text(window_, 10, 40, "Round", -1);
        EXPECT_TRUE(zebv_font_destroy(font));
        ++round;
    });
}

TEST_F(Cycles, ImagesAndPixmaps)
{
    expect_level("images", [&] {
        IMAGE image = zebv_image_create(IMAGE_FORMAT_INDEXED, 64, 48);
        ASSERT_NE(image, nullptr);
        zebv_image_set_ncolors(image, 3);
        zebv_image_set_clut(image, 2, COLOR_RED);
        const RECT band{8, 0, 16, 64};
        zebv_image_fill_rect(image, COLOR_RED, &band);
        IMAGE copy = zebv_image_duplicate(image);
        ASSERT_NE(copy, nullptr);
        const RECT destination{10, 10, 58, 74};
        const RECT source{0, 0, 48, 64};
        zebk_dwin_draw_image(window_, copy, &destination, &source);
        zebv_image_destroy(copy);
        zebv_image_destroy(image);
    });
    expect_level("pixmap windows", [&] {
        WINDOW pixmap = zebk_pmap_create(window_, 0, 80, 60);
        ASSERT_NE(pixmap, nullptr);
        zebk_dwin_draw_text(pixmap, 4, 20, "Round", -1);
        const RECT destination{100, 10, 160, 90};
        const RECT source{0, 0, 60, 80};
        zebk_dwin_draw_pmap(window_, pixmap, &destination, &source);
        zebk_vobj_destroy(pixmap);
    });
}

}  // namespace
