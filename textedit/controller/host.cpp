// What the model asks of the controller: carets, highlights, the Edit menu and the calls into
// the application.
#include "core/error/frame.h"
#include "core/memory/live.h"
#include "core/window/alive.h"
#include "textedit/controller/control_list.h"
#include "textedit/view/caret.h"
#include "textedit/view/draw_context.h"
#include "textedit/view/painting.h"
#include "zeb/win.h"

namespace zeb::tx {
namespace {

// Carries out what the model asks for and calls the application on its behalf. Text changes go to
// the parent as an event; scroll changes go to the edit's callback, but are only noted while the
// edit is locked and told when the lock ends. Both paths restore the window's drawing context
// first and do not touch the edit after the application has run, since it may be destroyed by
// then.
constexpr short kTextChanged = 0;

class ControllerHost final : public EditHost {
public:
    void hide_caret(txcb& cb) override { zebvi_tv_hide_caret(cb); }
    void show_caret(txcb& cb, bool scroll) override { zebvi_tv_show_caret(cb, scroll); }
    void show_highlight(txcb& cb) override { zebvi_tv_set_hilite(cb, true); }
    void refresh_edit_menu(txcb& cb, bool after_copy) override
    {
        // After a copy Paste is offered to this very edit; a reset goes by the owner's.
        if (after_copy)
            zebvi_tc_set_edit_menu(cb.window, &cb, true);
        else
            zebvi_tc_set_edit_menu(cb.owner, nullptr, true);
    }
    void text_changed(txcb& cb) override;
    void call_scroll_callback(txcb& cb, unsigned short first_line, unsigned short line_total,
                              long origin) override;
    bool alive(const txcb* cb) override;
};

void ControllerHost::text_changed(txcb& cb)
{
    zebvi_tc_notify_parent(cb, kTextChanged, 0);
}

// An argument of 0xFFFF, or -1 for the origin, means that value did not change. While locked, only
// flags are kept, not the values: a call with (5, 0xFFFF, -1) sets kPendingTopLine alone.
void ControllerHost::call_scroll_callback(txcb& cb, unsigned short first_line,
                                          unsigned short line_total, long origin)
{
    TxSlot* s = slot_at(cb.id);
    if (s != nullptr && s->block == &cb && s->lock_count > 0) {
        if (first_line != 0xFFFF)
            s->pending_scroll |= kPendingTopLine;
        if (line_total != 0xFFFF)
            s->pending_scroll |= kPendingLineTotal;
        if (origin != -1)
            s->pending_scroll |= kPendingOrigin;
        return;
    }
    if (cb.scroll_callback == nullptr)
        return;
    // Everything needed is copied out first, because the callback may destroy the edit.
    const ScrollCallback callback = cb.scroll_callback;
    const TXEDIT handle = public_handle(cb);
    const WINDOW owner = cb.owner;
    zebvi_tv_restore_win_ctx();
    const ErrorFrame frame(owner);
    callback(handle, first_line, line_total, origin);
}

// The pointer may be stale, so the registry of live blocks is asked before the magic or id is
// read. The slot must also still point to this very block.
bool ControllerHost::alive(const txcb* cb)
{
    if (!live::contains(cb, live::Kind::txedit) || cb->magic != kControlMagic)
        return false;
    const TxSlot* s = slot_at(cb->id);
    return s != nullptr && s->block == cb;
}

}  // namespace

long zebvi_tc_notify_parent(const txcb& cb, short kind, short flag)
{
    // A parent that is already gone is tested here, so callers can notify during teardown without
    // checking it themselves.
    if (direct_id_mode() || !is_live_window(cb.owner))
        return 0;
    EVENT event{};
    event.type = E_CONTROL;
    event.v.ctl.id = static_cast<short>(cb.control_id);
    event.v.ctl.ctl.ctl_type = WC_TEXTEDIT;
    event.v.ctl.ctl.ctl_win = cb.window;
    event.v.ctl.ctl.ctl_data.tx.tx_kind = kind;
    event.v.ctl.ctl.ctl_data.tx.tx_flag = flag;
    // Taken before dispatching, while the edit is certain to exist.
    const WINDOW parent = cb.owner;
    // The parent draws in its own context, whatever the edit applied last.
    zebvi_tv_restore_win_ctx();
    return zebk_win_dispatch_event(parent, &event);
}

// One stateless host serves all edits; constinit has it ready before any dynamic initialisation
// runs.
EditHost& controller_host()
{
    static constinit ControllerHost host;
    return host;
}

}  // namespace zeb::tx
