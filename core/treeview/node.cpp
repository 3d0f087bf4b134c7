// Tree view nodes: plain heap records linked into a tree, knowing nothing of windows.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/memory/live.h"
#include "core/memory/module_context.h"
#include "core/treeview/changes.h"
#include "zeb/image.h"
#include "zeb/memory.h"
#include "zeb/str.h"
#include "zeb/treeview.h"

namespace zeb::treeview {
namespace {

// One count for the nodes of all trees, so a change in one tree also makes views of other trees
// lay their rows out again at their next build.
struct Changes {
    std::uint64_t count;
};
constinit ModuleContext<Changes> changes;

}  // namespace

std::uint64_t node_changes()
{
    return changes->count;
}

// Has to be called by whatever changes a link, type, text, image, expansion or selection. The
// callback, the application data and the root flag go without it, as no row is built from them.
void note_node_change()
{
    ++changes->count;
}

}  // namespace zeb::treeview

using zeb::treeview::note_node_change;

namespace {

constexpr int kMaxDumpDepth = 263;
constexpr const char* kDumpFile = "tree-dump";

// A node owns copies of its images, so the caller keeps its own and may destroy them at once. NULL
// stays NULL, which lets the view's default image show.
IMAGE copy_of(IMAGE image)
{
    return image != nullptr ? zebv_image_duplicate(image) : nullptr;
}

// Copies before the old value goes, since the new one may be that very value.
IMAGE replace_image(IMAGE& field, IMAGE image)
{
    note_node_change();
    IMAGE copy = copy_of(image);
    if (field != nullptr)
        zebv_image_destroy(field);
    field = copy;
    return copy;
}

// Any type other than the leaf may have children. Code that tests for TREEVIEW_NODE_CONTAINER
// instead asks for something narrower.
bool is_container(const TREEVIEW_NODE_REC& node)
{
    return node.type != TREEVIEW_NODE_LEAF;
}

// Takes the node out of its parent's list and leaves its own children on it. A node without a
// parent is in no list, so there is nothing to undo.
void unlink(TREEVIEW_NODE node)
{
    TREEVIEW_NODE parent = node->parent;
    if (parent == nullptr)
        return;
    note_node_change();
    if (node->previous != nullptr)
        node->previous->next = node->next;
    else
        parent->first_child = node->next;
    if (node->next != nullptr)
        node->next->previous = node->previous;
    if (parent->last_child == node)
        parent->last_child = node->previous;
    // The remembered child may be this node, and the index of a later one has just shifted, so the
    // next lookup starts afresh.
    parent->cursor = nullptr;
    --parent->children;
    // An expanded node counts its direct children as visible, a collapsed one has 0. Adding,
    // removing, expanding and collapsing keep to this rule.
    if (parent->expanded != FALSE)
        --parent->visible_children;
    // zebv_treeview_add_child_node relies on cleared links: it does not reset the next pointer of
    // the node it appends.
    node->parent = nullptr;
    node->previous = nullptr;
    node->next = nullptr;
}

// Releases what the node owns and then the record. It does not look at links, so the node must be
// unlinked and without children by now.
void free_node(TREEVIEW_NODE node)
{
    for (IMAGE image : {node->item_image, node->collapsed_image, node->expanded_image}) {
        if (image != nullptr)
            zebv_image_destroy(image);
    }
    zebv_mem_free(node->text);
    // Must come before the memory is released, since the allocator may hand the same address out
    // again.
    zeb::live::remove(node);
    zebv_mem_free(node);
}

// Without recursion, so that a tree of any depth goes: the deepest first child goes first.
void destroy_subtree(TREEVIEW_NODE top)
{
    // For a top with children a and b, where a holds c, the order is c, a, b, top. After each
    // removal the walk goes back to the parent and down again through whatever is now its first
    // child.
    TREEVIEW_NODE node = top;
    for (;;) {
        while (node->first_child != nullptr)
            node = node->first_child;
        // Read before unlink clears it. The top counts as having no parent, so the loop ends there
        // even when the top hangs in a larger tree.
        TREEVIEW_NODE parent = node == top ? nullptr : node->parent;
        unlink(node);
        free_node(node);
        if (parent == nullptr)
            return;
        node = parent;
    }
}

// Ends because destroying the first child also unlinks it, which moves first_child on to the next
// one.
void destroy_children(TREEVIEW_NODE node)
{
    while (node->first_child != nullptr)
        zebv_treeview_destroy_node(node->first_child);
}

// Turns an address into a number for the dump. The upper half of a 64-bit address is dropped,
// which still lets a reader match the links of one dump by eye.
int low_32_bits(const void* p)
{
    return static_cast<int>(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p)));
}

