// The gallery: one window that shows what the toolkit can do, a section per subject. Each
// section builds its part of the window when the window is created.
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "drawing.h"
#include "zeb/app.h"
#include "zeb/event.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace {

constexpr short kMenuBar = 1;
constexpr short kQuit = 101;
constexpr short kNewWindow = 201;
constexpr short kPrintDrawing = 202;

constexpr long kGalleryEvents =
    EVENT_MASK_BIT(E_CLOSE) | EVENT_MASK_BIT(E_COMMAND) | EVENT_MASK_BIT(E_SIZE);

WINDOW task_window = nullptr;

long child_handler(WINDOW, EVENT*)
{
    return 0;
}

// Windows inside windows: a bordered child and a borderless one inside it.
void windows_section(WINDOW gallery)
{
    const RECT outer{20, 20, 200, 300};
    const WINDOW bordered = zebk_win_create(W_PLAIN, &outer, "bordered child", 0, gallery, 0, 0,
                                            child_handler, nullptr);
    const RECT inner{30, 30, 120, 200};
    zebk_win_create(W_NO_BORDER, &inner, "borderless child", 0, bordered, 0, 0, child_handler,
                    nullptr);
}

struct Section {
    const char* name;
    void (*build)(WINDOW gallery);
};

constexpr Section kSections[] = {
    {"windows", windows_section},
    {"drawing", drawing_section},
};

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
            for (const Section& section : kSections)
                section.build(win);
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
