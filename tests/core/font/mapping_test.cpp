// Mapping fonts for a window through the cache, the application's font mapper and the font
// map of the resources, and the font lists that the font map completes; on a private server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <strings.h>

#include "core/font/font.h"
#include "core/font/font_info.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/window/task_window.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/font.h"
#include "zeb/memory.h"

namespace {

using zeb::test::RunningToolkit;
using zeb::test::ToolkitOptions;

// Has no wildcards, unlike the descriptors of the font map entries below.
constexpr char kFixed[] = "X1101/misc/fixed/medium/r/normal//13/120/75/75/c/70/iso8859/1";

ToolkitOptions bare_server()
{
    ToolkitOptions options;
    options.server.window_manager = false;
    return options;
}

// A global, because the mapper is registered as a plain function pointer and cannot carry state. A
// test that counts calls resets it first.
int mapper_calls = 0;

// Gives the same descriptor whatever the font asks for, so the call count, not the descriptor,
// tells whether a look came from here or from the cache.
long fixed_mapper(FONT font)
{
    ++mapper_calls;
    zebv_font_set_native_desc(font, kFixed);
    return TRUE;
}

// The descriptor comes last, because a change of family, style or size drops it. The caller owns
// the font unless it goes into use_font_map.
FONT font_of(const char* family, long style, long size, const char* desc = nullptr)
{
    FONT f = zebv_font_create();
    zebv_font_set_family(f, family);
    zebv_font_set_style(f, style);
    zebv_font_set_size(f, size);
    zebv_font_set_native_desc(f, desc);
    return f;
}

std::string text_form(FONT font)
{
    char buffer[256];
    return zebv_font_serialize(font, buffer, sizeof buffer) > 0 ? buffer : "<failed>";
}

class MappingTest : public ::testing::Test {
protected:
    // Replaces the resources' font map by these entries.
    static void use_font_map(const std::vector<FONT>& entries)
    {
        // The old map has to go before the pointer to it is overwritten.
        zebv_font_term_url_mappings();
        // The extra zeroed element ends the list: two entries take three elements.
        auto* map = static_cast<FONT*>(zebv_mem_zalloc((entries.size() + 1) * sizeof(FONT)));
        for (std::size_t i = 0; i < entries.size(); ++i)
            map[i] = entries[i];
        zeb::font_info().font_map = map;
        // Marks the map as present, so that these entries stand in for the one from the resources.
        // The tests do not destroy the entries after handing them over.
        zeb::font_info().font_map_loaded = 1;
    }
    static FONT mapped(const char* family, long style, long size)
    {
        FONT f = font_of(family, style, size);
        zebv_font_map(f, xm_task_win);
        return f;
    }

