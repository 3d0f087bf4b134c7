// A UID file made from a description, opened with Mrm as the toolkit opens it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <Mrm/MrmPublic.h>
#include <Xm/CascadeB.h>
#include <Xm/MainW.h>
#include <Xm/RowColumn.h>
#include <Xm/ScrollBar.h>
#include <Xm/Separator.h>
#include <Xm/ToggleB.h>
#include <Xm/Xm.h>

#include "tests/support/gui/xserver.h"
#include "tests/tools/respack/resource_data.h"
#include "tests/tools/respack/respack_run.h"

// Motif, Mrm and Xt keep class and display data for the life of the process, and the sanitizer
// would count it as lost.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions()
{
    // LeakSanitizer finds this function by its unmangled name, hence the C linkage and the visible
    // symbol. Each line drops the leaks whose stack passes through a module or function matching
    // the pattern, so a leak in the test's own code is still told unless it was allocated through
    // one of these libraries.
    return "leak:libXm.so\nleak:libMrm.so\nleak:libXt.so\nleak:libX11.so\n";
}

namespace zeb::test {
namespace {

// The count belongs to the process and SetUp does not reset it. Only the menu bar test registers
// create_menu, so its total starts from zero; another test that registers it would have to compare
// differences.
int menu_creations = 0;

void create_menu(Widget, XtPointer, XtPointer)
{
    ++menu_creations;
}

void do_menu(Widget, XtPointer, XtPointer) {}

// The scroll bar test clears this before each callback and compares it afterwards.
XtPointer scroll_tag_seen = nullptr;

void scroll(Widget, XtPointer tag, XtPointer)
{
    scroll_tag_seen = tag;
}

// Xt copies a resource into the address given, by the size of the resource, so the variable must
// be a full XtPointer. The menu tags are integers stored in that pointer, and are turned back
// here.
long user_data(Widget w)
{
    XtPointer data = nullptr;
    XtVaGetValues(w, XmNuserData, &data, nullptr);
    return reinterpret_cast<long>(data);
}

// Xt hands out the composite's own array here, not a copy, so the list is copied into the vector
// and must not be freed.
std::vector<Widget> children(Widget w)
{
    WidgetList list = nullptr;
    Cardinal count = 0;
    XtVaGetValues(w, XmNchildren, &list, XmNnumChildren, &count, nullptr);
    return std::vector<Widget>(list, list + count);
}

// The result stays null for a cascade without a menu, and children() needs a real widget, so call
// this only where a submenu is expected.
Widget submenu(Widget cascade)
{
    Widget menu = nullptr;
    XtVaGetValues(cascade, XmNsubMenuId, &menu, nullptr);
    return menu;
}

std::string compound_text(Widget w, const char* resource)
{
    XmString s = nullptr;
    XtVaGetValues(w, resource, &s, nullptr);
    // Motif returns a fresh copy of the compound string, and unparsing allocates the text, so both
    // are released below once the result has been copied. A null text gives an empty string.
    char* text = static_cast<char*>(
        XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL));
    std::string result = text != nullptr ? text : "";
    XtFree(text);
    XmStringFree(s);
    return result;
}

class UidFile : public ::testing::Test {
protected:
    // A failed assertion here skips the test body but not TearDown, which therefore has to cope
    // with members that are still null.
    void SetUp() override
    {
        XtToolkitInitialize();
        app = XtCreateApplicationContext();
        int argc = 1;
        char name[] = "respack_mrm_test";
        char* argv[] = {name, nullptr};
        display = XtOpenDisplay(app, nullptr, name, "RespackMrmTest", nullptr, 0, &argc, argv);
        ASSERT_NE(display, nullptr);
        shell = XtVaAppCreateShell(name, "RespackMrmTest", applicationShellWidgetClass, display,
                                   nullptr);
        // Mrm has to be initialized before anything is fetched, as this sets up its type
        // conversions and its access to the widget classes.
        MrmInitialize();
        // The calls take char pointers that are not const, so the path is copied into a writable
        // array.
        char file[] = UID_FILE;
        char* files[] = {file};
        ASSERT_EQ(MrmOpenHierarchyPerDisplay(display, 1, files, nullptr, &hierarchy), MrmSUCCESS);
    }

    void TearDown() override
    {
        // The hierarchy was opened for this display, so it is closed first; destroying the
        // application context closes the display as well.
        if (hierarchy != nullptr)
            MrmCloseHierarchy(hierarchy);
        if (app != nullptr)
            XtDestroyApplicationContext(app);
    }

    // The literal's text, as the toolkit fetches it; nullopt when Mrm does not find it.
    std::optional<std::string> literal(const std::string& name)
    {
        XtPointer value = nullptr;
        MrmCode type = 0;
        if (MrmFetchLiteral(hierarchy, const_cast<char*>(name.c_str()), display, &value, &type) !=
            MrmSUCCESS)
            return std::nullopt;
        // The type is not looked at, so this may be used only for literals that are
        // null-terminated strings. The caller of MrmFetchLiteral owns the value, which is why it
        // is copied and then freed.
        std::string text = static_cast<const char*>(value);
        XtFree(static_cast<char*>(value));
        return text;
    }

