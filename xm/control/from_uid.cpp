// The wrapper that makes a widget a control, whether a definition built it or a UID file:
// the type from the widget's class, the record, the callbacks and the handlers.
#include "xm/control/from_uid.h"

#include <Xm/BulletinB.h>
#include <Xm/DialogS.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/LabelG.h>
#include <Xm/List.h>
#include <Xm/PushB.h>
#include <Xm/PushBG.h>
#include <Xm/RowColumn.h>
#include <Xm/ScrollBar.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>
#include <Xm/ToggleBG.h>

#include "core/error/report.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "xm/control/callbacks.h"
#include "xm/control/create.h"
#include "xm/control/fonts_colors.h"
#include "xm/control/popup_list.h"
#include "xm/dialog/compound_string.h"
#include "xm/dialog/dialog_resources.h"
#include "xm/input/mouse.h"
#include "xm/window/create.h"
#include "zeb/ctl.h"
#include "zeb/memory.h"
#include "zeb/str.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;
namespace xt = zeb::xt;

constexpr long kPasswordSize = 256;

// A UIL callback's integer tag arrives as a pointer to an int.
int tag_value(XtPointer tag)
{
    return tag != nullptr ? *static_cast<const int*>(tag) : 0;
}

int toggle_type(Widget widget)
{
    const unsigned char indicator = xt::get(widget, xt::indicator_type);
    if (indicator == XmONE_OF_MANY)
        return WC_RADIOBUTTON;
    ZEB_REQUIRE(indicator == XmN_OF_MANY, 0x0034BC01, 0);
    return WC_CHECKBOX;
}

int scroll_bar_type(Widget widget)
{
    const unsigned char orientation = xt::get(widget, xt::orientation);
    if (orientation == XmVERTICAL)
        return WC_VSCROLL;
    ZEB_REQUIRE(orientation == XmHORIZONTAL, 0x0034BC02, 0);
    return WC_HSCROLL;
}

int dialog_type(Widget widget)
{
    const unsigned char style = xt::get(widget, xt::dialog_style);
    if (style == XmDIALOG_MODELESS)
        return W_MODELESS;
    ZEB_REQUIRE(style == XmDIALOG_FULL_APPLICATION_MODAL, 0x0034BC03, 0);
    return W_MODAL;
}

// The control type of a widget by its class, subclasses included; 0 after a fatal report.
// Buttons are labels too, so they are asked first.
int control_type(Widget widget)
{
    if (XmIsPushButton(widget) || XmIsPushButtonGadget(widget))
        return WC_PUSHBUTTON;
    if (XmIsToggleButton(widget) || XmIsToggleButtonGadget(widget))
        return toggle_type(widget);
    if (XmIsText(widget))
        return WC_EDIT;
    if (XmIsRowColumn(widget))
        return WC_LISTBUTTON;
    if (XmIsFrame(widget))
        return WC_GROUPBOX;
    if (XmIsLabel(widget) || XmIsLabelGadget(widget))
        return xt::get(widget, xt::label_type) == XmSTRING ? WC_TEXT : WC_ICON;
    if (XmIsList(widget))
        return WC_LBOX;
    if (XmIsScrollBar(widget))
        return scroll_bar_type(widget);
    if (XmIsBulletinBoard(widget) && XtParent(widget) != nullptr &&
        XmIsDialogShell(XtParent(widget)))
        return dialog_type(widget);
    return WC_HTML;
}

bool is_combo(int type)
{
    return type == WC_LISTBUTTON || type == WC_LISTEDIT;
}

// Types whose font list comes with a part that is attached later.
bool font_from_part(int type)
{
    return is_combo(type) || type == WC_GROUPBOX;
}

void copy_font_list(WindowRecord& w, Widget from)
{
    XmFontList fonts = xt::get(from, xt::font_list);
    if (fonts != nullptr && w.part.control.font_list == nullptr)
        w.part.control.font_list = XmFontListCopy(fonts);
}

// The key bindings of a display-only list: it scrolls, and selects nothing.
constexpr char kDisplayOnlyKeys[] =
    "Ctrl <Key>osfBeginLine: ListBeginData()\n"
    "<Key>osfBeginLine: ListBeginLine()\n"
    "Ctrl <Key>osfEndLine: ListEndData()\n"
    "<Key>osfEndLine: ListEndLine()\n"
    "Ctrl <Key>osfPageUp: ListLeftPage()\n"
    "~Ctrl <Key>osfPageUp: ListPrevPage()\n"
    "Ctrl <Key>osfPageDown: ListRightPage()\n"
    "~Ctrl <Key>osfPageDown: ListNextPage()\n"
    "~Ctrl ~Shift <Key>osfLeft: ListLeftChar()\n"
    "Ctrl ~Shift <Key>osfLeft: ListLeftPage()\n"
    "~Ctrl ~Shift <Key>osfRight: ListRightChar()\n"
    "Ctrl ~Shift <Key>osfRight: ListRightPage()\n"
    "~Shift <Key>osfUp: ListPrevItem()\n"
    "~Shift <Key>osfDown: ListNextItem()\n"
    "Shift ~Meta ~Alt <Key>Tab: PrimitivePrevTabGroup()\n"
    "~Meta ~Alt <Key>Tab: PrimitiveNextTabGroup()\n"
    "<Key>osfHelp: PrimitiveHelp()\n"
    "<Enter>: ListEnter()\n"
    "<Leave>: ListLeave()\n"
    "<FocusIn>: ListFocusIn()\n"
    "<FocusOut>: ListFocusOut()\n"
    "<Unmap>: PrimitiveUnmap()";

