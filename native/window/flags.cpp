// The creation flags that describe a view object as it is now.
#include <Xm/MwmUtil.h>
#include <Xm/Xm.h>

#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "zeb/ctl.h"
#include "zeb/vobj.h"

namespace {

using zeb::WindowRecord;

bool is_text_edit(const WindowRecord& w)
{
    return (w.head.kind & WK_TEXTEDIT) != 0;
}

// Goes by whether the scroll bar widgets exist, not by whether they can be seen.
long scroll_bar_flags(const WindowRecord& w)
{
    long flags = 0;
    if (w.part.window.hscroll != nullptr)
        flags |= WIN_FLAG_HSCROLL;
    if (w.part.window.vscroll != nullptr)
        flags |= WIN_FLAG_VSCROLL;
    return flags;
}

// What the window manager offers a document window, read back from its shell.
long function_flags(const WindowRecord& w)
{
    // Read from the shell at each call, so the answer follows the property's present value and not
    // what the window was created with.
    const int functions = zeb::xt::get(w.outer_widget, zeb::xt::mwm_functions);
    long flags = 0;
    // An iconified window reports both flags whatever the functions say; otherwise the minimize
    // function alone decides, and only WIN_FLAG_ICONIZABLE can result.
    if (w.iconic != 0)
        flags |= WIN_FLAG_ICONIZABLE | WIN_FLAG_ICONIZED;
    else if ((functions & MWM_FUNC_MINIMIZE) != 0)
        flags |= WIN_FLAG_ICONIZABLE;
    if ((functions & MWM_FUNC_RESIZE) != 0)
        flags |= WIN_FLAG_RESIZE;
    if ((functions & MWM_FUNC_CLOSE) != 0)
        flags |= WIN_FLAG_CLOSE;
    return flags;
}

long window_flags(const WindowRecord& w)
{
    long flags = 0;
    if (w.visible == 0)
        flags |= WIN_FLAG_INVISIBLE;
    if (w.enabled == 0)
        flags |= WIN_FLAG_DISABLED;
    // The menu bar, the window manager's functions and a document's scroll bars are looked at for
    // top-level windows only; a child window never reports WIN_FLAG_NO_MENUBAR.
    if (zeb::kind_proper(w) == WK_TOPLEVEL) {
        if (w.part.window.menubar == nullptr)
            flags |= WIN_FLAG_NO_MENUBAR;
        if (w.type == W_DOC && !is_text_edit(w))
            flags |= function_flags(w) | scroll_bar_flags(w);
    }
    // Stands outside the top-level test, so a plain window reports its scroll bars whichever of
    // the window kinds it has.
    if (w.type == W_PLAIN && !is_text_edit(w))
        flags |= scroll_bar_flags(w);
    return flags;
}

long dialog_flags(const WindowRecord& w)
{
    long flags = 0;
    if (w.visible == 0)
        flags |= DLG_FLAG_INVISIBLE;
    if (w.enabled == 0)
        flags |= DLG_FLAG_DISABLED;
    return flags;
}

// Indexed by Motif's alignment values, XmALIGNMENT_BEGINNING (0), XmALIGNMENT_CENTER (1) and
// XmALIGNMENT_END (2); the order must match them.
constexpr long kAlignmentFlags[] = {CTL_FLAG_LEFT, CTL_FLAG_CENTER, CTL_FLAG_RIGHT};

long alignment_flag(Widget widget)
{
    const unsigned char alignment = zeb::xt::get(widget, zeb::xt::alignment);
    // The bound keeps an unexpected value from reading past the table; 3 or more gives no
    // alignment flag.
    return alignment < 3 ? kAlignmentFlags[alignment] : 0;
}

// The widget whose alignment shows; edit fields, lists and combo boxes have none and read as
// aligned at the left, where their text starts.
long control_alignment(const WindowRecord& w)
{
    switch (w.type) {
        case WC_RADIOBUTTON:
        case WC_CHECKBOX:
        case WC_TEXT:
            return alignment_flag(w.main_widget);
        case WC_GROUPBOX:
            // A group box shows its alignment through its title label; without one it reads as
            // left.
            return w.part.control.title_label != nullptr
                       ? alignment_flag(w.part.control.title_label)
                       : CTL_FLAG_LEFT;
        case WC_EDIT:
        case WC_LBOX:
        case WC_LISTEDIT:
            return CTL_FLAG_LEFT;
        default:
            // Push buttons end up here too; control_flags has already given them CTL_FLAG_CENTER.
            return 0;
    }
}

// Takes the handle beside the record because the checked state is asked through the public call,
// which wants a WINDOW.
long control_flags(WINDOW win, const WindowRecord& w)
{
    long flags = 0;
    if (w.visible == 0)
        flags |= CTL_FLAG_INVISIBLE;
    if (w.enabled == 0)
        flags |= CTL_FLAG_DISABLED;
    // A text edit reports visibility and enabling only. Returning here keeps its type from being
    // taken for that of an ordinary control below.
    if (is_text_edit(w))
        return flags;
    switch (w.type) {
        case WC_PUSHBUTTON:
            flags |= CTL_FLAG_CENTER;
            // The parent must be tested for NULL before its record is read. A button directly
            // inside a dialog gets the flag, one in any other window does not.
            if (w.head.parent != nullptr &&
                zeb::kind_proper(*zeb::record(w.head.parent)) == WK_DIALOG)
                flags |= CTL_FLAG_DEFAULT;
            break;
        case WC_RADIOBUTTON:
        case WC_CHECKBOX:
            if (zebk_ctl_is_checked(win) != FALSE)
                flags |= CTL_FLAG_CHECKED;
            break;
        case WC_LBOX: {
            // The list's own user data has served its purpose once the list is built; the
            // record remembers what it asked for, whether a definition or a UID file made it.
            if (w.part.control.display_only != 0)
                flags |= CTL_FLAG_DISPLAY_ONLY;
            const unsigned char policy = zeb::xt::get(w.main_widget, zeb::xt::selection_policy);
            // Both Motif policies that allow several selected items map to the one flag; single
            // and browse selection add nothing.
            if (policy == XmMULTIPLE_SELECT || policy == XmEXTENDED_SELECT)
                flags |= CTL_FLAG_EXTENDED;
            break;
        }
        default:
            break;
    }
    // Alignment is joined last and for every type, so a checked box with centred text gives
    // CTL_FLAG_CHECKED and CTL_FLAG_CENTER together.
    return flags | control_alignment(w);
}

}  // namespace

extern "C" {

// An invalid handle and a kind not listed below both give 0, which is also the answer for a
// visible, enabled dialog. The value alone does not prove that the object exists.
ZEB_API long zebk_vobj_get_flags(WINDOW win)
{
    if (!zeb::zebxi_any_is_valid(win))
        return 0;
    const WindowRecord& w = *zeb::record(win);
    switch (zeb::kind_proper(w)) {
        case WK_TASK:
        case WK_TOPLEVEL:
        case WK_CHILD:
        case WK_SCREEN:
            return window_flags(w);
        case WK_DIALOG:
            return dialog_flags(w);
        case WK_CONTROL:
            return control_flags(win, w);
        default:
            return 0;
    }
}

}  // extern "C"
