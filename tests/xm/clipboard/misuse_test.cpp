// Calls out of order or with impossible arguments are fatal, and leave the clipboard usable.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/errors.h"
#include "tests/xm/clipboard/clipboard_scene.h"
#include "zeb/cb.h"

namespace {

using zeb::test::ClipboardScene;
using zeb::test::ErrorCapture;

// ErrorCapture records the fatal errors and the test runs on. Seven calls below fail, and their
// ids are expected in the order of the calls.
TEST(ClipboardMisuse, IsFatalAndChangesNothing)
{
    ClipboardScene scene(0);
    ErrorCapture errors;
    long length = 0;

    EXPECT_FALSE(zebk_cb_put_data(CB_TEXT, nullptr, 0, nullptr));
    EXPECT_EQ(zebk_cb_get_data(CB_TEXT, nullptr, nullptr), nullptr);
    EXPECT_FALSE(zebk_cb_has_format(7, nullptr));
    EXPECT_EQ(zebk_cb_get_data(CB_APPL, nullptr, &length), nullptr);
    ASSERT_TRUE(zebk_cb_open(FALSE));
    EXPECT_FALSE(zebk_cb_open(TRUE));
    // The clipboard is open, but for reading, so this put gives the same id as the first one, made
    // while it was closed.
    EXPECT_FALSE(zebk_cb_put_data(CB_TEXT, nullptr, 0, nullptr));
    EXPECT_TRUE(zebk_cb_close());
    ASSERT_TRUE(zebk_cb_open(TRUE));
    zebk_cb_alloc_data(4);
    // Fails because data is passed as an argument while an allocated buffer is also waiting to be
    // put.
    EXPECT_FALSE(zebk_cb_put_data(CB_TEXT, nullptr, 4, &length));
    EXPECT_TRUE(zebk_cb_close());

    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{0x0034EA76, 0x0034EA78, 0x0034EA73, 0x0034EA74,
                                                 0x0034EA75, 0x0034EA76, 0x0034EA77}));
    for (const auto& seen : errors.seen())
        EXPECT_EQ(seen.severity, SEV_FATAL);
    // A full copy and paste shows that no refused call left the clipboard open or locked.
    EXPECT_TRUE(zeb::test::copy(CB_TEXT, nullptr, "still works"));
    EXPECT_EQ(zeb::test::paste(CB_TEXT), "still works");
}

}  // namespace
