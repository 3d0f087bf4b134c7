// The gallery: one window that shows what the toolkit can do, a section per subject. Each
// section builds its panel when the window is created; the chooser at the left shows one
// panel at a time.
#include <cstdlib>
#include <iterator>

#include "controls.h"
#include "dialogs.h"
#include "drawing.h"
#include "html.h"
#include "images.h"
#include "tree.h"
#include "zeb/app.h"
#include "zeb/ctl.h"
#include "zeb/event.h"
#include "zeb/slist.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace {

constexpr short kMenuBar = 1;
constexpr short kQuit = 101;
constexpr short kNewWindow = 201;
constexpr short kPrintDrawing = 202;

constexpr int kChooser = 1;

constexpr long kGalleryEvents = EVENT_MASK_BIT(E_CLOSE) | EVENT_MASK_BIT(E_COMMAND) |
                                EVENT_MASK_BIT(E_SIZE) | EVENT_MASK_BIT(E_CONTROL);

WINDOW task_window = nullptr;

struct Section {
    const char* name;
    WINDOW (*build)(WINDOW gallery);
};

constexpr Section kSections[] = {
    {"Drawing", drawing_section}, {"Images", images_section}, {"Controls", controls_section},
    {"Tree", tree_section},       {"HTML", html_section},
};

// The gallery window's child windows are the sections' panels, oldest first; its one control
// is the chooser. A chooser left without a selection leaves the panels as they are.
void show_section(WINDOW gallery, int chosen)
{
    if (chosen < 0)
        return;
    const WINDOW chooser = zebk_win_get_ctl(gallery, kChooser);
    SLIST children = zebk_win_list_wins(gallery, 0, FALSE);
    if (children == nullptr)
        return;
    int index = 0;
    for (SLIST_ELT* e = zebv_slist_get_first(children); e != nullptr;
         e = zebv_slist_get_next(children, e)) {
        long child = 0;
        zebv_slist_get(children, e, &child);
        const auto panel = reinterpret_cast<WINDOW>(child);
        if (panel != chooser)
            zebk_vobj_set_visible(panel, index++ == chosen ? TRUE : FALSE);
    }
    zebv_slist_destroy(children);
}

void build_sections(WINDOW gallery)
{
    const RECT where{20, 20, 540, 300};
    const WINDOW chooser =
        zebk_ctl_create(WC_LBOX, &where, "sections", gallery, 0, nullptr, kChooser);
    for (const Section& section : kSections) {
        zebk_list_add(chooser, -1, section.name);
        section.build(gallery);
    }
    zebk_list_set_sel(chooser, 0, TRUE);
    show_section(gallery, 0);
}

long gallery_handler(WINDOW win, EVENT* event);
WINDOW open_gallery_window(WINDOW parent, const char* title);

// The menu bar is the same in every window.
void command(short tag)
{
    if (tag == kQuit)
        zebk_vobj_destroy(task_window);
    else if (tag == kNewWindow)
        open_gallery_window(task_window, "another gallery window");
    else if (tag == kPrintDrawing)
        print_drawing();
    else
        dialogs_command(tag);
}

WINDOW open_gallery_window(WINDOW parent, const char* title)
{
    const RECT where{40, 40, 600, 940};
    return zebk_win_create(W_DOC, &where, title, kMenuBar, parent,
                           WIN_FLAG_CLOSE | WIN_FLAG_RESIZE | WIN_FLAG_ICONIZABLE,
                           kGalleryEvents | EVENT_MASK_BIT(E_CREATE), gallery_handler, nullptr);
}

long gallery_handler(WINDOW win, EVENT* event)
{
    switch (event->type) {
        case E_CREATE:
            build_sections(win);
            return 0;
        case E_CONTROL:
            if (event->v.ctl.id == kChooser)
                show_section(win, zebk_list_get_sel_index(event->v.ctl.ctl.ctl_win));
            return 0;
        case E_COMMAND:
            command(event->v.cmd.tag);
            return 0;
        case E_CLOSE:
            zebk_vobj_destroy(task_window);
            return 0;
        default:
            return 0;
    }
}

long task_handler(WINDOW task, EVENT* event)
{
    switch (event->type) {
        case E_CREATE:
            task_window = task;
            open_gallery_window(task, "zeb gallery");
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
    const APP_CONFIG config{kMenuBar, 0, "gallery", nullptr, "zeb gallery"};
    zebk_app_create(argc, argv, nullptr, task_handler, &config);
    return EXIT_SUCCESS;
}
