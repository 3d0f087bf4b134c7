// The face windows that show the pages of a notebook.
#include "core/notebook/model.h"
#include "core/window/alive.h"
#include "core/window/resource_window.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace {

using zeb::notebook::Page;
using zeb::notebook::Tab;

// Faces are borderless children, invisible until they come to the front, without a menu bar.
constexpr long kFaceFlags = WIN_FLAG_NO_MENUBAR | WIN_FLAG_INVISIBLE;

// Marks a new face and makes it the page's, when the notebook and the page outlived its
// E_CREATE; the face, or NULL.
WINDOW adopt(WINDOW notebook, NOTEBK_HEAD head, const Page* page, WINDOW face)
{
    // The face's own handler may have destroyed it during creation, so it is checked before its
    // record is touched.
    if (face == nullptr || !zeb::is_live_window(face))
        return nullptr;
    // The mark is set before the notebook is checked, so a face whose notebook has gone carries it
    // as well.
    zeb::record(face)->head.kind |= WK_NOTEBOOK_FACE;
    // Comparing the model as well as the window catches a notebook that lives on with no model or
    // with another one. The face is still returned, but no page refers to it.
    if (!zeb::is_live_window(notebook) || zebk_notebk_get_notebk_head(notebook) != head)
        return face;
    // The page may have been freed or moved to another index during creation. Its address is
    // therefore only compared with the pages now in the lists, and written through only after a
    // match.
    for (const dlist_node* t = head->tabs->head; t != nullptr; t = t->next) {
        for (dlist_node* p = static_cast<Tab*>(t->data)->pages->head; p != nullptr; p = p->next) {
            if (p->data == page)
                static_cast<Page*>(p->data)->face = face;
        }
    }
    return face;
}

// The notebook that is the face's parent, or NULL.
WINDOW notebook_of(WINDOW face)
{
    if (!zeb::is_live_window(face))
        return nullptr;
    // The parent is checked in its turn before its record is read, since a live face does not
    // prove a live parent.
    const WINDOW parent = zeb::record(face)->head.parent;
    if (!zeb::is_live_window(parent))
        return nullptr;
    const zeb::WindowRecord& p = *zeb::record(parent);
    // The window type alone does not settle it: a window of this type that carries the text edit
    // bit is refused.
    if (p.type != WC_NOTEBOOK || (p.head.kind & WK_TEXTEDIT) != 0)
        return nullptr;
    return parent;
}

// The page that shows the face, last match first; false when there is none.
bool find_face(NOTEBK_HEAD head, WINDOW face, short& tab, short& page)
{
    // The walk goes on after a match, so a face shared by pages (0,1) and (2,0) is reported as
    // (2,0). Without a match, tab and page keep what the caller put in them.
    bool found = false;
    short t = 0;
    for (const dlist_node* tn = head->tabs->head; tn != nullptr; tn = tn->next, ++t) {
        short p = 0;
        for (const dlist_node* pn = static_cast<Tab*>(tn->data)->pages->head; pn != nullptr;
             pn = pn->next, ++p) {
            if (static_cast<Page*>(pn->data)->face == face) {
                tab = t;
                page = p;
                found = true;
            }
        }
    }
    return found;
}

}  // namespace

