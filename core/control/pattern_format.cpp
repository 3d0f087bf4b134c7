// Reshaping text by a compiled input mask, and testing whether a text conforms to it.
//
// Formatting walks the tree with the input, writing what each node makes of it. It never
// fails: it writes what it can within the capacity and remembers the node where it stood
// last, the stop node, which is NULL once the mask's last element has succeeded.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

#include "core/control/pattern_tree.h"
#include "core/error/report.h"
#include "zeb/memory.h"
#include "zeb/str.h"

namespace {

using zeb::mask::char_length;
using zeb::mask::is_optional;
using zeb::mask::Kind;
using zeb::mask::Node;

constexpr MSG_ID kOutOfMemory = 0x00510000;
constexpr std::size_t kCharBytes = zeb::str::kMaxCharBytes;

enum class Case { keep, lower, upper };

// One character, copied and terminated.
struct OneChar {
    char bytes[kCharBytes + 1] = {};
};

// The character at p, its case changed when asked. Only characters of one byte have a case
// to change; longer ones stay as they are.
OneChar copy_char(const char* p, Case change = Case::keep)
{
    OneChar c;
    const int length = char_length(p);
    std::memcpy(c.bytes, p, static_cast<std::size_t>(length));
    if (length == 1 && change != Case::keep) {
        const int byte = static_cast<unsigned char>(*p);
        c.bytes[0] =
            static_cast<char>(change == Case::lower ? std::tolower(byte) : std::toupper(byte));
    }
    return c;
}

// Whether the characters at a and b are the same, letters compared without regard to case.
bool same_char(const char* a, const char* b)
{
    if (*a == '\0' || *b == '\0')
        return false;
    return std::strcmp(copy_char(a, Case::lower).bytes, copy_char(b, Case::lower).bytes) == 0;
}

bool fits_class(char letter, const char* p)
{
    switch (letter) {
        case '#':
            return zebv_str_is_digit(p) != 0;
        case 'X':
        case 'A':
        case 'a':
            return zebv_str_is_alpha(p) != 0;
        default:
            return true;
    }
}

class Formatter {
public:
    Formatter(const char* input, char* output, long capacity, bool complete, long caret)
        : complete_(complete)
    {
        s_.in = input;
        s_.out = output;
        s_.capacity = std::max(capacity, 0L);
        s_.caret = caret;
        *output = '\0';
    }

    void run(const Node* root)
    {
        s_.stop = root;
        format(root);
    }

    const char* input() const { return s_.in; }
    const Node* stop() const { return s_.stop; }
    long caret() const { return s_.caret; }

private:
    struct State {
        const char* in;
        char* out;
        long capacity;  // characters that may still be written
        long written;
        const Node* stop;
        long caret;
    };

    // Undoes everything since the state was taken, the written characters included.
    void restore(const State& saved)
    {
        s_ = saved;
        *s_.out = '\0';
    }

    void consume() { s_.in += char_length(s_.in); }

    bool write(const char* character)
    {
        if (s_.capacity <= 0)
            return false;
        const std::size_t length = std::strlen(character);
        std::memcpy(s_.out, character, length);
        s_.out += length;
        *s_.out = '\0';
        ++s_.written;
        --s_.capacity;
        s_.caret = std::max(s_.caret, s_.written);
        return true;
    }

    long format(const Node* node);
    long literal(const Node* node);
    long klass(const Node* node);
    long repeat(const Node* node);
    long choice(const Node* node);
    long words(const Node* node);

