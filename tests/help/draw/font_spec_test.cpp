/*
 * Splits font descriptions into a family, a size and style bits, and tells native platform font
 * names apart from them. A table of descriptions goes through parse_font_spec row by row, and
 * is_native_font_spec is then asked directly, with a null first argument.
 */
#include <gtest/gtest.h>

#include <string>

#include <zeb/font.h>

#include "help/viewer/draw/fonts.h"

namespace zeb::test {
namespace {

TEST(HelpFontSpec, ReadsFamilySizeAndStylesUpToAnUnknownWord)
{
    struct Case {
        const char* spec;
        const char* family;
        long size;
        long style;
    };
    // In the fourth row the unknown word wide ends the reading, so the italic after it is not set.
    // A size that is missing or 0 gives 12.
    const Case cases[] = {
        {"helvetica,14,BOLD,italic", "helvetica", 14, FONT_STYLE_BOLD | FONT_STYLE_ITALIC},
        {"Arial,10", "fixed", 10, 0},
        {"times,,underline", "times", 12, FONT_STYLE_UNDERLINE},
        {"courier,12,bold,wide,italic", "courier", 12, FONT_STYLE_BOLD},
        {" Courier , 9 , Strikeout ", "courier", 9, FONT_STYLE_STRIKEOUT},
        {"system,0", "system", 12, 0},
        {"", "fixed", 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        const help::FontSpec spec = help::parse_font_spec(c.spec);
        EXPECT_EQ(std::string(spec.family), c.family);
        EXPECT_EQ(spec.size, c.size);
        EXPECT_EQ(spec.style, c.style);
    }
}

TEST(HelpFontSpec, NativeNamesStartWithThePlatformName)
{
    EXPECT_TRUE(help::is_native_font_spec(nullptr, "X1101/adobe/helvetica/bold/r/normal"));
    EXPECT_TRUE(help::is_native_font_spec(nullptr, "x1101/misc/fixed"));
    EXPECT_FALSE(help::is_native_font_spec(nullptr, "X11/misc/fixed"));
    EXPECT_FALSE(help::is_native_font_spec(nullptr, "helvetica,12"));
}

}  // namespace
}  // namespace zeb::test
