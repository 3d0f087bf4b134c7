// The in-process viewer's records: topic rows and fonts of the help file, the per-window state
// with its history, the layout elements, pictures, the view of a help window and the render
// request that ties them together.
#pragma once

#include <cstdint>

#include <zeb/tools.h>
#include <zeb/types.h>

#include "help/core/help_info.h"

namespace zeb::help {

// One row of the topic table, in ascending order of topic id.
struct TopicRow {
    long line_offset;
    long topic_id;
    unsigned char keyword_count;
    unsigned char kind;
    char* title;
    char** keywords;
};

// One entry per font code of the help file; the table ends with the default entry, code '0'.
struct FontEntry {
    int code;
    int ascent;
    int descent;
    int leading;
    int height;  // ascent + descent + leading
    FONT font;
    char* spec;
    short native;  // the specification is a native font name
};
static_assert(sizeof(FontEntry) == 48);

// What the body buffer holds after code 5 once a picture is converted.
struct PictureRecord {
    int type;  // 8 once the picture is a pixmap; 3 counts as converted when a body is copied
    short width;
    short height;
    long length;
    IMAGE image;  // null once converted
    WINDOW pixmap;
};
static_assert(sizeof(PictureRecord) == 32);

constexpr int kPictureConverted = 8;
constexpr int kPictureReadable = 3;

// Kinds of layout element.
enum TangleKind : int {
    kTangleNone = 0,
    kTangleText = 1,
    kTangleJump = 2,
    kTanglePopup = 3,
    kTangleTab = 4,
    kTangleBreak = 5,
    kTangleRule = 6,
    kTanglePicture = 7,
};

// One layout element, positioned in layout coordinates (pixels from the top of the topic and
// from the window's left edge).
struct Tangle {
    short top;
    short left;
    short height;
    short width;
    short baseline;  // the line's ascent minus the element font's ascent
    // The full position. The shorts above are these narrowed; a long topic outgrows them
    // after a few thousand lines, so everything that measures or compares reads these.
    int y;
    int x;
    int kind;    // TangleKind
    char* text;  // into the body buffer; for a picture, at its PictureRecord
    long link_topic;
    int length;       // body bytes covered
    int line_number;  // line breaks up to and including this element
    Tangle* next;
    Tangle* prev;
    FontEntry* font;
};
static_assert(sizeof(Tangle) == 72);

// A saved place in the history.
struct HistoryPlace {
    int scroll_offset;
    long topic_id;
    long body_offset;  // offset in the body buffer of the first visible tangle's text
};

struct HistoryNode {
    HistoryNode* next;
    HistoryNode* prev;
    HistoryPlace place;
};
static_assert(sizeof(HistoryNode) == 40);

struct LinkLook {
    COLOR text;
    COLOR back;
    short underline;
    int underline_style;  // PEN_STYLE_
};

// Bits of ViewRecord::flags.
constexpr unsigned char kViewDrawing = 0x2;
constexpr unsigned char kViewPrinting = 0x4;
constexpr unsigned char kViewCopyLineBreaks = 0x8;

struct PrintRecord;

// The controls, rectangles, colours and drawing tools of one help window.
struct ViewRecord {
    HelpInfo* info;
    WINDOW drawing;
    WINDOW scroll_bar;  // topic windows only
    CTOOLS tools;
    COLOR text_color;
    COLOR back_color;
    LinkLook jump;
    LinkLook popup;
    COLOR separator;
    RECT drawing_area;
    RECT scroll_area;
    RECT status_area;
    RECT button_area;
    short status_height;
    short status_width;
    short button_height;
    short button_width;
    short sequence_button_width;
    PrintRecord* print;
    unsigned char flags;
};

struct CopyRecord;

constexpr std::uint32_t kPerWindowMagic = 0x11286207;

enum WindowKind : int { kTopicWindow = 1, kPopupWindow = 2 };

// The state of one help window, found through its application data while the magic matches.
struct PerWindow {
    std::uint32_t magic;
    int kind;      // WindowKind
    WINDOW owner;  // for a pop-up, the window whose link opened it
    WINDOW window;
    ViewRecord* view;
    HelpList bookmarks;  // {topic title, topic id}; topic windows only
    char title[256];
    long topic_id;
    HistoryNode* history_first;
    HistoryNode* history_last;
    HistoryNode* history_current;
    int history_count;
    short popup_height;
    short popup_width;
    char* body;
    long body_length;    // bytes before the end code, which always follows them
    long body_capacity;  // bytes allocated for the body, end code and NUL included
    Tangle* tangle_first;
    Tangle* tangle_last;
    Tangle* first_visible;
    int scroll_offset;  // inside first_visible, when it is a picture taller than the window
    Tangle* last_visible;
    Tangle* caret;
    short reset_scroll_bar;
    int focus_control;
    long next_topic;
    long previous_topic;
    HelpList images;  // values: the pixmap windows of the body's pictures
    short copy_line_breaks;
    WINDOW copy_window;
    CopyRecord* copy;
    long print_h_num, print_h_den, print_v_num, print_v_den;
};

// Render request codes.
enum RenderCode : int {
    kRenderNothing = 0,
    kRenderDestroying = 1,
    kRenderTopic = 2,
    kRenderBack = 3,
    kRenderForward = 4,
    kRenderNext = 5,
    kRenderPrevious = 6,
    kRenderPopup = 7,
    kRenderAddBookmark = 9,
    kRenderRemoveBookmark = 10,
    kRenderObjclick = 12,
    kRenderRelayout = 13,
    kRenderRedraw = 14,
};

struct RenderRequest {
    int code;  // RenderCode
    WINDOW window;
    long topic_id;
};

}  // namespace zeb::help