    State s_{};
    bool complete_;
};

// A node's own result plus that of what follows it, walked as a loop rather than by
// recursion, since a sequence is as long as its mask.
long Formatter::format(const Node* node)
{
    long total = 0;
    for (;;) {
        if (node == nullptr || *s_.in == '\0') {
            if (s_.caret == -1)
                s_.caret = s_.written;
            return total;
        }
        long result = 0;
        switch (node->kind) {
            case Kind::sequence:
            case Kind::group:
                s_.stop = node->left;
                result = format(node->left);
                break;
            case Kind::literal:
                result = literal(node);
                return total + result;
            case Kind::klass:
                result = klass(node);
                return total + result;
            case Kind::optional: {
                const State saved = s_;
                s_.stop = node->left;
                result = format(node->left);
                if (result == 0) {
                    restore(saved);
                    result = 1;
                }
                break;
            }
            case Kind::repeat:
                result = repeat(node);
                total += result;
                s_.stop = node->right;
                node = node->right;
                continue;
            case Kind::repeat_once:
                result = repeat(node);
                break;
            case Kind::choice:
                return total + choice(node);
            case Kind::words:
                result = words(node);
                break;
            case Kind::word:
                return total;
        }
        if (result == 0)
            return total;
        total += result;
        s_.stop = node->right;
        node = node->right;
    }
}

long Formatter::literal(const Node* node)
{
    if (same_char(s_.in, node->character))
        consume();
    else if (is_optional(node))
        return 0;
    write(node->character);
    s_.stop = nullptr;
    return 1;
}

long Formatter::klass(const Node* node)
{
    const char letter = node->character[0];
    const bool fits = fits_class(letter, s_.in);
    const Case change = letter == 'A' ? Case::upper : letter == 'a' ? Case::lower : Case::keep;
    const OneChar shown = copy_char(s_.in, change);
    consume();
    if (!fits || !write(shown.bytes))
        return 0;
    s_.stop = nullptr;
    return 1;
}

// Repeats the element while it succeeds and moves on. A pass that consumes nothing would
// succeed again for ever: it ends the repetition and is undone, unless it is the first pass
// of a "+", which must keep one.
long Formatter::repeat(const Node* node)
{
    const bool at_least_once = node->kind == Kind::repeat_once;
    const State start = s_;
    long successes = 0;
    for (;;) {
        const State before = s_;
        s_.stop = node->left;
        if (format(node->left) == 0) {
            restore(before);
            break;
        }
        if (s_.in == before.in) {
            if (at_least_once && successes == 0)
                ++successes;
            else
                restore(before);
            break;
        }
        ++successes;
    }
    if (at_least_once && successes == 0) {
        restore(start);
        consume();
        s_.stop = node;
    }
    return successes;
}

long Formatter::choice(const Node* node)
{
    const State before = s_;
    for (const Node* link = node->left; link != nullptr;) {
        const Node* alternative = link;
        link = nullptr;
        if (alternative->kind == Kind::sequence) {
            link = alternative->right;
            alternative = alternative->left;
        }
        s_.stop = alternative;
        const long result = format(alternative);
        if (result != 0)
            return result;
        restore(before);
    }
    consume();
    return 0;
}

// Completes the word that shares the longest start with the input, the first on ties. Only
// as far as it was typed, unless complete; the input never moves past its end.
long Formatter::words(const Node* node)
{
    const Node* best = node->left;
    long best_shared = -1;
    for (const Node* word = node->left; word != nullptr; word = word->left) {
        long shared = 0;
        for (const char *w = word->word, *in = s_.in; same_char(w, in);
             w += char_length(w), in += char_length(in))
            ++shared;
        if (shared > best_shared) {
            best = word;
            best_shared = shared;
        }
    }
    if (best == nullptr)
        return 0;
    long written = 0;
    for (const char* w = best->word; *w != '\0' && s_.capacity > 0; w += char_length(w)) {
        if (!complete_ && !same_char(w, s_.in))
            break;
        write(copy_char(w).bytes);
        ++written;
        if (*s_.in != '\0')
            consume();
    }
    return written;
}

// Characters in the text, each invalid byte counting as one.
long char_count(const char* text)
{
    long count = 0;
    for (; *text != '\0'; text += char_length(text))
        ++count;
    return count;
}

}  // namespace

extern "C" {

ZEB_API const char* zebv_pattern_format_string(pattern compiled, const char* input, char* output,
                                               long capacity, BOOLEAN complete, long* caret,
                                               long* high_mark)
{
    if (compiled == nullptr || input == nullptr || output == nullptr)
        return nullptr;
    Formatter formatter(input, output, capacity, complete != FALSE, caret != nullptr ? *caret : -1);
    formatter.run(compiled);
    if (caret != nullptr)
        *caret = formatter.caret();
    if (high_mark != nullptr)
        *high_mark = std::max(*high_mark, formatter.caret());
    return formatter.input();
}

ZEB_API BOOLEAN zebv_pattern_match(pattern compiled, const char* input, const char** end)
{
    if (compiled == nullptr || input == nullptr)
        return FALSE;
    // The capacity counts characters, and a mask's fixed character may take more bytes than
    // the one it stands for, so every character gets room for the longest.
    const long count = char_count(input);
    const auto characters = static_cast<unsigned long>(count);
    if (characters >= std::numeric_limits<unsigned long>::max() / kCharBytes - 1) {
        ZEB_REPORT(nullptr, SEV_ERROR, kOutOfMemory);
        return FALSE;
    }
    auto* formatted = static_cast<char*>(zebv_mem_alloc(characters * kCharBytes + 1));
    if (formatted == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kOutOfMemory);
        return FALSE;
    }
    Formatter formatter(input, formatted, count, false, -1);
    formatter.run(compiled);
    const bool conforms = is_optional(formatter.stop()) && std::strcmp(formatted, input) == 0;
    if (end != nullptr)
        *end = input + std::min(std::strlen(formatted), std::strlen(input));
    zebv_mem_free(formatted);
    return conforms ? TRUE : FALSE;
}

}  // extern "C"
