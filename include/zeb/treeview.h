/* Tree views: a node tree, and the control that the toolkit draws itself to show it. */
#ifndef ZEB_TREEVIEW_H
#define ZEB_TREEVIEW_H

#include "zeb/event.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* The control type of a tree view's E_CONTROL notifications. */
#define WC_TREEVIEW 27

/* Node types. The node functions take every nonzero type for a container. */
#define TREEVIEW_NODE_LEAF 0
#define TREEVIEW_NODE_CONTAINER 1

/* Attributes of a tree view. */
#define TREEVIEW_ATTR_NO_BORDER 0x1L /* read at creation only */
#define TREEVIEW_ATTR_SHOW_ROOT 0x2L /* else the root is hidden and kept expanded */
#define TREEVIEW_ATTR_LINES 0x20L
#define TREEVIEW_ATTR_LINES_2 0x40L    /* the same as TREEVIEW_ATTR_LINES */
#define TREEVIEW_ATTR_RECURSIVE 0x200L /* toggling expands or collapses the whole subtree */
#define TREEVIEW_ATTR_SELECT_NONE 0x1000L
#define TREEVIEW_ATTR_SELECT_SINGLE 0x2000L   /* also enables Enter, Up and Down */
#define TREEVIEW_ATTR_SELECT_MULTIPLE 0x4000L /* Control with a click adds to the selection */

typedef struct TREEVIEW_NODE_REC* TREEVIEW_NODE;

/* Asked before the view toggles the node; FALSE cancels the toggle and its notification. */
typedef BOOLEAN (*TREEVIEW_CALLBACK)(WINDOW view, TREEVIEW_NODE node);

/* One node. The application reads these fields; it changes them only through the functions
   below, which keep the counts and links consistent. */
typedef struct TREEVIEW_NODE_REC {
    int type;              /* TREEVIEW_NODE_ */
    BOOLEAN root;          /* 1 on the root that a tree view makes */
    IMAGE item_image;      /* owned; shown for a leaf */
    IMAGE collapsed_image; /* owned; shown for a collapsed container */
    IMAGE expanded_image;  /* owned; shown for an expanded container */
    char* text;            /* owned; NULL reads as "" */
    BOOLEAN expanded;
    int children;
    int visible_children; /* children while expanded, else 0 */
    TREEVIEW_NODE parent;
    TREEVIEW_NODE first_child;
    TREEVIEW_NODE previous;
    TREEVIEW_NODE next;
    BOOLEAN selected;
    void* app_data; /* the caller's, never freed here */
    TREEVIEW_CALLBACK callback;
    /* Private: the end of the child list, and the child last reached by index. */
    TREEVIEW_NODE last_child;
    TREEVIEW_NODE cursor;
    int cursor_index;
} TREEVIEW_NODE_REC;

/* Nodes
 *
 * Every function takes the node first and does not check it for NULL. A node owns its texts,
 * images and children: destroying it destroys its subtree. */

/* A new unlinked node with copies of the images and the text; NULL when memory fails. A copy
   that fails leaves its field NULL. */
ZEB_API TREEVIEW_NODE zebv_treeview_create_node(int type, IMAGE item_image, IMAGE collapsed_image,
                                                IMAGE expanded_image, const char* text,
                                                TREEVIEW_CALLBACK callback, void* app_data);
/* Unlinks the node and destroys it with its subtree. */
ZEB_API void zebv_treeview_destroy_node(TREEVIEW_NODE node);
/* Unlinks the node from its parent; it keeps its children and then belongs to the caller.
   TRUE. */
ZEB_API BOOLEAN zebv_treeview_remove_child_node(TREEVIEW_NODE node);
/* Appends an unlinked child after the parent's last child; FALSE and no change for a leaf. */
ZEB_API BOOLEAN zebv_treeview_add_child_node(TREEVIEW_NODE parent, TREEVIEW_NODE child);
/* Collapses an expanded container with its subtree, destroys all children whatever the new
   type, and stores the type. */
ZEB_API void zebv_treeview_set_node_type(TREEVIEW_NODE node, int type);
ZEB_API int zebv_treeview_get_node_type(TREEVIEW_NODE node);
ZEB_API void zebv_treeview_node_set_root(TREEVIEW_NODE node, BOOLEAN flag);
ZEB_API void* zebv_treeview_get_node_data(TREEVIEW_NODE node);
ZEB_API void zebv_treeview_set_node_data(TREEVIEW_NODE node, void* data);
ZEB_API TREEVIEW_CALLBACK zebv_treeview_get_node_callback(TREEVIEW_NODE node);
ZEB_API void zebv_treeview_set_node_callback(TREEVIEW_NODE node, TREEVIEW_CALLBACK callback);
/* The node's own images, still owned by the node, or NULL. */
ZEB_API IMAGE zebv_treeview_get_node_image_item(TREEVIEW_NODE node);
ZEB_API IMAGE zebv_treeview_get_node_image_collapsed(TREEVIEW_NODE node);
ZEB_API IMAGE zebv_treeview_get_node_image_expanded(TREEVIEW_NODE node);
/* Store a copy of the image (NULL for NULL) in place of the old one and return the copy; the
   image may be the one the node holds. */
