#include "core/app/view_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory/live.h"
#include "tests/support/window_records.h"
#include "zeb/app.h"
#include "zeb/memory.h"
#include "zeb/palette.h"

namespace {

using zeb::record;
using zeb::test::destroy_window;
using zeb::test::make_window;

TEST(ViewObject, TopWindowsAreTheTaskAndScreenWindowsAndTheirDocuments)
{
    WINDOW task = make_window(WK_TASK, W_TASK);
    WINDOW screen = make_window(WK_SCREEN, W_SCREEN);
    WINDOW doc = make_window(WK_TOPLEVEL, W_DOC, task);
    WINDOW text_edit_parent = make_window(WK_CHILD | WK_TEXTEDIT, W_TASK, task);
    struct Case {
        long kind;
        int type;
        WINDOW parent;
        BOOLEAN top;
    };
    const Case cases[] = {
        {WK_TOPLEVEL, W_DOC, task, TRUE},
        {WK_TOPLEVEL, W_PLAIN, screen, TRUE},
        {WK_TOPLEVEL, W_DBL, task, TRUE},
        {WK_TOPLEVEL, W_MODAL_DOC, screen, TRUE},
        {WK_TOPLEVEL, W_NO_BORDER, task, FALSE},
        {WK_CHILD, W_DOC, doc, FALSE},
        {WK_CHILD, W_PLAIN, text_edit_parent, FALSE},  // a text edit counts as type 23
        {WK_TOPLEVEL, W_DOC, nullptr, FALSE},
        {WK_DIALOG, W_MODAL, task, FALSE},
        {WK_DIALOG, W_MODELESS, task, FALSE},
        {WK_CONTROL, WC_PUSHBUTTON, task, FALSE},
        {WK_PRINT, W_PRINT, task, FALSE},
        {WK_PIXMAP, W_PIXMAP, task, FALSE},
        {WK_TASK, W_TASK, nullptr, TRUE},
        {WK_SCREEN, W_SCREEN, nullptr, TRUE},
        {WK_TOPLEVEL | WK_TEXTEDIT, W_DOC, task, FALSE},
    };
    for (const Case& c : cases) {
        WINDOW w = make_window(c.kind, c.type, c.parent);
        EXPECT_EQ(zebv_vobj_is_topwin(w), c.top) << "kind " << c.kind << " type " << c.type;
    }
    EXPECT_FALSE(zebv_vobj_is_topwin(nullptr));
}

struct SideBlock {
    PALETTE palette;
};

PALETTE fake_palette(int n)
{
    return reinterpret_cast<PALETTE>(static_cast<std::uintptr_t>(0x1000 + n));
}

TEST(ViewObject, PaletteComesFromTheNearestTopWindowOrPixmapThatHasOne)
{
    SideBlock with_palette{fake_palette(1)};
    SideBlock pixmap_palette{fake_palette(2)};
    SideBlock empty{nullptr};

    WINDOW task = make_window(WK_TASK, W_TASK);
    WINDOW doc = make_window(WK_TOPLEVEL, W_DOC, task);
    record(doc)->side_block = &with_palette;
    WINDOW child = make_window(WK_CHILD, W_PLAIN, doc);
    record(child)->side_block = &empty;
    WINDOW control = make_window(WK_CONTROL, WC_PUSHBUTTON, child);
    EXPECT_EQ(zebv_vobj_get_palet(control), fake_palette(1));
    EXPECT_EQ(zebv_vobj_get_palet(doc), fake_palette(1));

    // A text edit passes to its parent even when its type reads as a pixmap's.
    WINDOW text_edit = make_window(WK_CHILD | WK_TEXTEDIT, W_PIXMAP, doc);
    record(text_edit)->side_block = &empty;
    EXPECT_EQ(zebv_vobj_get_palet(text_edit), fake_palette(1));

    WINDOW pixmap = make_window(WK_PIXMAP, W_PIXMAP, doc);
    record(pixmap)->side_block = &pixmap_palette;
    EXPECT_EQ(zebv_vobj_get_palet(make_window(WK_CONTROL, WC_EDIT, pixmap)), fake_palette(2));

    // A print window stops the walk with the default palette.
    WINDOW print = make_window(WK_PRINT, W_PRINT, doc);
    EXPECT_EQ(zebv_vobj_get_palet(make_window(WK_CONTROL, WC_TEXT, print)), zebv_palet_default());

    // Without a palette on the way the answer is NULL.
    WINDOW bare = make_window(WK_TOPLEVEL, W_DOC, task);
    record(bare)->side_block = &empty;
    EXPECT_EQ(zebv_vobj_get_palet(make_window(WK_CONTROL, WC_EDIT, bare)), nullptr);
    EXPECT_EQ(zebv_vobj_get_palet(nullptr), nullptr);
}

struct Handler {
    long answer;
    long new_first;
    long new_second;
    bool destroys;
};

Handler handler;
std::vector<std::string> handler_calls;

long format(WINDOW win, void* data, long* first, long* second, long format_data)
{
    handler_calls.push_back(static_cast<const char*>(data) + std::string(" ") +
                            std::to_string(*first) + " " + std::to_string(*second) + " " +
                            std::to_string(format_data));
    *first = handler.new_first;
    *second = handler.new_second;
    if (handler.destroys)
        destroy_window(win);
    return handler.answer;
}

std::vector<std::string> native_calls;
WINDOW focused = nullptr;

void set_native_title(WINDOW, const char* title)
{
    native_calls.push_back(std::string("title ") + title);
}
WINDOW native_focus()
{
    return focused;
}
void select(WINDOW, long start, long end)
{
    native_calls.push_back("select " + std::to_string(start) + " " + std::to_string(end));
}

constexpr zeb::TitleTarget kRecorder{set_native_title, native_focus, select};

TEST(ViewObject, TitleGoesThroughTheFormatHandler)
{
    static const char replacement[] = "12.50";
    const long text = reinterpret_cast<long>(replacement);
    struct Case {
        const char* what;
        long kind;
        int type;
        bool has_handler;
        Handler handler;
        bool focus;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no handler", WK_CONTROL, WC_EDIT, false, {}, true, {"title 12.5"}},
        {"focused edit",
         WK_CONTROL,
         WC_EDIT,
         true,
         {text, 2, 4, false},
         true,
         {"title 12.50", "select 2 4"}},
        {"focused combo box",
         WK_CONTROL,
         WC_LISTEDIT,
         true,
         {text, 0, 5, false},
         true,
         {"title 12.50", "select 0 5"}},
        {"edit without focus",
         WK_CONTROL,
         WC_EDIT,
         true,
         {text, 2, 4, false},
         false,
         {"title 12.50"}},
        {"list box", WK_CONTROL, WC_LBOX, true, {text, 2, 4, false}, true, {"title 12.50"}},
        {"text edit",
         WK_CONTROL | WK_TEXTEDIT,
         WC_EDIT,
         true,
         {text, 2, 4, false},
         true,
         {"title 12.50"}},
        {"handler declines", WK_CONTROL, WC_EDIT, true, {-1, 2, 4, false}, true, {"title 12.5"}},
        {"handler has nothing", WK_CONTROL, WC_EDIT, true, {0, 2, 4, false}, true, {"title 12.5"}},
        {"handler destroys the window", WK_CONTROL, WC_EDIT, true, {text, 2, 4, true}, true, {}},
    };
    for (const Case& c : cases) {
        WINDOW w = make_window(c.kind, c.type);
        if (c.has_handler) {
            record(w)->format_handler = format;
            record(w)->format_data = 77;
        }
        handler = c.handler;
        focused = c.focus ? w : nullptr;
        handler_calls.clear();
        native_calls.clear();
        zeb::set_title(w, "12.5", kRecorder);
        EXPECT_EQ(native_calls, c.expected) << c.what;
        if (c.has_handler)
            EXPECT_EQ(handler_calls, std::vector<std::string>{"12.5 -1 -1 77"}) << c.what;
        else
            EXPECT_TRUE(handler_calls.empty()) << c.what;
    }
}

TEST(ViewObject, FormatHandlerCallGivesItsAnswerOrNull)
{
    WINDOW w = make_window(WK_CONTROL, WC_EDIT);
    long first = 3;
    long second = 9;
    char data[] = "x";
    EXPECT_EQ(zebv_vobj_call_format_handler(w, data, &first, &second), 0);
    EXPECT_EQ(zebv_vobj_call_format_handler(nullptr, data, &first, &second), 0);

    record(w)->format_handler = format;
    record(w)->format_data = 5;
    handler = {1234, 7, 8, false};
    handler_calls.clear();
    EXPECT_EQ(zebv_vobj_call_format_handler(w, data, &first, &second), 1234);
    EXPECT_EQ(handler_calls, std::vector<std::string>{"x 3 9 5"});
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 8);
    // Positions the caller does not want are still there for the handler to write.
    EXPECT_EQ(zebv_vobj_call_format_handler(w, data, nullptr, nullptr), 1234);
}

