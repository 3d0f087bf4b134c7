// Lists of registered windows for window menus, window enumeration and the like.
#include "core/registry/window_lists.h"

#include <algorithm>
#include <array>

#include "core/container/slist_owner.h"
#include "core/window/record.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace zeb {
namespace {

constexpr long kTitleSize = 200;

// Children that zebv_win_list_wins lists: task, top-level, child, dialog, control, text edit
// and notebook face kinds. Print windows, the screen window and pixmaps are left out.
constexpr long kListedChildKinds = 0x70DF;
// Top-level windows and dialogs.
constexpr long kScreenListKinds = 0x104E;

// Child types that are listed without a title.
constexpr std::array kUntitledTypes{W_NONE,      W_PLAIN,       W_PRINT,    W_SCREEN,
                                    W_NO_BORDER, W_PIXMAP,      WC_HSCROLL, WC_VSCROLL,
                                    WC_LBOX,     WC_LISTBUTTON, WC_ICON};

// A window's title in the buffer, or an empty text when it has none.
const char* title_of(WINDOW win, TitleReader read_title, std::array<char, kTitleSize>& buffer)
{
    buffer[0] = '\0';
    const char* title = read_title(win, buffer.data(), kTitleSize);
    buffer.back() = '\0';
    return title != nullptr ? buffer.data() : "";
}

bool has_title(const WindowRecord& w)
{
    const int type = effective_type(w);
    return std::find(kUntitledTypes.begin(), kUntitledTypes.end(), type) == kUntitledTypes.end();
}

BOOLEAN is_listed_child(WINDOW object, long parent)
{
    return zebv_any_pred_is_child_of(object, parent) != FALSE &&
                   (record(object)->head.kind & kListedChildKinds) != 0
               ? TRUE
               : FALSE;
}

}  // namespace

SLIST list_windows(ANY_PREDICATE predicate, long data, bool titles, TitleReader read_title)
{
    SlistOwner build;
    if (build.get() == nullptr)
        return nullptr;
    std::array<char, kTitleSize> buffer{};
    ANY_ITERATOR iterator;
    zebv_any_list_start(&iterator);
    while (WINDOW win = zebv_any_list_next(&iterator, predicate, data)) {
        const char* text = titles ? title_of(win, read_title, buffer) : "";
        if (zebv_slist_add_sorted(build.get(), text, reinterpret_cast<long>(win), FALSE, FALSE) ==
            FALSE)
            return nullptr;
    }
    return build.release();
}

// The registry runs newest first; adding each child at the front leaves the oldest first.
SLIST list_children(WINDOW parent, bool titles, TitleReader read_title)
{
    SlistOwner build;
    if (build.get() == nullptr)
        return nullptr;
    std::array<char, kTitleSize> buffer{};
    ANY_ITERATOR iterator;
    zebv_any_list_start(&iterator);
    while (WINDOW win =
               zebv_any_list_next(&iterator, is_listed_child, reinterpret_cast<long>(parent))) {
        const bool titled = titles && has_title(*record(win));
        const char* text = titled ? title_of(win, read_title, buffer) : "";
        if (zebv_slist_add_at_pos(build.get(), 0, text, reinterpret_cast<long>(win)) == FALSE)
            return nullptr;
    }
    return build.release();
}

}  // namespace zeb

extern "C" {

ZEB_API SLIST zebv_any_list_windows_pred(ANY_PREDICATE predicate, long data, BOOLEAN titles)
{
    return zeb::list_windows(predicate, data, titles != FALSE, zebk_vobj_get_title);
}

ZEB_API SLIST zebv_win_list_wins(WINDOW win, long, BOOLEAN titles)
{
    return zeb::list_children(win, titles != FALSE, zebk_vobj_get_title);
}

ZEB_API SLIST zebv_scr_list_wins(void)
{
    return zeb::list_windows(zebv_any_pred_in_class, zeb::kScreenListKinds, true,
                             zebk_vobj_get_title);
}

}  // extern "C"
