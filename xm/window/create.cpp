// Top-level and child windows from window definitions, with their controls and text edits.

#include "xm/window/create.h"

#include <cstdio>

#include <X11/Intrinsic.h>
#include <X11/Shell.h>
#include <Xm/DialogS.h>
#include <Xm/MainW.h>
#include <Xm/ScrolledW.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "native/cursor/cursor.h"
#include "native/draw/exposure.h"
#include "native/draw/gc.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "xm/app/startup.h"
#include "xm/dialog/modal.h"
#include "xm/input/mouse.h"
#include "xm/menu/menus.h"
#include "xm/window/decoration.h"
#include "xm/window/task_window.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/dwin.h"
#include "zeb/tx.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;

// Window-manager resources of shells, as Motif numbers them.
constexpr int kModeless = 0;
constexpr int kFullApplicationModal = 3;
constexpr int kDecorBorder = 2;
constexpr int kDecorTitled = 26;     // border, title, menu
constexpr int kDecorResizable = 94;  // and resize handles, maximize
constexpr int kDecorMinimize = 32;
constexpr int kFunctionMove = 4;
constexpr int kFunctionsResizable = 22;  // resize, move, maximize
constexpr int kFunctionClose = 32;
constexpr int kFunctionMinimize = 8;

constexpr long kParentKinds = WK_TASK | WK_SCREEN | WK_TOPLEVEL | WK_CHILD;

// The registry is asked first and && stops there, so the magic is read from the record only while
// the handle is still registered.
bool known(WINDOW win)
{
    return zeb::live::contains(win, zeb::live::Kind::window) &&
           zeb::record(win)->head.magic == WINDOW_MAGIC;
}

long kind_of(WINDOW win)
{
    return known(win) ? zeb::kind_proper(*zeb::record(win)) : 0;
}

// Borderless children and modal documents may also be defined inside dialogs.
bool accepts_parent(int type, WINDOW parent)
{
    const long kind = kind_of(parent);
    if ((kind & kParentKinds) != 0)
        return true;
    return kind == WK_DIALOG && (type == W_NO_BORDER || type == W_MODAL_DOC);
}

// The types that make top-level or child windows; others are refused before a record exists.
bool makes_window(int type)
{
    return type == W_DOC || type == W_PLAIN || type == W_DBL || type == W_NO_BORDER ||
           type == W_MODAL_DOC || type == WC_NOTEBOOK;
}

bool is_text_edit(const WindowRecord& w)
{
    return (w.head.kind & WK_TEXTEDIT) != 0;
}

String text(const char* value)
{
    return const_cast<String>(value);
}

struct ShellHints {
    int input_mode = kModeless;
    int decorations = kDecorBorder;
    int functions = kFunctionMove;
    bool titled = false;  // the main window carries the title, not ""
};

// Only documents that are not text edits get a title, a resizable frame or a close function; for
// the other types those flags change nothing here. With resize, close and iconizable, a document
// ends with functions 22 | 32 | 8 = 62 and decorations 94 | 32 = 126.
ShellHints shell_hints(const WindowRecord& w, long flags)
{
    ShellHints hints;
    if ((w.type == W_DOC || w.type == W_MODAL_DOC) && !is_text_edit(w)) {
        hints.titled = true;
        hints.input_mode = w.type == W_MODAL_DOC ? kFullApplicationModal : kModeless;
        hints.decorations = kDecorTitled;
        // Resizing replaces the default functions and decorations, so it has to come before the
        // close and minimize bits are added, or it would wipe them out.
        if ((flags & WIN_FLAG_RESIZE) != 0) {
            hints.functions = kFunctionsResizable;
            hints.decorations = kDecorResizable;
        }
        if ((flags & WIN_FLAG_CLOSE) != 0)
            hints.functions |= kFunctionClose;
    }
    if ((flags & WIN_FLAG_ICONIZABLE) != 0) {
        hints.functions |= kFunctionMinimize;
        hints.decorations |= kDecorMinimize;
    }
    return hints;
}

