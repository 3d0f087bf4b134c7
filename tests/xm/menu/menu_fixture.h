// Menu trees written as data, windows that carry them and the events their handler saw.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <X11/Intrinsic.h>

#include "zeb/res.h"
#include "zeb/windef.h"

namespace zeb::test {

// One item of a tree to build. Cascades name their items in submenu.
struct Item {
    short tag = 0;
    const char* text = nullptr;
    unsigned char flags = MENU_ITEM_ENABLED;
    std::vector<Item> submenu = {};
    const char* key = nullptr;         // the X translation of the accelerator
    const char* accel_text = nullptr;  // the accelerator as shown
    short mnemonic = 0;
};

struct TreeFree {
    void operator()(MENU_ITEM* tree) const { zebv_res_free_menu_tree(tree); }
};
using TreePtr = std::unique_ptr<MENU_ITEM, TreeFree>;

// A tree in toolkit memory, as the resource reader hands one out.
TreePtr make_tree(const std::vector<Item>& items);

// The tree as one line: tag, text, flags (e enabled, c checked, k checkable, s separator),
// mnemonic, key and accelerator text, and sub-menus in brackets.
std::string describe(const MENU_ITEM* tree);

// What the window's handler was given.
struct Heard {
    int type;
    short tag;
    short shift;
    short control;
    std::string family;  // E_FONT: the font's family, size and style
    long size;
    long style;
};
std::vector<Heard>& heard_events();
long recording_handler(WINDOW win, EVENT* event);

// A document window under the task window whose menu bar is made from the tree, with the
// recording handler.
WINDOW window_with_menu(MENU_ITEM* tree, long flags = 0);

// The managed children of a menu by name, in order, "" for none.
std::string managed_names(Widget menu);
// The child of the menu with the name, or NULL.
Widget child_named(Widget menu, const char* name);
// The pull-down of the cascade on the menu with the name, or NULL.
Widget pulldown_of(Widget menu, const char* cascade);
// The label of a button as text.
std::string label_of(Widget button);

}  // namespace zeb::test
