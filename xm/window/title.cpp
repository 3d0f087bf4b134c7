// Titles of windows, dialogs and controls. They live in the widgets, not in the record.
#include <cstdio>
#include <cstring>

#include <X11/Xatom.h>
#include <Xm/Text.h>
#include <Xm/Xm.h>

#include "core/error/report.h"
#include "native/event/compound_string.h"
#include "native/event/queue.h"
#include "native/html/html.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "xm/app/startup.h"
#include "xm/control/callbacks.h"
#include "xm/control/create.h"
#include "xm/control/fonts_colors.h"
#include "zeb/memory.h"
#include "zeb/str.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;

// Compound-string resources of dialogs and labels.
constexpr zeb::xt::Resource<XmString> dialog_title{"dialogTitle"};
constexpr zeb::xt::Resource<XmString> label_string{"labelString"};

// The size counts the terminator. set_password writes up to this many bytes into the record's
// password buffer, so that buffer must be at least this large.
constexpr long kPasswordSize = 256;
// With the terminator counted, zebk_win_set_doc_title cuts a longer title to 8191 bytes.
constexpr long kDocTitleSize = 8192;
// What a new group box title label gains on its frame.
constexpr short kLabelExtraHeight = 3;
constexpr short kLabelExtraWidth = 6;

// Both the flag and the buffer are needed, since set_password writes through the pointer. A field
// with the flag but no buffer is handled as a plain edit field, for setting as well as reading.
bool is_password(const WindowRecord& w)
{
    return (w.head.flags & CTL_FLAG_PASSWORD) != 0 && w.part.control.password != nullptr;
}

// A compound string for the duration of a scope; line breaks make lines.
class CompoundString {
public:
    // Motif allocates the string here and the destructor frees it. Copying is deleted because two
    // owners would free it twice.
    explicit CompoundString(const char* text)
        : string_(XmStringCreateLtoR(const_cast<char*>(text),
                                     const_cast<char*>(XmFONTLIST_DEFAULT_TAG)))
    {
    }
    ~CompoundString() { XmStringFree(string_); }
    CompoundString(const CompoundString&) = delete;
    CompoundString& operator=(const CompoundString&) = delete;
    XmString get() const { return string_; }

private:
    XmString string_;
};

// The label without its mnemonic marker, in toolkit memory the caller frees.
char* without_mnemonic(const char* title, int& position)
{
    // One byte is added for the terminator, and the same size serves the allocation and the plain
    // copy below.
    const long size = static_cast<long>(std::strlen(title)) + 1;
    auto* label = static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(size)));
    ZEB_REQUIRE(label != nullptr, 0x0034EDE9, nullptr);
    // A null result means that no label was produced, so the title is copied whole, terminator
    // included, and -1 records that there is no mnemonic.
    if (zebv_str_get_mnemonic(title, &position, label, size) == nullptr) {
        std::memcpy(label, title, static_cast<std::size_t>(size));
        position = -1;
    }
    return label;
}

void set_label(Widget widget, const char* text)
{
    // The label widget makes its own copy of the compound string, so this one can go at the end of
    // the function.
    const CompoundString string(text);
    zeb::xt::set(widget, label_string, string.get());
}

// Returns false after a report when memory ran out.
bool set_label_title(WindowRecord& ctl, Widget widget, const char* title, bool keep_position)
{
    int position = -1;
    char* label = without_mnemonic(title, position);
    if (label == nullptr)
        return false;
    set_label(widget, label);
    zebv_mem_free(label);
    // Group box titles pass false, which leaves the recorded position alone; zebk_vobj_get_title
    // likewise reads them with a position of -1.
    if (keep_position)
        ctl.part.control.mnemonic_position = static_cast<short>(position);
    return true;
}

void set_field_text(WINDOW win, Widget field, const char* text)
{
    // XmTextSetString runs the field's modify and value-changed callbacks before it returns, so
    // the window has to be marked before the call and the mark removed straight after it.
    zeb::zebxi_set_title_skip(win);
    XmTextSetString(field, const_cast<char*>(text));
    zeb::zebxi_set_title_skip(nullptr);
}