    // Built anew for every test, so xm_task_win is there to map for in the test body.
    RunningToolkit toolkit_{bare_server()};
};

TEST_F(MappingTest, TheMappersChoiceIsDerivedAndTheCacheSparesAskingAgain)
{
    zebv_vobj_set_attr(nullptr, ATTR_FONT_MAPPER, reinterpret_cast<long>(&fixed_mapper));
    mapper_calls = 0;
    FONT f = mapped("helvetica", FONT_STYLE_PLAIN, 12);
    EXPECT_EQ(mapper_calls, 1);
    EXPECT_TRUE(zebv_font_is_mapped(f));
    EXPECT_TRUE(zebv_font_native_desc_derived(f));
    EXPECT_STREQ(zebv_font_get_native_desc(f, FALSE), kFixed);
    // The descriptor is missing from the text form because the mapper's choice counts as derived,
    // not as set by the application.
    EXPECT_EQ(text_form(f), "01\\helvetica\\0\\12\\");
    ASSERT_TRUE(zebv_font_make_ready(f));

    // Another size is mapped anew; back at the old size the cached look serves.
    zebv_font_set_size(f, 14);
    EXPECT_EQ(zebv_font_get_native_desc(f, FALSE), nullptr);
    // Making the font ready maps it first when needed, which is the second call of the mapper.
    ASSERT_TRUE(zebv_font_make_ready(f));
    EXPECT_EQ(mapper_calls, 2);
    zebv_font_set_size(f, 12);
    zebv_font_map(f, xm_task_win);
    // Both sizes have been made ready by now, so the look at 12 comes from the cache and the count
    // stays at 2.
    EXPECT_EQ(mapper_calls, 2);
    EXPECT_TRUE(zebv_font_is_mapped(f));
    EXPECT_TRUE(zebv_font_native_desc_derived(f));
    EXPECT_STREQ(zebv_font_get_native_desc(f, FALSE), kFixed);

    // Mapped for this window already: nothing to do.
    zebv_font_map(f, xm_task_win);
    EXPECT_EQ(mapper_calls, 2);
    zebv_font_destroy(f);

    // A new mapper empties the cache.
    zebv_vobj_set_attr(nullptr, ATTR_FONT_MAPPER, 0);
    EXPECT_EQ(zeb::font_info().used, 0);
}

TEST_F(MappingTest, FontMapEntriesOfTheScreensPlatformServeAnySizeAndStyle)
{
    // The POS01 entry stands first and names the same family, yet it is passed over on an X
    // screen. Family names match without regard to case, as COURIER shows.
    use_font_map({
        font_of("courier", FONT_STYLE_ANY, 0, "POS01/Courier/Normal/0"),
        font_of("Courier", FONT_STYLE_ANY, 0,
                "X1101/adobe/courier/*/*/normal//*/0/75/75/m/*/iso8859/1"),
    });
    const struct {
        long style;
        long size;
        const char* desc;
    } cases[] = {
        {FONT_STYLE_PLAIN, 14, "X1101/adobe/courier/medium/r/normal//*/140/75/75/m/*/iso8859/1"},
        {FONT_STYLE_BOLD, 10, "X1101/adobe/courier/*bold/r/normal//*/100/75/75/m/*/iso8859/1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desc);
        FONT f = mapped("COURIER", c.style, c.size);
        EXPECT_TRUE(zebv_font_is_mapped(f));
        EXPECT_STREQ(zebv_font_get_native_desc(f, FALSE), c.desc);
        EXPECT_TRUE(zebv_font_native_desc_derived(f));
        zebv_font_destroy(f);
    }

    // A family the map does not name goes the native way.
    FONT times = mapped("times", FONT_STYLE_PLAIN, 12);
    EXPECT_TRUE(zebv_font_is_mapped(times));
    // Token 2 begins after the prefix and the foundry, so the check does not depend on the
    // foundry.
    EXPECT_STREQ(zebv_font_get_native_token(times, 2, nullptr),
                 "times/medium/r/normal//*/120/*/*/p/*/iso8859/1");
    zebv_font_destroy(times);
}

TEST_F(MappingTest, TheFontMapCompletesTheFontLists)
{
    // The spellings differ in case on purpose: the family list treats them as one name, while the
    // size lists below tell them apart.
    use_font_map({
        font_of("Mapped", FONT_STYLE_ITALIC, 16,
                "X1101/misc/fixed/medium/r/normal//*/160/*/*/c/*/iso8859/1"),
        font_of("mapped", FONT_STYLE_BOLD, 0,
                "X1101/misc/fixed/bold/r/normal//*/0/*/*/c/*/iso8859/1"),
        font_of("Mapped", FONT_STYLE_BOLD, 9,
                "X1101/misc/fixed/bold/r/normal//*/90/*/*/c/*/iso8859/1"),
    });
    char* names[200];
    const int count = zebv_fmap_get_families(xm_task_win, names, 200);
    int seen = 0;
    for (int i = 0; i < count; ++i) {
        if (strcasecmp(names[i], "mapped") == 0)
            ++seen;
        // The names are allocated for the caller, who frees them one by one.
        zebv_mem_free(names[i]);
    }
    EXPECT_EQ(seen, 1);

    long sizes[4] = {};
    // Starts as TRUE, so the FALSE below shows that the call wrote it.
    BOOLEAN scalable = TRUE;
    EXPECT_EQ(zebv_fmap_get_family_sizes(xm_task_win, "Mapped", sizes, &scalable, 4), 2);
    EXPECT_EQ(std::vector<long>(sizes, sizes + 2), (std::vector<long>{16, 9}));
    EXPECT_FALSE(scalable);
    EXPECT_EQ(zebv_fmap_get_family_sizes(xm_task_win, "mapped", sizes, &scalable, 4), 2);
    // The entry spelled in lower case has size 0, which means scalable: the list then holds the
    // two values 1 and 128.
    EXPECT_EQ(std::vector<long>(sizes, sizes + 2), (std::vector<long>{1, 128}));
    EXPECT_TRUE(scalable);
    EXPECT_EQ(zebv_fmap_get_familystyle_sizes(xm_task_win, "Mapped", FONT_STYLE_BOLD, sizes,
                                              &scalable, 4),
              1);
    EXPECT_EQ(sizes[0], 9);

    long styles[4] = {};
    EXPECT_EQ(zebv_fmap_get_family_styles(xm_task_win, "Mapped", styles, 4), 1);
    EXPECT_EQ(styles[0], FONT_STYLE_ITALIC);
    EXPECT_EQ(zebv_fmap_get_familysize_styles(xm_task_win, "Mapped", 9, styles, 4), 1);
    EXPECT_EQ(styles[0], FONT_STYLE_BOLD);
}

}  // namespace
