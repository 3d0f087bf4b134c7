// The lists of window records. Each record knows the link that points at it, so leaving a
// list costs the same however long the list is.
#include "xm/window/create.h"

namespace zeb {

WindowRecord* xm_list_topwin = nullptr;
WindowRecord* xm_list_dialog = nullptr;
WindowRecord* xm_list_pixmap = nullptr;

WindowRecord* zebxi_get_dialog_list()
{
    return xm_list_dialog;
}

WindowRecord** home_list(WindowRecord& w)
{
    WindowRecord* parent = record(w.head.parent);
    switch (kind_proper(w)) {
        case WK_TOPLEVEL:
            return &xm_list_topwin;
        case WK_DIALOG:
            return &xm_list_dialog;
        case WK_PIXMAP:
            return &xm_list_pixmap;
        case WK_CONTROL:
            return parent != nullptr ? &parent->control_list : nullptr;
        case WK_CHILD:
            if (parent == nullptr)
                return nullptr;
            return w.type == WC_NOTEBOOK ? &parent->control_list : &parent->child_list;
        default:
            return nullptr;
    }
}

void push_front(WindowRecord*& head, WindowRecord& w)
{
    w.next = head;
    if (head != nullptr)
        head->list_link = &w.next;
    head = &w;
    w.list_link = &head;
}

bool detach(WindowRecord& w)
{
    if (w.list_link == nullptr || *w.list_link != &w)
        return false;
    *w.list_link = w.next;
    if (w.next != nullptr)
        w.next->list_link = w.list_link;
    w.next = nullptr;
    w.list_link = nullptr;
    return true;
}

}  // namespace zeb
