// Copy, Cut and Paste of a text edit.
#include "textedit/model/clipboard.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "textedit/model/edit_host.h"
#include "textedit/model/editing.h"
#include "textedit/model/paragraphs.h"
#include "textedit/model/positions.h"
#include "textedit/model/scratch.h"
#include "textedit/model/scrolling.h"
#include "zeb/cb.h"
#include "zeb/str.h"

namespace zeb::tx {
namespace {

// A paste longer than this is made suspended and painted once at its end.
constexpr long kLongPaste = 1000;

// End-of-line codes of zebv_str_find_eol: the line ended with the data's own line end, or
// with another one, or with the end of the data.
constexpr int kEolOwn = 0;
constexpr int kEolOther = 1;

class ToolkitClipboard : public Clipboard {
public:
    bool open(bool for_writing) override { return zebk_cb_open(for_writing ? TRUE : FALSE) != 0; }
    void close() override { zebk_cb_close(); }
    void* alloc_data(long length) override { return zebk_cb_alloc_data(length); }
    bool put_text(long length) override
    {
        return zebk_cb_put_data(CB_TEXT, nullptr, length, nullptr) != 0;
    }
    void free_data() override { zebk_cb_free_data(); }
    const char* get_text(long& length) override
    {
        return static_cast<const char*>(zebk_cb_get_data(CB_TEXT, nullptr, &length));
    }
};

Clipboard& clipboard()
{
    static constinit ToolkitClipboard toolkit;
    Clipboard* chosen = model_globals().clipboard;
    return chosen != nullptr ? *chosen : toolkit;
}

bool has_selection(const txcb& cb)
{
    return zebvi_tm_compare_pos(cb.anchor, cb.caret) != 0 && cb.pars != nullptr && cb.par_count > 0;
}

// The selected bytes, paragraphs after the first preceded by "\n", written to out when it is
// given; answers their number.
long collect_selection(const txcb& cb, char* out)
{
    TextPos s = clamp_position(cb, cb.anchor);
    TextPos e = clamp_position(cb, cb.caret);
    if (zebvi_tm_compare_pos(s, e) > 0)
        std::swap(s, e);
    long length = 0;
    for (std::uint16_t par = s.par; par <= e.par; ++par) {
        const Paragraph& p = *cb.pars[par].block;
        const unsigned long from = par == s.par ? byte_offset(cb, s) : 0;
        const unsigned long to = par == e.par ? byte_offset(cb, e) : p.length;
        if (par != s.par) {
            if (out != nullptr)
                out[length] = '\n';
            ++length;
        }
        if (out != nullptr && to > from)
            std::memcpy(out + length, p.text + from, to - from);
        length += static_cast<long>(to > from ? to - from : 0);
    }
    return length;
}

}  // namespace

void use_clipboard(Clipboard* chosen)
{
    model_globals().clipboard = chosen;
}

bool zebvi_tm_copy(txcb& cb)
{
    if ((cb.attributes & TXATTR_NO_COPY) != 0 || !has_selection(cb))
        return false;
    Clipboard& board = clipboard();
    if (!board.open(true))
        return false;
    const long length = collect_selection(cb, nullptr);
    auto* buffer = static_cast<char*>(board.alloc_data(length));
    if (buffer == nullptr) {
        board.close();
        return false;
    }
    collect_selection(cb, buffer);
    const bool put = board.put_text(length);
    board.free_data();
    board.close();
    if (put && cb.host != nullptr)
        cb.host->refresh_edit_menu(cb, true);
    return put;
}

void zebvi_tm_cut(txcb& cb)
{
    if ((cb.attributes & (TXATTR_NO_CUT | TXATTR_READ_ONLY)) != 0 || !has_selection(cb))
        return;
    if ((cb.attributes & TXATTR_NO_COPY) == 0 && !zebvi_tm_copy(cb))
        return;
    delete_selection(cb);
    if (cb.host == nullptr)
        return;
    cb.host->show_caret(cb, true);
    cb.host->text_changed(cb);
}

void zebvi_tm_paste(txcb& cb)
{
    if ((cb.attributes & (TXATTR_NO_PASTE | TXATTR_READ_ONLY)) != 0)
        return;
    Clipboard& board = clipboard();
    if (!board.open(false))
        return;
    long size = 0;
    const char* data = board.get_text(size);
    if (data == nullptr || size <= 0 ||
        ((cb.pars == nullptr || cb.par_count == 0) && !add_par(cb, 0, std::string_view()))) {
        board.close();
        return;
    }
    const bool suspend = size > kLongPaste && (cb.state & TXSTATE_SUSPENDED) == 0;
    if (suspend)
        zebvi_tm_suspend(cb);
    bool going = delete_selection(cb);
    cb.anchor = clamp_position(cb, cb.anchor);
    const bool one_paragraph = (cb.attributes & TXATTR_ONE_PARAGRAPH) != 0;
    long length = 0;
    int code = 0;
    for (const char* line = zebv_str_find_eol(data, size, &length, &code); going && line != nullptr;
         line = zebv_str_find_eol(nullptr, 0, &length, &code)) {
        if (length > 0) {
            // The character limit refuses silently and the rest may still fit elsewhere; any
            // other refusal has been reported, and the next ones would be too.
            const bool full = check_limit(cb, *cb.pars[cb.anchor.par].block) == 0;
            going = insert_str(cb, std::string_view(line, static_cast<std::size_t>(length)),
                               cb.anchor) ||
                    full;
        }
        cb.caret = cb.anchor;
        if (going && (code == kEolOwn || code == kEolOther) && !one_paragraph) {
            going = do_char_return(cb, cb.anchor);
            cb.caret = cb.anchor;
        }
    }
    // The data go with the clipboard, which the application may want while it is called.
    board.close();
    EditHost* host = cb.host;
    if (suspend && !zebvi_tm_resume(cb))
        return;
    if (host == nullptr)
        return;
    host->show_caret(cb, true);
    host->text_changed(cb);
}

}  // namespace zeb::tx
