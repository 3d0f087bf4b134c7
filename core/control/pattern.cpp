// Compiling an input mask into its node tree, and freeing the tree.
//
// Elements of a sequence hang from sequence joints: each joint holds one element on its
// left and the rest of the sequence on its right. Optional parts, repetitions and word lists
// carry what follows them on their own right, so that formatting which stops at one of them
// stops at an optional place. Choices and groups sit in a joint like a character.
#include <cstring>

#include "core/control/pattern_tree.h"
#include "core/error/report.h"
#include "core/string/strinfo.h"
#include "zeb/memory.h"

namespace zeb::mask {

int char_length(const char* p)
{
    if (*p == '\0')
        return 0;
    return str::multibyte_mode() ? str::peek(p).length : 1;
}

bool is_optional(const Node* node)
{
    return node == nullptr || node->kind == Kind::optional || node->kind == Kind::repeat ||
           node->inside_optional;
}

}  // namespace zeb::mask

namespace {

using zeb::mask::Kind;
using zeb::mask::Node;

constexpr MSG_ID kOutOfMemory = 0x00510000;

// Groups and stacked operators nest no deeper, so that compiling, formatting and freeing,
// which descend into nested parts, keep to a bounded stack.
constexpr int kMaxDepth = 200;

void free_tree(Node* node)
{
    while (node != nullptr) {
        Node* const next = node->right;
        if (node->kind == Kind::words) {
            for (Node* word = node->left; word != nullptr;) {
                Node* const following = word->left;
                zebv_mem_free(word->word);
                zebv_mem_free(word);
                word = following;
            }
        } else {
            free_tree(node->left);
        }
        zebv_mem_free(node->word);
        zebv_mem_free(node);
        node = next;
    }
}

// A sequence joint with a single child gives way to that child; one with none goes.
void optimise(Node** slot)
{
    while (Node* node = *slot) {
        if (node->kind == Kind::sequence && (node->left == nullptr || node->right == nullptr)) {
            *slot = node->left != nullptr ? node->left : node->right;
            zebv_mem_free(node);
            continue;
        }
        if (node->kind != Kind::words)
            optimise(&node->left);
        slot = &node->right;
    }
}

bool makes_optional(Kind kind)
{
    return kind == Kind::optional || kind == Kind::repeat || kind == Kind::choice;
}

// Links every node to its parent and marks what lies in the left subtree of an optional
// part, a "*" or a choice.
void set_parents(Node* node, Node* parent, bool inside)
{
    for (; node != nullptr; parent = node, node = node->right) {
        node->parent = parent;
        node->inside_optional = inside;
        if (node->kind != Kind::words) {
            set_parents(node->left, node, inside || makes_optional(node->kind));
            continue;
        }
        Node* above = node;
        for (Node* word = node->left; word != nullptr; above = word, word = word->left) {
            word->parent = above;
            word->inside_optional = inside;
        }
    }
}

class Compiler {
public:
    explicit Compiler(const char* text) : p_(text) {}
    ~Compiler() { free_tree(root_); }
    Compiler(const Compiler&) = delete;
    Compiler& operator=(const Compiler&) = delete;

    // The tree, now the caller's; NULL when the mask does not parse or memory failed.
    Node* compile();
    bool out_of_memory() const { return out_of_memory_; }

private:
    struct Open {
        Kind kind;
        Node** home;    // the slot that holds the construct, for an operator after it
        Node** resume;  // where the sequence goes on after the closer
        bool has_leaf;  // a literal, class or word lies inside
    };

    Node* make(Kind kind, const char* character = "", int length = 0);
    bool add_element(Node* element);
    bool add_character(Kind kind, const char* character, int length);
    bool apply_operator(Kind kind);
    bool open(Kind kind);
    bool close(Kind kind);
    bool read_words();
    bool note_leaf();

