// Titles through the window's format handler, which may rewrite the text and its selection.
#include "core/app/view_object.h"
#include "core/error/frame.h"
#include "core/memory/live.h"
#include "core/window/record.h"
#include "zeb/app.h"
#include "zeb/ctl.h"
#include "zeb/win.h"

namespace zeb {
namespace {

// Sets window titles, letting the window's format handler change them first. set_title asks the
// handler through zebv_vobj_call_format_handler, then writes either the handler's text or the
// original, and may apply the selection the handler chose. The native calls come in through a
// TitleTarget, which the exported entry fills with the real ones.
constexpr long kNoAnswer = -1;

}  // namespace

void set_title(WINDOW win, const char* title, const TitleTarget& target)
{
    if (win == nullptr)
        return;
    if (record(win)->format_handler == nullptr) {
        target.set_title(win, title);
        return;
    }
    long first = -1;
    long second = -1;
    const long answer =
        zebv_vobj_call_format_handler(win, const_cast<char*>(title), &first, &second);
    // The handler is the application's: the window may be gone.
    if (!live::contains(win, live::Kind::window))
        return;
    // Both answers keep the caller's title; any other value is taken as the address of replacement
    // text.
    if (answer == 0 || answer == kNoAnswer) {
        target.set_title(win, title);
        return;
    }
    target.set_title(win, reinterpret_cast<const char*>(answer));
    const WindowRecord& w = *record(win);
    const bool edit = w.type == WC_EDIT || w.type == WC_LISTEDIT;
    // The selection follows the text it applies to. Both positions are still -1 if the handler
    // left them alone.
    if ((w.head.kind & WK_TEXTEDIT) == 0 && edit && target.focus() == win)
        target.select(win, first, second);
}

}  // namespace zeb

extern "C" {

ZEB_API long zebv_vobj_call_format_handler(WINDOW win, void* data, long* first, long* second)
{
    if (win == nullptr)
        return 0;
    const zeb::WindowRecord& w = *zeb::record(win);
    if (w.format_handler == nullptr)
        return 0;
    // These give the handler somewhere to write when the caller passed null for a position.
    long spare_first = -1;
    long spare_second = -1;
    zeb::ErrorFrame frame{win, ERRFRM_KIND_ORDINARY};
    return w.format_handler(win, data, first != nullptr ? first : &spare_first,
                            second != nullptr ? second : &spare_second, w.format_data);
}

ZEB_API void zebv_vobj_set_title(WINDOW win, const char* title)
{
    static constexpr zeb::TitleTarget native{zebk_vobj_set_title, zebk_scr_get_focus_vobj,
                                             zebk_ctl_set_text_sel};
    zeb::set_title(win, title, native);
}

}  // extern "C"
