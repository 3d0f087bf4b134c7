/*
 * Builds by hand the records that the viewer's drawing, copying and printing code works on, and
 * takes them down again. The constructor registers the handle, makes the per-window state, creates
 * the two windows, measures the font in the drawing area and only then attaches the view. Laying
 * out a topic relies on all of that. The handle, font and view are members of the scene, while the
 * per-window state comes from the viewer and is given back to it.
 */
#include "tests/help/dialogs/topic_scene.h"

#include <zeb/color.h>
#include <zeb/dwin.h>
#include <zeb/font.h>
#include <zeb/print.h>
#include <zeb/vobj.h>
#include <zeb/win.h>
#include <zeb/window.h>

#include "help/runtime/live.h"
#include "help/viewer/dialogs/copy.h"
#include "help/viewer/draw/fonts.h"
#include "help/viewer/draw/topic.h"
#include "help/viewer/topic/body.h"
#include "help/viewer/topic/perwindow.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/window/task_window.h"

namespace zeb::test {
namespace {

long quiet_handler(WINDOW, EVENT*)
{
    return 0;
}

// Both rectangles measure 400 by 500 (460 - 60 and 560 - 60), so the drawing area fills the
// window.
constexpr RECT kWindowRect{60, 60, 460, 560};
constexpr RECT kDrawingArea{0, 0, 400, 500};

}  // namespace

TopicScene::TopicScene()
{
    handle_.self = &handle_;
    handle_.info.handle = &handle_;
    help::live::add(&handle_, help::live::Kind::kHelpHandle);
    help::HelpInfo& info = handle_.info;
    info.fonts_mapped = 1;
    pw_ = help::helpi_init_win_data(&info, help::kTopicWindow);

    window_ = zebk_win_create(W_DOC, &kWindowRect, "Printed topic", 0, xm_task_win,
                              WIN_FLAG_NO_MENUBAR, -1, quiet_handler, pw_);
    WINDOW drawing =
        zebk_win_create(W_NO_BORDER, &kDrawingArea, "", 0, window_, 0, -1, quiet_handler, pw_);
    pw_->window = window_;

    font_.code = '0';
    info.fonts = &font_;
    info.font_count = 1;
    help::helpg_get_font_info(&info, drawing, nullptr, &font_);

    view_.info = &info;
    view_.drawing = drawing;
    view_.drawing_area = kDrawingArea;
    zebk_dwin_get_draw_ctools(drawing, &view_.tools);
    view_.text_color = COLOR_BLACK;
    view_.back_color = COLOR_WHITE;
    view_.flags = help::kViewCopyLineBreaks;
    pw_->view = &view_;
    // The condition never holds, so events are pumped for the whole 200 ms before a test begins.
    pump_until([] { return false; }, std::chrono::milliseconds(200));
}

TopicScene::~TopicScene()
{
    // The copy window goes first, while the state it hangs on still exists.
    help::helpg_close_copy_window(&info(), pw_);
    if (view_.print != nullptr)
        zebk_print_destroy(reinterpret_cast<PRINT_REC*>(view_.print));
    zebk_vobj_destroy(window_);
    // The view is a member of the scene, so it is detached before the state is freed.
    pw_->view = nullptr;
    help::helpi_free_win_data(&info(), pw_);
    zebv_font_destroy(font_.font);
    help::live::remove(&handle_);
}

void TopicScene::show(std::string_view body)
{
    help::helpi_new_topic(&info(), pw_);
    help::helpi_realloc_body(pw_, body, help::BodySource::kFile);
    help::helpi_begin_redraw(&info(), pw_, nullptr);
}

}  // namespace zeb::test
