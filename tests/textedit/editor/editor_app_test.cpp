// The gallery's editor window in an application of its own, driven by real input: keys, the
// pointer and the Edit menu of its menu bar, with xclip on the other side of the clipboard.
// The application reports what its edit holds whenever that changes.
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <X11/IntrinsicP.h>
#include <X11/ShellP.h>
#include <X11/keysym.h>
#include <unistd.h>

#include "core/window/record.h"
#include "editor.h"
#include "native/menu/item_widgets.h"
#include "native/menu/menubar.h"
#include "tests/support/gui/app_process.h"
#include "tests/support/gui/xserver.h"
#include "xm/app/startup.h"
#include "xm/input/mouse.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/errmsg.h"
#include "zeb/font.h"
#include "zeb/qel.h"
#include "zeb/tx.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace {

using namespace std::chrono_literals;
using zeb::test::report_line;

constexpr short kEditMenu = 410;
constexpr short kCut = 32042;
constexpr short kCopy = 32043;
constexpr short kPaste = 32044;
constexpr int kViewInset = 4;  // the edit's border

// The application's side.
namespace app {

// These variables change in the application's process. The test's side has its own copies and
// learns of the application only through the lines it reports.
WINDOW editor = nullptr;
int changes = 0;  // E_CONTROL "text changed" heard by the editor window
int focused = 0;  // the flag of the last E_CONTROL of a focus change
int errors = 0;
std::string last_state;
bool edit_menu_reported = false;

// Each report is one line, so line breaks in the text must not appear as such.
std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

TXEDIT edit()
{
    return zebv_tx_get_next_tx(nullptr, editor);
}

// Joins the wrapped lines of a paragraph without a separator and puts a line feed only between
// paragraphs. Text that ends with a line feed thus shows up as an extra, empty paragraph: "a\nb\n"
// has three.
std::string text_of(TXEDIT tx)
{
    std::string all;
    for (unsigned short par = 0; par < zebv_tx_get_num_pars(tx); ++par) {
        if (par > 0)
            all += '\n';
        // The third argument selects the step: 0 before the lines of a paragraph are read, 1 for a
        // line, 2 afterwards. Length comes back separately, so the text is not taken to end with a
        // null.
        zebv_tx_get_line(tx, par, 0, 0, nullptr);
        for (unsigned short line = 0; line < zebv_tx_get_num_par_lines(tx, par); ++line) {
            long length = 0;
            const char* text = zebv_tx_get_line(tx, par, 1, line, &length);
            all.append(text, static_cast<std::size_t>(length));
        }
        zebv_tx_get_line(tx, par, 2, 0, nullptr);
    }
    return all;
}

// Packs all that the tests ask about into one line, which parse_state takes apart again; a field
// added here needs a branch there. The selection reads paragraph.line.character for both ends.
// Head and tail come last because they may contain blanks, and each is cut to 40 bytes so that a
// huge text still gives a short line.
std::string state()
{
    const TXEDIT tx = edit();
    unsigned short p1 = 0;
    unsigned short l1 = 0;
    unsigned short c1 = 0;
    unsigned short p2 = 0;
    unsigned short l2 = 0;
    unsigned short c2 = 0;
    unsigned short above = 0;
    zebv_tx_get_sel(tx, &p1, &l1, &c1, &p2, &l2, &c2);
    zebv_tx_get_origin(tx, nullptr, nullptr, &above, nullptr);
    const std::string text = text_of(tx);
    std::ostringstream out;
    out << "state pars=" << zebv_tx_get_num_pars(tx) << " bytes=" << text.size() << " sel=" << p1
        << '.' << l1 << '.' << c1 << '-' << p2 << '.' << l2 << '.' << c2 << " top=" << above
        << " vbar=" << zebk_sbar_get_pos(editor, SBAR_VERTICAL) << " changes=" << changes
        << " errors=" << errors << " focus=" << focused
        << " trap=" << (zeb::zebxi_get_trapped_window() != nullptr ? 1 : 0)
        << " head=" << escaped(text.substr(0, 40))
        << " tail=" << escaped(text.substr(text.size() > 40 ? text.size() - 40 : 0));
    return out.str();
}

std::string root_point(Widget widget, int x, int y)
{
    Position rx = 0;
    Position ry = 0;
    XtTranslateCoords(widget, static_cast<Position>(x), static_cast<Position>(y), &rx, &ry);
    return std::to_string(rx) + " " + std::to_string(ry);
}

Widget edit_cascade()
{
    Widget bar = zeb::record(editor)->part.window.menubar;
    return zeb::zebki_menu_table_find(*zeb::zebki_menu_table(bar), kEditMenu);
}

bool shown(Widget widget)
{
    // The realized check comes first: an unrealized widget has no window, and asking the server
    // for its attributes would cause an X error.
    XWindowAttributes a{};
    return XtIsRealized(widget) && XGetWindowAttributes(zeb_display, XtWindow(widget), &a) != 0 &&
           a.map_state == IsViewable;
}

// The items of the Edit menu while it is posted, with whether each is enabled.
void report_edit_menu()
{
    // The menu's parent is the shell around it. Both must be up, the shell viewable and the menu
    // managed, for the menu to count as posted.
    const Widget menu = zeb::xt::get(edit_cascade(), zeb::xt::sub_menu_id);
    const bool posted = shown(XtParent(menu)) && XtIsManaged(menu);
    // Reports once per posting. The flag falls back when the menu closes, so the next opening is
    // reported again.
    if (posted == edit_menu_reported)
        return;
    edit_menu_reported = posted;
    if (!posted)
        return;
    const auto* composite = reinterpret_cast<CompositeWidget>(menu);
    for (Cardinal i = 0; i < composite->composite.num_children; ++i) {
        // The item's centre in root coordinates, ready for the pointer to click on.
        const Widget item = composite->composite.children[i];
        report_line("item " + std::to_string(zeb::menu_widget_get_tag(item)) + " " +
                    root_point(item, item->core.width / 2, item->core.height / 2) + " " +
                    (XtIsSensitive(item) ? "on" : "off"));
    }
    // Sent last, so whoever waits for this line already has all the items.
    report_line("items shown");
}

// Looks at the edit every 60 ms instead of hooking into each operation, and reports only a state
// that differs from the last. Short-lived states between two looks go unseen. An Xt timer fires
// once, so the function arms itself again.
void watch(XtPointer, XtIntervalId*)
{
    if (editor != nullptr && edit() != nullptr) {
        std::string now = state();
        if (now != last_state) {
            last_state = now;
            report_line(now);
        }
        report_edit_menu();
    }
    XtAppAddTimeOut(zeb_context, 60, watch, nullptr);
}

// Positions mean something only when the windows are on the screen, so this retries every 30 ms
// until edit and menu bar are viewable. It then reports the measurements the test's side needs for
// aiming the pointer.
void report_ready(XtPointer, XtIntervalId*)
{
    const WINDOW child = reinterpret_cast<WINDOW>(edit());
    const Widget client = zeb::record(child)->client_widget;
    if (!shown(client) || !shown(edit_cascade())) {
        XtAppAddTimeOut(zeb_context, 30, report_ready, nullptr);
        return;
    }
    FONT font = zebv_tx_get_font(edit());
    int leading = 0;
    int ascent = 0;
    int descent = 0;
    zebk_font_get_metrics(font, &leading, &ascent, &descent);
    const int width = zebk_font_get_text_width(font, "n", 1);
    // The font handle belongs to the caller here, so it is released once measured.
    zebv_font_destroy(font);
    RECT view{};
    zebv_tx_get_view(edit(), &view);
    report_line("edit " + root_point(client, 0, 0) + " " +
                std::to_string(leading + ascent + descent) + " " + std::to_string(width) + " " +
                std::to_string(view.bottom - view.top));
    report_line("cascade " + root_point(edit_cascade(), edit_cascade()->core.width / 2,
                                        edit_cascade()->core.height / 2));
    // The timer can fire only after control returns to the event loop, so no state line comes
    // before "ready".
    XtAppAddTimeOut(zeb_context, 60, watch, nullptr);
    report_line("ready");
}

// Listens in front of the editor window and passes each event on, so the editor behaves as it
// would without it. Kind 0 counts as a text change; other kinds are taken as focus changes.
long spy(QEL qel, EVENT* event)
{
    if (event->type == E_CONTROL && event->v.ctl.ctl.ctl_type == WC_TEXTEDIT) {
        const auto& tx = event->v.ctl.ctl.ctl_data.tx;
        if (tx.tx_kind == 0)
            ++changes;
        else
            focused = tx.tx_flag;
    }
    return zebv_qel_call_next(nullptr, qel, event);
}

// An error is counted in the state and also reported with its id. That second line does not begin
// with "state ", so parse_state passes over it.
BOOLEAN count_error(ZEB_ERRMSG* message, void*)
{
    ++errors;
    char id[16];
    std::snprintf(id, sizeof id, "%08lX", static_cast<unsigned long>(message->id));
    report_line(std::string("error ") + id);
    return TRUE;
}

long task_handler(WINDOW task, EVENT* event)
{
    // Only the first creation event opens an editor.
    if (event->type == E_CREATE && editor == nullptr) {
        editor = open_editor(task, nullptr);
        if (editor == nullptr) {
            report_line("no editor");
            return 0;
        }
        // Added once the editor is open, so changes announced while it was being built are not in
        // the count.
        zebv_qel_create(editor, nullptr, QEL_AT_FRONT, spy, EVENT_MASK_BIT(E_CONTROL), nullptr, 0);
        XtAppAddTimeOut(zeb_context, 30, report_ready, nullptr);
    }
    return 0;
}

void run(bool multibyte)
{
    // Locale and character mode have to be chosen before the application starts, as they affect
    // how it sets itself up.
    if (multibyte) {
        setenv("LC_ALL", "C.UTF-8", 1);
        zebk_vobj_set_attr(nullptr, ATTR_MULTIBYTE, 1);
    }
    zebk_vobj_set_attr(nullptr, ATTR_UID_FILENAME, reinterpret_cast<long>(EDITOR_UID_FILE));
    zebk_vobj_set_attr(nullptr, ATTR_ERROR_HANDLER, reinterpret_cast<long>(&count_error));
    // Static storage keeps the arguments and the configuration valid for as long as the
    // application may refer to them.
    static char program[] = "editor";
    static char* argv[] = {program, nullptr};
    static const APP_CONFIG config{1, 0, "Editor", nullptr, "Editor Tasks"};
    zebk_app_create(1, argv, nullptr, task_handler, &config);
}

}  // namespace app