    const char* p_;
    Node* root_ = nullptr;
    Node** slot_ = &root_;       // where the next element goes; always empty
    Node** previous_ = nullptr;  // the slot of the element before, in this sequence
    Open open_[kMaxDepth] = {};
    int depth_ = 0;
    int stacked_operators_ = 0;    // operators applied to an operator in a row
    bool plain_specials_ = false;  // inside a choice: "*", "+", "[", "{", "<" are characters
    bool out_of_memory_ = false;
};

Node* Compiler::make(Kind kind, const char* character, int length)
{
    auto* node = static_cast<Node*>(zebv_mem_zalloc(sizeof(Node)));
    if (node == nullptr) {
        out_of_memory_ = true;
        return nullptr;
    }
    node->kind = kind;
    std::memcpy(node->character, character, static_cast<std::size_t>(length));
    return node;
}

bool Compiler::note_leaf()
{
    if (depth_ > 0)
        open_[depth_ - 1].has_leaf = true;
    return true;
}

bool Compiler::add_element(Node* element)
{
    if (element == nullptr)
        return false;
    Node* joint = make(Kind::sequence);
    if (joint == nullptr) {
        free_tree(element);
        return false;
    }
    joint->left = element;
    *slot_ = joint;
    previous_ = slot_;
    slot_ = &joint->right;
    stacked_operators_ = 0;
    return true;
}

bool Compiler::add_character(Kind kind, const char* character, int length)
{
    return add_element(make(kind, character, length)) && note_leaf();
}

// The operator takes the place of the element before it, which becomes its left child; the
// sequence goes on at the operator's right.
bool Compiler::apply_operator(Kind kind)
{
    if (previous_ == nullptr)
        return false;
    const Kind before = (*previous_)->kind;
    const bool stacking = before == Kind::repeat || before == Kind::repeat_once;
    if (stacking && depth_ + ++stacked_operators_ >= kMaxDepth)
        return false;
    Node* op = make(kind);
    if (op == nullptr)
        return false;
    op->left = *previous_;
    *previous_ = op;
    slot_ = &op->right;
    if (!stacking)
        stacked_operators_ = 0;
    return true;
}

bool Compiler::open(Kind kind)
{
    if (depth_ + stacked_operators_ + 1 >= kMaxDepth)
        return false;
    Node* group = make(kind);
    if (group == nullptr)
        return false;
    Open& entry = open_[depth_];
    entry = Open{kind, slot_, nullptr, false};
    if (kind == Kind::optional) {
        *slot_ = group;
        entry.resume = &group->right;
    } else {
        if (!add_element(group))
            return false;
        entry.home = previous_;
        entry.resume = slot_;
    }
    ++depth_;
    slot_ = &group->left;
    previous_ = nullptr;
    if (kind == Kind::choice)
        plain_specials_ = true;
    return true;
}

bool Compiler::close(Kind kind)
{
    if (depth_ == 0 || open_[depth_ - 1].kind != kind || !open_[depth_ - 1].has_leaf)
        return false;
    const Open entry = open_[--depth_];
    slot_ = entry.resume;
    previous_ = entry.home;
    stacked_operators_ = 0;
    note_leaf();
    if (kind == Kind::choice)
        plain_specials_ = false;
    return true;
}

// Reads "w1,w2,...}" after the opening brace into a word list.
bool Compiler::read_words()
{
    Node* list = make(Kind::words);
    if (list == nullptr)
        return false;
    *slot_ = list;
    Node** next_word = &list->left;
    for (;;) {
        const char* start = p_;
        while (*p_ != '\0' && *p_ != ',' && *p_ != '}')
            p_ += zeb::mask::char_length(p_);
        const auto length = static_cast<std::size_t>(p_ - start);
        if (*p_ == '\0' || length == 0)
            return false;
        Node* word = make(Kind::word);
        if (word == nullptr)
            return false;
        *next_word = word;
        next_word = &word->left;
        word->word = static_cast<char*>(zebv_mem_alloc(length + 1));
        if (word->word == nullptr) {
            out_of_memory_ = true;
            return false;
        }
        std::memcpy(word->word, start, length);
        word->word[length] = '\0';
        if (*p_++ == '}')
            break;
    }
    previous_ = slot_;
    slot_ = &list->right;
    stacked_operators_ = 0;
    return note_leaf();
}

Node* Compiler::compile()
{
    while (*p_ != '\0') {
        const int length = zeb::mask::char_length(p_);
        const char* character = p_;
        p_ += length;
        const char c = length == 1 ? *character : '\0';
        const bool special =
            !plain_specials_ || (c != '*' && c != '+' && c != '[' && c != '{' && c != '<');
        bool fine = true;
        if (c == '\\') {
            const int quoted = zeb::mask::char_length(p_);
            fine = quoted > 0 && add_character(Kind::literal, p_, quoted);
            p_ += quoted;
        } else if (!special) {
            fine = add_character(Kind::literal, character, length);
        } else {
            switch (c) {
                case '?':
                case '#':
                case 'X':
                case 'A':
                case 'a':
                    fine = add_character(Kind::klass, character, length);
                    break;
                case '*':
                    fine = apply_operator(Kind::repeat);
                    break;
                case '+':
                    fine = apply_operator(Kind::repeat_once);
                    break;
                case '[':
                    fine = open(Kind::optional);
                    break;
                case '(':
                    fine = open(Kind::choice);
                    break;
                case '<':
                    fine = open(Kind::group);
                    break;
                case ']':
                    fine = close(Kind::optional);
                    break;
                case ')':
                    fine = close(Kind::choice);
                    break;
                case '>':
                    fine = close(Kind::group);
                    break;
                case '{':
                    fine = read_words();
                    break;
                default:
                    fine = add_character(Kind::literal, character, length);
                    break;
            }
        }
        if (!fine)
            return nullptr;
    }
    while (depth_ > 0) {
        if (!close(open_[depth_ - 1].kind))
            return nullptr;
    }
    optimise(&root_);
    set_parents(root_, nullptr, false);
    Node* const tree = root_;
    root_ = nullptr;
    return tree;
}

}  // namespace

extern "C" {

ZEB_API pattern zebv_pattern_create(const char* text)
{
    if (text == nullptr)
        return nullptr;
    Compiler compiler(text);
    Node* tree = compiler.compile();
    if (tree == nullptr && compiler.out_of_memory())
        ZEB_REPORT(nullptr, SEV_ERROR, kOutOfMemory);
    return tree;
}

ZEB_API void zebv_pattern_destroy(pattern compiled)
{
    free_tree(compiled);
}

}  // extern "C"
