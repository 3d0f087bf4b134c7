// Paragraph storage: blocks, their growth, the paragraph table and reading lines.
#include "textedit/model/paragraphs.h"

#include <algorithm>
#include <cstring>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "textedit/model/editing.h"
#include "textedit/model/layout.h"
#include "textedit/model/messages.h"
#include "textedit/model/positions.h"
#include "textedit/model/reports.h"
#include "textedit/model/scratch.h"
#include "zeb/str.h"

namespace zeb::tx {
namespace {

constexpr unsigned long kSpareRoom = 64;   // at creation
constexpr unsigned long kGrowthRoom = 65;  // beyond the needed length when growing
// Block capacities are narrowed to sixteen bits when stored, so no paragraph is created with more
// bytes than this.
constexpr unsigned long kMaxCapacity = 0xFFFF;

// No constructor runs, so T has to be a type for which all-zero bytes are a valid start. The
// zeroes also put a NUL behind the text copied into a new buffer and make the first line start at
// byte 0.
template <typename T>
T* allocate_zeroed(unsigned long count)
{
    return static_cast<T*>(zebv_mem_zalloc(count * static_cast<unsigned long>(sizeof(T))));
}

// The held pointer is dropped together with the block it points to. Otherwise a later block placed
// at the same address could pass the check in zebvi_tm_get_line as if the caller had held it.
void free_paragraph(Paragraph* p)
{
    if (p == nullptr)
        return;
    ModelGlobals& globals = model_globals();
    if (globals.held == p)
        globals.held = nullptr;
    zebv_mem_free(p->starts);
    zebv_mem_free(p->text);
    zebv_mem_free(p);
}

// The block is built complete, but it is not in the table yet: add_par links it in and counts it.
// Null means that the failure has been reported.
Paragraph* new_paragraph(std::string_view text)
{
    // A text of 10 bytes gets 74, so the first keystrokes need no reallocation.
    const unsigned long capacity = std::min(text.size() + kSpareRoom, kMaxCapacity);
    MemPtr<Paragraph> block(allocate_zeroed<Paragraph>(1));
    // Each allocation is tried only if the one before it succeeded, so testing the last pointer
    // covers all three, and the owners free whatever was obtained on the early return.
    MemPtr<char> chars(block ? allocate_zeroed<char>(capacity) : nullptr);
    MemPtr<std::uint64_t> starts(chars ? allocate_zeroed<std::uint64_t>(kInitialStarts) : nullptr);
    if (!starts) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNoGlobalMemory);
        return nullptr;
    }
    // An empty view may carry a null pointer, which memcpy must not be given.
    if (!text.empty())
        std::memcpy(chars.get(), text.data(), text.size());
    // Ownership is released only from here on, where nothing can fail any more.
    Paragraph* p = block.release();
    p->marker = kParMarker | kLayoutCurrent;
    p->capacity = static_cast<std::uint16_t>(capacity);
    p->starts_capacity = kInitialStarts;
    p->length = text.size();
    p->text = chars.release();
    p->starts = starts.release();
    return p;
}

// Room for one more entry; a failed growth keeps the table and its capacity.
bool make_par_room(txcb& cb)
{
    if (cb.pars != nullptr && cb.par_count < cb.par_capacity)
        return true;
    if (cb.par_count >= kMaxParagraphs) {
        ZEB_REPORT(nullptr, SEV_ERROR, kSizeTooBig);
        return false;
    }
    // The first table has room for par_count + 1 entries, which is a single one for an empty edit.
    // Later growth goes in steps of kParTableStep, cut off at kMaxParagraphs.
    const auto capacity = static_cast<std::uint16_t>(
        cb.pars == nullptr ? cb.par_count + 1
                           : std::min<unsigned>(cb.par_capacity + kParTableStep, kMaxParagraphs));
    auto* table = static_cast<ParEntry*>(
        zebv_mem_realloc(cb.pars, capacity * static_cast<unsigned long>(sizeof(ParEntry))));
    if (table == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNoGlobalMemory);
        return false;
    }
    cb.pars = table;
    cb.par_capacity = capacity;
    return true;
}

// Keeps the top line where it is on screen, or on its text when the new paragraph lies
// wholly above it.
void tell_of_new_par(txcb& cb, std::uint16_t index)
{
    const bool above = index < cb.first_par || (index == cb.first_par && cb.first_line > 0);
    if (above) {
        ++cb.first_par;
        ++cb.top_number;
        report_scroll_values(cb, true, true);
        return;
    }
    report_scroll_values(cb, false, true);
    if (index + 1 < cb.par_count)
        report_lines_moved(cb, static_cast<std::uint16_t>(index + 1), 0, 1);
}

