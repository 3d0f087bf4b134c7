/*
 * Paints a sampler of drawing tools in a panel and prints the same picture. paint draws the
 * background and then the rows from top to bottom, and serves both the panel's E_UPDATE and the
 * bands of print_drawing, so it must draw only on the window it is given. The dialogs change
 * chosen_tools, background and chosen_font, which outlive a panel, and then have the panel
 * repainted. Rows share the window's tools, so a row that changes the draw mode, back colour or
 * font puts it back.
 */
#include "drawing.h"

#include <cstdio>
#include <iterator>

#include "zeb/dm.h"
#include "zeb/dwin.h"
#include "zeb/event.h"
#include "zeb/font.h"
#include "zeb/print.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace {

// Eight samples starting at 70 and kCell apart reach 70 + 8 * 60 = 550, which just fits this
// width.
constexpr short kPanelWidth = 560;
constexpr short kPanelHeight = 520;
constexpr short kCell = 60;  // the width of one sample
constexpr unsigned short kScreenDotsPerInch = 100;

// The panel made last, or null when there is none. The dialogs' repaints go to this one only.
WINDOW drawing_panel = nullptr;
FONT chosen_font = nullptr;  // the font dialog's last choice, shown under the families
// What the Dialogs menu chose: the tools of the last row and the panel's background.
CTOOLS chosen_tools{{3, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_BLUE},
                    {PATTERN_CROSS, COLOR_RED},
                    DRAW_MODE_COPY,
                    COLOR_BLACK,
                    COLOR_WHITE,
                    FALSE};
COLOR background = COLOR_WHITE;

// Takes the sides in the order left, top, right, bottom, while RECT stores top before left. The
// values are cut to short, so they must not exceed 0x7FFF.
RECT rect(int left, int top, int right, int bottom)
{
    return RECT{static_cast<short>(top), static_cast<short>(left), static_cast<short>(bottom),
                static_cast<short>(right)};
}

// POINT holds the vertical coordinate first; going through this helper keeps callers in x, y
// order.
POINT point(int x, int y)
{
    return POINT{static_cast<short>(y), static_cast<short>(x)};
}

void pen(WINDOW win, short width, int pattern, int style, COLOR color)
{
    const CPEN p{width, pattern, style, color};
    zebk_dwin_set_cpen(win, &p);
}

void brush(WINDOW win, int pattern, COLOR color)
{
    const CBRUSH b{pattern, color};
    zebk_dwin_set_cbrush(win, &b);
}

void label(WINDOW win, int y, const char* text)
{
    // The foreground stays black after the label, so a row that wants coloured text must set its
    // colour after calling this.
    zebk_dwin_set_fore_color(win, COLOR_BLACK);
    zebk_dwin_draw_text(win, 8, y, text, -1);
}

void pens(WINDOW win, int top)
{
    label(win, top + 14, "Pens");
    struct Sample {
        short width;
        int pattern;
        int style;
        COLOR color;
    };
    constexpr Sample kPens[] = {
        {1, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_BLACK},
        {2, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_RED},
        {4, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_BLUE},
        {7, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_GREEN},
        {1, PATTERN_SOLID, PEN_STYLE_DOTTED, COLOR_BLACK},
        {1, PATTERN_SOLID, PEN_STYLE_DASHED, COLOR_BLACK},
        {3, PATTERN_SOLID, PEN_STYLE_DASHED, COLOR_MAGENTA},
        {1, PATTERN_RUBBER, PEN_STYLE_SOLID, COLOR_BLACK},
    };
    int x = 70;
    for (const Sample& s : kPens) {
        pen(win, s.width, s.pattern, s.style, s.color);
        // The line runs from the position set here to the point given next: the first sample goes
        // from (70, top + 40) up to (115, top + 4).
        zebk_dwin_draw_set_pos(win, point(x, top + 40));
        zebk_dwin_draw_line(win, point(x + 45, top + 4));
        x += kCell;
    }
}