extern "C" {

ZEB_API WINDOW zebv_notebk_create_face(WINDOW notebook, short tab, short page, long event_mask,
                                       EVENT_HANDLER handler, void* data)
{
    // Only a zeroed definition is needed here, because zebv_notebk_create_face_def fills in the
    // type, flags, rectangle and units.
    win_def defs[2]{};
    return zebv_notebk_create_face_def(notebook, tab, page, defs, event_mask, handler, data);
}

ZEB_API WINDOW zebv_notebk_create_face_def(WINDOW notebook, short tab, short page, win_def* def,
                                           long event_mask, EVENT_HANDLER handler, void* data)
{
    const Page* p = zeb::notebook::page_of(notebook, tab, page);
    // A missing page has already been reported by page_of; a null definition returns NULL without
    // a report.
    if (p == nullptr || def == nullptr)
        return nullptr;
    // The caller's definition is overwritten in these fields, so whatever type, flags, rectangle
    // or units it held are lost. Its other fields are passed on as they are.
    def->type = W_NO_BORDER;
    def->u.win.flags = kFaceFlags;
    zebk_notebk_get_face_rect(notebook, &def->rect);
    def->units = 0;
    // The model is noted before the window is created, so that adopt can tell whether the creation
    // handler replaced or destroyed it.
    NOTEBK_HEAD head = zebk_notebk_get_notebk_head(notebook);
    return adopt(notebook, head, p, zebk_win_create_def(def, notebook, event_mask, handler, data));
}

ZEB_API WINDOW zebv_notebk_create_face_res(WINDOW notebook, short tab, short page, long resource_id,
                                           long event_mask, EVENT_HANDLER handler, void* data)
{
    const Page* p = zeb::notebook::page_of(notebook, tab, page);
    if (p == nullptr)
        return nullptr;
    // Unlike the definition variant, this one applies neither kFaceFlags nor the face rectangle;
    // both are up to the resource. The model is again noted before creation for adopt.
    NOTEBK_HEAD head = zebk_notebk_get_notebk_head(notebook);
    return adopt(notebook, head, p,
                 zeb::create_resource_window(resource_id, notebook, event_mask, handler, data));
}

ZEB_API WINDOW zebv_notebk_get_face(WINDOW notebook, short tab, short page)
{
    const Page* p = zeb::notebook::page_of(notebook, tab, page);
    // NULL can mean a page without a face or a missing page; only the latter is reported.
    return p != nullptr ? p->face : nullptr;
}

ZEB_API void zebv_notebk_set_face(WINDOW notebook, short tab, short page, WINDOW face)
{
    // Only the pointer changes: a face stored earlier is not destroyed, and the new one is not
    // given the WK_NOTEBOOK_FACE mark that adopt sets.
    if (Page* p = zeb::notebook::page_of(notebook, tab, page); p != nullptr)
        p->face = face;
}

ZEB_API void zebv_notebk_get_page_from_face(WINDOW face, WINDOW* notebook, short* tab, short* page)
{
    // Each output is optional and is given its "not found" value first, so that the early return
    // below leaves nothing unset.
    if (notebook != nullptr)
        *notebook = nullptr;
    if (tab != nullptr)
        *tab = -1;
    if (page != nullptr)
        *page = -1;
    const WINDOW parent = notebook_of(face);
    NOTEBK_HEAD head = parent != nullptr ? zebk_notebk_get_notebk_head(parent) : nullptr;
    if (head == nullptr) {
        zeb::notebook::report_internal_error();
        return;
    }
    // A child of the notebook that no page shows is no error: the notebook is returned, while tab
    // and page stay -1.
    short t = -1;
    short p = -1;
    find_face(head, face, t, p);
    if (notebook != nullptr)
        *notebook = parent;
    if (tab != nullptr)
        *tab = t;
    if (page != nullptr)
        *page = p;
}

ZEB_API void zebv_notebk_face_is_destroyed(WINDOW face)
{
    // The parent is found through the face's record, so this has to be called while the face still
    // counts as live; afterwards it does nothing.
    const WINDOW parent = notebook_of(face);
    NOTEBK_HEAD head = parent != nullptr ? zebk_notebk_get_notebk_head(parent) : nullptr;
    short t = -1;
    short p = -1;
    // find_face has just walked to these indexes, so both lookups succeed. If several pages share
    // the face, only the last of them is cleared.
    if (head != nullptr && find_face(head, face, t, p))
        zeb::notebook::nth_page(*zeb::notebook::nth_tab(head, t), p)->face = nullptr;
}

}  // extern "C"
