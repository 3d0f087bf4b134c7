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

// The widget whose destruction frees the record: the shell of top-level windows and dialogs,
// the main widget of child windows and controls, none for a pixmap. False for a kind that is
// in no list.
bool freeing_widget(const WindowRecord& w, Widget& widget)
{
    switch (kind_proper(w)) {
        case WK_DIALOG:
        case WK_TOPLEVEL:
            widget = w.outer_widget;
            return true;
        case WK_CHILD:
        case WK_CONTROL:
            widget = w.main_widget;
            return true;
        case WK_PIXMAP:
            widget = nullptr;
            return true;
        default:
            return false;
    }
}

}  // namespace

void zebxi_unlink_window(WINDOW win)
{
    WindowRecord& w = *record(win);
    Widget freeing = nullptr;
    ZEB_REQUIRE(freeing_widget(w, freeing), 0x00349461);
    // The record's own link takes it out at once, however long the list.
    ZEB_REQUIRE(detach(w), 0x00349466);
    w.head.magic = 0;

    if (freeing != nullptr) {
        XtAddCallback(freeing, XmNdestroyCallback, zebxi_destroy_cb, &w);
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
    // A widget that could not be put aside goes at once, in the middle of a destruction that
    // may still read its record.
    free_record_later(w);
}

}  // namespace zeb
