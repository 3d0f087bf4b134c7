// What a chosen menu bar item does: a command, a font, the about box or the font dialog, and
// help on an item.
#include <Xm/Xm.h>

#include "core/error/report.h"
#include "native/event/queue.h"
#include "native/menu/item_widgets.h"
#include "native/menu/menubar.h"
#include "native/window/helpers.h"
#include "zeb/dm.h"
#include "zeb/font.h"
#include "zeb/menu.h"
#include "zeb/win.h"

namespace {

constexpr short kShiftHeld = 1;
constexpr short kControlHeld = ControlMask;

// The modifier state of the key or button event that chose the item.
unsigned int modifier_state(const XEvent* event)
{
    if (event == nullptr)
        return 0;
    switch (event->type) {
        case KeyPress:
        case KeyRelease:
            return event->xkey.state;
        case ButtonPress:
        case ButtonRelease:
            return event->xbutton.state;
        default:
            return 0;
    }
}

const XEvent* triggering_event(XtPointer call_data)
{
    return call_data != nullptr ? static_cast<const XmAnyCallbackStruct*>(call_data)->event
                                : nullptr;
}

bool is_font_tag(short tag)
{
    return tag >= MENU_TAG_FONT_MENU && tag <= MENU_TAG_FONT_LAST;
}

// The window's menu font as a new font, or a new default font.
FONT menu_font_copy(WINDOW win)
{
    FONT font = zeb::zebx_win_get_menu_font(win, TRUE);
    return font != nullptr ? font : zebv_font_create();
}

void send_font(WINDOW win, short tag)
{
    FONT font = menu_font_copy(win);
    if (font == nullptr)
        return;
    // The menu font itself stays: the application shows its choice with
    // zebk_menu_set_font_sel.
    if (!zeb::zebki_menu_apply_font_tag(font, tag))
        ZEB_REPORT(nullptr, SEV_FATAL, 0x0034B45A);
    EVENT event{};
    event.type = E_FONT;
    event.v.font.font = font;
    if (zeb::zebki_enqueue_event(win, &event) == 0)
        zebv_font_destroy(font);
}

}  // namespace

namespace zeb {

bool zebki_menu_is_about_tag(short tag)
{
    return tag == MENU_TAG_ABOUT || tag == MENU_TAG_HELP_ABOUT;
}

void zebki_menu_post_font_dialog(WINDOW win)
{
    FONT font = menu_font_copy(win);
    if (font == nullptr)
        return;
    zebv_dm_post_font_sel(win, font, 0, 0);
    zebv_font_destroy(font);
}

void zebki_menu_send_command(WINDOW win, short tag, const XEvent* event)
{
    const unsigned int state = modifier_state(event);
    EVENT command{};
    command.type = E_COMMAND;
    command.v.cmd.tag = tag;
    command.v.cmd.shift = (state & ShiftMask) != 0 ? kShiftHeld : 0;
    command.v.cmd.control = (state & ControlMask) != 0 ? kControlHeld : 0;
    zebki_enqueue_event(win, &command);
}

void zebki_menu_select_cb(Widget widget, XtPointer, XtPointer call_data)
{
    const short tag = menu_widget_get_tag(widget);
    ZEB_REQUIRE(tag >= 1, 0x0034B455);
    WINDOW win = zebki_menu_item_window(widget);
    if (win == nullptr)
        return;
    // Motif has already flipped the toggle. Put it back: the application owns the state.
    if (item_kind(widget) == ItemKind::toggle) {
        const bool was_set = xt::get(widget, xt::toggle_state) == XmUNSET;
        xt::set(widget, xt::toggle_state, was_set ? XmSET : XmUNSET);
    }
    if (zebki_menu_is_about_tag(tag)) {
        zebv_dm_post_about_box();
    } else if (tag == MENU_TAG_FONT_DIALOG) {
        zebki_menu_post_font_dialog(win);
    } else if (is_font_tag(tag)) {
        send_font(win, tag);
    } else {
        zebki_menu_send_command(win, tag, triggering_event(call_data));
    }
}

void zebki_menu_help_cb(Widget widget, XtPointer, XtPointer)
{
    WINDOW win = zebki_menu_item_window(widget);
    if (win == nullptr)
        return;
    EVENT help{};
    help.type = E_HELP;
    help.v.help.obj = nullptr;
    help.v.help.tag = menu_widget_get_tag(widget);
    help.v.help.topic = 0;
    zebk_win_dispatch_event(win, &help);
}

}  // namespace zeb
