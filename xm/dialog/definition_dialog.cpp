// Dialogs built from a definition array: a bulletin board in a dialog shell with the
// definition's controls, destroyed when it is closed.
#include <Xm/BulletinB.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "native/screen/screen.h"
#include "native/xt/arguments.h"
#include "xm/dialog/compound_string.h"
#include "xm/dialog/dialog_resources.h"
#include "xm/dialog/modal.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/dlg.h"
#include "zeb/registry.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;

constexpr long kDialogFlags = DLG_FLAG_DISABLED | DLG_FLAG_INVISIBLE;
constexpr Dimension kMargin = 3;

// The window of attribute 13007 when it is valid, else NULL.
WINDOW chosen_parent()
{
    auto* chosen = reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_DIALOG_PARENT));
    if (!zeb::live::contains(chosen, zeb::live::Kind::window) ||
        zebv_vobj_is_valid(chosen) == FALSE)
        return nullptr;
    return chosen;
}

Widget create_board(Widget parent, const win_def& d, const RECT& rect)
{
    const zeb::ScopedXmString title(d.title);
    zeb::xt::Args<12> args;
    args.set(zeb::xt::x, static_cast<Position>(rect.left))
        .set(zeb::xt::y, static_cast<Position>(rect.top))
        .set(zeb::xt::width, static_cast<Dimension>(rect.right - rect.left))
        .set(zeb::xt::height, static_cast<Dimension>(rect.bottom - rect.top))
        .set(zeb::xt::auto_unmanage, False)
        .set(zeb::xt::default_position, False)
        .set(zeb::xt::dialog_style,
             d.type == W_MODAL ? XmDIALOG_FULL_APPLICATION_MODAL : XmDIALOG_MODELESS)
        .set(zeb::xt::dialog_title, title.get())
        .set(zeb::xt::no_resize, True)
        .set(zeb::xt::resize_policy, XmRESIZE_NONE)
        .set(zeb::xt::margin_width, kMargin)
        .set(zeb::xt::margin_height, kMargin);
    const zeb::SensitiveParent sensitive(parent);
    char* name = const_cast<char*>(d.title != nullptr ? d.title : "");
    return XmCreateBulletinBoardDialog(parent, name, args.list(), args.count());
}

// The definition's controls, up to the entry of type 0.
bool create_controls(WINDOW dialog, win_def* defs, void* app_data)
{
    for (win_def* entry = defs + 1; entry->type != 0; ++entry) {
        ZEB_REQUIRE(entry->type != WC_TEXTEDIT, 0x0034A055, false);
        zebk_ctl_create_def(entry, dialog, app_data);
    }
    return true;
}

// Restores the creation screen at the end of a scope.
class CreationScreen {
public:
    explicit CreationScreen(WINDOW parent) : previous_(zeb::zeb_current_creation_screen_handle)
    {
        if (parent != nullptr)
            zeb::zebxi_set_window_creation_screen(zeb::zebxi_screen_handle_of_window(parent));
        else
            zeb::zebxi_set_screen_from_handle(previous_);
    }
    ~CreationScreen() { zeb::zebxi_set_window_creation_screen(previous_); }
    CreationScreen(const CreationScreen&) = delete;
    CreationScreen& operator=(const CreationScreen&) = delete;

private:
    int previous_;
};

}  // namespace

extern "C" {

ZEB_API WINDOW zebk_dlg_create_def(win_def* defs, long event_mask, EVENT_HANDLER handler,
                                   void* app_data)
{
    ZEB_REQUIRE(defs != nullptr, 0x0034A032, nullptr);
    const win_def& d = defs[0];
    ZEB_REQUIRE(d.type == W_MODAL || d.type == W_MODELESS, 0x0034A032, nullptr);
    ZEB_REQUIRE(handler != nullptr, 0x0034A037, nullptr);
    ZEB_REQUIRE(d.rect.left < d.rect.right && d.rect.top < d.rect.bottom, 0x0034A050, nullptr);
    RECT rect = d.rect;
    zebk_rect_to_pixels(&rect, d.units);

    WINDOW parent_window = chosen_parent();
    const CreationScreen screen(parent_window);
    Widget parent = zeb::zebxi_dlg_get_parent_widget();
    Widget board = create_board(parent, d, rect);
    ZEB_REQUIRE(board != nullptr, 0x0034A05A, nullptr);
    zeb::zebxi_create_dlg_cb(board, nullptr, nullptr);
    auto* dialog = static_cast<WINDOW>(zeb::xt::get(board, zeb::xt::user_data));
    const bool wrapped = zeb::live::contains(dialog, zeb::live::Kind::window);
    // Without a record nothing would ever destroy the shell.
    if (!wrapped)
        XtDestroyWidget(XtParent(board));
    ZEB_REQUIRE(wrapped, 0x0034A05F, nullptr);
    // The controls realize their widgets as they are made, as they do in a window's client
    // area; the board is still unmanaged, so realizing the shell alone would leave it without
    // an X window to make them in.
    XtRealizeWidget(XtParent(board));
    XtRealizeWidget(board);
    WindowRecord& w = *zeb::record(dialog);
    if (parent != xm_dlg_parent) {
        w.head.parent = parent_window;
        zeb::xt::set(board, zeb::xt::default_position, True);
    }

    zebk_win_set_ctl_colors(dialog, d.colors, FALSE);
    zebk_win_set_ctl_font(dialog, d.u.dlg.font);
    w.control_font_source = 0;
    if (!create_controls(dialog, defs, app_data)) {
        zebk_vobj_destroy(dialog);
        return nullptr;
    }
    w.head.flags = d.u.dlg.flags & kDialogFlags;
    w.handler = handler;
    w.head.app_data = app_data;
    return zeb::zebxi_manage_dialog(dialog, event_mask);
}

}  // extern "C"
