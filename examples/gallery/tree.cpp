/*
 * Builds a panel with a tree of 40 folders, 12 files in each, and a line of text below it. An act
 * on the tree reaches the panel as a control event, and panel_handler writes it into the line,
 * which it finds by the id kReport. The tree is filled first, then its root is expanded and the
 * view updated once.
 */
#include "tree.h"

#include <cstdio>
#include <string>

#include "zeb/ctl.h"
#include "zeb/event.h"
#include "zeb/treeview.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace {

constexpr int kTree = 1;
constexpr int kReport = 2;
constexpr int kFolders = 40;
constexpr int kFiles = 12;

TREEVIEW_NODE add(TREEVIEW_NODE parent, int type, const std::string& text)
{
    TREEVIEW_NODE node =
        zebv_treeview_create_node(type, nullptr, nullptr, nullptr, text.c_str(), nullptr, nullptr);
    // A node that the parent does not take is destroyed here, so the caller gets either null or a
    // node already in the tree.
    if (node != nullptr && zebv_treeview_add_child_node(parent, node) == FALSE) {
        zebv_treeview_destroy_node(node);
        return nullptr;
    }
    return node;
}

// Every act on the tree shows in the line under it.
long panel_handler(WINDOW panel, EVENT* event)
{
    if (event->type != E_CONTROL || event->v.ctl.ctl.ctl_type != WC_TREEVIEW)
        return 0;
    const auto& data = event->v.ctl.ctl.ctl_data.treeview;
    char text[128] = "";
    if (data.node != nullptr)
        zebv_treeview_get_node_string(static_cast<TREEVIEW_NODE>(data.node), text, sizeof text);
    // The double click is tested first, so an event with both flags set counts as one; with
    // neither set it is a key. Opening a folder by double click gives "double click on Folder 3,
    // opened".
    const char* act = data.dbl != FALSE ? "double click" : data.single != FALSE ? "click" : "key";
    const char* state = data.expanded != FALSE    ? ", opened"
                        : data.collapsed != FALSE ? ", closed"
                                                  : "";
    const std::string line = std::string(act) + " on " + text + state;
    zebk_vobj_set_title(zebk_win_get_ctl(panel, kReport), line.c_str());
    return 0;
}

}  // namespace

WINDOW tree_section(WINDOW gallery)
{
    const RECT where{20, 320, 540, 880};
    const WINDOW panel = zebk_win_create(W_PLAIN, &where, "tree", 0, gallery, 0,
                                         EVENT_MASK_BIT(E_CONTROL), panel_handler, nullptr);
    if (panel == nullptr)
        return nullptr;
    const RECT inside{10, 10, 470, 550};
    const WINDOW view = zebv_treeview_create(
        panel, &inside, "tree", 0, nullptr, kTree, nullptr, nullptr, nullptr,
        TREEVIEW_ATTR_LINES | TREEVIEW_ATTR_SELECT_SINGLE | TREEVIEW_ATTR_SHOW_ROOT, 0);
    const RECT below{484, 10, 506, 550};
    zebk_ctl_create(WC_TEXT, &below, "Click, double click, or use Up, Down and Enter.", panel, 0,
                    nullptr, kReport);
    // Without a view there is no root to fill.
    if (view == nullptr)
        return panel;
    TREEVIEW_NODE root = zebv_treeview_get_root_node(view);
    zebv_treeview_set_node_string(root, "Documents");
    for (int f = 0; f < kFolders; ++f) {
        TREEVIEW_NODE folder = add(root, TREEVIEW_NODE_CONTAINER, "Folder " + std::to_string(f));
        // A folder that could not be added gets no files, and the loop goes on with the next one.
        for (int i = 0; folder != nullptr && i < kFiles; ++i)
            add(folder, TREEVIEW_NODE_LEAF, "File " + std::to_string(f) + "." + std::to_string(i));
    }
    zebv_treeview_expand_node(root, FALSE);
    zebv_treeview_update(view);
    return panel;
}
