/*
 * Edits plain text files in windows of their own. open_editor registers an Editor, creates its
 * window and lets editor_handler build the text edit during E_CREATE; later events find their
 * Editor by window, and the edit's scroll callback finds it by edit handle. Loading turns lines
 * into paragraphs and saving turns paragraphs back into lines. The changed flag drives the star in
 * the title and the question before closing. An Editor is freed on its window's E_DESTROY, so no
 * code may use one after destroying the window.
 */
#include "editor.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "zeb/ctl.h"
#include "zeb/dm.h"
#include "zeb/event.h"
#include "zeb/font.h"
#include "zeb/fsys.h"
#include "zeb/tx.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace {

constexpr short kEditorMenuBar = 2;
constexpr short kOpen = 401;
constexpr short kSave = 402;
constexpr short kSaveAs = 403;
constexpr short kClose = 404;

constexpr int kColumns = 80;  // the wrap margin, in average characters
// Passed as the position when adding a paragraph, to put it after the existing ones.
constexpr unsigned short kLastParagraph = 0xFFFF;
constexpr unsigned short kUnchanged = 0xFFFF;
// Paragraph numbers are unsigned shorts and 0xFFFF is taken as a marker, so this limit keeps both
// the numbers and the count below it.
constexpr std::size_t kMostParagraphs = 65534;

constexpr long kEditorEvents =
    EVENT_MASK_BIT(E_CREATE) | EVENT_MASK_BIT(E_DESTROY) | EVENT_MASK_BIT(E_CLOSE) |
    EVENT_MASK_BIT(E_COMMAND) | EVENT_MASK_BIT(E_SIZE) | EVENT_MASK_BIT(E_CONTROL) |
    EVENT_MASK_BIT(E_FOCUS) | EVENT_MASK_BIT(E_VSCROLL) | EVENT_MASK_BIT(E_HSCROLL);

// Held through a unique_ptr, so its address stays put when the list of editors grows; references
// and the opening pointer depend on that.
struct Editor {
    WINDOW win = nullptr;
    TXEDIT tx = nullptr;
    std::string path;  // empty until the text is opened or saved
    bool changed = false;
    // Used as a divisor by view_lines, so it must never be zero; make_edit keeps it at 1 or more.
    int line_height = 1;
    int margin = 0;  // pixels
    // What the scroll callback last told.
    int first_line = 0;
    // Counts lines as wrapped in the edit, not paragraphs.
    int line_total = 0;
    // How far the view is scrolled sideways, in pixels.
    long origin = 0;
};

// The open editors; an editor lives as long as its window.
std::vector<std::unique_ptr<Editor>> editors;
Editor* opening = nullptr;  // the editor whose window is being made

Editor* editor_of_window(WINDOW win)
{
    for (const auto& e : editors) {
        if (e->win == win)
            return e.get();
    }
    return nullptr;
}

// The scroll callback is given only the edit, so it needs this second way to its Editor.
Editor* editor_of_edit(TXEDIT tx)
{
    for (const auto& e : editors) {
        if (e->tx == tx)
            return e.get();
    }
    return nullptr;
}

std::string file_name(const Editor& e)
{
    if (e.path.empty())
        return "untitled";
    // "docs/notes.txt" gives "notes.txt"; a path without a slash is returned whole.
    const std::size_t slash = e.path.rfind('/');
    return slash == std::string::npos ? e.path : e.path.substr(slash + 1);
}

void show_title(const Editor& e)
{
    const std::string title = "Editor - " + file_name(e) + (e.changed ? " *" : "");
    zebk_vobj_set_title(e.win, title.c_str());
}

RECT client_of(WINDOW win)
{
    RECT r{};
    zebk_vobj_get_client_rect(win, &r);
    return r;
}

int view_lines(const Editor& e)
{
    RECT view{};
    zebv_tx_get_view(e.tx, &view);
    // A view 300 pixels high with lines of 15 holds 20. The result is at least 1, even for a
    // window squeezed flat.
    return std::max(1, (view.bottom - view.top) / e.line_height);
}

int view_width(const Editor& e)
{
    RECT view{};
    zebv_tx_get_view(e.tx, &view);
    return std::max(1, view.right - view.left);
}

