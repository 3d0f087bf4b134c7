// The event handlers of the viewer's windows: menu commands, buttons, the scroll bar, keys
// and clicks become render requests, scrolling and caret moves, dialogs and printing.
#include "help/viewer/window/events.h"

#include <array>

#include <zeb/app.h>
#include <zeb/attr.h>
#include <zeb/ctl.h>
#include <zeb/dm.h>
#include <zeb/dwin.h>
#include <zeb/errmsg.h>
#include <zeb/menu.h>
#include <zeb/print.h>
#include <zeb/vobj.h>
#include <zeb/win.h>

#include "help/runtime/live.h"
#include "help/runtime/window.h"
#include "help/viewer/dialogs/bookmarks.h"
#include "help/viewer/dialogs/copy.h"
#include "help/viewer/dialogs/print.h"
#include "help/viewer/dialogs/search.h"
#include "help/viewer/draw/scroll.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/window/strings.h"
#include "help/viewer/window/topic_window.h"
#include "help/viewer/window/view.h"
#include "help/viewer/window/view_context.h"

namespace zeb::help {

void init_view_context(ViewContext& context)
{
    context.pressed_button = kNoButton;
}

constinit ModuleContext<ViewContext, init_view_context> view_context;

namespace {

constexpr MSG_ID kDialogFailed = 0x01520006;
constexpr long kCopiedStatus = 31346;

// Menu items.
constexpr short kPageSetupItem = 29512;
constexpr short kPrintItem = 29513;
constexpr short kCloseItem = 29514;
constexpr short kLineBreaksItem = 29517;
constexpr short kHowToUseItem = 29527;
constexpr short kCopyWindowItem = 29528;
constexpr short kEditCopyItem = 32043;
constexpr short kHelpContentsItem = 32452;

constexpr long kHowToUseTopic = 32010;
constexpr long kContentsTopic = 32000;

// Keys of E_CHAR.
constexpr int kTab = 9;
constexpr int kLineFeed = 10;
constexpr int kReturn = 13;
constexpr int kSpace = 32;
constexpr int VKEY_UP = 301;
constexpr int VKEY_DOWN = 302;
constexpr int VKEY_RIGHT = 303;
constexpr int VKEY_LEFT = 304;
constexpr int VKEY_PAGE_UP = 305;
constexpr int VKEY_PAGE_DOWN = 306;
constexpr int VKEY_HOME = 307;
constexpr int VKEY_END = 308;
constexpr int VKEY_TEXT_HOME = 309;
constexpr int VKEY_TEXT_END = 310;
constexpr int VKEY_BACKTAB = 315;
constexpr int VKEY_KP_LEFT = 378;
constexpr int VKEY_KP_RIGHT = 379;
constexpr int VKEY_KP_UP = 380;
constexpr int VKEY_KP_DOWN = 381;

// Menu items that stand for buttons.
struct CommandButton {
    short tag;
    int control;
};
constexpr std::array<CommandButton, 7> kCommandButtons{{
    {29519, kSearchButton},
    {29520, kBookmarksButton},
    {29521, kBookmarkButton},
    {29522, kBackButton},
    {29523, kForwardButton},
    {29524, kNextButton},
    {29525, kPreviousButton},
}};

struct KeyAction {
    int key;
    int code;  // a HelpScrollCode, or a caret move
};
constexpr std::array<KeyAction, 14> kKeyActions{{
    {VKEY_UP, kScrollLineUp},
    {VKEY_KP_UP, kScrollLineUp},
    {VKEY_DOWN, kScrollLineDown},
    {VKEY_KP_DOWN, kScrollLineDown},
    {VKEY_PAGE_UP, kScrollPageUp},
    {VKEY_PAGE_DOWN, kScrollPageDown},
    {VKEY_HOME, kScrollTop},
    {VKEY_TEXT_HOME, kScrollTop},
    {VKEY_END, kScrollBottom},
    {VKEY_TEXT_END, kScrollBottom},
    {VKEY_RIGHT, kCaretNext},
    {VKEY_KP_RIGHT, kCaretNext},
    {VKEY_LEFT, kCaretPrevious},
    {VKEY_KP_LEFT, kCaretPrevious},
}};

// The Tab ring of a topic window; 0 is the drawing area.
constexpr std::array<int, 8> kTabRing{
    0,           kSearchButton,  kBookmarksButton, kBookmarkButton,
    kBackButton, kForwardButton, kNextButton,      kPreviousButton};

struct Handling {
    PerWindow* pw;
    ViewRecord* view;
    HelpInfo* info;
    WINDOW win;
    RenderRequest request;
};

bool popup_open(const Handling& h)
{
    return h.info->popup_window != nullptr;
}

bool in_ring(const Handling& h, int control)
{
    switch (control) {
        case kBackButton:
            return helpi_have_backward_link(h.info, h.pw);
        case kForwardButton:
            return helpi_have_forward_link(h.info, h.pw);
        case kNextButton:
            return h.pw->next_topic != 0;
        case kPreviousButton:
            return h.pw->previous_topic != 0;
        default:
            return true;
    }
}

void move_focus(Handling& h, bool forward)
{
    const int count = static_cast<int>(kTabRing.size());
    int at = 0;
    for (int i = 0; i < count; ++i) {
        if (kTabRing[static_cast<std::size_t>(i)] == h.pw->focus_control)
            at = i;
    }
    for (int step = 1; step <= count; ++step) {
        const int i = (at + (forward ? step : count - step)) % count;
        const int control = kTabRing[static_cast<std::size_t>(i)];
        if (!in_ring(h, control))
            continue;
        h.pw->focus_control = control;
        WINDOW target = control == 0 ? h.view->drawing : zebk_win_get_ctl(h.win, control);
        if (target != nullptr)
            zebk_scr_set_focus_vobj(target);
        return;
    }
}

// A link chosen by key or click: a request for its topic, a flash and its place recorded.
void follow_link(Handling& h, const Tangle* link)
{
    h.request.code = link->kind == kTanglePopup ? kRenderPopup : kRenderTopic;
    h.request.topic_id = link->link_topic;
    const Box size{link->height, link->width};
    helpgi_explode(h.pw, h.view, link, size);
    helpi_set_hitloc(h.info, h.pw, Point{link->y, link->x}, size);
}

bool is_link(const Tangle* element)
{
    return element != nullptr && (element->kind == kTangleJump || element->kind == kTanglePopup);
}

void on_char(Handling& h, const EVENT& event)
{
    if (popup_open(h)) {
        kill_popup(h.pw, h.view);
        return;
    }
    const int key = event.v.chr.ch;
    const bool virtual_key = event.v.chr.virtual_key != FALSE;
    const bool topic = h.pw->kind == kTopicWindow;
    if (!virtual_key && key == kTab) {
        if (topic)
            move_focus(h, event.v.chr.shift == FALSE);
        return;
    }
    if (virtual_key && key == VKEY_BACKTAB) {
        if (topic)
            move_focus(h, false);
        return;
    }
    if (!virtual_key && (key == kLineFeed || key == kReturn || key == kSpace)) {
        if (is_link(h.pw->caret))
            follow_link(h, h.pw->caret);
        return;
    }
    if (!virtual_key)
        return;
    for (const KeyAction& action : kKeyActions) {
        if (action.key != key)
            continue;
        if (action.code == kCaretNext || action.code == kCaretPrevious)
            move_caret(h.info, h.pw, action.code);
        else
            scroll_view(h.info, h.pw, action.code, 0);
        return;
    }
}

void page_setup(Handling& h)
{
    auto* print = reinterpret_cast<PRINT_REC*>(h.view->print);
    if (print != nullptr && zebk_print_is_valid(print) == FALSE) {
        zebk_print_destroy(print);
        print = nullptr;
    }
    if (print == nullptr) {
        int size = 0;
        print = zebk_print_create(&size);
        h.view->print = reinterpret_cast<PrintRecord*>(print);
    }
    if (print != nullptr)
        zebv_dm_post_page_setup(print);
}

void on_command(Handling& h, short tag)
{
    switch (tag) {
        case kPageSetupItem:
            return page_setup(h);
        case kPrintItem:
            zebk_print_start_thread(helpgi_print, h.pw);
            return;
        case kLineBreaksItem: {
            h.view->flags = static_cast<unsigned char>(h.view->flags ^ kViewCopyLineBreaks);
            const bool on = (h.view->flags & kViewCopyLineBreaks) != 0;
            if (zebk_win_has_menu(h.win) != FALSE)
                zebk_menu_set_item_checked(h.win, kLineBreaksItem, on ? TRUE : FALSE);
            return;
        }
        case kHowToUseItem:
            h.request = RenderRequest{kRenderTopic, h.win, kHowToUseTopic};
            return;
        case kHelpContentsItem:
            h.request = RenderRequest{kRenderTopic, h.win, kContentsTopic};
            return;
        case kCopyWindowItem:
        case kEditCopyItem:
            if (tag == kCopyWindowItem) {
                helpg_open_copy_window(h.info, h.pw);
            } else {
                helpg_copy_topic(h.info, h.pw, (h.view->flags & kViewCopyLineBreaks) != 0);
                zebk_scr_beep();
            }
            if (helpg_get_perwindow(h.info, h.win) == h.pw && h.pw->kind == kTopicWindow)
                helpg_update_topic_status(h.info, h.win, helpg_fetch_string(kCopiedStatus, ""));
            return;
        default:
            return;
    }
}

int help_scroll_code(int what)
{
    switch (what) {
        case SCROLL_LINE_UP:
            return kScrollLineUp;
        case SCROLL_LINE_DOWN:
            return kScrollLineDown;
        case SCROLL_PAGE_UP:
            return kScrollPageUp;
        case SCROLL_PAGE_DOWN:
            return kScrollPageDown;
        case SCROLL_THUMB:
        case SCROLL_THUMB_TRACK:
            return kScrollToPosition;
        default:
            return 0;
    }
}

void on_control(Handling& h, const EVENT& event)
{
    if (popup_open(h)) {
        kill_popup(h.pw, h.view);
        return;
    }
    switch (event.v.ctl.id) {
        case kSearchButton:
            helpg_search(h.info, h.win, &h.request);
            return;
        case kBookmarkButton: {
            const bool marked = helpi_is_marked(h.info, h.pw, h.pw->topic_id);
            h.request = RenderRequest{marked ? kRenderRemoveBookmark : kRenderAddBookmark, h.win,
                                      h.pw->topic_id};
            show_bookmark_state(h.pw, !marked);
            return;
        }
        case kBookmarksButton:
            if (!helpg_goto_bookmark(h.info, h.win, &h.request))
                zebv_errmsg_dispatch(nullptr, SEV_ERROR, kDialogFailed, __FILE__, __LINE__);
            return;
        case kBackButton:
            h.request.code = kRenderBack;
            return;
        case kForwardButton:
            h.request.code = kRenderForward;
            return;
        case kNextButton:
            h.request.code = kRenderNext;
            return;
        case kPreviousButton:
            h.request.code = kRenderPrevious;
            return;
        case kScrollBarId: {
            const int code = help_scroll_code(event.v.ctl.ctl.ctl_data.scroll.what);
            // The event carries 16 bits of the position; the bar holds all of it.
            const int position = code == kScrollToPosition && h.view->scroll_bar != nullptr
                                     ? zebk_sbar_get_pos(h.view->scroll_bar, SBAR_CONTROL)
                                     : 0;
            scroll_view(h.info, h.pw, code, position);
            return;
        }
        default:
            return;
    }
}

void on_close(Handling& h)
{
    HelpInfo* info = h.info;
    const unsigned long flags = info->open_flags;
    if (h.pw->kind == kTopicWindow && (flags & HELP_OPEN_CLOSE_TASK) != 0 &&
        (flags & HELP_OPEN_TASK_CLOSED) == 0) {
        info->open_flags |= HELP_OPEN_TASK_CLOSED;
        EVENT close{};
        close.type = E_CLOSE;
        zebk_win_dispatch_event(
            reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_TASK_WINDOW)), &close);
        return;
    }
    zebk_vobj_destroy(h.win);
}