// The removed paragraph held k lines. A top line inside it moves to what follows, or back to
// the last line of the text.
void tell_of_removed_par(txcb& cb, std::uint16_t par, std::uint16_t k)
{
    if (par < cb.first_par) {
        --cb.first_par;
        cb.top_number -= k;
        report_scroll_values(cb, true, true);
        return;
    }
    // Either the removal lies below the top, or the top was the first line of the removed
    // paragraph and the next paragraph has slid into the same index. The top fields stay right in
    // both cases, and the following lines only move up by k.
    if (par > cb.first_par || (cb.first_line == 0 && par < cb.par_count)) {
        report_scroll_values(cb, false, true);
        report_lines_moved(cb, par, 0, -static_cast<long>(k));
        return;
    }
    cb.top_number -= cb.first_line;
    cb.first_line = 0;
    // Nothing follows the removed paragraph, so the top becomes the last line of the text,
    // numbered line_total - 1 because numbering starts at 0. With no paragraph left all three
    // values are 0.
    if (par >= cb.par_count) {
        cb.first_par = 0;
        cb.top_number = 0;
        if (cb.par_count > 0) {
            cb.first_par = static_cast<std::uint16_t>(cb.par_count - 1);
            cb.first_line = static_cast<std::uint16_t>(cb.pars[cb.first_par].lines - 1);
            cb.top_number = cb.line_total - 1;
        }
    }
    report_scroll_values(cb, true, true);
    report_repaint_all(cb);
}

}  // namespace

// A paragraph number past the end gives the last paragraph; null comes back only when there are
// none.
Paragraph* find_par(const txcb& cb, std::uint16_t par)
{
    if (cb.pars == nullptr || cb.par_count == 0)
        return nullptr;
    return cb.pars[std::min<std::uint16_t>(par, cb.par_count - 1)].block;
}

// Does no range check: par must be below par_count.
std::uint16_t par_lines(const txcb& cb, std::uint16_t par)
{
    return cb.pars[par].lines;
}

unsigned long line_start(const Paragraph& p, std::uint16_t lines, long k)
{
    if (k <= 0)
        return 0;
    // Entries from lines on may be left over from a longer layout, so they are never read.
    if (k >= lines || k >= p.starts_capacity)
        return p.length;
    // wrap_par asks for starts before it has laid the text out again, so an entry may still lie
    // beyond a shortened text; it is cut to the length.
    return static_cast<unsigned long>(std::min<std::uint64_t>(p.starts[k], p.length));
}

unsigned long line_end(const Paragraph& p, std::uint16_t lines, long k)
{
    return line_start(p, lines, k + 1);
}

// How many more characters, not bytes, the paragraph may take. With a limit of 10 and 7 characters
// present it is 3, and a text already over the limit gets 0 rather than a negative number.
long check_limit(const txcb& cb, const Paragraph& p)
{
    if (cb.char_limit == 0)
        return 0xFFFF;
    const long n = zebv_str_get_n_char_count(p.text, static_cast<long>(p.length), nullptr);
    return n < cb.char_limit ? cb.char_limit - n : 0;
}

// Makes the buffer hold needed bytes and one more for the NUL, hence the strict comparison.
// Growing may move the buffer, so pointers into p.text taken earlier must not be used after a
// call.
bool str_alloc(Paragraph& p, unsigned long needed)
{
    if (p.capacity > needed)
        return true;
    if (needed > kMaxGrownLength) {
        ZEB_REPORT(nullptr, SEV_ERROR, kWrongState);
        return false;
    }
    // A needed length of 200 gives a capacity of 265. Text and capacity change only after the
    // reallocation succeeded, so a failure leaves the paragraph as it was.
    const unsigned long capacity = needed + kGrowthRoom;
    auto* text = static_cast<char*>(zebv_mem_realloc(p.text, capacity));
    if (text == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNoGlobalMemory);
        return false;
    }
    p.text = text;
    p.capacity = static_cast<std::uint16_t>(capacity);
    return true;
}

// Makes index lines writable, which wrap_par needs before it stores the start of one more line.
// With 20 lines and a full table the new capacity is 37.
bool grow_starts(Paragraph& p, std::uint16_t lines)
{
    if (lines < p.starts_capacity)
        return true;
    const unsigned long capacity = lines + 17UL;
    if (capacity > kMaxStarts) {
        ZEB_REPORT(nullptr, SEV_ERROR, kWrongState);
        return false;
    }
    auto* starts = static_cast<std::uint64_t*>(
        zebv_mem_realloc(p.starts, capacity * static_cast<unsigned long>(sizeof(std::uint64_t))));
    if (starts == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNoGlobalMemory);
        return false;
    }
    p.starts = starts;
    p.starts_capacity = static_cast<std::uint16_t>(capacity);
    return true;
}

