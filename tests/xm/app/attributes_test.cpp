// Each case runs in a process of its own, so the table starts from its defaults every time.
#include "xm/app/attributes.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "core/window/record.h"
#include "native/event/event_hook.h"
#include "tests/support/errors.h"
#include "xm/app/startup.h"
#include "xm/input/key_hook.h"
#include "xm/window/decoration.h"
#include "xm/window/task_window.h"
#include "zeb/errtxt.h"
#include "zeb/registry.h"

namespace {

const auto kClientWidget = reinterpret_cast<zeb::WidgetRef>(0x1000);
const auto kShellWidget = reinterpret_cast<zeb::WidgetRef>(0x2000);

// A window record as window creation leaves it, registered unless it stands for a window
// that has been destroyed.
class FakeWindow {
public:
    FakeWindow(long kind, bool registered) : registered_(registered)
    {
        record_.head.magic = WINDOW_MAGIC;
        record_.head.kind = kind;
        record_.xor_color = COLOR_WHITE;
        record_.client_widget = kClientWidget;
        record_.outer_widget = kShellWidget;
        if (registered_)
            zebv_any_list_add(zeb::handle(&record_));
    }
    ~FakeWindow()
    {
        if (registered_)
            zebv_any_list_remove(zeb::handle(&record_));
    }
    // The window list holds the address of record_. A copy would have an address that was never
    // added, and its destructor would still try to remove it.
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;

    WINDOW handle() { return zeb::handle(&record_); }
    zeb::WindowRecord& record() { return record_; }

private:
    zeb::WindowRecord record_{};
    bool registered_;
};

enum class Stage { before_startup, after_startup };
// get and set use the public calls; set_internal uses zebxi_set_value_internal, which can write a
// row that the public set refuses: ATTR_SCREEN_WINDOW takes 0x4000 from it, but answers a public
// set with 0x0034987B.
enum class Op { get, set, set_internal };
// stale has a filled record and a non-null handle but is not on the window list, so it tests the
// list lookup rather than a null check.
enum class Win { none, toplevel, pixmap, dialog, task, stale };

// The windows a case may name; the task window is stored as window initialisation does.
struct Windows {
    FakeWindow toplevel{WK_TOPLEVEL, true};
    FakeWindow pixmap{WK_PIXMAP, true};
    FakeWindow dialog{WK_DIALOG, true};
    FakeWindow task{WK_TASK, true};
    FakeWindow stale{WK_TOPLEVEL, false};

    // Runs after the members are built, so the task handle already exists. It needs no start-up:
    // the internal set takes the task window at this point, while a public read of it is still
    // refused with 0x00349858.
    Windows() { zeb::zebxi_set_value_internal(nullptr, ATTR_TASK_WINDOW, address(task.handle())); }

    static long address(WINDOW win) { return reinterpret_cast<long>(win); }

