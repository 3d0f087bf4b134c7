/*
 * Turns a topic body, text mixed with layout codes, into a linked list of positioned elements, and
 * turns such a list back into plain text. helpi_parse_body picks the box and calls do_parse, or
 * size_popup, which repeats do_parse with new boxes. do_parse passes one element at a time to
 * lay_out_one, where the byte at the reader decides which helper fills it; finish then places the
 * end of the list and sets the visible range. Parse carries the state they share: reader, current
 * line and box. Elements point into the body, so the body must outlive them.
 */
#include "help/viewer/layout/layout.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <zeb/str.h>

#include "help/runtime/memory.h"
#include "help/viewer/draw/picture.h"
#include "help/viewer/window/view.h"

namespace zeb::help {
namespace {

// Longest run in bytes that goes into one element; plain text beyond it continues in the next
// element.
constexpr long kMaxRun = 256;
constexpr int kDefaultTabWidth = 48;
constexpr int kPictureRecordSize = static_cast<int>(sizeof(PictureRecord));

// Operands of the layout codes are pixels; anything beyond a short would only overflow the
// arithmetic that follows.
constexpr long kMaxOperand = SHRT_MAX;

// Limits instead of wrapping round: 40000 becomes 32767, where a bare cast would give -25536.
short narrow(long value)
{
    return static_cast<short>(std::clamp<long>(value, SHRT_MIN, SHRT_MAX));
}

// The line being filled. x and y are where the next element goes; the metrics grow with taller
// content until take_metrics sets them back to those of one font.
struct LineState {
    int left_margin = 0;
    int tab_stop = 0;
    bool tab_pending = false;
    int x = 0;
    int y = 0;
    bool wrap = true;
    int ascent = 0;
    int descent = 0;
    int leading = 0;
    FontEntry* font = nullptr;

    int line_height() const { return ascent + descent + leading; }
    // Makes a hanging indent. With a margin of 20 and a tab stop of 100, the line that sets the
    // stop starts at 20; once its tab is used up, wrapped lines start at 120.
    int line_start() const { return left_margin + (tab_pending ? 0 : tab_stop); }
    void take_metrics(const FontEntry* entry)
    {
        ascent = entry->ascent;
        descent = entry->descent;
        leading = entry->leading;
    }
    void clear_tab()
    {
        tab_stop = 0;
        tab_pending = false;
    }
};

// The bytes still to lay out. A body from the file is trusted to end in code 4 only as far
// as its length goes.
struct Reader {
    char* at;
    char* end;

