#include "help/viewer/dialogs/copy.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string_view>

#include <zeb/app.h>
#include <zeb/attr.h>
#include <zeb/ctl.h>
#include <zeb/dwin.h>
#include <zeb/font.h>
#include <zeb/str.h>
#include <zeb/tx.h>
#include <zeb/vobj.h>
#include <zeb/win.h>

#include "help/runtime/live.h"
#include "help/runtime/memory.h"
#include "help/runtime/window.h"
#include "help/viewer/dialogs/clipboard.h"
#include "help/viewer/layout/layout.h"
#include "help/viewer/topic/perwindow.h"
#include "help/viewer/window/events.h"
#include "help/viewer/window/topic_window.h"
#include "help/viewer/window/view.h"

namespace zeb::help {
namespace {

constexpr int kBar = 29601;
constexpr short kCloseItem = 29514;
constexpr short kEditCopyItem = 32043;
constexpr short kHelpContentsItem = 32452;
constexpr long kContentsTopic = 32000;
constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;

constexpr long kEditAttributes =
    TXATTR_WRAP | TXATTR_AUTO_VSCROLL | TXATTR_AUTO_HSCROLL | TXATTR_BORDER;
constexpr long kEditFontSize = 12;
constexpr int kEditMargin = 99;
constexpr short kInset = 2;
constexpr unsigned short kAfterLast = 0xFFFF;
constexpr unsigned short kUnchanged = 0xFFFF;

// Bytes of the character at the start of the text; an invalid sequence counts as one byte,
// so that a walk always advances.
std::size_t character_size(std::string_view text)
{
    wchar_t wide = 0;
    const int n = linux_mbtowc_patch(&wide, text.data(), text.size());
    return n > 0 ? static_cast<std::size_t>(n) : 1;
}

// The bytes of the first `count` characters of the text, at most the whole of it.
std::size_t bytes_of_characters(std::string_view text, long count)
{
    std::size_t at = 0;
    for (long i = 0; i < count && at < text.size(); ++i)
        at += std::min(character_size(text.substr(at)), text.size() - at);
    return at;
}

// The state of the copy window, found through its topic window's state.
PerWindow* owner_of(WINDOW win)
{
    if (win == nullptr || !is_window(win))
        return nullptr;
    auto* pw = static_cast<PerWindow*>(window_record(win).head.app_data);
    if (!live::contains(pw, live::Kind::kPerWindow) || pw->magic != kPerWindowMagic)
        return nullptr;
    return pw;
}

int line_height(WINDOW win)
{
    FONT font = zebk_dwin_get_font(win, FALSE);
    int leading = 0;
    int ascent = 0;
    int descent = 0;
    if (font != nullptr)
        zebk_font_get_metrics(font, &leading, &ascent, &descent);
    return std::max(ascent + descent + leading, 1);
}

// A text shorter than the window would give a thumb larger than the bar, which the bar
// refuses with a warning: the thumb then fills the bar.
int thumb(const CopyRecord& copy)
{
    return std::clamp(copy.visible_lines, 1, std::max(copy.lines, 1));
}

void set_scroll_bar(WINDOW win, const CopyRecord& copy)
{
    zebk_sbar_set_range(win, SBAR_VERTICAL, 0, copy.lines);
    zebk_sbar_set_proportion(win, SBAR_VERTICAL, thumb(copy));
    zebk_sbar_set_pos(win, SBAR_VERTICAL, copy.top_line);
}

bool create_edit(WINDOW win, PerWindow* pw, CopyRecord* copy)
{
    FONT font = zebv_font_create();
    if (font != nullptr)
        zebv_font_set_size(font, kEditFontSize);
    // Provisional: the first size change puts the edit in its place.
    const RECT rect{30, kInset, 100, 100};
    copy->tx = zebv_tx_create(win, &rect, kEditAttributes, font, kEditMargin, 0);
    if (font != nullptr)
        zebv_font_destroy(font);
    if (copy->tx == nullptr)
        return false;

    char* text = nullptr;
    long length = 0;
    const bool line_breaks = pw->copy_line_breaks != 0;
    if (pw->body != nullptr && helpi_raw_text(copy->info, pw, &text, &length, line_breaks) != 0) {
        zebv_tx_suspend(copy->tx);
        fill_text_edit(copy->tx, text);
        zebv_tx_resume(copy->tx);
        HELPU_FREE(text);
    }
    zebv_tx_set_scroll_callback(copy->tx, helpgi_copy_scroll_cb);
    return true;
}

void on_create(WINDOW win, PerWindow* pw)
{
    pw->copy_window = win;
    auto* copy = static_cast<CopyRecord*>(HELPU_ZALLOC(sizeof(CopyRecord)));
    if (copy == nullptr)
        return;
    pw->copy = copy;
    copy->info = pw->view != nullptr ? pw->view->info : nullptr;
    copy->size = std::max(pw->body_length, 0L) + 1;
    create_edit(win, pw, copy);
    zebk_vobj_set_visible(win, TRUE);
}

void on_size(WINDOW win, CopyRecord& copy, int height, int width)
{
    RECT bar{};
    if (WINDOW control = zebk_win_get_ctl(win, kBar); control != nullptr) {
        zebk_vobj_get_outer_rect(control, &bar);
        bar.right = static_cast<short>(bar.left + width);
        zebk_vobj_move(control, &bar);
    }
    if (copy.tx == nullptr)
        return;
    const RECT area{bar.bottom, kInset, static_cast<short>(std::max(height - kInset, 0)),
                    static_cast<short>(std::max(width - kInset, 0))};
    zebv_tx_move(copy.tx, &area);
    RECT view{};
    zebv_tx_get_view(copy.tx, &view);
    zebv_tx_set_margin(copy.tx, view.right - view.left);
    copy.lines = zebv_tx_get_num_lines(copy.tx);
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    copy.visible_lines = (client.bottom - client.top) / line_height(win);
    copy.top_line = 0;
    set_scroll_bar(win, copy);
    zebk_dwin_invalidate_rect(win, nullptr);
}

void on_vscroll(WINDOW win, CopyRecord& copy, const EVENT& event)
{
    if (copy.tx == nullptr)
        return;
    const int page = std::max(copy.visible_lines - 1, 1);
    int target = copy.top_line;
    switch (event.v.scroll.what) {
        case SCROLL_LINE_UP:
            target -= 1;
            break;
        case SCROLL_LINE_DOWN:
            target += 1;
            break;
        case SCROLL_PAGE_UP:
            target -= page;
            break;
        case SCROLL_PAGE_DOWN:
            target += page;
            break;
        case SCROLL_THUMB:
        case SCROLL_THUMB_TRACK:
            // The event carries 16 bits of the position; the bar holds all of it.
            target = zebk_sbar_get_pos(win, SBAR_VERTICAL);
            break;
        default:
            return;
    }
    target = std::clamp(target, 0, std::max(copy.lines - 1, 0));
    const int lines = copy.top_line - target;
    copy.top_line = target;
    if (lines != 0)
        zebv_tx_scroll_vert(copy.tx, lines);
}

void copy_selection(CopyRecord& copy)
{
    if (copy.tx == nullptr)
        return;
    long length = 0;
    if (char* text = selected_text(copy.tx, &length); text != nullptr)
        helpgi_docopy(copy.info, text, length);
    zebk_scr_beep();
}

void show_contents(PerWindow* pw, CopyRecord& copy)
{
    if (copy.info == nullptr || !helpinfo_is_live(copy.info))
        return;
    RenderRequest request{kRenderTopic, pw->window, kContentsTopic};
    render_event(copy.info, pw->window, &request);
}

void on_destroy(PerWindow* pw)
{
    pw->copy_window = nullptr;
    HELPU_FREE(pw->copy);
    pw->copy = nullptr;
}

// The events that the copy window handles itself; false for those its edit takes.
bool handle(WINDOW win, PerWindow* pw, EVENT& event)
{
    CopyRecord* copy = pw->copy;
    switch (event.type) {
        case E_CREATE:
            on_create(win, pw);
            return true;
        case E_CLOSE:
            zebk_vobj_destroy(win);
            return true;
        default:
            break;
    }
    if (copy == nullptr)
        return false;
    switch (event.type) {
        case E_SIZE:
            on_size(win, *copy, event.v.size.height, event.v.size.width);
            return false;
        case E_UPDATE:
            zebv_dwin_clear(win, static_cast<COLOR>(zebk_vobj_get_attr(nullptr, ATTR_BACK_COLOR)));
            return false;
        case E_VSCROLL:
            on_vscroll(win, *copy, event);
            return false;
        case E_COMMAND:
            switch (event.v.cmd.tag) {
                case kEditCopyItem:
                    copy_selection(*copy);
                    return true;
                case kHelpContentsItem:
                    show_contents(pw, *copy);
                    return true;
                case kCloseItem:
                    zebk_vobj_destroy(win);
                    return true;
                default:
                    return false;
            }
        case E_CONTROL:
            if (event.v.ctl.id == kOkButton || event.v.ctl.id == kCancelButton) {
                zebk_vobj_destroy(win);
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace

std::size_t copy_piece_size(std::string_view text, std::size_t limit)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t next = at + character_size(text.substr(at));
        if (next > limit)
            break;
        at = next;
    }
    return at > 0 ? at : std::min(text.size(), limit);
}

long hlp_copy_eh(WINDOW win, EVENT* event)
{
    if (event == nullptr)
        return 0;
    if (event->type == E_DESTROY) {
        // The registry has let the window go already; its record lasts until the handler
        // returns, and the state says whether it is still this window's.
        auto* pw = static_cast<PerWindow*>(window_record(win).head.app_data);
        if (live::contains(pw, live::Kind::kPerWindow) && pw->magic == kPerWindowMagic &&
            pw->copy_window == win)
            on_destroy(pw);
        return 0;
    }
    PerWindow* pw = owner_of(win);
    if (pw == nullptr)
        return 0;
    if (handle(win, pw, *event))
        return 0;
    // The handler may have let the window go.
    if (owner_of(win) == pw && pw->copy != nullptr && pw->copy->tx != nullptr)
        zebv_tx_process_event(win, event);
    return 0;
}

void helpgi_copy_scroll_cb(TXEDIT tx, unsigned short top_line, unsigned short line_count, long)
{
    WINDOW win = zebv_tx_get_win(tx);
    PerWindow* pw = owner_of(win);
    if (pw == nullptr || pw->copy == nullptr || pw->copy->tx != tx)
        return;
    CopyRecord& copy = *pw->copy;
    if (line_count != kUnchanged) {
        copy.lines = line_count;
        zebk_sbar_set_range(win, SBAR_VERTICAL, 0, copy.lines);
        zebk_sbar_set_proportion(win, SBAR_VERTICAL, thumb(copy));
    }
    if (top_line != kUnchanged)
        copy.top_line = top_line;
    int min = 0;
    int max = 0;
    zebk_sbar_get_range(win, SBAR_VERTICAL, &min, &max);
    const int last = std::max(max - zebk_sbar_get_proportion(win, SBAR_VERTICAL), min);
    zebk_sbar_set_pos(win, SBAR_VERTICAL, std::clamp(copy.top_line, min, last));
}

void fill_text_edit(TXEDIT tx, const char* text)
{
    std::string_view rest(text);
    for (;;) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view paragraph = rest.substr(0, end);
        // The first piece starts the paragraph, the others follow it.
        bool first = true;
        char piece[kCopyPiece + 1];
        do {
            const std::size_t size = copy_piece_size(paragraph, kCopyPiece);
            paragraph.copy(piece, size);
            piece[size] = '\0';
            if (first)
                zebv_tx_add_par(tx, kAfterLast, piece);
            else
                zebv_tx_append(tx, kAfterLast, piece);
            paragraph.remove_prefix(size);
            first = false;
        } while (!paragraph.empty());
        if (end == rest.size())
            return;
        rest.remove_prefix(end + 1);
    }
}

char* selected_text(TXEDIT tx, long* length)
{
    unsigned short par1 = 0;
    unsigned short line1 = 0;
    unsigned short char1 = 0;
    unsigned short par2 = 0;
    unsigned short line2 = 0;
    unsigned short char2 = 0;
    zebv_tx_get_sel(tx, &par1, &line1, &char1, &par2, &line2, &char2);
    if (par1 == par2 && line1 == line2 && char1 == char2)
        return nullptr;

    // The lines of the selection, each cut at its ends, walked once to measure and once to
    // copy: the text may be longer than the body it came from.
    auto walk = [&](auto&& take) {
        for (unsigned par = par1; par <= par2; ++par) {
            const auto p = static_cast<unsigned short>(par);
            const unsigned lines = zebv_tx_get_num_par_lines(tx, p);
            const unsigned from = par == par1 ? line1 : 0;
            const unsigned to = par == par2 ? std::min<unsigned>(line2, lines - 1) : lines - 1;
            if (lines == 0)
                continue;
            zebv_tx_get_line(tx, p, 0, 0, nullptr);
            for (unsigned line = from; line <= to; ++line) {
                long bytes = 0;
                const char* at =
                    zebv_tx_get_line(tx, p, 1, static_cast<unsigned short>(line), &bytes);
                std::string_view text =
                    at != nullptr
                        ? std::string_view(at, static_cast<std::size_t>(std::max(bytes, 0L)))
                        : std::string_view();
                if (par == par2 && line == line2) {
                    // A selection that ends at the start of a line leaves that line out.
                    if (char2 == 0 && (par != par1 || line != line1))
                        continue;
                    text = text.substr(0, bytes_of_characters(text, char2));
                }
                if (par == par1 && line == line1)
                    text.remove_prefix(bytes_of_characters(text, char1));
                take(text);
            }
            zebv_tx_get_line(tx, p, 2, 0, nullptr);
        }
    };

    long size = 1;
    walk([&](std::string_view text) { size += static_cast<long>(text.size()) + 1; });
    auto* out = static_cast<char*>(HELPU_MALLOC(static_cast<unsigned long>(size)));
    if (out == nullptr)
        return nullptr;
    long used = 0;
    walk([&](std::string_view text) {
        const auto count = std::min(static_cast<long>(text.size()), size - 2 - used);
        if (count < 0)
            return;
        std::memcpy(out + used, text.data(), static_cast<std::size_t>(count));
        used += count;
        out[used++] = '\n';
    });
    out[used] = '\0';
    *length = used + 1;
    return out;
}

void helpg_open_copy_window(HelpInfo* info, PerWindow* pw)
{
    if (pw == nullptr || pw->view == nullptr)
        return;
    const short line_breaks = (pw->view->flags & kViewCopyLineBreaks) != 0 ? 1 : 0;
    if (pw->copy_window != nullptr && is_window(pw->copy_window)) {
        if (pw->copy_line_breaks == line_breaks)
            return hlp_set_front_window(pw->copy_window);
        helpg_close_copy_window(info, pw);
    }
    pw->copy_window = nullptr;
    pw->copy_line_breaks = line_breaks;
    zebv_win_create_res(kCopyWindowResource, screen_window(), -1, hlp_copy_eh, pw);
}

void helpg_close_copy_window(HelpInfo*, PerWindow* pw)
{
    if (pw == nullptr || pw->copy_window == nullptr)
        return;
    WINDOW win = pw->copy_window;
    if (is_window(win))
        zebk_vobj_destroy(win);
    // Its E_DESTROY has forgotten it; a window that was already gone has not.
    if (pw->copy_window == win) {
        pw->copy_window = nullptr;
        HELPU_FREE(pw->copy);
        pw->copy = nullptr;
    }
}

void helpg_copy_topic(HelpInfo* info, PerWindow* pw, bool line_breaks)
{
    if (pw == nullptr || pw->body == nullptr)
        return;
    char* text = nullptr;
    long length = 0;
    if (helpi_raw_text(info, pw, &text, &length, line_breaks) != 0)
        helpgi_docopy(info, text, length);
}

}  // namespace zeb::help
