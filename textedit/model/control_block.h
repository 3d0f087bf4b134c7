// The records of a text edit: its control block, its paragraphs and positions in its text.
#pragma once

#include <cstdint>

#include "zeb/tx.h"
#include "zeb/types.h"

namespace zeb::tx {

class TextView;
class TextMeasure;
class EditHost;

constexpr std::int32_t kControlMagic = 31987;

// State bits of the control block.
constexpr std::uint16_t TXSTATE_HIDDEN_SEL = 0x1;
constexpr std::uint16_t TXSTATE_SUSPENDED = 0x2;
constexpr std::uint16_t TXSTATE_WORD_DRAG = 0x4;

// As a character index, the end: of the paragraph for an insertion point, of the line for a
// selection end.
constexpr std::uint64_t kEnd = 0xFFFF;

// A place in the text. Ordered by paragraph, line and character; the pixel is derived.
struct TextPos {
    std::uint16_t par;
    std::uint16_t line;
    std::uint64_t character;
    std::int32_t pixel;
};

// Paragraph block markers: the constant part, and the bit that says the line starts match
// the text (set by a wrap, cleared by a deletion).
constexpr std::uint16_t kParMarker = 0x0F21;
constexpr std::uint16_t kLayoutCurrent = 0x1000;

// One paragraph: its NUL-terminated text and the byte offsets at which its lines start.
struct Paragraph {
    std::uint16_t marker;
    std::uint16_t capacity;         // bytes of text room, the terminator included
    std::uint16_t starts_capacity;  // entries of the line-start table
    unsigned long length;           // bytes of text, the terminator not included
    std::uint64_t* starts;          // entry 0 is always 0
    char* text;
};

struct ParEntry {
    std::uint16_t lines;  // at least 1
    Paragraph* block;
};

// Widths of the 256 single-byte characters in the edit's font. In single-byte text a run is as
// wide as its characters together, so measuring adds these up instead of asking the font.
struct CharWidths {
    std::uint64_t known[4];  // a bit for each character measured in this font
    std::int32_t width[256];
};

using ScrollCallback = void (*)(TXEDIT edit, unsigned short first_line, unsigned short line_total,
                                long origin);

// The control block of one text edit, zeroed at creation.
struct txcb {
    std::int32_t magic;
    unsigned long id;
    std::uint16_t attributes;  // TXATTR_
    std::uint16_t state;       // TXSTATE_
    WINDOW window;
    WINDOW owner;
    RECT view;   // where text is drawn, window coordinates
    RECT outer;  // what the edit occupies
    FONT font;
    std::uint16_t wrap_margin;  // 0: the view width less 2
    std::uint16_t char_limit;   // per paragraph; 0: none
    std::int32_t control_id;
    long app_data;
    TextPos anchor;
    TextPos caret;
    TextPos hilite_start;
    TextPos hilite_end;
    std::int32_t h_origin;
    std::uint16_t first_par;  // the top line of the view
    std::uint16_t first_line;
    // Lines are counted wide inside; the 16-bit forms handed out stop at kMaxHandedOutLines.
    long top_number;  // lines above the top line, kept so that nobody has to count them
    long line_total;
    std::uint16_t line_height;
    std::int16_t ascent;
    std::int16_t descent;
    std::int32_t average_width;  // at least 1
    std::uint16_t par_count;
    std::uint16_t par_capacity;
    ParEntry* pars;
    ScrollCallback scroll_callback;
    COLOR text_color;
    COLOR background_color;
    COLOR frame_color;
    std::int16_t colors_explicit;
    long tab_stop;  // in average widths; stored as given
    // Null measures in the edit's font; tests put a fixed-width measure here.
    TextMeasure* measure;
    // A cache of measurements, filled on first need; measure_average_width forgets it, as it
    // is called whenever the font changes.
    mutable CharWidths char_widths;
    // What the model tells of its changes; null tells nobody.
    TextView* text_view;
    // The caret, the highlight, the Edit menu and the application; null: none of them.
    EditHost* host;
};

// Limits of the storage.
constexpr unsigned long kMaxInitialLength = 0xFFFE;  // of a paragraph's text when created
constexpr unsigned long kMaxGrownLength = 32659;     // a paragraph grows no further
constexpr std::uint16_t kInitialStarts = 16;
constexpr std::uint16_t kMaxStarts = 4095;
constexpr std::uint16_t kMaxParagraphs = 0xFFFE;
constexpr std::uint16_t kParTableStep = 10;
constexpr long kMaxHandedOutLines = 65534;

}  // namespace zeb::tx
