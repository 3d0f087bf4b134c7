// The application events that help takes: the commands of the Help menu, E_HELP, and in
// object-click mode the click, key, command or notification that ends it.
#include "help/assoc/assoc.h"
#include "help/core/services.h"
#include "help/runtime/window.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/dm.h"
#include "zeb/event.h"
#include "zeb/help.h"
#include "zeb/registry.h"
#include "zeb/vobj.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace zeb::help {

namespace {

// Decides which application events help takes and which topic they lead to. Destruction is handled
// first; after that the object-click bit in the state selects between objclick_event and
// ordinary_event. Both find a topic through the menu associations or the chain of parents and pass
// it to show, which replaces 0 by the default topic and beeps instead when a modal dialog forbids
// help. A result of 1 means that the event was taken; 0 may still follow a change of state, such
// as the end of the mode.
constexpr long kDefaultTopic = HELP_TOPIC_DEFAULT;

enum class MenuAction { show, focused_object, window, search, objclick };

struct HelpMenuTag {
    short tag;
    MenuAction action;
    long topic;  // shown, or the fallback of MenuAction::window
};

constexpr HelpMenuTag kHelpMenuTags[] = {
    {MENU_TAG_HELP_OBJECT, MenuAction::focused_object, 0},
    {MENU_TAG_HELP_CONTENTS, MenuAction::show, 32000},
    {MENU_TAG_HELP_WINDOW, MenuAction::window, 32001},
    {MENU_TAG_HELP_32454, MenuAction::show, 32005},
    {MENU_TAG_HELP_32455, MenuAction::show, 32001},
    {MENU_TAG_HELP_32456, MenuAction::show, 32002},
    {MENU_TAG_HELP_SEARCH, MenuAction::search, 0},
    {MENU_TAG_HELP_OBJCLICK, MenuAction::objclick, 0},
    {MENU_TAG_HELP_ABOUT, MenuAction::show, 32007},
    {MENU_TAG_HELP_32461, MenuAction::show, 32009},
    {MENU_TAG_HELP_32462, MenuAction::show, 32006},
};

// NULL for a tag outside the table; help_menu_command then returns 0 and the command is not taken.
const HelpMenuTag* help_menu_tag(short tag)
{
    for (const HelpMenuTag& row : kHelpMenuTags) {
        if (row.tag == tag)
            return &row;
    }
    return nullptr;
}

// Reads the object's header directly, so the object must be live; the loops here check validity
// before each step up.
WINDOW parent_of(WINDOW object)
{
    return reinterpret_cast<const WINDOW_HEAD*>(object)->parent;
}

// The menu association of the window's tag, else the application-wide one.
long get_item_topic(const HelpInfo& info, WINDOW window, short tag)
{
    if (window != nullptr) {
        if (const long topic = menu_assoc_topic(info, window, tag))
            return topic;
    }
    return menu_assoc_topic(info, nullptr, tag);
}

// The first association found from the object up through its parents.
long resolve_object(const HelpInfo& info, WINDOW object)
{
    // A button without an association in a dialog tied to topic 40 gives 40; the walk ends at the
    // first object that is not valid.
    for (WINDOW w = object; zebv_vobj_is_valid(w) != FALSE; w = parent_of(w)) {
        if (const long topic = win_assoc_topic(info, w))
            return topic;
    }
    return 0;
}

// Whether help is asked from inside a modal dialog. The viewer process shows help beside
// any dialog, so only the in-process flavors ask.
bool modal_chain(WINDOW window)
{
    const int flavor = zebv_help_get_flavor();
    if (flavor != 2 && flavor != HELP_FLAVOR_IN_PROCESS)
        return false;
    if (type_of(window) == W_MODAL)
        return true;
    // Going outwards from the focus, the nearest object of a listed type decides, so a modeless
    // dialog whose parent is modal still answers false. Other types, such as controls, pass the
    // question to their parent.
    for (WINDOW w = zebk_scr_get_focus_vobj(); zebv_vobj_is_valid(w) != FALSE; w = parent_of(w)) {
        switch (type_of(w)) {
            case W_NONE:
            case W_DOC:
            case W_PLAIN:
            case W_DBL:
            case W_TASK:
            case W_NO_BORDER:
            case W_MODELESS:
                return false;
            case W_MODAL:
                return true;
            default:
                break;
        }
    }
    return false;
}

bool refused_in_modal(const HelpInfo& info, WINDOW window)
{
    // The open flag is tested first and spares the walk; the beep sounds just when help is
    // refused.
    if ((info.open_flags & HELP_OPEN_MODAL_OK) != 0 || !modal_chain(window))
        return false;
    zebk_scr_beep();
    return true;
}

// A display request; it counts as taken whether or not it is shown.
short show(const HelpInfo& info, WINDOW window, long topic)
{
    if (!refused_in_modal(info, window))
        zebv_help_display_topic(public_handle(info.handle), topic != 0 ? topic : kDefaultTopic);
    return 1;
}

short search(const HelpInfo& info, WINDOW window)
{
    if (!refused_in_modal(info, window))
        zebv_help_search_topic(public_handle(info.handle), 0, "");
    return 1;
}

short help_menu_command(HelpInfo& info, WINDOW window, short tag)
{
    const HelpMenuTag* row = help_menu_tag(tag);
    if (row == nullptr)
        return 0;
    switch (row->action) {
        case MenuAction::show:
            return show(info, window, row->topic);
        case MenuAction::focused_object:
            // Without an association on the focused object or its parents this passes 0, and show
            // turns it into the default topic.
            return show(info, window, resolve_object(info, zebk_scr_get_focus_vobj()));
        case MenuAction::window: {
            // Looks at the window's own association without climbing to its parents; the row's
            // topic is the fallback.
            const long topic = window != nullptr ? win_assoc_topic(info, window) : 0;
            return show(info, window, topic != 0 ? topic : row->topic);
        }
        case MenuAction::search:
            return search(info, window);
        case MenuAction::objclick:
            // Taken even if begin_click merely beeps because the window cannot trap the pointer.
            begin_click(info, window);
            return 1;
    }
    return 0;
}

// A focus change of an edit field or combo box happens on the way to the click; it leaves
// the mode on.
bool is_focus_notification(const EVENT& event)
{
    const int type = event.v.ctl.ctl.ctl_type;
    return (type == WC_EDIT || type == WC_LISTEDIT) &&
           event.v.ctl.ctl.ctl_data.edit.focus_change != FALSE;
}

short objclick_event(HelpInfo& info, WINDOW window, const EVENT& event)
{
    switch (event.type) {
        case E_SIZE:
            // The stored hit rectangles are in screen coordinates and go stale when the layout
            // changes.
            zebvi_help_trans_objs(&info);
            return 0;
        case E_CLOSE:
            end_click(info);
            return 0;
        case E_MOUSE_MOVE: {
            POINT where = event.v.mouse.where;
            auto* const screen =
                reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_SCREEN_WINDOW));
            // The position is translated from the window to the screen to match the hit
            // rectangles; working on a copy leaves the event unchanged.
            if (zebv_vobj_is_valid(window) != FALSE)
                zebk_vobj_translate_points(window, screen, &where, 1);
            // Kept because the click is resolved from this position, not from the one in its own
            // event.
            info.last_pointer = where;
            return 0;
        }
        // The press is swallowed with the mode still on, so that the release reaches the look-up
        // below instead of ordinary_event.
        case E_MOUSE_DOWN:
            return 1;
        case E_CHAR:
            // A key cancels the mode without showing help.
            end_click(info);
            return 1;
        case E_MOUSE_UP:
        case E_MOUSE_DBL:
        case E_HELP: {
            // The mode ends before help is shown, so the pointer is released and the cursor
            // restored by then. last_pointer survives end_click. With no object under it, the
            // zeroed request keeps topic 0 and the default topic is shown.
            end_click(info);
            RenderRequest request{};
            helpvi_find_obj_at_loc(&info, info.last_pointer, &request);
            return show(info, window, request.topic_id);
        }
        case E_COMMAND:
            end_click(info);
            // The chosen item is explained, not carried out: even tags of the Help menu go through
            // the associations here.
            return show(info, window, get_item_topic(info, window, event.v.cmd.tag));
        case E_CONTROL:
            if (is_focus_notification(event))
                return 0;
            end_click(info);
            return show(info, window, resolve_object(info, event.v.ctl.ctl.ctl_win));
        default:
            return 0;
    }
}