// The bars follow the edit: the thumb is the view, its position the top line or the origin,
// and the range lets the last line come to the top.
void update_scroll_bars(const Editor& e)
{
    const int lines = view_lines(e);
    // With 100 lines and a view of 20 the range ends at 99 + 20 = 119. Less the thumb of 20, that
    // leaves 99 as the furthest position, the index of the last line.
    zebk_sbar_set_range(e.win, SBAR_VERTICAL, 0, std::max(e.line_total - 1, 0) + lines);
    zebk_sbar_set_proportion(e.win, SBAR_VERTICAL, lines);
    zebk_sbar_set_pos(e.win, SBAR_VERTICAL, e.first_line);

    const int width = view_width(e);
    // When the view is wider than the wrap margin the range equals the thumb, leaving nothing to
    // scroll.
    zebk_sbar_set_range(e.win, SBAR_HORIZONTAL, 0, std::max(e.margin, width));
    zebk_sbar_set_proportion(e.win, SBAR_HORIZONTAL, width);
    zebk_sbar_set_pos(e.win, SBAR_HORIZONTAL, static_cast<int>(e.origin));
}

void scrolled(TXEDIT tx, unsigned short first_line, unsigned short line_total, long origin)
{
    Editor* e = editor_of_edit(tx);
    if (e == nullptr)
        return;
    // The callback may report only some of the values. A marker, kUnchanged or -1 for the origin,
    // means that the stored one still holds.
    if (first_line != kUnchanged)
        e->first_line = first_line;
    if (line_total != kUnchanged)
        e->line_total = line_total;
    if (origin != -1)
        e->origin = origin;
    update_scroll_bars(*e);
}

// A scroll bar's action in lines or pixels; positive toward the end of the text.
long scroll_step(const EVENT& event, long current, long line, long page)
{
    switch (event.v.scroll.what) {
        case SCROLL_LINE_UP:
            return -line;
        case SCROLL_LINE_DOWN:
            return line;
        case SCROLL_PAGE_UP:
            return -page;
        case SCROLL_PAGE_DOWN:
            return page;
        case SCROLL_THUMB:
        case SCROLL_THUMB_TRACK:
            return event.v.scroll.pos - current;
        default:
            return 0;
    }
}

void scroll(Editor& e, const EVENT& event)
{
    if (event.type == E_VSCROLL) {
        // A page is one line less than the view, so a line of the old view stays visible: 19 for a
        // view of 20.
        const int page = std::max(1, view_lines(e) - 1);
        // scroll_step counts toward the end as positive, the edit's scroll calls the other way,
        // hence the minus here and in the horizontal case.
        zebv_tx_scroll_vert(e.tx, -scroll_step(event, e.first_line, 1, page));
    } else {
        const long width = view_width(e);
        // The margin is kColumns characters wide, so dividing gives back the width of one: 560 /
        // 80 = 7 pixels.
        const long column = std::max(1, e.margin / kColumns);
        zebv_tx_scroll_hor(e.tx, -scroll_step(event, e.origin, column, width - column));
    }
}

// Reads the file whole. Line ends are LF or CR LF; a last line end makes no empty paragraph.
bool read_lines(const std::string& path, std::vector<std::string>& lines)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (file == nullptr)
        return false;
    std::string text;
    char chunk[8192];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        text.append(chunk, got);
    // fread returns 0 both at the end and on an error. Without this test a partly read file would
    // be opened as if it were complete.
    if (std::ferror(file.get()) != 0)
        return false;
    std::size_t start = 0;
    // "a\r\nb\n" gives "a" and "b": after the second LF, start equals the size and the loop ends.
    // An empty file gives no lines at all.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t stop = end;
        // The comparison with start keeps an empty line from looking at the character before it.
        // Only one CR is dropped.
        if (stop > start && text[stop - 1] == '\r')
            --stop;
        lines.push_back(text.substr(start, stop - start));
        start = end + 1;
    }
    return true;
}

void open_path(Editor& e, const std::string& path)
{
    std::vector<std::string> lines;
    // The file is read completely before the edit is cleared, so a failure leaves the present text
    // and path as they were.
    if (!read_lines(path, lines)) {
        zebv_dm_post_error_va("%s could not be read.", path.c_str());
        return;
    }
    zebv_tx_suspend(e.tx);
    zebv_tx_clear(e.tx);
    std::size_t added = 0;
    // Stops at the limit or at the first paragraph the edit refuses; added then tells how many
    // lines went in.
    while (added < lines.size() && added < kMostParagraphs &&
           zebv_tx_add_par(e.tx, kLastParagraph, lines[added].c_str()) != FALSE)
        ++added;
    // An empty file still gets one empty paragraph, the same state in which make_edit leaves a new
    // edit.
    if (added == 0)
        zebv_tx_add_par(e.tx, kLastParagraph, "");
    zebv_tx_set_sel(e.tx, 0, 0, 0, 0, 0, 0);
    zebv_tx_resume(e.tx);
    e.path = path;
    // Set after loading, replacing whatever the flag held before. A text that was cut short counts
    // as changed, so closing the window asks first.
    e.changed = added < lines.size();
    show_title(e);
    if (added < lines.size())
        zebv_dm_post_warning_va("Only the first %lu of %lu lines of %s could be opened.",
                                static_cast<unsigned long>(added),
                                static_cast<unsigned long>(lines.size()), file_name(e).c_str());
}