XtTranslations display_only_keys()
{
    // Parsed on first use; Xt keeps parsed tables for the life of the process.
    static XtTranslations parsed = nullptr;
    if (parsed == nullptr)
        parsed = XtParseTranslationTable(kDisplayOnlyKeys);
    return parsed;
}

void hook_list_box(WindowRecord& w, XtPointer ctl)
{
    Widget list = w.main_widget;
    Widget window = XtParent(list);
    if (xt::get(window, xt::user_data) != nullptr) {
        w.part.control.display_only = 1;
        xt::Args<2> args;
        args.set(xt::translations, display_only_keys()).set(xt::selection_policy, XmSINGLE_SELECT);
        XtSetValues(list, args.list(), args.count());
        xt::set(window, xt::user_data, static_cast<XtPointer>(nullptr));
    }
    XtSetSensitive(window, w.enabled != 0 ? True : False);
    for (const char* reason :
         {XmNdefaultActionCallback, XmNextendedSelectionCallback, XmNbrowseSelectionCallback,
          XmNmultipleSelectionCallback, XmNsingleSelectionCallback})
        xt::add_callback(list, reason, zeb::zebxi_lbox_cb, ctl);
}

void hook_scroll_bar(Widget bar, XtPointer ctl)
{
    for (const char* reason : {XmNincrementCallback, XmNdecrementCallback, XmNpageIncrementCallback,
                               XmNpageDecrementCallback, XmNdragCallback, XmNtoTopCallback,
                               XmNtoBottomCallback, XmNvalueChangedCallback})
        xt::add_callback(bar, reason, zeb::zebxi_scrollbar_cb, ctl);
    xt::add_callback(bar, XmNdestroyCallback, zeb::zebxi_scroll_destroy_cb, ctl);
}

void hook_callbacks(WINDOW ctl, WindowRecord& w)
{
    Widget widget = w.main_widget;
    auto* data = static_cast<XtPointer>(ctl);
    switch (w.type) {
        case WC_PUSHBUTTON:
            xt::add_callback(widget, XmNactivateCallback, zeb::zebxi_activate_PB_cb, data);
            break;
        case WC_CHECKBOX:
        case WC_RADIOBUTTON:
            xt::add_callback(widget, XmNvalueChangedCallback, zeb::zebxi_activate_RBCB_cb, data);
            break;
        case WC_HSCROLL:
        case WC_VSCROLL:
            hook_scroll_bar(widget, data);
            w.part.control.zero_proportion = 1;
            break;
        case WC_EDIT:
            xt::add_callback(widget, XmNvalueChangedCallback, zeb::zebxi_activate_edit_cb, data);
            zeb::zebxi_show_cursor_with_focus(widget);
            break;
        case WC_LBOX:
            hook_list_box(w, data);
            break;
        case WC_LISTBUTTON:
        case WC_LISTEDIT:
            zeb::build_popup_list(ctl);
            break;
        default:
            break;
    }
}

bool has_label(int type)
{
    return type == WC_PUSHBUTTON || type == WC_CHECKBOX || type == WC_RADIOBUTTON ||
           type == WC_TEXT;
}

// A label without text would shrink to its margins: it takes the height of a line, then
// its old size back.
void keep_size_of_empty_label(Widget widget)
{
    XmString label = xt::get(widget, xt::label_string);
    const bool empty = label == nullptr || XmStringEmpty(label) != False;
    XmStringFree(label);
    if (!empty)
        return;
    const Dimension width = xt::get(widget, xt::width);
    const Dimension height = xt::get(widget, xt::height);
    const zeb::ScopedXmString line("Xj");
    xt::Args<4> measure;
    measure.set(xt::margin_top, 1)
        .set(xt::margin_bottom, 1)
        .set(xt::recompute_size, True)
        .set(xt::label_string, line.get());
    XtSetValues(widget, measure.list(), measure.count());
    const zeb::ScopedXmString nothing("");
    xt::Args<4> back;
    back.set(xt::recompute_size, False)
        .set(xt::width, width)
        .set(xt::height, height)
        .set(xt::label_string, nothing.get());
    XtSetValues(widget, back.list(), back.count());
}

