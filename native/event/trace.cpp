// The event trace. With tracing off, each event costs one test of the trace bits. Every
// line is built in a fixed buffer of its own and cut when full; outside texts (titles,
// widget and key names) only ever fill a "%s".
#include "native/event/trace.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <X11/IntrinsicP.h>
#include <X11/Xutil.h>

#include "core/memory/module_context.h"
#include "core/window/alive.h"
#include "core/window/record.h"
#include "zeb/font.h"
#include "zeb/win.h"

namespace {

constexpr int kTraceX = 0x1;
constexpr int kTraceAll = 0x2;
constexpr int kTraceToolkit = 0x4;
constexpr int kTraceClass = 0x8;
constexpr char kEnvironmentName[] = "ZEB_TRACE_EVENTS";
constexpr std::size_t kTextSize = 1024;

struct TraceState {
    int trace;        // the bits in force
    int environment;  // the bits the environment asked for
    bool read;        // the environment has been read
    char envv[kTextSize];
};

constinit zeb::ModuleContext<TraceState> trace_state;

int bits_of(const char* words)
{
    if (words == nullptr)
        return 0;
    int bits = 0;
    if (std::strstr(words, "X11") != nullptr)
        bits |= kTraceX;
    if (std::strstr(words, "ALL") != nullptr || std::strstr(words, "all") != nullptr)
        bits |= kTraceAll;
    if (std::strstr(words, "ZEB") != nullptr)
        bits |= kTraceToolkit;
    if (std::strstr(words, "TYPE") != nullptr)
        bits |= kTraceClass;
    return bits != 0 ? bits : kTraceToolkit;
}

void read_environment(TraceState& state)
{
    state.read = true;
    const char* text = std::getenv(kEnvironmentName);
    if (text == nullptr)
        return;
    std::snprintf(state.envv, sizeof state.envv, "%s", text);
    state.environment = bits_of(state.envv);
    state.trace = state.environment;
}

// %x shows the low 32 bits of an address or a 64-bit value.
unsigned low32(std::uintptr_t value)
{
    return static_cast<unsigned>(value & 0xFFFFFFFFu);
}

// One line under construction, cut at its fixed size.
class Text {
public:
    __attribute__((format(printf, 2, 3))) void add(const char* format, ...)
    {
        if (used_ >= sizeof text_ - 1)
            return;
        va_list args;
        va_start(args, format);
        const int n = std::vsnprintf(text_ + used_, sizeof text_ - used_, format, args);
        va_end(args);
        if (n > 0)
            used_ = std::min(used_ + static_cast<std::size_t>(n), sizeof text_ - 1);
    }
    void add_if(bool condition, const char* word)
    {
        if (condition)
            add("%s", word);
    }
    const char* c_str() const { return text_; }

private:
    char text_[kTextSize] = {};
    std::size_t used_ = 0;
};

// X events.

constexpr const char* kXEventNames[] = {
    "KeyPress",         "KeyRelease",       "ButtonPress",    "ButtonRelease",    "MotionNotify",
    "EnterNotify",      "LeaveNotify",      "FocusIn",        "FocusOut",         "KeymapNotify",
    "Expose",           "GraphicsExpose",   "NoExpose",       "VisibilityNotify", "CreateNotify",
    "DestroyNotify",    "UnmapNotify",      "MapNotify",      "MapRequest",       "ReparentNotify",
    "ConfigureNotify",  "ConfigureRequest", "GravityNotify",  "ResizeRequest",    "CirculateNotify",
    "CirculateRequest", "PropertyNotify",   "SelectionClear", "SelectionRequest", "SelectionNotify",
    "ColormapNotify",   "ClientMessage",
};
static_assert(std::size(kXEventNames) == ClientMessage - KeyPress + 1);

struct Word {
    unsigned long bit;
    const char* word;
};

constexpr Word kModifierWords[] = {
    {ShiftMask, "Shift_"},  {ControlMask, "Ctrl_"}, {LockMask, "Lock_"},    {Mod1Mask, "Meta_"},
    {Mod2Mask, "Mod2_"},    {Mod3Mask, "Mod3_"},    {Mod4Mask, "Mod4_"},    {Mod5Mask, "Mod5_"},
    {Button1Mask, "Btn1_"}, {Button2Mask, "Btn2_"}, {Button3Mask, "Btn3_"}, {Button4Mask, "Btn4_"},
    {Button5Mask, "Btn5_"},
};

constexpr const char* kDetailWords[] = {
    " Ancestor_",      " Virtual_", " Inferior_",    " Nonlinear_",
    " NonlinearVirt_", " Pointer_", " PointerRoot_",
};

constexpr const char* kFocusModeWords[] = {"Normal", "Grab", "Ungrab", "WhileGrabbed"};

template <std::size_t N>
const char* word_at(const char* const (&words)[N], int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? words[index] : "";
}

void FormatModifiers(Text& text, unsigned int state)
{
    for (const Word& w : kModifierWords)
        text.add_if((state & w.bit) != 0, w.word);
}

void FormatDetail(Text& text, int detail)
{
    text.add("%s", word_at(kDetailWords, detail));
}

void format_key(Text& text, XKeyEvent& key)
{
    FormatModifiers(text, key.state);
    char chars[16];
    KeySym keysym = NoSymbol;
    XLookupString(&key, chars, sizeof chars, &keysym, nullptr);
    const char* name = XKeysymToString(keysym);
    text.add(" keycode %d   keysym %X (%s) ", static_cast<int>(key.keycode), low32(keysym),
             name != nullptr ? name : "<none>");
}

void format_x_details(Text& text, XEvent& event)
{
    switch (event.type) {
        case KeyPress:
        case KeyRelease:
            format_key(text, event.xkey);
            break;
        case ButtonPress:
        case ButtonRelease:
            FormatModifiers(text, event.xbutton.state);
            text.add(" btn %x", event.xbutton.button);
            break;
        case MotionNotify:
            text.add(" %d,%d", event.xmotion.x, event.xmotion.y);
            break;
        case EnterNotify:
        case LeaveNotify:
            FormatDetail(text, event.xcrossing.detail);
            text.add(" %d,%d focus %x", event.xcrossing.x, event.xcrossing.y,
                     static_cast<unsigned>(event.xcrossing.focus));
            break;
        case FocusIn:
        case FocusOut:
            FormatDetail(text, event.xfocus.detail);
            text.add("%s", word_at(kFocusModeWords, event.xfocus.mode));
            break;
        case Expose:
            text.add(" x,y: %d,%d  %dx%d", event.xexpose.x, event.xexpose.y, event.xexpose.width,
                     event.xexpose.height);
            break;
        case GraphicsExpose:
            text.add(" x,y: %d,%d  %dx%d", event.xgraphicsexpose.x, event.xgraphicsexpose.y,
                     event.xgraphicsexpose.width, event.xgraphicsexpose.height);
            break;
        case NoExpose:
            // Only two values follow its drawable; the event has no size.
            text.add(" x,y: %d,%d  %dx%d", event.xnoexpose.major_code, event.xnoexpose.minor_code,
                     0, 0);
            break;
        case VisibilityNotify:
            text.add(" state %d", event.xvisibility.state);
            break;
        case ConfigureNotify:
            text.add(" x,y: %d,%d  %dx%d", event.xconfigure.x, event.xconfigure.y,
                     event.xconfigure.width, event.xconfigure.height);
            break;
        case ConfigureRequest:
            text.add(" x,y: %d,%d  %dx%d", event.xconfigurerequest.x, event.xconfigurerequest.y,
                     event.xconfigurerequest.width, event.xconfigurerequest.height);
            break;
        default:
            break;
    }
}

bool skipped_without_all(int type)
{
    return type == MotionNotify || type == KeyRelease || type == NoExpose;
}

void dump_xevent(TraceState& state, const char* label, XEvent* event)
{
    if (!state.read)
        read_environment(state);
    if ((state.trace & (kTraceX | kTraceAll)) == 0 || event == nullptr)
        return;
    if ((state.trace & kTraceAll) == 0 && skipped_without_all(event->type))
        return;
    const Window window = event->xany.window;
    const Widget widget =
        event->xany.display != nullptr ? XtWindowToWidget(event->xany.display, window) : nullptr;

    Text text;
    if (event->type >= KeyPress && event->type <= ClientMessage)
        text.add("<%s>", kXEventNames[event->type - KeyPress]);
    else
        text.add("<0x%x>", static_cast<unsigned>(event->type));
    text.add_if(event->xany.send_event != False, "<send>");
    format_x_details(text, *event);
    if ((state.trace & kTraceClass) != 0)
        text.add("  %s ",
                 widget != nullptr ? XtClass(widget)->core_class.class_name : "Non-widget");

    const char* shown_label = label != nullptr ? label : "";
    if (widget == nullptr)
        std::printf("ZEB %8s: %s xwin: 0x%x\n", shown_label, text.c_str(), low32(window));
    else
        std::printf("ZEB %8s: %s widg: 0x%x(\"%s\")\n", shown_label, text.c_str(),
                    low32(reinterpret_cast<std::uintptr_t>(widget)), XtName(widget));
}

// Toolkit events.

constexpr const char* kTypeWords[] = {
    "NONE",      "DOC",      "PLAIN",   "DBL",   "PRINT",    "TASK",       "SCREEN",
    "NO_BORDER", nullptr,    nullptr,   "MODAL", "MODELESS", "PUSHBUTTON", "RADIOBUTTON",
    "CHECKBOX",  "HSCROLL",  "VSCROLL", "EDIT",  "TEXT",     "LBOX",       "LISTBUTTON",
    "LISTEDIT",  "GROUPBOX", "TE",      "ICON",
};
static_assert(std::size(kTypeWords) == WC_ICON + 1);

constexpr const char* kEventNames[] = {
    "CREATE",   "DESTROY",    "FOCUS",     "SIZE", "UPDATE",  "CLOSE",   "MOUSE_DOWN",
    "MOUSE_UP", "MOUSE_MOVE", "MOUSE_DBL", "CHAR", "VSCROLL", "HSCROLL", "COMMAND",
    "FONT",     "CONTROL",    "TIMER",     "QUIT", "HELP",    "USER",
};
static_assert(std::size(kEventNames) == E_USER + 1);

constexpr Word kStyleWords[] = {
    {FONT_STYLE_BOLD, " bold"},           {FONT_STYLE_ITALIC, " italic"},
    {FONT_STYLE_UNDERLINE, " underline"}, {FONT_STYLE_STRIKEOUT, " strikeout"},
    {FONT_STYLE_OUTLINE, " outline"},     {FONT_STYLE_SHADOW, " shadow"},
    {FONT_STYLE_INVERSE, " inverse"},     {FONT_STYLE_BLINK, " blink"},
};

bool is_text_edit(const zeb::WindowRecord& w)
{
    return (w.head.kind & WK_TEXTEDIT) != 0 || w.type == WC_TEXTEDIT;
}

void FormatWindType(Text& text, int type)
{
    const char* word = type >= 0 && static_cast<std::size_t>(type) < std::size(kTypeWords)
                           ? kTypeWords[type]
                           : nullptr;
    if (word != nullptr) {
        text.add(" [%s] ", word);
        return;
    }
    Text other;
    other.add(" TYPE_0x%x", static_cast<unsigned>(type));
    text.add(" [%s] ", other.c_str());
}

void format_window_type(Text& text, WINDOW win)
{
    if (!zeb::is_live_window(win)) {
        FormatWindType(text, W_NONE);
        return;
    }
    const zeb::WindowRecord& w = *zeb::record(win);
    FormatWindType(text, is_text_edit(w) ? WC_TEXTEDIT : w.type);
}

void FormatScrollEv(Text& text, int what, int position)
{
    switch (what) {
        case SCROLL_NONE:
            text.add(" none");
            break;
        case SCROLL_LINE_UP:
            text.add(" line up");
            break;
        case SCROLL_LINE_DOWN:
            text.add(" line down");
            break;
        case SCROLL_PAGE_UP:
            text.add(" page up");
            break;
        case SCROLL_PAGE_DOWN:
            text.add(" page down");
            break;
        case SCROLL_THUMB:
            text.add(" thumb: %d", position);
            break;
        case SCROLL_THUMB_TRACK:
            text.add(" track: %d", position);
            break;
        default:
            text.add(" what?? %d", what);
            break;
    }
}

const char* yes_no(BOOLEAN b)
{
    return b != 0 ? "Yes" : "No";
}

void format_control(Text& text, const EVENT& e)
{
    const auto& ctl = e.v.ctl.ctl;
    text.add(" id %d ", e.v.ctl.id);
    FormatWindType(text, ctl.ctl_type);
    switch (ctl.ctl_type) {
        case WC_HSCROLL:
        case WC_VSCROLL:
            FormatScrollEv(text, ctl.ctl_data.scroll.what, ctl.ctl_data.scroll.pos);
            break;
        case WC_EDIT:
        case WC_LISTEDIT:
            if (ctl.ctl_data.edit.focus_change != 0)
                text.add("focus ev? %s  gaining? %s", "Yes", yes_no(ctl.ctl_data.edit.gaining));
            else
                text.add("focus ev? %s  gaining? %s", "No", "N/A");
            break;
        case WC_LBOX:
            text.add("double click? %s", yes_no(ctl.ctl_data.lbox.dbl_click));
            break;
        default:
            break;
    }
}

void format_payload(Text& text, const EVENT& e)
{
    switch (e.type) {
        case E_FOCUS:
            text.add("%s", e.v.focus.active != 0 ? " on" : " off");
            break;
        case E_SIZE:
            text.add(" %dx%d", e.v.size.width, e.v.size.height);
            break;
        case E_UPDATE: {
            const RECT& r = e.v.update.rect;
            text.add(" %d,%d  %dx%d", r.left, r.top, r.right - r.left, r.bottom - r.top);
            break;
        }
        case E_MOUSE_DOWN:
        case E_MOUSE_UP:
        case E_MOUSE_MOVE:
        case E_MOUSE_DBL:
            text.add(" at: %d,%d ", e.v.mouse.where.h, e.v.mouse.where.v);
            text.add_if(e.v.mouse.shift != 0, " shift");
            text.add_if(e.v.mouse.control != 0, " control");
            text.add(" button %d", e.v.mouse.button);
            break;
        case E_CHAR:
            text.add(" char 0x%x", static_cast<unsigned>(e.v.chr.ch));
            text.add_if(e.v.chr.shift != 0, " shift");
            text.add_if(e.v.chr.control != 0, " control");
            break;
        case E_VSCROLL:
        case E_HSCROLL:
            FormatScrollEv(text, e.v.scroll.what, e.v.scroll.pos);
            break;
        case E_COMMAND:
            text.add(" tag: %d ", e.v.cmd.tag);
            text.add_if(e.v.cmd.shift != 0, " shift");
            text.add_if(e.v.cmd.control != 0, " control");
            break;
        case E_FONT:
            if (zebv_font_is_valid(e.v.font.font) != FALSE) {
                const long style = zebv_font_get_style(e.v.font.font);
                for (const Word& w : kStyleWords)
                    text.add_if((static_cast<unsigned long>(style) & w.bit) != 0, w.word);
            }
            break;
        case E_CONTROL:
            format_control(text, e);
            break;
        case E_TIMER:
            text.add("id 0x%x", low32(static_cast<std::uintptr_t>(e.v.timer.id)));
            break;
        case E_QUIT:
            text.add("%s", e.v.quit.query != 0 ? " query only" : " not query");
            break;
        case E_HELP:
            if (e.v.help.obj != nullptr) {
                format_window_type(text, e.v.help.obj);
                text.add("MENU_TAG: %d", e.v.help.tag);
            } else {
                text.add("HELP_TID: %d", static_cast<int>(e.v.help.topic));
            }
            break;
        case E_USER:
            text.add("id 0x%x, ptr 0x%x", low32(static_cast<std::uintptr_t>(e.v.user.id)),
                     low32(reinterpret_cast<std::uintptr_t>(e.v.user.ptr)));
            break;
        default:
            break;
    }
}

void dump_toolkit_event(const TraceState& state, WINDOW win, const EVENT* event)
{
    if ((state.trace & kTraceToolkit) == 0 || event == nullptr)
        return;
    if (event->type == E_MOUSE_MOVE && (state.trace & kTraceAll) == 0)
        return;

    Text text;
    format_window_type(text, win);
    if (event->type >= E_CREATE && event->type <= E_USER)
        text.add("<E_%s> ", kEventNames[event->type]);
    else
        text.add("<E_E_0x%x> ", static_cast<unsigned>(event->type));
    format_payload(text, *event);

    char title[kTextSize] = "";
    const bool live = zeb::is_live_window(win);
    if (live && is_text_edit(*zeb::record(win)))
        std::snprintf(title, sizeof title, "%s", "<WC_TEXTEDIT>");
    else if (live && zebk_vobj_get_title(win, title, sizeof title) == nullptr)
        title[0] = '\0';
    title[sizeof title - 1] = '\0';
    std::printf("ZEB EVENT:    \"%s\"%s\n", title, text.c_str());
}

}  // namespace

namespace zeb {

void zebx_dump_xevent(const char* label, XEvent* event)
{
    dump_xevent(trace_state.get(), label, event);
}

void zebx_dump_ZEBevent(WINDOW win, const EVENT* event)
{
    dump_toolkit_event(trace_state.get(), win, event);
}

void zebx_dbg_xevent(const char* label, XEvent* event, const char* words)
{
    TraceState& state = trace_state.get();
    const int saved = state.read ? state.trace : 0;
    const bool first = !state.read;
    state.trace = bits_of(words);
    // A first call reads the environment, whose bits then apply to it and stay.
    dump_xevent(state, label, event);
    state.trace = first ? state.environment : saved;
}

void zebx_dbg_ZEBevent(WINDOW win, const EVENT* event, const char* words)
{
    TraceState& state = trace_state.get();
    const int saved = state.trace;
    state.trace = bits_of(words);
    dump_toolkit_event(state, win, event);
    state.trace = saved;
}

}  // namespace zeb
