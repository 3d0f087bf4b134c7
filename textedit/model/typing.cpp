// Typing into a text edit: the key mapping, deleting by key, Enter and inserting characters.
#include "textedit/model/typing.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>
#include <string_view>

#include "core/error/report.h"
#include "textedit/model/edit_host.h"
#include "textedit/model/editing.h"
#include "textedit/model/keys.h"
#include "textedit/model/layout.h"
#include "textedit/model/messages.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "textedit/model/text_view.h"
#include "zeb/str.h"

namespace zeb::tx {
namespace {

constexpr int kBackspace = 8;
constexpr int kLineFeed = 10;
constexpr int kReturn = 13;

// A key after the mapping: what it does and the character it stands for.
enum class Action { none, move, move_then_refuse, erase, type };

struct Key {
    Action action;
    int code;  // the directional key, VKEY_DELETE, or the character typed
};

// The characters of the keypad's operator keys, from VKEY_KEYPAD_MULTIPLY on.
constexpr char kKeypadOperators[] = {'*', '-', '+', '/', '.'};

// The keypad's arrows with NumLock off move as the arrows do.
constexpr int kKeypadArrows[] = {VKEY_LEFT, VKEY_RIGHT, VKEY_UP, VKEY_DOWN};

Key map_key(int ch, bool is_virtual)
{
    if (!is_virtual) {
        if (ch == 0)
            return Key{Action::none, 0};
        return Key{Action::type, ch};
    }
    if (is_directional(ch))
        return Key{Action::move, ch};
    if (ch >= VKEY_KEYPAD_LEFT && ch <= VKEY_KEYPAD_DOWN)
        return Key{Action::move_then_refuse, kKeypadArrows[ch - VKEY_KEYPAD_LEFT]};
    if (ch == VKEY_DELETE || ch == VKEY_CLEAR)
        return Key{Action::erase, VKEY_DELETE};
    if (ch >= VKEY_KEYPAD_0 && ch <= VKEY_KEYPAD_9)
        return Key{Action::type, '0' + (ch - VKEY_KEYPAD_0)};
    if (ch >= VKEY_KEYPAD_MULTIPLY && ch <= VKEY_KEYPAD_DECIMAL)
        return Key{Action::type, kKeypadOperators[ch - VKEY_KEYPAD_MULTIPLY]};
    return Key{Action::none, 0};
}

bool has_selection(const txcb& cb)
{
    return zebvi_tm_compare_pos(cb.anchor, cb.caret) != 0;
}

// The anchor inside the text, with a first paragraph made for an empty edit.
bool anchor_in_text(txcb& cb)
{
    if (cb.anchor.par > cb.par_count) {
        ZEB_REPORT(nullptr, SEV_ERROR, kSizeTooBig);
        return false;
    }
    if (cb.anchor.par == cb.par_count) {
        if (!add_par(cb, cb.par_count, std::string_view()))
            return false;
        cb.anchor = TextPos{static_cast<std::uint16_t>(cb.par_count - 1), 0, 0, 0};
        return true;
    }
    cb.anchor = clamp_position(cb, cb.anchor);
    return true;
}

// Deletes the character beside the caret by selecting it first; FALSE at the end of the
// text. The selection bits stay as they were: the edit may have lost the focus.
bool erase_beside(txcb& cb, bool forward)
{
    const std::uint16_t kept = cb.state & TXSTATE_HIDDEN_SEL;
    directional_key(cb, forward ? VKEY_RIGHT : VKEY_LEFT, true);
    const bool selected = has_selection(cb);
    if (selected)
        delete_selection(cb);
    cb.state = static_cast<std::uint16_t>((cb.state & ~TXSTATE_HIDDEN_SEL) | kept);
    return selected;
}

// The locale's multibyte form of the character; empty when it has none.
std::string_view encode(int ch, char (&buffer)[MB_LEN_MAX])
{
    std::mbstate_t state{};
    const std::size_t n = std::wcrtomb(buffer, static_cast<wchar_t>(ch), &state);
    if (n == static_cast<std::size_t>(-1) || n == 0)
        return std::string_view();
    return std::string_view(buffer, n);
}

// Replaces the character after the anchor; the paragraph stays as it was when the new one
// cannot go in.
bool overtype(txcb& cb, std::string_view bytes)
{
    const Paragraph& p = *cb.pars[cb.anchor.par].block;
    const unsigned long at = byte_offset(cb, cb.anchor);
    if (at >= p.length)
        return insert_str(cb, bytes, cb.anchor);
    const unsigned long next =
        at + static_cast<unsigned long>(std::max(zebv_str_get_n_char_size(p.text + at, 1), 1L));
    char old[MB_LEN_MAX + 1] = {};
    const unsigned long old_size = std::min<unsigned long>(next - at, MB_LEN_MAX);
    std::memcpy(old, p.text + at, old_size);
    const TextPos before = cb.anchor;
    TextPos end{};
    set_position(cb, before.par, at + old_size, end);
    if (!delete_in_par(cb, before.par, before.line, before.character, end.line, end.character))
        return false;
    if (insert_str(cb, bytes, cb.anchor))
        return true;
    // The old character fitted before, so it finds its room again.
    TextPos back = cb.anchor;
    insert_str(cb, std::string_view(old, old_size), back);
    cb.anchor = clamp_position(cb, before);
    return false;
}

bool type_character(txcb& cb, int ch, bool selection_deleted)
{
    if (cb.host != nullptr)
        cb.host->hide_caret(cb);
    char buffer[MB_LEN_MAX];
    const std::string_view bytes = encode(ch, buffer);
    if (bytes.empty())
        return false;
    const bool typed = (cb.attributes & TXATTR_OVERTYPE) != 0 && !selection_deleted
                           ? overtype(cb, bytes)
                           : insert_str(cb, bytes, cb.anchor);
    if (typed && cb.anchor.character > 0 && cb.text_view != nullptr) {
        TextPos back = cb.anchor;
        --back.character;
        zebvi_tm_set_cpos(cb, back);
        cb.text_view->show_position(cb, back);
    }
    return typed;
}

}  // namespace

BOOLEAN zebvi_tm_char(txcb& cb, int ch, bool shift, bool is_virtual)
{
    const Key key = map_key(ch, is_virtual);
    switch (key.action) {
        case Action::none:
            return FALSE;
        case Action::move:
            directional_key(cb, key.code, shift);
            return TRUE;
        case Action::move_then_refuse:
            directional_key(cb, key.code, false);
            return FALSE;
        case Action::erase:
        case Action::type:
            break;
    }
    if ((cb.attributes & TXATTR_READ_ONLY) != 0)
        return FALSE;
    const bool enter = key.action == Action::type && (key.code == kLineFeed || key.code == kReturn);
    if (enter && (cb.attributes & TXATTR_ONE_PARAGRAPH) != 0)
        return FALSE;

    const bool selection_deleted = has_selection(cb);
    if (selection_deleted && !delete_selection(cb))
        return FALSE;
    if (!anchor_in_text(cb))
        return FALSE;

    bool changed = selection_deleted;
    if (key.action == Action::erase || key.code == kBackspace) {
        if (!selection_deleted)
            changed = erase_beside(cb, key.action == Action::erase);
    } else if (enter) {
        changed = do_char_return(cb, cb.anchor) || selection_deleted;
    } else {
        changed = type_character(cb, key.code, selection_deleted) || selection_deleted;
    }
    cb.caret = cb.anchor;
    if (changed && cb.host != nullptr)
        cb.host->text_changed(cb);
    return TRUE;
}

}  // namespace zeb::tx