// Line counts of existing paragraphs must change through here, because the total and the number of
// the top line are kept as running sums. Going from 3 lines to 5 above the top paragraph adds 2 to
// both.
void set_par_lines(txcb& cb, std::uint16_t par, std::uint16_t lines)
{
    const long d = static_cast<long>(lines) - cb.pars[par].lines;
    cb.pars[par].lines = lines;
    cb.line_total += d;
    if (par < cb.first_par)
        cb.top_number += d;
}

// The steps that can be refused come before the table is touched. The paragraph enters as one
// line, and wrap_par then corrects the totals by the difference.
bool add_par(txcb& cb, std::uint16_t index, std::string_view text)
{
    if ((cb.attributes & TXATTR_ONE_PARAGRAPH) != 0 && cb.par_count >= 1)
        return false;
    if (text.size() > kMaxInitialLength) {
        ZEB_REPORT(nullptr, SEV_ERROR, kSizeTooBig);
        return false;
    }
    if (!make_par_room(cb))
        return false;
    Paragraph* p = new_paragraph(text);
    if (p == nullptr)
        return false;
    // An index past the end appends. The clamp also keeps the count for memmove from going below
    // zero.
    index = std::min(index, cb.par_count);
    std::memmove(cb.pars + index + 1, cb.pars + index, (cb.par_count - index) * sizeof(ParEntry));
    cb.pars[index] = ParEntry{1, p};
    ++cb.par_count;
    ++cb.line_total;
    tell_of_new_par(cb, index);
    if (wrap_par(cb, index, 0, 0))
        return true;
    // Every addition is whole or not at all.
    delete_par(cb, index);
    return false;
}

bool delete_par(txcb& cb, std::uint16_t par)
{
    if (cb.pars == nullptr || par >= cb.par_count) {
        ZEB_REPORT(nullptr, SEV_ERROR, kSizeTooBig);
        return false;
    }
    // The line count is read before the memmove overwrites the entry.
    const std::uint16_t k = cb.pars[par].lines;
    free_paragraph(cb.pars[par].block);
    std::memmove(cb.pars + par, cb.pars + par + 1, (cb.par_count - par - 1) * sizeof(ParEntry));
    // The counts go down before the view is told, since tell_of_removed_par decides by the new
    // ones.
    --cb.par_count;
    cb.line_total -= k;
    tell_of_removed_par(cb, par, k);
    return true;
}

// The blocks go before the table, which holds the pointers to them. The null table and zero counts
// let make_par_room start afresh.
void free_text(txcb& cb)
{
    for (std::uint16_t i = 0; i < cb.par_count && cb.pars != nullptr; ++i)
        free_paragraph(cb.pars[i].block);
    zebv_mem_free(cb.pars);
    cb.pars = nullptr;
    cb.par_count = 0;
    cb.par_capacity = 0;
}

BOOLEAN zebvi_tm_add_par(txcb& cb, std::uint16_t index, const char* text)
{
    const std::string_view view = text != nullptr ? std::string_view(text) : std::string_view();
    return add_par(cb, index, view) ? TRUE : FALSE;
}

BOOLEAN zebvi_tm_del_par(txcb& cb, std::uint16_t par)
{
    // The highlight is taken away while the paragraphs it covers still exist.
    if (zebvi_tm_compare_pos(cb.anchor, cb.caret) != 0)
        remove_highlight(cb);
    return delete_par(cb, par) ? TRUE : FALSE;
}

// Reading takes three calls: mode 0 holds the paragraph, mode 1 returns a line of it, mode 2 lets
// go. One held pointer serves the whole model, so holding another paragraph replaces the first.
// The paragraph and line are checked in every mode.
char* zebvi_tm_get_line(txcb& cb, std::uint16_t par, int mode, std::uint16_t line, long* length)
{
    if (cb.pars == nullptr)
        return nullptr;
    if (par >= cb.par_count) {
        ZEB_REPORT(nullptr, SEV_ERROR, kSizeTooBig);
        return nullptr;
    }
    const std::uint16_t lines = cb.pars[par].lines;
    if (line >= lines) {
        if (length != nullptr)
            *length = 0;
        ZEB_REPORT(nullptr, SEV_ERROR, kSizeTooBig);
        return nullptr;
    }
    ModelGlobals& globals = model_globals();
    switch (mode) {
        case 0:
            globals.held = cb.pars[par].block;
            return nullptr;
        case 1: {
            const Paragraph* p = globals.held;
            ZEB_REQUIRE(p != nullptr && p == cb.pars[par].block, 0x01740001, nullptr);
            const unsigned long start = line_start(*p, lines, line);
            if (length != nullptr)
                *length = static_cast<long>(line_end(*p, lines, line) - start);
            // This points into the paragraph's own buffer, where a line is not ended by a NUL, so
            // the caller needs the length. It is good only until the text changes or its buffer
            // moves.
            return p->text + start;
        }
        case 2:
            globals.held = nullptr;
            return nullptr;
        default:
            ZEB_REPORT(nullptr, SEV_FATAL, kInternalError);
            return nullptr;
    }
}

