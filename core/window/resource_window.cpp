// Creating windows from window resources, and the checks a definition must pass first.
#include "core/window/resource_window.h"

#include "core/error/report.h"
#include "core/window/alive.h"
#include "core/window/record.h"
#include "zeb/ctl.h"
#include "zeb/font.h"
#include "zeb/res.h"
#include "zeb/win.h"
#include "zeb/windef.h"

namespace {

// Turns a window resource into a window, after checking that its definition suits the parent it
// will get. The definition is loaded, adapted to the parent, and its window flags and control
// flags are checked before anything is created. A check answers 0 when it passes and a message id
// when it refuses; creation reports that id and returns null. The font check is a separate entry
// point that works on a definition array directly.
constexpr MSG_ID kInvalidFontHandle = 0x01220003;
constexpr MSG_ID kIncorrectWindowType = 0x01230001;
constexpr MSG_ID kFailedToCreateWindow = 0x01520002;
constexpr MSG_ID kFailedToFindResource = 0x01530003;

// Two document-window bits that the rules below keep apart from others.
constexpr long kDocNoScroll = 0x200;
constexpr long kDocNoIconic = 0x1000;

constexpr long kChildFlags = WIN_FLAG_NO_MENUBAR | WIN_FLAG_INVISIBLE | WIN_FLAG_DISABLED;
constexpr long kScrolledChildFlags = kChildFlags | WIN_FLAG_HSCROLL | WIN_FLAG_VSCROLL;
constexpr long kModalDocFlags = kChildFlags | WIN_FLAG_PLACE | WIN_FLAG_NO_MODAL_LOOP;
// What a definition becomes under a dialog or a notebook.
constexpr long kBorderlessChildFlags = WIN_FLAG_NO_MENUBAR | WIN_FLAG_INVISIBLE;

// An iconized document window must be visible and enabled.
bool document_flags_suit(long flags)
{
    // The bit 0x200 passes alone, but not together with either scroll bar flag.
    if ((flags & kDocNoScroll) != 0 && (flags & (WIN_FLAG_HSCROLL | WIN_FLAG_VSCROLL)) != 0)
        return false;
    return (flags & WIN_FLAG_ICONIZED) == 0 ||
           (flags & (kDocNoIconic | WIN_FLAG_INVISIBLE | WIN_FLAG_DISABLED)) == 0;
}

// The flags that the other window types accept, under the screen or task window and under
// any other window.
struct FlagRule {
    int type;
    bool refused_at_top;
    long at_top;
    long below;
};

// Each mask lists the permitted flags, and one bit outside it refuses the window. W_PLAIN with
// WIN_FLAG_HSCROLL therefore passes below an ordinary window but fails at the top. W_DOC has no
// row because its rules concern combinations of flags, which a mask cannot express.
constexpr FlagRule kFlagRules[] = {
    {W_PLAIN, false, kChildFlags, kScrolledChildFlags},
    {W_DBL, false, kChildFlags, kChildFlags},
    {W_NO_BORDER, true, 0, kChildFlags},
    {W_MODAL_DOC, false, kModalDocFlags, kModalDocFlags},
};

// A window without a parent is placed on the screen.
bool is_top(WINDOW parent)
{
    if (parent == nullptr)
        return true;
    // A parent that is no longer alive does not count as top, so the rules for lower windows apply
    // to it.
    return zeb::is_live_window(parent) &&
           (zeb::kind_proper(*zeb::record(parent)) & (WK_SCREEN | WK_TASK)) != 0;
}

// What a definition becomes under its parent: unchanged, a borderless child, or refused.
enum class Placement { as_is, borderless_child, refused };

Placement placement_under(WINDOW parent, int definition_type)
{
    if (!zeb::is_live_window(parent))
        return Placement::refused;
    const zeb::WindowRecord& p = *zeb::record(parent);
    // The text edit mark overrides the stored type. WC_TEXTEDIT has no case below, so such a
    // parent is refused.
    const int type = (p.head.kind & WK_TEXTEDIT) != 0 ? WC_TEXTEDIT : p.type;
    switch (type) {
        case W_DOC:
        case W_PLAIN:
        case W_DBL:
        case W_TASK:
        case W_SCREEN:
        case W_NO_BORDER:
        case W_MODAL_DOC:
            return Placement::as_is;
        case W_MODAL:
        case W_MODELESS:
            // A modal document keeps its type under a dialog; under a notebook even that becomes a
            // borderless child.
            return definition_type == W_MODAL_DOC ? Placement::as_is : Placement::borderless_child;
        case WC_NOTEBOOK:
            return Placement::borderless_child;
        default:
            return Placement::refused;
    }
}

// The definition array of a resource, freed when the scope ends.
class Definition {
public:
    explicit Definition(long resource_id) : entries_(zebv_res_get_win_def(resource_id)) {}
    ~Definition()
    {
        if (entries_ != nullptr)
            zebv_res_free_win_def(entries_);
    }
    // Copying is ruled out because two owners would free the same array twice.
    Definition(const Definition&) = delete;
    Definition& operator=(const Definition&) = delete;

