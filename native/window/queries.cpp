// Questions about a view object's kind and type.
#include <algorithm>
#include <array>

#include "core/error/report.h"
#include "native/window/helpers.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

namespace {

using zeb::record;
using zeb::WindowRecord;

constexpr long kDrawableKinds = WK_TOPLEVEL | WK_CHILD | WK_PRINT | WK_PIXMAP;
// The drawable kinds without print windows.
constexpr long kClearableKinds = WK_TOPLEVEL | WK_CHILD | WK_PIXMAP;
constexpr long kMenuKinds = WK_TASK | WK_TOPLEVEL;

// Window and control types can stand in one list because both are WIN_TYPE values and are kept in
// the same field of the record.
constexpr std::array kUnfocusableTypes{W_PRINT, W_TASK,      W_SCREEN, W_PIXMAP,
                                       WC_TEXT, WC_GROUPBOX, WC_ICON};
constexpr std::array kListTypes{WC_LBOX, WC_LISTBUTTON, WC_LISTEDIT};
// The types whose records carry an extension-object chain.
constexpr std::array kChainTypes{W_DOC,       W_PLAIN,     W_DBL,   W_TASK,    W_SCREEN,
                                 W_NO_BORDER, W_MODAL_DOC, W_MODAL, W_MODELESS};

// A template over the length, since the lists differ in size: seven, three and nine types.
template <std::size_t N>
bool listed(const std::array<WIN_TYPE, N>& types, int type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

BOOLEAN kind_has(WINDOW win, long kinds)
{
    // Validity comes first, as the record may be read only behind a valid handle. One shared bit
    // with the mask is enough.
    return zeb::zebxi_any_is_valid(win) && (record(win)->head.kind & kinds) != 0 ? TRUE : FALSE;
}

bool is_text_edit(const WindowRecord& w)
{
    return (w.head.kind & WK_TEXTEDIT) != 0;
}

}  // namespace

extern "C" {

ZEB_API BOOLEAN zebk_vobj_is_drawable(WINDOW win)
{
    return kind_has(win, kDrawableKinds);
}

ZEB_API BOOLEAN zebk_vobj_is_list(WINDOW win)
{
    if (!zeb::zebxi_any_is_valid(win))
        return FALSE;
    const WindowRecord& w = *record(win);
    // Text edits are ruled out even when their type is in the list; zebk_vobj_is_focusable treats
    // them the other way round.
    return zeb::kind_proper(w) == WK_CONTROL && !is_text_edit(w) && listed(kListTypes, w.type)
               ? TRUE
               : FALSE;
}

ZEB_API BOOLEAN zebk_vobj_is_focusable(WINDOW win)
{
    if (!zeb::zebxi_any_is_valid(win))
        return FALSE;
    const WindowRecord& w = *record(win);
    // A text edit can take the focus whatever its type says; for the rest the list decides.
    return is_text_edit(w) || !listed(kUnfocusableTypes, w.type) ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebk_win_is_a_pixmap(WINDOW win)
{
    return kind_has(win, WK_PIXMAP);
}

ZEB_API BOOLEAN zebk_win_is_clearable(WINDOW win)
{
    return kind_has(win, kClearableKinds);
}

// Uses the same mask as zebk_vobj_is_drawable, so the two answers always agree.
ZEB_API BOOLEAN zebk_win_is_drawable(WINDOW win)
{
    return kind_has(win, kDrawableKinds);
}

ZEB_API BOOLEAN zebk_win_has_menu(WINDOW win)
{
    // The kind test must come before the menu bar is read, as only task and top-level windows pass
    // it.
    return kind_has(win, kMenuKinds) && record(win)->part.window.menubar != nullptr ? TRUE : FALSE;
}

// Hands out the window's own font, not a copy. zebk_win_set_ctl_font overwrites it in place or
// destroys it, so callers must not destroy it or hold it across such a call.
ZEB_API FONT zebk_win_get_ctl_font(WINDOW win)
{
    return zeb::zebxi_any_is_valid(win) ? record(win)->control_font : nullptr;
}

ZEB_API QEL* zebk_win_get_qel_list_head(WINDOW win)
{
    // A text edit passes with any type; another object needs one of the chain types.
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(win) &&
                    (is_text_edit(*record(win)) || listed(kChainTypes, record(win)->type)),
                0x003498BC, nullptr);
    // Points into the record itself, so changes through it alter the window's chain, and it is
    // good only while the record exists.
    return &record(win)->qel_chain;
}

}  // extern "C"