void dump_one(TREEVIEW_NODE node, int depth)
{
    // Zeroed and one byte longer than the deepest indent, so the tabs end in a terminator even at
    // depth 263, where deeper levels stop indenting.
    char prefix[kMaxDumpDepth + 1]{};
    const int tabs = depth < 0 ? 0 : (depth > kMaxDumpDepth ? kMaxDumpDepth : depth);
    std::memset(prefix, '\t', static_cast<std::size_t>(tabs));
    // Opened for appending and closed again for each node, so the nodes of a dump, and later
    // dumps, follow one another in the file.
    std::FILE* file = std::fopen(kDumpFile, "a");
    if (file == nullptr)
        return;
    // The rule marks where a dump starts; the nodes below the first have a depth above 0.
    if (depth <= 0)
        std::fputs("------------------------------\n", file);
    std::fprintf(file, "%sNode: %d\n", prefix, low_32_bits(node));
    std::fprintf(file, "%sNode->string: %s\n", prefix, node->text != nullptr ? node->text : "");
    std::fprintf(file, "%sNode->parent: %d\n", prefix, low_32_bits(node->parent));
    std::fprintf(file, "%sNode->child: %d\n", prefix, low_32_bits(node->first_child));
    std::fprintf(file, "%sNode->previous: %d\n", prefix, low_32_bits(node->previous));
    std::fprintf(file, "%sNode->next: %d\n", prefix, low_32_bits(node->next));
    std::fclose(file);
}

}  // namespace

