// The topic layout: one pass over a body of markup that places text runs, links, tabs, breaks,
// rules and pictures into the window's list of layout elements, wrapping at the box's width.
#pragma once

#include "help/viewer/layout/box.h"
#include "help/viewer/records.h"

namespace zeb::help {

// Markup codes of a topic body. Every other byte is text.
enum MarkupCode : unsigned char {
    kCodeSkip = 0,
    kCodeEnd = 4,
    kCodePicture = 5,
    kCodeTab = 9,
    kCodeNewline = 10,
    kCodeLineBreak = 11,
    kCodeParagraph = 12,
    kCodeReturn = 13,
    kCodeJump = 16,
    kCodePopup = 17,
    kCodeFont = 18,
    kCodeRule = 19,
    kCodeMargin = 20,
    kCodeSpace = 21,
    kCodeWrapOn = 22,
    kCodeWrapOff = 23,
    kCodeTabStop = 24,
};

// Whether the byte ends a text run: 0, 4, 5, 9 to 13 and 16 to 24.
bool is_special_char(unsigned char byte);

// What a layout measures with. text_width gives the width of a text or link element's bytes in
// its font; the viewer measures on the drawing window, a test may use a table of its own.
struct LayoutEnv {
    HelpInfo* info;
    PerWindow* pw;
    int (*text_width)(const LayoutEnv& env, const Tangle& element);
};

// The environment of a help window: texts are measured on its drawing window.
LayoutEnv window_layout_env(HelpInfo* info, PerWindow* pw);

struct LayoutResult {
    int height;          // the content height: the last sentinel's top
    int widest_picture;  // the width of the widest picture, 0 without one
};

// Lays the body (length bytes; code 4 or its end closes it) out after the element before
// `from`, which is the last sentinel for a full layout; the new elements go between the two.
// A failed allocation ends the layout where it is, with what was placed kept.
LayoutResult do_parse(const LayoutEnv& env, Tangle* from, char* body, long length, Box box);

// Lays a pop-up's body out at growing sizes until it fits or reaches the screen, and records
// the chosen size in the pop-up's state; returns the box width.
int size_popup(const LayoutEnv& env, Tangle* from, char* body, long length, Box screen);

// Lays the window's body out after `from`: a topic window at its drawing area's size (returns
// the content height), a pop-up at the size chosen for it (returns the width).
long helpi_parse_body(HelpInfo* info, PerWindow* pw, Tangle* from, char* body, long length);

// The plain text of the laid-out topic in a new block that the caller frees with helpu_free:
// text, links and tabs as in the body, a newline for each line break and, with line_breaks,
// for each step down to a new line. *length counts the closing NUL. 0 when memory fails.
int helpi_raw_text(HelpInfo* info, PerWindow* pw, char** text, long* length, bool line_breaks);

// Frees the elements strictly between `after` and `before` and links the two.
void free_tangles_between(Tangle* after, Tangle* before);

}  // namespace zeb::help