    // Declared first, the server is constructed before SetUp opens a display and destroyed after
    // TearDown has closed it. XtOpenDisplay is given no display name and so takes the one in the
    // environment.
    XServer server{ServerOptions{.window_manager = false}};
    XtAppContext app = nullptr;
    Display* display = nullptr;
    Widget shell = nullptr;
    MrmHierarchy hierarchy = nullptr;
};

// The header literal holds, in hexadecimal, the total byte count, the number of the first block
// and the block size. The blocks are then fetched by number, joined and parsed as one piece.
TEST_F(UidFile, BlocksAndStringsComeBackWhole)
{
    const std::optional<std::string> header = literal("BOK_10000");
    ASSERT_TRUE(header.has_value());
    long total = 0;
    int first = 0;
    int size = 0;
    ASSERT_EQ(std::sscanf(from_hex(*header).c_str(), "%ld %d %d", &total, &first, &size), 3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(size, 512);
    std::vector<std::uint8_t> data;
    // The loop ends once the total is reached; if the blocks run out earlier, the assertion on the
    // next name stops the test.
    for (int k = 0; static_cast<long>(data.size()) < total; ++k) {
        const std::optional<std::string> block = literal("BOK_" + std::to_string(first + k));
        ASSERT_TRUE(block.has_value()) << k;
        const std::string bytes = from_hex(*block);
        data.insert(data.end(), bytes.begin(), bytes.end());
    }
    // More than 3 * 512 = 1536 bytes need at least four blocks, so the joining is really put to
    // work.
    EXPECT_GT(total, 3 * size);
    EXPECT_EQ(static_cast<long>(data.size()), total);
    // No block may follow the last. With 1600 bytes, for example, the blocks are 1 to 4, and 1 +
    // 1600 / 512 + 1 = 5 must be missing.
    EXPECT_FALSE(literal("BOK_" + std::to_string(first + total / size + 1)).has_value());
    const std::optional<ResourceData> parsed = parse_resource_data(data);
    ASSERT_TRUE(parsed.has_value());
    const auto own = parsed->find(4, 1);
    ASSERT_TRUE(own.has_value());
    // Comparing every byte with the fixture shows a block that was lost, repeated or joined out of
    // order.
    EXPECT_EQ(std::string(own->begin(), own->end()), read_text(FIXTURE));

    EXPECT_EQ(literal("ZEB_STR_31405"), "Invalid ZEB_ERRMSG object");
    // A missing literal becomes an empty string, which fails the prefix check instead of throwing.
    EXPECT_EQ(literal("ZEB_STR_30410").value_or("").rfind("-*-helvetica-", 0), 0u);
    EXPECT_EQ(literal("ZEB_STR_1"), "quote ' backslash \\ tab \t newline \n high \xC3\xA9 end");
    EXPECT_FALSE(literal("ZEB_STR_2").has_value());
}

TEST_F(UidFile, MenuBarCarriesTagsCallbacksAndKeys)
{
    MrmRegisterArg names[] = {
        {const_cast<char*>("zeb_create_menu"), reinterpret_cast<XtPointer>(create_menu)},
        {const_cast<char*>("zeb_do_menu"), reinterpret_cast<XtPointer>(do_menu)},
    };
    // Mrm looks the names up while it creates the widgets, so they must be registered before the
    // fetch.
    ASSERT_EQ(MrmRegisterNames(names, 2), MrmSUCCESS);
    Widget main = XmCreateMainWindow(shell, const_cast<char*>("main"), nullptr, 0);
    Widget bar = nullptr;
    MrmType type = 0;
    ASSERT_EQ(MrmFetchWidget(hierarchy, const_cast<char*>("ZEB_MB_100"), main, &bar, &type),
              MrmSUCCESS);
    EXPECT_TRUE(XmIsRowColumn(bar));

    const std::vector<Widget> top = children(bar);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(user_data(top[0]), 1);
    EXPECT_EQ(user_data(top[1]), 2);
    EXPECT_EQ(user_data(top[2]), 32450);
    Widget help = nullptr;
    XtVaGetValues(bar, XmNmenuHelpWidget, &help, nullptr);
    EXPECT_EQ(help, top[2]);
    EXPECT_EQ(compound_text(top[0], XmNlabelString), "File");
    KeySym mnemonic = 0;
    XtVaGetValues(top[0], XmNmnemonic, &mnemonic, nullptr);
    EXPECT_EQ(mnemonic, XK_F);

    const std::vector<Widget> file = children(submenu(top[0]));
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(user_data(file[0]), 101);
    EXPECT_EQ(compound_text(file[0], XmNacceleratorText), "Ctrl+O");
    char* accelerator = nullptr;
    XtVaGetValues(file[0], XmNaccelerator, &accelerator, nullptr);
    // The accelerator is the translation that Xt matches against key events, while the accelerator
    // text is only what the item shows; both have to be right.
    EXPECT_STREQ(accelerator, "Ctrl <Key>O");
    EXPECT_TRUE(XmIsSeparator(file[1]));
    EXPECT_EQ(user_data(file[1]), 31999);
    EXPECT_FALSE(XtIsSensitive(file[2]));

    const std::vector<Widget> view = children(submenu(top[1]));
    ASSERT_EQ(view.size(), 2u);
    EXPECT_TRUE(XmIsToggleButton(view[0]));
    EXPECT_TRUE(XmToggleButtonGetState(view[0]));
    const std::vector<Widget> zoom = children(submenu(view[1]));
    ASSERT_EQ(zoom.size(), 2u);
    EXPECT_EQ(compound_text(zoom[0], XmNacceleratorText), "Ctrl+Shift+I");
    // Punctuation is named by its keysym, or the translation never fires.
    EXPECT_EQ(compound_text(zoom[1], XmNacceleratorText), "Ctrl+/");
    XtVaGetValues(zoom[1], XmNaccelerator, &accelerator, nullptr);
    EXPECT_STREQ(accelerator, "Ctrl <Key>slash");

    // The bar and its ten buttons, cascades included, each pass through zeb_create_menu.
    EXPECT_EQ(menu_creations, 11);
}

TEST_F(UidFile, ScrollBarsReportToTheWindowThatFetchedThem)
{
    // Only the address matters: it stands for the record of one window, and each callback must
    // hand back exactly this pointer.
    int window_record = 0;
    MrmRegisterArg names[] = {
        {const_cast<char*>("zeb_scroll_cb"), reinterpret_cast<XtPointer>(scroll)},
        {const_cast<char*>("zeb_scroll_tag"), &window_record},
    };
    // Registered in the hierarchy, the names hold for this hierarchy alone, so another one can
    // bind the same names to another window's record.
    ASSERT_EQ(MrmRegisterNamesInHierarchy(hierarchy, names, 2), MrmSUCCESS);
    Widget main = XmCreateMainWindow(shell, const_cast<char*>("main"), nullptr, 0);
    for (const auto& [name, orientation] :
         {std::pair{"zeb_horiz_bar", XmHORIZONTAL}, std::pair{"zeb_vertical_bar", XmVERTICAL}}) {
        SCOPED_TRACE(name);
        Widget bar = nullptr;
        MrmType type = 0;
        ASSERT_EQ(MrmFetchWidget(hierarchy, const_cast<char*>(name), main, &bar, &type),
                  MrmSUCCESS);
        // The orientation resource is a single byte, so a wider variable would be filled only in
        // part.
        unsigned char fetched = 0;
        XtVaGetValues(bar, XmNorientation, &fetched, nullptr);
        EXPECT_EQ(fetched, orientation);
        for (const char* callback :
             {XmNincrementCallback, XmNdecrementCallback, XmNpageIncrementCallback,
              XmNpageDecrementCallback, XmNvalueChangedCallback, XmNtoTopCallback,
              XmNtoBottomCallback, XmNdragCallback}) {
            // Without clearing, the pointer left by the previous callback would hide one that
            // never reaches scroll.
            scroll_tag_seen = nullptr;
            XmScrollBarCallbackStruct cbs{};
            // This runs the callback list directly, with no pointer events or realized window. An
            // empty list calls nothing and leaves the tag null.
            XtCallCallbacks(bar, callback, &cbs);
            EXPECT_EQ(scroll_tag_seen, &window_record) << callback;
        }
    }
}

TEST_F(UidFile, IconsFetchInTheWindowsColours)
{
    Screen* screen = DefaultScreenOfDisplay(display);
    Pixmap pixmap = 0;
    // Black is passed as the foreground and white as the background, and the two pixels read below
    // would show them swapped.
    ASSERT_EQ(MrmFetchIconLiteral(hierarchy, const_cast<char*>("icon_700"), screen, display,
                                  BlackPixelOfScreen(screen), WhitePixelOfScreen(screen), &pixmap),
              MrmSUCCESS);
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    XGetGeometry(display, pixmap, &root, &x, &y, &width, &height, &border, &depth);
    EXPECT_EQ(width, 8u);
    EXPECT_EQ(height, 5u);
    // A pixmap lives in the server, so its pixels have to be copied into a client image before
    // they can be read.
    XImage* image = XGetImage(display, pixmap, 0, 0, width, height, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(XGetPixel(image, 0, 0), WhitePixelOfScreen(screen));
    EXPECT_EQ(XGetPixel(image, 2, 0), BlackPixelOfScreen(screen));
    XDestroyImage(image);
    XFreePixmap(display, pixmap);
}

}  // namespace
}  // namespace zeb::test
