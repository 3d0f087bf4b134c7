// Figures and text on a print window: what the window-system layer hands the PostScript driver.
// Coordinates are the window's, in printer dots.
#pragma once

#include "zeb/types.h"

namespace zeb {

struct PrintWindow;

// A line from the print window's pen position to the point, which becomes the position; with
// arrowheads at either end in the second form.
void zebvi_pr_draw_line(PrintWindow* pw, POINT to);
void zebvi_pr_draw_aline(PrintWindow* pw, POINT to, BOOLEAN arrow_at_start, BOOLEAN arrow_at_end);
// Figures in the print window's pen and brush. The rounded rectangle takes the width and height
// of its corner ovals.
void zebvi_pr_draw_rect(PrintWindow* pw, const RECT* rect);
void zebvi_pr_draw_roundrect(PrintWindow* pw, const RECT* rect, int oval_width, int oval_height);
void zebvi_pr_draw_oval(PrintWindow* pw, const RECT* rect);
// A wedge or an arc of the oval in the rectangle, counter-clockwise from the ray toward the
// start point to the ray toward the stop point.
void zebvi_pr_draw_pie(PrintWindow* pw, const RECT* rect, int start_x, int start_y, int stop_x,
                       int stop_y);
void zebvi_pr_draw_arc(PrintWindow* pw, const RECT* rect, int start_x, int start_y, int stop_x,
                       int stop_y);
void zebvi_pr_draw_polygon(PrintWindow* pw, const POINT* points, int count);
void zebvi_pr_draw_polyline(PrintWindow* pw, const POINT* points, int count);
// Text with its baseline at y; length in characters, negative for the whole text.
void zebvi_pr_draw_text(PrintWindow* pw, int x, int y, const char* text, long length);

}  // namespace zeb

#include <cstdio>

namespace zeb {

// Writes count characters of the text (negative: all of it) as the inside of a PostScript
// string, with a continuation line every 50 characters.
void write_escaped_text(FILE* out, const char* text, long count);
// One character of such a string: octal for a single byte that is no printable character, a
// backslash before each byte that a string reserves, the bytes of a multibyte character too.
void write_escaped_char(FILE* out, const unsigned char* bytes, long size);

}  // namespace zeb