void fill_record(WindowRecord& w, WINDOW parent, Widget widget, int id)
{
    w.main_widget = widget;
    w.client_widget = widget;
    w.outer_widget = zeb::record(parent)->client_widget;
    Widget sized = w.type == WC_LBOX ? XtParent(widget) : widget;
    const Dimension height = xt::get(sized, xt::height);
    const Dimension width = xt::get(sized, xt::width);
    w.client_y = 0;
    w.client_x = 0;
    w.client_height = static_cast<short>(height);
    w.client_width = static_cast<short>(width);
    w.part.control.created_height = static_cast<short>(height);
    w.part.control.created_width = static_cast<short>(width);
    w.enabled = xt::get(sized, xt::sensitive) != False ? 1 : 0;
    w.visible = xt::get(sized, xt::mapped_when_managed) != False ? 1 : 0;
    w.part.control.id = id;
    if (!font_from_part(w.type))
        copy_font_list(w, widget);
    if (w.type == WC_LBOX) {
        w.part.control.list_hscroll = xt::get(sized, xt::horizontal_scroll_bar);
        w.part.control.list_vscroll = xt::get(sized, xt::vertical_scroll_bar);
    } else if (w.type == WC_ICON) {
        // An integer user data arrives by value.
        const auto icon = reinterpret_cast<long>(xt::get(widget, xt::user_data));
        w.part.control.icon_id = static_cast<short>(icon);
    }
}

}  // namespace

namespace zeb {

int zebxi_create_ctl_cb(Widget widget, XtPointer tag, XtPointer)
{
    WINDOW parent = zebxi_find_parent_window(widget);
    if (parent == nullptr)
        return 0;
    const int type = control_type(widget);
    if (type == 0)
        return 0;
    ZEB_REQUIRE(
        type >= WC_PUSHBUTTON && type <= WC_HTML && type != WC_TEXTEDIT && type != WC_NOTEBOOK,
        0x0034BC04, 0);
    WINDOW ctl = zebxi_new_empty_window(type, parent);
    ZEB_REQUIRE(ctl != nullptr, 0x0034BC05, 0);
    WindowRecord& w = *record(ctl);
    fill_record(w, parent, widget, tag_value(tag));
    xt::set(widget, xt::user_data, static_cast<XtPointer>(ctl));
    if (type == WC_HSCROLL || type == WC_VSCROLL || type == WC_LBOX)
        xt::set(widget, xt::traversal_on, True);
    hook_callbacks(ctl, w);
    if (has_label(type))
        keep_size_of_empty_label(widget);

    const bool combo = is_combo(type);
    if (!combo)
        zebxi_set_event_handlers(ctl);
    XtManageChild(widget);
    if (combo)
        return type;
    zebxi_ctl_establish_native_colors(ctl);
    return 0;
}

void zebxi_kbd_traversal(Widget widget, XtPointer, XtPointer)
{
    XmAddTabGroup(XmIsList(widget) ? XtParent(widget) : widget);
}

int zebxi_create_travs_ctl_cb(Widget widget, XtPointer tag, XtPointer call_data)
{
    zebxi_kbd_traversal(widget, nullptr, nullptr);
    return zebxi_create_ctl_cb(widget, tag, call_data);
}

void zebxi_create_password_ctl_cb(Widget widget, XtPointer tag, XtPointer call_data)
{
    zebxi_create_travs_ctl_cb(widget, tag, call_data);
    WINDOW parent = zebxi_find_parent_window(widget);
    WINDOW ctl = parent != nullptr ? zebk_win_get_ctl(parent, tag_value(tag)) : nullptr;
    if (ctl == nullptr || record(ctl)->main_widget != widget)
        return;
    WindowRecord& w = *record(ctl);
    char* title = XmTextGetString(widget);
    auto* password = static_cast<char*>(zebv_mem_alloc(kPasswordSize));
    if (password == nullptr) {
        // Without the buffer the field stays an ordinary edit.
        XtFree(title);
        return;
    }
    const long written =
        zebv_str_copy_n_size(password, title != nullptr ? title : "", kPasswordSize - 1);
    password[written >= 0 && written < kPasswordSize ? written : kPasswordSize - 1] = '\0';
    XtFree(title);
    w.head.flags |= CTL_FLAG_PASSWORD;
    w.part.control.password = password;
    // The field shows fill characters, as one made from a definition does; the program's
    // own change is not reported.
    char shown[256];
    password_fill(password, shown);
    zebxi_set_title_skip(ctl);
    XmTextSetString(widget, shown);
    zebxi_set_title_skip(nullptr);
    xt::add_callback(widget, XmNmodifyVerifyCallback, zebxi_edit_get_password_cb, ctl);
}

}  // namespace zeb