    // The bounds test comes first, since at may equal end and must not be read then.
    bool done() const { return at >= end || static_cast<unsigned char>(*at) == kCodeEnd; }
    long left() const { return end - at; }
    unsigned char peek() const { return static_cast<unsigned char>(*at); }
};

struct Parse {
    const LayoutEnv& env;
    Box box{};
    LineState line;
    Reader in{};
    bool topic_window{};
    int widest_picture = 0;
};

// x comes from line_start, so a tab stop must be cleared before the call if the new line is to
// begin at the margin. A height of 0 or less means the line's own height. The metrics stay as they
// are; callers reset them with take_metrics.
void next_line(LineState& line, int height)
{
    line.x = line.line_start();
    line.y += height > 0 ? height : line.line_height();
}

// y and x keep the full position, top and left the limited one. Layout steps compare y and x,
// because beyond 32767 pixels every top would be the same.
void set_tangle_pos(Tangle& element, int y, int x)
{
    element.y = y;
    element.x = x;
    element.top = narrow(y);
    element.left = narrow(x);
}

void set_tangle_size(Tangle& element, long height, long width)
{
    element.height = narrow(height);
    element.width = narrow(width);
}

// Inserts right behind `after`, which must not be NULL. When memory fails the list is left as it
// was.
Tangle* new_tangle(Tangle* after, FontEntry* font)
{
    auto* element = static_cast<Tangle*>(HELPU_ZALLOC(sizeof(Tangle)));
    if (element == nullptr)
        return nullptr;
    element->font = font;
    element->next = after->next;
    element->prev = after;
    if (after->next != nullptr)
        after->next->prev = element;
    after->next = element;
    return element;
}

// The character at the reader: its byte count, or 1 for a byte that is no character in the
// locale, which is then shown as one text byte rather than ending the run.
int char_length(const Reader& in)
{
    wchar_t character = 0;
    const int n = linux_mbtowc_patch(&character, in.at, static_cast<std::size_t>(in.left()));
    // A result of 0 or less still counts as one byte, so callers that advance by it cannot stand
    // still.
    return n > 0 ? n : 1;
}

// A decimal operand and the one byte that closes it. Missing digits read as 0.
long scan_digits(Reader& in)
{
    // Keeps the first 23 characters, sign included. Further digits are stepped over below without
    // being stored, so the reader still ends up behind the operand.
    char digits[24];
    std::size_t count = 0;
    if (!in.done() && (in.peek() == '-' || in.peek() == '+'))
        digits[count++] = *in.at++;
    while (!in.done() && in.peek() >= '0' && in.peek() <= '9') {
        if (count < sizeof(digits) - 1)
            digits[count++] = *in.at;
        ++in.at;
    }
    digits[count] = '\0';
    // For "-12;" this steps over the semicolon. An end code is not consumed, so done() stays true
    // for the caller.
    if (!in.done())
        ++in.at;
    return count == 0 ? 0 : zebv_str_parse_long(digits, nullptr, 10);
}

long scan_operand(Reader& in)
{
    // Negative operands become 0, so a margin, tab stop or rule height cannot move the layout
    // backwards.
    return std::clamp<long>(scan_digits(in), 0, kMaxOperand);
}

// Measuring also writes the range into the element. The last call for an element must therefore
// cover the range that is kept, which is why take_run and break_after_run measure once more.
int measure(Parse& parse, Tangle& element, char* from, char* to)
{
    element.text = from;
    element.length = static_cast<int>(to - from);
    return parse.env.text_width(parse.env, element);
}

// Recomputes the heights and baselines of the text and links already on the current line,
// after the line grew.
void adj_blocks(Parse& parse, Tangle* last)
{
    const LineState& line = parse.line;
    // Walks back from `last` and stops at the first element with another y, or at the list's head,
    // which has no prev and is left alone.
    for (Tangle* element = last;
         element != nullptr && element->prev != nullptr && element->y == line.y;
         element = element->prev) {
        if (element->kind == kTangleText || element->kind == kTangleJump ||
            element->kind == kTanglePopup) {
            element->height = narrow(line.line_height());
            // Smaller text is pushed down to share the line's baseline: a font with ascent 12 on a
            // line with ascent 20 gets 8.
            element->baseline = narrow(line.ascent - element->font->ascent);
        }
    }
}

// An element that starts after the line start and reaches past the box moves to the next
// line.
void wrap_tangle(Parse& parse, Tangle& element)
{
    LineState& line = parse.line;
    // The line start test keeps an element wider than the box from moving down line after line; it
    // stays and sticks out.
    if (!line.wrap || element.x <= line.line_start() ||
        element.x + element.width <= parse.box.width)
        return;
    next_line(line, line.line_height());
    set_tangle_pos(element, line.y, line.x);
    element.baseline = 0;
    line.take_metrics(element.font);
}

struct RunRead {
    char* stop;         // where reading ended
    char* break_after;  // the last space at which the run may be cut, or NULL
    bool line_full;     // reading stopped at a space that reached the box's width
};

// Scans with a copy of the reader and leaves parse.in alone, so the caller can drop the result and
// read the same bytes again.
RunRead read_run(Parse& parse, Tangle& element, char* start)
{
    RunRead read{start, nullptr, false};
    Reader in{start, parse.in.end};
    while (!in.done() && !is_special_char(in.peek()) && in.at - start < kMaxRun) {
        const int n = char_length(in);
        // A character of several bytes that would cross the end or the run limit is left whole for
        // the next run.
        if (in.at + n > in.end || in.at + n - start > kMaxRun)
            break;
        if (n == 1 && *in.at == ' ' && parse.line.wrap) {
            // Includes the space itself in the width. A space becomes a break point only if the
            // text up to and including it stays inside the box, so break_after marks a cut known
            // to fit.
            if (parse.line.x + measure(parse, element, start, in.at + 1) >= parse.box.width) {
                read.line_full = true;
                break;
            }
            read.break_after = in.at;
        }
        in.at += n;
    }
    read.stop = in.at;
    return read;
}

// Reads a link's text to its closing code without measuring.
char* read_to_close(const Reader& parent, char* start)
{
    Reader in{start, parent.end};
    while (!in.done() && !is_special_char(in.peek()) && in.at - start < kMaxRun) {
        const int n = char_length(in);
        if (in.at + n > in.end || in.at + n - start > kMaxRun)
            break;
        in.at += n;
    }
    return in.at;
}

void place_run(Parse& parse, Tangle& element)
{
    const LineState& line = parse.line;
    set_tangle_pos(element, line.y, line.x);
    element.height = narrow(line.line_height());
    element.baseline = narrow(line.ascent - element.font->ascent);
}

void take_run(Parse& parse, Tangle& element, char* start, char* stop)
{
    // Commits the run: the shared reader moves to its end, and x advances by the measured width on
    // the same line.
    parse.in.at = stop;
    const int width = measure(parse, element, start, stop);
    set_tangle_size(element, element.height, width);
    parse.line.x += width;
}

// Ends the line after the run, which stays where it is.
void break_after_run(Parse& parse, Tangle& element, char* start, char* stop, char* resume)
{
    parse.in.at = resume;
    // Goes before next_line, while the element still has its place on the old line. `resume` may
    // lie past `stop`, which drops the space between them from the layout.
    set_tangle_size(element, element.height, measure(parse, element, start, stop));
    next_line(parse.line, element.height);
    parse.line.take_metrics(element.font);
}

void move_to_next_line(Parse& parse, Tangle& element)
{
    next_line(parse.line, element.height);
    // A new line starts from the element's own font, so that a tall picture or font on the old
    // line does not stretch it.
    parse.line.take_metrics(element.font);
    place_run(parse, element);
    element.baseline = 0;
}

// A text run into the element; false when it came out empty. Reading stops at the space that
// fills the line: the run before it ends the line when it fits, else the run is cut at an
// earlier space, read again on a new line once, or taken as it is.
bool get_text_run(Parse& parse, Tangle& element)
{
    LineState& line = parse.line;
    element.kind = kTangleText;
    place_run(parse, element);
    bool first_try = true;
    for (;;) {
        // Spaces at the start of a wrapped line are dropped. The test sits inside the loop so that
        // it also applies to the second reading after a move to a new line.
        if (line.wrap && line.x == line.line_start()) {
            while (parse.in.at < parse.in.end && *parse.in.at == ' ')
                ++parse.in.at;
        }
        char* start = parse.in.at;
        // Example at 10 pixels a character, x 0 and a box of 100: in "one two three four" reading
        // stops at the space after "three", where 140 reaches the width. The 130 pixels before it
        // do not fit, so the cut falls after "two " and the next run starts at "three". In a box
        // of 135 they fit, and the line ends after "three" with its space dropped.
        const RunRead read = read_run(parse, element, start);
        const bool fits = line.x + measure(parse, element, start, read.stop) < parse.box.width;
        const bool cut = !fits && line.wrap;
        if (fits && read.line_full) {
            break_after_run(parse, element, start, read.stop, read.stop + 1);
        } else if (cut && read.break_after != nullptr) {
            break_after_run(parse, element, start, read.break_after + 1, read.break_after + 1);
        } else if (cut && first_try && line.x != 0) {
            // Happens at most once per element. A word wider than the box would otherwise move
            // down forever; on the second pass it goes to take_run and sticks out.
            move_to_next_line(parse, element);
            first_try = false;
            continue;
        } else {
            take_run(parse, element, start, read.stop);
        }
        return element.length > 0;
    }
}

// A link's text into the element; never cut at a space. A link that does not fit moves whole
// to a new line, where it is read to its closing code; at x 0 it keeps what fits.
bool get_link_text(Parse& parse, Tangle& element)
{
    LineState& line = parse.line;
    element.kind = kTangleText;
    place_run(parse, element);
    char* start = parse.in.at;
    const RunRead read = read_run(parse, element, start);
    // Stopping at a space that fills the line counts as not fitting here, since a link, unlike
    // plain text, must not be split over two lines.
    const bool fits =
        !read.line_full && line.x + measure(parse, element, start, read.stop) < parse.box.width;
    if (!fits && line.wrap && line.x != 0) {
        move_to_next_line(parse, element);
        take_run(parse, element, start, read_to_close(parse.in, start));
    } else {
        take_run(parse, element, start, read.stop);
    }
    return element.length > 0;
}

void skip_past_close(Reader& in, unsigned char close)
{
    while (!in.done()) {
        // Compared before stepping, so that the closing code is consumed too. An absent closing
        // code consumes everything up to the end of the body.
        const bool closing = in.peek() == close;
        ++in.at;
        if (closing)
            return;
    }
}

bool get_link(Parse& parse, Tangle& element, unsigned char code)
{
    ++parse.in.at;
    // The digits are followed by one closing byte, which scan_digits also takes, so the reader now
    // stands on the link's text.
    element.link_topic = scan_digits(parse.in);
    // The closing code follows at once: the link has no text, and the element stays free for the
    // next step.
    if (!parse.in.done() && parse.in.peek() == code) {
        ++parse.in.at;
        return false;
    }
    const bool placed = get_link_text(parse, element);
    // Only a topic window gets active links; in other windows the element keeps the text kind that
    // get_link_text gave it.
    if (placed && parse.topic_window)
        element.kind = code == kCodeJump ? kTangleJump : kTanglePopup;
    // Skips whatever lies between the end of the run and the closing code, so that a cut link does
    // not spill its rest as plain text.
    skip_past_close(parse.in, code);
    return placed;
}

void set_break(Parse& parse, Tangle& element, int length, int height)
{
    const LineState& line = parse.line;
    element.kind = kTangleBreak;
    element.text = parse.in.at;
    element.length = length;
    set_tangle_pos(element, line.y, line.x);
    // The break covers the rest of the line up to the box's edge, and 0 when x is already beyond
    // it.
    set_tangle_size(element, height, std::max(0, parse.box.width - line.x));
}

void get_tab(Parse& parse, Tangle& element)
{
    LineState& line = parse.line;
    element.kind = kTangleTab;
    element.text = parse.in.at++;
    element.length = 1;
    set_tangle_pos(element, line.y, line.x);
    int width = 0;
    if (line.tab_pending) {
        // The first tab after a tab stop code goes to that stop, but at least 8 pixels on: with
        // margin 20 and stop 100, x 50 gives 70, and x 118 gives 8 rather than 2. Clearing
        // tab_pending moves line_start to the stop for the lines that follow.
        width = std::max(line.left_margin + line.tab_stop - line.x, 8);
        line.tab_pending = false;
    } else {
        const int tab =
            parse.env.info->tab_width > 0 ? parse.env.info->tab_width : kDefaultTabWidth;
        // Goes to the next multiple of the tab width: at 48, x 50 gives 46, and x 48 gives a full
        // 48, never 0.
        width = tab - line.x % tab;
    }
    set_tangle_size(element, line.line_height(), width);
    // Has to come before x advances, since wrapping may set x back to the line start.
    wrap_tangle(parse, element);
    line.x += width;
}

void change_font(Parse& parse, Tangle& element)
{
    LineState& line = parse.line;
    ++parse.in.at;
    if (parse.in.done())
        return;
    // NOLINTNEXTLINE(bugprone-signed-char-misuse): the byte is unsigned before it widens
    const int code = zebv_str_convert_wchar_to_upper(static_cast<unsigned char>(*parse.in.at++));
    HelpInfo* info = parse.env.info;
    // The first font stands in for a code the table lacks. The code was made upper case, so only
    // upper-case entries in the table can match.
    FontEntry* font = &info->fonts[0];
    for (int i = 0; i < info->font_count; ++i) {
        if (info->fonts[i].code == code) {
            font = &info->fonts[i];
            break;
        }
    }
    line.font = font;
    element.font = font;
    // Nothing is on the line yet, so the new font replaces the metrics. Further along they can
    // only grow, and the elements already placed are adjusted, starting from prev because this one
    // has no position yet.
    if (line.x == line.line_start()) {
        line.take_metrics(font);
        element.baseline = 0;
        return;
    }
    line.ascent = std::max(line.ascent, font->ascent);
    line.descent = std::max(line.descent, font->descent);
    line.leading = std::max(line.leading, font->leading);
    adj_blocks(parse, element.prev);
}

// False when the picture's record runs past the body: the body ends there.
bool get_picture(Parse& parse, Tangle& element)
{
    LineState& line = parse.line;
    // Counts raw bytes instead of asking done(), because the record is binary and a byte equal to
    // the end code inside it must not end the body.
    if (parse.in.left() < 1 + kPictureRecordSize)
        return false;
    element.kind = kTanglePicture;
    element.text = parse.in.at + 1;
    element.length = 1 + kPictureRecordSize;
    parse.in.at += 1 + kPictureRecordSize;
    // A newline right behind the picture belongs to the picture's element and makes no line break
    // of its own.
    if (parse.in.at < parse.in.end && *parse.in.at == kCodeNewline) {
        ++parse.in.at;
        ++element.length;
    }
    const Box size = hlp_get_image_dim(parse.env.pw, picture_at(element.text));
    set_tangle_pos(element, line.y, line.x);
    set_tangle_size(element, size.height, size.width);
    wrap_tangle(parse, element);
    line.x += size.width;
    parse.widest_picture = std::max(parse.widest_picture, size.width);
    // The picture stands on the baseline, and the descent stays below it: with ascent 12, descent
    // 4 and leading 2, a picture 50 high gives ascent 48 and a line height of 54.
    if (size.height > line.ascent + line.leading) {
        line.ascent = size.height - line.leading;
        adj_blocks(parse, element.prev);
    }
    return true;
}

// What one step did: kElement filled the element, so a new one is needed; kNone only changed
// state, so the same element is used again; kEnd stops the layout.
enum class Step { kElement, kNone, kEnd };

Step lay_out_one(Parse& parse, Tangle& element)
{
    LineState& line = parse.line;
    Reader& in = parse.in;
    switch (in.peek()) {
        case kCodeSkip:
            ++in.at;
            return Step::kNone;
        case kCodePicture:
            return get_picture(parse, element) ? Step::kElement : Step::kEnd;
        case kCodeTab:
            get_tab(parse, element);
            return Step::kElement;
        case kCodeNewline:
        case kCodeLineBreak:
        case kCodeReturn:
            // Cleared ahead of next_line so that the new line begins at the margin and not at an
            // old tab stop. set_break must run before the reader moves, as it stores the address
            // of the code byte, which counts_as_line reads later.
            line.clear_tab();
            set_break(parse, element, 1, line.line_height());
            ++in.at;
            next_line(line, 0);
            line.take_metrics(element.font);
            return Step::kElement;
        case kCodeParagraph:
            line.clear_tab();
            set_break(parse, element, 2, 3 * line.line_height());
            ++in.at;
            if (!in.done())
                ++in.at;
            return Step::kElement;
        case kCodeJump:
        case kCodePopup:
            return get_link(parse, element, in.peek()) ? Step::kElement : Step::kNone;
        case kCodeFont:
            change_font(parse, element);
            return Step::kNone;
        case kCodeRule: {
            element.text = in.at++;
            const long height = scan_operand(in);
            element.kind = kTangleRule;
            // The element's length covers the code, the digits and the closing byte.
            element.length = static_cast<int>(in.at - element.text);
            // A rule never shares a line with content before it; at the line start no empty line
            // is added.
            if (line.x > line.line_start())
                next_line(line, 0);
            set_tangle_pos(element, line.y, line.x);
            set_tangle_size(element, height, parse.box.width);
            line.y += static_cast<int>(height);
            return Step::kElement;
        }
        case kCodeMargin:
            ++in.at;
            line.left_margin = static_cast<int>(scan_operand(in));
            line.x = line.left_margin;
            line.clear_tab();
            return Step::kNone;
        case kCodeSpace:
            ++in.at;
            line.clear_tab();
            scan_digits(in);
            return Step::kNone;
        case kCodeWrapOn:
        case kCodeWrapOff:
            // Read before the reader moves on, because the code byte itself says which of the two
            // it is.
            line.wrap = in.peek() == kCodeWrapOn;
            line.clear_tab();
            ++in.at;
            return Step::kNone;
        case kCodeTabStop:
            ++in.at;
            line.tab_stop = static_cast<int>(scan_operand(in));
            line.tab_pending = true;
            return Step::kNone;
        default:
            return get_text_run(parse, element) ? Step::kElement : Step::kNone;
    }
}

// A return code makes the same kind of break but is not counted, so the stored byte has to be
// examined.
bool counts_as_line(const Tangle& element)
{
    if (element.kind != kTangleBreak || element.length != 1 || element.text == nullptr)
        return false;
    const auto byte = static_cast<unsigned char>(*element.text);
    return byte == kCodeNewline || byte == kCodeLineBreak;
}

// `current` is NULL when memory ran out; what was laid out until then is still closed properly.
void finish(Parse& parse, Tangle* current)
{
    LineState& line = parse.line;
    PerWindow* pw = parse.env.pw;
    Tangle* last = pw->tangle_last;
    last->font = line.font;
    // A partly filled line is ended so that the last element's y lies below all lines. do_parse
    // returns that y as the height of the layout.
    if (line.x > line.line_start())
        next_line(line, 0);
    if (current != nullptr && current->kind == kTangleNone)
        set_tangle_pos(*current, line.y, line.x);
    set_tangle_pos(*last, line.y, line.x);
    last->height = 0;

    pw->first_visible = pw->tangle_first->next;
    pw->scroll_offset = 0;
    int lines = 0;
    pw->last_visible = pw->first_visible;
    for (Tangle* element = pw->tangle_first->next; element != nullptr; element = element->next) {
        // Counted before the number is stored, so a newline's own element already bears the number
        // of the line it opens; numbering starts at 0.
        if (counts_as_line(*element))
            ++lines;
        element->line_number = lines;
        // The list's last element has no successor and is left out, as it only marks the end.
        if (element->next != nullptr && element->y < parse.box.height)
            pw->last_visible = element;
    }
}

int window_text_width(const LayoutEnv& env, const Tangle& element)
{
    return helpg_get_block_width(env.info, env.pw, &element);
}

}  // namespace

// Each byte accepted here needs its own case in lay_out_one, or has to be the end code. In the
// default branch it would give an empty run without moving the reader, and do_parse would loop
// forever.
bool is_special_char(unsigned char byte)
{
    return byte == kCodeSkip || byte == kCodeEnd || byte == kCodePicture ||
           (byte >= kCodeTab && byte <= kCodeReturn) || (byte >= kCodeJump && byte <= kCodeTabStop);
}

LayoutEnv window_layout_env(HelpInfo* info, PerWindow* pw)
{
    return LayoutEnv{info, pw, window_text_width};
}

// Frees what lies strictly between the two and joins them, so both ends stay valid and may be
// adjacent already.
void free_tangles_between(Tangle* after, Tangle* before)
{
    Tangle* element = after->next;
    while (element != nullptr && element != before) {
        Tangle* next = element->next;
        HELPU_FREE(element);
        element = next;
    }
    after->next = before;
    before->prev = after;
}

// Inserts the new elements before `from`, behind the element that precedes it. Without such an
// element, body bytes or fonts it returns an empty result and leaves the list and the visible
// range alone.
LayoutResult do_parse(const LayoutEnv& env, Tangle* from, char* body, long length, Box box)
{
    HelpInfo* info = env.info;
    Tangle* start = from != nullptr ? from->prev : nullptr;
    if (start == nullptr || body == nullptr || length <= 0 || info->fonts == nullptr ||
        info->font_count <= 0)
        return {};

    Parse parse{env, box, {}, Reader{body, body + length}, env.pw->kind == kTopicWindow};
    LineState& line = parse.line;
    line.y = start->y;
    // Layout continues to the right of the preceding element, on its line and in its font.
    line.x = start->x + start->width;
    line.font = start->font != nullptr ? start->font : &info->fonts[0];
    line.take_metrics(line.font);

    Tangle* current = new_tangle(start, line.font);
    while (current != nullptr && !parse.in.done()) {
        const Step step = lay_out_one(parse, *current);
        if (step == Step::kEnd)
            break;
        // Made only while bytes remain, so a body that ends right after an element leaves no empty
        // one behind.
        if (step == Step::kElement && !parse.in.done())
            current = new_tangle(current, line.font);
    }
    finish(parse, current);
    return {env.pw->tangle_last->y, parse.widest_picture};
}

int size_popup(const LayoutEnv& env, Tangle* from, char* body, long length, Box screen)
{
    Tangle* start = from->prev;
    Box box{72, 136};
    LayoutResult laid = do_parse(env, from, body, length, box);
    // Taller text gives a larger first step, up to 2.5 times. A layout 216 high in the first box
    // of 72 gives ratio 3 and factors 1.8 and 1.95, so the next box is 244 wide and 140 high.
    const double ratio = static_cast<double>(laid.height) / box.height;
    double width_factor = std::min(0.6 * ratio, 2.5);
    double height_factor = std::min(0.65 * ratio, 2.5);
    bool first_round = true;
    // Ends when the box holds the layout and its widest picture, or when it has reached the screen
    // in both directions.
    while ((box.height < screen.height || box.width < screen.width) &&
           (box.width < laid.widest_picture || box.height < laid.height)) {
        int width = box.width < laid.widest_picture
                        ? laid.widest_picture
                        : std::min(static_cast<int>(box.width * width_factor), screen.width);
        int height = std::min(static_cast<int>(box.height * height_factor), screen.height);
        // A small size times 1.2 can round back to itself; the rounds after the first always
        // grow, or the loop would never reach the screen's size.
        if (!first_round) {
            width = std::max(width, std::min(box.width + 1, screen.width));
            height = std::max(height, std::min(box.height + 1, screen.height));
        }
        box = {height, width};
        // The previous attempt must go first, or its elements would stay in the list ahead of the
        // new ones.
        free_tangles_between(start, from);
        laid = do_parse(env, from, body, length, box);
        width_factor = height_factor = 1.2;
        first_round = false;
    }
    // The height follows what was laid out, plus 4 pixels, and not the box that was tried; the
    // width is the box's.
    env.pw->popup_height = narrow(laid.height + 4L);
    env.pw->popup_width = narrow(box.width);
    return box.width;
}

// The result depends on the window: the width of the chosen box for a pop-up, the height of the
// layout otherwise. A pop-up is sized against the size obtained without a window.
long helpi_parse_body(HelpInfo* info, PerWindow* pw, Tangle* from, char* body, long length)
{
    const LayoutEnv env = window_layout_env(info, pw);
    if (pw->kind == kPopupWindow)
        return size_popup(env, from, body, length, helpg_get_win_size(info, nullptr));
    return do_parse(env, from, body, length, helpg_get_win_size(info, pw->window)).height;
}

int helpi_raw_text(HelpInfo*, PerWindow* pw, char** text, long* length, bool line_breaks)
{
    long breaks = 0;
    long steps = 0;
    const Tangle* last = pw->tangle_last;
    for (const Tangle* element = pw->tangle_first->next; element != nullptr && element != last;
         element = element->next) {
        // Length 1 marks a single line break; a paragraph's break has length 2 and adds no newline
        // of its own.
        if (element->kind == kTangleBreak && element->length == 1)
            ++breaks;
        if (element->next != nullptr && element->next->y > element->y)
            ++steps;
    }
    // The last 1 is for the NUL.
    const long size = std::max(pw->body_length, 0L) + 2 * breaks + (line_breaks ? steps : 0) + 1;
    auto* out = static_cast<char*>(HELPU_MALLOC(static_cast<unsigned long>(size)));
    if (out == nullptr)
        return 0;

    long used = 0;
    auto put = [&](const char* bytes, long count) {
        // Copies at most what the buffer can take and keeps the last byte free for the NUL, so a
        // miscounted size shortens the text instead of overrunning.
        count = std::min(count, size - 1 - used);
        if (count > 0) {
            std::copy(bytes, bytes + count, out + used);
            used += count;
        }
    };
    const Tangle* previous = nullptr;
    for (const Tangle* element = pw->tangle_first->next; element != nullptr && element != last;
         element = element->next) {
        // Marks places where the layout wrapped. After a break element nothing is added, or a
        // newline in the body would come out twice.
        if (line_breaks && previous != nullptr && element->y > previous->y &&
            previous->kind != kTangleBreak)
            put("\n", 1);
        switch (element->kind) {
            case kTangleText:
            case kTangleJump:
            case kTanglePopup:
            case kTangleTab:
                put(element->text, element->length);
                break;
            case kTangleBreak:
                if (element->length == 1)
                    put("\n", 1);
                break;
            default:
                break;
        }
        previous = element;
    }
    // The length handed back includes this NUL, so "abc" gives 4. The buffer passes to the caller;
    // when memory fails, the outputs stay untouched and the result is 0.
    out[used] = '\0';
    *text = out;
    *length = used + 1;
    return 1;
}

}  // namespace zeb::help