short ordinary_event(HelpInfo& info, WINDOW window, const EVENT& event)
{
    switch (event.type) {
        case E_COMMAND:
            return help_menu_command(info, window, event.v.cmd.tag);
        case E_HELP: {
            // Sources are tried in order: the event's topic, its tag, its object. With topic 0 and
            // a tag that has no association, the object's chain still gets its turn.
            long topic = event.v.help.topic;
            if (topic == 0 && event.v.help.tag != 0)
                topic = get_item_topic(info, window, event.v.help.tag);
            if (topic == 0 && event.v.help.obj != nullptr)
                topic = resolve_object(info, event.v.help.obj);
            return show(info, window, topic);
        }
        default:
            return 0;
    }
}

}  // namespace

}  // namespace zeb::help

extern "C" {

ZEB_API short zebv_help_process_event(HELP_HANDLE help, WINDOW win, EVENT* event)
{
    using namespace zeb::help;
    HelpInfo* info = zebvi_help_get_hpinfo(help);
    if (info == nullptr || event == nullptr)
        return 0;
    // Must come before the mode branch, since objclick_event ignores this type and the
    // associations of the dying window would stay.
    if (event->type == E_DESTROY) {
        // The trap and the cursor go with the window, and the mode must not outlive it.
        if (win != nullptr && win == info->objclick_window)
            end_click(*info);
        disassoc_all(*info, win);
        return 0;
    }
    if ((info->state & HELP_STATE_OBJCLICK) != 0)
        return objclick_event(*info, win, *event);
    return ordinary_event(*info, win, *event);
}

}  // extern "C"