void on_update(const Handling& h)
{
    const ViewRecord& view = *h.view;
    zebv_dwin_clear(h.win, view.back_color);
    CTOOLS tools = view.tools;
    tools.pen = CPEN{1, PATTERN_SOLID, PEN_STYLE_SOLID, view.separator};
    tools.mode = DRAW_MODE_COPY;
    zebk_dwin_set_draw_ctools(h.win, &tools);
    zebk_dwin_draw_set_pos(h.win, POINT{view.drawing_area.bottom, 0});
    zebk_dwin_draw_line(h.win, POINT{view.drawing_area.bottom, view.drawing_area.right});
}

// A topic window made where its decorations would be off the screen moves into view.
void fit_to_screen(WINDOW win)
{
    RECT outer{};
    RECT screen{};
    zebk_vobj_get_outer_rect(win, &outer);
    zebk_vobj_get_client_rect(screen_window(), &screen);
    const auto attr = [](long id) { return static_cast<int>(zebk_vobj_get_attr(nullptr, id)); };
    const int frame_width = attr(ATTR_WM_FRAME_WIDTH);
    const int frame_height = attr(ATTR_WM_FRAME_HEIGHT);
    const int decoration = frame_height + attr(ATTR_WM_TITLE_HEIGHT) + attr(ATTR_MENU_HEIGHT);
    RECT fitted{std::max(outer.top, screen.top), std::max(outer.left, screen.left),
                std::min(outer.bottom, screen.bottom), std::min(outer.right, screen.right)};
    if (outer.top < decoration)
        fitted.top = static_cast<short>(fitted.top + decoration);
    if (outer.bottom > screen.bottom)
        fitted.bottom = static_cast<short>(fitted.bottom - frame_height);
    if (fitted.left < frame_width)
        fitted.left = static_cast<short>(fitted.left + frame_width);
    if (fitted.right + frame_width > screen.right)
        fitted.right = static_cast<short>(fitted.right - frame_width);
    zebk_vobj_move(win, &fitted);
}