void brushes(WINDOW win, int top)
{
    label(win, top + 14, "Brushes");
    constexpr int kPatterns[] = {PATTERN_SOLID, PATTERN_HORZ,  PATTERN_VERT,      PATTERN_FDIAG,
                                 PATTERN_BDIAG, PATTERN_CROSS, PATTERN_DIAGCROSS, PATTERN_HOLLOW};
    pen(win, 1, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_BLACK);
    // Yellow is set for this row alone and changed back to white after the loop, or the rows below
    // would inherit it.
    zebk_dwin_set_back_color(win, COLOR_YELLOW);
    int x = 70;
    for (int pattern : kPatterns) {
        brush(win, pattern, COLOR_BLUE);
        const RECT r = rect(x, top, x + 48, top + 44);
        zebk_dwin_draw_rect(win, &r);
        x += kCell;
    }
    zebk_dwin_set_back_color(win, COLOR_WHITE);
}

// A red square in each draw mode over black and white stripes.
void modes(WINDOW win, int top)
{
    label(win, top + 14, "Modes");
    // Without an outline, only the fills meet in the draw modes and no border blurs the
    // comparison.
    pen(win, 1, PATTERN_HOLLOW, PEN_STYLE_SOLID, COLOR_BLACK);
    int x = 70;
    // Counts through the modes, so this relies on their constants being consecutive from
    // DRAW_MODE_COPY to DRAW_MODE_OR_2.
    for (int mode = DRAW_MODE_COPY; mode <= DRAW_MODE_OR_2; ++mode) {
        // The previous pass left its own mode set; the white and black ground must be drawn
        // plainly before the next mode is tried on it.
        zebk_dwin_set_draw_mode(win, DRAW_MODE_COPY);
        brush(win, PATTERN_SOLID, COLOR_WHITE);
        const RECT whole = rect(x, top, x + 48, top + 44);
        zebk_dwin_draw_rect(win, &whole);
        brush(win, PATTERN_SOLID, COLOR_BLACK);
        const RECT stripe = rect(x, top + 14, x + 48, top + 30);
        zebk_dwin_draw_rect(win, &stripe);
        zebk_dwin_set_draw_mode(win, mode);
        brush(win, PATTERN_SOLID, COLOR_RED);
        // The square covers heights 4 to 40 and the stripe 14 to 30, so each sample shows the mode
        // over white, black and white again.
        const RECT square = rect(x + 10, top + 4, x + 38, top + 40);
        zebk_dwin_draw_rect(win, &square);
        x += kCell;
    }
    zebk_dwin_set_draw_mode(win, DRAW_MODE_COPY);
}

void shapes(WINDOW win, int top)
{
    label(win, top + 14, "Shapes");
    pen(win, 2, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_BLACK);
    brush(win, PATTERN_SOLID, COLOR_CYAN);
    zebk_dwin_draw_set_pos(win, point(72, top + 44));
    zebk_dwin_draw_aline(win, point(118, top + 4), TRUE, TRUE);

    RECT r = rect(130, top, 178, top + 44);
    zebk_dwin_draw_rect(win, &r);
    r = rect(190, top, 238, top + 44);
    zebk_dwin_draw_roundrect(win, &r, 16, 16);
    r = rect(250, top, 298, top + 44);
    zebk_dwin_draw_oval(win, &r);
    r = rect(310, top, 358, top + 44);
    // The last four numbers are two points, here the top right and top left corners of the box.
    // The arc below uses the middle of its right side and the middle of its top.
    zebk_dwin_draw_pie(win, &r, 358, top, 310, top);
    r = rect(370, top, 418, top + 44);
    zebk_dwin_draw_arc(win, &r, 418, top + 22, 394, top);

    pen(win, 1, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_RED);
    const POINT zigzag[] = {point(430, top + 44), point(442, top), point(454, top + 44),
                            point(466, top), point(478, top + 44)};
    zebk_dwin_draw_polyline(win, zigzag, static_cast<int>(std::size(zigzag)));
    brush(win, PATTERN_CROSS, COLOR_GREEN);
    // The points are listed in drawing order, not around the rim, so the sides cross and form a
    // five-pointed star. The polygon joins the last point to the first.
    const POINT star[] = {point(490, top + 44), point(514, top), point(538, top + 44),
                          point(486, top + 16), point(542, top + 16)};
    zebk_dwin_draw_polygon(win, star, static_cast<int>(std::size(star)));
}

