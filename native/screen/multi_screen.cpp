// Screen records: made at start-up for every screen of the display, switched into the drawing
// globals whenever the layer works for a window of another screen.
#include <X11/Intrinsic.h>
#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/MainW.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "core/memory/module_context.h"
#include "core/palette/palette.h"
#include "native/draw/caret.h"
#include "native/draw/gc.h"
#include "native/palette/screen_colors.h"
#include "native/screen/screen.h"
#include "native/xt/arguments.h"
#include "xm/app/attributes.h"
#include "xm/app/startup.h"
#include "xm/dialog/modal.h"
#include "xm/window/create.h"
#include "xm/window/task_window.h"
#include "zeb/memory.h"
#include "zeb/palette.h"

namespace {

// Move, minimize and close: what the window manager offers for a task window.
constexpr int kTaskWindowFunctions = 44;
// Rows of attr_tbl with this flag are copied for each screen other than the one in use at
// start-up.
constexpr int kPerScreenRow = ATTR_FLAG_PER_SCREEN;

// Entries 0 to count - 1 are complete screens. While a screen is being set up, its record already
// stands at index count, before count is raised.
struct Screens {
    zeb::ScreenRecord** records;  // index: handle - 1
    int* handles;                 // 1 to count
    WINDOW* dummy_tasks;          // the task window of each screen but the first
    int count;
    int capacity;  // the display's screens
};

constinit zeb::ModuleContext<Screens> screens;

Display* display()
{
    return zeb_display;
}

// Does its work once; later calls find the arrays and answer true.
bool allocate_screens(Screens& s)
{
    if (s.records != nullptr)
        return true;
    const int capacity = ScreenCount(display());
    // One slot more than there are screens, so two screens get three slots; the last is never
    // filled, because zebxi_add_screen stops at capacity.
    const auto slots = static_cast<unsigned long>(capacity) + 1;
    s.records = static_cast<zeb::ScreenRecord**>(zebv_mem_zalloc(slots * sizeof(void*)));
    s.handles = static_cast<int*>(zebv_mem_zalloc(slots * sizeof(int)));
    s.dummy_tasks = static_cast<WINDOW*>(zebv_mem_zalloc(slots * sizeof(WINDOW)));
    // The three arrays exist together or not at all. Resetting s lets a later call try again.
    if (s.records == nullptr || s.handles == nullptr || s.dummy_tasks == nullptr) {
        zebv_mem_free(s.records);
        zebv_mem_free(s.handles);
        zebv_mem_free(s.dummy_tasks);
        s = Screens{};
        return false;
    }
    s.capacity = capacity;
    return true;
}

// The limit is capacity and not count, because set_up_other_screen must reach a record that is not
// counted yet. Functions that want complete screens only test count first.
zeb::ScreenRecord* record_of(int handle)
{
    const Screens& s = screens.get();
    if (s.records == nullptr || handle < 1 || handle > s.capacity)
        return nullptr;
    return s.records[handle - 1];
}

// Does nothing when the screen is current already or has no record. The copy goes one way, from
// record to globals: a value put only into a global is lost once another screen has been current.
// The creation screen and xm_dlg_parent are left alone.
void set_current_screen(int handle)
{
    if (handle == zeb::zeb_current_screen_handle)
        return;
    const zeb::ScreenRecord* r = record_of(handle);
    if (r == nullptr)
        return;
    zeb::zeb_current_screen_handle = handle;
    zeb_top = r->top_shell;
    zeb_screen = r->screen_number;
    zeb_depth = r->depth;
    zeb_draw_gc = r->draw_gc;
    zeb_copy_gc = r->copy_gc;
    zeb::zeb_caret_gc = r->caret_gc;
    zeb::zeb_current_stipples = r->stipples;
    *zebv_get_default_palette_ptr() = r->palette;
    zeb::zeb_current_screen_color_info = r->color_info;
}

// The screen in use when support starts takes over what start-up made for it.
void take_over_current(zeb::ScreenRecord& r)
{
    r.top_shell = zeb_top;
    r.dialog_parent = xm_dlg_parent;
    r.depth = zeb_depth;
    r.screen_number = zeb_screen;
    // Contexts that start-up has not made yet are made now, so that the record has them to copy
    // back when this screen becomes current again.
    if (zeb_draw_gc == nullptr)
        zeb::zebki_dwin_create_gc(zeb_screen, &zeb_draw_gc, &zeb_copy_gc);
    r.draw_gc = zeb_draw_gc;
    r.copy_gc = zeb_copy_gc;
    if (zeb::zeb_caret_gc == nullptr)
        zeb::zebxi_init_caret_gc();
    r.caret_gc = zeb::zeb_caret_gc;
    r.palette = zebv_palet_default();
    r.attributes = nullptr;
    // Support starts before drawing is initialised, so the default screen's stipples are not
    // current yet; they are the ones it will have.
    r.stipples = zeb::zebki_dwin_default_stipples();
    r.color_info = zeb::zeb_current_screen_color_info;
}

// Depth, colormap and visual are all taken from the same screen, because X refuses a window whose
// three do not fit together with a BadMatch error.
Widget make_screen_shell(int number)
{
    Screen* screen = ScreenOfDisplay(display(), number);
    zeb::xt::Args<4> args;
    args.set(zeb::xt::screen, screen)
        .set(zeb::xt::depth, DefaultDepthOfScreen(screen))
        .set(zeb::xt::colormap, DefaultColormapOfScreen(screen))
        .set(zeb::xt::visual, DefaultVisualOfScreen(screen));
    return XtAppCreateShell(nullptr, _GS.app_name, applicationShellWidgetClass, display(),
                            args.list(), args.count());
}

// Every screen has a task window of its own, which the application never sees: the parent
// of the screen's top-level windows as the window manager knows them.
bool make_dummy_task_window(Widget shell, int number, int handle)
{
    WINDOW win = zeb::zebxi_new_empty_window(W_TASK, xm_screen_win);
    ZEB_REQUIRE(win != nullptr, 0x0034936C, false);
    // Handle 2 goes to index 1. adopt_dummy_task_windows later finds the window here to give it a
    // parent.
    screens->dummy_tasks[handle - 1] = win;
    zeb::WindowRecord& w = *zeb::record(win);
    Screen* screen = ScreenOfDisplay(display(), number);
    w.screen = handle;
    w.client_height = static_cast<short>(HeightOfScreen(screen));
    w.client_width = static_cast<short>(WidthOfScreen(screen));
    w.enabled = 1;
    // The record says not visible, in keeping with the shell, which is never mapped by being
    // realised.
    w.visible = 0;
    w.outer_widget = shell;
    w.handler = _GS.task_handler;

    zeb::xt::Args<2> main_args;
    main_args.set(zeb::xt::user_data, win).set(zeb::xt::spacing, 0);
    w.main_widget = XmCreateMainWindow(shell, const_cast<String>("DummyTaskMain"), main_args.list(),
                                       main_args.count());
    w.client_widget = XmCreateForm(w.main_widget, const_cast<String>("DummyTaskForm"), nullptr, 0);
    XtManageChild(w.client_widget);
    XtManageChild(w.main_widget);

    // These must be set before XtRealizeWidget, which maps a shell at once unless
    // mapped_when_managed is False.
    zeb::xt::Args<3> shell_args;
    shell_args.set(zeb::xt::mapped_when_managed, False)
        .set(zeb::xt::mwm_functions, kTaskWindowFunctions)
        .set(zeb::xt::allow_shell_resize, True);
    XtSetValues(shell, shell_args.list(), shell_args.count());
    // Gives the shell an X window although nothing shows.
    XtRealizeWidget(shell);
    XFlush(display());
    return true;
}

// Without memory the attributes stay NULL, and selecting this screen's copies then gives NULL, as
// it does for the first screen.
void make_attribute_copies(zeb::ScreenRecord& r)
{
    // Counted for the first screen that needs copies and kept for the others, since attr_tbl has
    // the same flagged rows for all of them.
    if (zeb::zeb_multi_head_attribute_count < 0) {
        int count = 0;
        for (const ATTR& row : attr_tbl)
            count += (row.flags & kPerScreenRow) != 0 ? 1 : 0;
        zeb::zeb_multi_head_attribute_count = count;
    }
    const int count = zeb::zeb_multi_head_attribute_count;
    r.attributes =
        static_cast<ATTR*>(zebv_mem_alloc(static_cast<unsigned long>(count) * sizeof(ATTR)));
    if (r.attributes == nullptr)
        return;
    int n = 0;
    // Uses the same flag test as the count, so n ends at count and cannot run past the array. The
    // copies keep the order of attr_tbl, and their values start at -1.
    for (const ATTR& row : attr_tbl) {
        if ((row.flags & kPerScreenRow) != 0)
            r.attributes[n++] = ATTR{row.id, -1, row.flags};
    }
    zeb::zebxi_init_any_sys_attr_table(r.attributes, count);
}

// What every screen but the one in use at start-up gets: its shell, task window, contexts,
// stipples, dialog parent, colour information, caret context, palette and attribute copies.
bool set_up_other_screen(zeb::ScreenRecord& r, int number, int handle)
{
    // The fields from here to color_info have to be filled before set_current_screen below, which
    // copies them into the globals.
    r.screen_number = number;
    r.depth = DefaultDepth(display(), number);
    r.top_shell = make_screen_shell(number);
    if (r.top_shell == nullptr)
        return false;
    if (!make_dummy_task_window(r.top_shell, number, handle))
        return false;
    zeb::zebki_dwin_create_gc(number, &r.draw_gc, &r.copy_gc);
    r.stipples = zeb::zebki_dwin_init_stipples(number, nullptr);
    r.dialog_parent = zeb::zebxi_dlg_init_parent(number);
    r.color_info = zeb::zebki_get_new_screen_color_info();

    // The caret context and the default palette are made through the globals, so the new screen is
    // made current for that time and the former one is put back afterwards.
    const int former = zeb::zeb_current_screen_handle;
    const int former_creation = zeb::zeb_current_creation_screen_handle;
    set_current_screen(handle);
    zeb::zeb_current_creation_screen_handle = handle;
    zeb::zebxi_init_caret_gc();
    // zebxi_init_caret_gc leaves its result in the global, which the switch back overwrites, so it
    // is saved in the record first.
    r.caret_gc = zeb::zeb_caret_gc;
    r.palette = zebv_palet_default();
    make_attribute_copies(r);
    set_current_screen(former);
    zeb::zeb_current_creation_screen_handle = former_creation;
    return true;
}

}  // namespace

