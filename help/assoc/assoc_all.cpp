// Associating a window or dialog made from a resource, with its menu items and controls, from
// the rows of the association file.
#include "core/error/report.h"
#include "help/assoc/assoc.h"
#include "help/core/services.h"
#include "zeb/ctl.h"
#include "zeb/help.h"
#include "zeb/res.h"
#include "zeb/windef.h"

namespace zeb::help {

namespace {

// Ties a live window or dialog, its menu items and its controls to topics by matching resource ids
// against the loaded association table. The exported call checks its arguments, then assoc_all
// classifies the object, takes the caller's definitions or fetches them, and walks menu, window
// and controls in turn. Each step asks lookup_res_assoc for a topic and treats 0 as no row,
// leaving any present association alone. What is fetched here is freed on return by the two guard
// types.
constexpr MSG_ID kNullObject = 0x00210000;
constexpr MSG_ID kControlHasNoDefinition = 0x00597170;

// Frees a definition array or menu tree that was fetched here when it goes out of scope.
struct FetchedDefinition {
    FetchedDefinition() = default;
    ~FetchedDefinition() { zebv_res_free_win_def(defs); }
    FetchedDefinition(const FetchedDefinition&) = delete;
    FetchedDefinition& operator=(const FetchedDefinition&) = delete;

    // Stays null when the caller gave an array, so that array is never freed here.
    win_def* defs = nullptr;
};
struct FetchedMenu {
    explicit FetchedMenu(MENU_ITEM* fetched) : tree(fetched) {}
    ~FetchedMenu() { zebv_res_free_menu_tree(tree); }
    FetchedMenu(const FetchedMenu&) = delete;
    FetchedMenu& operator=(const FetchedMenu&) = delete;

    MENU_ITEM* tree;
};

// Works depth first and stops at a null array or an item of tag 0. Items of every submenu are
// looked up under the same resource id as the top level.
void associate_menu(HelpInfo& info, WINDOW window, long resource_id, const MENU_ITEM* items)
{
    for (const MENU_ITEM* item = items; item != nullptr && item->tag != 0; ++item) {
        if (const long topic = lookup_res_assoc(info, resource_id, kMenuItemRow, item->tag))
            set_menu_assoc(info, window, item->tag, topic);
        associate_menu(info, window, resource_id, item->submenu);
    }
}

void associate_window_menu(HelpInfo& info, WINDOW window, long resource_id, const win_def& def)
{
    // An embedded menu wins over menubar_id and belongs to the definition; just the fetched tree
    // needs a guard.
    if (def.u.win.menu != nullptr) {
        associate_menu(info, window, resource_id, def.u.win.menu);
    } else if (def.u.win.menubar_id != 0) {
        const FetchedMenu menu{zebv_res_get_menu(def.u.win.menubar_id)};
        associate_menu(info, window, resource_id, menu.tree);
    }
}

bool assoc_all(HelpInfo& info, WINDOW window, long resource_id, win_def* given)
{
    if (info.assoc_rows == nullptr)
        return false;
    const int window_class = get_obj_type(window);
    if (window_class == kClassNone)
        return false;

    FetchedDefinition fetched;
    win_def* defs = given;
    if (defs == nullptr) {
        const int id = static_cast<int>(resource_id);
        if (window_class == kClassWindow) {
            fetched.defs = zebv_res_get_win_def(id);
        } else if (window_class == kClassDialog) {
            fetched.defs = zebv_res_get_dlg_def(id);
        } else {
            ZEB_REPORT(window, SEV_ERROR, kControlHasNoDefinition);
            return false;
        }
        defs = fetched.defs;
        if (defs == nullptr)
            return false;
    }

    // Parent 0 makes the look-up fall back to any row of this kind with parent 0: with the single
    // row "W 0 100 5", window 200 also gets topic 5.
    const long own_topic = lookup_res_assoc(info, 0, window_class, resource_id);
    // A given array may not start with an entry of the window's own class; its union is then
    // not read as a window's.
    if (window_class == kClassWindow && class_of_type(defs[0].type) == kClassWindow)
        associate_window_menu(info, window, resource_id, defs[0]);
    if (own_topic != 0)
        set_win_assoc(info, window, own_topic);

    const win_def* entry = defs;
    // An empty array must not be stepped past its terminator.
    if (entry->type != 0)
        ++entry;  // past the window's own entry
    for (; entry->type != 0; ++entry) {
        if (class_of_type(entry->type) != kClassControl)
            continue;
        const long topic = lookup_res_assoc(info, resource_id, kClassControl, entry->u.ctl.id);
        if (topic == 0)
            continue;
        // A control that is defined but not found in the window is passed over.
        if (WINDOW control = zebk_win_get_ctl(window, entry->u.ctl.id))
            set_win_assoc(info, control, topic);
    }
    // Success means that the definitions were walked, even if no row matched.
    return true;
}

}  // namespace

}  // namespace zeb::help

extern "C" {

ZEB_API short zebv_help_assoc_all(HELP_HANDLE help, WINDOW win, long resource_id,
                                  win_def* definitions)
{
    zeb::help::HelpInfo* info = zeb::help::checked_info(help);
    if (info == nullptr)
        return 0;
    if (win == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, zeb::help::kNullObject);
        return 0;
    }
    return zeb::help::assoc_all(*info, win, resource_id, definitions) ? 1 : 0;
}

}  // extern "C"
