// The state of a tree view, kept in the type area of its window record.
#pragma once

#include <cstdint>

#include "core/memory/allocator.h"
#include "zeb/tools.h"
#include "zeb/treeview.h"

namespace zeb::treeview {

constexpr int kHorizontalBarId = 1;
constexpr int kVerticalBarId = 2;

// One row of the last build. Depths and links are taken then, so that drawing a band later
// reads no node that may have gone since.
struct Row {
    TREEVIEW_NODE node;
    int depth;
    int parent_row;      // -1 for a row without a shown parent
    int last_child_row;  // -1 unless a container that shows children
};

struct Band {
    int width = 0;   // of the pixmap
    int height = 0;  // of the pixmap; a band of the content from top
    int top = 0;
    bool rendered = false;  // the pixmap holds the rows of the band as they were last built
};

// What the rows of the last build were built from. While all of it is as it was, the rows and
// what was measured of them still hold.
struct BuiltFrom {
    bool valid = false;
    std::uint64_t node_changes = 0;
    long attributes = 0;
    int indent = 0;
    int line_height = 0;
    int leading = 0;
    int ascent = 0;
    FONT font = nullptr;

    bool operator==(const BuiltFrom&) const = default;
};

struct View {
    int id = 0;
    long value = 0;
    char* title = nullptr;
    TREEVIEW_NODE root = nullptr;
    Vector<Row> rows;  // one per row of the last build, in display order
    WINDOW hbar = nullptr;
    bool hbar_shown = false;
    WINDOW vbar = nullptr;
    bool vbar_shown = false;
    IMAGE default_item = nullptr;
    IMAGE default_collapsed = nullptr;
    IMAGE default_expanded = nullptr;
    int indent = 20;
    int line_height = 1;
    bool automatic_line_height = false;
    WINDOW pixmap = nullptr;
    long attributes = 0;
    bool suspended = false;
    // What the last build measured.
    int content_width = 0;
    int content_height = 0;
    int ascent = 0;
    int leading = 0;
    BuiltFrom built;
    Band band;
};

// The state of a live tree view, or NULL for any other handle.
View* view_of(WINDOW win);
// Whether the window is still the live tree view with that state: any call into the
// application may have destroyed it.
bool still_there(WINDOW win, const View* view);

// A usable line height: rows, hit tests and keys divide by it.
inline int row_height(const View& view)
{
    return view.line_height > 0 ? view.line_height : 1;
}

// The row's node, unless the row is past the last build or its node has been destroyed since.
TREEVIEW_NODE node_at(const View& view, long row);

// The scroll bars' sizes, attributes of the system.
int hbar_height();
int vbar_width();

// Background colour of the view: its own control colours, else its parent's, else its tools.
COLOR background_of(WINDOW win);
COLOR foreground_of(WINDOW win);
void fill_background(WINDOW win, const RECT& rect);

// Makes sure that the pixmap holds the rows around the content position top for a view of
// the height, rendering another band when it does not.
void cover(WINDOW win, View& view, int top, int height);

// Builds the rows and renders the band around the view. With reuse, rows that are still
// current are kept as they are, which is what an exposure wants.
void build(WINDOW win, View& view, bool reuse);

void clear_selection(View& view);

}  // namespace zeb::treeview