// The test's side.
struct State {
    unsigned pars = 0;
    unsigned long bytes = 0;
    std::string sel;
    unsigned top = 0;
    int vbar = -1;
    int changes = 0;
    int errors = 0;
    int focus = 0;
    int trap = 0;
    std::string head;
    std::string tail;
};

// Splits the part before " head=" at blanks, and cuts head and tail out by position since text may
// contain blanks. From "state pars=1 top=0 head=a b tail=a b" it reads 1, 0, "a b" and "a b".
// Lines of other sorts give nothing.
std::optional<State> parse_state(const std::string& line)
{
    const std::size_t head = line.find(" head=");
    const std::size_t tail = line.find(" tail=", head);
    if (line.rfind("state ", 0) != 0 || head == std::string::npos || tail == std::string::npos)
        return std::nullopt;
    State s;
    std::istringstream in(line.substr(6, head - 6));
    for (std::string field; in >> field;) {
        const std::size_t eq = field.find('=');
        const std::string key = field.substr(0, eq);
        const std::string value = field.substr(eq + 1);
        if (key == "pars")
            s.pars = static_cast<unsigned>(std::stoul(value));
        else if (key == "bytes")
            s.bytes = std::stoul(value);
        else if (key == "sel")
            s.sel = value;
        else if (key == "top")
            s.top = static_cast<unsigned>(std::stoul(value));
        else if (key == "vbar")
            s.vbar = std::stoi(value);
        else if (key == "changes")
            s.changes = std::stoi(value);
        else if (key == "errors")
            s.errors = std::stoi(value);
        else if (key == "focus")
            s.focus = std::stoi(value);
        else if (key == "trap")
            s.trap = std::stoi(value);
    }
    s.head = line.substr(head + 6, tail - head - 6);
    s.tail = line.substr(tail + 6);
    return s;
}