// Whole characters that fit in size - 1 bytes, always terminated.
void copy_text(char* buffer, long size, const char* text)
{
    // The size must be at least 1. With a size of 8 at most 7 bytes are copied: a result of 5 puts
    // the terminator at index 5, and a result of 8 or more would put it at index 7, still inside
    // the buffer.
    const long written = zebv_str_copy_n_size(buffer, text, size - 1);
    buffer[written < size ? written : size - 1] = '\0';
}

// The real text goes to the record, the field shows as many fill characters.
void set_password(WINDOW win, WindowRecord& ctl, const char* title)
{
    char* password = ctl.part.control.password;
    // The count below is taken from this stored copy, not from the title. The copy holds at most
    // 255 bytes, so the fill characters and their terminator fit in the 256 bytes of shown.
    copy_text(password, kPasswordSize, title);
    const long count = zebv_str_get_char_count(password);
    // Fill characters are single bytes: every byte of the fill buffer is the first one.
    char shown[kPasswordSize];
    std::memset(shown, zeb::passwordfill[0], static_cast<std::size_t>(count));
    shown[count] = '\0';
    set_field_text(win, ctl.main_widget, shown);
}

// Takes the label away and gives part of its height to the placeholder. The height must be read
// before the label is destroyed, and the pointer cleared so that a later title makes a new label
// and a read gives an empty title.
void remove_group_title(WindowRecord& ctl)
{
    Widget label = ctl.part.control.title_label;
    const Dimension label_height = zeb::xt::get(label, zeb::xt::height);
    XtDestroyWidget(label);
    ctl.part.control.title_label = nullptr;
    Widget placeholder = ctl.part.control.placeholder;
    if (placeholder != nullptr) {
        const Dimension height = zeb::xt::get(placeholder, zeb::xt::height);
        // Half the label's height is added, rounded up: a label 17 high adds 9, one 16 high adds
        // 8.
        zeb::xt::set(placeholder, zeb::xt::height,
                     static_cast<Dimension>(height + (label_height + 1) / 2));
    }
}

void set_group_title(WINDOW win, WindowRecord& ctl, const char* title)
{
    // An existing label is either removed, for an empty title, or given the new text in place.
    // Without a label an empty title changes nothing, and any other title has one created.
    if (ctl.part.control.title_label != nullptr) {
        if (*title == '\0')
            remove_group_title(ctl);
        else
            set_label_title(ctl, ctl.part.control.title_label, title, false);
        return;
    }
    if (*title == '\0')
        return;
    win_def def{};
    def.type = WC_GROUPBOX;
    // A box with a client area 100 high and 200 wide gives {0, 0, 103, 206}: the height comes
    // before the width.
    def.rect = {0, 0, static_cast<short>(ctl.client_height + kLabelExtraHeight),
                static_cast<short>(ctl.client_width + kLabelExtraWidth)};
    def.title = const_cast<char*>(title);
    def.u.ctl.flags = ctl.head.flags;
    zeb::zebxi_create_grpbox_label(&def, ctl.main_widget);
    // Colours are applied after the label is made, so that the update can reach the new widget
    // too.
    zeb::zebx_ctl_update_widget_colors(win, -1);
}

void set_control_title(WINDOW win, WindowRecord& ctl, const char* title)
{
    // Types not listed here are accepted and ignored without a report, although
    // zebk_vobj_set_title has already checked the window.
    switch (ctl.type) {
        case WC_PUSHBUTTON:
        case WC_RADIOBUTTON:
        case WC_CHECKBOX:
        case WC_TEXT:
            set_label_title(ctl, ctl.main_widget, title, true);
            break;
        case WC_EDIT:
            if (is_password(ctl))
                set_password(win, ctl, title);
            else
                set_field_text(win, ctl.main_widget, title);
            break;
        case WC_LISTEDIT:
            // The text of this type sits in a separate field widget, the same one
            // zebk_vobj_get_title reads.
            set_field_text(win, ctl.part.control.text_field, title);
            break;
        case WC_GROUPBOX:
            set_group_title(win, ctl, title);
            break;
        default:
            break;
    }
}