// Measures on the top-level windows, in list order, until the size that placing needs is
// known.
void measure_decorations(bool resizable)
{
    for (WindowRecord* w = zeb::xm_list_topwin; w != nullptr && !zeb::decoration_known(resizable);
         w = w->next)
        zeb::zebxi_get_WM_decoration_sizes(zeb::handle(w));
}

// Xt keeps a pointer to the geometry text of a shell made with it.
char* placed_geometry(const WindowRecord& w, long flags)
{
    const bool resizable = (flags & WIN_FLAG_RESIZE) != 0;
    measure_decorations(resizable);
    const zeb::ShellPosition at = zeb::placed_shell_position(
        w.outer_rect, resizable, (flags & WIN_FLAG_NO_MENUBAR) == 0, w.type == W_DOC);
    // The first call writes nothing and answers the length without the closing zero, hence the +
    // 1. A W_DOC at left 100, top 200 with a border of 5, a title of 18 and no menu bar gives
    // "+95+177", seven characters in eight bytes.
    const int size = std::snprintf(nullptr, 0, "+%d+%d", at.x, at.y) + 1;
    char* geometry = XtMalloc(static_cast<Cardinal>(size));
    std::snprintf(geometry, static_cast<std::size_t>(size), "+%d+%d", at.x, at.y);
    return geometry;
}

void free_geometry(Widget, XtPointer geometry, XtPointer)
{
    XtFree(static_cast<char*>(geometry));
}

Widget create_shell(WindowRecord& w, long flags, const ShellHints& hints)
{
    const bool placed =
        (flags & WIN_FLAG_PLACE) != 0 || zebk_vobj_get_attr(nullptr, ATTR_PLACE_AT_POSITION) != 0;
    char* geometry = placed ? placed_geometry(w, flags) : nullptr;
    zeb::xt::Args<6> args;
    if (geometry != nullptr)
        args.set(zeb::xt::geometry, geometry);
    if ((flags & WIN_FLAG_ICONIZED) != 0) {
        w.iconic = 1;
        args.set(zeb::xt::iconic, True);
    }
    args.set(zeb::xt::mwm_input_mode, hints.input_mode)
        .set(zeb::xt::mwm_decorations, hints.decorations)
        .set(zeb::xt::mwm_functions, hints.functions)
        .set(zeb::xt::screen, ScreenOfDisplay(zeb_display, zeb_screen));
    Widget shell = w.type == W_MODAL_DOC
                       ? XmCreateDialogShell(zeb_top, text(_GS.app_name), args.list(), args.count())
                       : XtAppCreateShell(_GS.app_name, _GS.app_name, topLevelShellWidgetClass,
                                          zeb_display, args.list(), args.count());
    // Ownership of the text passes to the shell here: free_geometry runs when the shell is
    // destroyed, and nothing else may free the text earlier.
    if (geometry != nullptr)
        zeb::xt::add_callback(shell, "destroyCallback", free_geometry, geometry);
    return shell;
}

// Exactly one of a menu-bar resource and a menu tree names the menu bar.
Widget create_menubar(WINDOW win, const win_def& d)
{
    const short id = d.u.win.menubar_id;
    MENU_ITEM* items = d.u.win.menu;
    // Neither and both are refused, each with its own message id. zebk_win_create fills in only
    // the id, so a top-level W_DOC made through it with id 0 must carry WIN_FLAG_NO_MENUBAR.
    ZEB_REQUIRE(id != 0 || items != nullptr, 0x00349439, nullptr);
    ZEB_REQUIRE(id == 0 || items == nullptr, 0x0034943E, nullptr);
    WindowRecord& w = *zeb::record(win);
    // The menu bar starts in the window's font; what its font items then choose stands.
    zeb::zebx_win_set_menu_font(win, w.window_font);
    Widget menubar = id != 0 ? zeb::zebxi_menu_init_rid(win, w.main_widget, id)
                             : zeb::zebxi_menu_init_mip(win, w.main_widget, items);
    zeb::zebx_win_set_menu(win, menubar);
    return menubar;
}