    WINDOW pick(Win win)
    {
        switch (win) {
            case Win::none:
                return nullptr;
            case Win::toplevel:
                return toplevel.handle();
            case Win::pixmap:
                return pixmap.handle();
            case Win::dialog:
                return dialog.handle();
            case Win::task:
                return task.handle();
            case Win::stale:
                return stale.handle();
        }
        return nullptr;
    }
};

// LONG_MAX would not do as the marker, since ATTR_103 really answers it; no row expects LONG_MIN
// as a value.
constexpr long kNotRead = LONG_MIN;  // the set is not read back

struct Case {
    const char* name;
    Stage stage;
    Op op;
    long id;
    Win win;
    long value;     // written by a set
    // For a refused set this is the value that must survive: writing 5 to ATTR_102 raises
    // 0x0034987B and the row still answers 1. Some sets are accepted but adjusted: -3 for the font
    // cache size reads back as 24.
    long expected;  // answered by the get, or read back after the set
    MSG_ID fatal;   // the one message expected, 0 for none
};

constexpr Stage kBefore = Stage::before_startup;
constexpr Stage kAfter = Stage::after_startup;

// The message tells the reason and the direction. Before start-up, a row that needs it gives
// 0x00349858 on a read and 0x00349876 on a write. A stale window gives 0x00349867 on a read and
// 0x0034988A on a write; a null window gives 0x00349867 too where the row needs one, but
// ATTR_WIN_SCREEN accepts it and answers 1. The wrong kind of window gives 0x0034986C on a read
// and 0x0034988F on a write. An unknown id gives 0x00349880 and a write to a read-only row
// 0x0034987B, at either stage.
const Case kCases[] = {
    // Rows usable before start-up.
    {"EarlyOptionReads", kBefore, Op::get, ATTR_MULTIBYTE, Win::none, 0, 0, 0},
    {"EarlyOptionWrites", kBefore, Op::set, ATTR_UID_FILENAME, Win::none, 0x4000, 0x4000, 0},
    {"ConstantReads", kBefore, Op::get, ATTR_103, Win::none, 0, LONG_MAX, 0},
    {"PrintPageConstant", kBefore, Op::get, ATTR_PRINT_PAGE_WIDTH, Win::none, 0, 2400, 0},
    {"ConstantIsReadOnly", kBefore, Op::set, ATTR_102, Win::none, 5, 1, 0x0034987B},
    {"ButtonHeightUnmeasured", kBefore, Op::get, ATTR_PUSHBUTTON_HEIGHT, Win::none, 0, 20, 0},
    {"EditHeightUnmeasured", kBefore, Op::get, ATTR_EDIT_HEIGHT, Win::toplevel, 0, 30, 0},
    {"ScrollWidthUnmeasured", kBefore, Op::get, ATTR_VSCROLL_WIDTH, Win::none, 0, 18, 0},
    {"TextHeightUnmeasured", kBefore, Op::get, ATTR_TEXT_HEIGHT, Win::none, 0, 16, 0},
    {"MeasuredIsReadOnly", kBefore, Op::set, ATTR_CHECKBOX_HEIGHT, Win::none, 9, 18, 0x0034987B},
    {"TopInsetIsComputed", kBefore, Op::get, ATTR_WM_TOP_INSET, Win::none, 0, 28, 0},
    {"SecondTopInset", kBefore, Op::get, ATTR_WM_TOP_INSET_2, Win::none, 0, 28, 0},
    {"BorderFollowsVariable", kBefore, Op::get, ATTR_WM_BORDER_HEIGHT_2, Win::none, 0, 5, 0},
    {"MenuHeightFollowsVariable", kBefore, Op::get, ATTR_MENU_HEIGHT, Win::none, 0, 0, 0},
    {"DecorationIsReadOnly", kBefore, Op::set, ATTR_WM_FRAME_WIDTH, Win::none, 3, 10, 0x0034987B},
    {"FontCacheSizeKept", kBefore, Op::set, ATTR_FONT_CACHE_SIZE, Win::none, 50, 50, 0},
    {"FontCacheSizeZero", kBefore, Op::set, ATTR_FONT_CACHE_SIZE, Win::none, 0, 24, 0},
    {"FontCacheSizeNegative", kBefore, Op::set, ATTR_FONT_CACHE_SIZE, Win::none, -3, 24, 0},
    {"MemoryHookWrites", kBefore, Op::set, ATTR_MEM_FULL_HOOK, Win::none, 0x4000, 0x4000, 0},

    // Rows that need start-up.
    {"DisplayRowBeforeStartup", kBefore, Op::get, ATTR_COLOR_DISPLAY, Win::none, 0, 0, 0x00349858},
    {"TaskWindowBeforeStartup", kBefore, Op::get, ATTR_TASK_WINDOW, Win::none, 0, 0, 0x00349858},
    {"PrintFileReadBeforeStartup", kBefore, Op::get, ATTR_PRINT_FILENAME, Win::none, 0, 0,
     0x00349858},
    {"PrintCommandWriteBeforeStartup", kBefore, Op::set, ATTR_PRINT_COMMAND, Win::none, 0x4000,
     kNotRead, 0x00349876},
    {"LateOptionWriteBeforeStartup", kBefore, Op::set, ATTR_720, Win::none, 5, kNotRead,
     0x00349876},
    {"DrawGcBeforeStartup", kBefore, Op::get, ATTR_WIN_DRAW_GC, Win::toplevel, 0, 0, 0x00349858},
    {"XorColourWriteBeforeStartup", kBefore, Op::set, ATTR_XOR_COLOR, Win::toplevel,
     static_cast<long>(COLOR_RED), kNotRead, 0x00349876},
    {"CreationScreenBeforeStartup", kBefore, Op::set, ATTR_CREATION_SCREEN, Win::none, 1, kNotRead,
     0x00349876},

    // Ids that are not in the table.
    {"UnknownIdRead", kBefore, Op::get, 13016, Win::none, 0, 0, 0x00349880},
    {"UnknownIdWrite", kAfter, Op::set, 99, Win::none, 1, kNotRead, 0x00349880},
    {"UnknownIdInternalWrite", kAfter, Op::set_internal, 13015, Win::none, 1, kNotRead, 0x00349880},
    {"IdBeyondIntIsUnknown", kBefore, Op::get, 0x100000000L + ATTR_102, Win::none, 0, 0,
     0x00349880},

    // Application-wide rows after start-up.
    {"LateOptionWrites", kAfter, Op::set, ATTR_720, Win::none, 5, 5, 0},
    {"ExposeModeDefault", kAfter, Op::get, ATTR_EXPOSE_MODE, Win::none, 0, 1, 0},
    {"ScreenWindowIsReadOnly", kAfter, Op::set, ATTR_SCREEN_WINDOW, Win::none, 0x4000, 0,
     0x0034987B},
    {"InternalWriteOfScreenWindow", kAfter, Op::set_internal, ATTR_SCREEN_WINDOW, Win::none, 0x4000,
     0x4000, 0},
    {"PrintFileKeptByAddress", kAfter, Op::set, ATTR_PRINT_FILENAME, Win::none, 0x4000, 0x4000, 0},
    {"DisplayIsReadOnly", kAfter, Op::set, ATTR_DISPLAY, Win::none, 0x4000, 0, 0x0034987B},
    {"ScreenCountSingle", kAfter, Op::get, ATTR_SCREEN_COUNT, Win::none, 0, 1, 0},
    {"ScreenCountIsReadOnly", kAfter, Op::set, ATTR_SCREEN_COUNT, Win::none, 3, 1, 0x0034987B},
    {"CreationScreenZeroIgnored", kAfter, Op::set, ATTR_CREATION_SCREEN, Win::none, 0, 1, 0},
    {"CreationScreenBeyondCountIgnored", kAfter, Op::set, ATTR_CREATION_SCREEN, Win::none, 2, 1, 0},
    {"CreationScreenInRange", kAfter, Op::set, ATTR_CREATION_SCREEN, Win::none, 1, 1, 0},
    {"TopInsetIsReadOnly", kAfter, Op::set, ATTR_WM_TOP_INSET, Win::none, 3, 28, 0x0034987B},

    // Per-window rows.
    {"XorColourOfTopLevel", kAfter, Op::get, ATTR_XOR_COLOR, Win::toplevel, 0,
     static_cast<long>(COLOR_WHITE), 0},
    {"XorColourWrite", kAfter, Op::set, ATTR_XOR_COLOR, Win::toplevel, static_cast<long>(COLOR_RED),
     static_cast<long>(COLOR_RED), 0},
    {"XorColourOfPixmap", kAfter, Op::set, ATTR_XOR_COLOR, Win::pixmap,
     static_cast<long>(COLOR_BLUE), static_cast<long>(COLOR_BLUE), 0},
    {"XorColourReadOfDialog", kAfter, Op::get, ATTR_XOR_COLOR, Win::dialog, 0, 0, 0x0034986C},
    {"XorColourWriteOfDialog", kAfter, Op::set, ATTR_XOR_COLOR, Win::dialog,
     static_cast<long>(COLOR_RED), kNotRead, 0x0034988F},
    {"XorColourReadOfStaleWindow", kAfter, Op::get, ATTR_XOR_COLOR, Win::stale, 0, 0, 0x00349867},
    {"XorColourWriteOfStaleWindow", kAfter, Op::set, ATTR_XOR_COLOR, Win::stale,
     static_cast<long>(COLOR_RED), kNotRead, 0x0034988A},
    {"XorColourWithoutWindow", kAfter, Op::get, ATTR_XOR_COLOR, Win::none, 0, 0, 0x00349867},
    {"WidgetOfTopLevel", kAfter, Op::get, ATTR_WIN_WIDGET, Win::toplevel, 0, 0x1000, 0},
    {"WidgetOfTaskIsItsShell", kAfter, Op::get, ATTR_WIN_WIDGET, Win::task, 0, 0x2000, 0},
    {"WidgetOfStaleWindow", kAfter, Op::get, ATTR_WIN_WIDGET, Win::stale, 0, 0, 0x00349867},
    {"XWindowOfStaleWindow", kAfter, Op::get, ATTR_WIN_XWINDOW, Win::stale, 0, 0, 0x00349867},
    {"DrawGcWithoutWindow", kAfter, Op::get, ATTR_WIN_DRAW_GC, Win::none, 0, 0, 0x00349867},
    {"DrawGcIsReadOnly", kAfter, Op::set, ATTR_WIN_DRAW_GC, Win::toplevel, 1, kNotRead, 0x0034987B},
    {"ScreenOfNoWindow", kAfter, Op::get, ATTR_WIN_SCREEN, Win::none, 0, 1, 0},
    {"ScreenOfTaskWindow", kAfter, Op::get, ATTR_WIN_SCREEN, Win::task, 0, 1, 0},
    {"ScreenOfWindowSingleScreen", kAfter, Op::get, ATTR_WIN_SCREEN, Win::toplevel, 0, 0, 0},
    {"ScreenOfStaleWindow", kAfter, Op::get, ATTR_WIN_SCREEN, Win::stale, 0, 0, 0x00349867},
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// The whole list is compared, so a missing message, a second one or a different one fails the row;
// an empty list demands silence.
std::vector<MSG_ID> expected_ids(const Case& c)
{
    return c.fatal != 0 ? std::vector<MSG_ID>{c.fatal} : std::vector<MSG_ID>{};
}

class AttributeCase : public testing::TestWithParam<Case> {};

// Builds the windows, brings the table to the stage the row asks for, does the one operation and
// compares the messages. A set is then checked through the public get, so a value that was
// adjusted or refused shows up.
TEST_P(AttributeCase, FollowsItsRow)
{
    const Case& c = GetParam();
    Windows windows;
    if (c.stage == kAfter)
        zeb::zebxi_init_sys_attr_table();
    WINDOW win = windows.pick(c.win);

    zeb::test::ErrorCapture errors;
    if (c.op == Op::get) {
        EXPECT_EQ(zebk_vobj_get_attr(win, c.id), c.expected);
        EXPECT_EQ(errors.ids(), expected_ids(c));
        return;
    }
    if (c.op == Op::set)
        zebk_vobj_set_attr(win, c.id, c.value);
    else
        zeb::zebxi_set_value_internal(win, c.id, c.value);
    EXPECT_EQ(errors.ids(), expected_ids(c));
    // Reading back would spoil some of these rows: an unknown id would raise 0x00349880 again and
    // fail the last check.
    if (c.expected == kNotRead)
        return;
    // Drops the set's own message, such as 0x0034987B for a read-only row, so the final check sees
    // just what the read raised.
    errors.clear();
    EXPECT_EQ(zebk_vobj_get_attr(win, c.id), c.expected);
    EXPECT_TRUE(errors.ids().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, AttributeCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) {
                             return std::string(param.param.name);
                         });

// Reads the row itself, past the routing that zebk_vobj_get_attr does, so a test can tell a stored
// value from a computed or forwarded one. The lookup result is used unchecked: the id must be in
// the table.
long stored(int id)
{
    return zeb::zebxi_find_any_attr_cell(id, attr_tbl, ATTR_TABLE_SIZE)->value;
}

TEST(Attributes, TableIsSortedWithoutTheMissingIds)
{
    ASSERT_EQ(zebx_attr_get_table(), attr_tbl);
    ASSERT_EQ(zebx_attr_get_table_size(), 84);
    for (int i = 1; i < ATTR_TABLE_SIZE; ++i)
        EXPECT_LT(attr_tbl[i - 1].id, attr_tbl[i].id) << "index " << i;
    // The three ids are a gap in the table; the cases above use 13015 and 13016 as unknown ids.
    for (int id = 13015; id <= 13017; ++id)
        EXPECT_EQ(zeb::zebxi_find_any_attr_cell(id, attr_tbl, ATTR_TABLE_SIZE), nullptr);
    for (const ATTR& row : attr_tbl)
        EXPECT_NE(row.flags & ATTR_FLAG_READABLE, 0) << row.id;
}

// Neighbouring rows are compared and the later index is reported: 100 before 200 passes at index
// 1, 200 before 200 fails at index 2. Equal ids therefore count as unsorted. The index goes to
// standard error and the message to the error capture.
TEST(Attributes, UnsortedTableNamesTheOffendingIndex)
{
    ATTR rows[] = {{100, -1, ATTR_FLAG_READABLE},
                   {200, -1, ATTR_FLAG_READABLE},
                   {200, -1, ATTR_FLAG_READABLE}};
    zeb::test::ErrorCapture errors;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(zeb::zebxi_init_any_sys_attr_table(rows, 3));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "offending ATTR array index: 2\n");
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{0x00349885});
}