// Each paragraph becomes one line of the file, ended by LF.
bool write_text(const Editor& e, const std::string& path)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (file == nullptr)
        return false;
    bool written = true;
    const unsigned short pars = zebv_tx_get_num_pars(e.tx);
    for (unsigned short par = 0; par < pars && written; ++par) {
        // The calls with 0 and 2 bracket the line reads of a paragraph. The closing one is made
        // even when a write has failed, so the pair stays complete.
        zebv_tx_get_line(e.tx, par, 0, 0, nullptr);
        const unsigned short lines = zebv_tx_get_num_par_lines(e.tx, par);
        for (unsigned short line = 0; line < lines && written; ++line) {
            long length = 0;
            // A long paragraph comes in several wrapped lines. They are written one after another
            // with nothing between, so wrapping adds no line ends to the file.
            const char* text = zebv_tx_get_line(e.tx, par, 1, line, &length);
            const auto size = static_cast<std::size_t>(length);
            written = text == nullptr || std::fwrite(text, 1, size, file.get()) == size;
        }
        zebv_tx_get_line(e.tx, par, 2, 0, nullptr);
        written = written && std::fputc('\n', file.get()) != EOF;
    }
    // Buffered data may fail to reach the disk only at closing, so that result counts too. release
    // keeps the pointer from closing the file again, and fclose stands first so that it runs after
    // a failed write as well.
    return std::fclose(file.release()) == 0 && written;
}

// The caller may preset the name in the spec; the directory is overwritten here. path changes only
// when true is returned.
bool choose_path(FILE_SPEC& spec, short (*post)(FILE_SPEC*, const char*), const char* prompt,
                 std::string& path)
{
    zebk_fsys_get_default_dir(spec.directory);
    if (post(&spec, prompt) != FILE_DLG_OK)
        return false;
    char chosen[256] = "";
    if (zebk_fsys_file_makepath(&spec, chosen) == FALSE)
        return false;
    path = chosen;
    return true;
}

bool save(Editor& e, bool ask_for_path)
{
    // Works on a copy, so a cancelled dialog or a failed write leaves the editor with its old path
    // and its changed mark.
    std::string path = e.path;
    if (ask_for_path || path.empty()) {
        FILE_SPEC spec{};
        const std::string name = file_name(e);
        // A text without a file gets an empty name in the dialog; "untitled" is for display only.
        std::snprintf(spec.name, sizeof spec.name, "%s", e.path.empty() ? "" : name.c_str());
        if (!choose_path(spec, zebv_dm_post_file_save, "Save the text as", path))
            return false;
    }
    if (!write_text(e, path)) {
        zebv_dm_post_error_va("%s could not be written.", path.c_str());
        return false;
    }
    e.path = path;
    e.changed = false;
    show_title(e);
    return true;
}

void open_file(Editor& e)
{
    FILE_SPEC spec{};
    std::string path;
    if (choose_path(spec, zebv_dm_post_file_open, "Open a text file", path))
        open_path(e, path);
}

// Asks before changes are lost; false when the user would rather keep the window.
bool may_close(Editor& e)
{
    if (!e.changed)
        return true;
    const int answer = zebv_dm_post_ask_va("Save", "Discard", "Cancel", "Save the changes to %s?",
                                           file_name(e).c_str());
    // Save closes only if the save succeeds, so cancelling the file dialog or a write error keeps
    // the window. Discard is 1; any other answer also keeps it.
    return answer == 0 ? save(e, false) : answer == 1;
}

void close(Editor& e)
{
    if (!may_close(e))
        return;
    // E_DESTROY frees the Editor, so e must not be touched after this, here or in the callers.
    zebk_vobj_destroy(e.win);
}

void command(Editor& e, short tag)
{
    switch (tag) {
        case kOpen:
            open_file(e);
            break;
        case kSave:
            save(e, false);
            break;
        case kSaveAs:
            save(e, true);
            break;
        case kClose:
            close(e);
            break;
        default:
            break;
    }
}