    win_def* get() const { return entries_; }

private:
    win_def* entries_;
};

}  // namespace

namespace zeb {

// Expects a non-null array whose first entry is the window and whose controls follow, ended by a
// W_NONE entry. It may rewrite the first entry in place, so the caller must create the window from
// this same array.
MSG_ID fit_definition(win_def* entries, WINDOW parent)
{
    win_def& window = entries[0];
    switch (placement_under(parent, window.type)) {
        case Placement::refused:
            return kIncorrectWindowType;
        case Placement::borderless_child:
            window.type = W_NO_BORDER;
            // The definition's own flags are replaced, not merged: a scroll bar flag set in the
            // resource is lost here.
            window.u.win.flags = kBorderlessChildFlags;
            break;
        case Placement::as_is:
            break;
    }
    // This must follow the rewrite above, so that the type and flags tested are those the window
    // will be created with. Types without a rule, such as W_MODAL, are refused here if they were
    // left as they are.
    if (const MSG_ID refused = zebv_win_check_flags(window.type, parent, window.u.win.flags))
        return refused;
    for (const win_def* control = entries + 1; control->type != W_NONE; ++control) {
        if (control->type == WC_TEXTEDIT)
            continue;
        if (const MSG_ID refused = zebv_ctl_check_flags(control->type, control->u.ctl.flags))
            return refused;
    }
    return 0;
}

WINDOW create_resource_window(long resource_id, WINDOW parent, long event_mask,
                              EVENT_HANDLER handler, void* app_data)
{
    // Owns the array through every return below, and frees it only after zebk_win_create_def has
    // finished.
    const Definition definition(resource_id);
    if (definition.get() == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToFindResource);
        return nullptr;
    }
    if (const MSG_ID refused = fit_definition(definition.get(), parent)) {
        ZEB_REPORT(nullptr, SEV_ERROR, refused);
        return nullptr;
    }
    return zebk_win_create_def(definition.get(), parent, event_mask, handler, app_data);
}

}  // namespace zeb

namespace {

bool font_suits(FONT font)
{
    // A null font means that the entry names none, which is acceptable.
    return font == nullptr || zebv_font_is_valid(font) != FALSE;
}

}  // namespace

extern "C" {

ZEB_API MSG_ID zebv_win_check_flags(int type, WINDOW parent, long flags)
{
    if (type == W_DOC)
        return document_flags_suit(flags) ? 0 : kFailedToCreateWindow;
    for (const FlagRule& rule : kFlagRules) {
        if (rule.type != type)
            continue;
        const bool top = is_top(parent);
        if (top && rule.refused_at_top)
            return kFailedToCreateWindow;
        return (flags & ~(top ? rule.at_top : rule.below)) == 0 ? 0 : kFailedToCreateWindow;
    }
    return kIncorrectWindowType;
}

// Called by public entry points, whose mark goes when the window cannot be made.
ZEB_API WINDOW zebv_win_create_res(long resource_id, WINDOW parent, long event_mask,
                                   EVENT_HANDLER handler, void* app_data)
{
    WINDOW win = zeb::create_resource_window(resource_id, parent, event_mask, handler, app_data);
    if (win == nullptr)
        zebv_errfrm_unmark_API();
    return win;
}

ZEB_API MSG_ID zebv_win_check_fonts(const win_def* entries)
{
    if (entries == nullptr)
        return 0;
    const win_def& window = entries[0];
    FONT first = nullptr;
    // The font sits in a different part of the entry for documents and dialogs. For other types it
    // stays null and passes.
    switch (window.type) {
        case W_DOC:
        case W_PLAIN:
        case W_DBL:
        case W_NO_BORDER:
        case W_MODAL_DOC:
            first = window.u.win.font;
            break;
        case W_MODAL:
        case W_MODELESS:
            first = window.u.dlg.font;
            break;
        default:
            break;
    }
    if (!font_suits(first))
        return kInvalidFontHandle;
    // An array that starts with W_NONE has no further entries, so the loop must not step past it.
    if (window.type == W_NONE)
        return 0;
    for (const win_def* entry = entries + 1; entry->type != W_NONE; ++entry) {
        // Text edits keep their font apart from that of the other controls, so the type decides
        // which field may be read.
        if (!font_suits(entry->type == WC_TEXTEDIT ? entry->u.tx.font : entry->u.ctl.font))
            return kInvalidFontHandle;
    }
    return 0;
}

}  // extern "C"
