// Doubles of what surrounds the text model: the controller's side and the clipboard.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "textedit/model/clipboard.h"
#include "textedit/model/edit_host.h"

namespace zeb::test {

struct ScrollCall {
    unsigned short first_line;
    unsigned short line_total;
    long origin;
    bool operator==(const ScrollCall&) const = default;
};

// Counts what the model asks for. The application's side runs in the hooks, which may
// destroy the edit: the host then answers that it is gone.
struct RecordingHost : tx::EditHost {
    void hide_caret(tx::txcb&) override { ++carets_hidden; }
    void show_caret(tx::txcb&, bool scroll) override
    {
        ++(scroll ? carets_scrolled : carets_shown);
    }
    void show_highlight(tx::txcb&) override { ++highlights; }
    void refresh_edit_menu(tx::txcb&, bool after_copy) override
    {
        menu_refreshes.push_back(after_copy);
    }
    void text_changed(tx::txcb& cb) override;
    void call_scroll_callback(tx::txcb& cb, unsigned short first_line, unsigned short line_total,
                              long origin) override;
    bool alive(const tx::txcb* cb) override { return cb == live; }

    const tx::txcb* live = nullptr;
    int carets_hidden = 0;
    int carets_shown = 0;
    int carets_scrolled = 0;
    int highlights = 0;
    int changes = 0;
    std::vector<bool> menu_refreshes;
    std::vector<ScrollCall> scrolls;
    std::function<void()> on_change;
    std::function<void()> on_scroll;
};

// A clipboard in memory; each step can be made to refuse.
struct MemoryClipboard : tx::Clipboard {
    MemoryClipboard() { tx::use_clipboard(this); }
    ~MemoryClipboard() override { tx::use_clipboard(nullptr); }
    MemoryClipboard(const MemoryClipboard&) = delete;
    MemoryClipboard& operator=(const MemoryClipboard&) = delete;

    bool open(bool for_writing) override;
    void close() override;
    void* alloc_data(long length) override;
    bool put_text(long length) override;
    void free_data() override { buffer.clear(); }
    // A copy of its own each time, without terminator, so that reading past it is caught.
    const char* get_text(long& length) override;

    std::string text;
    std::vector<char> served;
    bool has_text = false;
    std::string buffer;
    bool refuse_open = false;
    bool refuse_alloc = false;
    bool refuse_put = false;
    bool is_open = false;
    int opens = 0;
};

// Places in the text as (paragraph, byte offset).
struct Place {
    std::uint16_t par;
    unsigned long offset;
    bool operator==(const Place&) const = default;
};
tx::TextPos at(const tx::txcb& cb, Place place);
Place place_of(const tx::txcb& cb, const tx::TextPos& pos);
std::ostream& operator<<(std::ostream& out, const Place& place);

}  // namespace zeb::test