TEST(Attributes, StartupLetsEveryRowBeRead)
{
    zeb::zebxi_init_sys_attr_table();
    zeb::test::ErrorCapture errors;
    for (const ATTR& row : attr_tbl) {
        // Per-window rows are left out because a null window can make them raise a message, as
        // ATTR_XOR_COLOR does with 0x00349867.
        if ((row.flags & ATTR_FLAG_PER_WINDOW) == 0)
            zebk_vobj_get_attr(nullptr, row.id);
    }
    EXPECT_TRUE(errors.ids().empty());
}

// The answer is worked out from the two variables when the row is read, 30 + 4 = 34, and is not
// written back: the row keeps its 26. A new measurement is thus seen without start-up.
TEST(Attributes, TopInsetFollowsTheMeasuredDecoration)
{
    MWM_TITLE_HEIGHT = 30;
    MWM_RESIZE_WIDTH = 4;
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_WM_TOP_INSET), 34);
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_WM_FRAME_HEIGHT), 4);
    EXPECT_EQ(stored(ATTR_WM_TOP_INSET), 26);
}

TEST(Attributes, WindowInitialisationStoresTheTaskWindow)
{
    FakeWindow task(WK_TASK, true);
    // The write reaches xm_task_win at once, before start-up; the public read has to wait until
    // start-up has run.
    zeb::zebxi_set_value_internal(nullptr, ATTR_TASK_WINDOW, reinterpret_cast<long>(task.handle()));
    EXPECT_EQ(xm_task_win, task.handle());
    zeb::zebxi_init_sys_attr_table();
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_TASK_WINDOW), reinterpret_cast<long>(task.handle()));
}