// A line of text in each family, in the window's drawing font made to look like it.
void families(WINDOW win, int top)
{
    label(win, top + 14, "Fonts");
    struct Face {
        const char* family;
        long size;
        long style;
        const char* sample;
    };
    constexpr Face kFaces[] = {
        {"system", 12, FONT_STYLE_PLAIN, "system 12: the toolkit's own"},
        {"helvetica", 14, FONT_STYLE_PLAIN, "helvetica 14: sans serif"},
        {"times", 14, FONT_STYLE_ITALIC, "times 14 italic: serif"},
        {"courier", 12, FONT_STYLE_BOLD, "courier 12 bold: fixed pitch"},
        {"lucida", 18, FONT_STYLE_PLAIN, "lucida 18"},
    };
    // This font is ours to destroy, which happens at the end, after it has been put back in the
    // window.
    const FONT saved = zebk_dwin_get_font(win, TRUE);
    FONT font = zebv_font_create();
    int y = top + 14;
    for (const Face& face : kFaces) {
        // One font object serves all the faces. Family, size and style are each set on every pass,
        // so nothing carries over from the face before.
        zebv_font_set_family(font, face.family);
        zebv_font_set_size(font, face.size);
        zebv_font_set_style(font, face.style);
        zebk_dwin_set_font(win, font);
        zebk_dwin_set_fore_color(win, COLOR_BLUE);
        zebk_dwin_draw_text(win, 70, y, face.sample, -1);
        y += 26;
    }
    zebv_font_destroy(font);
    // Absent until the font dialog has first been asked for. With top at 260, the five faces start
    // at 274 and this line lands at 274 + 5 * 26 + 4 = 408, just above the row at 420.
    if (chosen_font != nullptr) {
        zebk_dwin_set_font(win, chosen_font);
        zebk_dwin_set_fore_color(win, COLOR_RED);
        char sample[96];
        // A long family name is cut to fit the buffer, not written past it.
        std::snprintf(sample, sizeof sample, "%s %ld: the font dialog's choice",
                      zebv_font_get_family(chosen_font), zebv_font_get_size(chosen_font));
        zebk_dwin_draw_text(win, 70, y + 4, sample, -1);
    }
    if (saved != nullptr) {
        zebk_dwin_set_font(win, saved);
        zebv_font_destroy(saved);
    }
}

// A figure and a line of text in the tools that the draw-tools dialog chose.
void chosen(WINDOW win, int top)
{
    label(win, top + 14, "Chosen");
    CTOOLS saved{};
    // The chosen tools may hold any mode, pen or colours, so the window's own set is kept and
    // restored afterwards. The label is drawn before the switch to stay black.
    zebk_dwin_get_draw_ctools(win, &saved);
    zebk_dwin_set_draw_ctools(win, &chosen_tools);
    const RECT box = rect(70, top, 178, top + 60);
    zebk_dwin_draw_rect(win, &box);
    const RECT oval = rect(190, top, 298, top + 60);
    zebk_dwin_draw_oval(win, &oval);
    zebk_dwin_draw_text(win, 310, top + 36, "text in the chosen colours", -1);
    zebk_dwin_set_draw_ctools(win, &saved);
}

