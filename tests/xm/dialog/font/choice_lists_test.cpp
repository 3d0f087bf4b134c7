// The texts, order and pattern of the font lists, without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "xm/dialog/font/font_lists.h"

namespace {

namespace fs = zeb::fontsel;

// Runs a formatter on a buffer of the size an entry's text has, so a result is cut here just as it
// would be in a list.
std::string formatted(fs::Formatter format, const std::string& name)
{
    char text[fs::kTextSize];
    format(name, std::span<char>(text));
    return text;
}

// A font name and the texts expected from it. The printer cases leave size empty, as their test
// does not look at it.
struct Texts {
    const char* name;
    const char* family;
    const char* style;
    const char* size;
};

TEST(FontListTexts, XFontNamesGiveFamilyStyleAndSize)
{
    // The family text puts the foundry, registry and encoding in brackets. The style leaves out a
    // roman slant and a normal width, shows an empty weight as a dash and keeps an unknown slant
    // such as x. Sizes come from the point size field, in tenths: 85 gives 8.5.
    constexpr Texts kCases[] = {
        {"-adobe-times-bold-i-normal--17-120-100-100-p-88-iso8859-1", "times(adobe, iso8859, 1)",
         "bold italic", "12.0"},
        {"-misc-fixed-medium-r-semicondensed--13-120-75-75-c-60-iso10646-1",
         "fixed(misc, iso10646, 1)", "medium semicondensed", "12.0"},
        {"-b&h-lucida-demibold-o-normal-sans-10-100-75-75-p-61-iso8859-1",
         "lucida(b&h, iso8859, 1)", "demibold oblique sans", "10.0"},
        {"-xx-odd--m-normal--0-0-0-0-m-0-koi8-r", "odd(xx, koi8, r)", "- mono", "0.0"},
        {"-xx-odd-light-x-wide--8-85-75-75-c-50-iso8859-1", "odd(xx, iso8859, 1)", "light x wide",
         "8.5"},
    };
    for (const Texts& c : kCases) {
        EXPECT_EQ(formatted(&fs::format_family_x, c.name), c.family) << c.name;
        EXPECT_EQ(formatted(&fs::format_style_x, c.name), c.style) << c.name;
        EXPECT_EQ(formatted(&fs::format_size_x, c.name), c.size) << c.name;
    }
}

TEST(FontListTexts, PrinterNamesSplitAtTheFirstDash)
{
    // Later dashes stay in the style, as in Chancery-MediumItalic, and a name without a dash gets
    // "-" as its style.
    constexpr Texts kCases[] = {
        {"Times-BoldItalic", "Times", "BoldItalic", ""},
        {"Courier", "Courier", "-", ""},
        {"Zapf-Chancery-MediumItalic", "Zapf", "Chancery-MediumItalic", ""},
    };
    for (const Texts& c : kCases) {
        EXPECT_EQ(formatted(&fs::format_family_ps, c.name), c.family) << c.name;
        EXPECT_EQ(formatted(&fs::format_style_ps, c.name), c.style) << c.name;
    }
}

TEST(FontListTexts, AnOverlongNameIsCutToTheEntryText)
{
    // Twice the buffer's size, so that the family alone overflows it; the expected length leaves
    // one place for the closing zero. The second check passes a name without dashes, which is all
    // family.
    const std::string family(2 * fs::kTextSize, 'f');
    const std::string name = "-x-" + family + "-medium-r-normal--10-100-75-75-p-50-iso8859-1";
    const std::string text = formatted(&fs::format_family_x, name);
    EXPECT_EQ(text.size(), fs::kTextSize - 1);
    EXPECT_EQ(formatted(&fs::format_family_ps, family).size(), fs::kTextSize - 1);
}

// Entries stay sorted and unique; a repeated text takes the bits of its new font too.
TEST(FontListEntries, AddingKeepsOrderAndMergesRepeats)
{
    fs::EntryList families;
    fs::add_text(families, "times(adobe, iso8859, 1)", 0, fs::kXFont | fs::kProportional);
    fs::add_text(families, "courier(adobe, iso8859, 1)", 1, fs::kXFont | fs::kFixedWidth);
    // The repeat names font 2, but the entry keeps font 0 from its first adding and only gains the
    // kDpi75 bit. Courier, though added second, sorts before it.
    const fs::Entry* again =
        fs::add_text(families, "times(adobe, iso8859, 1)", 2, fs::kXFont | fs::kDpi75);
    ASSERT_EQ(families.entries.size(), 2u);
    EXPECT_EQ(families.entries[0].text, "courier(adobe, iso8859, 1)");
    EXPECT_EQ(again->font, 0);
    EXPECT_EQ(again->flags, fs::kXFont | fs::kProportional | fs::kDpi75);

    // Sizes are in tenths of a point. The whole sizes from 4.0 to 100.0 make 97 entries; 14.0
    // merges with the one added before them and 8.5 is new, which gives 98. Five sizes, 4.0 to
    // 8.0, stand before 8.5, hence index 5.
    fs::EntryList sizes;
    fs::add_size(sizes, 140, 3, fs::kBitmapSize);
    fs::add_standard_sizes(sizes);
    fs::add_size(sizes, 85, 4, fs::kBitmapSize);
    ASSERT_EQ(sizes.entries.size(), 98u);
    EXPECT_EQ(sizes.entries.front().text, "4.0");
    EXPECT_EQ(sizes.entries[5].text, "8.5");
    EXPECT_EQ(sizes.entries.back().text, "100.0");
    const auto fourteen = std::find_if(sizes.entries.begin(), sizes.entries.end(),
                                       [](const fs::Entry& e) { return e.value == 140; });
    // Adding the standard sizes gave the 14.0 entry a second bit but left it the font it came
    // with.
    EXPECT_EQ(fourteen->flags, fs::kBitmapSize | fs::kStandardSize);
    EXPECT_EQ(fourteen->font, 3);
}

// The check boxes allow font properties, but every entry has a bit they never take away.
TEST(FontListEntries, SensitivityNeedsNoExclusionAndAnAllowedBit)
{
    struct Case {
        unsigned flags;
        unsigned switches;
        bool allowed;
    };
    // The first entry stays allowed with kProportional switched off, since its kXFont bit is still
    // on. An exclusion bit overrules the allowed ones, and with no switch on nothing is left to
    // allow the last entry.
    constexpr Case kCases[] = {
        {fs::kXFont | fs::kProportional, fs::kInitialSwitches & ~fs::kProportional, true},
        {fs::kXFont | fs::kNotByStyle, fs::kInitialSwitches, false},
        {fs::kStandardSize | fs::kNotBySize, fs::kInitialSwitches, false},
        {fs::kPrinterEntry, fs::kInitialSwitches, true},
        {fs::kFixedWidth, 0, false},
    };
    for (const Case& c : kCases) {
        fs::Entry entry;
        entry.flags = c.flags;
        EXPECT_EQ(fs::allowed(entry, c.switches), c.allowed) << std::hex << c.flags;
    }
}

TEST(FontListPattern, FieldsFollowTheChoicesAndStayWithinThePattern)
{
    fs::FontFields f;
    fs::wildcard_pattern(f);
    EXPECT_STREQ(f.pattern.data(), "-*-*-*-*-*-*-*-*-*-*-*-*-*-*");
    // A family choice takes the foundry, family, registry and encoding, and a style choice the
    // weight, slant, width and added style. So the first name's bold italic and the second's
    // iso10646 do not reach the pattern.
    fs::copy_list_fields(f, fs::kFamilies,
                         "-adobe-times-bold-i-normal--17-120-100-100-p-88-iso8859-1");
    fs::copy_list_fields(f, fs::kStyles,
                         "-misc-fixed-medium-r-semicondensed--13-120-75-75-c-60-iso10646-1");
    // Fields count from 0 at the foundry, so 7 is the point size in tenths, here 14.0.
    fs::set_field(f, 7, "140");
    EXPECT_STREQ(f.pattern.data(), "-adobe-times-medium-r-semicondensed--*-140-*-*-*-*-iso8859-1");
    char open[fs::kPatternSize];
    // The open pattern drops the chosen size, 140 becoming a star, and keeps the family and style
    // fields.
    fs::open_pattern(f, open);
    EXPECT_STREQ(open, "-adobe-times-medium-r-semicondensed--*-*-*-*-*-*-iso8859-1");

    // Two long names together would not fit: the field that overflows stays open.
    const std::string long_field(200, 'w');
    // The 200 letters of the foundry fit alone; as many again for the weight do not. Field 2, the
    // weight, held medium before and must end as a star, not as a cut name that would match no
    // font.
    fs::copy_list_fields(f, fs::kFamilies,
                         "-" + long_field + "-times-bold-i-normal--17-120-100-100-p-88-iso8859-1");
    fs::copy_list_fields(f, fs::kStyles,
                         "-a-b-" + long_field + "-r-normal--17-120-100-100-p-88-iso8859-1");
    EXPECT_LT(std::string(f.pattern.data()).size(), fs::kPatternSize);
    EXPECT_EQ(f.fields[2], "*");

    fs::wildcard_list_fields(f, fs::kFamilies);
    EXPECT_EQ(f.fields[0], "*");
    EXPECT_EQ(f.fields[1], "*");
}

}  // namespace
