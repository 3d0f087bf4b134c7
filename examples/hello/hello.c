/* The shortest real zeb program: the task window and one document window with the menu bar.
   Closing the window, or File > Quit, ends the program. */
#include <zeb/app.h>
#include <zeb/event.h>
#include <zeb/win.h>
#include <zeb/window.h>

static long task_handler(WINDOW task, EVENT* event)
{
    if (event->type == E_CREATE) {
        RECT where = {60, 60, 260, 420}; /* top, left, bottom, right */
        zebk_win_create(W_DOC, &where, "Hello, zeb", 1, task, WIN_FLAG_CLOSE | WIN_FLAG_RESIZE,
                        EVENT_MASK_BIT(E_CLOSE) | EVENT_MASK_BIT(E_COMMAND), task_handler, NULL);
    } else if (event->type == E_CLOSE || event->type == E_COMMAND) {
        zebk_vobj_destroy(task);
    }
    return 0;
}

int main(int argc, char** argv)
{
    APP_CONFIG config = {1, 0, "hello", NULL, "Hello"};
    zebk_app_create(argc, argv, NULL, task_handler, &config);
    return 0;
}