void manage_scroll_bars(const WindowRecord& w)
{
    if (w.part.window.hscroll != nullptr)
        XtManageChild(w.part.window.hscroll);
    if (w.part.window.vscroll != nullptr)
        XtManageChild(w.part.window.vscroll);
}

void create_top_level(WINDOW win, const win_def& d, long flags)
{
    WindowRecord& w = *zeb::record(win);
    const ShellHints hints = shell_hints(w, flags);
    w.outer_widget = create_shell(w, flags, hints);

    zeb::xt::Args<3> main_args;
    main_args.set(zeb::xt::user_data, win).set(zeb::xt::spacing, 0);
    if ((flags & WIN_FLAG_DISABLED) != 0)
        main_args.set(zeb::xt::sensitive, False);
    const char* name = hints.titled && d.title != nullptr ? d.title : "";
    w.main_widget =
        XmCreateMainWindow(w.outer_widget, text(name), main_args.list(), main_args.count());
    zeb::zebxi_create_clientarea(win);

    Widget menubar = nullptr;
    if (w.type != W_MODAL_DOC && (flags & WIN_FLAG_NO_MENUBAR) == 0)
        menubar = create_menubar(win, d);
    XtManageChild(w.client_widget);
    if (menubar != nullptr) {
        XtManageChild(menubar);
        // The count takes in the menu bars of visible windows only. leave_list subtracts one under
        // the same two conditions, so the two tests must change together.
        if ((flags & WIN_FLAG_INVISIBLE) == 0)
            zeb::zebx_app_modify_menu_cnt(1);
    }
    manage_scroll_bars(w);
    XmMainWindowSetAreas(w.main_widget, menubar, nullptr, w.part.window.hscroll,
                         w.part.window.vscroll, w.client_widget);
    // Must precede XtRealizeWidget, which maps a top-level shell at once while mapping is still
    // on; the window would then appear although it was asked to be invisible.
    if ((flags & WIN_FLAG_INVISIBLE) != 0)
        XtSetMappedWhenManaged(w.outer_widget, False);
    XtManageChild(w.main_widget);
    XtRealizeWidget(w.outer_widget);
    zebk_win_set_doc_title(win, d.title != nullptr ? d.title : "");
}

void create_child(WINDOW win, long flags)
{
    WindowRecord& w = *zeb::record(win);
    const int border = w.type == W_PLAIN || w.type == W_MODAL_DOC ? 1 : 0;
    // A child has no shell of its own: outer_widget is the client area of the parent, shared with
    // its other children. Hiding and destroying therefore go through main_widget, as below and in
    // leave_list.
    w.outer_widget = zeb::record(w.head.parent)->client_widget;
    // X sizes leave out the border, so it comes off both sides: a W_PLAIN window 200 wide gets a
    // widget of 198 plus two border pixels.
    const int width = w.outer_rect.right - w.outer_rect.left - 2 * border;
    const int height = w.outer_rect.bottom - w.outer_rect.top - 2 * border;
    zeb::xt::Args<9> args;
    args.set(zeb::xt::user_data, win)
        .set(zeb::xt::x, w.outer_rect.left - border)
        .set(zeb::xt::y, w.outer_rect.top - border)
        .set(zeb::xt::border_width, border);
    // With application-defined scrolling Motif does not move the contents itself; the program has
    // to react to the bars, which zebxi_create_clientarea supplies and XmScrolledWindowSetAreas
    // attaches further down.
    if ((flags & (WIN_FLAG_HSCROLL | WIN_FLAG_VSCROLL)) != 0) {
        args.set(zeb::xt::scrolling_policy, XmAPPLICATION_DEFINED)
            .set(zeb::xt::scroll_bar_display_policy, XmSTATIC)
            .set(zeb::xt::spacing, 0);
    } else {
        // Zero or less is not passed on, since a widget needs a positive size: a W_PLAIN rectangle
        // 2 wide leaves 0, and the width is then left to the widget.
        if (width > 0)
            args.set(zeb::xt::width, width);
        if (height > 0)
            args.set(zeb::xt::height, height);
    }
    if ((flags & WIN_FLAG_DISABLED) != 0)
        args.set(zeb::xt::sensitive, False);
    w.main_widget =
        XmCreateScrolledWindow(w.outer_widget, text("child"), args.list(), args.count());
    zeb::zebxi_create_clientarea(win);
    XtManageChild(w.client_widget);
    manage_scroll_bars(w);
    XmScrolledWindowSetAreas(w.main_widget, w.part.window.hscroll, w.part.window.vscroll,
                             w.client_widget);
    if ((flags & WIN_FLAG_INVISIBLE) != 0)
        XtSetMappedWhenManaged(w.main_widget, False);
    XtManageChild(w.main_widget);
    // finish_window takes XtWindow of the main widget, which is there only once the widget is
    // realized.
    XtRealizeWidget(w.main_widget);
}