// A label's text, with the mnemonic marker put back at the recorded position. The marked
// text is cut to the buffer like any other title, never given without its marker.
char* label_title(Widget widget, short mnemonic, char* buffer, long size)
{
    // The label hands out a copy of its compound string, which has to be freed here.
    XmString string = zeb::xt::get(widget, label_string);
    char* text = zeb::zebxi_xmstring_get_string(string, nullptr, 0);
    XmStringFree(string);
    if (text == nullptr) {
        buffer[0] = '\0';
        return buffer;
    }
    // Two more bytes hold the marker and the terminator: "Open" has 4 characters and needs 6.
    const long marked_size = static_cast<long>(std::strlen(text)) + 2;
    auto* marked = mnemonic >= 0
                       ? static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(marked_size)))
                       : nullptr;
    // The plain text is copied when there is no mnemonic, when the allocation failed or when the
    // marker could not be inserted.
    if (marked != nullptr && zebv_str_set_mnemonic(text, mnemonic, marked, marked_size) != nullptr)
        copy_text(buffer, size, marked);
    else
        copy_text(buffer, size, text);
    zebv_mem_free(marked);
    zebv_mem_free(text);
    return buffer;
}

char* field_title(Widget field, char* buffer, long size)
{
    // Motif returns a newly allocated copy, which goes back through XtFree; XtFree accepts null.
    char* text = XmTextGetString(field);
    copy_text(buffer, size, text != nullptr ? text : "");
    XtFree(text);
    return buffer;
}

char* shell_title(Widget shell, char* buffer, long size)
{
    // This pointer still belongs to the shell, so it is copied and not freed.
    const String title = zeb::xt::get(shell, zeb::xt::title);
    copy_text(buffer, size, title != nullptr ? title : "");
    return buffer;
}

bool takes_title(const WindowRecord& w)
{
    const long kind = zeb::kind_proper(w);
    return kind == WK_TASK || kind == WK_TOPLEVEL || kind == WK_CHILD || kind == WK_DIALOG ||
           kind == WK_CONTROL;
}

// Print, screen and pixmap windows are asked, and refused by their type.
bool reads_title(const WindowRecord& w)
{
    return takes_title(w) || (zeb::kind_proper(w) & (WK_PRINT | WK_SCREEN | WK_PIXMAP)) != 0;
}

bool refuses_title(int type)
{
    // The last test depends on the numeric order of the type constants: a type numbered above
    // WC_HTML is refused without being named here.
    return type == W_PRINT || type == W_SCREEN || type == W_PIXMAP || type == WC_TEXTEDIT ||
           type == WC_NOTEBOOK || type > WC_HTML;
}

}  // namespace

extern "C" {

ZEB_API void zebk_vobj_set_title(WINDOW win, const char* title)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(win), 0x0034962D);
    WindowRecord& w = *zeb::record(win);
    ZEB_REQUIRE(takes_title(w), 0x00349632);
    ZEB_REQUIRE(title != nullptr, 0x00349637);
    switch (zeb::kind_proper(w)) {
        case WK_TASK:
        case WK_TOPLEVEL:
            // These two types take the call without a report, but their shell's title stays as it
            // was.
            if (w.type != W_PLAIN && w.type != W_DBL) {
                zeb::xt::Args<> args;
                // Encoding and text go in one XtSetValues call, so the shell never has the new
                // text under an old encoding.
                args.set(zeb::xt::title_encoding, XA_STRING)
                    .set(zeb::xt::title, const_cast<char*>(title));
                XtSetValues(w.outer_widget, args.list(), args.count());
            }
            break;
        case WK_DIALOG: {
            // The braces of this case keep the compound string alive until XtSetValues has
            // returned.
            const CompoundString string(title);
            zeb::xt::Args<> args;
            args.set(zeb::xt::title_encoding, XA_STRING).set(dialog_title, string.get());
            XtSetValues(w.main_widget, args.list(), args.count());
            break;
        }
        case WK_CHILD:
            break;
        case WK_CONTROL:
            set_control_title(win, w, title);
            break;
        // takes_title admits just the five kinds handled above, so this is reached only if a kind
        // is added there and not here.
        default:
            ZEB_REPORT(nullptr, SEV_FATAL, 0x0034963C);
            break;
    }
}

