// The window record behind every WINDOW: windows, dialogs, controls, pixmaps, print windows,
// the task window and the screen window.
//
// The record is shared by the portable core and the window-system layers, so it names no X
// type: widgets, regions and input contexts are pointers to the toolkits' opaque records,
// X resources are their integer ids.
#pragma once

#include "zeb/event.h"
#include "zeb/tools.h"
#include "zeb/types.h"
#include "zeb/window.h"

struct _WidgetRec;  // Xt's Widget is a pointer to this
struct _XRegion;    // Xlib's Region
struct _XIC;        // Xlib's XIC

namespace zeb {

using WidgetRef = _WidgetRec*;
using RegionRef = _XRegion*;
using InputContextRef = _XIC*;
using XResourceId = unsigned long;  // an X window, pixmap or drawable

// Formats an item of an edit, list or list edit; set by the outside interface library. It may
// move the two selection positions, and answers a replacement text, NULL or -1.
using FormatHandler = long (*)(WINDOW win, void* data, long* first, long* second, long format_data);

// Where the caret is and why it is hidden; on screen exactly when no hide bit is set.
struct Caret {
    RECT rect;
    COLOR xor_color;
    short width;   // 0 or less: one pixel
    short height;  // 0 or less: the font's ascent plus descent
    unsigned short hide_bits;
};

// Top-level and child windows.
struct WindowPart {
    WidgetRef hscroll;
    WidgetRef vscroll;
    WidgetRef menubar;
    WidgetRef focus_label;  // invisible label over the client area that takes the focus
    short hscroll_zero_proportion;
    short vscroll_zero_proportion;
};

// Dialogs.
struct DialogPart {
    short hidden_for_reuse;
    int resource_mark;
};

struct HtmlState;  // an HTML view's document directory, address and intercept

// Controls. Later modules extend this with the state of icons.
struct ControlPart {
    int id;                   // -1 until set
    short mnemonic_position;  // -1 none
    short zero_proportion;
    short icon_id;
    short created_width;
    short created_height;
    // Drop-down lists and combo boxes: the pop-up list and the two visible parts.
    WidgetRef popup_shell;
    WidgetRef popup_list;
    WidgetRef arrow_button;
    WidgetRef text_field;
    unsigned long repeat_timer;  // Xt time-out id, 0 none
    unsigned char drag_mode;
    unsigned char selection_begun;
    unsigned char press_outside;
    // List boxes: keys scroll, nothing selects.
    unsigned char display_only;
    // Lists: repainting is hidden behind cover frames while the program changes many items.
    unsigned char suspended;
    // List boxes: the scroll bars of the list's scrolled window.
    WidgetRef list_hscroll;
    WidgetRef list_vscroll;
    // Group boxes: the frame's title label and the placeholder that sizes the frame.
    WidgetRef title_label;
    WidgetRef placeholder;
    char* password;   // password edits: the real text, 256 bytes, NULL otherwise
    void* font_list;  // the control's copy of its Motif font list
    HtmlState* html;  // HTML views: owned by the view's widget, NULL otherwise
};

struct PrintWindow;  // the PostScript driver's state of one print window

// The zeroed block that every window record but the tree view's state owns beside it.
struct SideBlock {
    PALETTE palette;  // the window's own palette, NULL when it has none
};

struct WindowRecord {
    WINDOW_HEAD head;  // magic, kind, creation flags, parent, application data
    EVENT_HANDLER handler;
    long event_mask;  // bit n: the handler wants events of type n
    QEL qel_chain;
    FormatHandler format_handler;
    long format_data;
    COLOR_SET colors;
    FONT control_font;  // given to new controls; a control's own copy
    WindowRecord* registry_link;
    void* side_block;  // holds the window's PALETTE
    short cursor;
    int type;         // W_ or WC_
    void* type_area;  // tree view or notebook state
    WidgetRef outer_widget;
    WidgetRef main_widget;
    WidgetRef client_widget;
    int control_font_source;  // 0 none, 1 the control's own, 2 the parent's
    InputContextRef input_context;
    short caret_spot_x;
    short caret_spot_y;
    short client_y;
    short client_x;
    short client_height;
    short client_width;
    RECT outer_rect;  // in the parent's coordinates, pixels
    Caret caret;
    short enabled;
    short visible;
    short being_destroyed;
    short mapped;
    short iconic;
    int last_structure_event;
    WindowRecord* control_list;
    WindowRecord* next;  // link in the one list that holds this record
    XResourceId busy_cover;
    int screen;
    union {
        WindowPart window;
        ControlPart control;
        DialogPart dialog;
        PrintWindow* print;
    } part;
    FONT window_font;         // task and top-level windows: the drawing font
    FONT menu_or_child_font;  // top-level: menu bar font; child and pixmap: drawing font
    CTOOLS tools;
    COLOR xor_color;
    RegionRef user_clip;
    RegionRef expose_clip;
    short clip_dirty;
    XResourceId drawable_override;  // a picture being recorded
    short picture_origin_x;
    short picture_origin_y;
    XResourceId pixmap;
    WindowRecord* child_list;
    // The link that points at this record in its list: the head, or the previous record's
    // next field; NULL while it is in none. It takes the record out without a walk.
    WindowRecord** list_link;
};

// The kind proper, without the marks added after creation.
constexpr long kind_proper(const WindowRecord& w)
{
    return w.head.kind & ~WK_MARKS;
}

// The type that the window's rules go by: a text edit counts as WC_TEXTEDIT whatever its type.
constexpr int effective_type(const WindowRecord& w)
{
    return (w.head.kind & WK_TEXTEDIT) != 0 ? WC_TEXTEDIT : w.type;
}

// The font a window draws text with: the window font of the task and top-level windows, the
// child font of child and pixmap windows; NULL for windows that do not draw. A top-level
// window's other font is the menu font of its menu bar, which drawing leaves alone.
constexpr FONT drawing_font(const WindowRecord& w)
{
    switch (kind_proper(w)) {
        case WK_TASK:
        case WK_TOPLEVEL:
            return w.window_font;
        case WK_CHILD:
        case WK_PIXMAP:
            return w.menu_or_child_font;
        default:
            return nullptr;
    }
}

inline WindowRecord* record(WINDOW win)
{
    return reinterpret_cast<WindowRecord*>(win);
}
inline WINDOW handle(WindowRecord* w)
{
    return reinterpret_cast<WINDOW>(w);
}

}  // namespace zeb