// What every window gets once its widgets exist.
void finish_window(WINDOW win, const win_def& d, long flags)
{
    WindowRecord& w = *zeb::record(win);
    zeb::zebki_dwin_tools_init(win);
    zeb::zebki_cursor_install(XtWindow(w.main_widget), 0);
    w.cursor = 0;
    w.expose_clip = zeb::zebki_region_create_huge();
    w.user_clip = zeb::zebki_region_create_huge();
    w.clip_dirty = 1;
    w.head.flags = flags;
    zebk_win_set_ctl_colors(win, d.colors, FALSE);
    zebk_win_set_ctl_font(win, d.u.win.font);
    w.control_font_source = 0;
}

// The controls and text edits that follow the window in its definition; the client area is
// repainted once when a text edit brings text.
void create_children(WINDOW win, win_def* defs, void* app_data)
{
    bool repaint = false;
    // Entry 0 is the window itself. A type of 0 ends the list, so an array without that closing
    // entry would be read past its end.
    for (win_def* d = defs + 1; d->type != 0; ++d) {
        if (d->type == WC_TEXTEDIT) {
            const bool created = zebv_tx_create_def(d, win, app_data) != nullptr;
            repaint = repaint || (created && d->title != nullptr && d->title[0] != '\0');
        } else {
            zebk_ctl_create_def(d, win, app_data);
        }
    }
    if (repaint && known(win)) {
        const WindowRecord& w = *zeb::record(win);
        // RECT runs top, left, bottom, right, so the height comes before the width.
        RECT client{0, 0, w.client_height, w.client_width};
        zebk_dwin_invalidate_rect(win, &client);
    }
}

}  // namespace

