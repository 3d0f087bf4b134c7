// Tree view nodes: links and counts, texts and images that the node owns, and the dump.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/scratch_dir.h"
#include "zeb/image.h"
#include "zeb/treeview.h"

namespace {

TREEVIEW_NODE container(const char* text)
{
    return zebv_treeview_create_node(TREEVIEW_NODE_CONTAINER, nullptr, nullptr, nullptr, text,
                                     nullptr, nullptr);
}

TREEVIEW_NODE leaf(const char* text)
{
    return zebv_treeview_create_node(TREEVIEW_NODE_LEAF, nullptr, nullptr, nullptr, text, nullptr,
                                     nullptr);
}

TEST(TreeViewNode, LinksAndCountsFollowAddsRemovesAndToggles)
{
    TREEVIEW_NODE top = container("top");
    TREEVIEW_NODE inner = container("inner");
    TREEVIEW_NODE a = leaf("a");
    ASSERT_TRUE(zebv_treeview_add_child_node(top, inner));
    ASSERT_TRUE(zebv_treeview_add_child_node(top, a));
    for (const char* name : {"x", "y", "z"})
        zebv_treeview_add_child_node(inner, leaf(name));
    EXPECT_EQ(zebv_treeview_get_node_num_children(top), 2);
    EXPECT_EQ(zebv_treeview_get_node_num_vis_children(top), 0);  // collapsed

    // A leaf takes no children. The refused node stays unlinked, so the test still has to destroy
    // it itself.
    TREEVIEW_NODE refused = leaf("refused");
    EXPECT_FALSE(zebv_treeview_add_child_node(a, refused));
    EXPECT_EQ(zebv_treeview_get_parent_node(refused), nullptr);
    EXPECT_EQ(zebv_treeview_get_node_num_children(a), 0);
    zebv_treeview_destroy_node(refused);

    // TRUE expands inner as well, which makes five visible nodes below top: inner, x, y, z and a.
    zebv_treeview_expand_node(top, TRUE);
    EXPECT_EQ(zebv_treeview_get_node_num_all_vis_children(top), 5);
    TREEVIEW_NODE shown[5]{};
    int count = 0;
    // The limit of 2 ends the walk early. A parent comes before its children, so x follows inner
    // and a is not reached.
    zebv_treeview_get_node_all_vis_children(top, shown, &count, 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(shown[0], inner);
    EXPECT_EQ(shown[1], zebv_treeview_get_child_node(inner, 0));

    // A plain collapse keeps what is below; the count comes back with the expand.
    zebv_treeview_collapse_node(top, FALSE);
    EXPECT_EQ(zebv_treeview_get_node_num_all_vis_children(top), 0);
    EXPECT_TRUE(zebv_treeview_node_expanded(inner));
    zebv_treeview_expand_node(top, FALSE);
    EXPECT_EQ(zebv_treeview_get_node_num_all_vis_children(top), 5);

    // Removal unlinks inner but leaves its own children attached. It now heads a separate tree, so
    // its leaf z goes from depth 2 to depth 1, and back to 2 once inner is added again.
    zebv_treeview_remove_child_node(inner);
    EXPECT_EQ(zebv_treeview_get_node_num_children(top), 1);
    EXPECT_EQ(zebv_treeview_get_node_num_vis_children(top), 1);
    EXPECT_EQ(zebv_treeview_get_child_node(top, 0), a);
    EXPECT_EQ(zebv_treeview_node_get_depth(zebv_treeview_get_child_node(inner, 2)), 1);
    // Appending after a removal lands after the last child that is left.
    zebv_treeview_add_child_node(top, inner);
    EXPECT_EQ(zebv_treeview_get_child_node(top, 1), inner);
    EXPECT_EQ(inner->previous, a);
    EXPECT_EQ(zebv_treeview_node_get_depth(zebv_treeview_get_child_node(inner, 2)), 2);

    // Setting the type empties and collapses the node even though it already is a container.
    zebv_treeview_set_node_type(inner, TREEVIEW_NODE_CONTAINER);
    EXPECT_EQ(zebv_treeview_get_node_num_children(inner), 0);
    EXPECT_EQ(inner->first_child, nullptr);
    EXPECT_FALSE(zebv_treeview_node_expanded(inner));
    zebv_treeview_destroy_node(top);
}

TEST(TreeViewNode, ChildrenByIndexInAnyOrder)
{
    TREEVIEW_NODE top = container("top");
    constexpr int kChildren = 50;
    TREEVIEW_NODE children[kChildren];
    for (TREEVIEW_NODE& child : children) {
        child = leaf("c");
        zebv_treeview_add_child_node(top, child);
    }
    // The order mixes both ends, the middle, neighbours in either direction and a repeated 0, so
    // the answer may not depend on which child was asked for before.
    for (int index : {0, 49, 25, 26, 24, 3, 48, 0, 30, 29})
        EXPECT_EQ(zebv_treeview_get_child_node(top, index), children[index]) << index;
    EXPECT_EQ(zebv_treeview_get_child_node(top, kChildren), nullptr);
    EXPECT_EQ(zebv_treeview_get_child_node(top, -1), nullptr);
    // Destroying a linked child closes the gap: the old child 31 answers to index 30, while 29
    // keeps its place.
    zebv_treeview_destroy_node(children[30]);
    EXPECT_EQ(zebv_treeview_get_child_node(top, 30), children[31]);
    EXPECT_EQ(zebv_treeview_get_child_node(top, 29), children[29]);
    zebv_treeview_destroy_node(top);
}

// The stored text and image may be what the setter is given back.
TEST(TreeViewNode, SettersTakeBackTheirOwnValue)
{
    IMAGE image = zebv_image_create(IMAGE_FORMAT_DIRECT, 4, 3);
    ASSERT_NE(image, nullptr);
    TREEVIEW_NODE node = zebv_treeview_create_node(TREEVIEW_NODE_LEAF, image, image, image, "kept",
                                                   nullptr, nullptr);
    // The node holds images of its own, so the source can go before the node is used.
    zebv_image_destroy(image);
    EXPECT_STREQ(zebv_treeview_set_node_string(node, node->text), "kept");
    using Setter = IMAGE (*)(TREEVIEW_NODE, IMAGE);
    using Getter = IMAGE (*)(TREEVIEW_NODE);
    const std::pair<Setter, Getter> images[] = {
        {zebv_treeview_set_node_image_item, zebv_treeview_get_node_image_item},
        {zebv_treeview_set_node_image_collapsed, zebv_treeview_get_node_image_collapsed},
        {zebv_treeview_set_node_image_expanded, zebv_treeview_get_node_image_expanded},
    };
    for (auto [set, get] : images) {
        // The argument is the very image being replaced, so a setter that freed the old one before
        // copying would read freed memory. The dimensions are read back to show that the copy is
        // usable.
        IMAGE copy = set(node, get(node));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(get(node), copy);
        short width = 0;
        short height = 0;
        zebv_image_get_dimensions(copy, &width, &height);
        EXPECT_EQ(width, 4);
        EXPECT_EQ(set(node, nullptr), nullptr);
    }
    zebv_treeview_destroy_node(node);
}

TEST(TreeViewNode, TextIsAlwaysTerminatedWithinTheSize)
{
    TREEVIEW_NODE node = leaf("abcdefgh");
    TREEVIEW_NODE empty = leaf(nullptr);
    struct Case {
        TREEVIEW_NODE node;
        int size;
        const char* expected;
    };
    // The size counts the terminator: 9 holds all eight letters, 8 cuts them to seven, and 1 has
    // room for the terminator alone. A node made without text reads as an empty string.
    const Case cases[] = {
        {node, 100, "abcdefgh"}, {node, 9, "abcdefgh"}, {node, 8, "abcdefg"},
        {node, 1, ""},           {empty, 10, ""},       {empty, 1, ""},
    };
    for (const Case& c : cases) {
        char buffer[128];
        // The filling turns buffer[size] into a marker for writes past the end; the largest size,
        // 100, stays inside the 128 bytes.
        std::memset(buffer, 'X', sizeof buffer);
        EXPECT_STREQ(zebv_treeview_get_node_string(c.node, buffer, c.size), c.expected) << c.size;
        EXPECT_EQ(buffer[c.size], 'X') << "written past the size " << c.size;
    }
    char untouched = 'X';
    zebv_treeview_get_node_string(node, &untouched, 0);
    EXPECT_EQ(untouched, 'X');
    zebv_treeview_destroy_node(node);
    zebv_treeview_destroy_node(empty);
}

// Reads the dump from the current directory. A file that cannot be opened gives an empty string,
// so a missing dump shows up as a failed comparison.
std::string dump_file()
{
    std::ifstream in("tree-dump");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The form in which the dump prints a pointer: its low 32 bits as a signed int. Null gives 0, and
// low bits of 0xfffffff0 give -16.
std::string number(const void* p)
{
    return std::to_string(static_cast<int>(reinterpret_cast<std::uintptr_t>(p) & 0xffffffffU));
}

TEST(TreeViewNode, DumpWritesSixLinesANodeWithATabALevel)
{
    zeb::test::ScratchDir scratch;
    TREEVIEW_NODE top = container("top");
    TREEVIEW_NODE child = leaf(nullptr);
    zebv_treeview_add_child_node(top, child);
    const std::string separator = "------------------------------\n";
    // Takes the links from the live node, so the child line of top and the parent line of its
    // child must carry matching numbers.
    auto lines = [](const std::string& prefix, TREEVIEW_NODE n, const char* text) {
        return prefix + "Node: " + number(n) + "\n" + prefix + "Node->string: " + text + "\n" +
               prefix + "Node->parent: " + number(n->parent) + "\n" + prefix +
               "Node->child: " + number(n->first_child) + "\n" + prefix +
               "Node->previous: " + number(n->previous) + "\n" + prefix +
               "Node->next: " + number(n->next) + "\n";
    };

    zebv_treeview_dump_node(top, 0);
    EXPECT_EQ(dump_file(), separator + lines("", top, "top") + lines("\t", child, ""));
    std::remove("tree-dump");
    zebv_treeview_dump_node(top, -1);
    EXPECT_EQ(dump_file(), separator + lines("", top, "top"));
    std::remove("tree-dump");
    // A level above 0 writes no separator and indents from that many tabs, with the child one
    // deeper. Level 0 and -1 do write the separator, and -1 leaves the children out. Removing the
    // file in between keeps each comparison to one dump.
    zebv_treeview_dump_node(top, 2);
    EXPECT_EQ(dump_file(), lines("\t\t", top, "top") + lines("\t\t\t", child, ""));
    zebv_treeview_destroy_node(top);
}

}  // namespace