std::string escaped(const std::string& text)
{
    return app::escaped(text);
}

// What a command run on the test server writes, or nothing when it fails.
std::optional<std::string> output_of(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (pipe == nullptr)
        return std::nullopt;
    std::string out;
    std::array<char, 4096> chunk{};
    for (std::size_t got = 0; (got = std::fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0;)
        out.append(chunk.data(), got);
    // Closed by hand to get the command's exit status; release() first, so that the pointer's
    // deleter does not close it a second time. The deleter remains for early exits.
    if (pclose(pipe.release()) != 0)
        return std::nullopt;
    return out;
}

std::string clipboard()
{
    // The placeholder tells a clipboard that nobody serves from one that holds an empty text.
    return output_of("xclip -o -selection clipboard -t STRING 2>/dev/null").value_or("<none>");
}

struct At {
    int x = 0;
    int y = 0;
};

class EditorApp : public testing::Test {
protected:
    // Puts the text on the clipboard through xclip, which keeps serving it: the editor finds
    // Paste enabled when it starts.
    static void offer(const std::string& text)
    {
        // The process id keeps test runs side by side from sharing the file.
        const std::string file =
            testing::TempDir() + "editor_offer_" + std::to_string(getpid()) + ".txt";
        // The temporary stream closes at the end of the statement, so the whole text is on disk
        // before the command reads it.
        std::ofstream(file, std::ios::binary) << text;
        // xclip goes on in the background to serve the text. Its output is sent away, as it would
        // otherwise keep the test's own streams open.
        ASSERT_EQ(
            std::system(
                ("xclip -i -selection clipboard -t STRING < " + file + " >/dev/null 2>&1").c_str()),
            0);
        std::remove(file.c_str());
        ASSERT_TRUE(zeb::test::wait_for([&] { return clipboard() == text; }));
    }

    // Starts the application and takes its measurements from the lines reported before "ready". A
    // test must call offer() first if it needs Paste enabled from the start.
    void start(bool multibyte = false)
    {
        app_.emplace([multibyte] { app::run(multibyte); });
        ASSERT_TRUE(app_->expect("ready", 15s)) << app_->errors();
        for (const std::string& line : app_->lines()) {
            // For a line without a blank, find gives npos and adding 1 wraps to 0, so the whole
            // line is taken and no bounds are exceeded.
            std::istringstream in(line.substr(line.find(' ') + 1));
            if (line.rfind("edit ", 0) == 0)
                in >> edit_.x >> edit_.y >> line_height_ >> char_width_ >> view_height_;
            else if (line.rfind("cascade ", 0) == 0)
                in >> cascade_.x >> cascade_.y;
        }
        ASSERT_GT(line_height_, 0);
        // The editor gives its edit the keyboard.
        ASSERT_TRUE(wait([](const State& s) { return s.focus == 1; }));
    }

    Display* x() const { return server_.display(); }

    // The screen point of a character of a row of the view.
    At point(int row, int column) const
    {
        // One pixel right of the character's left edge and halfway down the row. With a width of 8
        // and a height of 14, row 0 and column 7 lie 61 right and 11 below the edit's corner.
        return At{edit_.x + kViewInset + column * char_width_ + 1,
                  edit_.y + kViewInset + row * line_height_ + line_height_ / 2};
    }
    // The presses of a multiple click follow each other by about 80 ms, close enough to count as
    // one.
    void click(int row, int column, int clicks = 1)
    {
        const At at = point(row, column);
        zeb::test::move_pointer(x(), 0, at.x, at.y);
        // A hand holds the button for a moment.
        for (int i = 0; i < clicks; ++i) {
            zeb::test::press_button(x(), 1, true);
            std::this_thread::sleep_for(40ms);
            zeb::test::press_button(x(), 1, false);
            std::this_thread::sleep_for(40ms);
        }
    }
    void type(const std::string& text)
    {
        // For printable ASCII the key symbol has the same value as the character, so no table is
        // needed.
        for (const char c : text)
            zeb::test::type_key(x(), c == ' ' ? XK_space : static_cast<unsigned long>(c));
    }
    void key(unsigned long keysym, const std::vector<unsigned long>& held = {})
    {
        zeb::test::type_key(x(), keysym, held);
    }

    // Chooses an item of the Edit menu with the pointer, as a user does; false when the menu
    // did not open or the item is disabled.
    bool choose(short tag)
    {
        // Motif takes a second activation that follows the first too closely as a repeat.
        std::this_thread::sleep_for(300ms);
        // Items of earlier openings remain among the lines, perhaps with another enabled state.
        // Counting first limits the search to this opening.
        const std::size_t before = app_->lines().size();
        zeb::test::move_pointer(x(), 0, cascade_.x, cascade_.y);
        zeb::test::click(x(), 1);
        if (!app_->expect("items shown")) {
            ADD_FAILURE() << "the Edit menu did not open";
            return false;
        }
        const std::vector<std::string>& lines = app_->lines();
        // The blank at the end keeps a tag from matching a longer one that begins with the same
        // digits.
        const std::string prefix = "item " + std::to_string(tag) + " ";
        for (std::size_t i = before; i < lines.size(); ++i) {
            if (lines[i].rfind(prefix, 0) != 0)
                continue;
            std::istringstream in(lines[i].substr(prefix.size()));
            At at;
            std::string enabled;
            in >> at.x >> at.y >> enabled;
            if (enabled != "on") {
                // Closes the menu again, so that it does not hold on to keyboard and pointer.
                key(XK_Escape);
                ADD_FAILURE() << lines[i] << ": disabled";
                return false;
            }
            zeb::test::move_pointer(x(), 0, at.x, at.y);
            zeb::test::click(x(), 1);
            return true;
        }
        return false;
    }

    // Waits for a reported state that satisfies the condition; the last one seen goes into
    // the failure message.
    bool wait(const std::function<bool(const State&)>& condition,
              std::chrono::milliseconds deadline = 10s)
    {
        // Reads only lines not seen before, but tests the condition on the latest state even when
        // nothing new came, so a condition that already holds returns at once. If several states
        // arrive together only the newest is tested; conditions should therefore describe a state
        // that lasts. The deadline is checked after the condition, which gives at least one try.
        const auto end = std::chrono::steady_clock::now() + deadline;
        for (;;) {
            const std::vector<std::string>& lines = app_->lines();
            for (; seen_ < lines.size(); ++seen_) {
                if (const std::optional<State> s = parse_state(lines[seen_])) {
                    last_ = *s;
                    last_line_ = lines[seen_];
                }
            }
            if (!last_line_.empty() && condition(last_))
                return true;
            if (std::chrono::steady_clock::now() > end) {
                ADD_FAILURE() << "last state: " << last_line_ << "\n" << app_->errors();
                return false;
            }
            std::this_thread::sleep_for(20ms);
        }
    }
    const State& last() const { return last_; }
    std::string errors() { return app_->errors(); }

    int line_height_ = 0;
    int char_width_ = 0;
    int view_height_ = 0;

private:
    // Declared before the application, so it is destroyed after it: the application never loses
    // its display while running.
    zeb::test::XServer server_;
    std::optional<zeb::test::AppProcess> app_;
    At edit_;
    At cascade_;
    std::size_t seen_ = 0;
    State last_;
    std::string last_line_;
};

TEST_F(EditorApp, CrLfPastesAsParagraphsAndCopyAndCutGiveLineFeeds)
{
    offer("alpha beta\r\ngamma delta\r\n");
    start();
    ASSERT_TRUE(choose(kPaste));
    // Two line ends make three paragraphs, the last one empty, and that is where the caret stands
    // after pasting.
    ASSERT_TRUE(wait([](const State& s) { return s.pars == 3; }));
    EXPECT_EQ(last().head, escaped("alpha beta\ngamma delta\n"));
    EXPECT_EQ(last().sel, "2.0.0-2.0.0");

    // A double click selects the word; Shift+Ctrl+Right extends the selection over the line
    // end to the next word.
    click(0, 7, 2);
    // In "alpha beta" the word "beta" covers 6 to 10, and column 7 falls inside it.
    ASSERT_TRUE(wait([](const State& s) { return s.sel == "0.0.6-0.0.10"; }));
    key(XK_Right, {XK_Control_L, XK_Shift_L});
    ASSERT_TRUE(wait([](const State& s) { return s.sel == "0.0.6-1.0.0"; }));
    ASSERT_TRUE(choose(kCopy));
    // The paragraph end inside the selection is copied as a single line feed, although the text
    // came in with carriage returns.
    EXPECT_TRUE(zeb::test::wait_for([] { return clipboard() == "beta\n"; })) << clipboard();

    const int changes = last().changes;
    ASSERT_TRUE(choose(kCut));
    // Cutting "beta" with the line end joins the first two paragraphs, leaving two. Although it
    // spans paragraphs, the cut is announced as one change.
    ASSERT_TRUE(wait([](const State& s) { return s.pars == 2; }));
    EXPECT_EQ(last().head, escaped("alpha gamma delta\n"));
    EXPECT_EQ(last().sel, "0.0.6-0.0.6");
    EXPECT_EQ(last().changes, changes + 1);
    EXPECT_EQ(clipboard(), "beta\n");
    EXPECT_EQ(last().errors, 0);
    EXPECT_EQ(errors(), "");
}

TEST_F(EditorApp, MultibyteTextGoesThroughTheClipboardWhole)
{
    // The literal is split because a hexadecimal escape takes in all hex digits that follow: the
    // "e" would otherwise become part of the one before it.
    const std::string text =
        "gr\xC3\xBC\xC3\x9F"
        "e na\xC3\xAFve\n\xE2\x82\xAC 5";
    offer(text);
    start(true);
    ASSERT_TRUE(choose(kPaste));
    ASSERT_TRUE(wait([](const State& s) { return s.pars == 2; }));
    EXPECT_EQ(last().head, escaped(text));
    // Characters, not bytes: the caret ends after the three of the last line.
    EXPECT_EQ(last().sel, "1.0.3-1.0.3");

    key(XK_Home, {XK_Control_L});
    key(XK_End, {XK_Control_L, XK_Shift_L});
    // Both ends are named in characters, so the whole text is selected when the second reads
    // 1.0.3; the last line has five bytes.
    ASSERT_TRUE(wait([](const State& s) { return s.sel == "0.0.0-1.0.3"; }));
    ASSERT_TRUE(choose(kCopy));
    EXPECT_TRUE(zeb::test::wait_for([&] { return clipboard() == text; })) << clipboard();
    EXPECT_EQ(last().errors, 0);
    EXPECT_EQ(errors(), "");
}

// A line longer than a paragraph may be is refused with one error, and the text stays.
TEST_F(EditorApp, AnOverlongLineIsRefusedWithOneError)
{
    offer(std::string(70000, 'x'));
    start();
    // Gives the refused paste some text and a caret position that it could damage.
    type("kept");
    ASSERT_TRUE(wait([](const State& s) { return s.head == "kept"; }));
    ASSERT_TRUE(choose(kPaste));
    ASSERT_TRUE(wait([](const State& s) { return s.errors > 0; }));
    // The wait above stops at the first error. The pause leaves time for a second to be reported,
    // and the wait below then reads the newest state into last().
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(wait([](const State& s) { return s.errors > 0; }));
    EXPECT_EQ(last().errors, 1);
    EXPECT_EQ(last().head, "kept");
    EXPECT_EQ(last().pars, 1u);
    EXPECT_EQ(last().sel, "0.0.4-0.0.4");
}

// Forty thousand lines, then Ctrl+End: the caret at the end of the text, the last lines in
// view and the scroll bar where the scroll callback put it.
TEST_F(EditorApp, FortyThousandLinesThenTheEndOfTheText)
{
    std::string text;
    for (int i = 0; i < 40000; ++i)
        text += "line " + std::to_string(i) + "\n";
    offer(text);
    start();
    ASSERT_TRUE(choose(kPaste));
    // Each of the 40000 lines ends with a line feed, so one empty paragraph follows them. Pasting
    // this much gets a longer deadline.
    ASSERT_TRUE(wait([](const State& s) { return s.pars == 40001; }, 30s));
    EXPECT_EQ(last().bytes, text.size());
    EXPECT_EQ(last().tail, escaped(text.substr(text.size() - 40)));

    key(XK_Home, {XK_Control_L});
    ASSERT_TRUE(wait([](const State& s) { return s.sel == "0.0.0-0.0.0" && s.top == 0; }));
    key(XK_End, {XK_Control_L});
    ASSERT_TRUE(wait([](const State& s) { return s.sel == "40000.0.0-40000.0.0"; }));
    const unsigned view_lines = static_cast<unsigned>(view_height_ / line_height_);
    // The bar may trail behind the view for a moment, so the test waits for the two to agree.
    ASSERT_TRUE(wait([](const State& s) { return static_cast<unsigned>(s.vbar) == s.top; }));
    // The last line, number 40000, must be visible without the view running past it. With 14 lines
    // in view, for example, the top line has to lie between 39987 and 40000.
    EXPECT_GE(last().top + view_lines, 40001u);
    EXPECT_LE(last().top, 40000u);
    EXPECT_EQ(last().errors, 0);
}

// Typing, word keys, a key the edit does not know, and a drag out of the bottom of the view.
TEST_F(EditorApp, TypingWordKeysAndADragOutOfTheView)
{
    start();
    type("one two three");
    ASSERT_TRUE(wait([](const State& s) { return s.head == "one two three"; }));
    // One change for each of the 13 characters, blanks included.
    EXPECT_EQ(last().changes, 13);
    key(XK_Left, {XK_Control_L});
    // The caret goes from 13 back to 8, where "three" begins. The next key extends to 4 and
    // selects "two " with its blank; the earlier end is reported first although the caret is
    // there.
    ASSERT_TRUE(wait([](const State& s) { return s.sel == "0.0.8-0.0.8"; }));
    key(XK_Left, {XK_Control_L, XK_Shift_L});
    ASSERT_TRUE(wait([](const State& s) { return s.sel == "0.0.4-0.0.8"; }));
    key(XK_F5);
    key(XK_Insert);
    type("x");
    // The typed character replaces the selection; F5 and Insert changed nothing before it.
    ASSERT_TRUE(wait([](const State& s) { return s.head == "one xthree"; }));
    // Replacing the selection counts as a single change, not as a deletion and an insertion.
    EXPECT_EQ(last().changes, 14);

    // Enough lines to scroll, then a drag from the first line to below the view.
    key(XK_End, {XK_Control_L});
    for (int i = 0; i < 60; ++i)
        key(XK_Return);
    type("last");
    key(XK_Home, {XK_Control_L});
    // Sixty line ends after the first paragraph make 61.
    ASSERT_TRUE(wait([](const State& s) { return s.pars == 61 && s.top == 0; }));
    const At from = point(0, 2);
    zeb::test::move_pointer(x(), 0, from.x, from.y);
    zeb::test::press_button(x(), 1, true);
    // Three rows below the last full row of the view.
    const At below = point(view_height_ / line_height_ + 3, 2);
    zeb::test::move_pointer(x(), 0, below.x, below.y);
    // The pointer was moved only once, so the view has to keep scrolling while the button is held
    // and the pointer rests.
    ASSERT_TRUE(wait([](const State& s) { return s.top >= 20; }));
    zeb::test::press_button(x(), 1, false);
    // The release must give up the pointer trap, and the bar must have caught up, before the state
    // is kept for comparison.
    ASSERT_TRUE(
        wait([](const State& s) { return s.trap == 0 && static_cast<unsigned>(s.vbar) == s.top; }));
    const State dragged = last();
    // The start of the selection stays at the pressed character, however far the view has
    // scrolled.
    EXPECT_EQ(dragged.sel.substr(0, 6), "0.0.2-");
    EXPECT_NE(dragged.sel, "0.0.2-0.0.2");
    // Scrolling and selecting changed no text.
    EXPECT_EQ(dragged.changes, 14 + 60 + 4);
    EXPECT_EQ(dragged.errors, 0);
    EXPECT_EQ(errors(), "");
}

}  // namespace
