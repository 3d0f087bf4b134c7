// The focus translations of windows and controls, and the traversal keys that controls of
// ordinary windows hand to their window.
#include <iterator>

#include <Xm/Xm.h>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "native/draw/caret.h"
#include "xm/input/focus.h"
#include "xm/input/keys.h"
#include "xm/input/records.h"

namespace zeb {

namespace {

// Installs the translations that carry focus changes to zeb_obj_focus and, for controls outside
// dialogs, certain keys to ctl_traversal_key. The values of this enum index both kTables and the
// parsed tables, so they must keep the order of the strings. zebxi_set_focus_handlers chooses
// tables by window kind and control type, and install parses each one once and shares it between
// widgets. A key caught this way reaches zebxi_ctl_traversal_key, which runs "handle_key" on the
// parent's client widget.
enum class Table { windows, primitives, lists, edits, universal_keys, arrow_keys, return_keys };

// In the focus tables the toolkit's own action follows zeb_obj_focus, because the override
// replaces the widget's binding and its usual focus handling would otherwise be lost. Literals
// with no comma between them form one entry: the arrow keys take three lines but one index.
constexpr const char* kTables[] = {
    "<FocusIn>:\t\t\tzeb_obj_focus() ManagerFocusIn()\n\t\t <FocusOut>:\t\tManagerFocusOut()\n",
    "<FocusIn>:\t\t\tzeb_obj_focus() PrimitiveFocusIn()\n\t\t <FocusOut>:\t\tPrimitiveFocusOut()\n",
    "<FocusIn>:\t\t\tzeb_obj_focus() ListFocusIn()\n\t\t <FocusOut>:\t\tListFocusOut()\n",
    "<FocusIn>:\t\t\tzeb_obj_focus() focusIn()\n\t\t <FocusOut>:\t\tfocusOut()\n",
    "<Key>Tab:\t\t\tctl_traversal_key()\n\t\t <Key>KP_Tab:\t\tctl_traversal_key()\n\t\t "
    "<Key>osfCancel:\tctl_traversal_key()\n",
    "<Key>osfUp:\t\tctl_traversal_key()\n\t\t <Key>osfDown:\t\tctl_traversal_key()\n\t\t "
    "<Key>osfLeft:\t\tctl_traversal_key()\n\t\t <Key>osfRight:\t\tctl_traversal_key()\n\t\t "
    "<Key>osfBeginLine:\tctl_traversal_key()\n",
    "<Key>osfActivate:\tctl_traversal_key()\n\t\t <Key>Return:\t\tctl_traversal_key()\n",
};

// Parsed on first use; translations live as long as the process.
struct FocusTables {
    // NULL marks a table that has not been parsed yet.
    XtTranslations parsed[std::size(kTables)];
};

constinit ModuleContext<FocusTables> focus_tables;

void install(Widget widget, Table table)
{
    // Lets callers name parts that a control may not have.
    if (widget == nullptr)
        return;
    XtTranslations& parsed = focus_tables->parsed[static_cast<int>(table)];
    if (parsed == nullptr)
        parsed = XtParseTranslationTable(kTables[static_cast<int>(table)]);
    // Overriding replaces bindings for the same events and keeps the others, so several tables can
    // be laid on one widget in turn.
    XtOverrideTranslations(widget, parsed);
}

void install_control_focus(const WindowRecord& c)
{
    const ControlPart& part = c.part.control;
    // The table must fit the widget's class, since it names that class's own focus actions: a list
    // knows ListFocusIn, a text field focusIn. Combined controls therefore get a table for each
    // part.
    switch (effective_type(c)) {
        case WC_EDIT:
            install(c.main_widget, Table::edits);
            break;
        case WC_LBOX:
            install(c.main_widget, Table::lists);
            break;
        case WC_LISTBUTTON:
        case WC_LISTEDIT:
            install(part.arrow_button, Table::primitives);
            install(part.text_field, Table::edits);
            install(part.popup_list, Table::lists);
            break;
        // A group box gets no focus table and so never reports focus through these translations.
        case WC_GROUPBOX:
            break;
        case WC_HTML:
            // The HTML widget is a manager: it knows no primitive's focus actions.
            install(c.main_widget, Table::windows);
            break;
        default:
            install(c.main_widget, Table::primitives);
            break;
    }
}

// Motif moves the focus itself in dialogs; in other windows the window's own keyboard
// navigation does, so the keys go there.
void install_traversal_keys(const WindowRecord& c)
{
    const ControlPart& part = c.part.control;
    // Tab, KP_Tab and osfCancel leave every control that comes here, whatever its type; the switch
    // only adds to them.
    install(c.client_widget, Table::universal_keys);
    switch (effective_type(c)) {
        case WC_PUSHBUTTON:
        case WC_RADIOBUTTON:
        case WC_CHECKBOX:
        case WC_TEXT:
        case WC_ICON:
            install(c.client_widget, Table::return_keys);
            install(c.client_widget, Table::arrow_keys);
            break;
        // The arrow keys are not taken from these controls, so scrolling and cursor movement keep
        // working, while Return still goes to the window.
        case WC_HSCROLL:
        case WC_VSCROLL:
        case WC_EDIT:
            install(c.client_widget, Table::return_keys);
            break;
        case WC_LISTBUTTON:
        case WC_LISTEDIT:
            install(part.arrow_button, Table::universal_keys);
            install(part.arrow_button, Table::arrow_keys);
            install(part.arrow_button, Table::return_keys);
            // The text field keeps its arrow keys for the cursor, unlike the arrow button beside
            // it.
            install(part.text_field, Table::universal_keys);
            install(part.text_field, Table::return_keys);
            break;
        // Other types, such as WC_LBOX, keep Return and the arrow keys for themselves.
        default:
            break;
    }
}

}  // namespace

void zebxi_set_focus_handlers(WINDOW win)
{
    if (!is_valid_window(win))
        return;
    const WindowRecord& w = *record(win);
    // Comes before the tables are installed, because Xt has to find the actions they name when it
    // binds them to a widget.
    if (w.client_widget != nullptr)
        zebxi_add_input_actions(XtWidgetToApplicationContext(w.client_widget));
    switch (kind_proper(w)) {
        case WK_TOPLEVEL:
            XtAddEventHandler(w.outer_widget, FocusChangeMask, False, zebxi_focus_change_event,
                              win);
            install(w.client_widget, Table::windows);
            // The window starts without focus, so its caret is held hidden until
            // zebxi_send_app_focus_event reports a gain.
            zebki_caret_off(win, kCaretHiddenByFocus);
            break;
        // A child gets no focus-out handler of its own. Its loss is reported by a shell's handler
        // or when another window gains the focus, both through the shared focus window.
        case WK_CHILD:
            install(w.client_widget, Table::windows);
            zebki_caret_off(win, kCaretHiddenByFocus);
            break;
        case WK_DIALOG:
            XtAddEventHandler(w.outer_widget, FocusChangeMask, False, zebxi_focus_change_event,
                              win);
            install(w.client_widget, Table::windows);
            break;
        case WK_CONTROL: {
            install_control_focus(w);
            const WINDOW parent = w.head.parent;
            // A control whose parent is not valid also gets the keys; the action then finds no
            // parent and drops them.
            if (!is_valid_window(parent) || !has_kind(parent, WK_DIALOG))
                install_traversal_keys(w);
            break;
        }
        default:
            break;
    }
}

void zebxi_ctl_traversal_key(Widget widget, XEvent* event, String* params, Cardinal* count)
{
    const WINDOW control = user_data_window(widget);
    ZEB_REQUIRE(is_valid_window(control), 0x0034870A);
    ZEB_REQUIRE(has_kind(control, WK_CONTROL), 0x0034870F);
    const WINDOW parent = record(control)->head.parent;
    // The parent's client widget is where the action runs, so without one the key is dropped.
    if (!is_valid_window(parent) || record(parent)->client_widget == nullptr)
        return;
    // The original event is passed on unchanged, and a missing count is taken as no parameters.
    XtCallActionProc(record(parent)->client_widget, "handle_key", event, params,
                     count != nullptr ? *count : 0);
}

}  // namespace zeb
