#include "zeb/pattern.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/window_records.h"
#include "zeb/app.h"
#include "zeb/attr.h"

namespace {

constexpr MSG_ID kOutOfMemory = 0x00510000;

// A compiled mask that frees itself.
class Mask {
public:
    explicit Mask(const char* text) : compiled_(zebv_pattern_create(text)) {}
    ~Mask() { zebv_pattern_destroy(compiled_); }
    Mask(const Mask&) = delete;
    Mask& operator=(const Mask&) = delete;
    pattern get() const { return compiled_; }

private:
    pattern compiled_;
};

std::string format(const char* mask, const char* input, bool complete = false, long capacity = 64)
{
    Mask compiled(mask);
    EXPECT_NE(compiled.get(), nullptr) << mask;
    char output[256] = "garbage";
    zebv_pattern_format_string(compiled.get(), input, output, capacity, complete ? TRUE : FALSE,
                               nullptr, nullptr);
    return output;
}

bool matches(const char* mask, const char* input)
{
    Mask compiled(mask);
    EXPECT_NE(compiled.get(), nullptr) << mask;
    return zebv_pattern_match(compiled.get(), input, nullptr) != FALSE;
}

struct FormatCase {
    const char* mask;
    const char* input;
    bool complete;
    const char* written;
};

TEST(PatternFormat, ReshapesTypedTextIntoTheMask)
{
    const FormatCase cases[] = {
        {"##/##/####", "12031999", false, "12/03/1999"},
        {"##/##/####", "12/03/1999", false, "12/03/1999"},
        {"##/##", "12", false, "12"},
        {"Aaaaa", "hELLO", false, "Hello"},
        {"{yes,no}", "y", false, "y"},
        {"{yes,no}", "y", true, "yes"},
        {"{yes,no}", "N", false, "n"},
        {"{yes,no}", "", true, ""},
        {"(+-)###", "-12", false, "-12"},
        {"(*-)#", "*5", false, "*5"},  // "*" is a plain character among alternatives
        {"\\##", "#5", false, "#5"},
        {"#-#", "12", false, "1-2"},
        // Inside an optional part a missing fixed character skips the part.
        {"##[/##]", "1234", false, "12"},
        {"##[/##]", "12/34", false, "12/34"},
        {"#*-#", "123-4", false, "123-4"},
        {"#+", "x12", false, ""},
        {"<#->+", "1-2-3", false, "1-2-3"},
        {"[ab", "ab", false, "ab"},  // an unclosed optional part runs to the end
        {"?*", "abcdef", false, "abc"},
    };
    for (const FormatCase& c : cases) {
        const long capacity = std::strcmp(c.mask, "?*") == 0 ? 3 : 64;
        EXPECT_EQ(format(c.mask, c.input, c.complete, capacity), c.written)
            << c.mask << " on \"" << c.input << '"';
    }
}

TEST(PatternFormat, RepetitionsEndWhenAPassConsumesNothing)
{
    // These used to repeat for ever. The first pass of a "+" stays even without input.
    EXPECT_EQ(format("-+#", "5"), "-5");
    EXPECT_EQ(format("-+#", "--5"), "--5");
    EXPECT_EQ(format("-+", "5"), "-");
    EXPECT_EQ(format("<[#]>*", "a"), "");
    EXPECT_EQ(format("<[#]>*#", "12"), "12");
    EXPECT_EQ(format("<[x]>+", "a"), "");
}

TEST(PatternFormat, CompletingAWordNeverPassesTheEndOfTheInput)
{
    Mask mask("{yes,no}");
    const char input[] = "y\0zzz";
    char output[16] = {};
    const char* stop =
        zebv_pattern_format_string(mask.get(), input, output, 16, TRUE, nullptr, nullptr);
    EXPECT_STREQ(output, "yes");
    EXPECT_EQ(stop, input + 1);
}

TEST(PatternFormat, TheCaretFollowsWhatIsWrittenAndTheHighMarkTheCaret)
{
    Mask mask("##/##");
    char output[16] = {};
    long caret = -1;
    long high = 0;
    const char input[] = "123";
    const char* stop =
        zebv_pattern_format_string(mask.get(), input, output, 16, FALSE, &caret, &high);
    EXPECT_STREQ(output, "12/3");
    EXPECT_EQ(stop, input + 3);
    EXPECT_EQ(caret, 4);
    EXPECT_EQ(high, 4);

    caret = 9;
    high = 12;
    zebv_pattern_format_string(mask.get(), input, output, 16, FALSE, &caret, &high);
    EXPECT_EQ(caret, 9);
    EXPECT_EQ(high, 12);

    caret = -1;
    zebv_pattern_format_string(mask.get(), "", output, 16, FALSE, &caret, nullptr);
    EXPECT_EQ(caret, 0);
    EXPECT_STREQ(output, "");
}

struct MatchCase {
    const char* mask;
    const char* input;
    bool conforms;
};

TEST(PatternMatch, TellsWhetherATextConforms)
{
    const MatchCase cases[] = {
        {"##/##/####", "12/03/1999", true},
        {"##/##/####", "12031999", false},
        {"##/##/####", "1203", false},
        {"##/##", "12", false},  // formatting stops at the fixed "/"
        {"###[#]", "123", true},
        {"###[#]", "1234", true},
        {"##", "12", true},  // the last element succeeded
        {"##", "1", false},
        {"###[-]####", "555", true},  // the input ends at an optional part
        {"{yes,no}", "y", true},      // or inside a word of a list
        {"{yes,no}", "yes", true},
        {"{yes,no}", "x", false},
        {"Aaaaa", "Hello", true},
        {"Aaaaa", "hello", false},
        {"(+-)#", "+1", true},
        {"(+-)#", "x1", false},
        {"#*", "", true},
        {"#", "", false},
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(matches(c.mask, c.input), c.conforms) << c.mask << " on \"" << c.input << '"';
}

TEST(PatternMatch, GivesTheEndOfWhatConforms)
{
    Mask mask("##/##");
    const char input[] = "12/3x";
    const char* end = nullptr;
    EXPECT_EQ(zebv_pattern_match(mask.get(), input, &end), FALSE);
    EXPECT_EQ(end, input + 4);
}

TEST(PatternCreate, RefusesMalformedMasksWithoutAMessage)
{
    zeb::test::ErrorCapture errors;
    const char* const refused[] = {"",    "*a",   "+",     "[]",  "()",   "<>",   "{}",
                                   "]",   "a]",   "(a]",   "[a)", "<a]",  "{a,b", "{a,,b}",
                                   "a\\", "[[]]", "(a)[]", "[*]", "<a>)", "((a)]"};
    for (const char* mask : refused) {
        pattern compiled = zebv_pattern_create(mask);
        EXPECT_EQ(compiled, nullptr) << mask;
        zebv_pattern_destroy(compiled);
    }
    const char* const accepted[] = {"[a", "(ab", "<a", "a**", "<[a]>*", "\\\\", "((a)b)*", "{a}"};
    for (const char* mask : accepted) {
        pattern compiled = zebv_pattern_create(mask);
        EXPECT_NE(compiled, nullptr) << mask;
        zebv_pattern_destroy(compiled);
    }
    EXPECT_TRUE(errors.seen().empty());
    zebv_pattern_destroy(nullptr);
    EXPECT_EQ(zebv_pattern_create(nullptr), nullptr);
}

TEST(PatternCreate, NestingTooDeepIsRefusedAndLongMasksAreFine)
{
    EXPECT_EQ(zebv_pattern_create(std::string(1000, '[').append("a").c_str()), nullptr);
    const std::string stars = std::string("a").append(1000, '*');
    EXPECT_EQ(zebv_pattern_create(stars.c_str()), nullptr);

    const std::string digits(100000, '#');
    pattern compiled = zebv_pattern_create(digits.c_str());
    ASSERT_NE(compiled, nullptr);
    EXPECT_NE(zebv_pattern_match(compiled, std::string(100000, '7').c_str(), nullptr), FALSE);
    zebv_pattern_destroy(compiled);
}

TEST(PatternCreate, MemoryFailureIsReportedAndLeavesNothing)
{
    zeb::test::install_failing_allocator();
    zeb::test::ErrorCapture errors;
    // The first report makes what the error system keeps for good.
    zeb::test::fail_allocation(1);
    EXPECT_EQ(zebv_pattern_create("a"), nullptr);
    const long runs = zeb::test::for_each_failing_allocation([&] {
        errors.clear();
        pattern compiled = zebv_pattern_create("##/{jan,feb}<[a]>*(+-)#");
        if (zeb::test::allocation_failed()) {
            EXPECT_EQ(compiled, nullptr);
            EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kOutOfMemory});
            return;
        }
        ASSERT_NE(compiled, nullptr);
        char output[32] = {};
        zebv_pattern_format_string(compiled, "12feb+1", output, 32, FALSE, nullptr, nullptr);
        EXPECT_STREQ(output, "12/feb+1");
        zebv_pattern_destroy(compiled);
    });
    EXPECT_GT(runs, 10);
}