TEST(Attributes, XorColourGoesToTheWindowNotTheRow)
{
    // The kind is a set of bits; a child with the text-edit bit still counts as a window that has
    // an XOR colour.
    FakeWindow child(WK_CHILD | WK_TEXTEDIT, true);
    zeb::zebxi_init_sys_attr_table();
    zebk_vobj_set_attr(child.handle(), ATTR_XOR_COLOR, static_cast<long>(COLOR_GREEN));
    EXPECT_EQ(child.record().xor_color, COLOR_GREEN);
    EXPECT_EQ(stored(ATTR_XOR_COLOR), -1);
}

// The file names belong to the message and debug modules; the rows only pass them on.
TEST(Attributes, FileNamesAreRoutedToTheirModules)
{
    struct Route {
        long id;
        // Asks the owning module directly, so the test sees that the write arrived there and not
        // just that the get repeats it.
        const char* (*current)();
        const char* fallback;
    };
    const Route routes[] = {{ATTR_DEBUG_FILENAME, zebv_debug_get_filename, "debug"},
                            {ATTR_ERRTXT_FILENAME, zebv_errtxt_get_filename, "ERRCODES.TXT"}};
    for (const Route& route : routes) {
        SCOPED_TRACE(route.id);
        zeb::test::ErrorCapture errors;
        const char name[] = "/tmp/zeb-names.txt";
        zebk_vobj_set_attr(nullptr, route.id, reinterpret_cast<long>(name));
        EXPECT_STREQ(route.current(), name);
        EXPECT_STREQ(reinterpret_cast<const char*>(zebk_vobj_get_attr(nullptr, route.id)), name);
        EXPECT_EQ(stored(static_cast<int>(route.id)), 0);

        // Writing 0 brings back the module's default name, so the get answers a usable string and
        // not null.
        zebk_vobj_set_attr(nullptr, route.id, 0);
        EXPECT_STREQ(reinterpret_cast<const char*>(zebk_vobj_get_attr(nullptr, route.id)),
                     route.fallback);
        EXPECT_TRUE(errors.ids().empty());
    }
}

