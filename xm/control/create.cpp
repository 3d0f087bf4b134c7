// Controls from definitions: the steps every type shares, creation by call, and finding the
// controls of a window and the window of a widget.
#include "xm/control/create.h"

#include <cstring>

#include <X11/IntrinsicP.h>
#include <Xm/BulletinB.h>
#include <Xm/DialogS.h>
#include <Xm/DrawingA.h>

#include "core/error/report.h"
#include "native/notebook/notebook.h"
#include "native/screen/screen.h"
#include "native/window/helpers.h"
#include "xm/control/build.h"
#include "xm/control/fonts_colors.h"
#include "xm/control/from_uid.h"
#include "zeb/color.h"
#include "zeb/ctl.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/str.h"
#include "zeb/win.h"

namespace {

using zeb::ControlBuild;
using zeb::WindowRecord;

constexpr long kControlParents = WK_TOPLEVEL | WK_CHILD | WK_DIALOG;
constexpr long kPasswordSize = 256;

bool is_window_of(WINDOW win, long kinds)
{
    return zeb::zebxi_any_is_valid(win) != FALSE &&
           (zeb::kind_proper(*zeb::record(win)) & kinds) != 0;
}

struct Builder {
    int type;
    void (*build)(ControlBuild&);
};

constexpr Builder kBuilders[] = {
    {WC_PUSHBUTTON, &zeb::build_push_button},
    {WC_RADIOBUTTON, &zeb::build_toggle},
    {WC_CHECKBOX, &zeb::build_toggle},
    {WC_HSCROLL, &zeb::build_scroll_bar},
    {WC_VSCROLL, &zeb::build_scroll_bar},
    {WC_EDIT, &zeb::build_edit},
    {WC_TEXT, &zeb::build_static_text},
    {WC_ICON, &zeb::build_icon},
    {WC_LBOX, &zeb::build_list_box},
    {WC_LISTBUTTON, &zeb::build_list_button},
    {WC_LISTEDIT, &zeb::build_list_button},
    {WC_GROUPBOX, &zeb::build_group_box},
    {WC_HTML, &zeb::build_html},
};

// Types whose record keeps the index of the title's mnemonic character.
bool keeps_mnemonic(int type)
{
    return type == WC_PUSHBUTTON || type == WC_RADIOBUTTON || type == WC_CHECKBOX ||
           type == WC_TEXT;
}

// Whole characters of the text within 255 bytes, terminated.
void copy_password(char* buffer, const char* text)
{
    const long written = zebv_str_copy_n_size(buffer, text, kPasswordSize - 1);
    buffer[written >= 0 && written < kPasswordSize ? written : kPasswordSize - 1] = '\0';
}

// What the definition asks of the record once the widgets exist.
void finish_control(WINDOW ctl, const ControlBuild& b, void* app_data)
{
    WindowRecord& w = *zeb::record(ctl);
    w.head.flags = b.flags;
    if (keeps_mnemonic(b.def.type))
        w.part.control.mnemonic_position = b.mnemonic;
    if (b.def.colors != nullptr)
        zebv_color_modify_set(&w.colors, b.def.colors, FALSE);
    zeb::zebx_ctl_update_widget_colors(ctl, -1);
    zebk_ctl_set_font(ctl, b.def.u.ctl.font);
    w.control_font_source = 0;
    w.head.app_data = app_data;
    if (b.def.type == WC_EDIT && b.has(CTL_FLAG_PASSWORD) && w.part.control.password == nullptr) {
        auto* password = static_cast<char*>(zebv_mem_alloc(kPasswordSize));
        if (password != nullptr) {
            copy_password(password, b.title);
            w.part.control.password = password;
        }
    }
}

// The widgets that a build put under the client when no control came of them (its record
// could not be made). Nothing else would ever destroy them.
class NewChildren {
public:
    explicit NewChildren(Widget client)
        : client_(client), before_(composite_of(client).num_children)
    {
    }
    // Newest first; inside a dispatch Xt destroys them later and they stay listed till then.
    void destroy() const
    {
        for (Cardinal i = composite_of(client_).num_children; i > before_; --i) {
            const CompositePart& now = composite_of(client_);
            if (i > now.num_children)
                continue;
            Widget widget = now.children[i - 1];
            if (!widget->core.being_destroyed)
                XtDestroyWidget(widget);
        }
    }

private:
    static const CompositePart& composite_of(Widget widget)
    {
        return reinterpret_cast<CompositeWidget>(widget)->composite;
    }
    Widget client_;
    Cardinal before_;
};

}  // namespace

namespace zeb {

PlainTitle::PlainTitle(const char* title, short* mnemonic)
{
    const auto size = static_cast<long>(std::strlen(title)) + 1;
    text_ = static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(size)));
    if (text_ == nullptr) {
        ZEB_REPORT(nullptr, SEV_FATAL, 0x0034BA01);
        return;
    }
    int position = -1;
    if (zebv_str_get_mnemonic(title, &position, text_, size) == nullptr) {
        std::memcpy(text_, title, static_cast<std::size_t>(size));
        position = -1;
    }
    if (mnemonic != nullptr)
        *mnemonic = static_cast<short>(position);
}

PlainTitle::~PlainTitle()
{
    zebv_mem_free(text_);
}

