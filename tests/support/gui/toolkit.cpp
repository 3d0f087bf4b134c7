/*
 * Brings up an Xt application on a private X server and builds window, control, dialog and pixmap
 * records for tests, with real Motif widgets where the kind has them. The Toolkit constructor
 * fills the zeb_ globals and creates the screen and task windows, so a Toolkit must be alive
 * before a make_ function is called. A builder takes a new record, fills in its geometry, creates
 * its widgets and stores the handle in their user data. The destructor finds what a test left
 * through the toolkit's global window lists.
 */
#include "tests/support/gui/toolkit.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <thread>

#include <X11/Intrinsic.h>
#include <X11/Shell.h>
#include <Xm/BulletinB.h>
#include <Xm/CascadeB.h>
#include <Xm/DrawingA.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/LabelG.h>
#include <Xm/List.h>
#include <Xm/MainW.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrolledW.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>

#include "core/memory/live.h"
#include "native/cursor/cursor.h"
#include "native/event/queue.h"
#include "native/screen/screen.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "tests/support/gui/x_complaints.h"
#include "xm/app/attributes.h"
#include "xm/app/startup.h"
#include "xm/window/create.h"
#include "xm/window/task_window.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/registry.h"
#include "zeb/win.h"

// Motif and Xt keep their class records, resource databases and caches until the process
// ends; only the toolkit's own memory is expected back.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libXm.so\nleak:libXt.so\nleak:libX11.so\nleak:libXmu.so\nleak:libICE.so\n"
           "leak:libSM.so\n";
}