void finish(Handling& h)
{
    if (h.request.code != kRenderNothing && helpinfo_is_live(h.info))
        render_event(h.info, h.request.window, &h.request);
}

// Menu items that stand for buttons arrive as the buttons' notifications, Close as E_CLOSE.
EVENT translated(const EVENT& event)
{
    if (event.type != E_COMMAND)
        return event;
    EVENT result{};
    if (event.v.cmd.tag == kCloseItem) {
        result.type = E_CLOSE;
        return result;
    }
    for (const CommandButton& button : kCommandButtons) {
        if (button.tag == event.v.cmd.tag) {
            result.type = E_CONTROL;
            result.v.ctl.id = static_cast<short>(button.control);
            return result;
        }
    }
    return event;
}

}  // namespace

PerWindow* handled_state(WINDOW win)
{
    if (win == nullptr)
        return nullptr;
    void* data = window_record(win).head.app_data;
    if (!live::contains(data, live::Kind::kPerWindow))
        return nullptr;
    auto* pw = static_cast<PerWindow*>(data);
    return pw->magic == kPerWindowMagic ? pw : nullptr;
}

long helpgi_helpwin_eh(WINDOW win, EVENT* event)
{
    PerWindow* pw = handled_state(win);
    if (pw == nullptr || pw->view == nullptr || event == nullptr)
        return 0;
    if (event->type == E_CREATE) {
        pw->window = win;
        if (pw->kind == kTopicWindow)
            fit_to_screen(win);
        return 0;
    }
    if (pw->view->info == nullptr || event->type > E_HELP)
        return 0;

    const EVENT e = translated(*event);
    Handling h{pw, pw->view, pw->view->info, pw->window,
               RenderRequest{kRenderNothing, pw->window, 0}};
    switch (e.type) {
        case E_DESTROY:
            h.request.code = kRenderDestroying;
            break;
        case E_SIZE:
            helpgi_calc_child_coords(h.info, pw, e.v.size.width, e.v.size.height, false);
            zebk_dwin_invalidate_rect(win, nullptr);
            break;
        case E_UPDATE:
            on_update(h);
            break;
        case E_CLOSE:
            on_close(h);
            return 0;
        case E_MOUSE_DOWN:
            if (popup_open(h)) {
                kill_popup(pw, h.view);
                view_context->pressed_button = kNoButton;
            } else if (view_context->pressed_button == kNoButton) {
                view_context->pressed_button = e.v.mouse.button;
            }
            return 0;
        case E_CHAR:
            on_char(h, e);
            break;
        case E_COMMAND:
            if (popup_open(h)) {
                kill_popup(pw, h.view);
                return 0;
            }
            on_command(h, e.v.cmd.tag);
            break;
        case E_CONTROL:
            on_control(h, e);
            break;
        case E_HELP:
            kill_popup(pw, h.view);
            return 0;
        default:
            return 0;
    }
    finish(h);
    return 0;
}