extern "C" {

// Makes a node that is in no tree yet. The zeroed record gives it no links, no children, and a
// collapsed and unselected state. The caller owns it until it is added to a parent.
ZEB_API TREEVIEW_NODE zebv_treeview_create_node(int type, IMAGE item_image, IMAGE collapsed_image,
                                                IMAGE expanded_image, const char* text,
                                                TREEVIEW_CALLBACK callback, void* app_data)
{
    auto* node = static_cast<TREEVIEW_NODE>(zebv_mem_zalloc(sizeof(TREEVIEW_NODE_REC)));
    if (node == nullptr)
        return nullptr;
    // A node that cannot be registered as live is given back, so the caller gets either a
    // registered node or NULL.
    if (!zeb::live::add(node, zeb::live::Kind::treeview_node)) {
        zebv_mem_free(node);
        return nullptr;
    }
    node->type = type;
    node->item_image = copy_of(item_image);
    node->collapsed_image = copy_of(collapsed_image);
    node->expanded_image = copy_of(expanded_image);
    node->text = zebv_str_duplicate(text);
    node->callback = callback;
    node->app_data = app_data;
    return node;
}

// Destroys the node with everything below it, and takes it out of its parent first if it has one.
ZEB_API void zebv_treeview_destroy_node(TREEVIEW_NODE node)
{
    destroy_subtree(node);
}

// Detaches the node with its subtree but frees nothing: it belongs to the caller again, who may
// add it elsewhere or destroy it. The result is TRUE even for a node that had no parent.
ZEB_API BOOLEAN zebv_treeview_remove_child_node(TREEVIEW_NODE node)
{
    unlink(node);
    return TRUE;
}

// Appends the child as the last one. The child must not be in a list already, because its old
// neighbours are not told. A leaf as parent is refused with FALSE, and the child is left as it
// was.
ZEB_API BOOLEAN zebv_treeview_add_child_node(TREEVIEW_NODE parent, TREEVIEW_NODE child)
{
    if (!is_container(*parent))
        return FALSE;
    note_node_change();
    child->parent = parent;
    if (parent->first_child == nullptr) {
        parent->first_child = child;
    } else {
        parent->last_child->next = child;
        child->previous = parent->last_child;
    }
    // The parent's cursor can stay, since appending shifts no index.
    parent->last_child = child;
    ++parent->children;
    if (parent->expanded != FALSE)
        ++parent->visible_children;
    return TRUE;
}

// The children are destroyed whatever the new type is, even if it equals the present one. A caller
// that wants to keep them has to remove them first.
ZEB_API void zebv_treeview_set_node_type(TREEVIEW_NODE node, int type)
{
    note_node_change();
    if (node->type == TREEVIEW_NODE_CONTAINER && node->expanded != FALSE)
        zebv_treeview_collapse_node(node, TRUE);
    destroy_children(node);
    node->type = type;
}

ZEB_API int zebv_treeview_get_node_type(TREEVIEW_NODE node)
{
    return node->type;
}

ZEB_API void zebv_treeview_node_set_root(TREEVIEW_NODE node, BOOLEAN flag)
{
    node->root = flag;
}

ZEB_API void* zebv_treeview_get_node_data(TREEVIEW_NODE node)
{
    return node->app_data;
}

ZEB_API void zebv_treeview_set_node_data(TREEVIEW_NODE node, void* data)
{
    node->app_data = data;
}

ZEB_API TREEVIEW_CALLBACK zebv_treeview_get_node_callback(TREEVIEW_NODE node)
{
    return node->callback;
}

ZEB_API void zebv_treeview_set_node_callback(TREEVIEW_NODE node, TREEVIEW_CALLBACK callback)
{
    node->callback = callback;
}

ZEB_API IMAGE zebv_treeview_get_node_image_item(TREEVIEW_NODE node)
{
    return node->item_image;
}

ZEB_API IMAGE zebv_treeview_get_node_image_collapsed(TREEVIEW_NODE node)
{
    return node->collapsed_image;
}

ZEB_API IMAGE zebv_treeview_get_node_image_expanded(TREEVIEW_NODE node)
{
    return node->expanded_image;
}

// The result is the node's own copy, which lives until the image is replaced or the node
// destroyed. Passing NULL removes the image. The two setters below work alike.
ZEB_API IMAGE zebv_treeview_set_node_image_item(TREEVIEW_NODE node, IMAGE image)
{
    return replace_image(node->item_image, image);
}

ZEB_API IMAGE zebv_treeview_set_node_image_collapsed(TREEVIEW_NODE node, IMAGE image)
{
    return replace_image(node->collapsed_image, image);
}

ZEB_API IMAGE zebv_treeview_set_node_image_expanded(TREEVIEW_NODE node, IMAGE image)
{
    return replace_image(node->expanded_image, image);
}

// Copies the text into the caller's buffer and cuts it to fit. A NULL buffer or a size below 1
// comes back untouched.
ZEB_API char* zebv_treeview_get_node_string(TREEVIEW_NODE node, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return buffer;
    // The copy may fill all it is given without a terminator: give it one byte less.
    const long written =
        zebv_str_copy_n_size(buffer, node->text != nullptr ? node->text : "", size - 1);
    // The count is held within 0 and size - 1 before it serves as an index. With a size of 10 the
    // copy gets 9 bytes and the terminator goes to index 9 at most; a failed copy gives an empty
    // text.
    buffer[written < 0 ? 0 : (written > size - 1 ? size - 1 : written)] = '\0';
    return buffer;
}

ZEB_API char* zebv_treeview_set_node_string(TREEVIEW_NODE node, const char* text)
{
    note_node_change();
    // Duplicated before the old text is released, because text may point into the node's own
    // string.
    char* copy = zebv_str_duplicate(text);
    zebv_mem_free(node->text);
    node->text = copy;
    return copy;
}

ZEB_API TREEVIEW_NODE zebv_treeview_get_parent_node(TREEVIEW_NODE node)
{
    return node->parent;
}

// Walks from the nearest of the first child, the last child and the child last reached, so
// that asking for every child in turn is linear.
ZEB_API TREEVIEW_NODE zebv_treeview_get_child_node(TREEVIEW_NODE node, int index)
{
    if (index < 0 || index >= node->children)
        return nullptr;
    TREEVIEW_NODE child = node->first_child;
    int at = 0;
    // The cursor helps when it lies at or before the wanted child; for an earlier index the walk
    // starts from the first child instead.
    if (node->cursor != nullptr && node->cursor_index <= index) {
        child = node->cursor;
        at = node->cursor_index;
    }
    // Compares the way back from the end with the way forward. With 100 children, the cursor at 40
    // and index 90, that is 9 steps against 50, so the walk starts at the last child.
    if (node->children - 1 - index < index - at) {
        child = node->last_child;
        at = node->children - 1;
    }
    for (; at < index; ++at)
        child = child->next;
    for (; at > index; --at)
        child = child->previous;
    node->cursor = child;
    node->cursor_index = index;
    return child;
}

ZEB_API int zebv_treeview_get_node_num_children(TREEVIEW_NODE node)
{
    return node->children;
}

ZEB_API int zebv_treeview_get_node_num_vis_children(TREEVIEW_NODE node)
{
    return node->visible_children;
}

// Counts the rows that show below the node, without the node itself. An open node with three
// children, one of them open with two of its own, gives 3 + 2 = 5.
ZEB_API int zebv_treeview_get_node_num_all_vis_children(TREEVIEW_NODE node)
{
    int count = node->visible_children;
    if (node->expanded != FALSE) {
        for (TREEVIEW_NODE child = node->first_child; child != nullptr; child = child->next)
            count += zebv_treeview_get_node_num_all_vis_children(child);
    }
    return count;
}

// Fills nodes in the order the rows appear, a child before its own children. The count runs on
// through the recursion, so the caller must set it before the call, usually to 0. Nodes beyond
// maximum are left out.
ZEB_API void zebv_treeview_get_node_all_vis_children(TREEVIEW_NODE node, TREEVIEW_NODE* nodes,
                                                     int* count, int maximum)
{
    if (node->expanded == FALSE)
        return;
    for (TREEVIEW_NODE child = node->first_child; child != nullptr; child = child->next) {
        if (*count < maximum)
            nodes[(*count)++] = child;
        zebv_treeview_get_node_all_vis_children(child, nodes, count, maximum);
    }
}

// Without recursion the children keep their own state, so a branch left open inside a closed node
// shows open again. Leaves end the recursion at the first test.
ZEB_API void zebv_treeview_expand_node(TREEVIEW_NODE node, BOOLEAN recursive)
{
    if (!is_container(*node))
        return;
    note_node_change();
    if (recursive != FALSE) {
        for (TREEVIEW_NODE child = node->first_child; child != nullptr; child = child->next)
            zebv_treeview_expand_node(child, TRUE);
    }
    node->expanded = TRUE;
    node->visible_children = node->children;
}

// Mirrors the expansion: without recursion the descendants stay marked as open and come back that
// way when this node is opened.
ZEB_API void zebv_treeview_collapse_node(TREEVIEW_NODE node, BOOLEAN recursive)
{
    if (!is_container(*node))
        return;
    note_node_change();
    if (recursive != FALSE) {
        for (TREEVIEW_NODE child = node->first_child; child != nullptr; child = child->next)
            zebv_treeview_collapse_node(child, TRUE);
    }
    node->visible_children = 0;
    node->expanded = FALSE;
}

ZEB_API BOOLEAN zebv_treeview_node_expanded(TREEVIEW_NODE node)
{
    return node->expanded;
}

// Marks this node alone. Keeping to a single selection is up to the caller, as press and move do
// by clearing the old one first.
ZEB_API void zebv_treeview_select_node_simple(TREEVIEW_NODE node, BOOLEAN flag)
{
    note_node_change();
    node->selected = flag;
}

ZEB_API BOOLEAN zebv_treeview_node_selected(TREEVIEW_NODE node)
{
    return node->selected;
}

// Goes through collapsed branches as well and includes the node itself, so no hidden node stays
// selected.
ZEB_API void zebv_treeview_unselect_all_nodes(TREEVIEW_NODE node)
{
    note_node_change();
    for (TREEVIEW_NODE child = node->first_child; child != nullptr; child = child->next)
        zebv_treeview_unselect_all_nodes(child);
    node->selected = FALSE;
}

// Counts the ancestors: a node without a parent has depth 0, its children 1.
ZEB_API int zebv_treeview_node_get_depth(TREEVIEW_NODE node)
{
    int depth = 0;
    for (TREEVIEW_NODE up = node->parent; up != nullptr; up = up->parent)
        ++depth;
    return depth;
}

// Writes the node and its whole subtree, collapsed branches included. A negative depth writes this
// node alone.
ZEB_API void zebv_treeview_dump_node(TREEVIEW_NODE node, int depth)
{
    dump_one(node, depth);
    if (depth < 0)
        return;
    for (TREEVIEW_NODE child = node->first_child; child != nullptr; child = child->next)
        zebv_treeview_dump_node(child, depth + 1);
}

}  // extern "C"
