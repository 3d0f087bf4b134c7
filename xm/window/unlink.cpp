// Taking a record out of its list, and freeing it when its widget goes.
#include <X11/Intrinsic.h>
#include <Xm/Xm.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "xm/input/focus.h"
#include "xm/window/create.h"
#include "xm/window/destroy.h"
#include "xm/window/teardown.h"
#include "zeb/font.h"
#include "zeb/memory.h"

namespace zeb {
namespace {

// The list that holds a record and the widget whose destruction frees it.
struct Membership {
    WindowRecord** head;
    Widget freeing;
};

bool is_text_edit(const WindowRecord& w)
{
    return (w.head.kind & WK_TEXTEDIT) != 0;
}

bool membership(WindowRecord& w, Membership& m)
{
    WindowRecord* parent = record(w.head.parent);
    switch (kind_proper(w)) {
        case WK_DIALOG:
            m = {&xm_list_dialog, w.outer_widget};
            return true;
        case WK_TOPLEVEL:
            m = {&xm_list_topwin, w.outer_widget};
            return true;
        case WK_CHILD:
            if (w.type == WC_NOTEBOOK && !is_text_edit(w))
                m = {&parent->control_list, w.main_widget};
            else
                m = {&parent->child_list, w.main_widget};
            return true;
        case WK_CONTROL:
            m = {&parent->control_list, w.main_widget};
            return true;
        case WK_PIXMAP:
            m = {&xm_list_pixmap, nullptr};
            return true;
        default:
            return false;
    }
}

// The back link finds the record's place at once; it must agree with the list.
bool in_list(const WindowRecord& w, WindowRecord* const* head)
{
    return w.previous != nullptr ? w.previous->next == &w : *head == &w;
}

}  // namespace

void zebxi_unlink_window(WINDOW win)
{
    WindowRecord& w = *record(win);
    Membership m{};
    ZEB_REQUIRE(membership(w, m), 0x00349461);
    ZEB_REQUIRE(in_list(w, m.head), 0x00349466);

    if (w.previous != nullptr)
        w.previous->next = w.next;
    else
        *m.head = w.next;
    if (w.next != nullptr)
        w.next->previous = w.previous;
    w.next = nullptr;
    w.previous = nullptr;
    w.head.magic = 0;

    if (m.freeing != nullptr) {
        XtAddCallback(m.freeing, XmNdestroyCallback, zebxi_destroy_cb, &w);
        return;
    }
    zebv_font_destroy(w.window_font);
    zebv_font_destroy(w.menu_or_child_font);
    w.window_font = nullptr;
    w.menu_or_child_font = nullptr;
    live::remove(&w);
    free_record_later(&w);
}

void zebxi_destroy_cb(WidgetRef, void* client_data, void*)
{
    auto* w = static_cast<WindowRecord*>(client_data);
    if (kind_proper(*w) == WK_CONTROL) {
        zebv_mem_free(w->part.control.password);
        w->part.control.password = nullptr;
    }
    zebxi_register_destroy_focus(handle(w));
    live::remove(w);
    zebv_mem_free(w);
}

}  // namespace zeb
