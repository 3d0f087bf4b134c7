// Numbered formats must come out exactly as the system library formats the same conversions
// unnumbered; the formats passed here are data, so the compiler's format checks stand aside.
#include "zeb/printf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "core/string/printf.h"
#include "tests/support/errors.h"

#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

namespace {

constexpr MSG_ID kIllegalFormat = 0x0159000A;

// Formats with the toolkit and checks on the way that the returned length equals the length of the
// string. The filler matters for that: without a terminator from the call, strlen would run on
// over the "#" bytes.
template <typename... Args>
std::string ours(const char* format, Args... args)
{
    char buffer[512];
    std::memset(buffer, '#', sizeof buffer);
    const int length = zebv_str_sprintf(buffer, format, args...);
    EXPECT_EQ(static_cast<std::size_t>(length), std::strlen(buffer)) << format;
    return buffer;
}

// The reference: the same arguments go to the system's snprintf with an unnumbered format.
template <typename... Args>
std::string theirs(const char* format, Args... args)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// The bounded function takes a va_list, so this variadic wrapper builds one from ordinary
// arguments and ends it after the call.
int bounded(char* destination, std::size_t capacity, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = zebvi_printf_bounded(destination, capacity, format, arguments);
    va_end(arguments);
    return length;
}

TEST(Printf, NumberedConversionsFormatAsTheSystemDoes)
{
    EXPECT_EQ(ours("%1$d|%2$-5i|%3$05u|%4$#o|%5$#x|%6$X", -42, 7, 33u, 8u, 255u, 0xBEEFu),
              theirs("%d|%-5i|%05u|%#o|%#x|%X", -42, 7, 33u, 8u, 255u, 0xBEEFu));
    // The values do not fit a short on purpose. 70000 must come out as 4464, -1 as 65535 and
    // 0x12345 as 2345, so the length modifier has to be applied after fetching an int.
    EXPECT_EQ(ours("%1$hd %2$hu %3$hx", 70000, -1, 0x12345),
              theirs("%hd %hu %hx", 70000, -1, 0x12345));
    EXPECT_EQ(ours("%1$ld %2$lu %3$lx %4$Ld", LONG_MIN, ULONG_MAX, 0x123456789abcL, LLONG_MAX),
              theirs("%ld %lu %lx %Ld", LONG_MIN, ULONG_MAX, 0x123456789abcL, LLONG_MAX));
    EXPECT_EQ(ours("[%1$c][%2$-3c][%3$lc]", 'A', 'b', static_cast<wint_t>(L'z')),
              theirs("[%c][%-3c][%lc]", 'A', 'b', static_cast<wint_t>(L'z')));
    EXPECT_EQ(ours("%1$f %2$.2e %3$G %4$10.4g %5$+08.3f", 3.14159, 12345.678, 1e-10, 2.5, -1.5),
              theirs("%f %.2e %G %10.4g %+08.3f", 3.14159, 12345.678, 1e-10, 2.5, -1.5));
    // 1e4000L is beyond the range of a double, so it would be lost if the formatter passed the
    // argument on as one.
    EXPECT_EQ(ours("%1$lf %2$Lf %3$.3Le %4$LG", 0.1, 1.5L, -2.75e300L, 1e4000L),
              theirs("%lf %Lf %.3Le %LG", 0.1, 1.5L, -2.75e300L, 1e4000L));
    // Both calls get the address of the same variable, which makes the "%p" output comparable.
    int anything = 0;
    EXPECT_EQ(ours("<%1$s><%2$-6.2s><%3$8s><%4$p>", "text", "abc", "r", &anything),
              theirs("<%s><%-6.2s><%8s><%p>", "text", "abc", "r", &anything));
}

TEST(Printf, ArgumentsAreTakenInTheOrderOfTheirPositions)
{
    EXPECT_EQ(ours("%2$s is %1$d years", 42, "Ann"), "Ann is 42 years");
    // Arguments of different widths on the list: each is fetched as its own type.
    EXPECT_EQ(ours("%3$s %1$Lf %4$ld %2$d %5$.1f", 1.5L, 7, "z", 1L << 40, 0.25),
              theirs("%s %Lf %ld %d %.1f", "z", 1.5L, 1L << 40, 7, 0.25));
    // Nine is the highest position that is accepted, and here all nine are used in reverse.
    EXPECT_EQ(ours("%9$d%8$d%7$d%6$d%5$d%4$d%3$d%2$d%1$d", 1, 2, 3, 4, 5, 6, 7, 8, 9), "987654321");
}

TEST(Printf, PercentPairsBeforeTheFirstConversionStayAsWritten)
{
    EXPECT_EQ(ours("50%% %1$s", "off"), "50%% off");
    EXPECT_EQ(ours("%1$s 50%%", "off"), "off 50%");
    // After the first conversion each pair becomes a single sign: the pair between the two strings
    // gives "%", and the four at the end give "%%".
    EXPECT_EQ(ours("%1$s%%%2$s%%%%", "a", "b"), "a%b%%");
}

TEST(Printf, OrdinaryFormatsGoToTheSystemWhole)
{
    EXPECT_EQ(ours("%d items", 3), theirs("%d items", 3));
    EXPECT_EQ(ours("100%% of %s", "it"), theirs("100%% of %s", "it"));
    // A starred width, "%lld", "%zu" and "%hhd" work here because no position occurs in the
    // format. Among numbered conversions "%*d" and "%lld" are refused, as the next test shows.
    EXPECT_EQ(ours("[%*d] %lld %zu %hhd", 6, 42, 1LL << 60, sizeof(int), 300),
              theirs("[%*d] %lld %zu %hhd", 6, 42, 1LL << 60, sizeof(int), 300));
    EXPECT_EQ(ours("no conversion at all"), "no conversion at all");
}

TEST(Printf, IllegalFormatsAreRefused)
{
    const char* const refused[] = {
        "%1$s %1$s",                                 // position 2 unused
        "%2$s",                                      // position 1 unused
        "%1$s and %s",                               // a conversion without position
        "%1$s %n",                                   // a conversion that takes no argument
        "%1$s %*d",                                  //   of its own between numbered ones
        "%1$s %lld",                                 //   or one the formatter does not read
        "%1$d%2$d%3$d%4$d%5$d%6$d%7$d%8$d%9$d%1$d",  // more than nine
        "%10$s",                                     // a position beyond nine
        "%s %2$s",                                   // positions after an unnumbered first
        "%d then %1$s",
        "%*1$d",  // a numbered width
        "%1$0000000000000000000000000000000000000000000000000000000000000000008d",
        "%1$2147483600s",  // fields that would take seconds to pad
        "%1$.10000d",
    };
    for (const char* format : refused) {
        zeb::test::ErrorCapture errors;
        // The old content shows that a refused format leaves an empty string behind and not just
        // an unchanged buffer.
        char buffer[64] = "untouched";
        // The same four arguments go with every format, whatever types it names. They do not have
        // to fit, since a refused format produces no output from them.
        EXPECT_EQ(zebv_str_sprintf(buffer, format, "x", "y", 1, 2), 0) << format;
        EXPECT_STREQ(buffer, "") << format;
        // This must stop the test on failure, because the next lines access the first message.
        ASSERT_EQ(errors.seen().size(), 1u) << format;
        EXPECT_EQ(errors.seen()[0].id, kIllegalFormat);
        EXPECT_EQ(errors.seen()[0].severity, SEV_WARNING);
    }
}

TEST(Printf, BoundedFormNeverPassesItsCapacity)
{
    struct Case {
        const char* format;
        std::size_t capacity;
        const char* kept;
    };
    // The result is the length of the complete text, as with snprintf, and not that of the part
    // kept: "abcdef-12345!" has 13 characters whatever the capacity. Capacity 8 keeps seven and
    // the terminator, 1 keeps the terminator alone, and 14 is just enough for everything. The last
    // case has no positions, so the ordinary formats are held to the same limit.
    const Case cases[] = {
        {"%1$s-%2$d!", 8, "abcdef-"},         {"%2$d-%1$s!", 4, "123"}, {"%1$s-%2$d!", 1, ""},
        {"%1$s-%2$d%%", 14, "abcdef-12345%"}, {"%s-%d!", 8, "abcdef-"},
    };
    for (const Case& c : cases) {
        char buffer[32];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(bounded(buffer, c.capacity, c.format, "abcdef", 12345), 13) << c.format;
        EXPECT_STREQ(buffer, c.kept) << c.format;
        // Everything from the capacity on must still be filler, which catches a terminator written
        // one byte too far.
        for (std::size_t i = c.capacity; i < sizeof buffer; ++i)
            ASSERT_EQ(buffer[i], '#') << c.format << " wrote at " << i;
    }

    char untouched = '#';
    // Capacity 0 allows no write at all, not even a terminator, but the length of "abc5" is still
    // returned.
    EXPECT_EQ(bounded(&untouched, 0, "%1$s%2$d", "abc", 5), 4);
    EXPECT_EQ(untouched, '#');
}

}  // namespace