int application_key_hook()
{
    return 1;
}

// In multibyte mode a null hook puts zebxi_mbkey_hook in force, while the attribute still answers
// 0, the value that was written. The hook in force and the value reported must therefore be kept
// apart. In the other mode a null hook leaves none.
TEST(Attributes, RemovingTheKeyHookRestoresTheMultibyteOne)
{
    const auto application = reinterpret_cast<zeb::KeyHook>(&application_key_hook);
    const auto multibyte = reinterpret_cast<zeb::KeyHook>(&zeb::zebxi_mbkey_hook);
    struct Step {
        BOOLEAN multibyte_mode;
        zeb::KeyHook written;
        zeb::KeyHook in_force;
    };
    const Step steps[] = {{FALSE, application, application},
                          {FALSE, nullptr, nullptr},
                          {TRUE, application, application},
                          {TRUE, nullptr, multibyte}};
    for (const Step& step : steps) {
        zeb_mb_aware = step.multibyte_mode;
        zebk_vobj_set_attr(nullptr, ATTR_KEY_HOOK, reinterpret_cast<long>(step.written));
        EXPECT_EQ(zeb::key_hook_p, step.in_force);
        EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_KEY_HOOK), reinterpret_cast<long>(step.written));
    }
}

BOOLEAN application_event_hook(_XEvent*)
{
    return TRUE;
}