void paint(WINDOW win)
{
    pen(win, 1, PATTERN_HOLLOW, PEN_STYLE_SOLID, COLOR_BLACK);
    brush(win, PATTERN_SOLID, background);
    // The largest short on both axes covers a window of any size up to that limit, and the hollow
    // pen keeps an edge from showing. This must come first, as it paints over everything.
    const RECT all = rect(0, 0, 0x7FFF, 0x7FFF);
    zebk_dwin_draw_rect(win, &all);
    pens(win, 10);
    brushes(win, 70);
    modes(win, 130);
    shapes(win, 190);
    families(win, 260);
    chosen(win, 420);
}

long panel_handler(WINDOW win, EVENT* event)
{
    if (event->type == E_UPDATE) {
        paint(win);
    } else if (event->type == E_DESTROY) {
        // Another gallery window's panel may have been the one the Dialogs menu draws on.
        if (drawing_panel == win)
            drawing_panel = nullptr;
    } else if (event->type == E_FONT && chosen_font != nullptr) {
        // Copies into the existing font instead of keeping the event's handle, so chosen_font
        // stays the same object between choices.
        zebv_font_copy(chosen_font, event->v.font.font, FONT_COPY_ALL);
        zebk_dwin_invalidate_rect(win, nullptr);
    }
    return 0;
}

}  // namespace

void print_drawing()
{
    PRINT_REC* job = zebk_print_create(nullptr);
    if (job == nullptr)
        return;
    // The panel is drawn in screen pixels, about a hundred to the inch, and its fonts are sized
    // in points. A page of that many dots per inch keeps both as they are on the screen; scaling
    // a 300-dot page up instead would enlarge the text along with the figures.
    job->resolution = kScreenDotsPerInch;
    // In dots: 100 / 2 = 50, half an inch at this resolution. A page 8.5 by 11 inches is 850 by
    // 1100 dots, so the picture of 560 by 520 fits inside the margins.
    job->margin = kScreenDotsPerInch / 2;
    zebk_print_set_page_size(job, 8.5, 11, 0);
    if (WINDOW printer = zebk_print_create_win(job, "Gallery drawing")) {
        zebk_print_open_page(job);
        // The whole picture is painted again for each band, so paint must draw the same thing each
        // time it is called.
        while (zebk_print_get_next_band() != nullptr)
            paint(printer);
        zebk_print_close_page(job);
        zebk_vobj_destroy(printer);
        std::printf("printed to %s\n", wox_print_filename);
    }
    zebk_print_destroy(job);
}

void choose_drawing_font()
{
    if (drawing_panel == nullptr)
        return;
    // The font has to exist before the dialog is posted, because panel_handler ignores E_FONT
    // while chosen_font is null.
    if (chosen_font == nullptr) {
        chosen_font = zebv_font_create();
        zebv_font_set_family(chosen_font, "times");
        zebv_font_set_size(chosen_font, 18);
    }
    // The panel takes the choice from its E_FONT.
    zebv_dm_post_font_sel(drawing_panel, chosen_font, 1, 0);
}

WINDOW drawing_section(WINDOW gallery)
{
    const RECT where = rect(320, 20, 320 + kPanelWidth, 20 + kPanelHeight);
    // The newest panel replaces the one before as the dialogs' target; an older panel still paints
    // itself, since the handler works on the window it is passed.
    drawing_panel = zebk_win_create(
        W_PLAIN, &where, "drawing", 0, gallery, 0,
        EVENT_MASK_BIT(E_UPDATE) | EVENT_MASK_BIT(E_FONT) | EVENT_MASK_BIT(E_DESTROY),
        panel_handler, nullptr);
    return drawing_panel;
}

void choose_drawing_tools()
{
    // The dialog works directly on chosen_tools. With no panel open the choice is still kept, and
    // the next panel is painted with it.
    if (zebv_dm_post_ctools_sel(&chosen_tools, 0x80) != FALSE && drawing_panel != nullptr)
        zebk_dwin_invalidate_rect(drawing_panel, nullptr);
}

void choose_drawing_background()
{
    if (zebv_dm_post_color_sel(&background, 0) != FALSE && drawing_panel != nullptr)
        zebk_dwin_invalidate_rect(drawing_panel, nullptr);
}
