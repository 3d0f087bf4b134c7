// The gallery: one window that shows what the toolkit can do, a section per subject. Each
// section builds its panel when the window is created, on a page of the notebook that fills
// the window; the section's tab brings its panel to the front.
#include <cstdlib>
#include <iterator>

#include "controls.h"
#include "dialogs.h"
#include "drawing.h"
#include "editor.h"
#include "html.h"
#include "images.h"
#include "manual.h"
#include "tree.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/event.h"
#include "zeb/fsys.h"
#include "zeb/notebk.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace {

constexpr short kMenuBar = 1;
constexpr short kQuit = 101;
constexpr short kNewWindow = 201;
constexpr short kPrintDrawing = 202;
constexpr short kEditor = 203;

constexpr int kNotebook = 1;
constexpr long kWindowTopic = 32001;

constexpr long kGalleryEvents = EVENT_MASK_BIT(E_CLOSE) | EVENT_MASK_BIT(E_DESTROY) |
                                EVENT_MASK_BIT(E_COMMAND) | EVENT_MASK_BIT(E_SIZE) |
                                EVENT_MASK_BIT(E_CONTROL);

WINDOW task_window = nullptr;
int open_windows = 0;  // gallery windows: closing the last one quits

struct Section {
    const char* name;
    WINDOW (*build)(WINDOW gallery);
    long resource;  // the window resource of the panel, whose controls the manual describes
};

constexpr long kControlsPanel = 300;

constexpr Section kSections[] = {
    {"Drawing", drawing_section, 0},
    {"Images", images_section, 0},
    {"Controls", controls_section, kControlsPanel},
    {"Tree", tree_section, 0},
    {"HTML", html_section, 0},
};

// The notebook fills the client area but for a margin; the window's first size fits the widest
// panel.
constexpr short kMargin = 4;
constexpr short kWindowWidth = 624;
constexpr short kWindowHeight = 620;

RECT notebook_rect(short width, short height)
{
    return RECT{kMargin, kMargin, static_cast<short>(height - kMargin),
                static_cast<short>(width - kMargin)};
}

// Each section gets a tab and a page whose face holds its panel, moved to the face's corner.
void build_sections(WINDOW gallery)
{
    const RECT where = notebook_rect(kWindowWidth, kWindowHeight);
    const WINDOW notebook =
        zebk_ctl_create(WC_NOTEBOOK, &where, "sections", gallery, 0, nullptr, kNotebook);
    if (notebook == nullptr)
        return;
    short tab = 0;
    for (const Section& section : kSections) {
        zebv_notebk_add_tab(notebook, tab, section.name, nullptr);
        zebv_notebk_add_page(notebook, tab, 0, section.name, nullptr);
        const WINDOW face = zebv_notebk_create_face(notebook, tab, 0, 0, nullptr, nullptr);
        const WINDOW panel = face != nullptr ? section.build(face) : nullptr;
        if (panel != nullptr && section.resource != 0)
            associate_help(panel, section.resource);
        if (panel != nullptr) {
            RECT r{};
            zebk_vobj_get_outer_rect(panel, &r);
            const RECT moved{10, 10, static_cast<short>(10 + r.bottom - r.top),
                             static_cast<short>(10 + r.right - r.left)};
            zebk_vobj_move(panel, &moved);
        }
        ++tab;
    }
    zebv_notebk_set_front_page(notebook, 0, 0);
}

long gallery_handler(WINDOW win, EVENT* event);

void quit()
{
    close_manual();
    zebk_vobj_destroy(task_window);
}
WINDOW open_gallery_window(WINDOW parent, const char* title);

// The menu bar is the same in every window.
void command(short tag)
{
    if (tag == kQuit)
        quit();
    else if (tag == kNewWindow)
        open_gallery_window(task_window, "another gallery window");
    else if (tag == kPrintDrawing)
        print_drawing();
    else if (tag == kEditor)
        open_editor(task_window, nullptr);
    else
        dialogs_command(tag);
}

WINDOW open_gallery_window(WINDOW parent, const char* title)
{
    const RECT where{40, 40, 40 + kWindowHeight, 40 + kWindowWidth};
    return zebk_win_create(W_DOC, &where, title, kMenuBar, parent,
                           WIN_FLAG_CLOSE | WIN_FLAG_RESIZE | WIN_FLAG_ICONIZABLE,
                           kGalleryEvents | EVENT_MASK_BIT(E_CREATE), gallery_handler, nullptr);
}

long gallery_handler(WINDOW win, EVENT* event)
{
    switch (event->type) {
        case E_CREATE:
            ++open_windows;
            associate_window(win, kWindowTopic);
            build_sections(win);
            return 0;
        case E_COMMAND:
            command(event->v.cmd.tag);
            return 0;
        case E_SIZE:
            if (const WINDOW notebook = zebk_win_get_ctl(win, kNotebook)) {
                const RECT fill = notebook_rect(event->v.size.width, event->v.size.height);
                if (fill.right > fill.left && fill.bottom > fill.top)
                    zebk_vobj_move(notebook, &fill);
            }
            return 0;
        case E_CLOSE:
            if (open_windows > 1)
                zebk_vobj_destroy(win);
            else
                quit();
            return 0;
        case E_DESTROY:
            --open_windows;
            return 0;
        default:
            return 0;
    }
}

// Files named on the command line open in editors.
void open_named_files()
{
    while (const FILE_SPEC* file = zebk_app_get_file()) {
        char path[256] = "";
        if (zebk_fsys_file_makepath(file, path) != FALSE)
            open_editor(task_window, path);
    }
}

long task_handler(WINDOW task, EVENT* event)
{
    switch (event->type) {
        case E_CREATE:
            task_window = task;
            open_manual();
            open_gallery_window(task, "zeb gallery");
            open_named_files();
            return 0;
        case E_COMMAND:
            command(event->v.cmd.tag);
            return 0;
        case E_CLOSE:
            zebk_vobj_destroy(task);
            return 0;
        default:
            return 0;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The resources lie beside the program, wherever it is started from.
    zebk_vobj_set_attr(nullptr, ATTR_UID_FILENAME, reinterpret_cast<long>(GALLERY_UID));
    const APP_CONFIG config{kMenuBar, 0, "gallery", nullptr, "zeb gallery"};
    zebk_app_create(argc, argv, nullptr, task_handler, &config);
    return EXIT_SUCCESS;
}