ZEB_API IMAGE zebv_treeview_set_node_image_item(TREEVIEW_NODE node, IMAGE image);
ZEB_API IMAGE zebv_treeview_set_node_image_collapsed(TREEVIEW_NODE node, IMAGE image);
ZEB_API IMAGE zebv_treeview_set_node_image_expanded(TREEVIEW_NODE node, IMAGE image);
/* Copies the text, whole characters, into the buffer of size bytes, always terminated when
   size is above 0; a node without text gives "". Returns the buffer. */
ZEB_API char* zebv_treeview_get_node_string(TREEVIEW_NODE node, char* buffer, int size);
/* Stores a copy of the text (which may be the node's own) and returns it; NULL for NULL or
   when memory fails. */
ZEB_API char* zebv_treeview_set_node_string(TREEVIEW_NODE node, const char* text);
ZEB_API TREEVIEW_NODE zebv_treeview_get_parent_node(TREEVIEW_NODE node);
/* The child at the index from 0, or NULL outside the children. */
ZEB_API TREEVIEW_NODE zebv_treeview_get_child_node(TREEVIEW_NODE node, int index);
ZEB_API int zebv_treeview_get_node_num_children(TREEVIEW_NODE node);
ZEB_API int zebv_treeview_get_node_num_vis_children(TREEVIEW_NODE node);
/* The number of rows that the node's subtree shows below the node. */
ZEB_API int zebv_treeview_get_node_num_all_vis_children(TREEVIEW_NODE node);
/* Appends the shown descendants in display order at nodes[*count], raising *count, and drops
   those beyond maximum. */
ZEB_API void zebv_treeview_get_node_all_vis_children(TREEVIEW_NODE node, TREEVIEW_NODE* nodes,
                                                     int* count, int maximum);
/* Expand or collapse a container, first each child with the same flag when recursive; a leaf
   is left alone. */
ZEB_API void zebv_treeview_expand_node(TREEVIEW_NODE node, BOOLEAN recursive);
ZEB_API void zebv_treeview_collapse_node(TREEVIEW_NODE node, BOOLEAN recursive);
ZEB_API BOOLEAN zebv_treeview_node_expanded(TREEVIEW_NODE node);
/* Stores the selected flag and nothing else. */
ZEB_API void zebv_treeview_select_node_simple(TREEVIEW_NODE node, BOOLEAN flag);
ZEB_API BOOLEAN zebv_treeview_node_selected(TREEVIEW_NODE node);
/* Clears the selected flag of the node and of every node below it. */
ZEB_API void zebv_treeview_unselect_all_nodes(TREEVIEW_NODE node);
/* The number of ancestors: 0 for a node without parent. */
ZEB_API int zebv_treeview_node_get_depth(TREEVIEW_NODE node);
/* Appends the node's links and text to the file "tree-dump" in the current directory, with
   depth tabs before each line; a depth of 0 or less starts with a separator line, one of 0 or
   more goes on to the children with depth + 1. A file that cannot be opened skips lines. */
ZEB_API void zebv_treeview_dump_node(TREEVIEW_NODE node, int depth);

/* The control
 *
 * A tree view is a plain child window that shows the rows of its root's tree. The application
 * changes the tree with the node functions, then calls zebv_treeview_update (or suspends the
 * view around many changes). The view tells its parent of every click, toggle and key with an
 * E_CONTROL of type WC_TREEVIEW, dispatched at once; the parent may destroy the view from it. */

/* A new tree view under the parent, with a copy of the title and the default images, an empty
   root "Root Node" and the attributes; a line height below 1 follows the font. NULL when the
   window cannot be created. Destroyed with its window. */
ZEB_API WINDOW zebv_treeview_create(WINDOW parent, const RECT* rect, const char* title, long value,
                                    void* app_data, int id, IMAGE item_image, IMAGE collapsed_image,
                                    IMAGE expanded_image, long attributes, int line_height);
/* The view's event handler; 0. */
ZEB_API long zebv_treeview_eh(WINDOW view, EVENT* event);
/* Frees what the view owns, its tree included; its window does this on E_DESTROY. */
ZEB_API void zebv_treeview_destroy(WINDOW view);
/* Lays the rows out again from the tree and renders those around the view. */
ZEB_API void zebv_treeview_build_view(WINDOW view);
/* Places the scroll bars and shows the rows in view; FALSE when there are no rows. */
ZEB_API BOOLEAN zebv_treeview_draw_view(WINDOW view);
/* Build, then draw. */
ZEB_API void zebv_treeview_update(WINDOW view);
/* While suspended, size and update events and the selection function leave the screen
   alone; resuming builds and draws once. */
ZEB_API void zebv_treeview_suspend(WINDOW view);
ZEB_API void zebv_treeview_resume(WINDOW view);
/* Selects or deselects the node as the view's selection mode allows, then builds and draws
   unless suspended. */
ZEB_API void zebv_treeview_select_node(WINDOW view, TREEVIEW_NODE node, BOOLEAN flag);
/* The root, owned by the view. */
ZEB_API TREEVIEW_NODE zebv_treeview_get_root_node(WINDOW view);
ZEB_API long zebv_treeview_get_attributes(WINDOW view);
/* Takes effect at the next build. */
ZEB_API void zebv_treeview_set_attributes(WINDOW view, long attributes);
ZEB_API int zebv_treeview_get_line_height(WINDOW view);
/* A height above 0 is kept; 0 or less follows the view's font from now on. Takes effect at
   the next build. */
ZEB_API void zebv_treeview_set_line_height(WINDOW view, long height);

ZEB_END_DECLS

#endif
