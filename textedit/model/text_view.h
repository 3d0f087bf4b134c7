// What the text model asks of the rest of the edit: measuring text, and being told of changes.
//
// The model never draws. After each change it tells its view which lines got new contents and
// which moved, in the text as it is after the change, so that the view can bring the screen to
// what a full repaint would draw. The top line of the view keeps its text through every report:
// a change wholly above it moves the top line's paragraph and line instead, which the view sees
// only as new scroll values. Where no smaller report is right, the model asks for a full
// repaint.
#pragma once

#include <cstdint>

#include "textedit/model/control_block.h"

namespace zeb::tx {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The width in pixels of the first count characters of text, which holds at least that
    // many, in the edit's font. In single-byte text this is the sum of the characters' widths.
    virtual int text_width(const txcb& cb, const char* text, long count) = 0;
};

class TextView {
public:
    virtual ~TextView() = default;
    // Lines first to last of the paragraph have new contents.
    virtual void lines_changed(txcb& cb, std::uint16_t par, std::uint16_t first,
                               std::uint16_t last) = 0;
    // Every line from (par, line) to the end of the text was shown delta rows higher before
    // (lower when delta is negative), counted from the top line. (par_count, 0) names the
    // place after the last line, so removing the last paragraph moves that place up. Rows
    // that no old row moves into must be painted afresh.
    virtual void lines_moved(txcb& cb, std::uint16_t par, std::uint16_t line, long delta) = 0;
    // Nothing drawn can be kept.
    virtual void repaint_all(txcb& cb) = 0;
    // The top line's number or the line total changed.
    virtual void scroll_values_changed(txcb& cb, bool top_line, bool line_total) = 0;
    // The selection is about to change: take the drawn highlight away.
    virtual void remove_highlight(txcb& cb) = 0;
    // Scroll so that the position can be seen.
    virtual void show_position(txcb& cb, const TextPos& pos) = 0;
    // Drawing stops for a long change and resumes with one full repaint; both set or clear
    // TXSTATE_SUSPENDED.
    virtual void suspend(txcb& cb) = 0;
    virtual void resume(txcb& cb) = 0;
};

// The width of the first count characters of text in the edit's font, through its measure.
int text_width(const txcb& cb, const char* text, long count);
// Measures a single-byte character in the edit's font and keeps its width.
std::int32_t measure_char(const txcb& cb, char c);

// The width of a single-byte character in the edit's font, measured on first need.
inline std::int32_t char_width(const txcb& cb, char c)
{
    const auto u = static_cast<unsigned char>(c);
    if ((cb.char_widths.known[u / 64] & std::uint64_t{1} << (u % 64)) == 0)
        return measure_char(cb, c);
    return cb.char_widths.width[u];
}

}  // namespace zeb::tx
