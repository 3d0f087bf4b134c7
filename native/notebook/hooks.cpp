// What the notebook's model tells the control, and the control's answers to it.
#include <algorithm>

#include "core/notebook/model.h"
#include "native/notebook/layout.h"
#include "native/notebook/notebook.h"
#include "zeb/dwin.h"

namespace {

using zeb::NotebookState;

// Keeps a notebook's front position, scroll position and picture in step with changes to its
// model. The indices in the state are plain positions, so inserting or removing a tab or page
// before the front one must shift them, or they would name a neighbour. Changes to the row of tabs
// invalidate the whole window, while a new title or image repaints one tab through a fresh layout.
// Calls for a window that is no notebook do nothing, or give a null or empty result.
void invalidate_tab(WINDOW notebook, short tab)
{
    NotebookState* st = zeb::notebook_state(notebook);
    zeb::notebook_layout::Layout l;
    if (st == nullptr || !zeb::notebook_layout::lay_out(notebook, *st, l))
        return;
    const RECT r = zeb::notebook_layout::tab_rect(l, tab);
    if (r.right > r.left)
        zebk_dwin_invalidate_rect(notebook, &r);
}

}  // namespace

extern "C" {

ZEB_API NOTEBK_HEAD zebk_notebk_get_notebk_head(WINDOW notebook)
{
    const NotebookState* st = zeb::notebook_state(notebook);
    return st != nullptr ? st->head : nullptr;
}

// Swaps the pointer only: the old head is not freed and the front position is not reset.
ZEB_API void zebk_notebk_set_notebk_head(WINDOW notebook, NOTEBK_HEAD head)
{
    if (NotebookState* st = zeb::notebook_state(notebook); st != nullptr)
        st->head = head;
}

// A tab inserted at or before the front tab moves it on, so that the shown page stays in front.
ZEB_API void zebk_notebk_add_tab(WINDOW notebook, short tab, const char*, IMAGE)
{
    NotebookState* st = zeb::notebook_state(notebook);
    if (st == nullptr)
        return;
    // With tab 2 in front, an insertion at 2 makes it 3, and one at 3 leaves it alone. A front of
    // -1 stays -1.
    if (st->front_tab >= 0 && tab <= st->front_tab)
        ++st->front_tab;
    zebk_dwin_invalidate_rect(notebook, nullptr);
}

ZEB_API void zebk_notebk_rem_tab(WINDOW notebook, short tab)
{
    NotebookState* st = zeb::notebook_state(notebook);
    if (st == nullptr)
        return;
    if (st->front_tab == tab) {
        st->front_tab = -1;
        st->front_page = -1;
    } else if (st->front_tab > tab) {
        --st->front_tab;
    }
    // With three tabs left, a first_visible of 3 drops to 2. The inner maximum keeps the upper
    // bound at 0 when no tab is left, since std::clamp needs bounds in order.
    const long left = st->head != nullptr ? st->head->tabs->count : 0;
    st->first_visible =
        static_cast<short>(std::clamp<long>(st->first_visible, 0, std::max(0L, left - 1)));
    zebk_dwin_invalidate_rect(notebook, nullptr);
}

ZEB_API void zebk_notebk_add_page(WINDOW notebook, short tab, short page, const char*)
{
    NotebookState* st = zeb::notebook_state(notebook);
    if (st != nullptr && tab == st->front_tab && st->front_page >= 0 && page <= st->front_page)
        ++st->front_page;
}

ZEB_API void zebk_notebk_rem_page(WINDOW notebook, short tab, short page)
{
    NotebookState* st = zeb::notebook_state(notebook);
    if (st == nullptr || tab != st->front_tab)
        return;
    // Both indices are cleared. Otherwise the page that slides into the removed one's place would
    // look as if already in front, and bring_to_front would skip it.
    if (page == st->front_page) {
        st->front_tab = -1;
        st->front_page = -1;
    } else if (page < st->front_page) {
        --st->front_page;
    }
}

ZEB_API void zebk_notebk_set_tab_title(WINDOW notebook, short tab, const char*)
{
    invalidate_tab(notebook, tab);
}

ZEB_API void zebk_notebk_set_tab_image(WINDOW notebook, short tab, IMAGE)
{
    invalidate_tab(notebook, tab);
}

ZEB_API void zebk_notebk_set_page_title(WINDOW, short, short, const char*) {}

ZEB_API void zebk_notebk_set_front_page(WINDOW notebook, short tab, short page)
{
    zeb::bring_to_front(notebook, tab, page);
}

// The rectangle is emptied first, so a failed layout or a window of another type gives zeros
// rather than stale values.
ZEB_API void zebk_notebk_get_face_rect(WINDOW notebook, RECT* rect)
{
    if (rect == nullptr)
        return;
    *rect = RECT{};
    NotebookState* st = zeb::notebook_state(notebook);
    zeb::notebook_layout::Layout l;
    if (st != nullptr && zeb::notebook_layout::lay_out(notebook, *st, l))
        *rect = zeb::notebook_layout::face_rect(l);
}

ZEB_API long zebk_notebk_destroy_image_list(WINDOW)
{
    return 1;
}

}  // extern "C"
