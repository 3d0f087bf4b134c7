// The list of a window's controls and child windows.
#include <algorithm>
#include <array>

#include "core/container/slist_owner.h"
#include "native/window/helpers.h"
#include "zeb/slist.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;

constexpr long kTitleSize = 256;

// Types that are listed with an empty text, text edits excepted.
constexpr std::array kUntitledTypes{W_NONE,     W_PRINT,    W_SCREEN, W_NO_BORDER,   W_PIXMAP,
                                    WC_HSCROLL, WC_VSCROLL, WC_LBOX,  WC_LISTBUTTON, WC_ICON};
// Types whose title cannot be read; a notebook in a control list is listed without one.
constexpr std::array kNoTitleReader{W_PRINT, W_SCREEN, W_PIXMAP, WC_TEXTEDIT, WC_NOTEBOOK};

bool is_text_edit(const WindowRecord& w)
{
    return (w.head.kind & WK_TEXTEDIT) != 0;
}

template <std::size_t N>
bool listed(const std::array<WIN_TYPE, N>& types, int type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool has_readable_title(const WindowRecord& w)
{
    if (!is_text_edit(w) && listed(kUntitledTypes, w.type))
        return false;
    return w.type <= WC_HTML && !listed(kNoTitleReader, w.type);
}

// Puts each member of the chain at the front: a chain holds the newest first, so the list
// shows its members oldest first.
bool add_chain(SLIST list, WindowRecord* chain, bool titles)
{
    for (WindowRecord* w = chain; w != nullptr; w = w->next) {
        if (w->type == W_NONE && !is_text_edit(*w))
            break;
        char title[kTitleSize] = "";
        if (titles && has_readable_title(*w))
            zebk_vobj_get_title(zeb::handle(w), title, kTitleSize);
        if (zebv_slist_add_at_pos(list, 0, title, reinterpret_cast<long>(w)) == FALSE)
            return false;
    }
    return true;
}

}  // namespace

extern "C" {

ZEB_API SLIST zebk_win_list_wins(WINDOW win, long, BOOLEAN titles)
{
    zeb::SlistOwner build;
    if (build.get() == nullptr || !zeb::zebxi_any_is_valid(win))
        return build.get() != nullptr ? build.release() : nullptr;
    WindowRecord& w = *zeb::record(win);
    if (!add_chain(build.get(), w.child_list, titles != FALSE) ||
        !add_chain(build.get(), w.control_list, true))
        return nullptr;
    return build.release();
}

}  // extern "C"