ZEB_API char* zebk_vobj_get_title(WINDOW win, char* buffer, long size)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(win), 0x00349641, nullptr);
    WindowRecord& w = *zeb::record(win);
    ZEB_REQUIRE(reads_title(w), 0x00349646, nullptr);
    ZEB_REQUIRE(buffer != nullptr, 0x0034964B, nullptr);
    ZEB_REQUIRE(size > 0, 0x00349650, nullptr);
    ZEB_REQUIRE(!refuses_title(w.type), 0x00349655, nullptr);
    // The choice goes by type, where the setter first goes by kind. Types not listed end in the
    // default case, with an empty buffer and a null result.
    switch (w.type) {
        case W_DOC:
        case W_TASK:
        case W_MODAL_DOC:
        case W_MODAL:
        case W_MODELESS:
            return shell_title(w.outer_widget, buffer, size);
        case WC_PUSHBUTTON:
        case WC_RADIOBUTTON:
        case WC_CHECKBOX:
        case WC_TEXT:
            return label_title(w.main_widget, w.part.control.mnemonic_position, buffer, size);
        case WC_GROUPBOX:
            // A group box without a label has an empty title, which is a success: the buffer is
            // returned, not null.
            if (w.part.control.title_label == nullptr) {
                buffer[0] = '\0';
                return buffer;
            }
            return label_title(w.part.control.title_label, -1, buffer, size);
        case WC_EDIT:
            if (is_password(w)) {
                // The field itself shows only fill characters, so the real text comes from the
                // record.
                copy_text(buffer, size, w.part.control.password);
                return buffer;
            }
            return field_title(w.main_widget, buffer, size);
        case WC_LISTEDIT:
            return field_title(w.part.control.text_field, buffer, size);
        case WC_HTML:
            zeb::zebxi_html_get_title(win, buffer, size);
            return buffer;
        default:
            // The buffer is terminated even though null is returned, so a caller that ignores the
            // result still reads an empty string.
            buffer[0] = '\0';
            return nullptr;
    }
}

ZEB_API void zebk_win_set_doc_title(WINDOW win, const char* document)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(win), 0x00349619);
    ZEB_REQUIRE((zeb::record(win)->head.kind & WK_TEXTEDIT) == 0, 0x0034961E);
    ZEB_REQUIRE(document != nullptr, 0x00349623);
    const char* application = _GS.base_name != nullptr ? _GS.base_name : "";
    char title[kDocTitleSize];
    // With the application name "Editor", the document "Editor" gives "Editor", "Untitled 2" gives
    // "Editor - (Untitled 2)", "notes.txt" gives "Editor - notes.txt", and an empty document gives
    // "Editor" without the dash.
    if (std::strcmp(document, application) == 0)
        std::snprintf(title, sizeof title, "%s", document);
    else if (zebv_str_compare_n_char(document, "Untitled", 8) == 0)
        std::snprintf(title, sizeof title, "%s - (%s)", application, document);
    else
        std::snprintf(title, sizeof title, "%s%s%s", application, *document != '\0' ? " - " : "",
                      document);
    // The title is a local buffer, so the setter may pass it only to calls that copy the text.
    zebk_vobj_set_title(win, title);
}

}  // extern "C"