void make_edit(Editor& e)
{
    FONT font = zebv_font_create();
    zebv_font_set_family(font, "courier");
    zebv_font_set_size(font, 12);
    // Tied to the window before measuring, so the metrics and the text width below are those of
    // the font on this window.
    zebv_font_set_win(font, e.win);
    int leading = 0;
    int ascent = 0;
    int descent = 0;
    zebk_font_get_metrics(font, &leading, &ascent, &descent);
    e.line_height = std::max(1, leading + ascent + descent);
    const std::string columns(kColumns, 'n');
    e.margin = zebk_font_get_text_width(font, columns.c_str(), -1);

    const RECT area = client_of(e.win);
    // The border's inset keeps the text off the window's edges; in the background's colour it
    // is a margin rather than a frame.
    const long attributes = TXATTR_WRAP | TXATTR_BORDER | TXATTR_AUTO_VSCROLL | TXATTR_AUTO_HSCROLL;
    e.tx = zebv_tx_create(e.win, &area, attributes, font, e.margin, 0);
    zebv_font_destroy(font);
    // Leaves tx null, which open_editor takes as failure once the window has been created.
    if (e.tx == nullptr)
        return;
    zebv_tx_set_colors(e.tx, COLOR_BLACK, COLOR_WHITE, COLOR_WHITE);
    // Installed only after e.tx is set, because the callback looks the editor up by that handle.
    zebv_tx_set_scroll_callback(e.tx, scrolled);
    zebv_tx_add_par(e.tx, kLastParagraph, "");
    zebv_tx_set_active(e.tx);
    update_scroll_bars(e);
}

long editor_handler(WINDOW win, EVENT* event)
{
    // The window is not yet stored in any Editor at this point, so a lookup would find nothing;
    // opening supplies the link.
    if (event->type == E_CREATE && opening != nullptr) {
        opening->win = win;
        make_edit(*opening);
        return 0;
    }
    Editor* e = editor_of_window(win);
    if (e == nullptr)
        return 0;
    switch (event->type) {
        case E_DESTROY:
            // Frees the Editor that e points to, so the handler returns at once without using it
            // again.
            std::erase_if(editors, [e](const auto& p) { return p.get() == e; });
            return 0;
        case E_SIZE:
            if (e->tx != nullptr) {
                const RECT area = client_of(win);
                // The edit follows the window's size, but the wrap margin stays at kColumns
                // characters, which is why the horizontal bar is updated too.
                zebv_tx_move(e->tx, &area);
                update_scroll_bars(*e);
            }
            break;
        case E_FOCUS:
            if (event->v.focus.active != FALSE && e->tx != nullptr)
                zebv_tx_set_active(e->tx);
            break;
        case E_CONTROL:
            // Only kind 0 from this editor's own edit marks the text as changed. Testing the flag
            // as well spares a new title on each further event.
            if (event->v.ctl.ctl.ctl_win == reinterpret_cast<WINDOW>(e->tx) &&
                event->v.ctl.ctl.ctl_data.tx.tx_kind == 0 && !e->changed) {
                e->changed = true;
                show_title(*e);
            }
            break;
        case E_VSCROLL:
        case E_HSCROLL:
            if (e->tx != nullptr)
                scroll(*e, *event);
            break;
        case E_COMMAND:
            // May close the window and free the Editor, so nothing after this may use e. The same
            // holds for E_CLOSE.
            command(*e, event->v.cmd.tag);
            break;
        case E_CLOSE:
            close(*e);
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace

WINDOW open_editor(WINDOW parent, const char* path)
{
    editors.push_back(std::make_unique<Editor>());
    Editor& e = *editors.back();
    // The edit is made in the window's E_CREATE, which comes before the window is returned.
    const RECT where{60, 80, 540, 700};
    const long flags = WIN_FLAG_CLOSE | WIN_FLAG_RESIZE | WIN_FLAG_ICONIZABLE | WIN_FLAG_VSCROLL |
                       WIN_FLAG_HSCROLL;
    // Set only around the creation call, so that E_CREATE reaches this Editor and a later one
    // cannot pick up a stale pointer.
    opening = &e;
    const WINDOW win = zebk_win_create(W_DOC, &where, "Editor", kEditorMenuBar, parent, flags,
                                       kEditorEvents, editor_handler, nullptr);
    opening = nullptr;
    if (win == nullptr || e.tx == nullptr) {
        if (win != nullptr)
            zebk_vobj_destroy(win);  // whose E_DESTROY forgets the editor
        else
            std::erase_if(editors, [&e](const auto& p) { return p.get() == &e; });
        return nullptr;
    }
    show_title(e);
    // A file that cannot be read is reported by open_path; the window stays open, empty and
    // untitled, and is still returned.
    if (path != nullptr)
        open_path(e, path);
    return e.win;
}
