// The modal stack: while modal dialogs are up every other window is insensitive, and a
// pointer trap waits for the last of them to close.
#include <X11/Intrinsic.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "core/memory/module_context.h"
#include "native/event/main_loop.h"
#include "native/event/queue.h"
#include "xm/control/callbacks.h"
#include "xm/dialog/modal.h"
#include "xm/input/mouse.h"
#include "xm/window/destroy.h"
#include "zeb/memory.h"
#include "zeb/registry.h"
#include "zeb/win.h"

namespace {

constexpr MSG_ID kHeapAllocationFailed = 0x01510001;
constexpr MSG_ID kInternalStateUnexpected = 0x01570003;

struct ModalNode {
    Widget shell;  // NULL in the base node only
    ModalNode* next;
};

struct ModalStack {
    ModalNode base;
    ModalNode* last;        // the top; the base node when no modal dialog is up
    WINDOW trap_to_return;  // the window that trapped the pointer when the first one came up
};

void init_stack(ModalStack& stack)
{
    stack.last = &stack.base;
}

constinit zeb::ModuleContext<ModalStack, init_stack> modal_stack;

bool is_empty(const ModalStack& stack)
{
    return stack.last == &stack.base;
}

// The trap goes back only to a window that is still there to take it.
bool can_trap(WINDOW win)
{
    if (!zeb::live::contains(win, zeb::live::Kind::window) || zebv_vobj_is_valid(win) == FALSE)
        return false;
    return (zeb::kind_proper(*zeb::record(win)) & (WK_TOPLEVEL | WK_CHILD)) != 0;
}

BOOLEAN is_unmanaged(void* box)
{
    return XtIsManaged(static_cast<Widget>(box)) ? FALSE : TRUE;
}

}  // namespace

namespace zeb {

bool zebxi_dlg_modal_initialize(WidgetRef shell)
{
    auto* node = static_cast<ModalNode*>(zebv_mem_alloc(sizeof(ModalNode)));
    if (node == nullptr) {
        ZEB_REPORT(nullptr, SEV_FATAL, kHeapAllocationFailed);
        return false;
    }
    ModalStack& stack = modal_stack.get();
    if (is_empty(stack)) {
        stack.trap_to_return = zebxi_get_trapped_window();
        if (stack.trap_to_return != nullptr)
            zebk_win_release_pointer();
        zebxi_sensitize_windows(shell, FALSE);
    }
    zebxi_correct_sb_auto_scroll();
    node->shell = shell;
    node->next = stack.last;
    stack.last = node;
    return true;
}

void zebxi_dlg_modal_terminate()
{
    ModalStack& stack = modal_stack.get();
    if (is_empty(stack)) {
        ZEB_REPORT(nullptr, SEV_FATAL, kInternalStateUnexpected);
        return;
    }
    ModalNode* top = stack.last;
    stack.last = top->next;
    if (!is_empty(stack)) {
        zebxi_sensitize_single_window(stack.last->shell, TRUE);
    } else {
        const WINDOW trapped = stack.trap_to_return;
        stack.trap_to_return = nullptr;
        if (can_trap(trapped))
            zebk_win_trap_pointer(trapped);
        zebxi_sensitize_windows(nullptr, TRUE);
    }
    zebv_mem_free(top);
}

WidgetRef zebxi_dlg_modal_shell_widget()
{
    return modal_stack->last->shell;
}

void zebxi_dlg_wait_unmanaged(WidgetRef box)
{
    while (zebxi_process_events_until_pred(&is_unmanaged, box) == FALSE)
        zebxi_wait_for_next_event();
}

}  // namespace zeb
