// AFM files whose numbers are not numbers a font can have.
#include "print/afm.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

zeb::FontMetrics metrics_of(std::string text)
{
    std::FILE* file = fmemopen(text.data(), text.size(), "r");
    zeb::FontMetrics metrics{};
    zeb::read_afm(file, metrics);
    std::fclose(file);
    return metrics;
}

// strtod reads "nan" and "inf"; neither may reach a conversion to an integer.
TEST(AfmFile, NotANumberAndInfinityAreNoValues)
{
    const zeb::FontMetrics m = metrics_of(
        "Ascender 700\nAscender nan\nDescender -200\nDescender -inf\n"
        "StartCharMetrics 3\nC 65 ; WX 600 ;\nC 65 ; WX nan ;\nC 66 ; WX 500 ;\nC 66 ; WX inf ;\n"
        "C nan ; WX 300 ;\nEndCharMetrics\n");
    EXPECT_EQ(m.ascender, 700);
    EXPECT_EQ(m.descender, 200);
    EXPECT_EQ(m.widths[65], 600);
    EXPECT_EQ(m.widths[66], 500);
    EXPECT_EQ(m.widths[0], 0);
}

}  // namespace
