// Problem reports, the memory wrappers that raise them, and the debug trace.
#include <gtest/gtest.h>

#include <string>

#include "help/runtime/memory.h"
#include "help/runtime/trace.h"
#include "tests/help/runtime/problems.h"
#include "tests/support/debug_file.h"
#include "tests/support/failing_allocator.h"
#include "zeb/help.h"

namespace {

TEST(HelpProblems, FrameTheTextAndReturnTheHandlersAnswer)
{
    // It has to be static: a lambda becomes a plain function pointer only without captures, and a
    // static can be used without one.
    static std::string seen;
    const auto handler = +[](int code, const char* text) -> long {
        seen = text;
        return code * 2;
    };
    HELPU_PROBLEMS_FUNC* slot = helpu_set_problems_func(handler);
    // The call returns the address of the handler variable, not the earlier handler. Whoever wants
    // to restore that handler must read it before setting a new one.
    EXPECT_EQ(slot, &problems_func);
    EXPECT_EQ(helpu_problems(7, "%s and %d", "this", 3), 14);
    EXPECT_EQ(seen, "HELP error: 7!\nthis and 3\n");

    // A report longer than the buffer is cut, never written past it.
    const std::string huge(20000, 'x');
    helpu_problems(8, "%s", huge.c_str());
    // The 20000 characters are cut so that the report with its heading has 8191, which leaves one
    // byte for the NUL in 8192.
    EXPECT_EQ(seen.size(), 8191u);
    EXPECT_EQ(seen.rfind("HELP error: 8!\nxxx", 0), 0u);
}

TEST(HelpMemory, ReportsFailuresWithTheCallersPlace)
{
    zeb::test::install_failing_allocator();
    zeb::test::ProblemCapture problems;
    // One allocation and release before the count is taken, so that anything set up on first use
    // does not look like a leak at the end.
    helpu_free(helpu_malloc(1, "warm.cpp", 1), "warm.cpp", 2);
    const long blocks = zeb::test::blocks_in_use();

    zeb::test::fail_allocation(1);
    EXPECT_EQ(helpu_malloc(40, "viewer.cpp", 12), nullptr);
    // The failure is used up by a single allocation, so it is armed again before each call that
    // should fail; the plain allocation further down succeeds without it.
    zeb::test::fail_allocation(1);
    EXPECT_EQ(helpu_zalloc(41, "viewer.cpp", 13), nullptr);
    void* block = helpu_malloc(8, "viewer.cpp", 14);
    ASSERT_NE(block, nullptr);
    zeb::test::fail_allocation(1);
    EXPECT_EQ(helpu_realloc(block, 42, "viewer.cpp", 15), nullptr);
    zeb::test::fail_allocation(1);
    EXPECT_EQ(zebv_help_strdup("copy"), nullptr);
    zeb::test::fail_allocation(0);

    // One report for each failed call, in call order: malloc, zalloc, realloc, strdup. The
    // successful allocation between them adds none, so index 2 is the realloc.
    ASSERT_EQ(problems.seen().size(), 4u);
    EXPECT_EQ(problems.seen()[0].code, 103);
    EXPECT_EQ(problems.seen()[0].text,
              "HELP error: 103!\nUnable to allocate 40 bytes [File: viewer.cpp, line: 12]\n");
    EXPECT_NE(problems.seen()[2].text.find("42 bytes [File: viewer.cpp, line: 15]"),
              std::string::npos);

    // The block that could not grow is still the caller's.
    helpu_free(block, "viewer.cpp", 16);
    helpu_free(nullptr, "viewer.cpp", 17);
    EXPECT_EQ(zeb::test::blocks_in_use(), blocks);
}

TEST(HelpTrace, WritesPlaceAndTextWhileTheFlagIsOn)
{
    zeb::test::DebugFile directory;
    EXPECT_STREQ(helpu_set_debug_file("trace.out"), "trace.out");
    // The place is held in globals that stay set between traces: only the line changes before
    // "again", yet its output still names topic.cpp.
    tr__file = "topic.cpp";
    tr__line = 42;
    EXPECT_NE(helpu_trace("topic %d", 7), 0);
    tr__help_dbg_flag = 0;
    EXPECT_EQ(helpu_trace("hidden"), 0);
    tr__help_dbg_flag = 1;
    tr__line = 43;
    helpu_trace("%s", "again");

    // The file is read back without a closing call, so a trace must have reached it by the time it
    // returns.
    std::FILE* file = std::fopen("trace.out", "r");
    ASSERT_NE(file, nullptr);
    char text[200] = {};
    const size_t length = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    EXPECT_EQ(std::string(text, length), "topic.cpp:42 topic 7\ntopic.cpp:43 again\n");
}

TEST(HelpTrace, ReportsADebugFileThatCannotBeOpenedAndTriesAgain)
{
    zeb::test::DebugFile directory;
    zeb::test::ProblemCapture problems;
    const std::string long_name(127, 'n');
    // The name is kept up to 127 characters; the three of "cut" are dropped.
    EXPECT_EQ(std::string(helpu_set_debug_file((long_name + "cut").c_str())), long_name);
    helpu_set_debug_file("no/such/folder/trace.out");
    EXPECT_EQ(helpu_trace("lost"), 0);
    ASSERT_EQ(problems.seen().size(), 1u);
    EXPECT_EQ(problems.seen()[0].code, 104);
    EXPECT_EQ(problems.seen()[0].text, "HELP error: 104!\nCan't open debug file\n");

    // The failure is not remembered: after a usable name is set the next trace is written, and the
    // report count stays at 1.
    helpu_set_debug_file("trace.out");
    EXPECT_NE(helpu_trace("found"), 0);
    EXPECT_EQ(problems.seen().size(), 1u);
}

}  // namespace