TEST(Attributes, EventHookIsKeptWhereEventsLookForIt)
{
    const long hook = reinterpret_cast<long>(&application_event_hook);
    zebk_vobj_set_attr(nullptr, ATTR_XEVENT_HOOK, hook);
    EXPECT_EQ(zeb::event_hook_p, &application_event_hook);
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_XEVENT_HOOK), hook);
    zebk_vobj_set_attr(nullptr, ATTR_XEVENT_HOOK, 0);
    EXPECT_EQ(zeb::event_hook_p, nullptr);
    EXPECT_EQ(zebk_vobj_get_attr(nullptr, ATTR_XEVENT_HOOK), 0);
}

// The display rows of a screen copy, as the multi-screen support lays them out.
TEST(Attributes, DisplayRowsFromTheScreen)
{
    // The expected columns follow the facts. Resolution is dots per inch from pixels and
    // millimetres: 1152 * 25.4 / 325 = 90.03 gives 90 and 900 * 25.4 / 250 = 91.44 gives 91. A
    // size of 0 millimetres leaves the row as it was, here -1.
    struct Screen {
        zeb::ScreenFacts facts;
        // display_class depends on the visual class and the colour count: PseudoColor gives 4 with
        // 256 entries and 3 with 255, while 15 entries of StaticColor give 0 and 16 of GrayScale
        // give 1. Among these screens color_display is 0 only for the one of depth 1.
        long color_display, display_class, hres, vres;
    };
    // Visual classes: StaticGray 0, GrayScale 1, StaticColor 2, PseudoColor 3, TrueColor 4.
    const Screen screens[] = {
        {{24, 1280, 1024, 338, 270, 4, 256, 7}, 1, 5, 96, 96},
        {{1, 1152, 900, 325, 250, 0, 2, 7}, 0, 0, 90, 91},
        {{8, 1024, 768, 270, 203, 3, 256, 7}, 1, 4, 96, 96},
        {{8, 1024, 768, 270, 203, 3, 255, 7}, 1, 3, 96, 96},
        {{4, 640, 480, 200, 150, 2, 15, 7}, 1, 0, 81, 81},
        {{8, 640, 480, 0, 0, 1, 16, 7}, 1, 1, -1, -1},
        {{8, 640, 480, 200, 150, 0, 256, 7}, 1, 2, 81, 81},
    };
    for (const Screen& screen : screens) {
        // Labels a failure with depth and colour count, 24256 for the first screen. Two screens
        // share 8256: the PseudoColor one with 256 entries and the StaticGray one at the end.
        SCOPED_TRACE(screen.facts.depth * 1000 + screen.facts.colormap_size);
        // Each row starts at -1, which marks a row that was not filled. The push-button height is
        // no display row and must keep that mark.
        ATTR rows[] = {{ATTR_BACK_COLOR, -1, 0},    {ATTR_COLOR_DISPLAY, -1, 0},
                       {ATTR_DISPLAY_CLASS, -1, 0}, {ATTR_PUSHBUTTON_HEIGHT, -1, 0},
                       {ATTR_SCREEN_HEIGHT, -1, 0}, {ATTR_SCREEN_WIDTH, -1, 0},
                       {ATTR_SCREEN_HRES, -1, 0},   {ATTR_SCREEN_VRES, -1, 0}};
        zeb::fill_display_rows(rows, screen.facts);
        EXPECT_EQ(rows[0].value, 7);
        EXPECT_EQ(rows[1].value, screen.color_display);
        EXPECT_EQ(rows[2].value, screen.display_class);
        EXPECT_EQ(rows[3].value, -1);
        EXPECT_EQ(rows[4].value, screen.facts.height);
        EXPECT_EQ(rows[5].value, screen.facts.width);
        EXPECT_EQ(rows[6].value, screen.hres);
        EXPECT_EQ(rows[7].value, screen.vres);
    }
}

// Keeps the high byte of each 16-bit part, the first part highest: 0x1234, 0xABCD and 0xFF00 give
// 0x12, 0xAB and 0xFF. The low byte is cut off, not rounded, so 0x00FF becomes 0.
TEST(Attributes, BackgroundColourFromTheHighBytes)
{
    EXPECT_EQ(zeb::rgb_word({0x1234, 0xABCD, 0xFF00}), 0x12ABFF);
    EXPECT_EQ(zeb::rgb_word({0xFFFF, 0x00FF, 0x0100}), 0xFF0001);
}

}  // namespace
