// The records of a notebook's model and the walks that find them.
#pragma once

#include "zeb/dlist.h"
#include "zeb/notebk.h"
#include "zeb/types.h"

struct zeb_notebk_head {
    dlist* tabs;
    short front_tab;    // -1 when the notebook has no tabs
    short image_width;  // the common size of tab images, 0 x 0 until the first is set
    short image_height;
};

namespace zeb::notebook {

struct Page {
    WINDOW face;
    char* title;
    void* data;
    void* native;
};

struct Tab {
    dlist* pages;
    char* title;
    IMAGE image;
    short top_page;  // -1 while the tab has no pages
    void* native;
};

// The notebook's model; NULL after "Internal error" when it has none.
NOTEBK_HEAD head_of(WINDOW notebook);
// The tab or page at the index; NULL after "Internal error" when there is none.
Tab* tab_of(WINDOW notebook, short tab);
Page* page_of(WINDOW notebook, short tab, short page);
// The same without a report, for walks that look.
Tab* nth_tab(NOTEBK_HEAD head, long index);
Page* nth_page(const Tab& tab, long index);
dlist_node* nth_node(dlist* list, long index);
// The index of a tab of the model.
short tab_index(NOTEBK_HEAD head, const Tab* tab);

// Reports the misuse of a notebook, a missing tab or page.
void report_internal_error();

// Inserts the data at the index of the list: at the head for 0 or less and for an empty list,
// at the tail past the end. The index it took, or -1 when memory fails.
long insert_at(dlist* list, void* data, long index);

// The copy of a tab image at the common size, which the first image fixes; NULL for NULL.
IMAGE scaled_copy(zeb_notebk_head& head, IMAGE image);

}  // namespace zeb::notebook
