// Windows under the names of the outside interface library, with its argument checks.
#include <algorithm>
#include <iterator>

#include "help/runtime/window.h"
#include "help/wrappers/refusal.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/help.h"
#include "zeb/palette.h"
#include "zeb/rect.h"
#include "zeb/tx.h"
#include "zeb/win.h"

namespace {

using namespace zeb::help::wrappers;
using zeb::help::has_kind;
using zeb::help::window_record;
using zeb::help::window_type;

// Puts argument checks in front of the toolkit's window functions, then calls them or works on the
// window's record directly. A typical call marks its public name, may be refused during an update,
// then checks the window, its type and the other arguments; the first failure sends a message and
// returns. Text edit windows stand apart: destroying and moving them goes to their own functions,
// and several other calls refuse them. The allocator table attribute is handled ahead of the mark
// and the checks.
constexpr const char* kSource = "tvobj";

// The attribute that holds the allocator table, answered here for the outside library.
constexpr long kAttrMemFunctions = ATTR_707;

// Types that keep no formatter, and types that keep no title.
constexpr int kNoFormatterTypes[] = {WC_HSCROLL, WC_VSCROLL, WC_ICON};
// Only zeb_vobj_set_title consults this table, and it returns without a message for these types.
constexpr int kNoTitleTypes[] = {WC_HSCROLL, WC_VSCROLL, WC_LBOX, WC_LISTBUTTON, WC_ICON, WC_HTML};
// Types that may be raised.
constexpr int kRaisableTypes[] = {W_DOC, W_PLAIN, W_DBL, W_NO_BORDER, W_MODAL_DOC, W_MODELESS};

// N is deduced from the table, so a type can be added to a table without changing a count.
template <size_t N>
bool one_of(int type, const int (&types)[N])
{
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

// Returns 0 for a usable window; null has its own id and is not handed to is_window.
MSG_ID window_fault(WINDOW win)
{
    if (win == nullptr)
        return kNullWindow;
    return zeb::help::is_window(win) ? 0 : kInvalidWindow;
}

bool is_text_edit(WINDOW win)
{
    return has_kind(win, WK_TEXTEDIT);
}

// A text edit window, or an HTML view: their formatters and palettes are their own.
bool keeps_own_format(WINDOW win)
{
    return is_text_edit(win) || window_type(win) == WC_HTML;
}

// This is only a cast, so the caller must have asked is_text_edit first.
TXEDIT text_edit_of(WINDOW win)
{
    return reinterpret_cast<TXEDIT>(win);
}

}  // namespace

// The arguments after win are the failure value, and none gives a plain return. Tests of kind and
// type look into the window, so they belong after this check.
#define WINDOW_CHECK(win, ...)                                    \
    do {                                                          \
        if (const MSG_ID fault = window_fault(win); fault != 0) { \
            refuse(kSource, __LINE__, fault);                     \
            return __VA_ARGS__;                                   \
        }                                                         \
    } while (false)

// The condition holds only while an E_UPDATE dispatch runs and attribute 704 is 0, so an
// application that sets 704 gets past it. The wrappers use it before they look at the window, so
// during an update even a null window is reported as kDuringUpdate.
#define NOT_DURING_UPDATE(...) \
    WRAP_CHECK(zebv_app_proc_update() == FALSE, kDuringUpdate, __VA_ARGS__)

extern "C" {

ZEB_API void zeb_vobj_destroy(WINDOW win)
{
    const zeb::ApiMark mark("zeb_vobj_destroy");
    NOT_DURING_UPDATE();
    WINDOW_CHECK(win);
    // refuse is called directly because WRAP_CHECK cannot name an object, and this message carries
    // the window.
    if (has_kind(win, WK_NOTEBOOK_FACE)) {
        refuse(kSource, __LINE__, kIncorrectObjectType, SEV_ERROR, win);
        return;
    }
    if (is_text_edit(win))
        zebv_tx_destroy(text_edit_of(win));
    else
        zebk_vobj_destroy(win);
}

ZEB_API long zeb_vobj_get_attr(WINDOW win, long id)
{
    // Answered before any check, so win is ignored for this id. The table's address is returned as
    // a long.
    if (id == kAttrMemFunctions)
        return reinterpret_cast<long>(zebv_mem_get_functions());
    // If no allocator table is set yet, the setter is called with null before the attribute is
    // read; once there is a table this step is skipped.
    if (zebv_mem_get_functions() == nullptr)
        zebv_mem_set_functions(nullptr);
    const zeb::ApiMark mark("zeb_vobj_get_attr");
    // Only a real text edit window is refused; a handle that is_window rejects goes on to the
    // toolkit. is_window must come first, so that is_text_edit sees only windows.
    WRAP_CHECK(!(zeb::help::is_window(win) && is_text_edit(win)), kIncorrectWindowType, -1);
    return zebk_vobj_get_attr(win, id);
}

ZEB_API void zeb_vobj_set_attr(WINDOW win, long id, long value)
{
    // Must stay ahead of the fallback below, which would otherwise run before the caller's own
    // table could be set.
    if (id == kAttrMemFunctions) {
        zebv_mem_set_functions(reinterpret_cast<const ZEB_MEM_FUNCTIONS*>(value));
        return;
    }
    if (zebv_mem_get_functions() == nullptr)
        zebv_mem_set_functions(nullptr);
    const zeb::ApiMark mark("zeb_vobj_set_attr");
    WRAP_CHECK(!(zeb::help::is_window(win) && is_text_edit(win)), kIncorrectWindowType);
    zebv_vobj_set_attr(win, id, value);
}

ZEB_API RECT* zeb_vobj_get_client_rect(WINDOW win, RECT* rect)
{
    const zeb::ApiMark mark("zeb_vobj_get_client_rect");
    WINDOW_CHECK(win, nullptr);
    WRAP_CHECK(rect != nullptr, kNullHandle, nullptr);
    zebk_vobj_get_client_rect(win, rect);
    return rect;
}

ZEB_API RECT* zeb_vobj_get_outer_rect(WINDOW win, RECT* rect)
{
    const zeb::ApiMark mark("zeb_vobj_get_outer_rect");
    WINDOW_CHECK(win, nullptr);
    WRAP_CHECK(rect != nullptr, kNullHandle, nullptr);
    zebk_vobj_get_outer_rect(win, rect);
    return rect;
}

ZEB_API long zeb_vobj_get_data(WINDOW win)
{
    const zeb::ApiMark mark("zeb_vobj_get_data");
    // A refusal gives -1, which reads the same as stored data of -1.
    WINDOW_CHECK(win, -1);
    return reinterpret_cast<long>(window_record(win).head.app_data);
}

ZEB_API void zeb_vobj_set_data(WINDOW win, long data)
{
    const zeb::ApiMark mark("zeb_vobj_set_data");
    WINDOW_CHECK(win);
    // The value is kept as pointer bits and not followed here; zeb_vobj_get_data casts it back.
    window_record(win).head.app_data = reinterpret_cast<void*>(data);
}

ZEB_API long zeb_vobj_get_flags(WINDOW win)
{
    const zeb::ApiMark mark("zeb_vobj_get_flags");
    WINDOW_CHECK(win, 0);
    WRAP_CHECK(!is_text_edit(win), kIncorrectWindowType, 0);
    return zebk_vobj_get_flags(win);
}

ZEB_API VOBJ_FORMAT_HANDLER zeb_vobj_get_formatter(WINDOW win)
{
    const zeb::ApiMark mark("zeb_vobj_get_formatter");
    WINDOW_CHECK(win, nullptr);
    WRAP_CHECK(!keeps_own_format(win), kIncorrectWindowType, nullptr);
    return window_record(win).format_handler;
}

ZEB_API void* zeb_vobj_get_formatter_data(WINDOW win)
{
    const zeb::ApiMark mark("zeb_vobj_get_formatter_data");
    WINDOW_CHECK(win, nullptr);
    WRAP_CHECK(!keeps_own_format(win), kIncorrectWindowType, nullptr);
    return reinterpret_cast<void*>(window_record(win).format_data);
}

ZEB_API void zeb_vobj_set_formatter(WINDOW win, VOBJ_FORMAT_HANDLER formatter, void* data)
{
    const zeb::ApiMark mark("zeb_vobj_set_formatter");
    WINDOW_CHECK(win);
    WRAP_CHECK(!keeps_own_format(win), kIncorrectWindowType);
    // Scroll bars and icons are passed over without a message, and their record stays unchanged.
    if (one_of(window_type(win), kNoFormatterTypes))
        return;
    // The data goes in first so that it is already in the record while zebk_vobj_set_formatter
    // runs. The handler is written last, so the record ends with the caller's formatter whatever
    // that call leaves in the field.
    window_record(win).format_data = reinterpret_cast<long>(data);
    zebk_vobj_set_formatter(win, formatter);
    window_record(win).format_handler = formatter;
}

ZEB_API void zeb_vobj_set_formatter_data(WINDOW win, void* data)
{
    const zeb::ApiMark mark("zeb_vobj_set_formatter_data");
    WINDOW_CHECK(win);
    WRAP_CHECK(!keeps_own_format(win), kIncorrectWindowType);
    if (one_of(window_type(win), kNoFormatterTypes))
        return;
    window_record(win).format_data = reinterpret_cast<long>(data);
}

ZEB_API PALETTE zeb_vobj_get_palet(WINDOW win)
{
    const zeb::ApiMark mark("zeb_vobj_get_palet");
    WINDOW_CHECK(win, nullptr);
    WRAP_CHECK(!keeps_own_format(win), kIncorrectWindowType, nullptr);
    return zebv_vobj_get_palet(win);
}

ZEB_API void zeb_vobj_set_palet(WINDOW win, PALETTE palette)
{
    const zeb::ApiMark mark("zeb_vobj_set_palet");
    NOT_DURING_UPDATE();
    // Null is tested apart to keep its own id. The next check then adds to is_window the demand
    // for a top window or a pixmap, and reports either failure as kInvalidWindow.
    WRAP_CHECK(win != nullptr, kNullWindow);
    WRAP_CHECK(zeb::help::is_window(win) &&
                   (zebv_vobj_is_topwin(win) != FALSE || window_type(win) == W_PIXMAP),
               kInvalidWindow);
    WRAP_CHECK(!keeps_own_format(win), kIncorrectWindowType);
    WRAP_CHECK(palette != nullptr, kNullPalette);
    WRAP_CHECK(zebv_palet_is_valid(palette) != FALSE, kInvalidPalette);
    zebv_palet_map_win(palette, win);
    zebk_vobj_set_palet(win, palette);
}

ZEB_API WINDOW zeb_vobj_get_parent(WINDOW win)
{
    const zeb::ApiMark mark("zeb_vobj_get_parent");
    WINDOW_CHECK(win, nullptr);
    // A print window answers null without a message, whatever parent its record holds.
    if (window_type(win) == W_PRINT)
        return nullptr;
    return window_record(win).head.parent;
}

ZEB_API char* zeb_vobj_get_title(WINDOW win, char* buffer, long size)
{
    const zeb::ApiMark mark("zeb_vobj_get_title");
    WINDOW_CHECK(win, nullptr);
    WRAP_CHECK(!is_text_edit(win), kIncorrectWindowType, nullptr);
    WRAP_CHECK(buffer != nullptr, kNullHandle, nullptr);
    // A size of 1 is the smallest accepted; 0 and negative sizes are refused.
    WRAP_CHECK(size > 0, kValueTooLow, nullptr);
    return zebk_vobj_get_title(win, buffer, size);
}

ZEB_API void zeb_vobj_set_title(WINDOW win, const char* title)
{
    const zeb::ApiMark mark("zeb_vobj_set_title");
    NOT_DURING_UPDATE();
    WINDOW_CHECK(win);
    WRAP_CHECK(!is_text_edit(win), kIncorrectWindowType);
    WRAP_CHECK(title != nullptr, kNullHandle);
    // The title was checked before this, so a null one is reported even for types that ignore
    // titles.
    if (one_of(window_type(win), kNoTitleTypes))
        return;
    // The window's format handler is offered the title first, and its text replaces the one given
    // here.
    zebv_vobj_set_title(win, title);
}

ZEB_API int zeb_vobj_get_type(WINDOW win)
{
    const zeb::ApiMark mark("zeb_vobj_get_type");
    WINDOW_CHECK(win, 0);
    return window_type(win);
}

ZEB_API BOOLEAN zeb_vobj_is_focusable(WINDOW win)
{
    const zeb::ApiMark mark("zeb_vobj_is_focusable");
    WINDOW_CHECK(win, FALSE);
    return zebk_vobj_is_focusable(win);
}

ZEB_API BOOLEAN zeb_vobj_is_valid(WINDOW win)
{
    const zeb::ApiMark mark("zeb_vobj_is_valid");
    // Only null is refused: an invalid handle is a proper question here, and the toolkit answers
    // it.
    WRAP_CHECK(win != nullptr, kNullWindow, FALSE);
    return zebv_vobj_is_valid(win);
}

ZEB_API void zeb_vobj_move(WINDOW win, const RECT* rect)
{
    const zeb::ApiMark mark("zeb_vobj_move");
    NOT_DURING_UPDATE();
    WINDOW_CHECK(win);
    WRAP_CHECK(!has_kind(win, WK_NOTEBOOK_FACE), kInvalidWindow);
    WRAP_CHECK(rect != nullptr, kNullHandle);
    RECT spare{};
    // Equal edges count as reversed too, so left 5 with right 5 is repaired with a warning and the
    // move goes on. spare is declared outside this block because rect may point into it until the
    // move is done.
    if (rect->left >= rect->right || rect->top >= rect->bottom) {
        refuse(kSource, __LINE__, kRectangleFormat, SEV_WARNING);
        rect = zebv_rect_repair_ptr(rect, &spare);
    }
    if (is_text_edit(win))
        zebv_tx_move(text_edit_of(win), rect);
    else
        zebk_vobj_move(win, rect);
}

ZEB_API void zeb_vobj_raise(WINDOW win)
{
    const zeb::ApiMark mark("zeb_vobj_raise");
    NOT_DURING_UPDATE();
    WINDOW_CHECK(win);
    WRAP_CHECK(!has_kind(win, WK_NOTEBOOK_FACE), kInvalidWindow);
    // A type outside this table is an error, whereas a type listed in the formatter or title table
    // leads to a silent return.
    WRAP_CHECK(one_of(window_type(win), kRaisableTypes), kIncorrectWindowType);
    zebk_vobj_raise(win);
}

ZEB_API void zeb_vobj_set_enabled(WINDOW win, BOOLEAN enabled)
{
    const zeb::ApiMark mark("zeb_vobj_set_enabled");
    NOT_DURING_UPDATE();
    WINDOW_CHECK(win);
    zebk_vobj_set_enabled(win, enabled);
}

ZEB_API void zeb_vobj_set_visible(WINDOW win, BOOLEAN visible)
{
    const zeb::ApiMark mark("zeb_vobj_set_visible");
    NOT_DURING_UPDATE();
    WINDOW_CHECK(win);
    // A dialog gets kInvalidWindow although it has passed WINDOW_CHECK, so that id does not always
    // mean a dead handle.
    WRAP_CHECK(zeb::kind_proper(window_record(win)) != WK_DIALOG, kInvalidWindow);
    zebk_vobj_set_visible(win, visible);
}

ZEB_API void zeb_vobj_translate_points(WINDOW from, WINDOW to, POINT* points, int count)
{
    const zeb::ApiMark mark("zeb_vobj_translate_points");
    // from is checked first, so two bad windows give one message, about from.
    WINDOW_CHECK(from);
    WINDOW_CHECK(to);
    WRAP_CHECK(points != nullptr, kNullHandle);
    zebk_vobj_translate_points(from, to, points, count);
}

}  // extern "C"
