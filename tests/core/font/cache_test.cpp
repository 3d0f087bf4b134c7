/*
 * Checks the font cache that the zeb library keeps behind zeb::font_info(). The tests put fonts in
 * and look them up through the zebv_font_cache calls, then compare the handles that come back with
 * entries of the fonts array, so the slot number is part of what is checked. The fields used,
 * most_recent and active carry the state from one step to the next, which makes the order of puts
 * and finds in a test matter. CacheTest sets the cache up before a test and takes it down
 * afterwards, while the FontCacheSize tests manage that themselves or run without a cache.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/font/font.h"
#include "core/font/font_info.h"
#include "tests/support/errors.h"
#include "tests/support/window_records.h"
#include "zeb/attr.h"
#include "zeb/font.h"

namespace {

using zeb::test::ErrorCapture;

constexpr MSG_ID kInternalStateUnexpected = 0x01570003;
constexpr MSG_ID kInvalidFontHandle = 0x01220003;

// The number is the last field, so descriptors for different n differ there and nowhere else;
// desc_of(4) ends in "normal//4".
std::string desc_of(int n)
{
    return "X1101/misc/fixed/medium/r/normal//" + std::to_string(n);
}

// Fonts with descriptors 0, 1, ... to put into the cache, optionally for a printer.
class CacheTest : public ::testing::Test {
protected:
    void SetUp() override { zebv_font_init_cache(); }
    void TearDown() override
    {
        // The cache hands back fonts of its own slots, so fonts_ holds just what font() made and
        // the two groups are released separately.
        zebv_font_term_cache();
        for (FONT f : fonts_)
            zebv_font_destroy(f);
        // The window goes last, because fonts made for the printer name it until they are
        // destroyed.
        if (printer_ != nullptr)
            zeb::test::destroy_window(printer_);
    }

    // The fixture keeps ownership: callers must not destroy the font. Two calls with the same n
    // give two handles with equal descriptors, which the lookups below rely on.
    FONT font(int n, bool for_printer = false)
    {
        FONT f = zebv_font_create();
        zebv_font_set_native_desc(f, desc_of(n).c_str());
        if (for_printer) {
            // One printer window is made on first need and shared by the printer fonts of the
            // test.
            if (printer_ == nullptr)
                printer_ = zeb::test::make_window(WK_PRINT, W_PRINT);
            zebv_font_set_win(f, printer_);
        }
        fonts_.push_back(f);
        return f;
    }
    static zeb::FontInfo& info() { return zeb::font_info(); }
    // Returns the cache's own font for the slot, not f.
    static FONT put(FONT f)
    {
        FONT cached = nullptr;
        EXPECT_TRUE(zebv_font_cache_put(f, &cached));
        return cached;
    }

private:
    std::vector<FONT> fonts_;
    WINDOW printer_ = nullptr;
};

TEST(FontCacheSize, FollowsTheAttributeButHoldsAtLeastFour)
{
    // A request of 2 is raised to 4, 0 stands for the default of 24, and 30 is taken as it is.
    const struct {
        long attribute;
        long capacity;
    } cases[] = {{2, 4}, {0, 24}, {30, 30}};
    for (const auto& c : cases) {
        zebk_vobj_set_attr(nullptr, ATTR_FONT_CACHE_SIZE, c.attribute);
        zebv_font_init_cache();
        EXPECT_EQ(zeb::font_info().capacity, c.capacity);
        EXPECT_EQ(zeb::font_info().used, 0);
        // The slots hold valid fonts right after the start, although used is still 0.
        for (long i = 0; i < c.capacity; ++i)
            EXPECT_TRUE(zebv_font_is_valid(zeb::font_info().fonts[i]));
    }
    zebv_font_term_cache();
    EXPECT_EQ(zeb::font_info().capacity, 0);
    EXPECT_EQ(zeb::font_info().fonts, nullptr);
}

TEST(FontCacheSize, AnEmptyCacheTakesNothing)
{
    ErrorCapture errors;
    FONT f = zebv_font_create();
    // Starts as a non-null handle, so the null found below shows that a failed put clears the
    // result.
    FONT cached = f;
    EXPECT_FALSE(zebv_font_cache_put(f, &cached));
    EXPECT_EQ(cached, nullptr);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kInternalStateUnexpected});
    EXPECT_FALSE(zebv_font_find_in_cache(f));
    EXPECT_EQ(zebv_font_get_active_cached(), nullptr);
    zebv_font_destroy(f);
}

TEST_F(CacheTest, FillsInOrderThenReplacesTheSlotAfterTheMostRecent)
{
    // A request of 2 gives four slots, so the fifth font already has to replace one. The second
    // init applies the new size to the cache that SetUp made.
    zebk_vobj_set_attr(nullptr, ATTR_FONT_CACHE_SIZE, 2);
    zebv_font_init_cache();
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(put(font(n)), info().fonts[n]);
        EXPECT_EQ(info().most_recent, n);
    }
    // The most recent slot is 3, the last of four, so the next one wraps round to 0.
    EXPECT_EQ(put(font(4)), info().fonts[0]);
    EXPECT_EQ(zebv_font_get_native_desc(info().fonts[0], FALSE), desc_of(4));

    // Finding a font makes its slot the most recent, so the next one replaces the slot after it.
    FONT found = nullptr;
    EXPECT_TRUE(zebv_font_cache_find(font(2), &found));
    EXPECT_EQ(found, info().fonts[2]);
    EXPECT_EQ(zebv_font_get_active_cached(), found);
    // Slot 1 now holds the oldest font, but the find moved the most recent slot to 2, so slot 3 is
    // replaced.
    EXPECT_EQ(put(font(5)), info().fonts[3]);
}

TEST_F(CacheTest, FindsByDescriptorOnly)
{
    FONT cached = put(font(1));
    FONT other = font(1);
    // Any size other than the 12 of a new font would do, since setting an equal size keeps the
    // descriptor.
    zebv_font_set_size(other, 30);  // drops the descriptor
    EXPECT_FALSE(zebv_font_find_in_cache(other));
    zebv_font_set_native_desc(other, desc_of(1).c_str());
    FONT found = nullptr;
    EXPECT_TRUE(zebv_font_cache_find(other, &found));
    EXPECT_EQ(found, cached);
    // A miss overwrites the earlier result with null.
    EXPECT_FALSE(zebv_font_cache_find(font(9), &found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(CacheTest, ReleasingLowersTheUseCountOfCachedFontsOnly)
{
    FONT cached = put(font(1));
    // Set by hand so that the two releases start from a known count: the first takes it to 0, the
    // second must leave it there.
    info().use_counts[0] = 1;
    zebv_font_cache_release(cached);
    zebv_font_cache_release(cached);
    EXPECT_EQ(info().use_counts[0], 0);

    // Every slot's font is the cache's, also one not yet filled.
    ErrorCapture errors;
    zebv_font_cache_release(info().fonts[info().capacity - 1]);
    EXPECT_TRUE(errors.ids().empty());
    // This font has the same descriptor as the cached one and is still refused, so release goes by
    // handle, not by descriptor.
    zebv_font_cache_release(font(1));
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kInvalidFontHandle});
}

TEST_F(CacheTest, ClearingForgetsEverything)
{
    put(font(1));
    FONT second = put(font(2));
    zebv_font_clear_cache();
    EXPECT_EQ(info().used, 0);
    EXPECT_EQ(info().most_recent, -1);
    EXPECT_EQ(info().active, -1);
    // The slot's font object outlives the clearing and can still be asked; it has just lost its
    // descriptor.
    EXPECT_EQ(zebv_font_get_native_desc(second, FALSE), nullptr);
    EXPECT_EQ(zebv_font_get_active_cached(), nullptr);
    EXPECT_FALSE(zebv_font_find_in_cache(font(2)));
    EXPECT_EQ(put(font(3)), info().fonts[0]);
}

TEST_F(CacheTest, PrinterFontsLeaveAndTheIndicesFollowTheFontsThatStay)
{
    const auto descs = [] {
        std::vector<std::string> left;
        for (long i = 0; i < info().used; ++i)
            left.push_back(zebv_font_get_native_desc(info().fonts[i], FALSE));
        return left;
    };
    put(font(0));
    put(font(1, true));
    put(font(2));
    put(font(3, true));
    EXPECT_TRUE(zebv_font_find_in_cache(font(2)));  // the slot that moves stays the active one

    // Slots 0 to 3 hold 0, printer 1, 2, printer 3. Font 2 moves from slot 2 to slot 1, and both
    // indices have to move with it.
    zebv_font_clear_cached_print();
    EXPECT_EQ(descs(), (std::vector<std::string>{desc_of(0), desc_of(2)}));
    EXPECT_EQ(info().most_recent, 1);
    EXPECT_EQ(zebv_font_get_native_desc(zebv_font_get_active_cached(), FALSE), desc_of(2));

    // An index at a printer font goes.
    put(font(4, true));
    zebv_font_clear_cached_print();
    EXPECT_EQ(descs(), (std::vector<std::string>{desc_of(0), desc_of(2)}));
    EXPECT_EQ(info().most_recent, -1);
    EXPECT_EQ(zebv_font_get_active_cached(), nullptr);

    // The slots given up are used again, and the fonts kept are still found.
    EXPECT_EQ(put(font(7)), info().fonts[2]);
    EXPECT_TRUE(zebv_font_find_in_cache(font(0)));

    // Without a most recent slot the search starts at the last used one.
    put(font(0));
    info().most_recent = -1;
    FONT found = nullptr;
    EXPECT_TRUE(zebv_font_cache_find(font(0), &found));
    EXPECT_EQ(found, info().fonts[3]);
}

TEST_F(CacheTest, AttributesMatchOnLookAndDescriptor)
{
    FONT a = font(1);
    FONT b = font(1);
    EXPECT_TRUE(zebv_font_attrs_match(a, b));
    zebv_font_set_native_desc(b, desc_of(2).c_str());
    EXPECT_FALSE(zebv_font_attrs_match(a, b));
    zebv_font_set_native_desc(b, desc_of(1).c_str());
    // The address serves as a non-null value. With the descriptor restored on the next line, the
    // application data is the one difference left.
    zebv_font_set_app_data(b, &b);  // drops the descriptor too
    zebv_font_set_native_desc(b, desc_of(1).c_str());
    EXPECT_FALSE(zebv_font_attrs_match(a, b));
    EXPECT_FALSE(zebv_font_attrs_match(a, nullptr));
}

}  // namespace