extern "C" {

ZEB_API ATTR* zeb_multi_head_attributes = nullptr;
}

namespace zeb {

int zeb_current_screen_handle = 0;
int zeb_current_creation_screen_handle = 0;
int zeb_multi_head_attribute_count = -1;

// With fewer than two screens no record is made and the current handle stays 0, which the
// functions below take as single-screen mode.
void zebxi_multih_init()
{
    if (display() == nullptr || ScreenCount(display()) < 2)
        return;
    if (!allocate_screens(screens.get()))
        return;
    // Added first so that it gets handle 1; the loop meets it again and merely finds it. With
    // three screens and default number 1, screen 1 gets handle 1, screen 0 handle 2 and screen 2
    // handle 3.
    zebxi_add_default_screen();
    for (int number = 0; number < ScreenCount(display()); ++number)
        zebxi_add_screen(number);
}

int zebxi_add_default_screen()
{
    return display() != nullptr ? zebxi_add_screen(DefaultScreen(display())) : 0;
}

// Adding a screen twice is harmless: the second call answers the handle it already has. A failure
// answers 0 and leaves count as it was.
int zebxi_add_screen(int screen_number)
{
    Screens& s = screens.get();
    if (display() == nullptr || !allocate_screens(s))
        return 0;
    if (screen_number < 0 || screen_number >= s.capacity)
        return 0;
    for (int i = 0; i < s.count; ++i) {
        if (s.records[i]->screen_number == screen_number)
            return s.handles[i];
    }
    if (s.count >= s.capacity)
        return 0;
    auto* r = static_cast<ScreenRecord*>(zebv_mem_zalloc(sizeof(ScreenRecord)));
    if (r == nullptr)
        return 0;
    const int handle = s.count + 1;
    // Stored before the set-up, which makes the new screen current and finds its record through
    // this slot.
    s.records[s.count] = r;
    if (screen_number == zeb_screen) {
        take_over_current(*r);
    } else if (!set_up_other_screen(*r, screen_number, handle)) {
        // The slot is emptied and count not raised, so the next screen added gets this handle and
        // the handles stay without gaps.
        s.records[s.count] = nullptr;
        zebv_mem_free(r);
        return 0;
    }
    // The first screen added becomes current, and this turns the switching functions on.
    if (zeb_current_screen_handle == 0) {
        zeb_current_screen_handle = handle;
        zeb_current_creation_screen_handle = handle;
    }
    s.handles[s.count] = handle;
    ++s.count;
    return handle;
}

int zebxi_multih_get_num_screens()
{
    return display() != nullptr ? ScreenCount(display()) : 0;
}

int* zebxi_multih_get_screen_handles()
{
    return screens->handles;
}

// Tests count as well, so a screen still being set up is not handed out.
const ScreenRecord* screen_record(int handle)
{
    return handle <= screens->count ? record_of(handle) : nullptr;
}

ScreenRecord* zebxi_current_screen_record()
{
    return zeb_current_screen_handle <= screens->count ? record_of(zeb_current_screen_handle)
                                                       : nullptr;
}

// With two screens, 0 and 1 both select screen 1, 2 selects screen 2, and 3 answers 0 and changes
// nothing.
int zebxi_set_screen_from_handle(int handle)
{
    if (zeb_current_screen_handle == 0)
        return 0;
    if (handle == 0)
        handle = 1;
    if (handle < 1 || handle > screens->count)
        return 0;
    set_current_screen(handle);
    return handle;
}

void zebxi_set_screen_from_window(WINDOW win)
{
    if (zeb_current_screen_handle == 0)
        return;
    // The window is looked up before its record is read, so one that is gone leads to screen 1
    // just as NULL does.
    const bool known = live::contains(win, live::Kind::window);
    zebxi_set_screen_from_handle(known ? record(win)->screen : 0);
}

void zebxi_set_default_screen()
{
    zebxi_set_screen_from_handle(1);
}

// Affects creation only: the drawing globals keep their screen. The previous handle is answered so
// that the caller can put it back.
int zebxi_set_window_creation_screen(int handle)
{
    // Comes before the range test, so that in single-screen mode a handle of 0 simply answers 0.
    if (handle == zeb_current_creation_screen_handle)
        return handle;
    if (handle < 1 || handle > screens->count)
        return 0;
    const int previous = zeb_current_creation_screen_handle;
    zeb_current_creation_screen_handle = handle;
    xm_dlg_parent = record_of(handle)->dialog_parent;
    return previous;
}

// Only answers the handle, without making the screen current.
int zebxi_screen_handle_of_window(WINDOW win)
{
    if (zeb_current_screen_handle == 0)
        return 0;
    if (!live::contains(win, live::Kind::window) || record(win)->screen == 0)
        return 1;
    return record(win)->screen;
}

// The selection stays until the next call and does not change the current screen. A handle without
// a record selects NULL.
void zebxi_set_multihead_attributes_from_handle(int handle)
{
    if (zeb_current_screen_handle == 0)
        return;
    const ScreenRecord* r = record_of(handle == 0 ? 1 : handle);
    zeb_multi_head_attributes = r != nullptr ? r->attributes : nullptr;
}

void zebxi_multihead_free()
{
    Screens& s = screens.get();
    // Without records the contexts are held by the globals alone; otherwise the globals are copies
    // of a record's contexts, which the loop frees once.
    if (zeb_current_screen_handle == 0) {
        zebki_dwin_free_gc(zeb_draw_gc);
        zebki_dwin_free_gc(zeb_copy_gc);
        zebki_dwin_free_gc(zeb_caret_gc);
        return;
    }
    for (int i = 0; i < s.count; ++i) {
        ScreenRecord* r = s.records[i];
        zebki_dwin_free_gc(r->draw_gc);
        zebki_dwin_free_gc(r->copy_gc);
        zebki_dwin_free_gc(r->caret_gc);
        // The permanent mark is cleared while the palette still exists, so before it is destroyed.
        if (r->palette != nullptr) {
            palette_clear_permanent(r->palette);
            zebv_palet_destroy(r->palette);
        }
        zebv_mem_free(r->attributes);
        // The screen at index 0 took over its stipples and colour information from start-up, so
        // they are not freed with its record.
        if (i > 0) {
            zebv_mem_free(r->stipples);
            zebki_free_screen_color_info(r->color_info);
        }
        zebv_mem_free(r);
    }
    zebv_mem_free(s.records);
    zebv_mem_free(s.handles);
    zebv_mem_free(s.dummy_tasks);
    // Clears the freed pointers, so that looking up a handle finds no record from now on.
    s = Screens{};
    // It may point into one of the attribute copies just freed.
    zeb_multi_head_attributes = nullptr;
}

void adopt_dummy_task_windows(WINDOW screen_window)
{
    const Screens& s = screens.get();
    for (int i = 0; i < s.count; ++i) {
        WINDOW task = s.dummy_tasks[i];
        // The live test passes over the first screen's empty slot and task windows already gone. A
        // parent that is set is kept.
        if (live::contains(task, live::Kind::window) && record(task)->head.parent == nullptr)
            record(task)->head.parent = screen_window;
    }
}

}  // namespace zeb