namespace zeb::test {
namespace {

constexpr const char* kAppName = "zebtest";
constexpr const char* kAppClass = "Zebtest";

// The screen window comes first because it is the task window's parent. It gets no widgets here;
// the task window's are built on zeb_top, which must already exist.
void make_screen_and_task_windows()
{
    xm_screen_win = zebxi_new_empty_window(W_SCREEN, nullptr);
    xm_task_win = zebxi_new_empty_window(W_TASK, xm_screen_win);
    WindowRecord& task = *record(xm_task_win);
    task.enabled = 1;
    task.outer_widget = zeb_top;
    task.main_widget = XmCreateMainWindow(zeb_top, const_cast<char*>("TaskMain"), nullptr, 0);
    xt::set(task.main_widget, xt::user_data, xm_task_win);
    task.client_widget = XmCreateForm(task.main_widget, const_cast<char*>("TaskForm"), nullptr, 0);
    XtManageChild(task.client_widget);
    XtManageChild(task.main_widget);
    XtRealizeWidget(zeb_top);
}

// Frees a record without destroying it: the screen window, and the task window whose
// destruction would end the process.
void discard(WINDOW win)
{
    if (win == nullptr)
        return;
    WindowRecord& w = *record(win);
    // The record goes last: w refers to the memory that the final call frees, and side_block is
    // still read from it.
    zebv_font_destroy(w.window_font);
    zebv_font_destroy(w.menu_or_child_font);
    zebv_font_destroy(w.control_font);
    zebv_any_list_remove(win);
    live::remove(win);
    zebv_mem_free(w.side_block);
    zebv_mem_free(win);
}

void destroy_remaining()
{
    // Relies on the destroy call taking the head off the list; an invalid head ends the loop
    // instead of being tried again and again.
    while (xm_list_topwin != nullptr && zebxi_any_is_valid(handle(xm_list_topwin)))
        zebk_vobj_destroy(handle(xm_list_topwin));
    // Dialogs kept for reuse can stay listed after the destroy call, so the list is walked once
    // rather than drained. The successor is read beforehand because d may be freed by then.
    for (WindowRecord* d = xm_list_dialog; d != nullptr;) {
        WindowRecord* next = d->next;
        if (zebxi_any_is_valid(handle(d)) && d->being_destroyed == 0)
            zebk_vobj_destroy(handle(d));
        d = next;
    }
    while (xm_list_pixmap != nullptr)
        zebk_vobj_destroy(handle(xm_list_pixmap));
}

// Kept-for-reuse dialogs stay in their list; at the end they go with their memory.
void drop_kept_dialogs()
{
    // The head must be unlinked before it is freed, since the loop condition reads the list again.
    while (WindowRecord* d = xm_list_dialog) {
        detach(*d);
        live::remove(d);
        zebv_mem_free(d->side_block);
        zebv_mem_free(d);
    }
}

// Sets the fields that all four builders share. Sizes are differences of edges: top 10, bottom 90,
// left 20 and right 140 give client_height 80 and client_width 120.
void fill_common(WindowRecord& w, const RECT& rect, bool visible)
{
    w.enabled = 1;
    w.visible = visible ? 1 : 0;
    w.outer_rect = rect;
    w.client_height = static_cast<short>(rect.bottom - rect.top);
    w.client_width = static_cast<short>(rect.right - rect.left);
}

// Takes the size from the record, so fill_common must have run. The zero margins let children sit
// right up to the edge of the client area.
Widget make_client(Widget parent, WINDOW win, const WindowRecord& w)
{
    xt::Args<> args;
    args.set(xt::user_data, win)
        .set(xt::width, static_cast<Dimension>(w.client_width))
        .set(xt::height, static_cast<Dimension>(w.client_height))
        .set(xt::margin_width, static_cast<Dimension>(0))
        .set(xt::margin_height, static_cast<Dimension>(0));
    // Without this a drawing area may resize itself around its children, and a child window would
    // lose the size asked for.
    if (kind_proper(w) == WK_CHILD)
        args.set(xt::resize_policy, static_cast<unsigned char>(XmRESIZE_NONE));
    Widget client =
        XmCreateDrawingArea(parent, const_cast<char*>("client"), args.list(), args.count());
    XtManageChild(client);
    return client;
}

// Builds from the outside in: shell, main window, client area, menu bar. The shell is a root of
// its own, not a child of zeb_top, and is realized last, when its size can follow from the
// finished tree. A hidden window is realized too; only its mapping is held back.
void make_top_level(WINDOW win, const WindowSpec& spec)
{
    WindowRecord& w = *record(win);
    Arg shell_args[2];
    XtSetArg(shell_args[0], XmNmappedWhenManaged, spec.visible ? True : False);
    XtSetArg(shell_args[1], XmNtitle, const_cast<char*>(spec.title));
    w.outer_widget =
        XtAppCreateShell(kAppName, kAppClass, topLevelShellWidgetClass, zeb_display, shell_args, 2);
    xt::Args<> main_args;
    main_args.set(xt::user_data, win);
    w.main_widget = XmCreateMainWindow(w.outer_widget, const_cast<char*>(spec.title),
                                       main_args.list(), main_args.count());
    w.client_widget = make_client(w.main_widget, win, w);
    if (spec.menubar) {
        w.part.window.menubar =
            XmCreateMenuBar(w.main_widget, const_cast<char*>("menubar"), nullptr, 0);
        XtManageChild(
            XmCreateCascadeButton(w.part.window.menubar, const_cast<char*>("File"), nullptr, 0));
        XtManageChild(w.part.window.menubar);
        if (spec.visible)
            zebx_app_modify_menu_cnt(1);
    }
    XmMainWindowSetAreas(w.main_widget, w.part.window.menubar, nullptr, nullptr, nullptr,
                         w.client_widget);
    XtManageChild(w.main_widget);
    XtRealizeWidget(w.outer_widget);
}

// The parent's client widget serves as the outer widget, so the parent must have been built first.
// There is no shell to realize: managing the scrolled window under a realized parent realizes it,
// and maps it unless the spec hides it.
void make_child(WINDOW win, WINDOW parent, const WindowSpec& spec)
{
    WindowRecord& w = *record(win);
    w.outer_widget = record(parent)->client_widget;
    xt::Args<> args;
    args.set(xt::user_data, win)
        .set(xt::x, spec.rect.left)
        .set(xt::y, spec.rect.top)
        .set(xt::width, static_cast<Dimension>(w.client_width))
        .set(xt::height, static_cast<Dimension>(w.client_height))
        .set(xt::border_width, static_cast<Dimension>(0))
        .set(xt::mapped_when_managed, spec.visible ? True : False);
    w.main_widget = XmCreateScrolledWindow(w.outer_widget, const_cast<char*>("child"), args.list(),
                                           args.count());
    w.client_widget = make_client(w.main_widget, win, w);
    XmScrolledWindowSetAreas(w.main_widget, nullptr, nullptr, w.client_widget);
    XtManageChild(w.main_widget);
}

// A widget placed in a form of its own, as labels and buttons are.
Widget in_form(Widget parent, const RECT& rect, WidgetClass widget_class, const char* name,
               xt::Args<>& args)
{
    // The form takes its place and size from rect; the widget inside gets only what the caller put
    // in args. It is returned unmanaged, and make_control manages it.
    xt::Args<> form_args;
    form_args.set(xt::x, rect.left)
        .set(xt::y, rect.top)
        .set(xt::width, static_cast<Dimension>(rect.right - rect.left))
        .set(xt::height, static_cast<Dimension>(rect.bottom - rect.top));
    Widget form = XtCreateManagedWidget("w_form", xmFormWidgetClass, parent, form_args.list(),
                                        form_args.count());
    return XtCreateWidget(name, widget_class, form, args.list(), args.count());
}

// Creates the widget for one control type and leaves it unmanaged. Types built through in_form get
// their position from the form; scroll bars, edit fields and group boxes add x and y to args
// themselves. title must not be null, as the group box case reads its first character.
Widget control_widget(WindowRecord& w, Widget parent, int type, const char* title, const RECT& rect,
                      long flags)
{
    const auto width = static_cast<Dimension>(rect.right - rect.left);
    const auto height = static_cast<Dimension>(rect.bottom - rect.top);
    xt::Args<> args;
    args.set(xt::width, width).set(xt::height, height);
    switch (type) {
        case WC_PUSHBUTTON:
            args.set(xt::show_as_default, static_cast<Dimension>((flags & CTL_FLAG_DEFAULT) != 0));
            return in_form(parent, rect, xmPushButtonWidgetClass, title, args);
        case WC_CHECKBOX:
        case WC_RADIOBUTTON: {
            Widget toggle = in_form(parent, rect, xmToggleButtonWidgetClass, title, args);
            // The last argument is the notify flag; False sets the state without running
            // value-changed callbacks.
            XmToggleButtonSetState(toggle, (flags & CTL_FLAG_CHECKED) != 0, False);
            return toggle;
        }
        case WC_TEXT:
            return in_form(parent, rect, xmLabelWidgetClass, title, args);
        case WC_HSCROLL:
        case WC_VSCROLL: {
            args.set(xt::x, rect.left).set(xt::y, rect.top);
            Widget bar =
                XtCreateWidget(title, xmScrollBarWidgetClass, parent, args.list(), args.count());
            XtVaSetValues(bar, XmNorientation, type == WC_HSCROLL ? XmHORIZONTAL : XmVERTICAL,
                          nullptr);
            return bar;
        }
        case WC_EDIT: {
            args.set(xt::x, rect.left).set(xt::y, rect.top);
            Widget text =
                XtCreateWidget("w_edit", xmTextWidgetClass, parent, args.list(), args.count());
            // A password field starts out empty: the title is not shown, and the record gets a
            // zeroed 256-byte buffer.
            if ((flags & CTL_FLAG_PASSWORD) != 0)
                w.part.control.password = static_cast<char*>(zebv_mem_zalloc(256));
            else
                XmTextSetString(text, const_cast<char*>(title));
            return text;
        }
        case WC_GROUPBOX: {
            args.set(xt::x, rect.left).set(xt::y, rect.top);
            Widget frame =
                XtCreateWidget("w_frame", xmFrameWidgetClass, parent, args.list(), args.count());
            w.part.control.placeholder =
                XmCreateLabelGadget(frame, const_cast<char*>(""), nullptr, 0);
            XtManageChild(w.part.control.placeholder);
            if (*title != '\0') {
                Arg label_args[1];
                XtSetArg(label_args[0], XmNchildType, XmFRAME_TITLE_CHILD);
                w.part.control.title_label =
                    XmCreateLabel(frame, const_cast<char*>(title), label_args, 1);
                XtManageChild(w.part.control.title_label);
            }
            return frame;
        }
        case WC_LBOX: {
            xt::Args<> form_args;
            form_args.set(xt::x, rect.left)
                .set(xt::y, rect.top)
                .set(xt::width, width)
                .set(xt::height, height);
            Widget form = XtCreateManagedWidget("Form", xmFormWidgetClass, parent, form_args.list(),
                                                form_args.count());
            // XmCreateScrolledList returns the list but puts a scrolled window around it. That
            // window is managed here as the list's parent; the list itself is managed by
            // make_control and is the widget the record keeps.
            Widget list = XmCreateScrolledList(form, const_cast<char*>(title), nullptr, 0);
            XtVaSetValues(list, XmNselectionPolicy,
                          (flags & CTL_FLAG_EXTENDED) != 0 ? XmEXTENDED_SELECT : XmSINGLE_SELECT,
                          nullptr);
            XtManageChild(XtParent(list));
            return list;
        }
        default:
            return XtCreateWidget(title, xmLabelWidgetClass, parent, args.list(), args.count());
    }
}

}  // namespace

// The order matters: the server must answer before Xt can open its display, complaints are caught
// before the first widget is made, and zeb_initialized is raised only when the base windows and
// the attribute table are there.
Toolkit::Toolkit(const ServerOptions& options)
{
    server_.emplace(options);
    static int argc = 1;
    static char name[] = "zebtest";
    static char* argv[] = {name, nullptr};
    XtToolkitInitialize();
    XtAppContext context = XtCreateApplicationContext();
    zeb_display = XtOpenDisplay(context, server_->name().c_str(), kAppName, kAppClass, nullptr, 0,
                                &argc, argv);
    zeb_context = context;
    fail_on_x_complaints(context);
    Arg args[3];
    XtSetArg(args[0], XmNmappedWhenManaged, False);
    // A shell without children has no natural size, and Xt refuses to realize one of zero width or
    // height.
    XtSetArg(args[1], XmNwidth, 10);
    XtSetArg(args[2], XmNheight, 10);
    zeb_top =
        XtAppCreateShell(kAppName, kAppClass, applicationShellWidgetClass, zeb_display, args, 3);
    XtRealizeWidget(zeb_top);
    zeb_screen = DefaultScreen(zeb_display);
    zeb_depth = DefaultDepth(zeb_display, zeb_screen);
    zebki_init_event_queue();
    zebki_cursor_init();
    make_screen_and_task_windows();
    zebxi_init_sys_attr_table();
    zeb_initialized = TRUE;
}

// Windows are destroyed first, while the display and the base windows still exist. Destroying the
// context then closes the Xt display. server_ is a member, so the X server is stopped only after
// this body has ended.
Toolkit::~Toolkit()
{
    destroy_remaining();
    drop_kept_dialogs();
    zeb_initialized = FALSE;
    zebki_cursor_free();
    discard(xm_task_win);
    discard(xm_screen_win);
    xm_task_win = nullptr;
    xm_screen_win = nullptr;
    XtDestroyApplicationContext(zeb_context);
    zeb_context = nullptr;
    zeb_display = nullptr;
    zeb_top = nullptr;
}

ServerOptions Toolkit::without_window_manager()
{
    ServerOptions options;
    options.window_manager = false;
    return options;
}

void Toolkit::process_pending()
{
    // The round trip brings in events caused by requests already sent; False keeps them in the
    // queue.
    XSync(zeb_display, False);
    while (XtAppPending(zeb_context) != 0)
        XtAppProcessEvent(zeb_context, XtIMAll);
}

bool Toolkit::run_until(const std::function<bool()>& condition, std::chrono::milliseconds deadline)
{
    // Events are dispatched before each test of the condition, so even a zero deadline gives one
    // pass. The deadline is looked at only between passes, so a long handler can overrun it.
    return wait_for(
        [&] {
            process_pending();
            return condition();
        },
        deadline);
}

WINDOW make_window(WINDOW parent, const WindowSpec& spec)
{
    WINDOW win = zebxi_new_empty_window(spec.type, parent);
    WindowRecord& w = *record(win);
    // Must come before the widgets are built, because make_top_level and make_child read the
    // client size from the record.
    fill_common(w, spec.rect, spec.visible);
    w.handler = spec.handler;
    w.event_mask = spec.event_mask;
    w.head.app_data = spec.app_data;
    if (kind_proper(w) == WK_TOPLEVEL)
        make_top_level(win, spec);
    else
        make_child(win, parent, spec);
    w.mapped = spec.visible ? 1 : 0;
    return win;
}

WINDOW make_control(WINDOW parent, int type, const char* title, RECT rect, long flags)
{
    WINDOW win = zebxi_new_empty_window(type, parent);
    WindowRecord& w = *record(win);
    fill_common(w, rect, (flags & CTL_FLAG_INVISIBLE) == 0);
    w.head.flags = flags;
    w.part.control.display_only = (flags & CTL_FLAG_DISPLAY_ONLY) != 0 ? 1 : 0;
    w.outer_widget = record(parent)->client_widget;
    Widget widget = control_widget(w, w.outer_widget, type, title, rect, flags);
    w.main_widget = widget;
    w.client_widget = widget;
    w.part.control.created_width = w.client_width;
    w.part.control.created_height = w.client_height;
    xt::set(widget, xt::user_data, win);
    XtManageChild(widget);
    return win;
}

// The parent only places the record in the window tree, with the screen window used for null; the
// widgets are created under zeb_top in either case.
WINDOW make_dialog(int type, const char* title, WINDOW parent, int resource, EVENT_HANDLER handler)
{
    WINDOW win = zebxi_new_empty_window(type, parent != nullptr ? parent : xm_screen_win);
    WindowRecord& w = *record(win);
    // RECT lists top, left, bottom, right, so this is 80 high and 120 wide, matching the board's
    // resources below.
    fill_common(w, RECT{0, 0, 80, 120}, true);
    w.handler = handler;
    w.event_mask = -1;
    w.part.dialog.resource_mark = resource;
    Widget board = XmCreateBulletinBoardDialog(zeb_top, const_cast<char*>(title), nullptr, 0);
    xt::Args<> args;
    args.set(xt::width, static_cast<Dimension>(120))
        .set(xt::height, static_cast<Dimension>(80))
        .set(xt::user_data, win);
    XtSetValues(board, args.list(), args.count());
    // The create call makes a dialog shell too and returns the board inside it; managing the board
    // is what pops the shell up.
    w.outer_widget = XtParent(board);
    w.main_widget = board;
    w.client_widget = board;
    XtManageChild(board);
    return win;
}

WINDOW make_pixmap(WINDOW parent, int width, int height)
{
    WINDOW win = zebxi_new_empty_window(W_PIXMAP, parent);
    WindowRecord& w = *record(win);
    // Height comes before width: a pixmap 64 wide and 32 high gets bottom 32 and right 64. Both
    // must fit a short.
    fill_common(w, RECT{0, 0, static_cast<short>(height), static_cast<short>(width)}, true);
    w.pixmap = XCreatePixmap(
        zeb_display, DefaultRootWindow(zeb_display), static_cast<unsigned int>(width),
        static_cast<unsigned int>(height),
        static_cast<unsigned int>(DefaultDepth(zeb_display, DefaultScreen(zeb_display))));
    return win;
}

Window x_window(WidgetRef widget)
{
    return widget != nullptr && XtIsRealized(widget) ? XtWindow(widget) : 0;
}

// The command inherits DISPLAY from this process, so an XServer must be alive for it to reach the
// test server. A pipe that cannot be opened gives an empty string, the same as a command without
// output.
std::string run_command(const std::string& command)
{
    std::string output;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr)
        return output;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
        output += buffer.data();
    pclose(pipe);
    return output;
}

}  // namespace zeb::test
