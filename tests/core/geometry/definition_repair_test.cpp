/*
 * Checks the repair of the rectangles in an array of window definitions, and its undoing.
 * zebv_rect_repair_windef changes the array in place, stores the old rectangles in saved and their
 * places in addresses, and zebv_rect_restore uses both to put them back. Whether a flat rectangle
 * counts as wrong depends on the type of the entry, so the sample dialog mixes types that allow it
 * with types that do not.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/core/geometry/rect_matchers.h"
#include "tests/support/errors.h"
#include "zeb/rect.h"
#include "zeb/window.h"

namespace {

constexpr MSG_ID kRectangleInInvalidFormat = 0x01240003;

// The rectangle is given as top, left, bottom, right, so {0, 5, 10, 5} has no width and {40, 10,
// 40, 80} no height.
win_def entry(int type, RECT rect)
{
    win_def def{};
    def.type = type;
    def.rect = rect;
    return def;
}

std::vector<win_def> dialog()
{
    return {
        entry(W_MODAL, {0, 0, 200, 300}),
        entry(WC_PUSHBUTTON, {10, 10, 10, 80}),  // zero height allowed
        entry(WC_LBOX, {40, 10, 40, 80}),        // zero height repaired
        entry(WC_VSCROLL, {40, 90, 140, 90}),    // zero width allowed
        entry(WC_HSCROLL, {150, 10, 150, 80}),   // zero height allowed
        entry(WC_EDIT, {60, 200, 50, 100}),      // inverted, repaired
        entry(WC_TEXT, {0, 5, 10, 5}),           // zero width repaired
        entry(0, {1, 1, 0, 0}),                  // ends the array, never read as a rectangle
    };
}

TEST(DefinitionRepair, RepairsOnlyWhatTheTypeDoesNotAllowAndCanBeUndone)
{
    std::vector<win_def> defs = dialog();
    // A copy by value, to compare with after the repair and again after the restoring.
    const std::vector<win_def> original = defs;
    RECT saved[8];
    RECT* addresses[8];
    zeb::test::ErrorCapture errors;
    EXPECT_TRUE(zebv_rect_repair_windef(defs.data(), saved, addresses, 8));

    EXPECT_EQ(errors.seen().size(), 3u);
    for (const zeb::test::Seen& s : errors.seen()) {
        EXPECT_EQ(s.id, kRectangleInInvalidFormat);
        EXPECT_EQ(s.severity, SEV_WARNING);
    }
    const RECT repaired_list{40, 10, 41, 80};
    const RECT repaired_edit{50, 100, 60, 200};
    const RECT repaired_text{0, 5, 10, 6};
    EXPECT_EQ(defs[2].rect, repaired_list);
    EXPECT_EQ(defs[5].rect, repaired_edit);
    EXPECT_EQ(defs[6].rect, repaired_text);
    for (std::size_t i : {0u, 1u, 3u, 4u, 7u})
        EXPECT_EQ(defs[i].rect, original[i].rect) << i;

    EXPECT_EQ(addresses[0], &defs[2].rect);
    EXPECT_EQ(addresses[1], &defs[5].rect);
    EXPECT_EQ(addresses[2], &defs[6].rect);
    // A null ends the list of addresses, so the arrays need one element more than there are
    // repairs.
    EXPECT_EQ(addresses[3], nullptr);
    zebv_rect_restore(saved, addresses);
    for (std::size_t i = 0; i < defs.size(); ++i)
        EXPECT_EQ(defs[i].rect, original[i].rect) << i;
}

TEST(DefinitionRepair, RectanglesBeyondTheRoomAreRepairedWithAnError)
{
    std::vector<win_def> defs = dialog();
    // Room for two is one repair and the closing null.
    RECT saved[2];
    RECT* addresses[2];
    zeb::test::ErrorCapture errors;
    EXPECT_TRUE(zebv_rect_repair_windef(defs.data(), saved, addresses, 2));
    const std::vector<zeb::test::Seen>& seen = errors.seen();
    ASSERT_EQ(seen.size(), 5u);
    // The list box fits and gives one warning. The edit field and the text find no room, so each
    // gives an error before its warning.
    const int severities[] = {SEV_WARNING, SEV_ERROR, SEV_WARNING, SEV_ERROR, SEV_WARNING};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].id, kRectangleInInvalidFormat);
        EXPECT_EQ(seen[i].severity, severities[i]) << i;
    }
    EXPECT_EQ(addresses[0], &defs[2].rect);
    EXPECT_EQ(addresses[1], nullptr);
    // Repaired all the same, but its old value is not kept and cannot be restored.
    EXPECT_EQ(defs[6].rect, (RECT{0, 5, 10, 6}));
}

TEST(DefinitionRepair, SoundArrayIsLeftAlone)
{
    std::vector<win_def> defs{entry(W_DOC, {0, 0, 100, 100}), entry(WC_EDIT, {5, 5, 5, 50}),
                              entry(0, {})};
    RECT saved[4];
    // Filled with non-null pointers, so the null below shows that the list is ended even when
    // nothing was repaired.
    RECT* addresses[4] = {saved, saved, saved, saved};
    zeb::test::ErrorCapture errors;
    EXPECT_FALSE(zebv_rect_repair_windef(defs.data(), saved, addresses, 4));
    EXPECT_TRUE(errors.seen().empty());
    EXPECT_EQ(addresses[0], nullptr);
}

}  // namespace
