// The constructor of window records: what every window, dialog, control, pixmap and print
// window starts with.
#include "core/error/report.h"
#include "core/memory/live.h"
#include "native/draw/caret.h"
#include "native/screen/screen.h"
#include "xm/window/create.h"
#include "xm/window/task_window.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/palette.h"
#include "zeb/registry.h"

namespace {

using zeb::WindowRecord;

// Works out the kind of a new record from its type and parent, then allocates the record,
// registers it as live, fills it and links it into the list for its kind. The kind is settled
// first, so a refused type or parent costs no memory. The head, the side block and the screen must
// be in place before set_up_kind, which uses the record through its handle. Kinds are bits, so one
// mask can name several acceptable parents.
constexpr MSG_ID kOutOfMemory = 0x00510000;

// Parents under which a window becomes a top-level one rather than a child.
constexpr long kTopOrScreen = WK_TASK | WK_SCREEN;
constexpr long kContainers = WK_TOPLEVEL | WK_CHILD | WK_PIXMAP;

// A null handle gives 0, which fails every mask test; any other handle must be live, as its record
// is read without a check.
long kind_of(WINDOW win)
{
    return win != nullptr ? zeb::kind_proper(*zeb::record(win)) : 0;
}

// The order matters: the magic may be read only once the handle is known to be live.
bool known(WINDOW win)
{
    return zeb::live::contains(win, zeb::live::Kind::window) &&
           zeb::record(win)->head.magic == WINDOW_MAGIC;
}

// The kind of a new record, or 0 after reporting a parent that the type does not accept.
// Window definitions of dialogs may hold borderless children and modal documents.
long kind_for(int type, WINDOW parent)
{
    // A parent that is not a live window counts as kind 0, so the types that need a parent refuse
    // it just as they refuse a null one.
    const long parent_kind = known(parent) ? kind_of(parent) : 0;
    switch (type) {
        case W_DOC:
        case W_DBL:
            ZEB_REQUIRE((parent_kind & kTopOrScreen) != 0, 0x003493B2, 0);
            return WK_TOPLEVEL;
        case W_PLAIN:
        case W_MODAL_DOC: {
            // The parent decides what these types become: W_PLAIN under a task window is
            // WK_TOPLEVEL, under a child window WK_CHILD. Under a dialog W_PLAIN is refused, while
            // W_MODAL_DOC is accepted as a child.
            if ((parent_kind & kTopOrScreen) != 0)
                return WK_TOPLEVEL;
            const long accepted = kContainers | (type == W_MODAL_DOC ? WK_DIALOG : 0);
            ZEB_REQUIRE((parent_kind & accepted) != 0, 0x003493B7, 0);
            return WK_CHILD;
        }
        case W_PRINT:
            return WK_PRINT;
        case W_TASK:
            // The task windows of further screens are made before the screen window exists.
            ZEB_REQUIRE(parent == nullptr || parent_kind == WK_SCREEN, 0x003493AD, 0);
            return WK_TASK;
        case W_SCREEN:
            ZEB_REQUIRE(parent == nullptr, 0x003493A8, 0);
            return WK_SCREEN;
        case W_NO_BORDER:
        case WC_NOTEBOOK: {
            // A dialog may hold a borderless window directly, but not a notebook.
            const long accepted = kContainers | (type == W_NO_BORDER ? WK_DIALOG : 0);
            ZEB_REQUIRE((parent_kind & accepted) != 0, 0x003493BC, 0);
            return WK_CHILD;
        }
        case W_PIXMAP:
            return WK_PIXMAP;
        case W_MODAL:
        case W_MODELESS:
            return WK_DIALOG;
        // Controls are accepted with any parent or none; push_home later finds out whether there
        // is a list to join.
        case WC_PUSHBUTTON:
        case WC_RADIOBUTTON:
        case WC_CHECKBOX:
        case WC_HSCROLL:
        case WC_VSCROLL:
        case WC_EDIT:
        case WC_TEXT:
        case WC_LBOX:
        case WC_LISTBUTTON:
        case WC_LISTEDIT:
        case WC_GROUPBOX:
        case WC_ICON:
        case WC_HTML:
            return WK_CONTROL;
        default:
            ZEB_REPORT(nullptr, SEV_FATAL, 0x003493C1);
            return 0;
    }
}

// The colour components that a window of the type accepts.
struct ColorMask {
    int first_type;
    int last_type;
    long allowed;
};

// Each row covers an inclusive range of type numbers, and the first match wins. A new type whose
// number falls inside a range, such as WC_LBOX to WC_LISTEDIT, silently takes that row's mask.
constexpr ColorMask kColorMasks[] = {
    {WC_PUSHBUTTON, WC_PUSHBUTTON, 0x9E},
    {WC_RADIOBUTTON, WC_CHECKBOX, 0x9A},
    {WC_HSCROLL, WC_VSCROLL, 0x54},
    {WC_EDIT, WC_EDIT, 0x16},
    {WC_TEXT, WC_TEXT, 0x0A},
    {WC_LBOX, WC_LISTEDIT, 0x5E},
    {WC_GROUPBOX, WC_GROUPBOX, 0x0A},
    {WC_ICON, WC_ICON, 0x0A},
    {WC_NOTEBOOK, WC_NOTEBOOK, 0x2E},
};
// For types that fall in no row.
constexpr long kAllComponents = 0xFE;

long allowed_colors(int type)
{
    for (const ColorMask& mask : kColorMasks) {
        if (type >= mask.first_type && type <= mask.last_type)
            return mask.allowed;
    }
    return kAllComponents;
}

// New windows go to the creation screen unless they live inside another window.
int screen_for(const WindowRecord& w, WINDOW parent)
{
    // A push button in a dialog on screen 2 gets screen 2, whatever the creation screen is; the
    // same dialog created under a task window gets the creation screen. A parent that is not live
    // is treated like none.
    if (parent == nullptr || (kind_of(parent) & kTopOrScreen) != 0 ||
        zeb::kind_proper(w) == WK_TOPLEVEL || !known(parent))
        return zeb::zeb_current_creation_screen_handle;
    return zeb::record(parent)->screen;
}

// NULL when no font can be created; set_up_kind stores that as it is, and the window is still
// made.
FONT window_font(WINDOW win)
{
    FONT font = zebv_font_create();
    if (font != nullptr)
        zebv_font_set_win(font, win);
    return font;
}

// Controls and children join their parent's lists; a control without a parent joins none.
void push_home(WindowRecord& w)
{
    WindowRecord** list = zeb::home_list(w);
    if (list != nullptr)
        zeb::push_front(*list, w);
}

// Expects a zeroed record and so sets just the fields that must start with another value, along
// with fonts and list links. Task, screen and print windows join no list here.
void set_up_kind(WindowRecord& w)
{
    WINDOW win = zeb::handle(&w);
    switch (zeb::kind_proper(w)) {
        case WK_DIALOG:
            zeb::push_front(zeb::xm_list_dialog, w);
            break;
        case WK_TASK:
            w.window_font = window_font(win);
            break;
        case WK_TOPLEVEL:
            w.part.window.hscroll_zero_proportion = 1;
            w.part.window.vscroll_zero_proportion = 1;
            w.xor_color = COLOR_WHITE;
            w.window_font = window_font(win);
            w.menu_or_child_font = window_font(win);
            zeb::push_front(zeb::xm_list_topwin, w);
            break;
        case WK_CHILD:
            w.part.window.hscroll_zero_proportion = 1;
            w.part.window.vscroll_zero_proportion = 1;
            w.xor_color = COLOR_WHITE;
            w.menu_or_child_font = window_font(win);
            push_home(w);
            break;
        case WK_CONTROL:
            // Set by hand because the zeroed record would otherwise start with id 0 and mnemonic
            // position 0.
            w.part.control.id = -1;
            w.part.control.mnemonic_position = -1;
            push_home(w);
            break;
        case WK_SCREEN:
            // Needs the side block to be attached to the record already.
            static_cast<zeb::SideBlock*>(w.side_block)->palette = zebv_palet_default();
            break;
        case WK_PIXMAP:
            w.xor_color = COLOR_WHITE;
            w.menu_or_child_font = window_font(win);
            zeb::push_front(zeb::xm_list_pixmap, w);
            break;
        default:
            break;
    }
}

}  // namespace