extern "C" {

// The first entry describes the window, the rest its contents. The checks on the definition come
// before the record is made, so a refusal there leaves nothing to undo. The initial events go out
// last, when the window and its contents exist.
ZEB_API WINDOW zebk_win_create_def(win_def* defs, WINDOW parent, long event_mask,
                                   EVENT_HANDLER handler, void* app_data)
{
    ZEB_REQUIRE(defs != nullptr, 0x00349434, nullptr);
    const win_def& d = defs[0];
    ZEB_REQUIRE(accepts_parent(d.type, parent), 0x00349402, nullptr);
    ZEB_REQUIRE(makes_window(d.type), 0x00349434, nullptr);
    long flags = d.u.win.flags;
    if (d.type == W_MODAL_DOC)
        flags |= WIN_FLAG_CLOSE;
    ZEB_REQUIRE((flags & WIN_FLAG_ICONIZED) == 0 || (flags & WIN_FLAG_ICONIZABLE) != 0, 0x00349420,
                nullptr);
    // The parent given for a modal document only has to pass the check above; its record is made
    // under the task window.
    WINDOW win = zeb::zebxi_new_empty_window(d.type, d.type == W_MODAL_DOC ? xm_task_win : parent);
    ZEB_REQUIRE(win != nullptr, 0x0034942A, nullptr);
    WindowRecord& w = *zeb::record(win);

    RECT rect = d.rect;
    zebk_rect_to_pixels(&rect, d.units);
    w.client_height = static_cast<short>(rect.bottom - rect.top);
    w.client_width = static_cast<short>(rect.right - rect.left);
    w.outer_rect = rect;
    w.handler = handler;
    w.head.app_data = app_data;
    w.head.flags = flags;
    w.visible = (flags & WIN_FLAG_INVISIBLE) == 0 ? 1 : 0;
    w.enabled = (flags & WIN_FLAG_DISABLED) == 0 ? 1 : 0;

    if (zeb::kind_proper(w) == WK_TOPLEVEL)
        create_top_level(win, d, flags);
    else
        create_child(win, flags);
    finish_window(win, d, flags);
    create_children(win, defs, app_data);

    const bool modal =
        d.type == W_MODAL_DOC && (flags & WIN_FLAG_NO_MODAL_LOOP) == 0 && !is_text_edit(w);
    // The modal set-up brackets the initial events: it begins before them and ends before
    // zebk_win_process_modal takes over. Both calls hang on the same constant, so they stay paired
    // even when a handler closes the window in between.
    if (modal)
        zeb::zebxi_dlg_modal_initialize(w.outer_widget);
    XFlush(zeb_display);
    zeb::zebxi_send_initial_events(win, event_mask);
    if (modal) {
        zeb::zebxi_dlg_modal_terminate();
        // The handler of E_CREATE may have closed the window already.
        if (known(win))
            zebk_win_process_modal(win);
    }
    // For a modal document the handle may name a window that is already closed, so a caller has to
    // check it before use.
    return win;
}

ZEB_API WINDOW zebk_win_create(int type, const RECT* rect, const char* title, short menubar_id,
                               WINDOW parent, long flags, long event_mask, EVENT_HANDLER handler,
                               void* app_data)
{
    // zebk_win_create_def checks this too, but default_window_rect asks the parent for its client
    // area before that, so an unsuitable parent has to be stopped here.
    ZEB_REQUIRE(accepts_parent(type, parent), 0x003493DA, nullptr);
    // The braces zero both entries: the second, with type 0, ends the list for create_children,
    // and the menu tree stays null, so that menubar_id alone names the menu bar.
    win_def defs[2]{};
    defs[0].type = type;
    defs[0].title = const_cast<char*>(title);
    defs[0].u.win.menubar_id = menubar_id;
    defs[0].u.win.flags = flags;
    defs[0].rect = rect != nullptr ? *rect : zeb::default_window_rect(type, parent, flags);
    return zebk_win_create_def(defs, parent, event_mask, handler, app_data);
}

}  // extern "C"

namespace zeb {

RECT default_window_rect(int type, WINDOW parent, long flags)
{
    RECT r{};
    zebk_vobj_get_client_rect(parent, &r);
    if ((flags & WIN_FLAG_HSCROLL) != 0)
        r.bottom = static_cast<short>(r.bottom - 15);
    if ((flags & WIN_FLAG_VSCROLL) != 0)
        r.right = static_cast<short>(r.right - 15);
    const int resize = (flags & WIN_FLAG_RESIZE) != 0 ? 14 : 0;
    // A client area with right 1000 and bottom 800 under the task window, with both scroll bars
    // and resizing, gives right 1000 - 15 - 6 - 14 = 965 and bottom 800 - 15 - 56 - 14 = 715.
    // Under other parents resizing plays no part.
    if ((kind_of(parent) & (WK_TASK | WK_SCREEN)) != 0) {
        r.right = static_cast<short>(r.right - 6 - resize);
        r.bottom = static_cast<short>(r.bottom - 56 - resize);
    } else if (type == W_PLAIN || type == W_MODAL_DOC) {
        // One pixel on each side leaves room for the border that create_child gives these types.
        r = RECT{static_cast<short>(r.top + 1), static_cast<short>(r.left + 1),
                 static_cast<short>(r.bottom - 1), static_cast<short>(r.right - 1)};
    }
    return r;
}

}  // namespace zeb