unsigned char alignment_of(long flags, unsigned char otherwise)
{
    if ((flags & CTL_FLAG_RIGHT) != 0)
        return XmALIGNMENT_END;
    if ((flags & CTL_FLAG_CENTER) != 0)
        return XmALIGNMENT_CENTER;
    if ((flags & CTL_FLAG_LEFT) != 0)
        return XmALIGNMENT_BEGINNING;
    return otherwise;
}

void wrap(const ControlBuild& b, WidgetRef widget, bool traversal)
{
    int tag = b.id;
    if (traversal)
        zebxi_create_travs_ctl_cb(widget, &tag, nullptr);
    else
        zebxi_create_ctl_cb(widget, &tag, nullptr);
}

WINDOW zebxi_find_parent_window(WidgetRef widget)
{
    for (Widget w = widget != nullptr ? XtParent(widget) : nullptr; w != nullptr; w = XtParent(w)) {
        const bool dialog_board =
            XmIsBulletinBoard(w) && XtParent(w) != nullptr && XmIsDialogShell(XtParent(w));
        if (!XmIsDrawingArea(w) && !dialog_board)
            continue;
        auto* win = static_cast<WINDOW>(xt::get(w, xt::user_data));
        ZEB_REQUIRE(zebxi_any_is_valid(win) != FALSE, 0x0034BA02, nullptr);
        return win;
    }
    ZEB_REPORT(nullptr, SEV_FATAL, 0x0034BA03);
    return nullptr;
}

void password_fill(const char* text, char (&shown)[256])
{
    long count = zebv_str_get_char_count(text);
    if (count < 0)
        count = 0;
    if (count > kPasswordSize - 1)
        count = kPasswordSize - 1;
    // Fill characters are single bytes: every byte of the fill buffer is the first one.
    std::memset(shown, passwordfill[0], static_cast<std::size_t>(count));
    shown[count] = '\0';
}

}  // namespace zeb

extern "C" {

ZEB_API WINDOW zebk_ctl_create_def(win_def* def, WINDOW parent, void* app_data)
{
    ZEB_REQUIRE(def != nullptr, 0x0034BA04, nullptr);
    ZEB_REQUIRE(is_window_of(parent, kControlParents), 0x0034BA05, nullptr);
    zeb::zebxi_set_screen_from_window(parent);
    if (def->type == WC_NOTEBOOK) {
        zeb::end_radio_group();
        return zeb::zebxi_notebook_create_def(def, parent, app_data);
    }
    const WindowRecord& p = *zeb::record(parent);
    const bool in_dialog = zeb::kind_proper(p) == WK_DIALOG;
    if (def->type != WC_RADIOBUTTON || !in_dialog)
        zeb::end_radio_group();

    RECT rect = def->rect;
    if (def->type != WC_HTML)
        zebk_rect_to_pixels(&rect, def->units);
    ControlBuild b{*def,
                   parent,
                   p.client_widget,
                   rect,
                   def->title != nullptr ? def->title : "",
                   def->u.ctl.flags,
                   def->u.ctl.id,
                   in_dialog};

    const Builder* builder = nullptr;
    for (const Builder& candidate : kBuilders) {
        if (candidate.type == def->type)
            builder = &candidate;
    }
    ZEB_REQUIRE(builder != nullptr, 0x0034BA06, nullptr);
    const WindowRecord* newest = p.control_list;
    const NewChildren made(p.client_widget);
    builder->build(b);

    // The parent's handlers and the wrappers ran in between; the parent may be gone.
    if (!is_window_of(parent, kControlParents))
        return nullptr;
    if (zeb::record(parent)->control_list == newest) {
        made.destroy();
        return nullptr;
    }
    WINDOW ctl = zebk_win_get_ctl(parent, def->u.ctl.id);
    if (ctl == nullptr)
        return nullptr;
    finish_control(ctl, b, app_data);
    return ctl;
}

ZEB_API WINDOW zebk_ctl_create(int type, const RECT* rect, const char* title, WINDOW parent,
                               long flags, void* app_data, int id)
{
    ZEB_REQUIRE(rect != nullptr, 0x0034BA07, nullptr);
    ZEB_REQUIRE(type != WC_ICON, 0x0034BA08, nullptr);
    ZEB_REQUIRE(is_window_of(parent, WK_TOPLEVEL | WK_CHILD), 0x0034BA09, nullptr);
    win_def def{};
    def.type = type;
    def.rect = *rect;
    def.title = const_cast<char*>(title);
    def.u.ctl.id = static_cast<short>(id);
    def.u.ctl.flags = flags;
    WINDOW ctl = zebk_ctl_create_def(&def, parent, app_data);
    // A notebook stores the default font it made into the definition, which is ours here.
    zebv_font_destroy(def.u.ctl.font);
    return ctl;
}

ZEB_API WINDOW zebk_win_get_ctl(WINDOW win, int id)
{
    ZEB_REQUIRE(is_window_of(win, kControlParents), 0x0034BA0A, nullptr);
    // New controls go to the head of the list, so the newest of a repeated id comes first.
    for (WindowRecord* ctl = zeb::record(win)->control_list; ctl != nullptr; ctl = ctl->next) {
        if (zeb::kind_proper(*ctl) == WK_CONTROL && ctl->part.control.id == id)
            return zeb::handle(ctl);
    }
    return nullptr;
}

}  // extern "C"