namespace zeb {

WINDOW zebxi_new_empty_window(int type, WINDOW parent)
{
    const long kind = kind_for(type, parent);
    if (kind == 0)
        return nullptr;
    auto* w = static_cast<WindowRecord*>(zebv_mem_zalloc(sizeof(WindowRecord)));
    auto* side = static_cast<SideBlock*>(zebv_mem_zalloc(sizeof(SideBlock)));
    // The record is registered only when both blocks were allocated, so the failure branch has
    // just these two to give back and no registration to undo.
    if (w == nullptr || side == nullptr || !live::add(w, live::Kind::window)) {
        zebv_mem_free(side);
        zebv_mem_free(w);
        ZEB_REPORT(nullptr, SEV_FATAL, kOutOfMemory);
        return nullptr;
    }
    w->colors.allowed = allowed_colors(type);
    // From here on known accepts the record; being live is not enough without the magic.
    w->head.magic = WINDOW_MAGIC;
    w->head.kind = kind;
    // A print window drops whatever parent it was given, which kind_for did not check.
    w->head.parent = kind == WK_PRINT || kind == WK_SCREEN ? nullptr : parent;
    w->type = type;
    w->side_block = side;
    // The record may have the address of a window drawn last: its clip must be loaded anew.
    w->clip_dirty = 1;

    // Comes after the head is filled, because screen_for asks for the record's kind.
    w->screen = screen_for(*w, parent);
    zebxi_set_screen_from_handle(w->screen);
    // Other kinds, such as controls and pixmaps, keep the zeroed caret.
    if ((kind & (WK_TOPLEVEL | WK_CHILD | WK_DIALOG)) != 0)
        zebki_caret_init(w->caret);
    set_up_kind(*w);
    zebv_any_list_add(handle(w));
    return handle(w);
}

}  // namespace zeb
