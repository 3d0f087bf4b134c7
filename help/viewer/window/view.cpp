// Showing a help window after a new topic, its scroll bar, and the drawing helpers that the
// layout and the page drawing share.
#include "help/viewer/window/view.h"

#include <algorithm>

#include <zeb/ctl.h>
#include <zeb/dwin.h>
#include <zeb/errmsg.h>
#include <zeb/menu.h>
#include <zeb/registry.h>
#include <zeb/win.h>

#include "help/viewer/draw/fonts.h"
#include "help/viewer/draw/page.h"
#include "help/viewer/draw/run_text.h"
#include "help/viewer/draw/scroll.h"
#include "help/viewer/draw/status.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/window/events.h"
#include "help/viewer/window/strings.h"
#include "help/viewer/window/topic_window.h"

namespace zeb::help {
namespace {

constexpr MSG_ID kNullHandle = 0x00210000;
constexpr long kBookmarkOffTitle = 31354;
constexpr long kBookmarkOnTitle = 31356;
constexpr int kPopupFrame = 3;

// Menu items of a topic window that stand beside its buttons.
constexpr short kBookmarkItem = 29521;
constexpr short kBackItem = 29522;
constexpr short kForwardItem = 29523;
constexpr short kNextItem = 29524;
constexpr short kPreviousItem = 29525;

// Takes the edges in the order top, left, bottom, right. They are narrowed to short, so callers
// must pass window or screen coordinates that fit.
RECT rect_of(int top, int left, int bottom, int right)
{
    return RECT{static_cast<short>(top), static_cast<short>(left), static_cast<short>(bottom),
                static_cast<short>(right)};
}

// Button and menu item are set separately because a window may lack either one; whatever is absent
// is skipped.
void enable(WINDOW win, int ctl_id, short item, bool enabled)
{
    if (WINDOW ctl = zebk_win_get_ctl(win, ctl_id); ctl != nullptr)
        zebk_vobj_set_enabled(ctl, enabled ? TRUE : FALSE);
    if (zebk_win_has_menu(win) != FALSE)
        zebk_menu_set_item_enabled(win, item, enabled ? TRUE : FALSE);
}

void set_status(WINDOW win, const char* text)
{
    if (WINDOW ctl = zebk_win_get_ctl(win, kStatusText); ctl != nullptr)
        zebk_vobj_set_title(ctl, text);
}

void show_topic_window(HelpInfo* info, PerWindow* pw, const char* title)
{
    WINDOW win = pw->window;
    // An open pop-up holds the pointer and belongs to the topic being replaced, so it is closed
    // before the new topic is shown.
    kill_popup(pw, pw->view);
    zebk_vobj_set_visible(win, TRUE);
    enable(win, kBackButton, kBackItem, helpi_have_backward_link(info, pw));
    enable(win, kForwardButton, kForwardItem, helpi_have_forward_link(info, pw));
    enable(win, kNextButton, kNextItem, pw->next_topic != 0);
    enable(win, kPreviousButton, kPreviousItem, pw->previous_topic != 0);
    set_status(win, helpi_get_std_help_info(info, pw));
    show_bookmark_state(pw, helpi_is_marked(info, pw, pw->topic_id));
    const bool file_title =
        (info->open_flags & HELP_OPEN_FILE_TITLE) != 0 && info->title != nullptr;
    zebk_vobj_set_title(win, file_title ? info->title : (title != nullptr ? title : ""));
    hlp_set_front_window(win);
    // The bar still has the range of the previous topic. The flag makes the next call set the
    // range and proportion anew instead of only moving the thumb.
    pw->reset_scroll_bar = 1;
    hlp_set_scrollthumb(info, pw);
    // This has to follow hlp_set_front_window, which gives the focus to the window itself and
    // would take it away from the control.
    if (pw->focus_control != 0) {
        if (WINDOW ctl = zebk_win_get_ctl(win, pw->focus_control); ctl != nullptr)
            zebk_scr_set_focus_vobj(ctl);
    }
    helpg_end_draw(info, pw);
}

void show_popup(HelpInfo* info, PerWindow* pw, const char* title)
{
    WINDOW win = pw->window;
    // The frame is added once to each dimension, not once per side: a client area of 100 by 200 is
    // placed as 103 by 203.
    const Box size{pw->popup_height + kPopupFrame, pw->popup_width + kPopupFrame};
    const Point at = helpi_calc_popup_loc(info, Point{info->link_top, info->link_left},
                                          Box{info->link_height, info->link_width}, size);
    const RECT rect = rect_of(at.top, at.left, at.top + size.height, at.left + size.width);
    // The window is moved while it is still hidden, so it does not appear first at the place where
    // it was created.
    zebk_vobj_move(win, &rect);
    zebk_vobj_set_visible(win, TRUE);
    zebk_scr_set_focus_vobj(win);
    zebk_vobj_set_title(win, title != nullptr ? title : "");
    // The next click anywhere comes here, and closes the pop-up.
    zebk_win_trap_pointer(win);
}

}  // namespace

void show_bookmark_state(PerWindow* pw, bool marked)
{
    WINDOW win = pw->window;
    if (WINDOW ctl = zebk_win_get_ctl(win, kBookmarkButton); ctl != nullptr)
        zebk_vobj_set_title(ctl,
                            helpg_fetch_string(marked ? kBookmarkOnTitle : kBookmarkOffTitle, ""));
    if (zebk_win_has_menu(win) != FALSE)
        zebk_menu_set_item_checked(win, kBookmarkItem, marked ? TRUE : FALSE);
}

// For a help window this reads the stored drawing_area and not the window's current client area,
// so the result is as recent as the last layout of the children.
Box helpg_get_win_size(HelpInfo* info, WINDOW window)
{
    if (const PerWindow* pw = helpg_get_perwindow(info, window);
        pw != nullptr && pw->view != nullptr) {
        const RECT& area = pw->view->drawing_area;
        return Box{area.bottom - area.top, area.right - area.left};
    }
    RECT rect{};
    zebk_vobj_get_client_rect(screen_window(), &rect);
    return Box{rect.bottom - rect.top, rect.right - rect.left};
}

int helpg_get_block_width(HelpInfo* info, PerWindow* pw, const Tangle* element)
{
    switch (element->kind) {
        case kTangleText:
        case kTangleJump:
        case kTanglePopup:
            if (pw->view == nullptr || pw->view->drawing == nullptr)
                return 0;
            // The font must be set before measuring, since run_width works on the drawing window.
            // It stays set there afterwards.
            helpgi_set_font(info, pw->view->drawing, element->font);
            return run_width(pw->view->drawing, element->text, element->length);
        case kTangleTab:
            // Reaches the next tab stop: with a tab width of 40, a tab at 100 is 20 wide, and one
            // at 80, already on a stop, is a full 40. A tab width of 0 gives 0 and avoids the
            // division.
            return info->tab_width > 0 ? info->tab_width - element->x % info->tab_width : 0;
        case kTanglePicture:
            return element->width;
        default:
            return 0;
    }
}

// A NULL state is accepted, which lets kill_popup pass the result of a look-up without testing it.
void helpg_invalidate_rect(HelpInfo*, PerWindow* pw, const Point* position, const Box* size)
{
    if (pw == nullptr || pw->view == nullptr || pw->view->drawing == nullptr || drawing_allowed(pw))
        return;
    if (position == nullptr || size == nullptr)
        return zebk_dwin_invalidate_rect(pw->view->drawing, nullptr);
    const RECT rect = rect_of(position->top, position->left, position->top + size->height,
                              position->left + size->width);
    zebk_dwin_invalidate_rect(pw->view->drawing, &rect);
}

void helpg_manage_window(HelpInfo* info, PerWindow* pw, long, const char* title)
{
    if (pw == nullptr) {
        zebv_errmsg_dispatch(nullptr, SEV_ERROR, kNullHandle, __FILE__, __LINE__);
        return;
    }
    // A state whose window is still being built has nothing to show yet.
    if (pw->view == nullptr || pw->view->info == nullptr || drawing_allowed(pw))
        return;
    if (pw->kind == kTopicWindow)
        show_topic_window(info, pw, title);
    else
        show_popup(info, pw, title);
}

void hlp_set_scrollbar(HelpInfo* info, PerWindow* pw)
{
    ViewRecord* view = pw->view;
    if (pw->kind != kTopicWindow || view == nullptr || view->scroll_bar == nullptr ||
        (view->flags & (kViewDrawing | kViewPrinting)) != 0)
        return;
    const int h = helpg_get_win_size(info, pw->window).height;
    // The range is never smaller than the window. Content of 1000 in a window of 300 gives a range
    // of 0 to 1000 and a last position of 700; content of 200 gives a range of 300 and only
    // position 0.
    const int m = std::max(content_height(pw), h);
    const int first = pw->first_visible != nullptr ? pw->first_visible->y : 0;
    // The thumb goes to 0 first, so that its old position cannot lie outside the new, perhaps
    // shorter, range.
    zebk_sbar_set_pos(view->scroll_bar, SBAR_CONTROL, 0);
    zebk_sbar_set_range(view->scroll_bar, SBAR_CONTROL, 0, m);
    zebk_sbar_set_proportion(view->scroll_bar, SBAR_CONTROL, h);
    zebk_sbar_set_pos(view->scroll_bar, SBAR_CONTROL,
                      std::max(0, std::min(first + pw->scroll_offset, m - h)));
}

void hlp_set_scrollthumb(HelpInfo* info, PerWindow* pw)
{
    ViewRecord* view = pw->view;
    if (pw->kind != kTopicWindow || view == nullptr || view->scroll_bar == nullptr ||
        (view->flags & (kViewDrawing | kViewPrinting)) != 0)
        return;  // a reset waits for the next time the bar may be set
    if (pw->reset_scroll_bar != 0) {
        // The flag is cleared only here, after the early return above, so a reset asked for during
        // an update or while printing is not lost.
        pw->reset_scroll_bar = 0;
        return hlp_set_scrollbar(info, pw);
    }
    int low = 0;
    int high = 0;
    zebk_sbar_get_range(view->scroll_bar, SBAR_CONTROL, &low, &high);
    // The last position at which the window is still full, read back from the bar: the same value
    // as m - h in hlp_set_scrollbar.
    const int limit = high - zebk_sbar_get_proportion(view->scroll_bar, SBAR_CONTROL);
    const int first = pw->first_visible != nullptr ? pw->first_visible->y : 0;
    zebk_sbar_set_pos(view->scroll_bar, SBAR_CONTROL,
                      std::max(low, std::min(first + pw->scroll_offset, limit)));
}

void helpg_end_draw(HelpInfo* info, PerWindow* pw)
{
    ViewRecord* view = pw->view;
    if (view == nullptr)
        return;
    // While the drawing flag is set, neither the thumb nor the status line is touched; such a call
    // only ends the drawing. The flag is cleared last for that reason, and the printing flag is
    // left as it was.
    hlp_set_scrollthumb(info, pw);
    if (pw->kind == kTopicWindow && (view->flags & (kViewDrawing | kViewPrinting)) == 0 &&
        view->info != nullptr)
        set_status(pw->window, helpi_get_std_help_info(info, pw));
    view->flags = static_cast<unsigned char>(view->flags & ~kViewDrawing);
}

void helpgi_explode(PerWindow* pw, ViewRecord* view, const Tangle* element, Box size)
{
    if (view == nullptr || view->drawing == nullptr || element == nullptr)
        return;
    const int top = window_top(pw, element);
    const RECT rect = rect_of(top, element->x, top + size.height + 1, element->x + size.width + 1);
    // A copy is changed, so the view's own tools keep their pen, brush and mode.
    CTOOLS tools = view->tools;
    tools.pen = CPEN{1, PATTERN_SOLID, PEN_STYLE_SOLID, view->text_color};
    tools.brush = CBRUSH{PATTERN_SOLID, view->text_color};
    tools.mode = DRAW_MODE_XOR;
    zebk_dwin_set_draw_ctools(view->drawing, &tools);
    // In XOR mode a drawn rectangle inverts what lies under it, so the flash remains until the
    // area is redrawn; kill_popup asks for that redraw.
    zebk_dwin_draw_rect(view->drawing, &rect);
    // The drawing window would otherwise go on in XOR, and later output would mix with what is
    // already there.
    zebk_dwin_set_draw_mode(view->drawing, DRAW_MODE_COPY);
}

bool kill_popup(PerWindow* pw, ViewRecord* view)
{
    if (pw == nullptr || view == nullptr || view->info == nullptr)
        return false;
    HelpInfo* info = view->info;
    WINDOW popup = info->popup_window;
    if (popup == nullptr)
        return false;
    // Looked up before the window is destroyed, because the owner is read from this state below.
    PerWindow* popup_state = helpg_get_perwindow(info, popup);
    // A left edge of -1 means that no link is waiting to be redrawn. It is set at once, so the
    // redraw is asked for only one time per link.
    if (info->link_left != -1) {
        info->link_left = -1;
        // Finds the window that shows the link: pw may be the pop-up itself, or a topic window
        // other than the one that opened it, so the recorded owner is preferred to pw->window.
        WINDOW topic = pw->kind == kPopupWindow ? pw->owner
                       : popup_state != nullptr ? popup_state->owner
                                                : pw->window;
        if (topic == nullptr)
            topic = pw->window;
        helpg_invalidate_rect(info, helpg_get_perwindow(info, topic), nullptr, nullptr);
    }
    // Cleared before the destruction, so a nested call finds no pop-up and returns false. If pw
    // was the pop-up's own state, the caller must treat it as gone after this function returns
    // true.
    info->popup_window = nullptr;
    zebk_win_release_pointer();
    if (zebv_vobj_is_valid(popup) != FALSE)
        zebk_vobj_destroy(popup);
    return true;
}

}  // namespace zeb::help

extern "C" void helpg_update_topic_status(zeb::help::HelpInfo* info, WINDOW window,
                                          const char* text)
{
    zeb::help::PerWindow* pw = zeb::help::helpg_get_perwindow(info, window);
    if (text == nullptr || pw == nullptr) {
        zebv_errmsg_dispatch(nullptr, SEV_ERROR, 0x00210000, __FILE__, __LINE__);
        return;
    }
    // The text goes to the window of the state, which need not be the one passed in. It lasts
    // until helpg_end_draw or the next topic puts the standard text back.
    zeb::help::set_status(pw->window, text);
}