std::uint16_t zebvi_tm_get_par_nlines(const txcb& cb, std::uint16_t par)
{
    if (cb.pars == nullptr)
        return 0;
    if (par >= cb.par_count) {
        ZEB_REPORT(nullptr, SEV_ERROR, kSizeTooBig);
        return 0;
    }
    return cb.pars[par].lines;
}

// Counts characters, while line starts are bytes, so the two differ in multibyte text. A line past
// the end means the last one, and a bad paragraph gives 0 with no report, unlike
// zebvi_tm_get_par_nlines.
long zebvi_tm_get_line_nchars(const txcb& cb, std::uint16_t par, std::uint16_t line)
{
    if (cb.pars == nullptr || par >= cb.par_count)
        return 0;
    const ParEntry& entry = cb.pars[par];
    const Paragraph& p = *entry.block;
    line = std::min<std::uint16_t>(line, entry.lines - 1);
    const unsigned long start = line_start(p, entry.lines, line);
    return zebv_str_get_n_char_count(
        p.text + start, static_cast<long>(line_end(p, entry.lines, line) - start), nullptr);
}

BOOLEAN zebvi_tm_chg_par(txcb& cb, std::uint16_t par, const char* text)
{
    if (cb.pars == nullptr || par >= cb.par_count)
        return FALSE;
    Paragraph& p = *cb.pars[par].block;
    std::string_view replacement = text != nullptr ? std::string_view(text) : std::string_view();
    // The old text is kept aside until the new one is laid out, and a text read out of this
    // very paragraph would be gone after the deletion.
    MemPtr<char> old(static_cast<char*>(zebv_mem_alloc(p.length + replacement.size() + 1)));
    if (!old) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNoGlobalMemory);
        return FALSE;
    }
    const std::string_view old_text(old.get(), p.length);
    std::memcpy(old.get(), p.text, p.length);
    // The replacement may be a line handed out by zebvi_tm_get_line. It is then copied behind the
    // old text in the same allocation, before str_alloc or the deletion can disturb it.
    if (!replacement.empty() && replacement.data() >= p.text &&
        replacement.data() < p.text + p.capacity) {
        std::memcpy(old.get() + p.length, replacement.data(), replacement.size());
        replacement = std::string_view(old.get() + p.length, replacement.size());
    }
    // The room comes first, so that a refusal keeps the old text.
    if (!str_alloc(p, replacement.size()))
        return FALSE;
    if (zebvi_tm_compare_pos(cb.anchor, cb.caret) != 0)
        remove_highlight(cb);
    if (!delete_in_par(cb, par, 0, 0, 0xFFFF, 0))
        return FALSE;
    TextPos at{par, 0, 0, 0};
    const bool inserted = replacement.empty() || insert_str(cb, replacement, at);
    if (!inserted && !old_text.empty()) {
        // The old layout fitted before, so putting the old text back needs no memory.
        TextPos back{par, 0, 0, 0};
        insert_str(cb, old_text, back);
    }
    // Whether the new text went in or the old one was put back, the selection collapses to the end
    // of the paragraph. The pixel is filled in before the anchor is copied, so the caret gets it
    // too.
    const std::uint16_t last = static_cast<std::uint16_t>(cb.pars[par].lines - 1);
    cb.anchor =
        TextPos{par, last, static_cast<std::uint64_t>(zebvi_tm_get_line_nchars(cb, par, last)), 0};
    zebvi_tm_set_cpos(cb, cb.anchor);
    cb.caret = cb.anchor;
    return inserted ? TRUE : FALSE;
}

// A paragraph number past the end means the last one, where zebvi_tm_chg_par refuses it.
BOOLEAN zebvi_tm_append(txcb& cb, std::uint16_t par, const char* text)
{
    if (cb.pars == nullptr || cb.par_count == 0)
        return FALSE;
    TextPos at{std::min<std::uint16_t>(par, cb.par_count - 1), 0, kEnd, 0};
    const std::string_view view = text != nullptr ? std::string_view(text) : std::string_view();
    return insert_str(cb, view, at) ? TRUE : FALSE;
}

}  // namespace zeb::tx