// Multibyte text in C.UTF-8: the capacity and the caret count characters, not bytes.
class MultibytePattern : public ::testing::Test {
protected:
    void SetUp() override
    {
        zebk_vobj_set_attr(nullptr, ATTR_MULTIBYTE, 1);
        if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr)
            GTEST_SKIP() << "no C.UTF-8 locale";
    }
};

TEST_F(MultibytePattern, CharactersAreWholeCharacters)
{
    EXPECT_EQ(format("??", "éa"), "éa");
    EXPECT_EQ(format("#€#", "12"), "1€2");
    EXPECT_EQ(format("{été,hiver}", "é", true), "été");
    EXPECT_EQ(format("{été,hiver}", "h"), "h");
    EXPECT_EQ(format("\\€#", "€5"), "€5");
    EXPECT_EQ(format("?*", "ééé", false, 2), "éé");

    Mask mask("#€#");
    char output[32] = {};
    long caret = -1;
    zebv_pattern_format_string(mask.get(), "12", output, 32, FALSE, &caret, nullptr);
    EXPECT_EQ(caret, 3);
}

TEST_F(MultibytePattern, MatchingRoomsForFixedCharactersLongerThanTheTyped)
{
    // Three characters typed; the mask writes a three-byte character for one of them.
    EXPECT_FALSE(matches("#€€€#", "123"));
    EXPECT_TRUE(matches("#€#", "1€2"));
    EXPECT_FALSE(matches("#€#", "1x2"));
}

