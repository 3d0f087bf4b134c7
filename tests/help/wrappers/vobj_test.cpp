// The window wrappers, on window records made without a window system.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "core/window/record.h"
#include "tests/help/wrappers/messages.h"
#include "tests/support/window_records.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/help.h"
#include "zeb/registry.h"

namespace {

constexpr MSG_ID kNullHandle = 0x00210000;
constexpr MSG_ID kIncorrectObjectType = 0x00230000;
constexpr MSG_ID kNullWindow = 0x01210002;
constexpr MSG_ID kNullPalette = 0x01210004;
constexpr MSG_ID kInvalidWindow = 0x01220002;
constexpr MSG_ID kIncorrectWindowType = 0x01230001;
constexpr MSG_ID kValueTooLow = 0x01250004;
constexpr MSG_ID kDuringUpdate = 0x01610001;

using zeb::test::make_window;

// Makes a plain child window and then adds the text edit bit to its kind, since that bit is what
// distinguishes a text edit from other children.
WINDOW text_edit_window()
{
    WINDOW win = make_window(WK_CHILD, W_DOC);
    zeb::record(win)->head.kind |= WK_TEXTEDIT;
    return win;
}

// One call that must be refused: its label for failure reports, the call itself, and the single
// message it must produce.
struct Refusal {
    const char* call;
    std::function<void()> run;
    MSG_ID id;
};

TEST(WindowWrappers, RefuseWhatTheBaseCallDoesNotServe)
{
    const WINDOW top = make_window(WK_TOPLEVEL, W_DOC);
    const WINDOW edit = text_edit_window();
    const WINDOW list = make_window(WK_CONTROL, WC_LBOX, top);
    const WINDOW button = make_window(WK_CONTROL, WC_PUSHBUTTON, top);
    const WINDOW html = make_window(WK_CONTROL, WC_HTML, top);
    const WINDOW dialog = make_window(WK_DIALOG, W_MODAL);
    const WINDOW pixmap = make_window(WK_PIXMAP, W_PIXMAP);
    const WINDOW face = make_window(WK_CHILD | WK_NOTEBOOK_FACE, W_PLAIN, top);
    zeb::WindowRecord forged{};
    // The magic number is right but the rest of the record is zero, so the entry using this window
    // shows that the magic alone does not make a window valid.
    forged.head.magic = WINDOW_MAGIC;
    const WINDOW fake = reinterpret_cast<WINDOW>(&forged);
    char title[8];
    const RECT rect{0, 0, 10, 10};

    // The calls are stored and run later in the loop. They capture by reference, which works
    // because every window and buffer they use lives until the end of the test.
    const Refusal refusals[] = {
        {"title of a text edit", [&] { zeb_vobj_set_title(edit, "t"); }, kIncorrectWindowType},
        {"title of nothing", [&] { zeb_vobj_set_title(nullptr, "t"); }, kNullWindow},
        {"title of a forgery", [&] { zeb_vobj_set_title(fake, "t"); }, kInvalidWindow},
        {"title text", [&] { zeb_vobj_set_title(top, nullptr); }, kNullHandle},
        {"title buffer", [&] { EXPECT_EQ(zeb_vobj_get_title(top, title, 0), nullptr); },
         kValueTooLow},
        {"attribute of a text edit",
         [&] { EXPECT_EQ(zeb_vobj_get_attr(edit, ATTR_WIN_XWINDOW), -1); }, kIncorrectWindowType},
        {"flags of a text edit", [&] { EXPECT_EQ(zeb_vobj_get_flags(edit), 0); },
         kIncorrectWindowType},
        {"formatter of a view", [&] { EXPECT_EQ(zeb_vobj_get_formatter(html), nullptr); },
         kIncorrectWindowType},
        {"palette of a control", [&] { zeb_vobj_set_palet(button, nullptr); }, kInvalidWindow},
        {"no palette", [&] { zeb_vobj_set_palet(pixmap, nullptr); }, kNullPalette},
        {"raise a button", [&] { zeb_vobj_raise(button); }, kIncorrectWindowType},
        {"raise a face", [&] { zeb_vobj_raise(face); }, kInvalidWindow},
        {"move a face", [&] { zeb_vobj_move(face, &rect); }, kInvalidWindow},
        {"move nowhere", [&] { zeb_vobj_move(top, nullptr); }, kNullHandle},
        {"show a dialog", [&] { zeb_vobj_set_visible(dialog, TRUE); }, kInvalidWindow},
        {"points", [&] { zeb_vobj_translate_points(top, button, nullptr, 1); }, kNullHandle},
        {"data of nothing", [&] { EXPECT_EQ(zeb_vobj_get_data(nullptr), -1); }, kNullWindow},
        {"validity of nothing", [&] { EXPECT_EQ(zeb_vobj_is_valid(nullptr), FALSE); }, kNullWindow},
    };
    for (const Refusal& refusal : refusals) {
        // A new log for each entry means the comparison covers that call alone: a missing message
        // fails it, and so does a second one.
        zeb::test::MessageLog log;
        refusal.run();
        EXPECT_EQ(log.ids(), std::vector<MSG_ID>{refusal.id}) << refusal.call;
        // A failed EXPECT does not stop the test, so the first message is looked at only if there
        // is one.
        if (!log.seen().empty()) {
            EXPECT_EQ(log.seen()[0].file, "tvobj") << refusal.call;
        }
    }

    // Types that keep no title or formatter take the call and do nothing with it.
    zeb::test::MessageLog log;
    zeb_vobj_set_title(list, "ignored");
    // The log's address only serves as some non-null data to go with the null formatter.
    zeb_vobj_set_formatter(make_window(WK_CONTROL, WC_HSCROLL, top), nullptr, &log);
    EXPECT_TRUE(log.seen().empty());

    // A notebook face is not destroyed here; the message names it.
    zeb_vobj_destroy(face);
    // The ASSERT stops the test on a wrong count, so the first entry exists when its object is
    // read.
    ASSERT_EQ(log.ids(), std::vector<MSG_ID>{kIncorrectObjectType});
    EXPECT_EQ(log.seen()[0].object, face);
}

TEST(WindowWrappers, RefuseChangesDuringAnUpdate)
{
    const WINDOW top = make_window(WK_TOPLEVEL, W_DOC);
    const RECT rect{0, 0, 10, 10};
    zeb::test::MessageLog log;
    // The flag is not tied to a window, so it would also affect later calls and tests. It is
    // cleared before the checks, and nothing between the two calls can leave the test early.
    zebv_app_set_update(TRUE);
    zeb_vobj_move(top, &rect);
    zeb_vobj_set_title(top, "t");
    zeb_vobj_destroy(top);
    zebv_app_set_update(FALSE);
    EXPECT_EQ(log.ids(), (std::vector<MSG_ID>{kDuringUpdate, kDuringUpdate, kDuringUpdate}));
    // The window is still valid, which shows that the refused destroy did nothing beyond
    // reporting.
    EXPECT_TRUE(zebv_vobj_is_valid(top));
}

TEST(WindowWrappers, ReadAndWriteTheRecordsOwnFields)
{
    const WINDOW top = make_window(WK_TOPLEVEL, W_DOC);
    const WINDOW edit_field = make_window(WK_CONTROL, WC_EDIT, top);
    const WINDOW print = make_window(WK_PRINT, W_PRINT, top);
    const WINDOW edit = text_edit_window();
    zeb::test::MessageLog log;

    zeb_vobj_set_data(top, 77);
    EXPECT_EQ(zeb_vobj_get_data(top), 77);
    EXPECT_EQ(zeb_vobj_get_parent(edit_field), top);
    // The print window was made with the same parent as the edit field, yet the wrapper reports
    // none for it.
    EXPECT_EQ(zeb_vobj_get_parent(print), nullptr);
    // The record was made as a W_DOC child; the text edit bit in its kind decides the answer. An
    // ordinary control reports the type it was made with.
    EXPECT_EQ(zeb_vobj_get_type(edit), WC_TEXTEDIT);
    EXPECT_EQ(zeb_vobj_get_type(edit_field), WC_EDIT);

    int data = 0;
    zeb_vobj_set_formatter_data(edit_field, &data);
    EXPECT_EQ(zeb_vobj_get_formatter_data(edit_field), &data);
    EXPECT_TRUE(log.seen().empty());

    // Each marks its own name.
    zeb_vobj_get_formatter_data(nullptr);
    // Both calls fail on the null window, so the messages differ in the entry point they name. The
    // log is known to be empty before them, which makes their indexes 0 and 1.
    zeb_vobj_set_formatter_data(nullptr, &data);
    ASSERT_EQ(log.seen().size(), 2u);
    EXPECT_EQ(log.seen()[0].api, "zeb_vobj_get_formatter_data ");
    EXPECT_EQ(log.seen()[1].api, "zeb_vobj_set_formatter_data ");
}

// The allocator table is answered before anything else, and installs nothing by being read.
TEST(WindowWrappers, AttributeSevenHundredSevenIsTheAllocatorTable)
{
    // Before a table is installed the attribute reads as 0, and the check after it shows that the
    // reading did not install the default one.
    EXPECT_EQ(zeb_vobj_get_attr(nullptr, ATTR_707), 0);
    EXPECT_EQ(zebv_mem_get_functions(), nullptr);
    // The table is static so that its address stays good after the test ends. The lambdas capture
    // nothing and therefore convert to plain function pointers; calloc supplies the zeroed
    // allocation.
    static const ZEB_MEM_FUNCTIONS table = {
        [](unsigned long size) { return std::malloc(size); },
        [](void* block) { std::free(block); },
        [](void* block, unsigned long size) { return std::realloc(block, size); },
        [](unsigned long size) { return std::calloc(1, size); },
    };
    // Attribute values are longs, so the table's address travels as one in both directions, which
    // needs a long wide enough for a pointer.
    zeb_vobj_set_attr(nullptr, ATTR_707, reinterpret_cast<long>(&table));
    const auto* installed =
        reinterpret_cast<const ZEB_MEM_FUNCTIONS*>(zeb_vobj_get_attr(nullptr, ATTR_707));
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->alloc, table.alloc);
}

TEST(WindowWrappers, OtherAttributesInstallTheDefaultAllocatorFirst)
{
    // Needs a process in which no allocator table is installed yet; one left by an earlier test
    // would end this test here.
    ASSERT_EQ(zebv_mem_get_functions(), nullptr);
    zeb::test::MessageLog log;
    // Setting this attribute is what brings in the default allocator, as the last checks show. The
    // window may be null for it, and no message is reported.
    zeb_vobj_set_attr(nullptr, ATTR_NO_UPDATE_STATE, 1);
    EXPECT_EQ(zeb_vobj_get_attr(nullptr, ATTR_NO_UPDATE_STATE), 1);
    EXPECT_NE(zebv_mem_get_functions(), nullptr);
    EXPECT_TRUE(log.seen().empty());
}

}  // namespace