long helpgi_drawwin_eh(WINDOW win, EVENT* event)
{
    PerWindow* pw = handled_state(win);
    if (pw == nullptr || pw->view == nullptr || pw->view->info == nullptr || event == nullptr)
        return 0;
    Handling h{pw, pw->view, pw->view->info, pw->window,
               RenderRequest{kRenderNothing, pw->window, 0}};
    switch (event->type) {
        case E_FOCUS:
        case E_CLOSE:
        case E_MOUSE_DOWN:
        case E_MOUSE_MOVE:
        case E_CHAR:
        case E_COMMAND:
        case E_HELP:
            return helpgi_helpwin_eh(pw->window, event);
        case E_SIZE:
            zebk_dwin_invalidate_rect(win, nullptr);
            h.request.code = kRenderRelayout;
            break;
        case E_UPDATE:
            zebv_dwin_clear(win, h.view->back_color);
            h.view->flags = static_cast<unsigned char>(h.view->flags | kViewDrawing);
            h.request.code = kRenderRedraw;
            finish(h);
            // Drawing ends with the update, whether or not a page was drawn.
            if (PerWindow* still = helpg_get_perwindow(nullptr, win);
                still != nullptr && still->view != nullptr)
                still->view->flags = static_cast<unsigned char>(still->view->flags & ~kViewDrawing);
            return 0;
        case E_MOUSE_UP:
        case E_MOUSE_DBL: {
            const int pressed = view_context->pressed_button;
            view_context->pressed_button = kNoButton;
            if (popup_open(h)) {
                kill_popup(pw, h.view);
                return 0;
            }
            if (pressed != event->v.mouse.button)
                return 0;
            Point point{event->v.mouse.where.v, event->v.mouse.where.h};
            if (const Tangle* link = helpi_hit_test(h.info, pw, &point); is_link(link))
                follow_link(h, link);
            break;
        }
        default:
            return 0;
    }
    finish(h);
    return 0;
}

void hlp_set_front_window(WINDOW win)
{
    if (win == nullptr || !is_window(win) || zebk_win_is_a_pixmap(win) != FALSE)
        return;
    constexpr long kNotRaised = WK_PRINT | WK_TASK | WK_SCREEN | WK_PIXMAP;
    if (has_kind(win, kNotRaised))
        return;
    zebk_scr_set_focus_vobj(win);
    WINDOW at = has_kind(win, WK_CONTROL) ? window_record(win).head.parent : win;
    while (at != nullptr && is_window(at) && !has_kind(at, WK_TASK | WK_SCREEN)) {
        if ((zebk_vobj_get_flags(at) & WIN_FLAG_INVISIBLE) == 0)
            zebk_vobj_raise(at);
        at = window_record(at).head.parent;
    }
}

}  // namespace zeb::help
