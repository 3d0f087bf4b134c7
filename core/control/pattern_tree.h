// The node tree of a compiled input mask, shared by the compiler and the formatter.
#pragma once

#include "core/string/decode.h"
#include "zeb/pattern.h"

namespace zeb::mask {

enum class Kind : int {
    sequence = 0,     // left: one element; right: the rest
    literal = 1,      // a fixed character
    klass = 2,        // "?", "#", "X", "A" or "a"
    optional = 3,     // left: the content; right: what follows
    repeat = 4,       // "*"; left: the element; right: what follows
    repeat_once = 5,  // "+"; as repeat
    choice = 6,       // left: the chain of alternatives
    words = 7,        // left: the first word; right: what follows
    word = 8,         // left: the next word
    group = 9,        // left: the content
};

}  // namespace zeb::mask

// The record behind a pattern handle.
struct pattern_node {
    pattern_node* parent;
    zeb::mask::Kind kind;
    char character[zeb::str::kMaxCharBytes + 1];  // the literal or the class letter
    char* word;                                   // words only; owned
    pattern_node* left;
    pattern_node* right;
    bool inside_optional;  // in the left subtree of an optional part, a "*" or a choice
};

namespace zeb::mask {

using Node = pattern_node;

// Whether formatting may pass over the node without it failing the whole: no node at all,
// optional parts and "*", and anything inside an optional part, a "*" or a choice.
bool is_optional(const Node* node);

// The bytes of the character at p in the current text mode; 0 at the terminator.
int char_length(const char* p);

}  // namespace zeb::mask