// An edit's format handler built on a mask: the proposed text goes in, the reshaped text and
// the caret come back.
long date_mask_handler(WINDOW, void* proposed, long* first, long* second, long mask)
{
    static char shaped[64];
    long caret = -1;
    zebv_pattern_format_string(reinterpret_cast<pattern>(mask), static_cast<const char*>(proposed),
                               shaped, 10, FALSE, &caret, nullptr);
    *first = caret;
    *second = caret;
    return reinterpret_cast<long>(shaped);
}

TEST(PatternAsFormatHandler, TypingADateKeystrokeByKeystrokeShowsItsSlashes)
{
    Mask mask("##/##/####");
    WINDOW edit = zeb::test::make_window(WK_CONTROL, WC_EDIT);
    zeb::record(edit)->format_handler = date_mask_handler;
    zeb::record(edit)->format_data = reinterpret_cast<long>(mask.get());

    std::string shown;
    long first = 0;
    long second = 0;
    for (const char key : std::string("12031999")) {
        std::string proposed = shown + key;
        first = second = static_cast<long>(proposed.size());
        const long result = zebv_vobj_call_format_handler(edit, proposed.data(), &first, &second);
        ASSERT_NE(result, 0);
        ASSERT_NE(result, -1);
        shown = reinterpret_cast<const char*>(result);
    }
    EXPECT_EQ(shown, "12/03/1999");
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 10);
    zeb::test::destroy_window(edit);
}

}  // namespace
