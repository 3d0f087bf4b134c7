/*
 * Builds the panel of controls and reports the user's last action in the kLastEvent control's
 * title. controls_section makes the panel and fills its three lists; after that panel_handler gets
 * the E_CONTROL events, describe turns each into a sentence, and the handler shows it. Describing
 * is not free of effects: for a check box or radio button it also sets the new state, through
 * toggle, so it must run once per event.
 */
#include "controls.h"

#include <initializer_list>
#include <iterator>
#include <string>

#include "zeb/ctl.h"
#include "zeb/event.h"
#include "zeb/slist.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace {

constexpr long kControlsWindow = 300;

constexpr int kColours[] = {kRed, kGreen, kBlue};

// By SCROLL_TYPE.
constexpr const char* kScrollWhat[] = {
    "nothing", "line up", "line down", "page up", "page down", "thumb released", "thumb dragged",
};

// Gives an empty string when the toolkit returns no title, so callers can join the result without
// a check.
std::string title_of(WINDOW ctl)
{
    char buffer[256];
    return zebk_vobj_get_title(ctl, buffer, sizeof buffer) != nullptr ? buffer : "";
}

std::string chosen_item(WINDOW ctl)
{
    char buffer[256];
    return zebk_list_get_first_sel(ctl, buffer, sizeof buffer) != FALSE ? buffer : "";
}

// The string list travels through the text parameter, hence the cast. It belongs to this function,
// which destroys it once the control has been filled.
void add_items(WINDOW ctl, std::initializer_list<const char*> texts)
{
    SLIST list = zebv_slist_create();
    for (const char* text : texts)
        zebv_slist_add_at_pos(list, -1, text, 0);
    zebk_list_add(ctl, -1, reinterpret_cast<const char*>(list));
    zebv_slist_destroy(list);
}

// A click never changes a toggle: the application decides what it shows.
std::string toggle(WINDOW panel, WINDOW ctl, int type)
{
    if (type == WC_CHECKBOX) {
        const BOOLEAN checked = zebk_ctl_is_checked(ctl) == FALSE ? TRUE : FALSE;
        zebk_ctl_set_checked(ctl, checked);
        return checked != FALSE ? "Check box: checked" : "Check box: unchecked";
    }
    // The whole group is handed over together with the clicked button, so one call can mark that
    // button and clear the others. A new colour must join kColours as well as the resource.
    WINDOW group[std::size(kColours)];
    for (std::size_t i = 0; i < std::size(kColours); ++i)
        group[i] = zebk_win_get_ctl(panel, kColours[i]);
    zebk_ctl_check_radio_button(ctl, group, static_cast<int>(std::size(group)));
    // The title may come back with its mnemonic marked; these titles hold no tilde of their own.
    std::string name = title_of(ctl);
    // Removes each tilde wherever it stands, so "~Red" is reported as "Red".
    std::erase(name, '~');
    return "Radio button: " + name + " chosen";
}

std::string scrolled(int type, const CTL_DATA& data)
{
    // The code is checked before it indexes the table: 4 gives "page down", while 7 or a negative
    // value gives "something".
    const int what = data.scroll.what;
    const char* name = what >= 0 && what < static_cast<int>(std::size(kScrollWhat))
                           ? kScrollWhat[what]
                           : "something";
    return std::string(type == WC_HSCROLL ? "Horizontal" : "Vertical") + " scroll bar: " + name +
           ", at " + std::to_string(data.scroll.pos);
}

std::string edited(const char* what, WINDOW ctl, const CTL_DATA& data)
{
    // Focus changes arrive as the same kind of event as edits, so they are sorted out first; the
    // text is read only for an edit.
    if (data.edit.focus_change != FALSE)
        return std::string(what) + (data.edit.gaining != FALSE ? ": focus gained" : ": focus lost");
    return std::string(what) + ": \"" + title_of(ctl) + "\"";
}

// What the user did, in words.
std::string describe(WINDOW panel, const EVENT& event)
{
    const auto& ctl = event.v.ctl.ctl;
    switch (ctl.ctl_type) {
        case WC_PUSHBUTTON:
            return "Push button: pressed";
        case WC_CHECKBOX:
        case WC_RADIOBUTTON:
            return toggle(panel, ctl.ctl_win, ctl.ctl_type);
        case WC_HSCROLL:
        case WC_VSCROLL:
            return scrolled(ctl.ctl_type, ctl.ctl_data);
        case WC_EDIT:
            return edited(event.v.ctl.id == kPassword ? "Password edit" : "Edit", ctl.ctl_win,
                          ctl.ctl_data);
        case WC_LISTEDIT:
            return edited("Combo box", ctl.ctl_win, ctl.ctl_data);
        case WC_LISTBUTTON:
            return "Drop-down list: " + chosen_item(ctl.ctl_win);
        case WC_LBOX:
            return "List box: " + chosen_item(ctl.ctl_win) +
                   (ctl.ctl_data.lbox.dbl_click != FALSE ? ", double-clicked" : ", selected");
        default:
            return "Control " + std::to_string(event.v.ctl.id);
    }
}

long panel_handler(WINDOW panel, EVENT* event)
{
    if (event->type == E_CONTROL) {
        const std::string text = describe(panel, *event);
        zebk_vobj_set_title(zebk_win_get_ctl(panel, kLastEvent), text.c_str());
    }
    return 0;
}

}  // namespace

WINDOW controls_section(WINDOW gallery)
{
    const WINDOW panel = zebv_win_create_res(kControlsWindow, gallery, EVENT_MASK_BIT(E_CONTROL),
                                             panel_handler, nullptr);
    // The control lookups below need a panel, so a failed creation leaves before them.
    if (panel == nullptr)
        return nullptr;
    add_items(zebk_win_get_ctl(panel, kListBox),
              {"one", "two", "three", "four", "five", "six", "seven", "eight"});
    add_items(zebk_win_get_ctl(panel, kDropDown), {"small", "medium", "large"});
    add_items(zebk_win_get_ctl(panel, kComboBox), {"apples", "pears", "plums"});
    return panel;
}