TEST(ViewObject, FocusedTopWindowIsTheAncestorBelowTheTaskWindow)
{
    WINDOW task = make_window(WK_TASK, W_TASK);
    WINDOW screen = make_window(WK_SCREEN, W_SCREEN);
    WINDOW doc = make_window(WK_TOPLEVEL, W_DOC, task);
    WINDOW child = make_window(WK_CHILD, W_PLAIN, doc);
    WINDOW edit = make_window(WK_CONTROL, WC_EDIT, child);
    WINDOW dialog = make_window(WK_DIALOG, W_MODAL, task);
    WINDOW button = make_window(WK_CONTROL, WC_PUSHBUTTON, dialog);
    WINDOW modeless = make_window(WK_DIALOG, W_MODELESS, screen);
    WINDOW dialog_edit = make_window(WK_DIALOG | WK_TEXTEDIT, W_MODAL, task);
    WINDOW orphan = make_window(WK_CHILD, W_PLAIN);
    WINDOW dead = make_window(WK_CONTROL, WC_EDIT, doc);
    zeb::live::remove(dead);
    int stranger = 0;

    struct Case {
        WINDOW focus;
        WINDOW expected;
    };
    const Case cases[] = {
        {edit, doc},         {child, doc},
        {doc, doc},          {button, nullptr},
        {modeless, nullptr}, {dialog_edit, dialog_edit},
        {orphan, nullptr},   {task, nullptr},
        {dead, nullptr},     {reinterpret_cast<WINDOW>(&stranger), nullptr},
        {nullptr, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zeb::focus_topwin(c.focus), c.expected) << c.focus;
}

TEST(ViewObject, BrowserNeedsAnAddress)
{
    EXPECT_FALSE(zebv_scr_launch_browser(nullptr));
}

}  // namespace
