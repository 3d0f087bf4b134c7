// Every allocation of creating windows, dialogs, controls, text edits, fonts and images on a
// running display fails in turn: the creation gives its failure value after a report, or
// succeeds whole, and leaves no block behind either way.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <X11/Intrinsic.h>

#include "core/memory/live.h"
#include "tests/reliability/server_resources.h"
#include "tests/support/errors.h"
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

using zeb::test::allocation_failed;
using zeb::test::for_each_failing_allocation;

long quiet_handler(WINDOW, EVENT*)
{
    return 0;
}

struct CountedBlocks {
    CountedBlocks() { zeb::test::install_failing_allocator(); }
};

class FailingOnDisplay : public ::testing::Test, private CountedBlocks {
protected:
    void SetUp() override
    {
        zeb::live::reserve(1024);
        window_ = zeb::test::shown_window("Failing", 300, 240);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override { zebk_vobj_destroy(window_); }

    static void settle()
    {
        XSync(zeb_display, False);
        while (XtAppPending(zeb_context) != 0)
            XtAppProcessEvent(zeb_context, XtIMAll);
    }

    zeb::test::ResourceCounts resources()
    {
        settle();
        return zeb::test::server_resources(toolkit_.observer(), XtWindow(zeb_top));
    }

    // Walks every allocation of the scenario, which gives whether what it made is whole
    // (true) or absent (false); a failed allocation must give absent or whole, a run that
    // failed none must give whole. Unless the operation fails silently by its contract,
    // something was reported whenever the result is absent. The server holds no more
    // afterwards than before.
    void walk(const char* what, const std::function<bool()>& scenario, bool reports = true)
    {
        // A first run that fails nothing makes the lasting state: caches, Motif's tables.
        ASSERT_TRUE(scenario()) << what;
        settle();
        const zeb::test::ResourceCounts before = resources();
        zeb::test::ErrorCapture errors;
        const long runs = for_each_failing_allocation([&] {
            errors.clear();
            const bool whole = scenario();
            settle();
            if (!allocation_failed()) {
                EXPECT_TRUE(whole) << what << ": nothing failed";
            } else if (!whole && reports) {
                EXPECT_FALSE(errors.seen().empty())
                    << what << ": failed without a report at allocation "
                    << zeb::test::allocations_requested();
            }
        });
        EXPECT_EQ(zeb::test::resource_changes(before, resources()), "") << what;
        EXPECT_GT(runs, 1) << what << ": allocates nothing";
    }

    zeb::test::RunningToolkit toolkit_;
    WINDOW window_ = nullptr;
};

bool made_and_destroyed(WINDOW win)
{
    if (win == nullptr)
        return false;
    const bool alive = zeb::live::contains(win, zeb::live::Kind::window);
    zebk_vobj_destroy(win);
    return alive;
}

TEST_F(FailingOnDisplay, Windows)
{
    const RECT rect{30, 30, 230, 180};
    walk("document window", [&] {
        return made_and_destroyed(zebk_win_create(W_DOC, &rect, "Failing", 1, xm_task_win,
                                                  WIN_FLAG_RESIZE | WIN_FLAG_VSCROLL, 0,
                                                  quiet_handler, nullptr));
    });
    walk("child window", [&] {
        const RECT inner{10, 10, 110, 90};
        return made_and_destroyed(
            zebk_win_create(W_PLAIN, &inner, "", 0, window_, 0, 0, quiet_handler, nullptr));
    });
    walk("pixmap window", [&] { return made_and_destroyed(zebk_pmap_create(window_, 0, 40, 30)); });
}

TEST_F(FailingOnDisplay, Dialogs)
{
    walk("modeless dialog", [&] {
        win_def defs[3]{};
        defs[0].type = W_MODELESS;
        defs[0].rect = RECT{40, 40, 200, 260};
        defs[0].title = const_cast<char*>("Failing");
        defs[1].type = WC_PUSHBUTTON;
        defs[1].rect = RECT{10, 10, 34, 90};
        defs[1].title = const_cast<char*>("OK");
        defs[1].u.ctl.id = 1;
        return made_and_destroyed(zebk_dlg_create_def(defs, 0, quiet_handler, nullptr));
    });
}

TEST_F(FailingOnDisplay, Controls)
{
    constexpr int kKinds[] = {WC_PUSHBUTTON, WC_RADIOBUTTON, WC_CHECKBOX, WC_HSCROLL,
                              WC_EDIT,       WC_TEXT,        WC_LBOX,     WC_LISTBUTTON,
                              WC_LISTEDIT,   WC_GROUPBOX};
    for (int kind : kKinds) {
        const std::string what = "control of kind " + std::to_string(kind);
        walk(what.c_str(), [&] {
            const RECT rect{10, 10, 30, 200};
            return made_and_destroyed(
                zebk_ctl_create(kind, &rect, "Failing", window_, 0, nullptr, 7));
        });
    }
}

TEST_F(FailingOnDisplay, TextEdits)
{
    walk("text edit", [&] {
        const RECT rect{10, 10, 200, 280};
        TXEDIT tx = zebv_tx_create(window_, &rect, TXATTR_WRAP | TXATTR_BORDER, nullptr, 0, 0);
        if (tx == nullptr)
            return false;
        zebv_tx_destroy(tx);
        return true;
    });

    // A failed insertion leaves the text as it was.
    const RECT rect{10, 10, 200, 280};
    TXEDIT tx = zebv_tx_create(window_, &rect, TXATTR_WRAP, nullptr, 0, 0);
    ASSERT_NE(tx, nullptr);
    zeb::test::ErrorCapture errors;
    const auto fill = [&] {
        zebv_tx_clear(tx);
        const bool added = zebv_tx_add_par(tx, 0, "first paragraph") != 0 &&
                           zebv_tx_append(tx, 0, " and more") != 0 &&
                           zebv_tx_add_par(tx, 1, "second") != 0;
        const long first = zebv_tx_get_num_chars(tx, 0, 0);
        if (added) {
            EXPECT_EQ(first, 24);
            EXPECT_EQ(zebv_tx_get_num_pars(tx), 2);
        } else {
            EXPECT_TRUE(first == 0 || first == 15 || first == 24) << "damaged text: " << first;
        }
        zebv_tx_clear(tx);
    };
    // The first wrap makes the table of line starts that the text model keeps.
    fill();
    for_each_failing_allocation(fill);
    zebv_tx_destroy(tx);
}

TEST_F(FailingOnDisplay, FontsAndImages)
{
    walk("drawing with a font", [&] {
        FONT font = zebv_font_create();
        if (font == nullptr)
            return false;
        zebv_font_set_family(font, "helvetica");
        zebv_font_set_size(font, 14);
        zebk_dwin_set_font(window_, font);
        zebk_dwin_draw_text(window_, 10, 40, "Failing", -1);
        const bool whole = zebv_dwin_get_font_size(window_) == 14;
        zebv_font_destroy(font);
        return whole;
    });
    walk(
        "drawing an image",
        [&] {
            IMAGE image = zebv_image_create(IMAGE_FORMAT_INDEXED, 32, 24);
            if (image == nullptr)
                return false;
            const RECT destination{10, 10, 34, 42};
            const RECT source{0, 0, 24, 32};
            zebk_dwin_draw_image(window_, image, &destination, &source);
            zebv_image_destroy(image);
            return true;
        },
        false);
}

}  // namespace
