// Associations of an open help file: help topics tied to windows, dialogs, controls and the
// menu items of a window or of the whole application. Each lives in a slot of the file's
// association hash and, once, in its association list, in the order of creation.
#pragma once

#include <cstdint>

#include "help/core/help_info.h"
#include "help/viewer/records.h"
#include "zeb/help.h"

namespace zeb::help {

// Kinds of association objects.
constexpr unsigned char ASSOC_WINDOW = 1;
constexpr unsigned char ASSOC_MENU_ITEM = 2;
constexpr unsigned char ASSOC_CONTROL = 4;
constexpr unsigned char ASSOC_DIALOG = 8;
constexpr unsigned char kAssocOfObject = ASSOC_WINDOW | ASSOC_CONTROL | ASSOC_DIALOG;

struct AssocObject {
    // A menu item's window (NULL: application-wide), a control's parent; NULL for windows and
    // dialogs.
    WINDOW owner;
    WINDOW object;  // the window, dialog or control; NULL for menu items
    short tag;      // menu items only
    long topic;
    short top, left, bottom, right;  // hit rectangle in screen coordinates
    unsigned char kind;
    AssocObject* next;      // in the same hash slot
    HelpListNode* element;  // this object's element of the association list
};

// The HelpInfo of an open handle for the internal operations. NULL after reporting a NULL
// handle (0x00210000) or warning of one that is not open (0x00500000).
HelpInfo* checked_info(HELP_HANDLE help);

// The association object that an element of the association list carries.
inline AssocObject* object_of(const HelpListNode* element)
{
    return reinterpret_cast<AssocObject*>(static_cast<std::intptr_t>(element->value));
}

// Classes of view objects for associations: what an object can be associated as. They are also
// the kinds of rows of the association file, which adds kMenuItemRow.
constexpr int kClassNone = 0;
constexpr int kClassWindow = 1;
constexpr int kClassDialog = 2;
constexpr int kClassControl = 3;
constexpr int kMenuItemRow = 4;

// The class of a window type (a text edit counted as WC_TEXTEDIT).
int class_of_type(int type);
// The class of a view object; kClassNone for print windows, pixmaps, text edits and whatever
// is not a live view object.
int get_obj_type(WINDOW object);

// The topic of the object's own association, or 0.
long win_assoc_topic(const HelpInfo& info, WINDOW object);
// The topic of exactly (owner, tag), or 0.
long menu_assoc_topic(const HelpInfo& info, WINDOW owner, short tag);
// Create or change; topic 0 removes. An object of class kClassNone is not associated.
void set_win_assoc(HelpInfo& info, WINDOW object, long topic);
void set_menu_assoc(HelpInfo& info, WINDOW owner, short tag, long topic);
// Removes every association owned by the window (NULL: the application-wide ones and those
// of windows and dialogs), then the window's own.
void disassoc_all(HelpInfo& info, WINDOW window);
// Removes the associations whose object or owner is no longer a live view object: a control
// is destroyed without an E_DESTROY of its own.
void drop_dead_assocs(HelpInfo& info);

// The topic of the association table's row (parent, kind, id), with the fallbacks to rows
// of parent 0; 0 without a table or a row.
long lookup_res_assoc(const HelpInfo& info, long parent, long kind, long id);

// Object-click mode.
void begin_click(HelpInfo& info, WINDOW window);
void end_click(HelpInfo& info);

}  // namespace zeb::help

extern "C" {

// Computes the hit rectangles of the associated windows, dialogs and controls, after
// dropping the associations of objects that are gone.
void zebvi_help_trans_objs(zeb::help::HelpInfo* info);
// The associated object under a point in screen coordinates, the smallest one when several
// are; it stores kRenderTopic and the object's topic in the request. NULL, and the request
// left as it was, when there is none.
WINDOW helpvi_find_obj_at_loc(zeb::help::HelpInfo* info, POINT where,
                              zeb::help::RenderRequest* request);
// Starts object-click mode on a top-level or child window: the question-mark cursor, the
// pointer trapped. Nothing when the mode is on; a beep on the task window or any other kind.
void zebvi_help_begin_click(zeb::help::HelpInfo* info, WINDOW window, long reserved);
// Ends object-click mode and gives the window its cursor back; nothing when the mode is off.
void zebvi_help_end_click(zeb::help::HelpInfo* info);
}
